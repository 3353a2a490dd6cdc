#pragma once
#include <cstdint>
#include <optional>

#include "platform/base/Types.h"

// An SDL key as our window system sees it: the virtual key and the character it
// produces with the modifiers held (0: none).
struct TranslatedKey
{
    UINT vk = 0;
    wchar_t ch = 0;
    bool operator==(const TranslatedKey&) const = default;
};

// keycode is an SDL_Keycode, modifiers SDL_Keymod bits. Characters of printable keys
// follow the US layout for Shift; Caps Lock affects letters only and Ctrl+letter gives
// the control codes 1..26. Keys we have no virtual key for answer nullopt (their text,
// if any, arrives as text input).
std::optional<TranslatedKey> TranslateSdlKey(std::int32_t keycode, std::uint16_t modifiers);
