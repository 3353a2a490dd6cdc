/*
 * Supplies the run-time class record that links CScrollBar to CWnd.
 */
#include "platform/mfc/ScrollBar.h"

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
