#pragma once
// CScrollBar: a scroll bar control, as scroll messages name their sender.
#include "platform/mfc/Wnd.h"

class CScrollBar : public CWnd
{
    DECLARE_DYNAMIC(CScrollBar)
public:
    CScrollBar() = default;
};
