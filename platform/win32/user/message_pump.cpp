// The stack of message pumps (user_display.h): the loops that pump on this thread, innermost
// last, so that whoever pumps on their behalf (the test driver) takes the same path they do.
#include <algorithm>
#include <cstring>

#include "user_display.h"

namespace win32 {
namespace {

std::vector<MessagePump*>& pumps() {
  // Never destroyed: a program's application object (static) leaves its pump after the
  // thread's own objects are gone.
  static thread_local auto* stack = new std::vector<MessagePump*>;
  return *stack;
}

bool isDialogWindow(HWND hwnd) {
  char name[16] = "";
  return hwnd && GetClassNameA(hwnd, name, sizeof name) && strcmp(name, "#32770") == 0;
}

}  // namespace

ScopedMessagePump::ScopedMessagePump(MessagePump pump) : pump_(std::move(pump)) { pumps().push_back(&pump_); }

ScopedMessagePump::~ScopedMessagePump() {
  auto& stack = pumps();
  stack.erase(std::remove(stack.begin(), stack.end(), &pump_), stack.end());
}

void pumpMessage(MSG& msg) {
  auto& stack = pumps();
  if (!stack.empty() && stack.back()->preTranslate) {
    if (stack.back()->preTranslate(&msg)) return;
  } else if (stack.empty()) {
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (isDialogWindow(root) && IsDialogMessageA(root, &msg)) return;
  }
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

void runPumpIdle() {
  auto& stack = pumps();
  if (stack.empty() || !stack.back()->idle) return;
  MessagePump* pump = stack.back();
  // A pump that always asks for more would never let a test go on.
  for (LONG count = 0; count < 16 && pump->idle(count); ++count) {
  }
}

}  // namespace win32
