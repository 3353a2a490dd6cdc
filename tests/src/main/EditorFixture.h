#pragma once
// A host for the editor module inside the test program: the module started as the host
// would load it, the plot-configuration objects, tables written to a folder of the
// test's own, and the editor's controls found in its window.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Plot_Config_Manager_Imp.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Source_Imp.h"
#include "hostlibs/plotcfg/VX_Thin_Plot_Config_Manager_Imp.h"
#include "hostlibs/regkit/HelpViewer.h"
#include "platform/base/Utf.h"
#include "platform/ctl/TabControl.h"
#include "platform/dlg/FileDialog.h"
#include "platform/dlg/MessageBox.h"
#include "platform/testkit/Robot.h"
#include "platform/win/Module.h"
#include "src/host/TabrixApp.h"
#include "src/host/TabrixEntryPoints.h"
#include "src/main/MainDialogMessages.h"
#include "src/main/TabrixDlg.h"

namespace editor_test
{

namespace fs = std::filesystem;

enum : int
{
    kTabControl = 1000,
    kHelpButton = 9,
    kApplyScale = 1002,
    kScaleFactor = 1003,
    kConvert = 1007,
    kDescription = 1012,
    kFileName = 1022,
    kStyleCount = 1037,
    kFilePath = 1038,
    kTableKindText = 1040,
};

inline std::wstring WindowText(HWND hwnd)
{
    wchar_t text[1024] = {};
    GetWindowText(hwnd, text, 1024);
    return text;
}

// A table with n styles "Color_1".."Color_n" (colour-dependent) or "Style_1".. (named).
inline VX_Smart_Pointer<VX_Style_Sheet_Imp> TableOf(bool colorDependent, int styles)
{
    VX_Smart_Pointer<VX_Style_Sheet_Imp> table(new VX_Style_Sheet_Imp(colorDependent));
    VX_Named_Object_List<VX_Plot_Style> list;
    for (int i = 1; i <= styles; ++i)
        list.append(VX_Smart_Pointer<VX_Plot_Style>(
            new VX_Plot_Style_Imp((colorDependent ? L"Color_" : L"Style_") + std::to_wstring(i))));
    table->set_styles(list);
    return table;
}

inline void AddStyle(const VX_Smart_Pointer<VX_Style_Sheet_Imp>& table, const std::wstring& name)
{
    VX_Named_Object_List<VX_Plot_Style> list;
    table->get_styles(list);
    list.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(name)));
    table->set_styles(list);
}

// What "tabrix-table COMMAND" prints for the table file at path, as a user checks a saved table.
inline std::string RunTableTool(const std::string& toolCommand, const std::wstring& path)
{
#ifdef TABRIX_TABLE_TOOL
    const std::string command = std::string(TABRIX_TABLE_TOOL) + " " + toolCommand + " '" + WideToUtf8(path) + "' 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
#else
    return "(no table tool)";
#endif
}
inline std::string ShowTableFile(const std::wstring& path) { return RunTableTool("show", path); }

class EditorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tabrix-editor-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        const char* old = getenv("XDG_CONFIG_HOME");
        if (old)
            m_oldXdg = old;
        setenv("XDG_CONFIG_HOME", pattern, 1);
        // The test program links the module, so its application object is the program's.
        RunProgramModuleEntries(true);
        EndMessages().clear();
        EndHook() = SetWindowsHookEx(WH_GETMESSAGE, &RecordEndMessages, nullptr, GetCurrentThreadId());
        m_spServices->set_message_box_hook(
            [this](const std::wstring& text, const std::wstring& caption, unsigned int flags, int number) {
                return m_answerServices ? m_answerServices(text, caption, flags, number) : IDOK;
            });
    }

    void TearDown() override
    {
        UnhookWindowsHookEx(EndHook());
        RunProgramModuleEntries(false);
        if (m_oldXdg)
            setenv("XDG_CONFIG_HOME", m_oldXdg->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code error;
        fs::remove_all(m_folder, error);
    }

    std::wstring PathOf(const std::string& name) const { return Utf8ToWide((m_folder / name).string()); }

    std::wstring WriteTable(const std::string& name, const VX_Smart_Pointer<VX_Style_Sheet_Imp>& table)
    {
        const std::wstring path = PathOf(name);
        CTableWriter::save(*table, path);
        return path;
    }

    static VX_Smart_Pointer<VX_Style_Sheet_Imp> ReadTable(const std::wstring& path) { return CTableReader::read(path); }

    VX_Smart_Pointer<VX_Style_Sheet_Source> SourceOf(const std::wstring& path)
    {
        return VX_Smart_Pointer<VX_Style_Sheet_Source>(new VX_Style_Sheet_Source_Imp(path));
    }

    static std::wstring TitleFor(const std::wstring& path)
    {
        return L"Plot Style Table Editor - " + fs::path(path).filename().wstring();
    }

    // A modal editor on the table file at path; answer drives it as the user would.
    INT_PTR EditModal(const std::wstring& path, Robot::Answer answer,
                      VX_Smart_Pointer<VX_Plot_Config_Manager> manager = nullptr)
    {
        robot.OnModal(TitleFor(path), std::move(answer));
        return TabrixEx(path.c_str(), manager ? manager : VX_Smart_Pointer<VX_Plot_Config_Manager>(m_spManager),
                        SourceOf(path), m_spServices, true, CString(), L"");
    }

    // A modeless editor on the table file at path, shown and pumped.
    CTabrixDlg* OpenModeless(const std::wstring& path, VX_Smart_Pointer<VX_Plot_Config_Manager> manager = nullptr)
    {
        const INT_PTR address =
            TabrixEx(path.c_str(), manager ? manager : VX_Smart_Pointer<VX_Plot_Config_Manager>(m_spManager),
                     SourceOf(path), m_spServices, false, CString(), L"");
        robot.Pump();
        return reinterpret_cast<CTabrixDlg*>(address);
    }

    // The first "End Plot Style Table Dialog" message the thread retrieved (the robot's
    // pumping takes thread messages out of the queue as the host's loop would).
    static std::optional<MSG> TakeEndMessage()
    {
        MSG msg;
        const UINT message = RegisterWindowMessage(kEndStyDialogMessageName);
        while (PeekMessage(&msg, nullptr, message, message, PM_REMOVE))
        {}
        if (EndMessages().empty())
            return std::nullopt;
        msg = EndMessages().front();
        EndMessages().erase(EndMessages().begin());
        return msg;
    }
    static HHOOK& EndHook()
    {
        static HHOOK hook = nullptr;
        return hook;
    }
    static std::vector<MSG>& EndMessages()
    {
        static std::vector<MSG> messages;
        return messages;
    }
    static LRESULT RecordEndMessages(int code, WPARAM wParam, LPARAM lParam)
    {
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        if (code >= 0 && wParam == PM_REMOVE && msg && msg->hwnd == nullptr &&
            msg->message == RegisterWindowMessage(kEndStyDialogMessageName))
            EndMessages().push_back(*msg);
        return CallNextHookEx(EndHook(), code, wParam, lParam);
    }

    // The editor's own state, for calling its program-wide operations as its pages do.
    static ModuleState* EditorState() { return &GetTabrixApp()->GetModuleState(); }

    static int ActiveTab(HWND dialog)
    {
        return static_cast<int>(SendMessage(GetDlgItem(dialog, kTabControl), TCM_GETCURSEL, 0, 0));
    }

    // A control of the General page (a child of the page, which is a child of the dialog).
    static HWND PageControl(HWND dialog, int id)
    {
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        {
            if (HWND control = GetDlgItem(child, id))
                return control;
        }
        return nullptr;
    }

    // Editors opened together cover one another; the user brings one forward first.
    static void BringForward(HWND dialog, Robot& r)
    {
        BringWindowToTop(dialog);
        SetActiveWindow(dialog);
        r.Pump();
    }

    // Clicks the tab of the given index, as a user switches pages.
    static void ClickTab(HWND dialog, int index, Robot& r)
    {
        HWND tab = GetDlgItem(dialog, kTabControl);
        RECT item{};
        SendMessage(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        r.Click(tab, CPoint((item.left + item.right) / 2, (item.top + item.bottom) / 2));
    }

    static std::string FileBytes(const std::wstring& path)
    {
        std::ifstream in(fs::path(WideToUtf8(path)), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Ends a modeless editor as the host does after its window closed.
    static void EndEditor(CTabrixDlg* dialog, WPARAM closeCode)
    {
        VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
        CString text;
        EndStyDialog(dialog, table, text, static_cast<int>(closeCode));
    }

    // Types text into an edit of the page in place of what it holds.
    void ReplaceText(HWND dialog, int id, const std::wstring& text, Robot& r)
    {
        HWND edit = PageControl(dialog, id);
        r.Click(edit);
        r.Press('A', kCtrl);
        r.Type(text);
    }

    Robot robot;
    fs::path m_folder;
    std::optional<std::string> m_oldXdg;
    VX_Smart_Pointer<VX_Plot_Config_Manager_Imp> m_spManager{new VX_Plot_Config_Manager_Imp};
    VX_Smart_Pointer<VX_Thin_Plot_Config_Manager_Imp> m_spServices{new VX_Thin_Plot_Config_Manager_Imp};
    // How the services object's message boxes are answered (OK when not set).
    std::function<int(const std::wstring&, const std::wstring&, unsigned int, int)> m_answerServices;
};

}  // namespace editor_test
