/*
 * Exercises the registry functions of windows.h and the text store behind them, through the API,
 * through the parser and formatter, and across processes. A fixture gives each test that needs one
 * a private key under HKEY_CURRENT_USER and removes the tree afterwards. One table of typed values
 * is written by one helper and checked by another, in the same process or in a child. For the
 * cross-process tests the program starts itself again with a job named in environment variables; a
 * global gtest environment sees them, does the job and exits before any test runs. The parent
 * judges the child by its exit status and by what it left in the store.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "registry_store.h"
#include "windows.h"

// POSIX leaves it to the program to declare this variable; spawnChild copies the entries for its
// children.
extern char** environ;

namespace {

// A key of its own under HKCU for each test (tests of this program share one store).
class RegistryTest : public ::testing::Test {
 protected:
  // The test name separates the tests of one run, and the process id separates runs that share a
  // store. A child process has another pid, so it cannot rebuild this path and is handed path_
  // instead.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::string("Software\\VantrelTests\\") + info->name() + "-" + std::to_string(getpid());
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                              nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    // The handle goes first, then the whole subtree: tests leave subkeys behind, and RegDeleteKeyA
    // refuses a key that has any.
    RegCloseKey(key_);
    SHDeleteKeyA(HKEY_CURRENT_USER, path_.c_str());
  }
  // The stored size counts the terminating NUL, as Windows expects for strings: "Vantrel" is
  // stored as 8 bytes. Size expectations in the tests build on this.
  LONG setString(HKEY key, const char* name, const char* text, DWORD type = REG_SZ) {
    return RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(text), DWORD(std::strlen(text) + 1));
  }
  // Stores the number's bytes as they lie in memory, so the data is 4 bytes long and in the byte
  // order of the host.
  LONG setDword(HKEY key, const char* name, DWORD number) {
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
  }
  std::string path_;
  HKEY key_ = nullptr;
};

// A literal with its embedded NULs.
template <size_t N>
std::string bytes(const char (&text)[N]) {
  // N counts the NUL that the compiler appends, so N - 1 drops that one and keeps those spelled
  // out: "default\0" gives 8 bytes, "raw" gives 3. Building from a plain const char* would stop at
  // the first NUL.
  return std::string(text, N - 1);
}

// One registry value with its exact bytes. The data is a std::string so that it carries its own
// length and may hold NULs; an empty name means the key's default value.
struct TypedValue {
  const char* name;
  DWORD type;
  std::string data;
};

// Values whose bytes exercise the store's escaping: NULs, '%', quotes, brackets, line ends, 1252.
const TypedValue kTypedValues[] = {
    {"Text", REG_SZ, bytes("Quillon \"Data\" 100% [x]\r\n\xC9t\xE9\0")},
    {"Path", REG_EXPAND_SZ, bytes("%TEMP%\\vt\0")},
    {"Count", REG_DWORD, bytes("\x0a\x00\x00\x80")},
    {"Blob", REG_BINARY, bytes("\x00\x01\xff%\"]\n")},
    {"List", REG_MULTI_SZ, bytes("one\0two\0\0")},
    {"", REG_SZ, bytes("default\0")},
    {"Odd type", 9, bytes("raw")},
};

// Table order matters: values are enumerated in the order they were first set, and the round-trip
// test looks for "Count" at index 2. An ASSERT here leaves this helper but not the calling test.
void writeTypedValues(HKEY key) {
  for (const TypedValue& v : kTypedValues)
    ASSERT_EQ(RegSetValueExA(key, v.name, 0, v.type, reinterpret_cast<const BYTE*>(v.data.data()),
                             DWORD(v.data.size())),
              ERROR_SUCCESS)
        << v.name;
}

// Also runs in the child process, where its failures are picked up through HasFailure().
void expectTypedValues(HKEY key) {
  for (const TypedValue& v : kTypedValues) {
    DWORD type = 0, size = 0;
    // With no buffer the call reports type and size alone; the size then sets the length of the
    // buffer for the second call.
    ASSERT_EQ(RegQueryValueExA(key, v.name, nullptr, &type, nullptr, &size), ERROR_SUCCESS) << v.name;
    EXPECT_EQ(type, v.type) << v.name;
    std::vector<BYTE> data(size);
    ASSERT_EQ(RegQueryValueExA(key, v.name, nullptr, nullptr, data.data(), &size), ERROR_SUCCESS);
    // Comparing whole strings covers length as well as content, so a lost or added trailing NUL
    // fails too.
    EXPECT_EQ(std::string(data.begin(), data.end()), v.data) << v.name;
  }
}

// Checks three things in turn: the bytes come back unchanged, lookups ignore case while the stored
// spelling stays, and the file on disk parses back to the same tree.
TEST_F(RegistryTest, EveryValueTypeRoundTripsAndNamesIgnoreCase) {
  writeTypedValues(key_);
  expectTypedValues(key_);

  // The same key and value under other cases; the stored case is the first one written.
  HKEY other;
  std::string shouted = path_;
  // The cast keeps bytes above 0x7F from reaching toupper as negative numbers, for which its
  // behaviour is undefined.
  for (char& c : shouted) c = char(toupper(static_cast<unsigned char>(c)));
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, shouted.c_str(), 0, KEY_READ, &other), ERROR_SUCCESS);
  DWORD type, size = 0;
  EXPECT_EQ(RegQueryValueExA(other, "COUNT", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  // Overwrites "Count" through another spelling. The enumeration below must still find the name as
  // first written, at its old index.
  EXPECT_EQ(setDword(other, "count", 5), ERROR_SUCCESS);
  char name[32];
  DWORD nameSize = sizeof name;
  // Index 2 is the third entry of kTypedValues. The data arguments may be null when the name alone
  // is wanted.
  ASSERT_EQ(RegEnumValueA(key_, 2, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, "Count");
  RegCloseKey(other);

  // A fresh parse of what is on disk gives the same tree back.
  win32::RegistryKey reread;
  // Nothing is flushed before this read, so a set must have reached the file by the time it
  // returns. Binary mode keeps the line ends as they are for the exact comparison.
  std::ifstream file(win32::userHive()->storePath(), std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  win32::parseRegistry(text.str(), reread);
  // Formatting the parsed tree must give back the file byte for byte, so the writer's output has
  // to be stable: the same order, escapes and line ends each time.
  EXPECT_EQ(win32::formatRegistry(reread), text.str());
}

TEST_F(RegistryTest, QuerySizesAndErrors) {
  ASSERT_EQ(setString(key_, "Name", "Vantrel"), ERROR_SUCCESS);
  DWORD type = 0, size = 0;
  EXPECT_EQ(RegQueryValueExA(key_, "Name", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  // Seven letters and the terminator.
  EXPECT_EQ(size, 8u);
  char small[4];
  size = sizeof small;
  // The size goes in as the capacity, 4, and comes out as the size needed, 8, even though the call
  // fails; a caller can use it to allocate and retry.
  EXPECT_EQ(RegQueryValueExA(key_, "Name", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size),
            ERROR_MORE_DATA);
  EXPECT_EQ(size, 8u);
  EXPECT_EQ(RegQueryValueExA(key_, "Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);

  // Starts as a non-null value so that the check below proves the failed open wrote null into it.
  HKEY missing = reinterpret_cast<HKEY>(1);
  EXPECT_EQ(RegOpenKeyExA(key_, "No\\Such\\Key", 0, KEY_READ, &missing), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(missing, nullptr);

  // RegSetValueA / RegQueryValueA work on a subkey's default value; unset reads as "".
  EXPECT_EQ(RegSetValueA(key_, "Sub\\Deeper", REG_SZ, "command line", 0), ERROR_SUCCESS);
  // RegQueryValueA takes its size as a LONG, unlike the DWORD of the Ex functions, and it too is
  // both input and output. That is why textSize is set again before the next query.
  char text[260];
  LONG textSize = sizeof text;
  EXPECT_EQ(RegQueryValueA(key_, "Sub\\Deeper", text, &textSize), ERROR_SUCCESS);
  EXPECT_STREQ(text, "command line");
  // Twelve characters plus the terminator.
  EXPECT_EQ(textSize, 13);
  textSize = sizeof text;
  // "Sub" came into being only as a step on the way to "Sub\\Deeper", so it exists but has no
  // default value. That reads as an empty string with success, whereas a key that does not exist
  // gives an error.
  EXPECT_EQ(RegQueryValueA(key_, "Sub", text, &textSize), ERROR_SUCCESS);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(RegQueryValueA(key_, "Nope", text, &textSize), ERROR_FILE_NOT_FOUND);
  // This older call accepts no type but REG_SZ.
  EXPECT_EQ(RegSetValueA(key_, "Sub", REG_DWORD, "x", 0), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, CreateReportsDispositionAndHandlesAreChecked) {
  // Follows one handle through its life: created, reopened under another case, closed, and finally
  // left pointing at a deleted key.
  HKEY sub;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExA(key_, "A\\B", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, DWORD(REG_CREATED_NEW_KEY));
  RegCloseKey(sub);
  // The same key in lower case has to be found, not created a second time beside the first.
  ASSERT_EQ(RegCreateKeyExA(key_, "a\\b", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, DWORD(REG_OPENED_EXISTING_KEY));
  EXPECT_EQ(RegCloseKey(sub), ERROR_SUCCESS);

  // Closed, forged and non-registry handles are refused.
  EXPECT_EQ(RegCloseKey(sub), ERROR_INVALID_HANDLE);
  // No key has been opened since the close, so the old handle value must still be unknown to the
  // handle table.
  EXPECT_EQ(setDword(sub, "x", 1), ERROR_INVALID_HANDLE);
  EXPECT_EQ(setDword(reinterpret_cast<HKEY>(0x12345000), "x", 1), ERROR_INVALID_HANDLE);
  // The good handle is tried as well, to show that the refusals come from the handle and not from
  // the call.
  EXPECT_EQ(RegFlushKey(key_), ERROR_SUCCESS);
  EXPECT_EQ(RegFlushKey(sub), ERROR_INVALID_HANDLE);

  // A handle to a key that was deleted meanwhile fails cleanly.
  ASSERT_EQ(RegOpenKeyA(key_, "A\\B", &sub), ERROR_SUCCESS);
  // Deletes the parent of the key that sub refers to, so the deletion has to reach handles open
  // further down the tree.
  ASSERT_EQ(SHDeleteKeyA(key_, "A"), ERROR_SUCCESS);
  // The handle itself is still valid, hence ERROR_KEY_DELETED and not ERROR_INVALID_HANDLE. It
  // still has to be closed, and closing succeeds.
  EXPECT_EQ(setDword(sub, "x", 1), ERROR_KEY_DELETED);
  EXPECT_EQ(RegCloseKey(sub), ERROR_SUCCESS);
}

// Subkeys and values follow different orders: subkeys are sorted, values keep the order of their
// first set. Both parts also probe buffers that are just too small.
TEST_F(RegistryTest, EnumerationOrderAndShortBuffers) {
  for (const char* name : {"beta", "Alpha", "gamma", "ALPHA2"}) {
    HKEY sub;
    ASSERT_EQ(RegCreateKeyA(key_, name, &sub), ERROR_SUCCESS);
    RegCloseKey(sub);
  }
  // Subkeys come in order of their upper-case names, whatever the order of creation.
  std::vector<std::string> names;
  char name[64];
  // RegEnumKeyA takes the buffer size by value, so this loop has nothing to reset, unlike the
  // RegEnumValueA loop further down.
  for (DWORD i = 0; RegEnumKeyA(key_, i, name, sizeof name) == ERROR_SUCCESS; ++i) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "ALPHA2", "beta", "gamma"}));
  DWORD nameSize = 5;  // "Alpha" needs 6 with its terminator
  EXPECT_EQ(RegEnumKeyExA(key_, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  // On the way in the size includes the terminator, on the way out it does not: 6 goes in for
  // "Alpha" and 5 comes back.
  nameSize = 6;
  EXPECT_EQ(RegEnumKeyExA(key_, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(nameSize, 5u);
  // Four subkeys have the indexes 0 to 3, so 4 is the first one past the end.
  EXPECT_EQ(RegEnumKeyA(key_, 4, name, sizeof name), ERROR_NO_MORE_ITEMS);

  // Values come in the order they were first set; a rewrite keeps the place.
  ASSERT_EQ(setString(key_, "Zulu", "z"), ERROR_SUCCESS);
  ASSERT_EQ(setDword(key_, "Mike", 7), ERROR_SUCCESS);
  ASSERT_EQ(setString(key_, "Alpha", "a longer text"), ERROR_SUCCESS);
  // Hits "Zulu" under another case: its data changes, its name and first place do not.
  ASSERT_EQ(setString(key_, "zulu", "again"), ERROR_SUCCESS);
  names.clear();
  for (DWORD i = 0;; ++i) {
    // Each call replaces the capacity with the length of the name found. Without the reset the
    // next name would be measured against that length: after "Zulu" there would be room for 4
    // characters, too few for "Mike" and its terminator.
    nameSize = sizeof name;
    if (RegEnumValueA(key_, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.push_back(name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Zulu", "Mike", "Alpha"}));

  BYTE data[4];
  DWORD dataSize = sizeof data, type = 0;
  nameSize = sizeof name;
  // The name fits and the data does not: "a longer text" takes 13 characters and a terminator, and
  // that 14 is reported although the buffer holds 4.
  EXPECT_EQ(RegEnumValueA(key_, 2, name, &nameSize, nullptr, &type, data, &dataSize), ERROR_MORE_DATA);
  EXPECT_EQ(dataSize, 14u);
  // Now the reverse. The DWORD of "Mike" fits its 4 bytes exactly, so the error must come from the
  // name, which needs 5.
  nameSize = 2;
  dataSize = sizeof data;
  EXPECT_EQ(RegEnumValueA(key_, 1, name, &nameSize, nullptr, &type, data, &dataSize), ERROR_MORE_DATA);

  // The longest names are counted without a terminator, "ALPHA2" as 6 and "Alpha" as 5, while the
  // largest data is counted in stored bytes, so its 14 includes one.
  DWORD subkeys, longestSubkey, values, longestName, largestData;
  ASSERT_EQ(RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, &subkeys, &longestSubkey, nullptr, &values,
                             &longestName, &largestData, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subkeys, 4u);
  EXPECT_EQ(longestSubkey, 6u);
  EXPECT_EQ(values, 3u);
  EXPECT_EQ(longestName, 5u);
  EXPECT_EQ(largestData, 14u);
}

TEST_F(RegistryTest, DeletingKeysValuesAndTrees) {
  HKEY sub;
  ASSERT_EQ(RegCreateKeyA(key_, "Tree\\Branch\\Leaf", &sub), ERROR_SUCCESS);
  ASSERT_EQ(setString(sub, "v", "1"), ERROR_SUCCESS);
  RegCloseKey(sub);

  // As on Windows NT, a key with subkeys is not deleted by RegDeleteKeyA.
  EXPECT_EQ(RegDeleteKeyA(key_, "Tree"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKeyA(key_, "Tree\\Branch\\Leaf"), ERROR_SUCCESS);
  // A second deletion finds nothing, and it also shows that the first removed the leaf at once.
  // Its parents "Tree" and "Branch" are still there.
  EXPECT_EQ(RegDeleteKeyA(key_, "Tree\\Branch\\Leaf"), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(RegCreateKeyA(key_, "Tree\\Branch\\Leaf", &sub), ERROR_SUCCESS);
  RegCloseKey(sub);
  EXPECT_EQ(SHDeleteKeyA(key_, "TREE"), ERROR_SUCCESS);
  // Looks below the deleted key: the subtree has to go with it.
  EXPECT_EQ(RegOpenKeyExA(key_, "Tree\\Branch", 0, KEY_READ, &sub), ERROR_FILE_NOT_FOUND);

  // Gives the key both a nested subkey and a value, so that RegDeleteTreeA below has something of
  // each kind to remove.
  ASSERT_EQ(RegCreateKeyA(key_, "Other\\Inner", &sub), ERROR_SUCCESS);
  RegCloseKey(sub);
  ASSERT_EQ(setString(key_, "kept?", "no"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueA(key_, "KEPT?"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueA(key_, "kept?"), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(setString(key_, "gone", "yes"), ERROR_SUCCESS);
  // With no subkey RegDeleteTreeA empties the key but keeps it.
  EXPECT_EQ(RegDeleteTreeA(key_, nullptr), ERROR_SUCCESS);
  // The counts start at 9 so that the zeros expected below can only have come from the call.
  DWORD subkeys = 9, values = 9;
  ASSERT_EQ(RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subkeys, 0u);
  EXPECT_EQ(values, 0u);
  EXPECT_EQ(RegDeleteTreeA(key_, "Nothing"), ERROR_FILE_NOT_FOUND);
}

TEST(Registry, ClassesRootIsTheMachinesSoftwareClasses) {
  // HKEY_CLASSES_ROOT lies outside the fixture's private key, so the process id keeps this name
  // apart from those of other runs.
  std::string extension = ".vtest" + std::to_string(getpid());
  ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, extension.c_str(), REG_SZ, "VantrelTest.File", 0), ERROR_SUCCESS);
  HKEY machine;
  // What was written through HKEY_CLASSES_ROOT is read through the machine path, which shows that
  // both names lead to the same key.
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, ("SOFTWARE\\Classes\\" + extension).c_str(), 0, KEY_QUERY_VALUE,
                          &machine),
            ERROR_SUCCESS);
  char text[260];
  LONG size = sizeof text;
  EXPECT_EQ(RegQueryValueA(machine, nullptr, text, &size), ERROR_SUCCESS);
  EXPECT_STREQ(text, "VantrelTest.File");
  RegCloseKey(machine);
  HKEY user;
  // The user's own Classes branch must not have received a copy.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, ("SOFTWARE\\Classes\\" + extension).c_str(), 0, KEY_READ, &user),
            ERROR_FILE_NOT_FOUND);
  // There is no fixture here to clean up, so the test removes its key itself.
  EXPECT_EQ(SHDeleteKeyA(HKEY_CLASSES_ROOT, extension.c_str()), ERROR_SUCCESS);

}

// Feeds the parser a hand-written store with mixed line ends, a comment and damaged lines. The
// good entries before and after the damage must survive it. "%5D" stands for "]", which unescaped
// would look like the end of the section header.
TEST(Registry, StoreTextKeepsWhatItCanReadAndSkipsTheRest) {
  win32::RegistryKey root;
  win32::parseRegistry(
      "; a comment\r\n"
      "[Software\\A%5Db]\r\n"
      "\"x\" dword 0x00000010\r\n"
      "garbage line\n"
      "\"y\" sz \"unterminated\n"
      "[software\\a%5DB\\Child]\n"
      "@ 0x00000020 \"%41%4\"\n",
      root);
  win32::RegistryKey* key = root.subkey("SOFTWARE");
  ASSERT_NE(key, nullptr);
  key = key->subkey("a]b");
  ASSERT_NE(key, nullptr);
  // The second header spells the key "a%5DB", yet it leads to the same key, and the spelling met
  // first is the one kept.
  EXPECT_EQ(key->name, "A]b");
  // One value is left: the line for "y" lacks its closing quote and is dropped, and the garbage
  // line adds nothing.
  ASSERT_EQ(key->values.size(), 1u);
  // The dword 0x10 becomes four bytes with the lowest first.
  EXPECT_EQ(key->values[0].data, bytes("\x10\0\0\0"));
  win32::RegistryKey* child = key->subkey("child");
  ASSERT_NE(child, nullptr);
  ASSERT_EQ(child->values.size(), 1u);
  // A type may be given as a plain number in place of a word such as sz or dword.
  EXPECT_EQ(child->values[0].type, 0x20u);
  EXPECT_EQ(child->values[0].data, "A%4");  // a broken escape stays as written
}

TEST(Registry, StoresAreWhereTheEnvironmentPutsThem) {
  const char* folder = std::getenv("VANTREL_REGISTRY");
  // A variable that is set but empty counts as not set, here and for XDG_CONFIG_HOME below.
  if (folder && *folder) {
    EXPECT_EQ(win32::machineHive()->storePath(), std::string(folder) + "/machine");
    EXPECT_EQ(win32::userHive()->storePath(), std::string(folder) + "/user");
  } else {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(config && *config) << "tests must not touch the real ~/.config";
    EXPECT_EQ(win32::userHive()->storePath(), std::string(config) + "/vantrel/user.reg");
    EXPECT_EQ(win32::machineHive()->storePath(), win32::programFolder() + "/machine.reg");
  }
}

// ---- across processes: the test program runs itself as a child ----

const char* const kChildWorkVariable = "VANTREL_REGISTRY_TEST_CHILD";
// These names link both sides: spawnChild sets them and ChildWork reads them.
const char* const kChildKeyVariable = "VANTREL_REGISTRY_TEST_KEY";
const char* const kChildPrefixVariable = "VANTREL_REGISTRY_TEST_PREFIX";

// Starts this test program as a child that does one piece of work (see ChildWork below) on the
// key; returns the pid.
pid_t spawnChild(const std::string& work, const std::string& keyPath, const std::string& prefix = "") {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
  // These are added after the copied entries, so the child keeps the parent's settings, among them
  // those that place the store. Without them it would work on a different store.
  environment.push_back(std::string(kChildWorkVariable) + "=" + work);
  environment.push_back(std::string(kChildKeyVariable) + "=" + keyPath);
  environment.push_back(std::string(kChildPrefixVariable) + "=" + prefix);
  std::vector<char*> envp;
  // Pointers are taken only once the vector is complete. An earlier push_back could reallocate it,
  // and short strings, which hold their text inside the object, would move away from under the
  // pointers.
  for (std::string& entry : environment) envp.push_back(&entry[0]);
  envp.push_back(nullptr);
  char exe[] = "/proc/self/exe";
  char* argv[] = {exe, nullptr};
  pid_t pid = -1;
  // posix_spawn returns the error number itself instead of setting errno, so 0 means that the
  // child was started.
  EXPECT_EQ(posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, envp.data()), 0);
  return pid;
}

int waitForChild(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  // A child ended by a signal has no exit code and gives -1, which no real exit code (0 to 255)
  // can equal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RegistryTest, ValuesSurviveARestartOfTheProcess) {
  writeTypedValues(key_);
  HKEY sub;
  ASSERT_EQ(RegCreateKeyA(key_, "Sub Key", &sub), ERROR_SUCCESS);
  RegCloseKey(sub);
  // No flush and no close of key_ comes before this: the child must find values whose handle is
  // still open in the parent.
  pid_t child = spawnChild("read", path_);
  EXPECT_EQ(waitForChild(child), 0) << "the child process did not find the values";
  // The child's mark proves that it really did the "read" job; a status of 0 alone could also come
  // from a child that did something else. Reading it also shows that this process notices what
  // another one wrote.
  DWORD seen = 0, size = sizeof seen;
  EXPECT_EQ(RegQueryValueExA(key_, "Child saw it", nullptr, nullptr, reinterpret_cast<BYTE*>(&seen), &size),
            ERROR_SUCCESS)
      << "the child did not run";
}

TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNothing) {
  // Has to match the 40 in writeManyValues, which the children run.
  const int kValuesPerChild = 40;
  // Both children are started before either is waited for, so that their writes can overlap. A
  // store that saved its own old copy of the tree would wipe out the other's values.
  pid_t first = spawnChild("write", path_, "first");
  pid_t second = spawnChild("write", path_, "second");
  ASSERT_EQ(waitForChild(first), 0);
  ASSERT_EQ(waitForChild(second), 0);
  for (const char* prefix : {"first", "second"}) {
    for (int i = 0; i < kValuesPerChild; ++i) {
      std::string name = std::string(prefix) + std::to_string(i);
      DWORD number = 0, size = sizeof number;
      ASSERT_EQ(RegQueryValueExA(key_, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size),
                ERROR_SUCCESS)
          << name;
      EXPECT_EQ(number, DWORD(i));
    }
  }
  DWORD values = 0;
  RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                   nullptr);
  // The key was empty at the start, so exactly 80 values must be there: none lost and none added.
  EXPECT_EQ(values, DWORD(2 * kValuesPerChild));
}

// The work of the child processes of the tests above. It runs before any test, from a global
// environment, and ends the process: the children are no tests of their own.
int readWhatTheParentWrote(const char* path) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return 1;
  // Returns nothing; failed expectations are recorded by gtest and asked for below.
  expectTypedValues(key);
  char name[32];
  bool subKeySeen = RegEnumKeyA(key, 0, name, sizeof name) == ERROR_SUCCESS && std::strcmp(name, "Sub Key") == 0;
  RegCloseKey(key);
  if (::testing::Test::HasFailure() || !subKeySeen) return 1;
  // Opened for writing only after the checks have passed, so the mark is missing if anything was
  // wrong.
  HKEY writable;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_WRITE, &writable) != ERROR_SUCCESS) return 1;
  DWORD one = 1;
  RegSetValueExA(writable, "Child saw it", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one);
  RegCloseKey(writable);
  return 0;
}

int writeManyValues(const char* path, const char* prefix) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_WRITE, &key) != ERROR_SUCCESS) return 1;
  for (DWORD i = 0; i < 40; ++i) {
    // The prefix keeps the names of the two writers apart: "first0" to "first39" and "second0" to
    // "second39".
    std::string name = std::string(prefix) + std::to_string(i);
    if (RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i), sizeof i) !=
        ERROR_SUCCESS)
      return 1;
  }
  RegCloseKey(key);
  return 0;
}

// gtest sets up global environments before the first test, which lets a child do its job and leave
// without running the tests, and so without starting children of its own.
class ChildWork : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* work = std::getenv(kChildWorkVariable);
    // The normal case: without the variable this is the parent, and the tests go ahead.
    if (!work) return;
    const char* path = std::getenv(kChildKeyVariable);
    const char* prefix = std::getenv(kChildPrefixVariable);
    // 0 means the job succeeded, 1 that it failed, and 2 that the request was wrong: no key path
    // or an unknown job.
    int status = !path                              ? 2
                 : std::strcmp(work, "read") == 0  ? readWhatTheParentWrote(path)
                 : std::strcmp(work, "write") == 0 ? writeManyValues(path, prefix ? prefix : "")
                                                   : 2;
    // _exit skips the flushing of stdio buffers, so messages about failed expectations would be
    // lost without this.
    std::fflush(nullptr);
    _exit(status);
  }
};

::testing::Environment* const childWork = ::testing::AddGlobalTestEnvironment(new ChildWork);

}  // namespace
