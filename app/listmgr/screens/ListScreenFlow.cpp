#include "ListScreenFlow.h"

#include "ListScreenHost.h"

CView* CreateListScreen(CView* current, CRuntimeClass* target) {
  CFrameWnd* frame = current ? current->GetParentFrame() : nullptr;
  if (frame == nullptr || target == nullptr) return nullptr;
  CCreateContext context;
  context.m_pNewViewClass = target;
  context.m_pCurrentDoc = current->GetDocument();
  return dynamic_cast<CView*>(frame->CreateView(&context, AFX_IDW_PANE_FIRST));
}

void ShowListScreen(CView* current, CView* next) {
  CFrameWnd* frame = current->GetParentFrame();
  next->OnInitialUpdate();
  frame->SetActiveView(next);
  current->DestroyWindow();
}

void DiscardListScreen(CView* next) {
  if (next) next->DestroyWindow();
}

CView* ReturnToListOrFinish(CView* current, bool returnToFinish) {
  CRuntimeClass* target = returnToFinish ? CRuntimeClass::FromName("VT_Finish_Screen") : nullptr;
  return SwapScreen(current, target ? target : MainListScreen());
}

void PumpStepMessages(uint8_t& pumped) {
  MSG message;
  for (int tries = 0; tries < 100; ++tries) {
    if (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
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
    if (pumped) break;
  }
  pumped = 1;
}
