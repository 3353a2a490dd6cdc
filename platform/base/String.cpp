/*
 * Implements CString over a std::wstring, with its own case mapping, printf-style formatting and
 * numbered message inserts, and keeps the loader that string resources come through. Both
 * formatters parse a conversion with ParseSpec, read its argument with FetchArg and write it with
 * AppendConverted; they differ in the order in which they take the arguments. Formatted text is
 * built apart from the string and stored at the end. Positions and counts for extraction and
 * editing are clamped to the string, whereas GetAt and SetAt throw.
 */
#include "platform/base/String.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <stdexcept>
#include <vector>

#include "platform/base/StringResources.h"
#include "platform/base/Utf.h"

namespace
{

// ---- case mapping -------------------------------------------------------------------
// The C locale maps case for ASCII only; names in tables are often Latin, Greek or
// Cyrillic, so those blocks are mapped here whatever the process locale is.

wchar_t ToLowerChar(wchar_t c)
{
    if (c >= L'A' && c <= L'Z')
        return c + 32;
    if (c < 0x80)
        return c;
    // Latin-1 capitals lie 32 below their small letters; 0xD7 in their midst is the multiplication
    // sign.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32;
    if (c >= 0x100 && c <= 0x17F)
    {
        // These two have their partners outside this block, so the neighbour rule below does not
        // suit them.
        if (c == 0x130)
            return L'i';
        if (c == 0x178)
            return 0xFF;
        // In this block a capital stands directly before its small letter, but which of the two is
        // even changes between the runs: 0x100 pairs with 0x101, 0x141 with 0x142. Characters
        // outside the runs, such as 0x138, stay as they are.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool evenUpper = (c <= 0x137) || (c >= 0x14A && c <= 0x177);
        if (oddUpper && (c & 1))
            return c + 1;
        if (evenUpper && !(c & 1))
            return c + 1;
        return c;
    }
    // 0x3A2 is an unassigned gap among the Greek capitals.
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return c + 32;
    if (c >= 0x410 && c <= 0x42F)
        return c + 32;
    // This Cyrillic row has its small letters 80 further on: 0x401 becomes 0x451.
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    // What the blocks above do not cover depends on the process locale.
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

// The counterpart of ToLowerChar, block by block. The two are not exact inverses: 0x130 goes down
// to i, which comes back up as a plain I.
wchar_t ToUpperChar(wchar_t c)
{
    if (c >= L'a' && c <= L'z')
        return c - 32;
    if (c < 0x80)
        return c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    if (c == 0xFF)
        return 0x178;
    if (c >= 0x100 && c <= 0x17F)
    {
        if (c == 0x131)
            return L'I';
        // The parity is the reverse of that in ToLowerChar, because here the second character of a
        // pair is sought: 0x142 becomes 0x141.
        const bool evenLower = (c >= 0x13A && c <= 0x148) || (c >= 0x17A && c <= 0x17E);
        const bool oddLower = (c <= 0x137) || (c >= 0x14B && c <= 0x177);
        if (evenLower && !(c & 1))
            return c - 1;
        if (oddLower && (c & 1))
            return c - 1;
        return c;
    }
    // Must come before the range below, which would turn it into the unassigned 0x3A2.
    if (c == 0x3C2)
        return 0x3A3;  // final sigma
    if (c >= 0x3B1 && c <= 0x3CB)
        return c - 32;
    if (c >= 0x430 && c <= 0x44F)
        return c - 32;
    if (c >= 0x450 && c <= 0x45F)
        return c - 80;
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
}

const wchar_t* OrEmpty(const wchar_t* p) { return p ? p : L""; }

// wcschr also finds the terminator of the set, so a zero character has to be ruled out first.
bool InSet(wchar_t c, const wchar_t* set) { return c != 0 && std::wcschr(set, c) != nullptr; }

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

// ---- printf-style conversion ----------------------------------------------------------

enum class LengthMod
{
    None,
    HH,
    H,
    L,
    LL,
    BigL,
    J,
    Z,
    T,
    Ptr,
    W
};

// One parsed conversion. A width or precision of -1 means that none was given, which differs from
// 0: "%.0ls" prints nothing, "%ls" the whole text. The flags are narrow because they go into a
// narrow format in AppendNumber.
struct ConversionSpec
{
    std::string flags;
    int width = -1;
    bool widthFromArg = false;
    int precision = -1;
    bool precisionFromArg = false;
    LengthMod length = LengthMod::None;
    wchar_t conversion = 0;
};

// How an argument is read from the list and written out, which depends on the conversion character
// and the length modifier together.
enum class ArgKind
{
    Signed,
    Unsigned,
    Double,
    LongDouble,
    WideString,
    NarrowString,
    WideChar,
    NarrowChar,
    Pointer,
    Ignored,
    None
};

// An argument once read; kind tells which of the other fields holds the value.
struct ArgValue
{
    ArgKind kind = ArgKind::None;
    long long i = 0;
    unsigned long long u = 0;
    double d = 0;
    long double ld = 0;
    const void* p = nullptr;
};

// Parses the conversion after '%' at pos; on success pos points past the conversion character.
bool ParseSpec(const wchar_t* f, size_t& pos, ConversionSpec& spec)
{
    // Works on a copy of pos, so that a failure leaves the caller's position alone. The parts are
    // taken in the fixed order flags, width, precision, length, conversion character.
    size_t i = pos;
    while (f[i] && std::wcschr(L"-+ #0", f[i]))
        spec.flags += static_cast<char>(f[i++]);
    if (f[i] == L'*')
    {
        spec.widthFromArg = true;
        ++i;
    }
    else if (f[i] >= L'0' && f[i] <= L'9')
    {
        spec.width = 0;
        // The cap of 1048576 is applied after each digit, so the multiplication by ten cannot
        // overflow however many digits follow.
        while (f[i] >= L'0' && f[i] <= L'9')
            spec.width = std::min(spec.width * 10 + (f[i++] - L'0'), 1 << 20);
    }
    if (f[i] == L'.')
    {
        ++i;
        // A dot without digits means precision 0.
        spec.precision = 0;
        if (f[i] == L'*')
        {
            spec.precisionFromArg = true;
            ++i;
        }
        else
        {
            while (f[i] >= L'0' && f[i] <= L'9')
                spec.precision = std::min(spec.precision * 10 + (f[i++] - L'0'), 1 << 20);
        }
    }
    if (f[i] == L'h')
    {
        ++i;
        spec.length = LengthMod::H;
        if (f[i] == L'h')
        {
            ++i;
            spec.length = LengthMod::HH;
        }
    }
    else if (f[i] == L'l')
    {
        ++i;
        spec.length = LengthMod::L;
        if (f[i] == L'l')
        {
            ++i;
            spec.length = LengthMod::LL;
        }
    }
    else if (f[i] == L'I' && f[i + 1] == L'6' && f[i + 2] == L'4')
    {
        i += 3;
        spec.length = LengthMod::LL;
    }
    else if (f[i] == L'I' && f[i + 1] == L'3' && f[i + 2] == L'2')
    {
        // The length stays None, so the argument is read as an int. This test and the one for I64
        // have to come before the plain I, which would otherwise take the first letter and leave
        // the digits.
        i += 3;
    }
    else if (f[i] == L'I')
    {
        ++i;
        spec.length = LengthMod::Ptr;
    }
    else if (f[i] == L'q')
    {
        ++i;
        spec.length = LengthMod::LL;
    }
    else if (f[i] == L'L')
    {
        ++i;
        spec.length = LengthMod::BigL;
    }
    else if (f[i] == L'j')
    {
        ++i;
        spec.length = LengthMod::J;
    }
    else if (f[i] == L'z')
    {
        ++i;
        spec.length = LengthMod::Z;
    }
    else if (f[i] == L't')
    {
        ++i;
        spec.length = LengthMod::T;
    }
    else if (f[i] == L'w')
    {
        ++i;
        spec.length = LengthMod::W;
    }
    // The end of the format is tested separately, because wcschr would find the terminator in its
    // list.
    if (!f[i] || !std::wcschr(L"diuoxXfFeEgGaAcCsSpn", f[i]))
        return false;
    spec.conversion = f[i++];
    pos = i;
    return true;
}

// In these wide formats %s and %c take wide arguments and %S and %C narrow ones. An h makes %s and
// %c narrow, an l or w makes %S and %C wide, so %ls and %hs mean the same thing as they do in the
// C library.
ArgKind KindOf(const ConversionSpec& spec)
{
    switch (spec.conversion)
    {
    case L'd':
    case L'i':
        return ArgKind::Signed;
    case L'u':
    case L'o':
    case L'x':
    case L'X':
        return ArgKind::Unsigned;
    case L'f':
    case L'F':
    case L'e':
    case L'E':
    case L'g':
    case L'G':
    case L'a':
    case L'A':
        return spec.length == LengthMod::BigL ? ArgKind::LongDouble : ArgKind::Double;
    case L's':
        return spec.length == LengthMod::H ? ArgKind::NarrowString : ArgKind::WideString;
    case L'S':
        return (spec.length == LengthMod::L || spec.length == LengthMod::W) ? ArgKind::WideString
                                                                            : ArgKind::NarrowString;
    case L'c':
        return spec.length == LengthMod::H ? ArgKind::NarrowChar : ArgKind::WideChar;
    case L'C':
        return (spec.length == LengthMod::L || spec.length == LengthMod::W) ? ArgKind::WideChar : ArgKind::NarrowChar;
    case L'p':
        return ArgKind::Pointer;
    case L'n':
        return ArgKind::Ignored;
    default:
        return ArgKind::None;
    }
}

// Reads one integer of the size the modifier names and widens it, so that AppendNumber needs a
// single signed type. The list is passed by pointer so that the caller's position advances.
long long FetchSigned(LengthMod len, va_list* ap)
{
    switch (len)
    {
    case LengthMod::HH:
        // Variadic arguments shorter than int arrive as int; the cast then cuts them to size, so
        // %hhd shows 300 as 44.
        return static_cast<signed char>(va_arg(*ap, int));
    case LengthMod::H:
        return static_cast<short>(va_arg(*ap, int));
    case LengthMod::L:
        return va_arg(*ap, long);
    case LengthMod::LL:
    case LengthMod::BigL:
        return va_arg(*ap, long long);
    case LengthMod::J:
        return va_arg(*ap, intmax_t);
    case LengthMod::Z:
    case LengthMod::T:
    case LengthMod::Ptr:
        return va_arg(*ap, ptrdiff_t);
    default:
        return va_arg(*ap, int);
    }
}

// The unsigned twin of FetchSigned. The casts drop the upper bits here too: %hu shows 65537 as 1.
unsigned long long FetchUnsigned(LengthMod len, va_list* ap)
{
    switch (len)
    {
    case LengthMod::HH:
        return static_cast<unsigned char>(va_arg(*ap, unsigned));
    case LengthMod::H:
        return static_cast<unsigned short>(va_arg(*ap, unsigned));
    case LengthMod::L:
        return va_arg(*ap, unsigned long);
    case LengthMod::LL:
    case LengthMod::BigL:
        return va_arg(*ap, unsigned long long);
    case LengthMod::J:
        return va_arg(*ap, uintmax_t);
    case LengthMod::Z:
    case LengthMod::T:
    case LengthMod::Ptr:
        return va_arg(*ap, size_t);
    default:
        return va_arg(*ap, unsigned);
    }
}

// Takes exactly one argument, of the type the conversion calls for. A wrong size or a skipped
// argument would shift the reading of those after it, which is why %n has its pointer taken
// although nothing is done with it.
ArgValue FetchArg(const ConversionSpec& spec, va_list* ap)
{
    ArgValue v;
    v.kind = KindOf(spec);
    switch (v.kind)
    {
    case ArgKind::Signed:
        v.i = FetchSigned(spec.length, ap);
        break;
    case ArgKind::Unsigned:
        v.u = FetchUnsigned(spec.length, ap);
        break;
    case ArgKind::Double:
        v.d = va_arg(*ap, double);
        break;
    case ArgKind::LongDouble:
        v.ld = va_arg(*ap, long double);
        break;
    case ArgKind::WideChar:
    case ArgKind::NarrowChar:
        v.i = va_arg(*ap, int);
        break;
    case ArgKind::WideString:
    case ArgKind::NarrowString:
    case ArgKind::Pointer:
    case ArgKind::Ignored:
        v.p = va_arg(*ap, const void*);
        break;
    case ArgKind::None:
        break;
    }
    return v;
}

void AppendWidened(std::wstring& out, const std::string& ascii)
{
    for (char c : ascii)
        out += static_cast<wchar_t>(static_cast<unsigned char>(c));
}

// Numbers go through the narrow snprintf, which reports the length it needs.
template <typename T>
void AppendNumber(std::wstring& out, const ConversionSpec& spec, const char* lengthMod, T value)
{
    // Rebuilds the conversion with the length that fits the stored value instead of the one
    // written: "%05hd" has been read into a long long and becomes "%05lld". A star is already
    // resolved into a number by now.
    std::string f = "%" + spec.flags;
    if (spec.width >= 0)
        f += std::to_string(spec.width);
    if (spec.precision >= 0)
        f += "." + std::to_string(spec.precision);
    f += lengthMod;
    f += static_cast<char>(spec.conversion);
    const int needed = std::snprintf(nullptr, 0, f.c_str(), value);
    // Covers an error as well as a conversion that gives no characters, such as "%.0d" with 0.
    if (needed <= 0)
        return;
    // snprintf also writes a terminator, which needs the extra place and is cut off again below.
    std::string buf(static_cast<size_t>(needed) + 1, '\0');
    std::snprintf(buf.data(), buf.size(), f.c_str(), value);
    buf.resize(static_cast<size_t>(needed));
    AppendWidened(out, buf);
}

// Writes text and characters: the precision cuts, then the width pads with blanks. "%-5.2ls" turns
// "abc" into "ab" and three blanks. The 0 flag has no effect here.
void AppendPadded(std::wstring& out, const ConversionSpec& spec, std::wstring_view text)
{
    if (spec.precision >= 0 && text.size() > static_cast<size_t>(spec.precision))
        text = text.substr(0, spec.precision);
    // Compared before subtracting, since the unsigned difference would wrap for a text longer than
    // the width.
    const size_t pad = spec.width > 0 && static_cast<size_t>(spec.width) > text.size() ? spec.width - text.size() : 0;
    const bool left = spec.flags.find('-') != std::string::npos;
    if (!left)
        out.append(pad, L' ');
    out += text;
    if (left)
        out.append(pad, L' ');
}

// Goes by the kind the argument was read as and takes only the layout from spec. Integers were
// widened on reading, hence the fixed "ll".
void AppendConverted(std::wstring& out, const ConversionSpec& spec, const ArgValue& v)
{
    switch (v.kind)
    {
    case ArgKind::Signed:
        AppendNumber(out, spec, "ll", v.i);
        break;
    case ArgKind::Unsigned:
        AppendNumber(out, spec, "ll", v.u);
        break;
    case ArgKind::Double:
        AppendNumber(out, spec, "", v.d);
        break;
    case ArgKind::LongDouble:
        AppendNumber(out, spec, "L", v.ld);
        break;
    case ArgKind::Pointer:
        AppendNumber(out, spec, "", v.p);
        break;
    case ArgKind::WideString:
        // A null string pointer is shown as text instead of being followed.
        AppendPadded(out, spec, v.p ? static_cast<const wchar_t*>(v.p) : L"(null)");
        break;
    case ArgKind::NarrowString:
        AppendPadded(out, spec, v.p ? Utf8ToWide(static_cast<const char*>(v.p)) : std::wstring(L"(null)"));
        break;
    case ArgKind::WideChar: {
        const wchar_t c = static_cast<wchar_t>(v.i);
        AppendPadded(out, spec, std::wstring_view(&c, 1));
        break;
    }
    case ArgKind::NarrowChar: {
        const char c = static_cast<char>(v.i);
        AppendPadded(out, spec, Utf8ToWide(std::string_view(&c, 1)));
        break;
    }
    case ArgKind::Ignored:
    case ArgKind::None:
        break;  // %n never writes through its pointer
    }
}

// Replaces the stars of a conversion by int arguments. These stand before the value in the list,
// width first, so this has to run before FetchArg.
void ResolveStars(ConversionSpec& spec, va_list* ap)
{
    if (spec.widthFromArg)
    {
        const int w = va_arg(*ap, int);
        // A negative width means left-aligned: -8 gives the '-' flag and a width of 8.
        if (w < 0)
            spec.flags += '-';
        spec.width = std::min(w < 0 ? -w : w, 1 << 20);
    }
    if (spec.precisionFromArg)
    {
        const int p = va_arg(*ap, int);
        // A negative precision counts as not given.
        spec.precision = p < 0 ? -1 : std::min(p, 1 << 20);
    }
}

// Copies the format to out and replaces its conversions, taking the arguments from left to right.
// A null format appends nothing.
void AppendPrintf(std::wstring& out, const wchar_t* f, va_list* ap)
{
    if (!f)
        return;
    for (size_t i = 0; f[i];)
    {
        if (f[i] != L'%')
        {
            out += f[i++];
            continue;
        }
        if (f[i + 1] == L'%')
        {
            out += L'%';
            i += 2;
            continue;
        }
        ConversionSpec spec;
        size_t next = i + 1;
        // Only the percent sign is used up here and no argument is taken; the characters after it
        // are then copied as ordinary text, so "100%" comes out unchanged.
        if (!ParseSpec(f, next, spec))
        {
            out += f[i++];  // not a conversion: shown as written
            continue;
        }
        ResolveStars(spec, ap);
        AppendConverted(out, spec, FetchArg(spec, ap));
        i = next;
    }
}

// ---- message-style inserts ---------------------------------------------------------------

struct Insert
{
    size_t begin = 0;  // position of '%' in the format
    size_t end = 0;    // one past the insert
    int index = 0;     // 1-based argument number
    ConversionSpec spec;
};

// Reads "%N" or "%N!spec!" at pos (pointing at '%'); false when it is not an insert.
bool ParseInsert(const wchar_t* f, size_t pos, Insert& ins)
{
    size_t i = pos + 1;
    // Numbers start at 1, so "%0" is not an insert.
    if (f[i] < L'1' || f[i] > L'9')
        return false;
    ins.index = f[i++] - L'0';
    // At most two digits are taken: "%12" is argument 12, and "%123" is argument 12 followed by a
    // 3.
    if (f[i] >= L'0' && f[i] <= L'9')
        ins.index = ins.index * 10 + (f[i++] - L'0');
    ins.spec = ConversionSpec{};
    // An insert without a spec is a wide string.
    ins.spec.conversion = L's';
    if (f[i] == L'!')
    {
        size_t specPos = i + 1;
        ConversionSpec spec;
        // A star would need an argument without a number, so it is refused. After a refused spec
        // the insert ends behind its number, and "!*d!" stays in the text as written.
        if (ParseSpec(f, specPos, spec) && f[specPos] == L'!' && !spec.widthFromArg && !spec.precisionFromArg)
        {
            ins.spec = spec;
            i = specPos + 1;
        }
    }
    ins.begin = pos;
    ins.end = i;
    return true;
}

// Formats a text whose inserts name their arguments by number, so a translation can reorder them.
// An argument list can only be read forwards and with known types, so one pass collects the
// inserts, then all arguments are read, and a second pass writes the text. "%2!d! of %1" with
// "disk" and 7 gives "7 of disk".
std::wstring MessageFormat(const wchar_t* f, va_list* ap)
{
    std::wstring out;
    if (!f)
        return out;
    std::vector<Insert> inserts;
    for (size_t i = 0; f[i]; ++i)
    {
        if (f[i] != L'%')
            continue;
        Insert ins;
        if (ParseInsert(f, i, ins))
        {
            inserts.push_back(ins);
            // One short of the end, because the loop steps on by one.
            i = ins.end - 1;
        }
        else if (f[i + 1] == L'%')
        {
            // Skips the second sign, so that "%%1" is a percent sign and a 1 instead of an insert.
            ++i;
        }
    }
    // Arguments are read in their own order; an argument no insert names is taken as a pointer.
    int count = 0;
    for (const Insert& ins : inserts)
        count = std::max(count, ins.index);
    // One element more than there are arguments, so the 1-based numbers index directly and element
    // 0 stays unused.
    std::vector<ConversionSpec> specOf(count + 1);
    for (int n = 1; n <= count; ++n)
        specOf[n].conversion = L's';
    // When several inserts name the same argument, the last one decides the type it is read as.
    for (const Insert& ins : inserts)
        specOf[ins.index] = ins.spec;
    std::vector<ArgValue> args(count + 1);
    for (int n = 1; n <= count; ++n)
        args[n] = FetchArg(specOf[n], ap);

    size_t next = 0;
    for (size_t i = 0; f[i];)
    {
        // The inserts were collected from left to right, so comparing with the next one is enough.
        if (next < inserts.size() && inserts[next].begin == i)
        {
            const Insert& ins = inserts[next++];
            AppendConverted(out, ins.spec, args[ins.index]);
            i = ins.end;
        }
        else if (f[i] == L'%' && f[i + 1] == L'%')
        {
            out += L'%';
            i += 2;
        }
        else
        {
            out += f[i++];
        }
    }
    return out;
}

}  // namespace

// ---- construction ------------------------------------------------------------------------

CString::CString(const wchar_t* psz) : m_str(OrEmpty(psz)) {}

// Takes nLength characters without stopping at a zero, so pch must have that many. A null pointer
// or a length of 0 or less gives an empty string.
CString::CString(const wchar_t* pch, int nLength)
{
    if (pch && nLength > 0)
        m_str.assign(pch, static_cast<size_t>(nLength));
}

CString::CString(wchar_t ch, int nRepeat)
{
    if (nRepeat > 0)
        m_str.assign(static_cast<size_t>(nRepeat), ch);
}

CString::CString(const char* pszUtf8)
{
    if (pszUtf8)
        m_str = Utf8ToWide(pszUtf8);
}

CString& CString::operator=(const wchar_t* psz)
{
    m_str = OrEmpty(psz);  // psz may point into this string: assign copies first
    return *this;
}

CString& CString::operator=(wchar_t ch)
{
    m_str.assign(1, ch);
    return *this;
}

std::string CString::ToUtf8() const { return WideToUtf8(m_str); }

// ---- characters and buffer ---------------------------------------------------------------

wchar_t CString::GetAt(int nIndex) const
{
    // The index just past the end is allowed and gives the terminating zero.
    if (nIndex < 0 || nIndex > GetLength())
        throw std::out_of_range("CString::GetAt: index out of range");
    return m_str.c_str()[nIndex];
}

void CString::SetAt(int nIndex, wchar_t ch)
{
    // Unlike GetAt, the place of the terminator is refused, as writing there would damage the
    // string's end.
    if (nIndex < 0 || nIndex >= GetLength())
        throw std::out_of_range("CString::SetAt: index out of range");
    m_str[static_cast<size_t>(nIndex)] = ch;
}

// Gives write access to the characters. Growing makes nMinLength the string's length at once,
// padded with zeros, so ReleaseBuffer has to set the real length afterwards: GetBuffer(260),
// writing "abc" and ReleaseBuffer(-1) leave a length of 3.
wchar_t* CString::GetBuffer(int nMinLength)
{
    if (nMinLength > GetLength())
        m_str.resize(static_cast<size_t>(nMinLength));
    return m_str.data();
}

// Sets the length exactly, so unlike GetBuffer it can also shorten the string.
wchar_t* CString::GetBufferSetLength(int nLength)
{
    m_str.resize(static_cast<size_t>(std::max(nLength, 0)));
    return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength)
{
    // A negative length means up to the first zero, so the caller must have terminated what it
    // wrote. Other lengths can shorten the string but not extend it.
    if (nNewLength < 0)
    {
        m_str.resize(std::wcslen(m_str.c_str()));
    }
    else
    {
        m_str.resize(std::min(static_cast<size_t>(nNewLength), m_str.size()));
    }
}

// ---- concatenation -----------------------------------------------------------------------

CString& CString::operator+=(const CString& s)
{
    m_str += s.m_str;
    return *this;
}

CString& CString::operator+=(const wchar_t* psz)
{
    m_str += std::wstring(OrEmpty(psz));  // copy first: psz may point into this string
    return *this;
}

CString& CString::operator+=(wchar_t ch)
{
    m_str += ch;
    return *this;
}

CString& CString::Append(const wchar_t* psz, int nLength)
{
    // The temporary copy allows psz to point into this string, whose memory may move as it grows.
    if (psz && nLength > 0)
        m_str += std::wstring(psz, static_cast<size_t>(nLength));
    return *this;
}

CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
// Here and in the next operator a null pointer adds nothing.
CString operator+(const CString& a, const wchar_t* b) { return CString(a.m_str + OrEmpty(b)); }
CString operator+(const wchar_t* a, const CString& b) { return CString(OrEmpty(a) + b.m_str); }
CString operator+(const CString& a, wchar_t b) { return CString(a.m_str + b); }
CString operator+(wchar_t a, const CString& b) { return CString(a + b.m_str); }

// ---- comparison and search ---------------------------------------------------------------

int CString::Compare(const wchar_t* psz) const
{
    const int r = m_str.compare(OrEmpty(psz));
    // Reduces the result to -1, 0 or 1, as the library promises only its sign.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Compares character by character after lowering both sides, so the order is by character value
// and not by a language's alphabet. It stops at the first zero, whereas Compare uses the full
// length of this string.
int CString::CompareNoCase(const wchar_t* psz) const
{
    const wchar_t* a = m_str.c_str();
    const wchar_t* b = OrEmpty(psz);
    for (;; ++a, ++b)
    {
        const wchar_t la = ToLowerChar(*a);
        const wchar_t lb = ToLowerChar(*b);
        if (la != lb)
            return la < lb ? -1 : 1;
        // Both strings end here. If only one had ended, its zero would have differed above, which
        // also makes a prefix sort before the longer string.
        if (la == 0)
            return 0;
    }
}

int CString::Find(wchar_t ch, int nStart) const
{
    // Starting at the very end finds no character, so the length itself is out of range here.
    if (nStart < 0 || nStart >= GetLength())
        return -1;
    const size_t pos = m_str.find(ch, static_cast<size_t>(nStart));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const wchar_t* pszSub, int nStart) const
{
    // The length is a valid start in this overload, because an empty search text is found there.
    if (!pszSub || nStart < 0 || nStart > GetLength())
        return -1;
    const size_t pos = m_str.find(pszSub, static_cast<size_t>(nStart));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(wchar_t ch) const
{
    const size_t pos = m_str.rfind(ch);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const wchar_t* pszCharSet) const
{
    if (!pszCharSet)
        return -1;
    const size_t pos = m_str.find_first_of(pszCharSet);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

// ---- extraction --------------------------------------------------------------------------

CString CString::Left(int nCount) const { return CString(m_str.substr(0, Clamp(nCount, 0, GetLength()))); }

// The whole length serves as a count that is sure to reach the end; the other overload cuts it
// down.
CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const
{
    // The start is clamped on its own and the count is not shortened for it: on "abcdef", Mid(-2,
    // 3) gives "abc" and Mid(4, 10) gives "ef".
    const int first = Clamp(nFirst, 0, GetLength());
    const int count = Clamp(nCount, 0, GetLength() - first);
    return CString(m_str.substr(first, count));
}

CString CString::Right(int nCount) const
{
    // Clamping keeps the start below from going under zero when more is asked for than there is.
    const int count = Clamp(nCount, 0, GetLength());
    return CString(m_str.substr(GetLength() - count));
}

CString CString::SpanIncluding(const wchar_t* pszCharSet) const
{
    // When all characters belong to the set the position is npos, and substr then returns the
    // whole string. An empty set gives an empty result.
    const size_t pos = m_str.find_first_not_of(OrEmpty(pszCharSet));
    return CString(m_str.substr(0, pos));
}

CString CString::SpanExcluding(const wchar_t* pszCharSet) const
{
    // Without a hit, and so with an empty set too, the whole string is returned.
    const size_t pos = m_str.find_first_of(OrEmpty(pszCharSet));
    return CString(m_str.substr(0, pos));
}

// ---- trimming ----------------------------------------------------------------------------

namespace
{
template <typename Pred>
void TrimLeftWhile(std::wstring& s, Pred pred)
{
    // Counts first and erases once, so the rest of the string moves a single time.
    size_t n = 0;
    while (n < s.size() && pred(s[n]))
        ++n;
    s.erase(0, n);
}
template <typename Pred>
void TrimRightWhile(std::wstring& s, Pred pred)
{
    size_t n = s.size();
    while (n > 0 && pred(s[n - 1]))
        --n;
    s.resize(n);
}
// Depends on the locale for what counts as white space beyond ASCII.
bool IsSpace(wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; }
}  // namespace

// The right end goes first, so that the erase on the left has fewer characters to move.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t chTarget) { return TrimRight(chTarget).TrimLeft(chTarget); }
CString& CString::Trim(const wchar_t* pszTargets) { return TrimRight(pszTargets).TrimLeft(pszTargets); }

CString& CString::TrimLeft()
{
    TrimLeftWhile(m_str, IsSpace);
    return *this;
}
CString& CString::TrimLeft(wchar_t chTarget)
{
    TrimLeftWhile(m_str, [chTarget](wchar_t c) { return c == chTarget; });
    return *this;
}
CString& CString::TrimLeft(const wchar_t* pszTargets)
{
    const wchar_t* set = OrEmpty(pszTargets);
    TrimLeftWhile(m_str, [set](wchar_t c) { return InSet(c, set); });
    return *this;
}
CString& CString::TrimRight()
{
    TrimRightWhile(m_str, IsSpace);
    return *this;
}
CString& CString::TrimRight(wchar_t chTarget)
{
    TrimRightWhile(m_str, [chTarget](wchar_t c) { return c == chTarget; });
    return *this;
}
CString& CString::TrimRight(const wchar_t* pszTargets)
{
    const wchar_t* set = OrEmpty(pszTargets);
    TrimRightWhile(m_str, [set](wchar_t c) { return InSet(c, set); });
    return *this;
}

// ---- editing -----------------------------------------------------------------------------

int CString::Replace(wchar_t chOld, wchar_t chNew)
{
    int count = 0;
    for (wchar_t& c : m_str)
    {
        // Matches are counted even if chOld and chNew are equal.
        if (c == chOld)
        {
            c = chNew;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const wchar_t* pszOld, const wchar_t* pszNew)
{
    const std::wstring oldText(OrEmpty(pszOld));
    const std::wstring newText(OrEmpty(pszNew));
    // An empty text would be found at the same position again and again, and the loop below would
    // not end.
    if (oldText.empty())
        return 0;
    std::wstring result;
    int count = 0;
    size_t from = 0;
    // Searches the unchanged string and continues behind the match, so inserted text is not
    // searched again: replacing "a" by "aa" in "aba" gives "aabaa" and a count of 2.
    for (size_t pos; (pos = m_str.find(oldText, from)) != std::wstring::npos; from = pos + oldText.size())
    {
        result.append(m_str, from, pos - from);
        result += newText;
        ++count;
    }
    if (count == 0)
        return 0;
    // Adds what follows the last match.
    result.append(m_str, from, std::wstring::npos);
    m_str = std::move(result);
    return count;
}

int CString::Remove(wchar_t ch)
{
    const size_t before = m_str.size();
    std::erase(m_str, ch);
    return static_cast<int>(before - m_str.size());
}

int CString::Insert(int nIndex, wchar_t ch)
{
    // A position outside the string means its nearest end: a negative one inserts in front, one
    // that is too large appends.
    m_str.insert(static_cast<size_t>(Clamp(nIndex, 0, GetLength())), 1, ch);
    return GetLength();
}

int CString::Insert(int nIndex, const wchar_t* psz)
{
    // The copy keeps the text intact if psz points into this string.
    const std::wstring text(OrEmpty(psz));
    m_str.insert(static_cast<size_t>(Clamp(nIndex, 0, GetLength())), text);
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    // On "abcd", Delete(1, 100) leaves "a" and returns the new length 1.
    const int first = Clamp(nIndex, 0, GetLength());
    const int count = Clamp(nCount, 0, GetLength() - first);
    m_str.erase(static_cast<size_t>(first), static_cast<size_t>(count));
    return GetLength();
}

// Maps one character to one character, so the length does not change.
CString& CString::MakeUpper()
{
    for (wchar_t& c : m_str)
        c = ToUpperChar(c);
    return *this;
}

CString& CString::MakeLower()
{
    for (wchar_t& c : m_str)
        c = ToLowerChar(c);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_str.begin(), m_str.end());
    return *this;
}

// ---- formatting --------------------------------------------------------------------------

void CString::FormatV(const wchar_t* pszFormat, va_list args)
{
    std::wstring out;
    va_list ap;
    // Works on a copy, so the caller's list keeps its position. The copy also provides a true
    // va_list to point to, since a va_list parameter is a mere pointer on platforms where the type
    // is an array.
    va_copy(ap, args);
    AppendPrintf(out, pszFormat, &ap);
    va_end(ap);
    m_str = std::move(out);  // arguments may point into this string
}

void CString::AppendFormatV(const wchar_t* pszFormat, va_list args)
{
    std::wstring out;
    va_list ap;
    va_copy(ap, args);
    AppendPrintf(out, pszFormat, &ap);
    va_end(ap);
    // Appended after all arguments have been read, because one may point into this string and
    // growing it could move the text.
    m_str += out;
}

// Like FormatV, but for numbered inserts; a null format leaves the string empty.
void CString::FormatMessageV(const wchar_t* pszFormat, va_list args)
{
    va_list ap;
    va_copy(ap, args);
    std::wstring out = MessageFormat(pszFormat, &ap);
    va_end(ap);
    m_str = std::move(out);
}

// Only opens and closes the argument list. The work is in the V variant, which can also be called
// by functions that already hold a list.
void CString::FormatImpl(const wchar_t* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::AppendFormatImpl(const wchar_t* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    AppendFormatV(pszFormat, args);
    va_end(args);
}

void CString::FormatMessageImpl(const wchar_t* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatMessageV(pszFormat, args);
    va_end(args);
}

// ---- string resources ----------------------------------------------------------------------
// The loader registry lives here, beside its only user in this layer.

namespace
{
// A static inside the function is created on first use, so a loader can be set even while other
// static objects are still being initialised.
StringResourceLoader& CurrentLoader()
{
    static StringResourceLoader loader;
    return loader;
}
}  // namespace

// Replaces the previous loader. Setting an empty one makes LoadStringResource return false from
// then on.
void SetStringResourceLoader(StringResourceLoader loader) { CurrentLoader() = std::move(loader); }

bool LoadStringResource(UINT nID, std::wstring& out)
{
    const StringResourceLoader& loader = CurrentLoader();
    if (!loader)
        return false;
    // Loaded into a local string, so that out keeps its value if the loader fails after writing
    // something.
    std::wstring text;
    if (!loader(nID, text))
        return false;
    out = std::move(text);
    return true;
}

// On FALSE the string keeps its former text.
BOOL CString::LoadString(UINT nID)
{
    std::wstring text;
    if (!LoadStringResource(nID, text))
        return FALSE;
    m_str = std::move(text);
    return TRUE;
}
