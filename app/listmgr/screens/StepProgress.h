// StepProgress: what the list manager's progress screens share. Such a screen does its work one
// step per message it posts to itself, so that the window stays responsive and its Cancel is
// seen between two steps. The base holds the machinery: the step message (posted at most once
// until it arrives), the pump that lets waiting messages through before a step (after the
// screen's activation one burst of up to 100, later one a step, through the program's
// PreTranslateMessage so the screen's keys work mid-run), the stop flag and the gauge.
//
// The screen keeps its own work, texts and message map: it maps its step message to a handler
// that calls StepArrived() first and returns at once when PumpMessages() says the screen is
// gone, and calls RestartPump() when it is activated.
#pragma once

#include <cstdint>
#include <memory>

#include "CButtonGauge.h"
#include "afxwin.h"

class StepProgress {
 protected:
  StepProgress(CWnd& screen, UINT stepMessage) : m_screen(screen), m_nStepMessage(stepMessage) {}
  ~StepProgress() { *m_pAlive = false; }
  StepProgress(const StepProgress&) = delete;
  StepProgress& operator=(const StepProgress&) = delete;

  // Posts the next step unless one is on its way; false when it could not be posted.
  bool PostStep();
  // The step message was taken from the queue: the next PostStep posts again.
  void StepArrived() { m_bStepPosted = false; }
  // Lets waiting messages through; a burst first after RestartPump. False when one of them
  // ended the screen (its window closed): the caller then touches nothing of it.
  bool PumpMessages();
  // True while the screen exists; held across anything that may end it (a question box).
  std::shared_ptr<const bool> Alive() const { return m_pAlive; }
  void RestartPump() { m_bPumped = 0; }

  CButtonGauge m_Gauge{0, 100};
  uint8_t m_bStop = 0;  // the run is to end at the next step

 private:
  CWnd& m_screen;
  const UINT m_nStepMessage;
  bool m_bStepPosted = false;
  uint8_t m_bPumped = 0;
  std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
