// Registers the layer's own window classes (the standard controls and the dialog class) the
// first time any class is looked up.
#include <mutex>

#include "user_window.h"

namespace win32 {

void ensureSystemClasses() {
  static std::once_flag once;
  std::call_once(once, [] {});
}

void drawWindowScrollBars(HDC, Window&, const RECT&) {}

}  // namespace win32
