#pragma once
// The receiving side of a transfer: wraps a data object from the clipboard or a drag.
#include "platform/ole/OleTypes.h"

struct IStream;

class COleDataObject
{
public:
    COleDataObject() = default;
    ~COleDataObject();
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    // Takes dataObject's reference when autoRelease, otherwise only borrows it. Any data
    // object attached before is released first.
    void Attach(IDataObject* dataObject, BOOL autoRelease = TRUE);
    IDataObject* Detach();
    // Lets the attached data object go (releasing it when it was taken with autoRelease).
    void Release();
    // Attaches whatever the clipboard holds now.
    BOOL AttachClipboard();
    IDataObject* GetIDataObject(BOOL addRef);

    // Whether the data can be had in cfFormat (in any medium unless format narrows it).
    BOOL IsDataAvailable(CLIPFORMAT cfFormat, const FORMATETC* format = nullptr);
    // The caller owns what lands in medium (ReleaseStgMedium).
    BOOL GetData(CLIPFORMAT cfFormat, STGMEDIUM* medium, const FORMATETC* format = nullptr);
    // A block of the caller's, nullptr when the data is not there as a block.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, const FORMATETC* format = nullptr);
    // A stream reference of the caller's, over the data whether it is held as a stream or
    // as a block; nullptr when not available.
    IStream* GetStream(CLIPFORMAT cfFormat, const FORMATETC* format = nullptr);

private:
    FORMATETC Wanted(CLIPFORMAT cfFormat, const FORMATETC* format, DWORD tymed) const;

    IDataObject* m_lpDataObject = nullptr;
    bool m_bAutoRelease = true;
};
