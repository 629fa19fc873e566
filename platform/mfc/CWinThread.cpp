/*
 * Runs the thread's message loop, alternating idle rounds while the queue is empty with
 * PumpMessage, which offers a message to the windows' PreTranslateMessage before dispatching it.
 * The constructor registers the same filter and idle hooks with a ScopedMessagePump, so another
 * pump on the thread behaves like Run. m_msgCur keeps the message last fetched, and after WM_QUIT
 * its wParam becomes the exit code.
 */
#include "CWinThread.h"

#include "AfxTempMaps.h"
#include "CWnd.h"
#include "user_display.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread() {
  win32::MessagePump pump;
  pump.preTranslate = [this](MSG* msg) { return msg->message == WM_KICKIDLE || PreTranslateMessage(msg); };
  pump.idle = [this](LONG count) { return OnIdle(count) != FALSE; };
  pump_ = std::make_unique<win32::ScopedMessagePump>(std::move(pump));
}

// Defined here because the header only forward-declares ScopedMessagePump, and unique_ptr needs
// the complete type to delete it.
CWinThread::~CWinThread() = default;

BOOL AfxPreTranslateMessage(MSG* msg) {
  AfxFilterToolTipMessage(msg);
  CWnd* main = AfxGetMainWnd();
  HWND stop = main ? AfxSafeHwnd(main) : nullptr;
  for (HWND hwnd = msg->hwnd; hwnd != nullptr; hwnd = ::GetParent(hwnd)) {
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (wnd != nullptr && wnd->PreTranslateMessage(msg)) return TRUE;
    if (hwnd == stop) return FALSE;
  }
  // A message of a window outside the main window's family (a modeless tool window) still
  // gets the main window's accelerators.
  return main != nullptr && main->PreTranslateMessage(msg);
}

BOOL CWinThread::PreTranslateMessage(MSG* msg) { return AfxPreTranslateMessage(msg); }

BOOL CWinThread::IsIdleMessage(MSG* msg) {
  static thread_local POINT last{-1, -1};
  static thread_local UINT lastMessage = 0;
  if (msg->message == WM_MOUSEMOVE || msg->message == WM_NCMOUSEMOVE) {
    // Windows can send a mouse move although the pointer stayed put; counting it as activity would
    // restart idle work for nothing.
    if (msg->pt.x == last.x && msg->pt.y == last.y && msg->message == lastMessage) return FALSE;
    last = msg->pt;
    lastMessage = msg->message;
    return TRUE;
  }
  return msg->message != WM_PAINT && msg->message != WM_TIMER && msg->message != WM_KICKIDLE;
}

BOOL CWinThread::PumpMessage() {
  if (!::GetMessageA(&m_msgCur, nullptr, 0, 0)) return FALSE;
  if (m_msgCur.message != WM_KICKIDLE && !PreTranslateMessage(&m_msgCur)) {
    ::TranslateMessage(&m_msgCur);
    ::DispatchMessageA(&m_msgCur);
  }
  return TRUE;
}

BOOL CWinThread::OnIdle(LONG count) {
  // Round 0 updates the command state and asks for another round; round 1 drops the temporary
  // wrappers and ends idling.
  if (count <= 0) {
    // Tool bars and status bars show the command state of the moment.
    CWnd* main = m_pMainWnd;
    if (main != nullptr && main->m_hWnd != nullptr && main->IsWindowVisible())
      main->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    return TRUE;
  }
  afx::deleteTemporaryObjects();
  return FALSE;
}

int CWinThread::Run() {
  BOOL idle = TRUE;
  LONG idleCount = 0;
  for (;;) {
    MSG peek;
    // Idling stops as soon as a message waits, so the later rounds may be put off until the queue
    // is empty again.
    while (idle && !::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
      if (!OnIdle(idleCount++)) idle = FALSE;
    }
    do {
      if (!PumpMessage()) return ExitInstance();
      if (IsIdleMessage(&m_msgCur)) {
        idle = TRUE;
        idleCount = 0;
      }
    } while (::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE));
  }
}

int CWinThread::ExitInstance() { return static_cast<int>(m_msgCur.wParam); }
