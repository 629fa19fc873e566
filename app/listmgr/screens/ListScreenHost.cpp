#include "ListScreenHost.h"

#include <cassert>

namespace {
ListScreenHost* g_pHost = nullptr;
}  // namespace

void ListScreenHost::Install(ListScreenHost* host) { g_pHost = host; }

ListScreenHost& ListScreenHost::Installed() {
  assert(g_pHost != nullptr && "the shell installs the list screen host at start-up");
  return *g_pHost;
}

CView* SwapScreen(CView* current, CRuntimeClass* target, void (*before)(CView*), void (*after)(CView*)) {
  return ListScreenHost::Installed().SwapScreen(current, target, before, after);
}

CRuntimeClass* MainListScreen() { return ListScreenHost::Installed().MainScreen(); }

void OpenHelpPage(const char* page) { ListScreenHost::Installed().OpenHelpPage(page); }

bool TakeCloseRequest(CView* screen) { return ListScreenHost::Installed().TakeCloseRequest(screen); }
