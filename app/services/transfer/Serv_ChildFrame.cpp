/*
 * Creates the services frame and puts the welcome or the finish screen into it through
 * CreateScreenInFrame, whose callback strips the frame's caption and hands the screen its setting.
 */
#include "Serv_ChildFrame.h"

#include "ScreenSwap.h"
#include "Serv_Finish_Screen.h"
#include "Serv_Welcome_Screen.h"

IMPLEMENT_DYNCREATE(Serv_ChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(Serv_ChildFrame, CMDIChildWnd)
END_MESSAGE_MAP()

namespace {
// The callbacks capture nothing, so their values travel in these statics, set before each call.
bool s_online = false;
bool s_update = false;
}  // namespace

Serv_ChildFrame::~Serv_ChildFrame() {
  // Clears the owner's pointer only while it still names this frame, so a successor stored there
  // survives.
  if (m_pOwner && *m_pOwner == this) *m_pOwner = nullptr;
}

BOOL Serv_ChildFrame::CreateInMain(CMDIFrameWnd* main, Serv_ChildFrame** owner) {
  m_pOwner = owner;
  return Create(nullptr, kTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 1, 1), main, nullptr);
}

void Serv_ChildFrame::RemoveCaption() { ModifyStyle(WS_CAPTION | WS_MAXIMIZEBOX, 0, SWP_FRAMECHANGED); }

BOOL Serv_ChildFrame::OpenWelcomeScreen(int openDocument, const char* fileName, bool online) {
  s_online = online;
  CView* screen = CreateScreenInFrame(this, RUNTIME_CLASS(Serv_Welcome_Screen), [](CView* view) {
    static_cast<Serv_ChildFrame*>(view->GetParentFrame())->RemoveCaption();
    static_cast<Serv_Welcome_Screen*>(view)->SetOnline(s_online);
  });
  if (screen == nullptr) return FALSE;
  if (openDocument == 1 && fileName && *fileName) return AfxGetApp()->OpenDocumentFile(fileName) != nullptr;
  return TRUE;
}

BOOL Serv_ChildFrame::OpenFinishScreen(bool update) {
  // The frame lets go of the old view before its window is destroyed. If the new screen then
  // fails, the frame stays empty and the result is FALSE.
  if (CView* active = GetActiveView()) {
    SetActiveView(nullptr);
    active->DestroyWindow();
  }
  s_update = update;
  return CreateScreenInFrame(this, RUNTIME_CLASS(Serv_Finish_Screen), [](CView* view) {
           static_cast<Serv_ChildFrame*>(view->GetParentFrame())->RemoveCaption();
           static_cast<Serv_Finish_Screen*>(view)->SetUpdateFinished(s_update);
         }) != nullptr;
}
