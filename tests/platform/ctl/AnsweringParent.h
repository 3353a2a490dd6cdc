#pragma once
// A top-level window to hold controls under test. A test can answer any message it
// receives (e.g. refuse a notification by returning TRUE); the rest go to DefWindowProc.
#include <functional>
#include <optional>

#include "platform/win/WinApi.h"

class AnsweringParent
{
public:
    using Answer = std::function<std::optional<LRESULT>(UINT msg, WPARAM wParam, LPARAM lParam)>;

    explicit AnsweringParent(const CRect& rect = CRect(50, 50, 450, 350));
    ~AnsweringParent();
    AnsweringParent(const AnsweringParent&) = delete;
    AnsweringParent& operator=(const AnsweringParent&) = delete;

    HWND Handle() const { return m_hwnd; }
    void SetAnswer(Answer answer) { m_answer = std::move(answer); }
    // A child control of the given class, visible, with the stock GUI font.
    HWND AddChild(LPCWSTR className, DWORD style, const CRect& rect, int id, LPCWSTR text = L"");

private:
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
    Answer m_answer;
};
