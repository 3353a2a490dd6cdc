#pragma once
// Icons: images with transparent pixels, loaded from a resource library by number or
// made by the system for message boxes.
#include "platform/base/Types.h"

constexpr UINT IDI_APPLICATION = 32512, IDI_ERROR = 32513, IDI_HAND = 32513, IDI_QUESTION = 32514, IDI_WARNING = 32515,
               IDI_EXCLAMATION = 32515, IDI_INFORMATION = 32516, IDI_ASTERISK = 32516;
constexpr UINT DI_MASK = 0x0001, DI_IMAGE = 0x0002, DI_NORMAL = 0x0003;

// instance null: a system icon (IDI_*); otherwise icon id of that module's resources.
HICON LoadIcon(HINSTANCE instance, UINT id);
BOOL DestroyIcon(HICON icon);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// cx, cy 0: the icon's own size; larger or smaller sizes are scaled to the nearest pixel.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT step, HBRUSH flicker, UINT flags);
BOOL GetIconSize(HICON icon, int* cx, int* cy);
