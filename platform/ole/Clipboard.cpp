/*
 * Keeps the process clipboard as a list of memory blocks, one per format, plus an optional data
 * object whose formats become blocks when they are asked for. One static State holds it all. A
 * window opens the clipboard, empties it to become its owner, sets blocks and closes it; the owner
 * stays on after closing. Opening the clipboard and calling its query and read functions first
 * runs SyncWithDesktop, which can discard the whole content when the desktop text has changed, so
 * a pointer to an entry must not be kept across such calls.
 */
#include "platform/ole/Clipboard.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Utf.h"
#include "platform/ole/GlobalMemory.h"
#include "platform/ole/Stream.h"
#include "platform/win/Display.h"
#include "platform/win/WinApi.h"

namespace
{

// The clipboard owns mem once it is stored here, and StoreEntry keeps at most one entry per
// format.
struct Entry
{
    UINT format;
    HGLOBAL mem;
};

// With open true and a null opener, the clipboard was opened without a window. The owner is a
// separate role: TakeOver sets it, and CloseClipboard leaves it alone.
struct State
{
    bool open = false;
    HWND opener = nullptr;
    HWND owner = nullptr;
    std::vector<Entry> entries;  // in the order they were set
    // A counted reference, given back by FreeContent or OleFlushClipboard.
    IDataObject* dataObject = nullptr;
    HWND oleWindow = nullptr;  // owns what OleSetClipboard offers
    // The desktop's text as last seen, to notice when another program changes it.
    bool desktopSeen = false;
    std::optional<std::wstring> desktopText;
};

State& Clip()
{
    static State state;
    return state;
}

bool Alive(HWND hwnd) { return hwnd && IsWindow(hwnd); }

constexpr const wchar_t* kOleClipboardClass = L"OleClipboardWindow";

LRESULT OleClipboardProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// The clipboard takes data only from an owner, so OLE has a hidden window of its own
// that owns what OleSetClipboard offers; it is made again if something destroyed it.
HWND OleClipboardWindow()
{
    State& s = Clip();
    if (Alive(s.oleWindow))
        return s.oleWindow;
    // Set only when registration succeeds, so a failed attempt is repeated on the next call.
    static bool registered = false;
    if (!registered)
    {
        WNDCLASS wc;
        wc.lpfnWndProc = &OleClipboardProc;
        wc.lpszClassName = kOleClipboardClass;
        registered = RegisterClass(&wc) != 0;
    }
    s.oleWindow = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kOleClipboardClass, L"OLE clipboard", WS_POPUP, 0,
                                 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    return s.oleWindow;
}

// An opener that was destroyed cannot close the clipboard any more.
bool IsOpen()
{
    // The dead opener is noticed here, on demand, so callers ask IsOpen instead of reading
    // State::open. Without an opener window there is nothing to outlive, and the clipboard stays
    // open until CloseClipboard.
    State& s = Clip();
    if (s.open && s.opener && !IsWindow(s.opener))
    {
        s.open = false;
        s.opener = nullptr;
    }
    return s.open;
}

Entry* FindEntry(UINT format)
{
    auto& entries = Clip().entries;
    auto it = std::find_if(entries.begin(), entries.end(), [format](const Entry& e) { return e.format == format; });
    return it == entries.end() ? nullptr : &*it;
}

void StoreEntry(UINT format, HGLOBAL mem)
{
    // Replacing a block in place keeps the format's position in the enumeration order.
    if (Entry* e = FindEntry(format))
    {
        // Setting the same handle again must not free it, or the entry would name a dead block.
        if (e->mem != mem)
            GlobalFree(e->mem);
        e->mem = mem;
        return;
    }
    Clip().entries.push_back({format, mem});
}

std::vector<FORMATETC> DataObjectFormats(IDataObject* obj)
{
    // Room for 64 formats; an object offering more has the rest ignored. The count it reports is
    // clamped to the array below, so a larger number cannot stretch the list with empty formats.
    std::vector<FORMATETC> formats(64);
    ULONG fetched = 0;
    if (!obj || FAILED(obj->EnumFormats(formats.data(), static_cast<ULONG>(formats.size()), &fetched)))
        return {};
    formats.resize(std::min<std::size_t>(fetched, formats.size()));
    return formats;
}

bool DataObjectOffers(IDataObject* obj, UINT format)
{
    if (!obj)
        return false;
    // The two media are asked for one at a time, because an object may compare tymed for equality
    // and refuse a combined mask. Only S_OK counts as an offer; S_FALSE does not.
    for (DWORD tymed : {TYMED_HGLOBAL, TYMED_ISTREAM})
    {
        FORMATETC fe;
        fe.cfFormat = static_cast<CLIPFORMAT>(format);
        fe.tymed = tymed;
        if (obj->QueryGetData(&fe) == S_OK)
            return true;
    }
    return false;
}

// The whole stream in a new block; the stream's position is left where it was.
HGLOBAL BlockFromStream(IStream* stream)
{
    STATSTG stat;
    if (!stream || FAILED(stream->Stat(&stat, STATFLAG_NONAME)))
        return nullptr;
    ULARGE_INTEGER was;
    // Moving by zero from the current position only reports that position, so it can be restored
    // after the read from the start.
    if (FAILED(stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_CUR, &was)))
        return nullptr;
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, static_cast<std::size_t>(stat.cbSize.QuadPart));
    if (!mem)
        return nullptr;
    ULONG read = 0;
    stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
    // An empty stream gives an empty block, which cannot be locked; the block is still returned,
    // since it is a valid handle.
    if (void* bytes = GlobalLock(mem))
    {
        stream->Read(bytes, static_cast<ULONG>(stat.cbSize.QuadPart), &read);
        GlobalUnlock(mem);
    }
    stream->Seek(LARGE_INTEGER{static_cast<std::int64_t>(was.QuadPart)}, STREAM_SEEK_SET, nullptr);
    return mem;
}

// One format of a data object as a block of the caller's.
HGLOBAL RenderFormat(IDataObject* obj, UINT format)
{
    FORMATETC fe;
    fe.cfFormat = static_cast<CLIPFORMAT>(format);
    fe.tymed = TYMED_HGLOBAL | TYMED_ISTREAM;
    STGMEDIUM medium;
    if (!obj || FAILED(obj->GetData(&fe, &medium)))
        return nullptr;
    HGLOBAL mem = nullptr;
    if (medium.tymed == TYMED_HGLOBAL)
    {
        // A medium with pUnkForRelease leaves its block with somebody else, so the clipboard needs
        // a copy that it may free itself.
        if (medium.pUnkForRelease)
        {
            mem = GlobalDuplicate(medium.hGlobal);
        }
        else
        {
            mem = medium.hGlobal;  // already ours
            // Clearing the medium keeps ReleaseStgMedium below from freeing the block just taken
            // over.
            medium = STGMEDIUM{};
        }
    }
    else if (medium.tymed == TYMED_ISTREAM)
    {
        mem = BlockFromStream(medium.pstm);
    }
    ReleaseStgMedium(&medium);
    return mem;
}

std::wstring TextOfBlock(HGLOBAL mem)
{
    // Whole units only: a block of 7 bytes counts as 3 units, and the odd byte is ignored.
    const std::size_t units = GlobalSize(mem) / sizeof(char16_t);
    const auto* text = static_cast<const char16_t*>(GlobalLock(mem));
    if (!text)
        return {};
    std::u16string_view view(text, units);
    // Text ends at the first zero unit, or at the end of the block if there is none: the units a,
    // b, 0, x give "ab". The view points into the block, so it is converted before the unlock.
    view = view.substr(0, view.find(u'\0'));
    std::wstring wide = Utf16ToWide(view);
    GlobalUnlock(mem);
    return wide;
}

HGLOBAL BlockOfText(const std::wstring& text)
{
    const std::u16string utf16 = WideToUtf16(text);
    // One unit more than the text, for the closing zero: "hi" takes 3 units, 6 bytes.
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, (utf16.size() + 1) * sizeof(char16_t));
    if (void* bytes = GlobalLock(mem))
    {
        std::memcpy(bytes, utf16.c_str(), (utf16.size() + 1) * sizeof(char16_t));
        GlobalUnlock(mem);
    }
    return mem;
}

// Writes the text and records it as seen in one step. Without the record, the next SyncWithDesktop
// would take our own text for another program's and throw the content away.
void PushDesktopText(const std::wstring& text)
{
    State& s = Clip();
    Display& display = CurrentDisplay();
    display.SetClipboardText(text);
    // What the desktop reports back (an empty text may read as none) is what we compare to.
    s.desktopText = display.ClipboardText();
    s.desktopSeen = true;
}

void FreeContent()
{
    State& s = Clip();
    std::vector<Entry> entries;
    // Entries and data object are detached from the state before they are freed, so code run by
    // the object's Release finds an empty clipboard and not half-freed content.
    entries.swap(s.entries);
    for (const Entry& e : entries)
        GlobalFree(e.mem);
    if (IDataObject* obj = std::exchange(s.dataObject, nullptr))
        obj->Release();
}

// Empties the clipboard for a new owner; the old owner hears of it first.
void TakeOver(HWND newOwner)
{
    State& s = Clip();
    // The owner is cleared before the message goes out, so while the old owner handles it,
    // GetClipboardOwner reports nobody and SetClipboardData is refused. The old content is still
    // there until the handler returns.
    const HWND previous = std::exchange(s.owner, nullptr);
    if (Alive(previous))
        SendMessage(previous, WM_DESTROYCLIPBOARD, 0, 0);
    FreeContent();
    s.owner = newOwner;
}

// Another program that changed the desktop text took the clipboard.
void SyncWithDesktop()
{
    State& s = Clip();
    std::optional<std::wstring> text = CurrentDisplay().ClipboardText();
    if (s.desktopSeen && text == s.desktopText)
        return;
    const bool first = !s.desktopSeen;
    s.desktopSeen = true;
    // Recorded before TakeOver sends its message, so a handler that calls back into the clipboard
    // sees no further change and does not start a second takeover.
    s.desktopText = text;
    // On the first look, a desktop without text is no change. Text already there is taken in as
    // content.
    if (first && !text)
        return;
    // The owner is lost even if the clipboard is open at that moment, so the opener has to empty
    // it again before it can set data.
    TakeOver(nullptr);
    if (text && !text->empty())
        s.entries.push_back({CF_UNICODETEXT, BlockOfText(*text)});
}

// The formats on the clipboard: blocks first, then those only the data object offers.
std::vector<UINT> AvailableFormats()
{
    State& s = Clip();
    std::vector<UINT> formats;
    for (const Entry& e : s.entries)
        formats.push_back(e.format);
    // Formats already rendered are skipped: blocks A and B with an object offering B and C give A,
    // B, C.
    for (const FORMATETC& fe : DataObjectFormats(s.dataObject))
        if (std::find(formats.begin(), formats.end(), fe.cfFormat) == formats.end())
            formats.push_back(fe.cfFormat);
    return formats;
}

// What OleGetClipboard hands out when no data object was set: the blocks, as copies.
class PlainClipboardData final : public IDataObject
{
public:
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override
    {
        const ULONG left = --m_refs;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT GetData(const FORMATETC* format, STGMEDIUM* medium) override
    {
        if (!format || !medium)
            return E_INVALIDARG;
        *medium = STGMEDIUM{};
        // There is no snapshot: the block is looked up at the time of the call, so an object
        // obtained earlier serves whatever the clipboard holds now.
        SyncWithDesktop();
        Entry* e = FindEntry(format->cfFormat);
        if (!e)
            return DV_E_FORMATETC;
        if (!(format->tymed & (TYMED_HGLOBAL | TYMED_ISTREAM)))
            return DV_E_TYMED;
        return CopyBlockIntoMedium(e->mem, format->tymed, medium);
    }

    HRESULT QueryGetData(const FORMATETC* format) override
    {
        if (!format)
            return E_INVALIDARG;
        SyncWithDesktop();
        if (!FindEntry(format->cfFormat))
            return DV_E_FORMATETC;
        return (format->tymed & (TYMED_HGLOBAL | TYMED_ISTREAM)) ? S_OK : DV_E_TYMED;
    }

    HRESULT EnumFormats(FORMATETC* formats, ULONG count, ULONG* fetched) override
    {
        if (!formats && count)
            return E_INVALIDARG;
        SyncWithDesktop();
        ULONG n = 0;
        for (const Entry& e : Clip().entries)
        {
            // Stops when the caller's array is full: with 5 blocks and room for 3, the first 3 are
            // filled in and fetched becomes 3. A null array is accepted only with a count of 0.
            if (n == count)
                break;
            formats[n] = FORMATETC{};
            formats[n].cfFormat = static_cast<CLIPFORMAT>(e.format);
            ++n;
        }
        if (fetched)
            *fetched = n;
        return S_OK;
    }

private:
    ~PlainClipboardData() override = default;
    // Starts at one, the reference that OleGetClipboard hands to its caller.
    ULONG m_refs = 1;
};

}  // namespace

BOOL OpenClipboard(HWND owner)
{
    SyncWithDesktop();
    if (owner && !IsWindow(owner))
        return FALSE;
    State& s = Clip();
    // The same opener may open again, but openings are not counted: a single CloseClipboard ends
    // them all.
    if (IsOpen() && s.opener != owner)
        return FALSE;
    s.open = true;
    s.opener = owner;
    return TRUE;
}

BOOL CloseClipboard()
{
    if (!IsOpen())
        return FALSE;
    Clip().open = false;
    Clip().opener = nullptr;
    return TRUE;
}

BOOL EmptyClipboard()
{
    if (!IsOpen())
        return FALSE;
    // The window that opened the clipboard becomes the owner; if it was opened without one, there
    // is no owner and SetClipboardData refuses data.
    TakeOver(Clip().opener);
    PushDesktopText(L"");
    return TRUE;
}

// When nullptr comes back the block was not taken and remains the caller's. The handle is checked
// because a dead one would otherwise be stored and handed out later.
HGLOBAL SetClipboardData(UINT format, HGLOBAL mem)
{
    // A clipboard emptied while opened without a window has no owner and takes no data.
    if (!IsOpen() || !Alive(Clip().owner) || format == 0 || !mem || GlobalFlags(mem) == GMEM_INVALID_HANDLE)
        return nullptr;
    StoreEntry(format, mem);
    if (format == CF_UNICODETEXT)
        PushDesktopText(TextOfBlock(mem));
    return mem;
}

HGLOBAL GetClipboardData(UINT format)
{
    SyncWithDesktop();
    if (!IsOpen() || format == 0)
        return nullptr;
    if (Entry* e = FindEntry(format))
        return e->mem;
    State& s = Clip();
    if (!DataObjectOffers(s.dataObject, format))
        return nullptr;
    HGLOBAL mem = RenderFormat(s.dataObject, format);
    // Storing the rendered block gives it to the clipboard and makes the next request for this
    // format return the same handle without asking the object again.
    if (mem)
        StoreEntry(format, mem);
    return mem;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    SyncWithDesktop();
    if (format == 0)
        return FALSE;
    // Needs no open clipboard, and only queries the data object without rendering anything.
    return FindEntry(format) || DataObjectOffers(Clip().dataObject, format) ? TRUE : FALSE;
}

int CountClipboardFormats()
{
    SyncWithDesktop();
    return static_cast<int>(AvailableFormats().size());
}

UINT EnumClipboardFormats(UINT format)
{
    SyncWithDesktop();
    if (!IsOpen())
        return 0;
    const std::vector<UINT> formats = AvailableFormats();
    if (format == 0)
        return formats.empty() ? 0 : formats.front();
    auto it = std::find(formats.begin(), formats.end(), format);
    // The iterator advances only if the format was found. With A and B present, 0 gives A, A gives
    // B and B gives 0; a format not in the list also gives 0.
    return it == formats.end() || ++it == formats.end() ? 0 : *it;
}

HWND GetClipboardOwner()
{
    SyncWithDesktop();
    return Alive(Clip().owner) ? Clip().owner : nullptr;
}

HWND GetOpenClipboardWindow() { return IsOpen() ? Clip().opener : nullptr; }

UINT RegisterClipboardFormat(LPCWSTR name) { return name && *name ? RegisterAtomName(name) : 0; }

int GetClipboardFormatName(UINT format, LPWSTR buffer, int max)
{
    if (!buffer || max <= 0 || format < 0xC000)
        return 0;
    const std::wstring name = GetAtomNameOf(format);
    if (name.empty())
        return 0;
    // One place is kept for the closing zero: a name of 10 characters with max 5 is cut to 4, and
    // 4 is returned.
    const int n = std::min<int>(static_cast<int>(name.size()), max - 1);
    std::copy_n(name.begin(), n, buffer);
    buffer[n] = L'\0';
    return n;
}

HRESULT OleSetClipboard(IDataObject* dataObject)
{
    const HWND owner = OleClipboardWindow();
    if (!owner || !OpenClipboard(owner))
        return CLIPBRD_E_CANT_OPEN;
    // Must come before the new object is stored, since emptying releases whatever data object the
    // state holds. With a null dataObject, emptying is all that happens.
    EmptyClipboard();
    State& s = Clip();
    if (dataObject)
    {
        dataObject->AddRef();
        s.dataObject = dataObject;
        // Text is rendered at once because the desktop needs the actual characters; other formats
        // wait until they are requested. GetClipboardData works only while the clipboard is open,
        // hence the close at the end.
        if (DataObjectOffers(dataObject, CF_UNICODETEXT))
            if (HGLOBAL text = GetClipboardData(CF_UNICODETEXT))
                PushDesktopText(TextOfBlock(text));
    }
    CloseClipboard();
    return S_OK;
}

HRESULT OleGetClipboard(IDataObject** dataObject)
{
    if (!dataObject)
        return E_INVALIDARG;
    SyncWithDesktop();
    if (IDataObject* obj = Clip().dataObject)
    {
        obj->AddRef();
        *dataObject = obj;
        return S_OK;
    }
    *dataObject = new PlainClipboardData;
    return S_OK;
}

HRESULT OleIsCurrentClipboard(IDataObject* dataObject)
{
    SyncWithDesktop();
    // Compares pointers, so after OleFlushClipboard or a takeover the same object gives S_FALSE.
    return dataObject && dataObject == Clip().dataObject ? S_OK : S_FALSE;
}

HRESULT OleFlushClipboard()
{
    State& s = Clip();
    IDataObject* obj = s.dataObject;
    if (!obj)
        return S_OK;
    // Formats rendered earlier keep their blocks. One that fails to render is skipped and goes
    // away with the object.
    for (const FORMATETC& fe : DataObjectFormats(obj))
        if (!FindEntry(fe.cfFormat))
            if (HGLOBAL mem = RenderFormat(obj, fe.cfFormat))
                StoreEntry(fe.cfFormat, mem);
    // Cleared before Release, so code run by the release no longer finds the object on the
    // clipboard.
    s.dataObject = nullptr;
    obj->Release();
    return S_OK;
}
