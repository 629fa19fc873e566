// The settings of the transfers: addresses as written, machine values with a user value
// overriding, and the accounts' defaults.
#include "TransferTestSupport.h"

using transfertest::TransferTest;

TEST(ServerAddress, ReadsSchemeHostPortAndPath) {
  struct Case {
    const char* text;
    bool ok;
    bool secure;
    const char* host;
    WORD port;
    const char* basePath;
  } cases[] = {
      {"https://upload.quillondata.com", true, true, "upload.quillondata.com", 443, ""},
      {"http://upload.quillondata.com", true, false, "upload.quillondata.com", 80, ""},
      {"HTTPS://h.example:8443/vt/", true, true, "h.example", 8443, "/vt"},
      {"https://h.example/a/b", true, true, "h.example", 443, "/a/b"},
      {"http://[::1]:8080/vt", true, false, "[::1]", 8080, "/vt"},
      {"https://[::1]", true, true, "[::1]", 443, ""},
      {"https://[::1", false, false, "", 0, ""},
      {"https://[::1]x", false, false, "", 0, ""},
      {"https://user:pw@h.example", false, false, "", 0, ""},
      {"ftp://h.example", false, false, "", 0, ""},
      {"h.example", false, false, "", 0, ""},
      {"https://h.example:0", false, false, "", 0, ""},
      {"https://h.example:70000", false, false, "", 0, ""},
      {"https://h.example/../x", false, false, "", 0, ""},
      {"https://", false, false, "", 0, ""},
      {"", false, false, "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ServerAddress address;
    EXPECT_EQ(ServerAddress::Parse(c.text, address), c.ok);
    EXPECT_EQ(address.IsSet(), c.ok);
    EXPECT_EQ(address.secure, c.secure);
    EXPECT_EQ(address.host, c.host);
    EXPECT_EQ(address.port, c.port);
    EXPECT_EQ(address.basePath, c.basePath);
  }
}

TEST(ServerAddress, OnlyHttpsOrThisComputerKeepsTheDataPrivate) {
  struct Case {
    const char* text;
    bool thisComputer;
    bool keepsPrivate;
  } cases[] = {
      {"http://localhost:8080", true, true},        {"http://LOCALHOST", true, true},
      {"http://127.0.0.1", true, true},             {"http://127.200.3.4:81/vt", true, true},
      {"http://[::1]:8080", true, true},            {"https://upload.example", false, true},
      {"http://upload.example", false, false},      {"http://192.0.2.7", false, false},
      {"http://128.0.0.1", false, false},           {"http://localhost.example", false, false},
      {"http://127.0.0.1.example", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ServerAddress address;
    ASSERT_TRUE(ServerAddress::Parse(c.text, address));
    EXPECT_EQ(address.IsThisComputer(), c.thisComputer);
    EXPECT_EQ(address.KeepsDataPrivate(), c.keepsPrivate);
  }
}

TEST(TransferSettings, AFileGetsTheDeadlineAndItsSizeAtTheFloorRate) {
  TransferSettings settings;
  settings.requestDeadlineMs = 60000;
  settings.floorRate = 4096;
  EXPECT_EQ(settings.DeadlineForFile(0), 60000u);
  EXPECT_EQ(settings.DeadlineForFile(4096 * 10), 70000u);
  EXPECT_EQ(settings.DeadlineForFile(0xFFFFFFFFull * 4096), 0xFFFFFFFEu);  // held, never wrapped
  settings.floorRate = 0;
  EXPECT_EQ(settings.DeadlineForFile(1 << 30), 60000u);
  settings.requestDeadlineMs = 0;
  EXPECT_EQ(settings.DeadlineForFile(1 << 30), 0u);  // no deadline set: none for files either
}

TEST_F(TransferTest, UserValuesOverrideMachineValuesAndAccountsKeepTheirDefaults) {
  HKEY machine = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, TransferSettings::kKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &machine, nullptr),
            ERROR_SUCCESS);
  auto setMachine = [&](const char* name, const char* value) {
    RegSetValueExA(machine, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), (DWORD)strlen(value) + 1);
  };
  setMachine(TransferSettings::kUploadAddress, "https://machine-upload.example");
  setMachine(TransferSettings::kDownloadAddress, "https://machine-download.example");
  setMachine(TransferSettings::kTimeout, "12000");
  setSetting(TransferSettings::kUploadAddress, "https://user-upload.example:444");
  TransferSettings settings = TransferSettings::Load();
  EXPECT_EQ(settings.upload.host, "user-upload.example");
  EXPECT_EQ(settings.upload.port, 444);
  EXPECT_EQ(settings.download.host, "machine-download.example");
  EXPECT_FALSE(settings.status.IsSet());
  EXPECT_EQ(settings.timeoutMs, 5000u);  // the fixture's user value
  RegDeleteValueA(machine, TransferSettings::kTimeout);
  RegCloseKey(machine);
  EXPECT_EQ(settings.serviceUser, "quillondata\\VT32_USR");
  EXPECT_EQ(settings.servicePassword, transfertest::kServicePassword);
  EXPECT_EQ(settings.probeUser, "quillondata\\VT_Start");
  EXPECT_EQ(settings.probePassword, transfertest::kProbePassword);
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, TransferSettings::kKeyPath);
}
