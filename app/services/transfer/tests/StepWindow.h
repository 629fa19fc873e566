// A window that stands in for the wizard view: it takes the step messages that the update
// road's processes post and hands each to the test's handler, so the steps run through the
// message queue as they do in the wizard.
#pragma once

#include <functional>

#include "afxwin.h"
#include "ui_driver.h"

namespace updatetest {

class StepWindow : public CWnd {
 public:
  using Handler = std::function<void(UINT message)>;
  explicit StepWindow(Handler handler) : m_handler(std::move(handler)) {
    CreateEx(0, AfxRegisterWndClass(0), "steps", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
  }
  ~StepWindow() override { DestroyWindow(); }
  void Post(UINT message) { ::PostMessageA(GetSafeHwnd(), message, 0, 0); }
  int steps = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message >= WM_USER && message < WM_USER + 100) {
      ++steps;
      m_handler(message);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }

 private:
  Handler m_handler;
};

}  // namespace updatetest
