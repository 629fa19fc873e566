#include "StepProgress.h"

namespace {

constexpr int kBurstAfterActivation = 100;

}  // namespace

bool StepProgress::PostStep() {
  if (m_bStepPosted) return true;
  m_bStepPosted = m_screen.PostMessage(m_nStepMessage) != FALSE;
  return m_bStepPosted;
}

bool StepProgress::PumpMessages() {
  const std::shared_ptr<bool> alive = m_pAlive;
  const bool burst = !m_bPumped;
  m_bPumped = 1;
  MSG message;
  for (int tries = 0; tries < (burst ? kBurstAfterActivation : 1) && *alive; ++tries) {
    if (!::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) continue;
    if (message.message == WM_QUIT) {
      ::PostQuitMessage(int(message.wParam));  // the program still ends
      break;
    }
    // As the program's own loop does, so the screen's keys (Escape, Alt+letter) work mid-run.
    CWinApp* app = AfxGetApp();
    if (!app || !app->PreTranslateMessage(&message)) {
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
  }
  return *alive;
}
