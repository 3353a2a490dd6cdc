#pragma once
// The class library in one include.
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/ScrollBar.h"
#include "platform/mfc/UserException.h"
#include "platform/mfc/WaitCursor.h"
#include "platform/mfc/WinApp.h"
#include "platform/mfc/Wnd.h"
