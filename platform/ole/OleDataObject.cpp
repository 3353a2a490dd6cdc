/*
 * Fetches data out of a held data object and turns whatever medium comes back into something the
 * caller owns outright. Wanted builds the request, GetData passes it on, and GetGlobalData and
 * GetStream settle the ownership of the answer, copying a block when the medium has a release
 * owner. Detach clears the pointer but leaves the auto-release flag, which Release reads straight
 * after.
 */
#include "platform/ole/OleDataObject.h"

#include "platform/ole/Clipboard.h"
#include "platform/ole/GlobalMemory.h"
#include "platform/ole/Stream.h"

namespace
{
constexpr DWORD kAnyMedium = TYMED_HGLOBAL | TYMED_FILE | TYMED_ISTREAM | TYMED_ISTORAGE;
}

COleDataObject::~COleDataObject() { Release(); }

void COleDataObject::Attach(IDataObject* dataObject, BOOL autoRelease)
{
    // The old object goes first, while m_bAutoRelease still describes it.
    Release();
    m_lpDataObject = dataObject;
    m_bAutoRelease = autoRelease != FALSE;
}

IDataObject* COleDataObject::Detach()
{
    IDataObject* obj = m_lpDataObject;
    m_lpDataObject = nullptr;
    return obj;
}

void COleDataObject::Release()
{
    IDataObject* obj = Detach();
    if (obj && m_bAutoRelease)
        obj->Release();
}

BOOL COleDataObject::AttachClipboard()
{
    IDataObject* obj = nullptr;
    if (FAILED(OleGetClipboard(&obj)) || !obj)
        return FALSE;
    // The clipboard call hands out a reference, so it is taken and not borrowed.
    Attach(obj, TRUE);
    return TRUE;
}

IDataObject* COleDataObject::GetIDataObject(BOOL addRef)
{
    if (m_lpDataObject && addRef)
        m_lpDataObject->AddRef();
    return m_lpDataObject;
}

FORMATETC COleDataObject::Wanted(CLIPFORMAT cfFormat, const FORMATETC* format, DWORD tymed) const
{
    FORMATETC fe = format ? *format : FORMATETC{};
    fe.cfFormat = cfFormat;
    // A format given by the caller keeps its own tymed; the mask passed in counts just when there
    // is none.
    if (!format)
        fe.tymed = tymed;
    return fe;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, const FORMATETC* format)
{
    if (!m_lpDataObject)
        return FALSE;
    const FORMATETC fe = Wanted(cfFormat, format, kAnyMedium);
    return m_lpDataObject->QueryGetData(&fe) == S_OK ? TRUE : FALSE;
}

BOOL COleDataObject::GetData(CLIPFORMAT cfFormat, STGMEDIUM* medium, const FORMATETC* format)
{
    if (!m_lpDataObject || !medium)
        return FALSE;
    const FORMATETC fe = Wanted(cfFormat, format, kAnyMedium);
    return SUCCEEDED(m_lpDataObject->GetData(&fe, medium)) ? TRUE : FALSE;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, const FORMATETC* format)
{
    FORMATETC fe = Wanted(cfFormat, format, TYMED_HGLOBAL);
    fe.tymed = TYMED_HGLOBAL;
    STGMEDIUM medium;
    if (!GetData(cfFormat, &medium, &fe))
        return nullptr;
    if (medium.tymed != TYMED_HGLOBAL)
    {
        ReleaseStgMedium(&medium);
        return nullptr;
    }
    if (!medium.pUnkForRelease)
        return medium.hGlobal;
    // The block belongs to the release owner, so it must be copied before ReleaseStgMedium lets
    // that owner go.
    HGLOBAL copy = GlobalDuplicate(medium.hGlobal);
    ReleaseStgMedium(&medium);
    return copy;
}

IStream* COleDataObject::GetStream(CLIPFORMAT cfFormat, const FORMATETC* format)
{
    FORMATETC fe = Wanted(cfFormat, format, TYMED_ISTREAM | TYMED_HGLOBAL);
    STGMEDIUM medium;
    if (!GetData(cfFormat, &medium, &fe))
        return nullptr;
    IStream* stream = nullptr;
    if (medium.tymed == TYMED_ISTREAM && medium.pstm)
    {
        stream = medium.pstm;
        if (medium.pUnkForRelease)
        {
            // The owner's release may take the stream with it, so the caller's reference comes
            // first.
            stream->AddRef();
            ReleaseStgMedium(&medium);
        }
        return stream;
    }
    if (medium.tymed == TYMED_HGLOBAL)
    {
        // Without an owner the block is already ours; either way the stream frees it with its last
        // reference.
        HGLOBAL mem = medium.pUnkForRelease ? GlobalDuplicate(medium.hGlobal) : medium.hGlobal;
        if (medium.pUnkForRelease)
            ReleaseStgMedium(&medium);
        if (mem && FAILED(CreateStreamOnHGlobal(mem, TRUE, &stream)))
        {
            GlobalFree(mem);
            stream = nullptr;
        }
        return stream;
    }
    ReleaseStgMedium(&medium);
    return nullptr;
}
