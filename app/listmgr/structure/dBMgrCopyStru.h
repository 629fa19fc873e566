// Creates an empty dBase-family table with exactly the fields of another list, in the source's
// subtype. Not a window: made for one call and deleted.
#pragma once

#include <string>

class FileObject;

class dBMgrCopyStru {
 public:
  void SetSourceFile(FileObject* source) { m_pSource = source; }
  void SetTargetPath(const char* path) { m_strTargetPath = path ? path : ""; }
  // True when the table was created; false after the message.
  bool CopyStructure();

 private:
  FileObject* m_pSource = nullptr;
  std::string m_strTargetPath;
};
