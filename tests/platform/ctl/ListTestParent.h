#pragma once
// A plain parent window for list and combo box tests: the test decides how it answers
// owner-draw requests, and it remembers every one it received.
#include <functional>
#include <optional>
#include <vector>

#include "platform/ctl/OwnerDraw.h"
#include "platform/win/WinApi.h"

namespace listtest
{

using ParentHandler = std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>;

struct ParentState
{
    ParentHandler handler;
    std::vector<MEASUREITEMSTRUCT> measured;
    std::vector<DRAWITEMSTRUCT> drawn;
    std::vector<DELETEITEMSTRUCT> deleted;
    UINT measureHeight = 0;  // answer to WM_MEASUREITEM (0: leave the proposal)
};

// A visible top-level window at `rect` whose state lives as long as the test.
HWND MakeParent(const CRect& rect, ParentState* state);
// A child control of `className` with id `id` in `parent`.
HWND MakeControl(LPCWSTR className, DWORD style, const CRect& rect, HWND parent, int id);

}  // namespace listtest
