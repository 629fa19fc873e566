// CWinThread: the user-interface thread's message loop: PreTranslateMessage walks from the
// message's window up to the main window, idle processing updates the tool bars' command
// state and drops temporary wrappers, and WM_QUIT ends Run with its exit code.
// Deliberately absent: worker threads (the program starts none through the framework).
#pragma once

#include <memory>

#include "CCmdTarget.h"

namespace win32 {
class ScopedMessagePump;
}

class CWnd;

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)
 public:
  // The thread's message pump is the program's: whoever pumps for it (the test driver) goes
  // through PreTranslateMessage and OnIdle as Run does.
  CWinThread();
  ~CWinThread() override;

  virtual BOOL InitInstance() { return TRUE; }
  virtual int Run();
  virtual int ExitInstance();
  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual BOOL OnIdle(LONG count);
  // Dispatches one message; FALSE when it was WM_QUIT.
  virtual BOOL PumpMessage();
  virtual CWnd* GetMainWnd() { return m_pMainWnd; }
  // True for messages that must not restart idle processing (mouse moves that change nothing).
  virtual BOOL IsIdleMessage(MSG* msg);

  CWnd* m_pMainWnd = nullptr;
  CWnd* m_pActiveWnd = nullptr;
  MSG m_msgCur{};
  BOOL m_bAutoDelete = FALSE;

 private:
  std::unique_ptr<win32::ScopedMessagePump> pump_;
};

// Gives the framework windows from msg's window up to the main window their
// PreTranslateMessage; TRUE when one of them took the message.
BOOL AfxPreTranslateMessage(MSG* msg);
