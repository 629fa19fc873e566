/*
 * Checks the calls that describe a process and its surroundings: environment variables, the
 * command line, machine and user names, memory figures and debug output. The variables live in the
 * host's own environment, so tests set them through one interface and read them through the other
 * to see the change between Windows-1252 and UTF-8. Because that environment is shared by the
 * whole process, the tests remove the variables they set. Much of the rest pins down whether a
 * returned size counts the terminator, which differs from call to call.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "windows.h"

namespace {

// Reads a value for comparison. A result of at least the buffer's size is the size needed, not a
// length, so it gives an empty string, as do a missing and an empty variable.
std::string variable(const char* name) {
  char buffer[256];
  const DWORD n = GetEnvironmentVariableA(name, buffer, sizeof buffer);
  return n && n < sizeof buffer ? std::string(buffer, n) : std::string();
}

TEST(EnvironmentVariables, SetGetAndRemoveWithNamesInAnyCase) {
  ASSERT_TRUE(SetEnvironmentVariableA("VT_TEST_Mixed", "one"));
  EXPECT_EQ(variable("VT_TEST_MIXED"), "one");
  EXPECT_EQ(variable("vt_test_mixed"), "one");
  // Setting under another spelling replaces the one variable rather than adding a second.
  ASSERT_TRUE(SetEnvironmentVariableA("VT_TEST_MIXED", "two"));
  EXPECT_EQ(variable("VT_TEST_Mixed"), "two");
  // getenv tells cases apart, so this shows that the first spelling is gone from the host's
  // environment.
  EXPECT_EQ(getenv("VT_TEST_Mixed"), nullptr);

  // A null value removes the variable, whatever case its name is given in.
  ASSERT_TRUE(SetEnvironmentVariableA("vt_test_mixed", nullptr));
  char buffer[8];
  SetLastError(0);
  EXPECT_EQ(GetEnvironmentVariableA("VT_TEST_MIXED", buffer, sizeof buffer), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ENVVAR_NOT_FOUND));
  EXPECT_FALSE(SetEnvironmentVariableA("", "x"));
  // '=' separates name from value in the environment, so a name cannot contain it.
  EXPECT_FALSE(SetEnvironmentVariableA("A=B", "x"));
}

TEST(EnvironmentVariables, SizeQueriesCountTheTerminator) {
  ASSERT_TRUE(SetEnvironmentVariableA("VT_TEST_SIZE", "12345"));
  char buffer[8] = {};
  EXPECT_EQ(GetEnvironmentVariableA("VT_TEST_SIZE", nullptr, 0), 6u);
  EXPECT_EQ(GetEnvironmentVariableA("VT_TEST_SIZE", buffer, 5), 6u);  // no room for the terminator
  EXPECT_EQ(GetEnvironmentVariableA("VT_TEST_SIZE", buffer, 6), 5u);
  EXPECT_STREQ(buffer, "12345");
  ASSERT_TRUE(SetEnvironmentVariableA("VT_TEST_SIZE", ""));
  // An empty value returns 0 just as a missing variable does; only the last error tells them
  // apart. The error planted here shows that the call itself resets it to ERROR_SUCCESS.
  SetLastError(ERROR_ACCESS_DENIED);
  EXPECT_EQ(GetEnvironmentVariableA("VT_TEST_SIZE", buffer, 8), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
  SetEnvironmentVariableA("VT_TEST_SIZE", nullptr);
}

TEST(EnvironmentVariables, ValuesAre1252HereAndUtf8OnTheHost) {
  ASSERT_TRUE(SetEnvironmentVariableA("VT_TEST_TEXT", "Jos\xE9 \x80"));
  // The byte 80 is the euro sign in 1252, U+20AC, which takes three bytes in UTF-8.
  EXPECT_STREQ(getenv("VT_TEST_TEXT"), "Jos\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(variable("VT_TEST_TEXT"), "Jos\xE9 \x80");
  setenv("VT_TEST_TEXT", "\xE4\xB8\xAD-\xE9", 1);  // not valid UTF-8: passed byte for byte
  // The lone E9 at the end makes the whole value invalid, so even the well-formed character before
  // it passes unconverted instead of turning into '?'.
  EXPECT_EQ(variable("VT_TEST_TEXT"), "\xE4\xB8\xAD-\xE9");
  setenv("VT_TEST_TEXT", "\xE4\xB8\xAD", 1);  // UTF-8 without a 1252 form
  EXPECT_EQ(variable("VT_TEST_TEXT"), "?");
  unsetenv("VT_TEST_TEXT");
}

TEST(EnvironmentVariables, ExpandReplacesDefinedNamesOnly) {
  SetEnvironmentVariableA("VT_TEST_DIR", "C:\\Data");
  const struct {
    const char* input;
    const char* expected;
  } cases[] = {
      {"%VT_TEST_DIR%\\x.dat", "C:\\Data\\x.dat"},
      {"%vt_test_dir%%VT_TEST_DIR%", "C:\\DataC:\\Data"},
      {"%VT_TEST_UNDEFINED%\\x", "%VT_TEST_UNDEFINED%\\x"},
      {"100% sure", "100% sure"},
      {"%%", "%%"},
      {"50% of %VT_TEST_DIR%", "50% of C:\\Data"},
  };
  // In "50% of %VT_TEST_DIR%" the text between the first two percent signs names no variable, so
  // the second sign must still be able to open a name. "%%" is no escape and stays as it is.
  for (const auto& c : cases) {
    char out[64] = {};
    const DWORD needed = ExpandEnvironmentStringsA(c.input, out, sizeof out);
    EXPECT_STREQ(out, c.expected) << c.input;
    EXPECT_EQ(needed, DWORD(strlen(c.expected) + 1));
  }
  char small[4] = "abc";
  // "C:\Data" has seven characters, so eight bytes are needed with the terminator.
  EXPECT_EQ(ExpandEnvironmentStringsA("%VT_TEST_DIR%", small, sizeof small), 8u);
  EXPECT_STREQ(small, "abc");  // untouched when it does not fit
  SetEnvironmentVariableA("VT_TEST_DIR", nullptr);
}

TEST(CommandLine, ArgumentsAreQuotedAsWindowsQuotesThem) {
  const struct {
    const char* argument;
    const char* quoted;
  } cases[] = {
      {"plain", "plain"},
      {"", "\"\""},
      {"two words", "\"two words\""},
      {"C:\\Program Files\\", "\"C:\\Program Files\\\\\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a\\\\\"b", "\"a\\\\\\\\\\\"b\""},
      {"C:\\dir\\file", "C:\\dir\\file"},
  };
  // Backslashes are doubled only before a quote, including the closing one: the path ending in
  // "Files\" gets two there, while C:\dir\file stays bare. Two backslashes before an inner quote
  // become five, four for themselves and one for the quote.
  for (const auto& c : cases) EXPECT_EQ(win32::quoteCommandLineArgument(c.argument), c.quoted) << c.argument;

  // This program's own command line starts with the name it was started by.
  const std::string line = GetCommandLineA();
  // Ties the test to the name of the test program; renaming that breaks this check.
  EXPECT_NE(line.find("platform_win32_tests"), std::string::npos) << line;
  // Compares addresses, not text: repeated calls must return the same buffer.
  EXPECT_EQ(GetCommandLineA(), GetCommandLineA());
}

TEST(ProcessIdentity, NamesFollowTheSizeRules) {
  char name[64];
  DWORD size = sizeof name;
  ASSERT_TRUE(GetComputerNameA(name, &size));
  EXPECT_EQ(size, DWORD(strlen(name)));
  EXPECT_GT(size, 0u);
  EXPECT_LE(size, DWORD(MAX_COMPUTERNAME_LENGTH));
  for (const char* c = name; *c; ++c) EXPECT_FALSE(IsCharLowerA(*c)) << name;
  DWORD tooSmall = 1;
  SetLastError(0);
  EXPECT_FALSE(GetComputerNameA(name, &tooSmall));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_BUFFER_OVERFLOW));
  // On failure the size includes the terminator, although on success it does not.
  EXPECT_EQ(tooSmall, size + 1);

  size = sizeof name;
  ASSERT_TRUE(GetUserNameA(name, &size));
  EXPECT_EQ(size, DWORD(strlen(name) + 1));  // the user name counts its terminator
  tooSmall = 1;
  SetLastError(0);
  EXPECT_FALSE(GetUserNameA(name, &tooSmall));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(tooSmall, size);

  EXPECT_EQ(GetCurrentProcessId(), DWORD(getpid()));
  EXPECT_EQ(GetCurrentProcess(), reinterpret_cast<HANDLE>(LONG_PTR(-1)));
}

TEST(ProcessMemory, MachineAndProcessFiguresAreConsistent) {
  MEMORYSTATUSEX status = {};
  // The structure is zeroed, so its length is 0 and the call must refuse it.
  EXPECT_FALSE(GlobalMemoryStatusEx(&status));  // dwLength not set
  status.dwLength = sizeof status;
  ASSERT_TRUE(GlobalMemoryStatusEx(&status));
  EXPECT_GT(status.ullTotalPhys, 0u);
  EXPECT_LE(status.ullAvailPhys, status.ullTotalPhys);
  EXPECT_LE(status.dwMemoryLoad, 100u);
  EXPECT_GE(status.ullTotalPageFile, status.ullTotalPhys);
  EXPECT_LE(status.ullAvailVirtual, status.ullTotalVirtual);

  PROCESS_MEMORY_COUNTERS_EX counters = {};
  // The size passed tells the call that the longer structure, with PrivateUsage, is wanted behind
  // the base type's pointer.
  ASSERT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PPROCESS_MEMORY_COUNTERS>(&counters),
                                   sizeof counters));
  EXPECT_EQ(counters.cb, DWORD(sizeof counters));
  EXPECT_GT(counters.WorkingSetSize, 0u);
  EXPECT_GE(counters.PeakWorkingSetSize, counters.WorkingSetSize);
  EXPECT_GT(counters.PrivateUsage, 0u);
  EXPECT_GT(counters.PageFaultCount, 0u);
  EXPECT_FALSE(GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PPROCESS_MEMORY_COUNTERS>(&counters), 4));

  SYSTEM_INFO info;
  GetSystemInfo(&info);
  EXPECT_GE(info.dwNumberOfProcessors, 1u);
  EXPECT_GE(info.dwPageSize, 4096u);
}

TEST(DebugOutput, GoesToStandardErrorOnlyWhenAsked) {
  // Clears a value the test run may have inherited, which would let the first message through.
  unsetenv("VANTREL_DEBUG_OUTPUT");
  ::testing::internal::CaptureStderr();
  OutputDebugStringA("hidden\n");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // Set after a call has already found it missing, so the setting must not be remembered from the
  // first call.
  setenv("VANTREL_DEBUG_OUTPUT", "1", 1);
  ::testing::internal::CaptureStderr();
  OutputDebugStringA("shown \xE9\n");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "shown \xC3\xA9\n");
  unsetenv("VANTREL_DEBUG_OUTPUT");
}

}  // namespace
