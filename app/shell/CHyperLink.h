// The program's link control and its one way of opening a web page or a document. Attached to
// a static text it shows the text in the link colour (the hover colour while the mouse is over
// it, underlined), a hand cursor, fits its window to the text and opens its target on a click.
// Without a window, OpenLink opens an address as the shell does, falling back to the program
// registered for ".htm".
// Only http, https, mailto and file addresses, addresses without a scheme ("host/path", opened
// as http) and existing local files are opened: a link never starts an arbitrary program.
#pragma once

#include "afxwin.h"

class CHyperLink : public CStatic {
 public:
  CHyperLink();
  ~CHyperLink() override;

  void SetTarget(CString target);
  CString GetTarget() const { return m_strTarget; }
  // Above 32 on success; else a shell error code (0 when the fallback's program could not be
  // started). Shows nothing.
  int OpenLink(const char* target, int showCommand);
  // Whether a target is of a kind a link may open.
  static bool IsOpenableTarget(const char* target);

  virtual void ShowOpenError(int code);
  virtual LONG ReadRegistryDefault(HKEY root, const char* subkey, char* out);
  virtual void FitToText();
  virtual void LoadHandCursor();

  BOOL PreTranslateMessage(MSG* msg) override;

  COLORREF m_crLink;
  COLORREF m_crHover;
  BOOL m_bHover = FALSE;
  BOOL m_bUnderline = TRUE;
  BOOL m_bFitToText = TRUE;

  static constexpr int kCommandSize = 520;
  static constexpr int kValueSize = 260;

 protected:
  void PreSubclassWindow() override;
  afx_msg HBRUSH CtlColor(CDC* dc, UINT controlType);
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnClicked();

  DECLARE_MESSAGE_MAP()

 private:
  int OpenWithHtmlHandler(const char* target, int shellResult);

  CString m_strTarget;
  CFont m_font;
  HCURSOR m_hLinkCursor = nullptr;
};
