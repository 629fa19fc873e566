// CCmdTarget: an object that receives commands through its message map. OnCmdMsg looks up
// a command, a command-update request or a notification in the map chain of the object's
// class; the classes that route further (views to documents, frames to views and to the
// application) override it.
#pragma once

#include "AfxMsgMap.h"
#include "CObject.h"

class CCmdTarget;

struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget() = default;

  // nCode is CN_COMMAND, CN_UPDATE_COMMAND_UI (pExtra a CCmdUI*), or a control notification
  // code packed with its message as MAKELONG(code, WM_COMMAND / WM_NOTIFY / reflected forms).
  // With pHandlerInfo the handler is only looked for, not called.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

  // The entry of this object's map chain for a message, or NULL.
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};
