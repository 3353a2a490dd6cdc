/*
 * Keeps a list of media, one per format and aspect, and answers requests from it. CacheData moves
 * media in, Find picks the entry that serves a request for both QueryGetData and GetData, and
 * Empty frees them. Lifetime runs on m_refs: the Release that reaches zero deletes the object, so
 * methods that give up a reference touch no member afterwards.
 */
#include "platform/ole/OleDataSource.h"

#include "platform/ole/Clipboard.h"
#include "platform/ole/DragLoop.h"
#include "platform/ole/GlobalMemory.h"
#include "platform/ole/Stream.h"

COleDataSource::COleDataSource() = default;

COleDataSource::~COleDataSource() { Empty(); }

ULONG COleDataSource::AddRef() { return ++m_refs; }

ULONG COleDataSource::Release()
{
    const ULONG left = --m_refs;
    if (left == 0)
        delete this;
    return left;
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, const FORMATETC* format)
{
    STGMEDIUM medium;
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = hGlobal;
    FORMATETC fe = format ? *format : FORMATETC{};
    fe.tymed = TYMED_HGLOBAL;
    CacheData(cfFormat, &medium, &fe);
}

void COleDataSource::CacheData(CLIPFORMAT cfFormat, STGMEDIUM* medium, const FORMATETC* format)
{
    if (!medium || cfFormat == 0 || medium->pUnkForRelease)
        return;
    const bool holdsData = (medium->tymed == TYMED_HGLOBAL && GlobalFlags(medium->hGlobal) != GMEM_INVALID_HANDLE) ||
                           (medium->tymed == TYMED_ISTREAM && medium->pstm);
    if (!holdsData)
        return;
    Cached entry{format ? *format : FORMATETC{}, *medium};
    entry.format.cfFormat = cfFormat;
    entry.format.tymed = medium->tymed;
    *medium = STGMEDIUM{};  // ours now
    for (Cached& c : m_cache)
    {
        // The medium kind is not compared, so a stream cached for CF_TEXT replaces a block for
        // CF_TEXT, in the same place in the order.
        if (c.format.cfFormat == cfFormat && c.format.dwAspect == entry.format.dwAspect)
        {
            ReleaseStgMedium(&c.medium);
            c = entry;
            return;
        }
    }
    m_cache.push_back(entry);
}

void COleDataSource::Empty()
{
    // No cached medium has a release owner, because CacheData refuses those, so this frees the
    // blocks and stream references themselves.
    for (Cached& c : m_cache)
        ReleaseStgMedium(&c.medium);
    m_cache.clear();
}

BOOL COleDataSource::SetClipboard()
{
    const HRESULT hr = OleSetClipboard(this);
    Release();
    return SUCCEEDED(hr) ? TRUE : FALSE;
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD effects)
{
    DWORD effect = DROPEFFECT_NONE;
    AddRef();  // the loop may run code that releases the creator's reference
    ::DoDragDrop(this, effects, &effect);
    Release();
    return effect;
}

// A cached block also serves a request for a stream, since GetData can wrap a copy: the block's 1
// is widened to 1 | 4, so a wanted tymed of 4 matches. A cached stream (4) does not serve a
// request for a block (1). The result points into m_cache and holds until the list changes.
const COleDataSource::Cached* COleDataSource::Find(const FORMATETC& wanted) const
{
    for (const Cached& c : m_cache)
        if (c.format.cfFormat == wanted.cfFormat && c.format.dwAspect == wanted.dwAspect &&
            (wanted.tymed & (c.format.tymed | (c.format.tymed == TYMED_HGLOBAL ? TYMED_ISTREAM : 0))))
            return &c;
    return nullptr;
}

HRESULT COleDataSource::QueryGetData(const FORMATETC* format)
{
    if (!format)
        return E_INVALIDARG;
    return Find(*format) ? S_OK : DV_E_FORMATETC;
}

// Blocks are copied for the caller; a stream is shared (each reader seeks to its start).
HRESULT COleDataSource::GetData(const FORMATETC* format, STGMEDIUM* medium)
{
    if (!format || !medium)
        return E_INVALIDARG;
    *medium = STGMEDIUM{};
    const Cached* c = Find(*format);
    if (!c)
        return DV_E_FORMATETC;
    if (c->medium.tymed == TYMED_ISTREAM)
    {
        c->medium.pstm->AddRef();
        medium->tymed = TYMED_ISTREAM;
        medium->pstm = c->medium.pstm;
        return S_OK;
    }
    return CopyBlockIntoMedium(c->medium.hGlobal, format->tymed, medium);
}

HRESULT COleDataSource::EnumFormats(FORMATETC* formats, ULONG count, ULONG* fetched)
{
    if (!formats && count)
        return E_INVALIDARG;
    ULONG n = 0;
    for (const Cached& c : m_cache)
    {
        // A short array receives the first count entries and still S_OK; with count 0 the array is
        // not touched and may be null.
        if (n == count)
            break;
        formats[n++] = c.format;
    }
    if (fetched)
        *fetched = n;
    return S_OK;
}
