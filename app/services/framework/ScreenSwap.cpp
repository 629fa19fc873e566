#include "ScreenSwap.h"

namespace {

CView* makeScreen(CFrameWnd* frame, CRuntimeClass* target, CDocument* document, void (*before)(CView*),
                  void (*after)(CView*)) {
  CCreateContext context;
  context.m_pNewViewClass = target;
  context.m_pCurrentDoc = document;
  auto* next = dynamic_cast<CView*>(frame->CreateView(&context, AFX_IDW_PANE_FIRST));
  if (next == nullptr) return nullptr;
  if (before) before(next);
  next->OnInitialUpdate();
  if (after) after(next);
  frame->SetActiveView(next);
  // The frame's title and the main window's idle text follow the screen shown.
  frame->OnUpdateFrameTitle(TRUE);
  return next;
}

}  // namespace

CView* SwapScreenInFrame(CView* current, CRuntimeClass* target, void (*before)(CView*), void (*after)(CView*)) {
  CFrameWnd* frame = current ? current->GetParentFrame() : nullptr;
  if (frame == nullptr || target == nullptr) return nullptr;
  CView* next = makeScreen(frame, target, current->GetDocument(), before, after);
  if (next) current->DestroyWindow();
  return next;
}

CView* CreateScreenInFrame(CFrameWnd* frame, CRuntimeClass* target, void (*before)(CView*)) {
  if (frame == nullptr || target == nullptr) return nullptr;
  return makeScreen(frame, target, nullptr, before, nullptr);
}

void FitFrameToForm(CScrollView* form) {
  CFrameWnd* frame = form->GetParentFrame();
  if (frame == nullptr) return;
  frame->RecalcLayout();
  form->ResizeParentToFit(FALSE);
  form->ResizeParentToFit(TRUE);
  // A child frame centres in the main window's client area, a top-level one on its owner.
  frame->CenterWindow();
}
