/*
 * Counts nested wait scopes, saving the cursor at the outermost one and restoring it when that
 * ends.
 */
#include "platform/mfc/WaitCursor.h"

#include "platform/win/WinApi.h"

namespace
{
int g_waitCount = 0;
HCURSOR g_before = nullptr;
}  // namespace

CWaitCursor::CWaitCursor()
{
    // Inner scopes must not save, or the wait cursor itself would be restored at the end.
    if (g_waitCount++ == 0)
        g_before = GetCursor();
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

CWaitCursor::~CWaitCursor()
{
    if (--g_waitCount == 0)
        SetCursor(g_before ? g_before : LoadCursor(nullptr, IDC_ARROW));
}

void CWaitCursor::Restore() { AfxRestoreWaitCursor(); }

int AfxWaitCursorCount() { return g_waitCount; }

void AfxRestoreWaitCursor()
{
    if (g_waitCount > 0)
        SetCursor(LoadCursor(nullptr, IDC_WAIT));
}
