// Temporary files for the processing library's tests: unique per test, under $TMPDIR.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace proclib;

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

// A folder under TMPDIR named after the running test, removed with all it holds when the
// object goes.
class TempFolder {
 public:
  TempFolder() {
    const char* folder = std::getenv("TMPDIR");
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    m_path = std::string(folder && *folder ? folder : "/tmp") + "/proclib-" + test->test_suite_name() + "-" +
             test->name() + "-" + std::to_string(getpid()) + "-" + std::to_string(s_counter++);
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return m_path; }
  std::string file(const std::string& name) const { return m_path + "/" + name; }
  std::string write(const std::string& name, const std::string& bytes) const {
    std::string target = file(name);
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    std::ofstream(target, std::ios::binary) << bytes;
    return target;
  }

 private:
  std::string m_path;
  static inline int s_counter = 0;
};

// The bytes of a file, or an empty text when it cannot be read.
inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace proclib_test
