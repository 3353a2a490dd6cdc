#pragma once
// Start and end of OLE services on the user-interface thread. Calls nest: the first
// OleInitialize answers S_OK, later ones S_FALSE; each is matched by one OleUninitialize,
// and the last one flushes the clipboard so that its data outlives the data object.
#include "platform/base/Types.h"

HRESULT OleInitialize(void* reserved);
void OleUninitialize();
// How many OleInitialize calls are not yet matched.
int OleInitializeCount();
