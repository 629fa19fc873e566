#include "GlbDlgP.h"

#include "ProcessTabRule.h"

GlbDlgP::GlbDlgP(UINT templateId) : CPropertyPage(templateId) {}

BOOL GlbDlgP::PreTranslateMessage(MSG* msg) {
  if (MoveFocusOnProcessTab(*this, *msg)) return TRUE;
  return CPropertyPage::PreTranslateMessage(msg);
}
