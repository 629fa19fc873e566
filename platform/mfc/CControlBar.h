// CControlBar and its kinds CToolBar and CStatusBar: strips along the top or bottom of a
// frame that the frame lays out before its pane. At idle time each bar asks its frame, through
// CCmdUI, for the state of its items: a tool bar's buttons are enabled and checked by command
// id, a status bar's indicator panes are shown or blanked.
// Drawing is plain: buttons as raised boxes with their bitmap slice (flat tool bars,
// TBSTYLE_FLAT, raise a button only while the pointer is on it), panes as sunken boxes.
// A bar with CBRS_TOOLTIPS shows the tip of the button under the pointer (the text after '\n' of
// the command's string, or what the frame answers to TTN_NEEDTEXT); with CBRS_FLYBY the status
// bar shows the command's prompt meanwhile. A tool bar answers the tool-bar control's messages,
// so GetToolBarCtrl() works on the bar's own window.
// Deliberately absent: docking, floating and customising bars.
#pragma once

#include <vector>

#include "AfxCommonControls.h"
#include "CWnd.h"

class CFrameWnd;

#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_TOP CBRS_ALIGN_TOP
#define CBRS_BOTTOM CBRS_ALIGN_BOTTOM
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_SIZE_DYNAMIC 0x0080L
#define CBRS_GRIPPER 0x00400000L
#define CBRS_ALL 0x0040FFFFL

#define TBBS_BUTTON 0x0000
#define TBBS_SEPARATOR 0x0001
#define TBBS_CHECKBOX 0x0002
#define TBBS_CHECKED 0x0100
#define TBBS_INDETERMINATE 0x1000
#define TBBS_DISABLED 0x0400
#define TBBS_PRESSED 0x0200
#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS 0x0100
#define SBPS_POPOUT 0x0200
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000


class CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)
 public:
  ~CControlBar() override;
  virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) = 0;
  virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;
  DWORD GetBarStyle() const { return m_dwStyle; }
  void SetBarStyle(DWORD style) { m_dwStyle = style; }
  void EnableDocking(DWORD) {}
  BOOL IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }

  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM);
  afx_msg void OnPaint();
  // Notifications the bar does not take (a tip's TTN_NEEDTEXT) go on to its owner, the frame.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  DWORD m_dwStyle = 0;
  CFrameWnd* m_pDockSite = nullptr;

 protected:
  CControlBar() = default;
  // The CBRS_ styles stay the bar's; the rest, with the control's own styles, are the window's.
  BOOL CreateBar(CWnd* parent, DWORD style, UINT id, DWORD controlStyle = 0);
  virtual void DrawItems(CDC* dc) = 0;

  DECLARE_MESSAGE_MAP()
};

class CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)
 public:
  CToolBar() = default;
  ~CToolBar() override;
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
  BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = 0, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                CRect borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);
  // The bitmap of the buttons (a row of 16 x 15 images by default).
  BOOL LoadBitmap(UINT id);
  BOOL LoadToolBar(UINT id);
  BOOL SetButtons(const UINT* ids, int count);
  void SetSizes(SIZE button, SIZE image) { m_sizeButton = button, m_sizeImage = image; }

  int GetCount() const { return static_cast<int>(m_buttons.size()); }
  int CommandToIndex(UINT id) const;
  UINT GetItemID(int index) const;
  UINT GetButtonStyle(int index) const;
  void SetButtonStyle(int index, UINT style);
  void GetItemRect(int index, LPRECT rect) const;
  BOOL IsButtonEnabled(UINT id) const;
  void EnableButton(UINT id, BOOL enable);

  // The bar's window, spoken to as the tool-bar control.
  CToolBarCtrl& GetToolBarCtrl() const;

  CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The button under a point: its command, its rectangle, and its text asked of the frame.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg LRESULT OnMouseLeave(WPARAM, LPARAM);

 protected:
  void DrawItems(CDC* dc) override;
  int ButtonAt(CPoint point) const;

  struct Button {
    UINT id;
    UINT style;
    int image;
  };
  std::vector<Button> m_buttons;
  CSize m_sizeButton{23, 22};
  CSize m_sizeImage{16, 15};
  HBITMAP m_hBitmap = nullptr;
  int m_nHover = -1;  // the button under the pointer, for flat bars
  // Not a second owner of the window: a view of it that sends the control's messages.
  mutable CToolBarCtrl m_toolBarCtrl;

  DECLARE_MESSAGE_MAP()
};

class CStatusBar : public CControlBar {
  DECLARE_DYNAMIC(CStatusBar)
 public:
  CStatusBar() = default;
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
  // The panes: ID_SEPARATOR makes the stretching message pane; other ids take their text from
  // the string of the same id.
  BOOL SetIndicators(const UINT* ids, int count);
  int GetCount() const { return static_cast<int>(m_panes.size()); }
  int CommandToIndex(UINT id) const;
  UINT GetItemID(int index) const;
  BOOL SetPaneText(int index, LPCSTR text, BOOL update = TRUE);
  CString GetPaneText(int index) const;
  void GetPaneText(int index, CString& text) const { text = GetPaneText(index); }
  UINT GetPaneStyle(int index) const;
  void SetPaneStyle(int index, UINT style);
  void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
  void SetPaneInfo(int index, UINT id, UINT style, int width);

  CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void DrawItems(CDC* dc) override;
  static int TextWidthInBarFont(const CString& text);

  struct Pane {
    UINT id;
    UINT style;
    int width;
    CString text;
  };
  std::vector<Pane> m_panes;
};
