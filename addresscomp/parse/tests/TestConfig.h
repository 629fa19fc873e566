// A configuration file for one test: written into a folder of its own under TMPDIR and removed
// with the object.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace parse_test {

class TempConfig {
 public:
  explicit TempConfig(const std::string& text, const std::string& fileName = "duZari.cfg") {
    const char* base = std::getenv("TMPDIR");
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    m_folder = std::string(base && *base ? base : "/tmp") + "/parse-" + test->test_suite_name() + "-" +
               test->name() + "-" + std::to_string(getpid()) + "-" + std::to_string(s_counter++);
    std::filesystem::create_directories(m_folder);
    m_path = m_folder + "/" + fileName;
    FILE* file = std::fopen(m_path.c_str(), "wb");
    if (file) {
      std::fwrite(text.data(), 1, text.size(), file);
      std::fclose(file);
    }
  }
  ~TempConfig() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  TempConfig(const TempConfig&) = delete;
  TempConfig& operator=(const TempConfig&) = delete;

  const char* folder() const { return m_folder.c_str(); }
  const char* path() const { return m_path.c_str(); }

 private:
  static inline int s_counter = 0;
  std::string m_folder;
  std::string m_path;
};

// The same text with every line end written as CR, LF or CR LF.
inline std::string withLineEnds(const std::string& text, const std::string& lineEnd) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += lineEnd;
    else out += c;
  }
  return out;
}

}  // namespace parse_test
