#include "platform/testkit/MessageRecorder.h"

#include <map>

namespace {
std::map<HWND, MessageRecorder*>& Recorders() {
  static std::map<HWND, MessageRecorder*> recorders;
  return recorders;
}
}  // namespace

MessageRecorder::MessageRecorder(HWND hwnd)
    : m_hwnd(hwnd), m_previous(reinterpret_cast<WNDPROC>(GetWindowLongPtr(hwnd, GWLP_WNDPROC))) {
  Recorders()[hwnd] = this;
  SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageRecorder::Proc));
}

MessageRecorder::~MessageRecorder() {
  if (IsWindow(m_hwnd) && GetWindowLongPtr(m_hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Proc))
    SetWindowLongPtr(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previous));
  Recorders().erase(m_hwnd);
}

LRESULT MessageRecorder::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto it = Recorders().find(hwnd);
  if (it == Recorders().end()) return DefWindowProc(hwnd, msg, wParam, lParam);
  MessageRecorder* self = it->second;
  RecordedMessage r{msg, wParam, lParam, 0, 0};
  if (msg == WM_COMMAND) {
    r.code = HIWORD(wParam);
    r.from = LOWORD(wParam);
  } else if (msg == WM_NOTIFY && lParam) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    r.code = hdr->code;
    r.from = hdr->idFrom;
  }
  self->m_messages.push_back(r);
  if (self->m_observer) self->m_observer(MSG{hwnd, msg, wParam, lParam, 0, {}, 0});
  const WNDPROC previous = self->m_previous;
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    Recorders().erase(hwnd);
  }
  return CallWindowProc(previous, hwnd, msg, wParam, lParam);
}

std::vector<UINT> MessageRecorder::MessagesOf(std::initializer_list<UINT> wanted) const {
  std::vector<UINT> out;
  for (const auto& m : m_messages)
    for (UINT w : wanted)
      if (m.message == w) out.push_back(m.message);
  return out;
}

std::vector<UINT> MessageRecorder::NotificationCodes() const {
  std::vector<UINT> out;
  for (const auto& m : m_messages)
    if (m.message == WM_COMMAND || m.message == WM_NOTIFY) out.push_back(m.code);
  return out;
}
