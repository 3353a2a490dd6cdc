// The dlg layer; its classes arrive one file pair at a time.
namespace tabrix_dlg_layer {}
