#pragma once
// CString: the class library's wide-character string, kept in a std::wstring.
// Positions and lengths are int, and "not found" is -1, as callers of the class expect.
#include <compare>
#include <concepts>
#include <cstdarg>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/base/Types.h"

class CString;

namespace string_detail
{
// Formatting arguments pass through C varargs; strings of our own types go as their
// character pointer so that "%s" with a CString argument works.
inline const wchar_t* VarArg(const CString& s);
inline const wchar_t* VarArg(const std::wstring& s) { return s.c_str(); }
template <typename T>
requires(!std::is_same_v<std::remove_cvref_t<T>, CString> && !std::is_same_v<std::remove_cvref_t<T>, std::wstring>) T &&
    VarArg(T&& v)
{
    return std::forward<T>(v);
}
}  // namespace string_detail

class CString
{
public:
    CString() = default;
    CString(const wchar_t* psz);  // NOLINT: implicit like the original
    CString(const wchar_t* pch, int nLength);
    CString(wchar_t ch, int nRepeat = 1);             // NOLINT
    CString(std::wstring s) : m_str(std::move(s)) {}  // NOLINT
    CString(const char* pszUtf8);                     // NOLINT
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const wchar_t* psz);
    CString& operator=(wchar_t ch);

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }

    // Index GetLength() reads the terminating zero; anything else outside throws.
    wchar_t GetAt(int nIndex) const;
    void SetAt(int nIndex, wchar_t ch);
    template <std::integral I>
    wchar_t operator[](I nIndex) const
    {
        return GetAt(static_cast<int>(nIndex));
    }

    operator const wchar_t*() const { return m_str.c_str(); }  // NOLINT
    const wchar_t* GetString() const { return m_str.c_str(); }
    const std::wstring& Str() const { return m_str; }
    std::string ToUtf8() const;

    // Direct buffer access: at least nMinLength characters plus the terminator are writable;
    // ReleaseBuffer(-1) takes the length up to the first zero.
    wchar_t* GetBuffer(int nMinLength = 0);
    wchar_t* GetBufferSetLength(int nLength);
    void ReleaseBuffer(int nNewLength = -1);

    CString& operator+=(const CString& s);
    CString& operator+=(const wchar_t* psz);
    CString& operator+=(wchar_t ch);
    CString& Append(const wchar_t* psz, int nLength);

    int Compare(const wchar_t* psz) const;
    int CompareNoCase(const wchar_t* psz) const;

    int Find(wchar_t ch, int nStart = 0) const;
    int Find(const wchar_t* pszSub, int nStart = 0) const;
    int ReverseFind(wchar_t ch) const;
    int FindOneOf(const wchar_t* pszCharSet) const;

    CString Left(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(const wchar_t* pszCharSet) const;
    CString SpanExcluding(const wchar_t* pszCharSet) const;

    CString& Trim();
    CString& Trim(wchar_t chTarget);
    CString& Trim(const wchar_t* pszTargets);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t chTarget);
    CString& TrimLeft(const wchar_t* pszTargets);
    CString& TrimRight();
    CString& TrimRight(wchar_t chTarget);
    CString& TrimRight(const wchar_t* pszTargets);

    int Replace(wchar_t chOld, wchar_t chNew);
    int Replace(const wchar_t* pszOld, const wchar_t* pszNew);
    int Remove(wchar_t ch);
    int Insert(int nIndex, wchar_t ch);
    int Insert(int nIndex, const wchar_t* psz);
    int Delete(int nIndex, int nCount = 1);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // printf style: %s and %c take wide arguments, %S and %C narrow (UTF-8) ones;
    // h and l force narrow and wide, I64 means ll.
    template <typename... Args>
    void Format(const wchar_t* pszFormat, Args&&... args)
    {
        FormatImpl(pszFormat, string_detail::VarArg(std::forward<Args>(args))...);
    }
    template <typename... Args>
    void AppendFormat(const wchar_t* pszFormat, Args&&... args)
    {
        AppendFormatImpl(pszFormat, string_detail::VarArg(std::forward<Args>(args))...);
    }
    void FormatV(const wchar_t* pszFormat, va_list args);
    void AppendFormatV(const wchar_t* pszFormat, va_list args);

    // Message style: %1 ... %99 insert the arguments in any order, as strings unless an
    // insert carries a printf spec between exclamation marks (%1!d!); %% is a percent sign.
    template <typename... Args>
    void FormatMessage(const wchar_t* pszFormat, Args&&... args)
    {
        FormatMessageImpl(pszFormat, string_detail::VarArg(std::forward<Args>(args))...);
    }
    void FormatMessageV(const wchar_t* pszFormat, va_list args);

    // From the string resources of the current module (see StringResources.h).
    BOOL LoadString(UINT nID);

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const wchar_t* b);
    friend CString operator+(const wchar_t* a, const CString& b);
    friend CString operator+(const CString& a, wchar_t b);
    friend CString operator+(wchar_t a, const CString& b);

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b)
    {
        return a.Compare(b.GetString()) <=> 0;
    }
    friend std::strong_ordering operator<=>(const CString& a, const wchar_t* b) { return a.Compare(b) <=> 0; }

private:
    void FormatImpl(const wchar_t* pszFormat, ...);
    void AppendFormatImpl(const wchar_t* pszFormat, ...);
    void FormatMessageImpl(const wchar_t* pszFormat, ...);

    std::wstring m_str;
};

inline const wchar_t* string_detail::VarArg(const CString& s) { return s.GetString(); }

template <>
struct std::hash<CString>
{
    size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.Str()); }
};
