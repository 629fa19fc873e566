// The update check over a table of version-page replies: the mode it finds, the texts it
// keeps, and that it writes and starts nothing.
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "../../../platform/wininet/tests/support/test_http_server.h"
#include "TransferSettings.h"
#include "UpdateCheck.h"
#include "afxwin.h"

using testnet::TestHttpServer;

namespace {

// Runs the update check against a local test server and compares its results with tables of
// expected ones. The check takes its version page and trust store from the registry, so the tests
// that contact a server first move the registry to a temporary folder and then write those
// settings. The server's rules must be in place before CheckForUpdate, and its recorded requests
// show afterwards what was asked. Folder and process listings taken around the reply table must
// match.
void useOwnRegistry() {
  static bool done = false;
  // Set once per process, so the tests here share one registry folder and settings written by one
  // remain for the next.
  if (!done) setenv("VANTREL_REGISTRY", testnet::makeTemporaryFolder("registry").c_str(), 1);
  done = true;
}

// A failed ASSERT leaves only this helper; the calling test runs on with the failure recorded.
void setSetting(const char* name, const std::string& value) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, TransferSettings::kKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  // The size includes the closing zero, as REG_SZ data requires.
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), (DWORD)value.size() + 1);
  RegCloseKey(key);
}

std::set<std::string> programFolderEntries() {
  char path[4096] = {};
  // readlink adds no closing zero and returns -1 on failure. The length is therefore used below,
  // and a failure ends as an empty folder name, which opendir refuses, giving an empty set.
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  std::string folder = std::string(path, length > 0 ? length : 0);
  folder = folder.substr(0, folder.rfind('/'));
  std::set<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    // Other test programs, running at the same time, write beside the program too: the main
    // frame its sponsor keys into "PARCELON.INI", and the start-up's connection check the
    // transfer log "vt_ftp.log". Neither is this check's doing.
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      // Compares only the start of the name, so files whose names extend these two are left out as
      // well.
      if (name.rfind("PARCELON.INI", 0) != 0 && name.rfind("vt_ftp.log", 0) != 0) names.insert(name);
    }
    closedir(dir);
  }
  return names;
}

// The kernel lists children per thread, so both readings have to come from the same thread to be
// comparable.
std::string childProcesses() {
  return testnet::readWholeFile("/proc/self/task/" + std::to_string(gettid()) + "/children");
}

// The values go into the XML unescaped, so they must hold no markup characters. The location is
// host and path without a scheme.
std::string reply(const char* version1, const char* version2, const char* location) {
  return std::string("<?xml version=\"1.0\"?><VersionInfo><Product>VantrelSetup</Product><VersionNumber1>") +
         version1 + "</VersionNumber1><VersionNumber2>" + version2 + "</VersionNumber2><Filesize>73400320</Filesize>"
         "<FTPDownload>" + location + "</FTPDownload></VersionInfo>";
}

}  // namespace

TEST(UpdateCheck, VersionsCompareComponentByComponent) {
  struct Case {
    const char* offered;
    int expected;
  } cases[] = {{"6.0.0", 0}, {"6.0.1", 1}, {"6.1", 1}, {"6.0", 0}, {"5.10.0", -1}, {"7", 1},
               {"10.0.0", 1}, {"", -1}, {"abc", -1}, {"6.0.0.1", 1}};
  // Components compare as numbers and missing ones count as 0: 5.10.0 is below 6.0.0, 10.0.0 is
  // above it and 6.0 equals it. Text without a number ranks below.
  for (const Case& c : cases) EXPECT_EQ(UpdateCheck::CompareVersions(c.offered, "6.0.0"), c.expected) << c.offered;
  // The reply table further down relies on this value: its modes hold only against an installed
  // 6.0.0.
  EXPECT_EQ(UpdateCheck::InstalledVersion(), "6.0.0");
}

TEST(UpdateCheck, DownloadHostMustLieUnderTheVersionPagesDomain) {
  struct Case {
    const char* host;
    const char* versionHost;
    bool under;
  } cases[] = {
      {"downloads.quillondata.com", "www.quillondata.com", true}, {"quillondata.com", "www.quillondata.com", true},
      {"evil.com", "www.quillondata.com", false},                 {"quillondata.com.evil.com", "www.quillondata.com", false},
      {"xquillondata.com", "www.quillondata.com", false},         {"DOWNLOADS.QuillonData.com:8443", "www.quillondata.com", true},
      {"anything.com", "quillondata.com", false},                 {"a.quillondata.com", "quillondata.com", true},
      {"downloads.localhost", "localhost", true},
  };
  for (const Case& c : cases) EXPECT_EQ(UpdateCheck::HostUnderDomain(c.host, c.versionHost), c.under) << c.host;
}

TEST(UpdateCheck, RepliesOfTheVersionPage) {
  useOwnRegistry();
  TestHttpServer server(TestHttpServer::Tls::Good);
  setSetting(TransferSettings::kTrustStore, testnet::certificates().trustedCa);
  // The port is known only once the server exists, so the address is stored after it is created.
  setSetting(TransferSettings::kVersionPage, "https://localhost:" + std::to_string(server.port()) + "/kr8/versionxxx.asp");
  // Mode 0 offers nothing, 1 a newer release and 2 a newer build of the same release. The location
  // splits at its first slash: downloads.localhost/a/b/setup.exe gives the host
  // downloads.localhost and the path a/b/setup.exe. Where the mode is 0, both texts must stay
  // empty, even if the reply named a location.
  struct Case {
    const char* name;
    int status;
    std::string body;
    int mode;
    const char* host;
    const char* path;
  } cases[] = {
      {"same release and build", 200, reply("6.0.0", "4501", "downloads.localhost/setup/VT32Setup.exe"), 0, "", ""},
      {"newer release", 200, reply("6.0.1", "1", "downloads.localhost/setup/VT32Setup.exe"), 1, "downloads.localhost",
       "setup/VT32Setup.exe"},
      {"newer build", 200, reply("6.0.0", "4502", "localhost/VT32Setup.exe"), 2, "localhost", "VT32Setup.exe"},
      {"two-part release 6.1", 200, reply("6.1", "0", "downloads.localhost/a/b/setup.exe"), 1, "downloads.localhost",
       "a/b/setup.exe"},
      {"older release 5.10.0", 200, reply("5.10.0", "4501", "downloads.localhost/setup.exe"), 0, "", ""},
      {"lower-case element names", 200,
       "<versioninfo><versionnumber1>9.0.0</versionnumber1><versionnumber2>9999</versionnumber2></versioninfo>", 0, "", ""},
      {"not XML", 200, "<html>Service Unavailable", 0, "", ""},
      {"status 500", 500, reply("9.0.0", "9999", "downloads.localhost/setup.exe"), 0, "", ""},
      {"download host outside the domain", 200, reply("9.0.0", "9999", "downloads.evil.example/setup.exe"), 0, "", ""},
  };
  // Taken before the first check, as the baseline for the comparison after the loop.
  std::set<std::string> before = programFolderEntries();
  std::string children = childProcesses();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string body = c.body;
    std::string escaped;
    for (char ch : body) {
      // The body is placed inside a JSON string, so quotes and backslashes need a backslash:
      // version="1.0" becomes version=\"1.0\". The bodies hold no line breaks or other characters
      // that would need more.
      if (ch == '"' || ch == '\\') escaped += '\\';
      escaped += ch;
    }
    server.setRules("[{\"method\": \"POST\", \"path\": \"/kr8/versionxxx.asp\", \"action\": \"status\", \"code\": " +
                    std::to_string(c.status) + ", \"body\": \"" + escaped + "\"}]");
    // A fresh object for each case, so no mode or text carries over from the one before.
    UpdateCheck check;
    EXPECT_EQ(check.CheckForUpdate() != FALSE, c.mode != 0);
    EXPECT_EQ(check.m_nUpdateMode, c.mode);
    EXPECT_STREQ(check.m_szUpdateInfo[0], c.host);
    EXPECT_STREQ(check.m_szUpdateInfo[1], c.path);
    if (c.mode) {
      EXPECT_EQ(check.GetReleaseNotice(), std::string("The new release of Vantrel is available at\n\nhttps://") + c.host +
                                              "/" + c.path +
                                              "\n\nPlease download it from there and install it the same way this "
                                              "release was installed.");
    } else {
      check.DownloadSetup();  // nothing offered: nothing shown
    }
  }
  auto requests = server.requests();
  // One request per case, so the failing replies, status 500 among them, are not asked for again.
  // It also guards the access to requests[0] below.
  ASSERT_EQ(requests.size(), std::size(cases));
  EXPECT_NE(requests[0].postedBody.find("<ForceUpdate>0</ForceUpdate>"), std::string::npos) << requests[0].postedBody;
  EXPECT_EQ(requests[0].postedBody.rfind("<?xml version=\"1.0\"?><VersionInfo><Product>VantrelSetup</Product>", 0), 0u);
  EXPECT_EQ(programFolderEntries(), before);
  EXPECT_EQ(childProcesses(), children);
}

TEST(UpdateCheck, ForceUpdateOnlyChangesTheRequest) {
  useOwnRegistry();
  CWinApp app("Vantrel");
  app.SetRegistryKey("Quillon Data");
  // Written through the application object after its registry key is set, so the entry lies in the
  // profile and not among the transfer settings.
  app.WriteProfileInt("Force Update Section", "Force Update", 1);
  TestHttpServer server(TestHttpServer::Tls::Good);
  setSetting(TransferSettings::kTrustStore, testnet::certificates().trustedCa);
  setSetting(TransferSettings::kVersionPage, "https://localhost:" + std::to_string(server.port()) + "/kr8/versionxxx.asp");
  server.setRules(R"([{"method": "POST", "path": "/kr8/versionxxx.asp", "action": "status", "code": 200,
                       "body": "<VersionInfo><VersionNumber1>6.0.0</VersionNumber1><VersionNumber2>4501</VersionNumber2></VersionInfo>"}])");
  UpdateCheck check;
  // The reply names the installed release and build, so the forced flag alone must not turn it
  // into an offer.
  EXPECT_FALSE(check.CheckForUpdate());
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_NE(server.requests()[0].postedBody.find("<ForceUpdate>1</ForceUpdate>"), std::string::npos);
}

TEST(UpdateCheck, NoVersionPageOrPlainHttpAsksNothing) {
  useOwnRegistry();
  TestHttpServer server;
  // The prefix matches every path and the reply offers 9.0.0, so a request sent by mistake would
  // be answered with a newer release.
  server.setRules(R"([{"method": "POST", "prefix": "/", "action": "status", "code": 200,
                       "body": "<VersionInfo><VersionNumber1>9.0.0</VersionNumber1></VersionInfo>"}])");
  // Earlier tests may have left a version page in the shared registry. The result is not checked,
  // since the key may not exist yet.
  RegDeleteKeyA(HKEY_CURRENT_USER, TransferSettings::kKeyPath);
  UpdateCheck check;
  EXPECT_FALSE(check.CheckForUpdate());
  // Creates the key again with only the version page in it, now at the address of a server started
  // without TLS.
  setSetting(TransferSettings::kVersionPage, server.origin() + "/kr8/versionxxx.asp");
  EXPECT_FALSE(check.CheckForUpdate());
  EXPECT_EQ(check.m_nUpdateMode, 0);
  // Mode 0 could also follow from a rejected reply; the empty list shows that nothing was sent in
  // either attempt.
  EXPECT_TRUE(server.requests().empty());
}
