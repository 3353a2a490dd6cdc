#pragma once
// Reporting an error of the plot-configuration library through the host's services.
#include "src/service/VX_Exception.h"
#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_Thin_Plot_Config_Manager.h"

// 0 for an exception that is already dealt with (nothing shown); otherwise the report's
// answer, 2 for the reports that answer nothing.
int report_exception(VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices, const VX_Exception& exception);
