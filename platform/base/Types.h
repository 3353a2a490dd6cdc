/*
 * Supplies the integer, handle and result types that the window code shares, together with the
 * helpers that pack two 16-bit halves into one message parameter and take them apart again.
 * Message parameters and results are pointer-sized, so a handle or a struct address fits in one.
 * Packing goes through an unsigned 32-bit value, which leaves the upper half of a 64-bit parameter
 * zero.
 */
#pragma once
// Basic integer and handle types of the window system, with their usual widths.
#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using BOOL = int;
using WCHAR = wchar_t;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using LPCTSTR = const wchar_t*;
using LPTSTR = wchar_t*;
using TCHAR = wchar_t;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HRESULT = std::int32_t;
using COLORREF = DWORD;
using ATOM = WORD;

#ifndef TRUE
// BOOL is a plain int, so any nonzero value counts as true; test against FALSE or zero rather than
// comparing with TRUE.
#define TRUE 1
#define FALSE 0
#endif

// Opaque handles: distinct pointer types so that they cannot be mixed up.
#define TABRIX_DECLARE_HANDLE(name)                                                                                    \
    struct name##__;                                                                                                   \
    using name = name##__*
// The structs are only declared, so a handle can be stored and compared but not dereferenced;
// passing one in a WPARAM or LPARAM takes a reinterpret_cast.
TABRIX_DECLARE_HANDLE(HWND);
TABRIX_DECLARE_HANDLE(HINSTANCE);
TABRIX_DECLARE_HANDLE(HMENU);
TABRIX_DECLARE_HANDLE(HICON);
TABRIX_DECLARE_HANDLE(HDC);
TABRIX_DECLARE_HANDLE(HGDIOBJ);
TABRIX_DECLARE_HANDLE(HBITMAP);
TABRIX_DECLARE_HANDLE(HBRUSH);
TABRIX_DECLARE_HANDLE(HPEN);
TABRIX_DECLARE_HANDLE(HFONT);
TABRIX_DECLARE_HANDLE(HPALETTE);
TABRIX_DECLARE_HANDLE(HRGN);
TABRIX_DECLARE_HANDLE(HHOOK);
TABRIX_DECLARE_HANDLE(HGLOBAL);
TABRIX_DECLARE_HANDLE(HIMAGELIST);
TABRIX_DECLARE_HANDLE(HRSRC);
#undef TABRIX_DECLARE_HANDLE
using HMODULE = HINSTANCE;
using HCURSOR = HICON;

constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(std::uintptr_t v) { return static_cast<BYTE>(v & 0xFF); }
constexpr DWORD MAKELONG(WORD lo, WORD hi) { return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16); }
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return MAKELONG(lo, hi); }
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) { return static_cast<LPARAM>(MAKELONG(lo, hi)); }
constexpr LRESULT MAKELRESULT(WORD lo, WORD hi) { return static_cast<LRESULT>(MAKELONG(lo, hi)); }
// Signed coordinates packed into an LPARAM (mouse messages).
constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lp))); }
// The cast to short restores the sign: y = -5 travels as 0xFFFB and would read as 65531 without
// it.
constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lp))); }
constexpr short GET_WHEEL_DELTA_WPARAM(WPARAM wp) { return static_cast<short>(HIWORD(wp)); }
inline WORD MAKEINTRESOURCE_ID(UINT id) { return static_cast<WORD>(id); }

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
// Failure codes have the top bit set and so become negative here, which is all SUCCEEDED and
// FAILED look at; S_FALSE is 1 and therefore counts as success.
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }
