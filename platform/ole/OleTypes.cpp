/*
 * Releases what a medium holds once: an owner, when set, is released instead of the block or
 * stream, and clearing the medium makes a second call free nothing.
 */
#include "platform/ole/OleTypes.h"

#include "platform/ole/GlobalMemory.h"
#include "platform/ole/Stream.h"

void ReleaseStgMedium(STGMEDIUM* medium)
{
    if (!medium)
        return;
    if (medium->pUnkForRelease)
    {
        medium->pUnkForRelease->Release();
    }
    else if (medium->tymed == TYMED_HGLOBAL)
    {
        GlobalFree(medium->hGlobal);
    }
    else if (medium->tymed == TYMED_ISTREAM && medium->pstm)
    {
        medium->pstm->Release();
    }
    *medium = STGMEDIUM{};
}
