// Window procedures that only dispatch: a table maps each message a window class handles to one
// small handler, and the procedure looks the message up and calls it.
//
// A handler receives the window, the class's state for it and the message's parameters; one
// handler may serve several messages (a press and a double click), so it is given the message
// too. A message the table does not name goes to the procedure's own default, DefWindowProcA
// unless it says otherwise.
#pragma once

#include <cstddef>

#include "winuser.h"

namespace win32 {

template <typename State>
struct MessageHandler {
  UINT message;
  LRESULT (*handle)(HWND hwnd, State& state, UINT message, WPARAM wParam, LPARAM lParam);
};

// The handler the table names for the message; null when it names none.
template <typename State, size_t N>
auto handlerFor(const MessageHandler<State> (&table)[N], UINT message) -> decltype(table[0].handle) {
  for (const MessageHandler<State>& entry : table)
    if (entry.message == message) return entry.handle;
  return nullptr;
}

// Calls the table's handler for the message, or DefWindowProcA.
template <typename State, size_t N>
LRESULT dispatchMessage(const MessageHandler<State> (&table)[N], HWND hwnd, State& state, UINT message, WPARAM wParam,
                        LPARAM lParam) {
  if (auto handle = handlerFor(table, message)) return handle(hwnd, state, message, wParam, lParam);
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace win32
