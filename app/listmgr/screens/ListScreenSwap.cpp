#include "ListScreenSwap.h"

#include "ListScreenHost.h"

namespace {

// The list window's swap takes a plain function for the preparation; the preparation itself
// waits here for the one synchronous call that runs it.
const std::function<void(CView*)>* g_pPreparation = nullptr;

void runPreparation(CView* next) {
  if (g_pPreparation && *g_pPreparation) (*g_pPreparation)(next);
}

}  // namespace

CView* SwapListScreen(CView* current, CRuntimeClass* target, const std::function<void(CView*)>& prepare) {
  const std::function<void(CView*)>* outer = g_pPreparation;
  g_pPreparation = &prepare;
  CView* next = SwapScreen(current, target, runPreparation);
  g_pPreparation = outer;
  return next;
}
