/*
 * Passes message boxes to the installed hook and records them, and turns reported exceptions into
 * such boxes. The public report methods all end in report, which builds the text from the
 * exception's message and the context set beforehand, then calls message_box. One report therefore
 * adds an entry to both records. The context stays in force until set_report_context replaces it.
 */
#include "hostlibs/plotcfg/VX_Thin_Plot_Config_Manager_Imp.h"

namespace
{
constexpr const wchar_t* report_caption = L"Plot Style Table";
}

int VX_Thin_Plot_Config_Manager_Imp::message_box(const VX_String& text, const VX_String& caption, unsigned int flags,
                                                 int number)
{
    // The call is recorded only after the hook returns, because the record includes the answer. A
    // hook that throws leaves no entry here.
    const int answer = m_hook ? m_hook(text.str(), caption.str(), flags, number) : id_cancel;
    m_aMessageBoxes.push_back(Message_Box_Call{text.str(), caption.str(), flags, number, answer});
    return answer;
}

void VX_Thin_Plot_Config_Manager_Imp::get_conversion_text(VX_String& text) { text = m_strConversionText; }

int VX_Thin_Plot_Config_Manager_Imp::report_kind_0(const VX_Exception& exception) { return report(exception); }
int VX_Thin_Plot_Config_Manager_Imp::report_kind_1(const VX_Exception& exception) { return report(exception); }
int VX_Thin_Plot_Config_Manager_Imp::report_kind_3(const VX_Exception& exception) { return report(exception); }
int VX_Thin_Plot_Config_Manager_Imp::report_kind_4(const VX_Exception& exception) { return report(exception); }
int VX_Thin_Plot_Config_Manager_Imp::report_kind_5(const VX_Exception& exception) { return report(exception); }
int VX_Thin_Plot_Config_Manager_Imp::report_other_kind(const VX_Exception& exception) { return report(exception); }

void VX_Thin_Plot_Config_Manager_Imp::set_report_context(const VX_String& context)
{
    m_strReportContext = context.str();
}

void VX_Thin_Plot_Config_Manager_Imp::set_message_box_hook(Message_Box_Hook hook) { m_hook = std::move(hook); }

void VX_Thin_Plot_Config_Manager_Imp::set_conversion_text(std::wstring text) { m_strConversionText = std::move(text); }

// The message names the file and the fault already; the context is added only when it
// says something the message does not.
int VX_Thin_Plot_Config_Manager_Imp::report(const VX_Exception& exception)
{
    const std::wstring& message = exception.get_message().str();
    // Recorded before the box is shown, so the report is kept even when the hook throws.
    m_aReports.push_back(Report{exception.get_exception_kind(), m_strReportContext, message});
    std::wstring text = message;
    // With context "a.x", the message "a.x: bad field" is shown alone, while "bad field" is shown
    // below the context and a blank line.
    if (!m_strReportContext.empty() && message.find(m_strReportContext) == std::wstring::npos)
        text = m_strReportContext + L"\n\n" + message;
    return message_box(text, report_caption, mb_ok_error, exception.get_exception_kind());
}
