// The base of the program's property pages: keeps the Tab key moving the focus while a
// process screen runs, as GlbDlg does for dialogs.
#pragma once

#include "afxdlgs.h"

class GlbDlgP : public CPropertyPage {
 public:
  explicit GlbDlgP(UINT templateId);

  BOOL PreTranslateMessage(MSG* msg) override;
};
