// The start-up as a user meets it beyond the command line: the update offer answered No and
// Yes against a version page of this test, components that fail to register, an update
// archive with a code through the whole start-up, and a settings file that the storage layer
// refuses.
#include "../../../platform/wininet/tests/support/test_http_server.h"
#include "ListProgramTest.h"
#include "TransferSettings.h"

namespace {

using namespace listtest;
using testnet::TestHttpServer;

class StartUp : public ListProgram {
 protected:
  void setSetting(const char* name, const std::string& value) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, TransferSettings::kKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>(value.size() + 1));
    ::RegCloseKey(key);
  }
  // The version page offers build 4502 of this release, downloadable under its own host.
  void offerNewerBuild(TestHttpServer& server) {
    setSetting(TransferSettings::kTrustStore, testnet::certificates().trustedCa);
    setSetting(TransferSettings::kVersionPage,
               "https://localhost:" + std::to_string(server.port()) + "/kr8/versionxxx.asp");
    server.setRules(R"([{"method": "POST", "path": "/kr8/versionxxx.asp", "action": "status", "code": 200,
        "body": "<VersionInfo><VersionNumber1>6.0.0</VersionNumber1><VersionNumber2>4502</VersionNumber2><Filesize>1</Filesize><FTPDownload>localhost/setup/VT32Setup.exe</FTPDownload></VersionInfo>"}])");
  }
  void answerUpdateOffer(const char* answer, bool noticeShown) {
    TestHttpServer server(TestHttpServer::Tls::Good);
    offerNewerBuild(server);
    writeTable(file("AFTER.DBF"), {{"Ann", "Ames"}});
    expectBox("New version of Vantrel is available. \nDownload now?", answer);
    if (noticeShown) expectBox("https://localhost/setup/VT32Setup.exe", "&OK");
    ASSERT_TRUE(start(file("AFTER.DBF")));
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    EXPECT_EQ(app->m_update.m_nUpdateMode, 2);
    EXPECT_EQ(server.requests().size(), 1u);
    ASSERT_NE(document(), nullptr) << "start-up went on to the list";
    EXPECT_STREQ(document()->GetTitle(), "AFTER (1 record)");
  }
  std::string programFolder() {
    char self[4096] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return "";
    std::string path = self;
    return path.substr(0, path.rfind('/') + 1);
  }
};

TEST_F(StartUp, AnUpdateOfferAnsweredNoLetsTheProgramStart) { answerUpdateOffer("&No", false); }

// The program downloads nothing: it says where the new release is, and start-up goes on.
TEST_F(StartUp, AnUpdateOfferAnsweredYesShowsWhereTheReleaseIsAndTheProgramStarts) { answerUpdateOffer("&Yes", true); }

TEST_F(StartUp, ComponentsThatFailToRegisterAreIgnored) {
  ASSERT_FALSE(programFolder().empty());
  ASSERT_EQ(::access((programFolder() + "libShellTestFailing.so").c_str(), F_OK), 0);
  ASSERT_EQ(::access((programFolder() + "libShellTestNoExport.so").c_str(), F_OK), 0);
  struct Case {
    const char* name;
    bool registered;
  } cases[] = {{"ShellTestFailing.dll", false}, {"ShellTestNoExport.dll", false}, {"Ondrel2.dll", true}};
  for (const Case& c : cases) EXPECT_EQ(CKR8W32App::RegisterComponentDll(c.name), c.registered) << c.name;
  // The start-up registers its two components whatever they answer.
  ASSERT_TRUE(start(""));
  EXPECT_NE(main(), nullptr);
}

TEST_F(StartUp, AnUpdateArchiveAndItsCodeOpenTheListOnTheServicesScreen) {
  // A list the program prepared before: it has its settings file.
  writeTable(file("QEVLIST.DBF"), {{"Bo", "Bell"}, {"Cy", "Cole"}});
  ASSERT_TRUE(start(file("QEVLIST.DBF")));
  TearDown();
  SetUp();
  ASSERT_EQ(::access(file("QEVLIST.RQ7").c_str(), F_OK), 0);
  // The other product names the archive's list in its file beside the program.
  std::string archive = "X" + std::to_string(::getpid());
  std::string profile = programFolder() + "PARCELON.INI";
  ::WritePrivateProfileStringA("Associated Files Section", archive.c_str(), file("QEVLIST.DBF").c_str(), profile.c_str());
  std::ofstream(file(archive + ".QEV")) << "x";
  ASSERT_TRUE(start(file(archive + ".QEV") + " 34"));
  ::WritePrivateProfileStringA("Associated Files Section", archive.c_str(), nullptr, profile.c_str());
  EXPECT_EQ(app->m_nCommandCode, 34);
  EXPECT_EQ(profileInt("QEVFileSection", "UsingQEVFile", 7), 1u);
  CKR8W32Doc* doc = document();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(doc->IsUpdateArchive());
  EXPECT_STREQ(doc->GetUpdateArchivePath(), file(archive + ".QEV").c_str());
  EXPECT_STREQ(doc->GetTitle(), "QEVLIST (2 records)");
  ASSERT_NE(view(), nullptr);
  EXPECT_NE(view()->GetBanner(), nullptr) << "the services screen, not the category panel";
  EXPECT_EQ(view()->GetPanel(), nullptr);
  EXPECT_FALSE(doc->IsCommandEnabled(ID_PROCESS_UPDATE_LIST));
}

TEST_F(StartUp, ASettingsFileTheStorageRefusesIsReportedAndTheProgramGoesOn) {
  writeTable(file("HURT.DBF"), {{"Di", "Dunn"}});
  ASSERT_TRUE(start(""));
  ASSERT_NE(app->OpenDocumentFile(file("HURT.DBF").c_str()), nullptr);
  app->CloseAllDocuments(TRUE);
  // The compound file's header stays; the sectors it points to are gone.
  std::string whole = readAll(file("HURT.RQ7"));
  ASSERT_GT(whole.size(), 1024u);
  std::ofstream(file("HURT.RQ7"), std::ios::binary | std::ios::trunc) << whole.substr(0, 512);
  expectBox("OLE Failed on Open", "&OK");
  EXPECT_EQ(app->OpenDocumentFile(file("HURT.DBF").c_str()), nullptr);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_EQ(app->GetOpenDocumentCount(), 0);
  EXPECT_EQ(readAll(file("HURT.RQ7")), whole.substr(0, 512)) << "the damaged file is left for the user";
  // The program still opens other lists.
  writeTable(file("WHOLE.DBF"), {{"Ed", "Eve"}});
  ASSERT_NE(app->OpenDocumentFile(file("WHOLE.DBF").c_str()), nullptr);
  EXPECT_STREQ(document()->GetTitle(), "WHOLE (1 record)");
}

}  // namespace
