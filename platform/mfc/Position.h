#pragma once
// A place in a sequence the class library walks (a list's selected items, collections):
// opaque to the caller, null past the end.
struct AfxPosition;
using POSITION = AfxPosition*;
