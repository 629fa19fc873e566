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
