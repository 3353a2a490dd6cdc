/*
 * Picks the host report that matches an exception's kind and passes on its answer, or 2 where the
 * report gives none. Without a services object nothing can be shown, so the result is 0, as for a
 * silent exception.
 */
#include "src/host/ReportException.h"

namespace
{
constexpr int kReportedWithoutAnswer = 2;
}

int report_exception(VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices, const VX_Exception& exception)
{
    const int nKind = exception.get_exception_kind();
    if (nKind == vx_exception_silent || !spServices)
        return 0;
    // Set before the switch so that the context is in place when the chosen report runs.
    spServices->set_report_context(exception.get_context());
    switch (nKind)
    {
    case vx_exception_invalid_argument:
        spServices->report_kind_0(exception);
        return kReportedWithoutAnswer;
    case vx_exception_file_access:
        return spServices->report_kind_1(exception);
    case vx_exception_unsupported_version:
        return spServices->report_kind_3(exception);
    case vx_exception_missing_entry:
        spServices->report_kind_4(exception);
        return kReportedWithoutAnswer;
    case vx_exception_unrepresentable:
        spServices->report_kind_5(exception);
        return kReportedWithoutAnswer;
    default:
        return spServices->report_other_kind(exception);
    }
}
