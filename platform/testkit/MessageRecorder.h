#pragma once
// Records the messages a window receives, for asserting the order of notifications.
#include <functional>
#include <vector>

#include "platform/win/WinApi.h"

struct RecordedMessage
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // WM_COMMAND: the notification code (HIWORD of wParam); WM_NOTIFY: NMHDR::code.
    UINT code;
    // WM_COMMAND / WM_NOTIFY: the id of the control that sent it.
    UINT_PTR from;
};

class MessageRecorder
{
public:
    // Subclasses hwnd until the recorder is destroyed (or the window is); several
    // recorders of one window each see every message.
    explicit MessageRecorder(HWND hwnd);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<RecordedMessage>& Messages() const { return m_messages; }
    // Only the given messages, in order received.
    std::vector<UINT> MessagesOf(std::initializer_list<UINT> wanted) const;
    // The WM_COMMAND and WM_NOTIFY codes received, in order.
    std::vector<UINT> NotificationCodes() const;
    void Clear() { m_messages.clear(); }
    // Called for every message before the window sees it (e.g. to copy NM structures).
    void OnMessage(std::function<void(const MSG&)> observer) { m_observer = std::move(observer); }

private:
    void Record(UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd;
    std::vector<RecordedMessage> m_messages;
    std::function<void(const MSG&)> m_observer;
};
