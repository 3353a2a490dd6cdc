#pragma once
// The wait cursor for the lifetime of a scope; scopes may nest.
#include "platform/base/Types.h"

class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // Shows the wait cursor again after something (a message box) changed it.
    void Restore();
};

int AfxWaitCursorCount();
void AfxRestoreWaitCursor();
