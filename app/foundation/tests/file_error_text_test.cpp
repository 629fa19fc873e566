// The plain texts of failed file operations: each code the user can meet, on a file and on a
// list's settings file, and the codes that have none.
#include <gtest/gtest.h>

#include "FileErrorText.h"
#include "winerror.h"

namespace {

TEST(FileErrorText, SaysWhatHappenedAndWhatToDo) {
  struct Case {
    DWORD error;
    const char* folder;
    const char* text;
  } cases[] = {
      {ERROR_ACCESS_DENIED, "/srv/lists",
       "The folder /srv/lists is read-only, or you may not change it: copy the list into a folder of your own and "
       "open it there."},
      {ERROR_PATH_NOT_FOUND, "/gone", "The folder /gone does not exist."},
      {ERROR_PATH_NOT_FOUND, "", "The folder of the list does not exist."},
      {ERROR_DISK_FULL, "/srv", "The disk is full: make room on it and try again."},
      {ERROR_SHARING_VIOLATION, "/srv", "The file is in use by another window or program: close it there first."},
      {ERROR_FILENAME_EXCED_RANGE, "/srv", "The path is too long: choose a shorter folder or name."},
      {ERROR_FILE_NOT_FOUND, "/srv", ""},
      {0, "/srv", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FileErrorText(c.error, c.folder), c.text) << c.error;
}

TEST(FileErrorText, StorageResultsSpeakOfTheList) {
  struct Case {
    unsigned long result;
    const char* text;
  } cases[] = {
      {0x80030020ul, "The list is open in another Vantrel window: close it there first."},
      {0x80030021ul, "The list is open in another Vantrel window: close it there first."},
      {0x80030070ul, "The disk is full: make room on it and try again."},
      {0x80030005ul,
       "The folder /srv is read-only, or you may not change it: copy the list into a folder of your own and open it "
       "there."},
      {0x80070005ul, ""},  // not a storage result
      {0x800300FBul, ""},  // a damaged file: its own text says more
  };
  for (const Case& c : cases) EXPECT_EQ(StorageErrorText(static_cast<long>(c.result), "/srv"), c.text) << std::hex << c.result;
}

}  // namespace
