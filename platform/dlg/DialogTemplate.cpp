/*
 * Finds the dialog entry of a module and returns its data only when the size matches
 * DialogTemplate exactly.
 */
#include "platform/dlg/DialogTemplate.h"

#include "platform/win/Resource.h"

const DialogTemplate* FindDialogTemplate(HINSTANCE instance, UINT id)
{
    const ResourceEntry* entry = FindResourceEntry(instance, ResourceType::Dialog, id);
    if (!entry || !entry->data || entry->size != sizeof(DialogTemplate))
        return nullptr;
    return static_cast<const DialogTemplate*>(entry->data);
}
