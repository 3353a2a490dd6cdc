#pragma once
// Help pages shipped with the program: <topic>.html in the folder "help" beside the
// executable or, for development builds, in the source tree's docs/help. Pages open in
// the desktop's viewer.
#include <string>
#include <vector>

#include "platform/base/String.h"
#include "platform/base/Types.h"

// The folders searched for help pages, in order; only those that exist.
std::vector<std::string> GetHelpFolders();

// Help topic names come from outside: only letters, digits, '_' and '-' are accepted.
bool IsValidHelpTopic(const wchar_t* topic);

// The full path of the page for name (a topic name, without ".html"). False, with path
// unchanged, when the name is not a valid topic or no folder holds its page.
BOOL FindHelpPathname(const wchar_t* name, CString& path);

// Opens a help topic. helpFile null: the page of topic is looked up with FindHelpPathname;
// otherwise helpFile is a page inside a help folder and topic, when given, its anchor.
// command 0 shows the topic; no other command is known. The viewer is started without a
// shell: TABRIX_HELP_VIEWER names it, xdg-open when not set. False when the topic or page
// is refused or the viewer could not be started. With TABRIX_TEST set in the environment
// and no viewer named, the request is only recorded.
BOOL _DoHtmlHelp(const wchar_t* helpFile, const wchar_t* topic, UINT command);

// The argument list of the last viewer request, program first; empty when none was made.
std::vector<std::string> GetLastHelpRequest();
void ClearLastHelpRequest();
