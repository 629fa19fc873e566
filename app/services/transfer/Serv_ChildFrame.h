// Serv_ChildFrame: the services frame, the one MDI child of the main window that holds the
// services' screens one at a time (welcome, file selection, the wizard, finish). It belongs to
// no document, has no caption and no maximize box, and no close guard; each screen fits the
// frame to its form and centres it. The application makes it once at start-up and keeps it
// until the main window closes.
#pragma once

#include "afxwin.h"

class Serv_ChildFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(Serv_ChildFrame)
 public:
  static constexpr const char* kTitle = "Service Frame";

  ~Serv_ChildFrame() override;

  // Makes the frame as a child of the main window, 1 x 1 until its first screen fits it.
  // `owner` is where its owner keeps it: the frame deletes itself with its window (the MDI
  // close keys close it too) and then clears it, so that nobody holds a frame that is gone.
  BOOL CreateInMain(CMDIFrameWnd* main, Serv_ChildFrame** owner);
  // The welcome screen with the start-up's connection outcome; with `openDocument` 1 the file
  // named then opens as a list document. False when that file did not open.
  BOOL OpenWelcomeScreen(int openDocument, const char* fileName, bool online);
  // The finish screen in place of the screen shown; `update` picks the update page.
  BOOL OpenFinishScreen(bool update);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void RemoveCaption();

  Serv_ChildFrame** m_pOwner = nullptr;
};
