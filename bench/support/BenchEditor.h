#pragma once
// One modeless editor of 1024 x 768 on the default headless display, editing a table that
// is written into a scratch folder first; the page benchmarks share it. The editor, the
// module entries and the folder go when it is destroyed.
#include <filesystem>

#include "platform/win/WinApi.h"
#include "src/service/VX_Named_Object_List.h"
#include "src/service/VX_Plot_Style.h"

class CTabrixDlg;

class CBenchEditor
{
public:
    explicit CBenchEditor(const VX_Named_Object_List<VX_Plot_Style>& styles);
    ~CBenchEditor();
    CBenchEditor(const CBenchEditor&) = delete;
    CBenchEditor& operator=(const CBenchEditor&) = delete;

    // Turns to the tab and paints what it changed.
    void ShowTab(int index);
    // The page (a child of the main dialog) that holds a control with this id, or null.
    HWND FindPageHolding(int controlId) const;

    // Delivers every queued message and paints.
    static void Pump();

private:
    std::filesystem::path m_folder;
    CTabrixDlg* m_dialog = nullptr;
};
