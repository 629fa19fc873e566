// LocateDataFile and FindInSearchVariable: beside the program, then the variables' folders;
// FileLength of an open stream.
#include "LocateDataFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "TestFiles.h"

using namespace proclib;

namespace {

using proclib_test::TempFolder;

// Drives the data file search with real files in temporary folders and with environment variables
// changed for one test. A path that is found arrives as a C string owned by the receiver and
// released with std::free, hence this deleter. Environment has to live as long as a changed
// variable is needed, since its destructor puts the old values back. The stream test at the end
// shares none of this.
struct FreeText {
  void operator()(char* text) const { std::free(text); }
};
using FoundPath = std::unique_ptr<char, FreeText>;

// The path is copied into the returned string before FoundPath frees it. Null becomes a text, so
// hits and misses go through the same comparison.
std::string found(const char* variables, const char* name) {
  FoundPath path(LocateDataFile(variables, name));
  return path ? path.get() : "(null)";
}

// Environment variables for one test, put back afterwards.
class Environment {
 public:
  void set(const char* name, const std::string& value) {
    remember(name);
    setenv(name, value.c_str(), 1);
  }
  void unset(const char* name) {
    remember(name);
    unsetenv(name);
  }
  ~Environment() {
    for (auto& [name, value] : m_saved) {
      if (value.first)
        setenv(name.c_str(), value.second.c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  void remember(const char* name) {
    // The first value seen is the one to restore. A second set of the same name, as with PATH in
    // the order test, would otherwise save the test's own value.
    if (m_saved.count(name)) return;
    const char* old = std::getenv(name);
    // The flag keeps a variable that was unset apart from one that was empty; the destructor
    // unsets the former again.
    m_saved[name] = {old != nullptr, old ? old : ""};
  }
  std::map<std::string, std::pair<bool, std::string>> m_saved;
};

std::string uniqueName() {
  return "duZari-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(getpid()) + ".sfx";
}

TEST(LocateDataFile, BesideTheProgramComesFirst) {
  Environment environment;
  TempFolder folder;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  std::string name = program.filename().string();
  // The same file name now exists in both places, so the result shows which one was looked at
  // first.
  folder.write(name, "a copy in a search folder");
  environment.set("VK_SEARCH_PATH", folder.path());
  EXPECT_EQ(found("VK_SEARCH_PATH;PATH", name.c_str()), program.string());
}

TEST(LocateDataFile, VariablesAreSearchedInTheirOrder) {
  Environment environment;
  TempFolder first, second;
  std::string name = uniqueName();
  first.write(name, "1");
  second.write(name, "2");
  std::string inFirst = first.path() + "/" + name;
  std::string inSecond = second.path() + "/" + name;

  environment.set("VK_SEARCH_PATH", first.path());
  environment.set("PATH", "/usr/bin:" + second.path() + ":/bin");
  EXPECT_EQ(found("VK_SEARCH_PATH;PATH", name.c_str()), inFirst);
  // The list of variable names may be divided by ':' as well as by ';'.
  EXPECT_EQ(found("PATH:VK_SEARCH_PATH", name.c_str()), inSecond);

  // An unset variable is passed over and the search goes on with the next name.
  environment.unset("VK_SEARCH_PATH");
  EXPECT_EQ(found("VK_SEARCH_PATH;PATH", name.c_str()), inSecond);

  environment.set("PATH", "/usr/bin:/bin");
  EXPECT_EQ(found("VK_SEARCH_PATH;PATH", name.c_str()), "(null)");
  EXPECT_EQ(found(nullptr, name.c_str()), "(null)");
}

TEST(LocateDataFile, EmptyAndRelativeEntriesAreSkipped) {
  Environment environment;
  TempFolder folder, work;
  std::string name = uniqueName();
  folder.write(name, "x");
  // With work as the current folder, this file would turn up if the entry "relative" were tried.
  work.write("relative/" + name, "a copy relative to the current folder");
  std::filesystem::path before = std::filesystem::current_path();
  // The current folder belongs to the whole process, so it is put back at the end for the tests
  // that follow.
  std::filesystem::current_path(work.path());

  struct Case {
    std::string value;
    std::string expected;
  } cases[] = {
      {";;relative;.;" + folder.path() + ";", folder.path() + "/" + name},  // PATH often ends in ';'
      {folder.path() + "/", folder.path() + "/" + name},
      {"/nowhere:C:" + folder.path(), "C:" + folder.path() + "/" + name},  // ':' after a drive letter stays
      {"relative;;.", "(null)"},
      {"", "(null)"},
      {";", "(null)"},
  };
  for (const Case& test : cases) {
    environment.set("VK_SEARCH_PATH", test.value);
    FoundPath path(FindInSearchVariable("VK_SEARCH_PATH", name.c_str()));
    EXPECT_EQ(path ? std::string(path.get()) : "(null)", test.expected) << test.value;
  }
  EXPECT_EQ(FindInSearchVariable("VK_NOT_SET_ANYWHERE", name.c_str()), nullptr);
  EXPECT_EQ(FindInSearchVariable(nullptr, name.c_str()), nullptr);
  std::filesystem::current_path(before);
}

TEST(FileLength, MeasuresWithoutMovingThePosition) {
  proclib_test::TempFile file(".dat");
  file.write(std::string(1234, 'x'));
  FILE* stream = std::fopen(file.path(), "rb");
  ASSERT_NE(stream, nullptr);
  ASSERT_EQ(std::fseek(stream, 10, SEEK_SET), 0);
  // Counted from the start of the file: 1234, not the 1224 bytes that remain after position 10.
  EXPECT_EQ(FileLength(stream), 1234);
  EXPECT_EQ(std::ftell(stream), 10);
  std::fclose(stream);
}

}  // namespace
