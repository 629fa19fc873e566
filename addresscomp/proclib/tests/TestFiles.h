// Temporary files for the processing library's tests: unique per test, under $TMPDIR.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace proclib_test {

// A file under TMPDIR named after the running test; removed when the object goes.
class TempFile {
 public:
  explicit TempFile(const std::string& suffix = ".txt") {
    const char* folder = std::getenv("TMPDIR");
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    m_path = std::string(folder && *folder ? folder : "/tmp") + "/proclib-" + test->test_suite_name() + "-" +
             test->name() + "-" + std::to_string(getpid()) + "-" + std::to_string(s_counter++) + suffix;
    std::remove(m_path.c_str());
  }
  ~TempFile() { std::remove(m_path.c_str()); }

  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const char* path() const { return m_path.c_str(); }

  void write(const std::string& bytes) const {
    FILE* file = std::fopen(m_path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << m_path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }

 private:
  std::string m_path;
  static inline int s_counter = 0;
};

}  // namespace proclib_test
