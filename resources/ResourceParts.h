#pragma once
// The editor's resources by kind; ResourceTable.cpp joins them into the exported table.
#include <cstddef>
#include <span>

#include "platform/dlg/DialogTemplate.h"
#include "platform/win/Messages.h"
#include "platform/win/Resource.h"

std::span<const ResourceEntry> StringResources();
std::span<const ResourceEntry> StyleStringResources();
std::span<const ResourceEntry> ColourDialogStringResources();
std::span<const ResourceEntry> IconResources();
std::span<const ResourceEntry> BitmapResources();
std::span<const ResourceEntry> CursorResources();
std::span<const ResourceEntry> NamingDialogResources();
std::span<const ResourceEntry> DialogResources();
std::span<const ResourceEntry> TableTransferResources();
std::span<const ResourceEntry> LineweightResources();
std::span<const ResourceEntry> TableViewResources();
std::span<const ResourceEntry> FormViewResources();

// Every text is written in each language, German beside English:
//   Text(21, "General", "Allgemein")           a string
//   Tr(L"&Help", L"&Hilfe")                     a dialog or menu text
// The same sources build libtabrixres.so (English) and, with TABRIX_RESOURCES_GERMAN,
// libtabrixres-de.so. A text given in English only is left out of the German library,
// and the resource tests name it.
#ifdef TABRIX_RESOURCES_GERMAN
inline constexpr bool kGermanResources = true;
#else
inline constexpr bool kGermanResources = false;
#endif

// A text entry; the stored size leaves out the terminating zero.
template <std::size_t E, std::size_t G>
constexpr ResourceEntry Text(UINT id, const char (&english)[E], const char (&german)[G])
{
    return kGermanResources ? ResourceEntry{ResourceType::String, id, german, G - 1}
                            : ResourceEntry{ResourceType::String, id, english, E - 1};
}
// English only, still to be translated: the German library holds the number without text.
template <std::size_t N>
constexpr ResourceEntry Text(UINT id, const char (&english)[N])
{
    return kGermanResources ? ResourceEntry{ResourceType::String, id, nullptr, 0}
                            : ResourceEntry{ResourceType::String, id, english, N - 1};
}

constexpr const wchar_t* Tr(const wchar_t* english, const wchar_t* german)
{
    return kGermanResources ? german : english;
}
