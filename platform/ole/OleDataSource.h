#pragma once
// Data offered by this process: media cached under formats, put on the clipboard or
// carried by a drag.
//
// A data source is reference counted and starts with one reference, its creator's; it is
// destroyed by the last Release, never by delete. SetClipboard hands the creator's
// reference to the clipboard, which then owns the source.
#include <vector>

#include "platform/ole/OleTypes.h"

class COleDataSource : public IDataObject
{
public:
    COleDataSource();
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;

    // The source takes ownership of the block; it is offered as TYMED_HGLOBAL unless
    // format says otherwise.
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, const FORMATETC* format = nullptr);
    // The source takes ownership of what the medium holds and empties it. A medium with a
    // release owner, or holding no live block or stream, is refused and stays the caller's.
    // A later medium for the same format and aspect replaces the earlier one.
    void CacheData(CLIPFORMAT cfFormat, STGMEDIUM* medium, const FORMATETC* format = nullptr);
    // Releases every cached medium.
    void Empty();

    // Offers the cached data on the clipboard; consumes the creator's reference either way
    // (a source that could not be placed is destroyed). FALSE when the clipboard is busy.
    BOOL SetClipboard();
    // Runs the drag loop offering the given effects; the effect of the drop, or
    // DROPEFFECT_NONE when cancelled or refused.
    DROPEFFECT DoDragDrop(DWORD effects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);

    IDataObject* GetIDataObject() { return this; }

    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT GetData(const FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT QueryGetData(const FORMATETC* format) override;
    HRESULT EnumFormats(FORMATETC* formats, ULONG count, ULONG* fetched) override;

protected:
    ~COleDataSource() override;

private:
    struct Cached
    {
        FORMATETC format;
        STGMEDIUM medium;
    };
    const Cached* Find(const FORMATETC& wanted) const;

    std::vector<Cached> m_cache;
    ULONG m_refs = 1;
};
