#pragma once
// The OLE vocabulary the clipboard, streams, data objects and drag and drop share: the
// documented numeric values, and small reference-counted interfaces without
// QueryInterface (each object here has exactly the one interface it is asked for).
#include <cstdint>

#include "platform/base/Types.h"

using CLIPFORMAT = WORD;
using DROPEFFECT = DWORD;

// Standard clipboard formats; registered ones are numbered from 0xC000.
constexpr UINT CF_TEXT = 1, CF_BITMAP = 2, CF_OEMTEXT = 7, CF_UNICODETEXT = 13;

constexpr DROPEFFECT DROPEFFECT_NONE = 0, DROPEFFECT_COPY = 1, DROPEFFECT_MOVE = 2, DROPEFFECT_LINK = 4,
                     DROPEFFECT_SCROLL = 0x80000000u;

// Key state flags of drag and drop; the mouse-message MK_ values plus Alt.
constexpr DWORD MK_ALT = 0x0020;

constexpr DWORD TYMED_NULL = 0, TYMED_HGLOBAL = 1, TYMED_FILE = 2, TYMED_ISTREAM = 4, TYMED_ISTORAGE = 8;
constexpr DWORD DVASPECT_CONTENT = 1;

constexpr HRESULT DRAGDROP_S_DROP = 0x00040100, DRAGDROP_S_CANCEL = 0x00040101;
constexpr HRESULT DV_E_FORMATETC = static_cast<HRESULT>(0x80040064u);
constexpr HRESULT DV_E_TYMED = static_cast<HRESULT>(0x80040069u);
constexpr HRESULT STG_E_INVALIDFUNCTION = static_cast<HRESULT>(0x80030001u);
constexpr HRESULT STG_E_INVALIDHANDLE = static_cast<HRESULT>(0x80030006u);
constexpr HRESULT STG_E_INVALIDPOINTER = static_cast<HRESULT>(0x80030009u);
constexpr HRESULT STG_E_MEDIUMFULL = static_cast<HRESULT>(0x80030070u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT CLIPBRD_E_CANT_OPEN = static_cast<HRESULT>(0x800401D0u);

struct LARGE_INTEGER
{
    std::int64_t QuadPart = 0;
};
struct ULARGE_INTEGER
{
    std::uint64_t QuadPart = 0;
};

struct IUnknown
{
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

struct IStream;

struct FORMATETC
{
    CLIPFORMAT cfFormat = 0;
    void* ptd = nullptr;  // target device: always none here
    DWORD dwAspect = DVASPECT_CONTENT;
    LONG lindex = -1;
    DWORD tymed = TYMED_HGLOBAL;
};

struct STGMEDIUM
{
    DWORD tymed = TYMED_NULL;
    HGLOBAL hGlobal = nullptr;  // TYMED_HGLOBAL
    IStream* pstm = nullptr;    // TYMED_ISTREAM
    IUnknown* pUnkForRelease = nullptr;
};

// Frees what a medium holds: its release owner when it has one, otherwise the global
// block or the stream reference itself. The medium is left empty.
void ReleaseStgMedium(STGMEDIUM* medium);

// Data offered in one or more formats: what the clipboard and drag and drop carry.
struct IDataObject : IUnknown
{
    // The caller owns what it receives in medium and frees it with ReleaseStgMedium.
    virtual HRESULT GetData(const FORMATETC* format, STGMEDIUM* medium) = 0;
    // S_OK when GetData would succeed for format, otherwise S_FALSE or an error.
    virtual HRESULT QueryGetData(const FORMATETC* format) = 0;
    // The formats offered, in order; count is the array's size, *fetched how many were written.
    virtual HRESULT EnumFormats(FORMATETC* formats, ULONG count, ULONG* fetched) = 0;
};
