/*
 * Turns an SDL keycode and its modifier bits into a virtual key and the character it types.
 * TranslateSdlKey handles letters, digits and function keys by arithmetic and looks the others up
 * in tables: punctuation, keypad, then fixed keys. A character of 0 means the key types nothing,
 * while an empty result means the key is unknown.
 */
#include "platform/display/SdlKeyMap.h"

#include <SDL.h>

#include "platform/win/Messages.h"

namespace
{

struct KeyEntry
{
    SDL_Keycode keycode;
    UINT vk;
    wchar_t ch;
};

// Keys whose virtual key and character do not depend on Shift.
constexpr KeyEntry kFixedKeys[] = {
    {SDLK_BACKSPACE, VK_BACK, L'\b'},
    {SDLK_TAB, VK_TAB, L'\t'},
    {SDLK_RETURN, VK_RETURN, L'\r'},
    {SDLK_KP_ENTER, VK_RETURN, L'\r'},
    {SDLK_ESCAPE, VK_ESCAPE, 0x1B},
    {SDLK_SPACE, VK_SPACE, L' '},
    {SDLK_DELETE, VK_DELETE, 0},
    {SDLK_INSERT, VK_INSERT, 0},
    {SDLK_HOME, VK_HOME, 0},
    {SDLK_END, VK_END, 0},
    {SDLK_PAGEUP, VK_PRIOR, 0},
    {SDLK_PAGEDOWN, VK_NEXT, 0},
    {SDLK_LEFT, VK_LEFT, 0},
    {SDLK_RIGHT, VK_RIGHT, 0},
    {SDLK_UP, VK_UP, 0},
    {SDLK_DOWN, VK_DOWN, 0},
    {SDLK_LSHIFT, VK_SHIFT, 0},
    {SDLK_RSHIFT, VK_SHIFT, 0},
    {SDLK_LCTRL, VK_CONTROL, 0},
    {SDLK_RCTRL, VK_CONTROL, 0},
    {SDLK_LALT, VK_MENU, 0},
    {SDLK_RALT, VK_MENU, 0},
    {SDLK_LGUI, VK_LWIN, 0},
    {SDLK_RGUI, VK_RWIN, 0},
    {SDLK_APPLICATION, VK_APPS, 0},
    {SDLK_MENU, VK_APPS, 0},
    {SDLK_CAPSLOCK, VK_CAPITAL, 0},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK, 0},
    {SDLK_SCROLLLOCK, VK_SCROLL, 0},
    {SDLK_PAUSE, VK_PAUSE, 0},
    {SDLK_PRINTSCREEN, VK_SNAPSHOT, 0},
    {SDLK_HELP, VK_HELP, 0},
    {SDLK_KP_DIVIDE, VK_DIVIDE, L'/'},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY, L'*'},
    {SDLK_KP_MINUS, VK_SUBTRACT, L'-'},
    {SDLK_KP_PLUS, VK_ADD, L'+'},
};

// Keypad keys that type with Num Lock on and navigate with it off.
struct KeypadEntry
{
    // The modifier state decides which pair applies: numberVk with ch, or navigationVk with no
    // character.
    SDL_Keycode keycode;
    UINT numberVk;
    wchar_t ch;
    UINT navigationVk;
};
constexpr KeypadEntry kKeypad[] = {
    {SDLK_KP_0, VK_NUMPAD0 + 0, L'0', VK_INSERT},  {SDLK_KP_1, VK_NUMPAD0 + 1, L'1', VK_END},
    {SDLK_KP_2, VK_NUMPAD0 + 2, L'2', VK_DOWN},    {SDLK_KP_3, VK_NUMPAD0 + 3, L'3', VK_NEXT},
    {SDLK_KP_4, VK_NUMPAD0 + 4, L'4', VK_LEFT},    {SDLK_KP_5, VK_NUMPAD0 + 5, L'5', VK_CLEAR},
    {SDLK_KP_6, VK_NUMPAD0 + 6, L'6', VK_RIGHT},   {SDLK_KP_7, VK_NUMPAD0 + 7, L'7', VK_HOME},
    {SDLK_KP_8, VK_NUMPAD0 + 8, L'8', VK_UP},      {SDLK_KP_9, VK_NUMPAD0 + 9, L'9', VK_PRIOR},
    {SDLK_KP_PERIOD, VK_DECIMAL, L'.', VK_DELETE},
};

// Punctuation keys of the US layout: unshifted character, virtual key, shifted character.
struct PunctuationEntry
{
    char plain;
    UINT vk;
    char shifted;
};
constexpr PunctuationEntry kPunctuation[] = {
    {';', VK_OEM_1, ':'},      {'=', VK_OEM_PLUS, '+'}, {',', VK_OEM_COMMA, '<'}, {'-', VK_OEM_MINUS, '_'},
    {'.', VK_OEM_PERIOD, '>'}, {'/', VK_OEM_2, '?'},    {'`', VK_OEM_3, '~'},     {'[', VK_OEM_4, '{'},
    {'\\', VK_OEM_5, '|'},     {']', VK_OEM_6, '}'},    {'\'', VK_OEM_7, '"'},
};

// Indexed by the digit itself, so it starts with the character above 0; Shift+4 picks index 4, the
// dollar sign.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

std::optional<TranslatedKey> TranslateLetter(SDL_Keycode keycode, Uint16 mod)
{
    const wchar_t lower = static_cast<wchar_t>(keycode);
    // Virtual keys for letters equal the capital letters, so 'c' (99) becomes 99 - 97 + 65 = 67,
    // which is 'C', whatever the modifiers.
    const UINT vk = static_cast<UINT>(lower - L'a' + L'A');
    const bool ctrl = (mod & KMOD_CTRL) != 0;
    const bool alt = (mod & KMOD_ALT) != 0;
    // This test must come before the one for Ctrl alone, or Ctrl+Alt+C would type a control
    // character.
    if (ctrl && alt)
        return TranslatedKey{vk, 0};
    // Ctrl with a letter types the control codes 1 to 26, so Ctrl+C gives 3.
    if (ctrl)
        return TranslatedKey{vk, static_cast<wchar_t>(lower - L'a' + 1)};
    // Shift and Caps Lock cancel each other out: either one alone gives a capital, both together a
    // small letter.
    const bool upper = ((mod & KMOD_SHIFT) != 0) != ((mod & KMOD_CAPS) != 0);
    return TranslatedKey{vk, upper ? static_cast<wchar_t>(vk) : lower};
}

// Ctrl with a digit or punctuation key types nothing.
wchar_t PrintableChar(char plain, char shifted, Uint16 mod)
{
    if (mod & KMOD_CTRL)
        return 0;
    return static_cast<wchar_t>((mod & KMOD_SHIFT) ? shifted : plain);
}

}  // namespace

std::optional<TranslatedKey> TranslateSdlKey(std::int32_t keycode, std::uint16_t modifiers)
{
    const Uint16 mod = modifiers;
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return TranslateLetter(keycode, mod);
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
    {
        const int digit = keycode - SDLK_0;
        // The virtual key for a digit is its ASCII code and stays the same under Shift; only the
        // character changes. Shift+2 gives key '2' with the character '@'.
        return TranslatedKey{static_cast<UINT>('0' + digit),
                             PrintableChar(static_cast<char>('0' + digit), kShiftedDigits[digit], mod)};
    }
    // SDL keycodes of printable keys are their unshifted ASCII characters, so they can be compared
    // with the plain column directly.
    for (const auto& p : kPunctuation)
        if (keycode == p.plain)
            return TranslatedKey{p.vk, PrintableChar(p.plain, p.shifted, mod)};
    // Both sets of codes run without gaps from F1 to F12, so F5 is VK_F1 + 4. Higher function keys
    // match nothing below and end as unknown.
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return TranslatedKey{VK_F1 + (keycode - SDLK_F1), 0};
    for (const auto& k : kKeypad)
    {
        if (keycode != k.keycode)
            continue;
        // With Num Lock on, keypad 7 is VK_NUMPAD7 and types '7'; with it off, it is VK_HOME and
        // types nothing.
        if (mod & KMOD_NUM)
            return TranslatedKey{k.numberVk, k.ch};
        return TranslatedKey{k.navigationVk, 0};
    }
    // Left and right Shift, Ctrl and Alt share one virtual key here, so the result does not tell
    // the sides apart.
    for (const auto& k : kFixedKeys)
        if (keycode == k.keycode)
            return TranslatedKey{k.vk, k.ch};
    return std::nullopt;
}
