#pragma once
// The colour dialog's texts. The library belongs to the host, not to the editor, so it
// keeps its own small table, in English and German, instead of reading a resource
// library; the language is chosen by the locale as the editor's resources are.
#include <string>

enum class TintText
{
    kTitle,
    kIndexPage,
    kTrueColorPage,
    kIndexColorFormat,  // %d: the colour number
    kNoIndexColor,
    kRgbFormat,  // %d,%d,%d
    kRedLabel,
    kGreenLabel,
    kBlueLabel,
    kRedName,
    kGreenName,
    kBlueName,
    kHslFormat,  // %d hue in degrees, %d saturation and %d luminance in percent
    kOld,
    kNew,
    kOk,
    kCancel,
    kEmptyValueFormat,  // %ls: the component's name
    kBadValueFormat,    // %ls: the text typed, %ls: the component's name
    kCount
};

const wchar_t* GetTintText(TintText id);
// printf-style formatting of a text with its inserts.
std::wstring FormatTintText(TintText id, ...);
