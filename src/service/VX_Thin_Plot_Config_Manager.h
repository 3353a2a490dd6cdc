#pragma once

#include "src/service/VX_Exception.h"
#include "src/service/VX_Object.h"
#include "src/service/VX_String.h"

// The host's services: message boxes and the reporting of library exceptions.
// Slots 3 to 8 report an exception; the caller sets the report context first.
class VX_Thin_Plot_Config_Manager : public VX_Object
{
public:
    // 1: shows text with caption; flags are the message box flags (buttons, icon,
    // default button), number identifies the message. Returns the button pressed
    // (1 OK, 2 Cancel, 6 Yes, 7 No, ...).
    virtual int message_box(const VX_String& text, const VX_String& caption, unsigned int flags, int number) = 0;
    // 2: the host's text for what converting to a named table means.
    virtual void get_conversion_text(VX_String& text) = 0;
    // 3..8
    virtual int report_kind_0(const VX_Exception& exception) = 0;
    virtual int report_kind_1(const VX_Exception& exception) = 0;
    virtual int report_kind_3(const VX_Exception& exception) = 0;
    virtual int report_kind_4(const VX_Exception& exception) = 0;
    virtual int report_kind_5(const VX_Exception& exception) = 0;
    virtual int report_other_kind(const VX_Exception& exception) = 0;
    // 9
    virtual void set_report_context(const VX_String& context) = 0;
};
