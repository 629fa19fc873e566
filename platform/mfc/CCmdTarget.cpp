/*
 * Finds the handler for a command by walking the message maps from the object's own class up to
 * its bases, and calls it through a call record. The first match wins, so a derived class's entry
 * hides one of its base. The wait cursor is kept apart from this, as a per-thread stack of the
 * cursors it replaced.
 */
#include "CCmdTarget.h"

#include <vector>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The null handler is the end mark at which FindMessageEntry stops, so a map's entries must end
  // with one.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn != nullptr; ++e)
      if (e->nMessage == nMessage && e->nCode == nCode && nID >= e->nID && nID <= e->nLastID) return e;
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  UINT message = WM_COMMAND;
  UINT code = static_cast<UINT>(nCode);
  if (code != CN_UPDATE_COMMAND_UI) {
    // A packed code is split: MAKELONG(code, WM_NOTIFY) looks for WM_NOTIFY with that code, and a
    // high word of 0 means WM_COMMAND. The update code is kept out of this and compared whole.
    message = HIWORD(code) ? HIWORD(code) : WM_COMMAND;
    code = LOWORD(code);
  }
  const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, code, nID);
  if (entry == nullptr) return FALSE;
  if (pHandlerInfo != nullptr) {
    pHandlerInfo->pTarget = this;
    return TRUE;
  }
  AFX_MSGCALL call{this, nullptr, message, 0, 0, nID, static_cast<int>(code), pExtra, 0};
  return entry->pfn(call);
}

namespace {
std::vector<HCURSOR>& waitCursorStack() {
  static thread_local std::vector<HCURSOR> stack;
  return stack;
}
}  // namespace

void CCmdTarget::BeginWaitCursor() { waitCursorStack().push_back(SetCursor(LoadCursorA(nullptr, IDC_WAIT))); }

void CCmdTarget::EndWaitCursor() {
  if (waitCursorStack().empty()) return;
  // Nested waits unwind in reverse order, so only the outermost end brings back the cursor from
  // before the first wait.
  SetCursor(waitCursorStack().back());
  waitCursorStack().pop_back();
}

void CCmdTarget::RestoreWaitCursor() {
  if (!waitCursorStack().empty()) SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}
