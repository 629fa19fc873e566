// The application's profile in the layer's registry, and the command line.
#include <gtest/gtest.h>

#include "afxwin.h"
#include "winreg.h"

namespace {

// Writes, reads back and removes profile values, carries a recent file list from one application
// object to the next, and runs sample command lines through the parser. Registry key, application
// name and section together form the path below HKEY_CURRENT_USER\Software, so SetRegistryKey
// comes before the profile calls.
TEST(WinAppProfile, ValuesLiveUnderTheCompanyAndApplicationKey) {
  CWinApp app("VT32 Profile Test");
  app.SetRegistryKey("Quillon Data");
  const char* section = "System Program Options";
  // The two bytes above 0x7F check that text outside ASCII comes back unchanged.
  EXPECT_TRUE(app.WriteProfileString(section, "DefaultFolder", "C:\\Lists\\\xC9t\xE9"));
  EXPECT_TRUE(app.WriteProfileInt(section, "FileListCount", 7));
  EXPECT_STREQ(app.GetProfileString(section, "DefaultFolder"), "C:\\Lists\\\xC9t\xE9");
  EXPECT_EQ(app.GetProfileInt(section, "FileListCount", 10), 7u);
  // The default of 10 differs from the stored 7, so the result tells a found value from a missing
  // one.
  EXPECT_EQ(app.GetProfileInt(section, "Missing", 10), 10u);
  EXPECT_STREQ(app.GetProfileString(section, "Missing", "fallback"), "fallback");

  // The values are where other programs of the company look for them.
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Quillon Data\\VT32 Profile Test\\System Program Options", 0,
                          KEY_READ, &key),
            ERROR_SUCCESS);
  // size goes in as the room in value, so it has to be set before the query.
  DWORD type = 0, value = 0, size = sizeof value;
  EXPECT_EQ(RegQueryValueExA(key, "FileListCount", nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(value, 7u);
  RegCloseKey(key);

  // A NULL value removes the entry, a NULL entry the whole section.
  EXPECT_TRUE(app.WriteProfileString(section, "DefaultFolder", nullptr));
  EXPECT_STREQ(app.GetProfileString(section, "DefaultFolder", "gone"), "gone");
  EXPECT_TRUE(app.WriteProfileString(section, nullptr, nullptr));
  EXPECT_EQ(app.GetProfileInt(section, "FileListCount", 10), 10u);
}

TEST(WinAppProfile, RecentFilesPersistNewestFirst) {
  {
    CWinApp app("VT32 Recent Test");
    app.SetRegistryKey("Quillon Data");
    // With room for two, the list goes a; b, a; A, b; c, A. The match ignores case, the newest
    // spelling is kept and b drops out. Entries left by an earlier run are pushed out in the same
    // way.
    app.LoadStdProfileSettings(2);
    app.AddToRecentFileList("C:\\a.rq7");
    app.AddToRecentFileList("C:\\b.rq7");
    app.AddToRecentFileList("C:\\A.RQ7");  // the same file again moves to the top
    app.AddToRecentFileList("C:\\c.rq7");
    app.SaveStdProfileSettings();
  }
  // A new object with the same name and registry key, so its list can come only from what was
  // saved.
  CWinApp app("VT32 Recent Test");
  app.SetRegistryKey("Quillon Data");
  app.LoadStdProfileSettings(2);
  ASSERT_EQ(app.m_pRecentFileList->GetSize(), 2);
  EXPECT_STREQ((*app.m_pRecentFileList)[0], "C:\\c.rq7");
  EXPECT_STREQ((*app.m_pRecentFileList)[1], "C:\\A.RQ7");
}

TEST(CommandLine, ParsesFileShellCommandAndFlags) {
  struct Case {
    const char* commandLine;
    int shellCommand;
    const char* fileName;
  };
  // Quotes keep a blank inside a file name, while an unquoted one ends it, so the trailing 34 does
  // not become part of the name. Flags may start with a slash or a dash.
  const Case cases[] = {
      {"", CCommandLineInfo::FileNew, ""},
      {"C:\\Data\\JOB.QEV 34", CCommandLineInfo::FileOpen, "C:\\Data\\JOB.QEV"},
      {"\"C:\\My Lists\\list.dbf\"", CCommandLineInfo::FileOpen, "C:\\My Lists\\list.dbf"},
      {"/p report.rq7", CCommandLineInfo::FilePrint, "report.rq7"},
      {"-Unregserver", CCommandLineInfo::AppUnregister, ""},
      // A Linux absolute path is a file, not a flag; "/p" alone stays the print flag.
      {"/home/user/lists/list.dbf 34", CCommandLineInfo::FileOpen, "/home/user/lists/list.dbf"},
      {"/p /home/user/report.rq7", CCommandLineInfo::FilePrint, "/home/user/report.rq7"},
  };
  for (const Case& c : cases) {
    CWinApp app("VT32 Command Test");
    CString line(c.commandLine);
    // The application gets a pointer into line's buffer, so line has to stay alive and unchanged
    // until the parse is done.
    app.m_lpCmdLine = line.GetBuffer(line.GetLength());
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, c.shellCommand) << c.commandLine;
    EXPECT_STREQ(info.m_strFileName, c.fileName) << c.commandLine;
  }
}

}  // namespace
