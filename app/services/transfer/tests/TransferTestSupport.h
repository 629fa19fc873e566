// What the transfer tests share: a registry, a program folder and a clock of their own, the
// settings written as a user would set them, the message boxes answered through the test
// driver and remembered, and, after every test, a search of the sandbox and of every shown
// text for the accounts' passwords.
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "InternetTransfer.h"
#include "Serv_Proc_Waiting.h"
#include "test_http_server.h"
#include "TransferEnvironment.h"
#include "TransferSettings.h"
#include "services_wait_resources.h"
#include "ui_driver.h"
#include "wininet.h"

namespace transfertest {

// The default passwords of the two accounts: they must never be written anywhere.
const char kServicePassword[] = "tabu9kev";
const char kProbePassword[] = "pdvarigoxq";

inline void fixedClock(SYSTEMTIME* time) {
  *time = SYSTEMTIME{};
  time->wYear = 2026;
  time->wMonth = 12;
  time->wDay = 28;
  time->wHour = 13;
  time->wMinute = 0;
}
// "On 12/28/2026 at 01:00 PM - PASSIVE MODE - ": what the fixed clock puts before each line.
const char kPassive[] = "On 12/28/2026 at 01:00 PM - PASSIVE MODE - ";

inline void useOwnRegistry() {
  static bool done = false;
  if (done) return;
  done = true;
  // Before the first registry call: parallel test processes must not share settings.
  setenv("VANTREL_REGISTRY", testnet::makeTemporaryFolder("registry").c_str(), 1);
}

inline void findInFiles(const std::string& folder, const std::string& needle, std::vector<std::string>& hits) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string path = folder + "/" + name;
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      findInFiles(path, needle, hits);
    } else if (S_ISREG(info.st_mode) && testnet::readWholeFile(path).find(needle) != std::string::npos) {
      hits.push_back(path);
    }
  }
  closedir(dir);
}

class TransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    useOwnRegistry();
    register_services_wait_resources();
    folder_ = testnet::makeTemporaryFolder("program");
    TransferEnvironment::SetProgramFolder(folder_.c_str());
    TransferEnvironment::SetClock(fixedClock);
    TransferEnvironment::SetServerReachable(1);
    wininet::setConnectedState(wininet::ConnectedState::Online);
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, TransferSettings::kKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    RegCloseKey(key);
    RegDeleteKeyA(HKEY_CURRENT_USER, TransferSettings::kKeyPath);
    setSetting(TransferSettings::kTrustStore, testnet::certificates().trustedCa);
    setSetting(TransferSettings::kTimeout, 5000);
  }

  void TearDown() override {
    EXPECT_EQ(driver.pendingAnswers(), 0u) << "a message box that was expected did not appear";
    for (const char* password : {kServicePassword, kProbePassword}) {
      for (const std::string& text : boxes) EXPECT_EQ(text.find(password), std::string::npos) << text;
      std::vector<std::string> hits;
      findInFiles(VANTREL_TEST_SANDBOX_DIR, password, hits);
      EXPECT_TRUE(hits.empty()) << "a password was written to " << hits.front();
    }
    TransferEnvironment::SetProgramFolder(nullptr);
    TransferEnvironment::SetClock(nullptr);
    TransferEnvironment::SetServerReachable(0);
    wininet::setConnectedState(wininet::ConnectedState::Host);
  }

  static void setSetting(const char* name, const std::string& value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, TransferSettings::kKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), (DWORD)value.size() + 1);
    RegCloseKey(key);
  }
  static void setSetting(const char* name, DWORD value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, TransferSettings::kKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
  }
  // Points the upload, download and status addresses at a server.
  void useServer(const testnet::TestHttpServer& server) {
    setSetting(TransferSettings::kUploadAddress, server.origin());
    setSetting(TransferSettings::kDownloadAddress, server.origin());
    setSetting(TransferSettings::kStatusAddress, server.origin());
  }

  // The next message box: its text is kept and the button `answer` pressed.
  void expectBox(int answer = IDOK) {
    driver.answerNextMessageBox([this, answer](const uitest::DialogInfo& box) {
      boxes.push_back(box.text);
      return answer;
    });
  }

  std::string logText() const { return testnet::readWholeFile(folder_ + "/vt_ftp.log"); }
  // The log's lines without the time stamp and mode column the fixed clock gives them.
  std::vector<std::string> logLines() const {
    std::vector<std::string> lines;
    std::string text = logText();
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (line.compare(0, strlen(kPassive), kPassive) == 0) line.erase(0, strlen(kPassive));
      lines.push_back(line);
      start = end + 2;
    }
    return lines;
  }
  std::string programFolder() const { return folder_ + "/"; }

  uitest::Driver driver;
  std::vector<std::string> boxes;
  InternetTransfer transfer{};
  std::string folder_;
};

inline std::string packageBytes(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + (i >> 9)) & 0xFF);
  return bytes;
}

}  // namespace transfertest
