/*
 * Keeps a plain nesting counter: a call refused for a non-null argument leaves it unchanged, and
 * surplus uninitialise calls stop at zero.
 */
#include "platform/ole/Ole.h"

#include "platform/ole/Clipboard.h"

namespace
{
int g_initCount = 0;
}

HRESULT OleInitialize(void* reserved)
{
    if (reserved)
        return E_INVALIDARG;
    return ++g_initCount == 1 ? S_OK : S_FALSE;
}

void OleUninitialize()
{
    if (g_initCount == 0)
        return;
    if (--g_initCount == 0)
        OleFlushClipboard();
}

int OleInitializeCount() { return g_initCount; }
