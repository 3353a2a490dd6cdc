#pragma once
// The rules a style name must meet, and the name a style object is created under.
#include "hostlibs/plotcfg/StyleNameRules.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

// The characters and length of CStyleNameRules, under the editor's names.
inline constexpr const wchar_t* kForbiddenNameCharacters = CStyleNameRules::forbidden_characters;
inline constexpr const wchar_t* kWhiteSpaceCharacters = CStyleNameRules::white_space_characters;
constexpr int kMaxStyleNameLength = CStyleNameRules::max_length;

// Messages that say why a name is not taken; each text takes the name as "%s".
constexpr UINT IDS_NAME_EMPTY = 104;
constexpr UINT IDS_NAME_IN_USE = 105;
constexpr UINT IDS_NAME_FORBIDDEN_CHARACTER = 106;
constexpr UINT IDS_NAME_CAPTION = 110;
constexpr UINT IDS_NAME_RESERVED = 147;

bool IsWhiteSpaceCharacter(wchar_t ch);
// name without white space at either end.
CString TrimStyleName(const CString& name);
bool HasForbiddenCharacter(const CString& name);
// Either form of the by-layer, by-block or standard style name, ignoring case.
bool IsReservedStyleName(const CString& name);
// name with every white-space character replaced by "_".
CString ReplaceWhiteSpace(const CString& name);
// The key a style object is created under: trimmed, every blank (and only blanks) made "_".
CString MakeObjectName(const CString& name);

// What the Add Style dialog makes of a proposed name: the message for its message line
// (0 for none) and whether OK may be pressed.
struct NameVerdict
{
    UINT nMessage = 0;
    bool bAccepted = false;

    friend bool operator==(const NameVerdict&, const NameVerdict&) = default;
};

// The first rule that applies to a new style's (trimmed) name decides: empty or too long,
// forbidden character, the text of an item of the style list, reserved, or the text of an
// item once white space becomes "_" on both sides. Texts compare ignoring case.
NameVerdict CheckNewStyleName(const CString& name, const std::vector<CString>& listItemTexts);

// What renaming a style to the typed text makes of it: 0 when the name is taken, else the
// message that says why not. The first rule that applies decides, on the trimmed text:
// empty, forbidden character, the name of another style (styleNames compare ignoring
// case), reserved. The style's own current name, unchanged, is not another style's; a
// change of its letter case only is. Both style pages' renaming go through here.
UINT CheckStyleRename(const CString& typed, const CString& currentName, const std::vector<CString>& styleNames);

// The text of message id with name as its argument; empty for no message.
CString FormatNameMessage(UINT id, const CString& name);

// Tells the user why a rename was refused: a message box owned by hOwner with message id
// formatted with name, caption string 110 and the error icon.
void ShowRenameRefusal(HWND hOwner, UINT id, const CString& name);
