// CFrameWnd: a window that holds a view (the pane 0xE900) and its control bars, owns the
// menu and accelerators of its resource, routes commands to its active view first, then to
// itself and the application, updates menu items through CCmdUI when a menu opens, and lays
// its bars and pane out (RecalcLayout). SetActiveView tells the old and the new view about the
// change (OnActivateView with FALSE, then TRUE).
#pragma once

#include "AfxColl.h"
#include "CCreateContext.h"
#include "CWnd.h"

class CControlBar;
class CDocument;
class CView;

// Frame styles of LoadFrame.
#define FWS_ADDTOTITLE 0x00008000L
#define FWS_PREFIXTITLE 0x00004000L
#define FWS_SNAPTOBARS 0x00002000L

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)
 public:
  static const CRect rectDefault;

  CFrameWnd() = default;
  ~CFrameWnd() override;

  BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style = WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
              CWnd* parent = nullptr, LPCSTR menuName = nullptr, DWORD exStyle = 0, CCreateContext* context = nullptr);
  virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                         CCreateContext* context = nullptr);
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
  // Creates the context's view as a child with the id (the first pane by default).
  CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);

  virtual CDocument* GetActiveDocument();
  CView* GetActiveView() const { return m_pViewActive; }
  void SetActiveView(CView* view, BOOL notify = TRUE);
  virtual CFrameWnd* GetActiveFrame() { return this; }
  virtual void ActivateFrame(int show = -1);
  virtual void InitialUpdateFrame(CDocument* document, BOOL makeVisible);
  virtual void RecalcLayout(BOOL notify = TRUE);
  virtual void OnUpdateFrameTitle(BOOL addToTitle);
  void UpdateFrameTitleForDocument(LPCSTR documentName);
  void SetTitle(LPCSTR title) { m_strTitle = title; }
  CString GetTitle() const { return m_strTitle; }
  virtual void SetMessageText(LPCSTR text);
  void SetMessageText(UINT id);
  // The status-bar text of a command or string id: the string's part before its line break.
  virtual void GetMessageString(UINT id, CString& message) const;
  BOOL IsFrameWnd() const { return TRUE; }

  // Control bars.
  void AddControlBar(CControlBar* bar);
  void RemoveControlBar(CControlBar* bar);
  CControlBar* GetControlBar(UINT id);
  void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
  void EnableDocking(DWORD) {}
  void DockControlBar(CControlBar*, UINT = 0, LPCRECT = nullptr) {}

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  void PostNcDestroy() override;

  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnDestroy();
  afx_msg void OnClose();
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
  // The status bar shows the prompt of the menu item selected, and the idle message again when
  // the menu closes.
  afx_msg void OnMenuSelect(UINT item, UINT flags, HMENU menu);
  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM);
  afx_msg LRESULT OnSetMessageString(WPARAM, LPARAM);
  afx_msg void OnUpdateKeyIndicator(CCmdUI* cmdUI);
  afx_msg void OnUpdateControlBarMenu(CCmdUI* cmdUI);
  afx_msg BOOL OnBarCheck(UINT id);
  // A tool's tip: the part after '\n' of the string of the tool's command (or control) id.
  afx_msg BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);

  HACCEL m_hAccelTable = nullptr;
  HMENU m_hMenuDefault = nullptr;
  UINT m_nIDHelp = 0;
  BOOL m_bAutoMenuEnable = TRUE;
  CString m_strTitle;

 protected:
  // The frame's title: the first part of the resource's string, up to its first '\n'.
  static CString TitleFromResource(UINT resourceId);
  // The rectangle left for the pane once the bars are placed (client coordinates).
  CRect LayoutControlBars();

  CView* m_pViewActive = nullptr;
  CPtrList m_listControlBars;

  DECLARE_MESSAGE_MAP()
};
