#include "src/model/StyleNames.h"

#include "src/host/ReservedNames.h"

#include "platform/dlg/MessageBox.h"

bool IsWhiteSpaceCharacter(wchar_t ch) { return CStyleNameRules::is_white_space(ch); }

CString TrimStyleName(const CString& name) { return CString(CStyleNameRules::trimmed(name.Str())); }

bool HasForbiddenCharacter(const CString& name) { return CStyleNameRules::has_forbidden_character(name.Str()); }

bool IsReservedStyleName(const CString& name)
{
    // One match in any pair is enough; IsReservedName is asked about each pair in turn.
    for (int pair = 0; pair < CReservedNames::kPairCount; ++pair)
    {
        if (IsReservedName(name, pair))
            return true;
    }
    return false;
}

CString ReplaceWhiteSpace(const CString& name) { return CString(CStyleNameRules::white_space_replaced(name.Str())); }

CString MakeObjectName(const CString& name) { return CString(CStyleNameRules::object_name(name.Str())); }

namespace
{

bool ListHasItem(const std::vector<CString>& texts, const CString& name)
{
    for (const CString& text : texts)
    {
        if (text.CompareNoCase(name) == 0)
            return true;
    }
    return false;
}

// "Dark Lines" and "Dark_Lines" would be created under one object name in the table.
bool ListHasItemOnceWhiteSpaceReplaced(const std::vector<CString>& texts, const CString& name)
{
    const CString replaced = ReplaceWhiteSpace(name);
    for (const CString& text : texts)
    {
        if (ReplaceWhiteSpace(text).CompareNoCase(replaced) == 0)
            return true;
    }
    return false;
}

}  // namespace

// Does not trim, so the caller passes a name that has been through TrimStyleName. The order of the
// tests decides which message shows when several rules are broken.
NameVerdict CheckNewStyleName(const CString& name, const std::vector<CString>& listItemTexts)
{
    // Refused without a message: the caller must look at bAccepted, as nMessage is 0 here and for
    // an accepted name alike.
    if (name.IsEmpty() || name.GetLength() > kMaxStyleNameLength)
        return {0, false};
    if (HasForbiddenCharacter(name))
        return {IDS_NAME_FORBIDDEN_CHARACTER, false};
    if (ListHasItem(listItemTexts, name))
        return {IDS_NAME_IN_USE, false};
    if (IsReservedStyleName(name))
        return {IDS_NAME_RESERVED, false};
    // Equal texts were caught above, so this finds names that differ in white space or "_": "dark
    // lines" against "Dark_Lines". They share the message for reserved names.
    if (ListHasItemOnceWhiteSpaceReplaced(listItemTexts, name))
        return {IDS_NAME_RESERVED, false};
    return {0, true};
}

UINT CheckStyleRename(const CString& typed, const CString& currentName, const std::vector<CString>& styleNames)
{
    // The current name is compared exactly but the list ignoring case, so with "Pen" in
    // styleNames, " Pen " passes this test while "pen" is reported as in use.
    const CString name = TrimStyleName(typed);
    if (name.IsEmpty())
        return IDS_NAME_EMPTY;
    if (HasForbiddenCharacter(name))
        return IDS_NAME_FORBIDDEN_CHARACTER;
    // Blanks typed around the style's own name leave it unchanged rather than taken.
    if (name != currentName && ListHasItem(styleNames, name))
        return IDS_NAME_IN_USE;
    // Applies to an unchanged name too, so a style that already has a reserved name gets this
    // message.
    if (IsReservedStyleName(name))
        return IDS_NAME_RESERVED;
    return 0;
}

CString FormatNameMessage(UINT id, const CString& name)
{
    CString format;
    // A string that cannot be loaded gives the same empty result as id 0.
    if (id == 0 || !format.LoadString(id))
        return CString();
    CString message;
    message.FormatMessage(format, static_cast<LPCWSTR>(name));
    return message;
}

void ShowRenameRefusal(HWND hOwner, UINT id, const CString& name)
{
    CString caption;
    caption.LoadString(IDS_NAME_CAPTION);
    MessageBox(hOwner, FormatNameMessage(id, name), caption, MB_OK | MB_ICONERROR);
}
