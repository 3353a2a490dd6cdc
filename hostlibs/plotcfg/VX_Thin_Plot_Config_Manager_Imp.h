/*
 * Declares a message and report service that a host can drive without a user interface: it sets
 * the hook, the conversion text and the context, and later reads back what was shown and reported.
 * The two records only grow, so a reference to a single entry may become invalid when the next one
 * is added.
 */
#pragma once

#include "src/service/VX_Thin_Plot_Config_Manager.h"

#include <functional>
#include <string>
#include <vector>

// The services object. Message boxes go to a function the host installs; without one,
// a message box answers Cancel. Every message box and every report is kept in a record.
class VX_Thin_Plot_Config_Manager_Imp : public VX_Thin_Plot_Config_Manager
{
public:
    // Same value as IDCANCEL in the Windows API.
    static constexpr int id_cancel = 2;
    static constexpr unsigned int mb_ok_error = 0x10;  // OK button, error icon

    using Message_Box_Hook =
        std::function<int(const std::wstring& text, const std::wstring& caption, unsigned int flags, int number)>;

    struct Message_Box_Call
    {
        std::wstring text;
        std::wstring caption;
        unsigned int flags;
        int number;
        // What message_box returned: the hook's answer, or id_cancel without a hook.
        int answer;
    };

    struct Report
    {
        int kind;
        // A copy of the context in force at the time, so later changes to the context do not reach
        // it.
        std::wstring context;
        std::wstring message;
    };

    int message_box(const VX_String& text, const VX_String& caption, unsigned int flags, int number) override;
    void get_conversion_text(VX_String& text) override;
    int report_kind_0(const VX_Exception& exception) override;
    int report_kind_1(const VX_Exception& exception) override;
    int report_kind_3(const VX_Exception& exception) override;
    int report_kind_4(const VX_Exception& exception) override;
    int report_kind_5(const VX_Exception& exception) override;
    int report_other_kind(const VX_Exception& exception) override;
    void set_report_context(const VX_String& context) override;

    // Passing an empty function removes the hook again.
    void set_message_box_hook(Message_Box_Hook hook);
    void set_conversion_text(std::wstring text);

    const std::vector<Message_Box_Call>& message_boxes() const { return m_aMessageBoxes; }
    const std::vector<Report>& reports() const { return m_aReports; }

private:
    int report(const VX_Exception& exception);

    Message_Box_Hook m_hook;
    std::wstring m_strConversionText = L"named plot styles";
    std::wstring m_strReportContext;
    std::vector<Message_Box_Call> m_aMessageBoxes;
    std::vector<Report> m_aReports;
};
