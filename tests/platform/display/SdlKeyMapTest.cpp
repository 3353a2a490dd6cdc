// The SDL key table: what each key press becomes in our window system.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display/SdlKeyMap.h"
#include "platform/win/Messages.h"

namespace
{

// A table drives the check of TranslateSdlKey: each row gives an SDL key with its modifier state
// and the virtual key and character it must become. One test walks the table, another covers keys
// for which the translation returns no value. The virtual key names the key itself, while the
// character depends on Shift, Caps Lock, Ctrl, Alt and Num Lock. A new key or modifier rule is
// covered by adding a row.
struct KeyCase
{
    // Printed with each failure, because all rows share one test and the line number alone would
    // not tell which row failed.
    const char* what;
    SDL_Keycode keycode;
    // SDL modifier bits, joined with | when several are held or locked at once.
    Uint16 mod;
    // The same with and without Shift: 'A' for both a and A, VK_OEM_1 for both ; and :. On the
    // keypad Num Lock does change it, from VK_HOME to VK_NUMPAD0 + 7 for the 7 key.
    UINT vk;
    // 0 means that the key types nothing. Ctrl with a letter gives the letter's place in the
    // alphabet: C is 67, and 67 - 64 = 3.
    wchar_t ch;
};

// Several rows work as pairs that pin a rule from both sides. Shift and Caps Lock each turn q into
// Q but cancel out together, and Caps Lock leaves 1 alone where Shift turns 7 into &. Ctrl+Alt
// must give 0 although Alt alone still gives the letter.
const KeyCase kCases[] = {
    {"letter", SDLK_a, KMOD_NONE, 'A', L'a'},
    {"shifted letter", SDLK_a, KMOD_LSHIFT, 'A', L'A'},
    {"right shift", SDLK_z, KMOD_RSHIFT, 'Z', L'Z'},
    {"caps lock letter", SDLK_q, KMOD_CAPS, 'Q', L'Q'},
    {"caps lock and shift cancel", SDLK_q, KMOD_CAPS | KMOD_LSHIFT, 'Q', L'q'},
    {"ctrl+a is 1", SDLK_a, KMOD_LCTRL, 'A', 1},
    {"ctrl+z is 26", SDLK_z, KMOD_RCTRL, 'Z', 26},
    {"ctrl+shift+c is still 3", SDLK_c, KMOD_LCTRL | KMOD_LSHIFT, 'C', 3},
    {"alt+letter types the letter (for mnemonics)", SDLK_f, KMOD_LALT, 'F', L'f'},
    {"ctrl+alt+letter types nothing (AltGr)", SDLK_q, KMOD_LCTRL | KMOD_LALT, 'Q', 0},
    {"digit", SDLK_7, KMOD_NONE, '7', L'7'},
    {"shifted digit", SDLK_7, KMOD_LSHIFT, '7', L'&'},
    {"shifted zero", SDLK_0, KMOD_LSHIFT, '0', L')'},
    {"caps lock leaves digits alone", SDLK_1, KMOD_CAPS, '1', L'1'},
    {"ctrl+digit types nothing", SDLK_1, KMOD_LCTRL, '1', 0},
    {"semicolon", SDLK_SEMICOLON, KMOD_NONE, VK_OEM_1, L';'},
    {"colon", SDLK_SEMICOLON, KMOD_LSHIFT, VK_OEM_1, L':'},
    {"equals and plus", SDLK_EQUALS, KMOD_LSHIFT, VK_OEM_PLUS, L'+'},
    {"comma", SDLK_COMMA, KMOD_NONE, VK_OEM_COMMA, L','},
    {"underscore", SDLK_MINUS, KMOD_LSHIFT, VK_OEM_MINUS, L'_'},
    {"period", SDLK_PERIOD, KMOD_NONE, VK_OEM_PERIOD, L'.'},
    {"question mark", SDLK_SLASH, KMOD_LSHIFT, VK_OEM_2, L'?'},
    {"backquote", SDLK_BACKQUOTE, KMOD_NONE, VK_OEM_3, L'`'},
    {"open brace", SDLK_LEFTBRACKET, KMOD_LSHIFT, VK_OEM_4, L'{'},
    {"backslash", SDLK_BACKSLASH, KMOD_NONE, VK_OEM_5, L'\\'},
    {"close bracket", SDLK_RIGHTBRACKET, KMOD_NONE, VK_OEM_6, L']'},
    {"double quote", SDLK_QUOTE, KMOD_LSHIFT, VK_OEM_7, L'"'},
    {"space", SDLK_SPACE, KMOD_NONE, VK_SPACE, L' '},
    {"return", SDLK_RETURN, KMOD_NONE, VK_RETURN, L'\r'},
    {"keypad enter", SDLK_KP_ENTER, KMOD_NUM, VK_RETURN, L'\r'},
    {"tab", SDLK_TAB, KMOD_NONE, VK_TAB, L'\t'},
    {"shift+tab", SDLK_TAB, KMOD_LSHIFT, VK_TAB, L'\t'},
    {"backspace", SDLK_BACKSPACE, KMOD_NONE, VK_BACK, 8},
    {"escape", SDLK_ESCAPE, KMOD_NONE, VK_ESCAPE, 27},
    {"delete types nothing", SDLK_DELETE, KMOD_NONE, VK_DELETE, 0},
    {"insert", SDLK_INSERT, KMOD_NONE, VK_INSERT, 0},
    {"home", SDLK_HOME, KMOD_NONE, VK_HOME, 0},
    {"end", SDLK_END, KMOD_LSHIFT, VK_END, 0},
    {"page up", SDLK_PAGEUP, KMOD_NONE, VK_PRIOR, 0},
    {"page down", SDLK_PAGEDOWN, KMOD_NONE, VK_NEXT, 0},
    {"left", SDLK_LEFT, KMOD_NONE, VK_LEFT, 0},
    {"right", SDLK_RIGHT, KMOD_NONE, VK_RIGHT, 0},
    {"up", SDLK_UP, KMOD_NONE, VK_UP, 0},
    {"down", SDLK_DOWN, KMOD_LCTRL, VK_DOWN, 0},
    {"F1", SDLK_F1, KMOD_NONE, VK_F1, 0},
    {"F4 with alt", SDLK_F4, KMOD_LALT, VK_F4, 0},
    {"F10", SDLK_F10, KMOD_LSHIFT, VK_F10, 0},
    {"F12", SDLK_F12, KMOD_NONE, VK_F12, 0},
    {"left shift is the generic shift", SDLK_LSHIFT, KMOD_NONE, VK_SHIFT, 0},
    {"right shift is the generic shift", SDLK_RSHIFT, KMOD_NONE, VK_SHIFT, 0},
    {"left ctrl", SDLK_LCTRL, KMOD_NONE, VK_CONTROL, 0},
    {"right ctrl", SDLK_RCTRL, KMOD_NONE, VK_CONTROL, 0},
    {"left alt", SDLK_LALT, KMOD_NONE, VK_MENU, 0},
    {"right alt", SDLK_RALT, KMOD_NONE, VK_MENU, 0},
    {"application key", SDLK_APPLICATION, KMOD_NONE, VK_APPS, 0},
    {"menu key", SDLK_MENU, KMOD_NONE, VK_APPS, 0},
    {"caps lock key", SDLK_CAPSLOCK, KMOD_NONE, VK_CAPITAL, 0},
    {"keypad digit with num lock", SDLK_KP_7, KMOD_NUM, VK_NUMPAD0 + 7, L'7'},
    {"keypad zero with num lock", SDLK_KP_0, KMOD_NUM, VK_NUMPAD0, L'0'},
    {"keypad digit without num lock navigates", SDLK_KP_7, KMOD_NONE, VK_HOME, 0},
    {"keypad 2 without num lock", SDLK_KP_2, KMOD_NONE, VK_DOWN, 0},
    {"keypad 9 without num lock", SDLK_KP_9, KMOD_NONE, VK_PRIOR, 0},
    {"keypad 0 without num lock", SDLK_KP_0, KMOD_NONE, VK_INSERT, 0},
    {"keypad 5 without num lock", SDLK_KP_5, KMOD_NONE, VK_CLEAR, 0},
    {"keypad decimal", SDLK_KP_PERIOD, KMOD_NUM, VK_DECIMAL, L'.'},
    {"keypad decimal without num lock deletes", SDLK_KP_PERIOD, KMOD_NONE, VK_DELETE, 0},
    {"keypad plus", SDLK_KP_PLUS, KMOD_NONE, VK_ADD, L'+'},
    {"keypad minus", SDLK_KP_MINUS, KMOD_NONE, VK_SUBTRACT, L'-'},
    {"keypad multiply", SDLK_KP_MULTIPLY, KMOD_NUM, VK_MULTIPLY, L'*'},
    {"keypad divide", SDLK_KP_DIVIDE, KMOD_NUM, VK_DIVIDE, L'/'},
};

TEST(SdlKeyMap, KeysBecomeVirtualKeysWithTheirCharacters)
{
    for (const KeyCase& c : kCases)
    {
        const auto key = TranslateSdlKey(c.keycode, c.mod);
        // ASSERT, since reading an empty optional below would be undefined. A missing key
        // therefore ends the walk, whereas a wrong virtual key or character is reported and the
        // next row still runs.
        ASSERT_TRUE(key.has_value()) << c.what;
        EXPECT_EQ(key->vk, c.vk) << c.what;
        // Compared as numbers, so that a failure shows readable codes even for control characters
        // such as 8 or 27.
        EXPECT_EQ(static_cast<int>(key->ch), static_cast<int>(c.ch)) << c.what;
    }
}

// No value at all differs from a character of 0: Delete has a virtual key and types nothing, while
// these keys have no virtual key to report.
TEST(SdlKeyMap, KeysWithoutAVirtualKeyAreLeftToTextInput)
{
    // A key of another layout (its text arrives as text input) and a media key.
    EXPECT_FALSE(TranslateSdlKey(0xE4, KMOD_NONE).has_value());
    EXPECT_FALSE(TranslateSdlKey(SDLK_AUDIOPLAY, KMOD_NONE).has_value());
    EXPECT_FALSE(TranslateSdlKey(SDLK_UNKNOWN, KMOD_NONE).has_value());
}

}  // namespace
