// The mfc layer; its classes arrive one file pair at a time.
namespace tabrix_mfc_layer {}
