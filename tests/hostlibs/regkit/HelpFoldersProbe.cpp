// Prints the folders the help viewer searches, one a line, for a test that runs copies
// of this program from different places.
#include <cstdio>

#include "hostlibs/regkit/HelpViewer.h"

int main()
{
    for (const std::string& folder : GetHelpFolders())
        std::printf("%s\n", folder.c_str());
    std::printf("probed\n");
    return 0;
}
