#pragma once
// A plain parent window for control tests: answers WM_NOTIFY through a handler the test
// sets and keeps a copy of every list view and header notification it receives.
#include <functional>
#include <vector>

#include "platform/ctl/Header.h"
#include "platform/ctl/ListView.h"
#include "platform/win/WinApi.h"

struct SeenNotify
{
    UINT code = 0;
    int item = -1;
    int subItem = 0;
    UINT oldState = 0;
    UINT newState = 0;
    UINT changed = 0;
    DWORD stage = 0;       // NM_CUSTOMDRAW
    bool hasText = false;  // LVN_ENDLABELEDIT
    std::wstring text;
};

class NotifyParent
{
public:
    using Answer = std::function<LRESULT(const NMHDR&)>;
    explicit NotifyParent(const CRect& rect);
    ~NotifyParent();
    HWND Hwnd() const { return m_hwnd; }
    void SetAnswer(Answer answer) { m_answer = std::move(answer); }
    const std::vector<SeenNotify>& Seen() const { return m_seen; }
    std::vector<SeenNotify> SeenOf(UINT code) const;
    void Clear() { m_seen.clear(); }

private:
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void Record(const NMHDR& header);

    HWND m_hwnd = nullptr;
    Answer m_answer;
    std::vector<SeenNotify> m_seen;
};
