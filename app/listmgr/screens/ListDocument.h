// ListDocument: what the list manager's screens ask of the document of the list window they are
// shown in: its list, its title and the enable flags of its commands. The shell's list document
// implements it, so that the screens, which sit below the shell, never reach into it.
#pragma once

#include "afxwin.h"

class FileObject;

class ListDocument : public CDocument {
 public:
  virtual FileObject* GetFileObject() const = 0;
  virtual CString GetListPath() const = 0;
  virtual CString GetListName() = 0;
  // Titles the list window: prefix, then (with appendName) the list's name and record count.
  virtual void SetListTitle(LPCSTR prefix, bool appendName) = 0;
  virtual void DisableListCommands() = 0;
  // The stored service status of the list read again (after its records changed).
  virtual void ResetListStatus() = 0;
  virtual bool HasWalkSequence() const = 0;

  // The list document a screen shows, or null when the screen is not in a list window.
  static ListDocument* Of(CView* screen) {
    return screen ? dynamic_cast<ListDocument*>(screen->GetDocument()) : nullptr;
  }
};
