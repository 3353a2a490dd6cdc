#pragma once

// Result codes of the manager's operations. Failures are raised as VX_Exception; a code
// only tells apart outcomes that are not failures.
enum VX_Config_Return : int
{
    vx_config_ok = 0,
    vx_config_entry_kept = 1,  // sty_to_pm3 without replace found the entry taken and left it
};
