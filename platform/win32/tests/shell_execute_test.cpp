// Opening through the desktop's opener and starting programs from Windows command lines:
// arguments as Windows splits them, no shell anywhere, the opener's answer as shell codes.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "processthreadsapi.h"
#include "shellapi.h"
#include "windows.h"

namespace {

// Called again and again within a test: once the folder exists mkdir merely fails, and the same
// path is returned. The process id keeps parallel runs apart.
std::string folder() {
  std::string path = std::string(VANTREL_TEST_SANDBOX_DIR) + "/shell-" + std::to_string(getpid());
  mkdir(path.c_str(), 0700);
  return path;
}

// Writes a small shell script that stands in for a real program. It records its arguments one per
// line in a file beside itself and exits with the given code.
std::string recorder(const std::string& name, int exitCode) {
  std::string path = folder() + "/" + name;
  // The temporary stream closes the file at the end of this statement. That must happen before the
  // script is started, since Linux refuses to execute a file that is open for writing.
  std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit " << exitCode << "\n";
  chmod(path.c_str(), 0755);
  // Removes the record of an earlier run under the same name; otherwise a program that was never
  // started could seem to have received the right arguments.
  std::remove((path + ".args").c_str());
  return path;
}

// A program that did not run left no file, and that reads as an empty string.
std::string argumentsOf(const std::string& program) {
  std::ifstream in(program + ".args");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Backslashes count only in front of a quote: three and a quote give one backslash and a literal
// quote, two and a quote give one backslash and open a quoted part. So a\\\"b c\\"d e" splits into
// a\"b and c\d e. Inside quotes a doubled quote stands for one.
TEST(CommandLine, SplitsAsWindowsDoes) {
  struct Case {
    const char* line;
    std::vector<std::string> arguments;
  } cases[] = {
      {"a b  c", {"a", "b", "c"}},
      {"\"C:\\Program Files\\x.exe\" -new \"a b\"", {"C:\\Program Files\\x.exe", "-new", "a b"}},
      {"a\\\\\\\"b c\\\\\"d e\"", {"a\\\"b", "c\\d e"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"x\\y\\ z", {"x\\y\\", "z"}},
      {"\"unclosed arg", {"unclosed arg"}},
      {"; rm -rf / $(id)", {";", "rm", "-rf", "/", "$(id)"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(win32::splitCommandLine(c.line), c.arguments) << c.line;
}

TEST(CommandLine, CreateProcessStartsTheProgramWithoutAShell) {
  std::string program = recorder("browser", 7);
  // A shell would run $(id) and strip the single quotes. Here both must arrive as typed, while the
  // double quotes group "a b".
  std::string line = "\"" + program + "\" \"a b\" $(id) ';'";
  // CreateProcessA takes a writable command line, so the text is copied into a buffer with its own
  // terminator.
  std::vector<char> buffer(line.begin(), line.end());
  buffer.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = 68;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
  // The wait comes before the record is read, because the script writes it while running. The
  // limit of five seconds keeps a hanging child from blocking the tests.
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 5000), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeProcess(process.hProcess, &code));
  EXPECT_EQ(code, 7u);
  EXPECT_EQ(argumentsOf(program), "a b\n$(id)\n';'\n");
  // The thread and the process have a handle each, and both must be closed.
  EXPECT_TRUE(CloseHandle(process.hThread));
  EXPECT_TRUE(CloseHandle(process.hProcess));

  char missing[] = "no-such-program-anywhere x";
  EXPECT_FALSE(CreateProcessA(nullptr, missing, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(ShellOpen, TheOpenerGetsTheTargetAndItsAnswerBecomesAShellCode) {
  struct Case {
    int openerExit;
    const char* target;
    std::string argument;
    intptr_t code;  // 33 stands for any success
  } cases[] = {
      {0, "https://www.quillondata.com/?a=1&b=2", "https://www.quillondata.com/?a=1&b=2\n", 33},
      {0, "www.quillondata.com/kr8", "http://www.quillondata.com/kr8\n", 33},
      {0, "mailto:x@y.z", "mailto:x@y.z\n", 33},
      {2, "https://gone/", "https://gone/\n", SE_ERR_FNF},
      {3, "https://x/", "https://x/\n", SE_ERR_NOASSOC},
      {4, "https://x/", "https://x/\n", SE_ERR_NOASSOC},
  };
  for (const Case& c : cases) {
    // The script is written anew in each round, with that round's exit code and no old record.
    std::string opener = recorder("opener", c.openerExit);
    setenv("VANTREL_OPENER", opener.c_str(), 1);
    intptr_t code = reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "open", c.target, nullptr, nullptr, SW_SHOW));
    if (c.code == 33) EXPECT_GT(code, 32) << c.target;
    else EXPECT_EQ(code, c.code) << c.target;
    EXPECT_EQ(argumentsOf(opener), c.argument) << c.target;
  }
  // The colon in the name could be taken for the end of an address scheme.
  std::string file = folder() + "/C:list.htm";
  std::ofstream(file) << "x";
  std::string opener = recorder("opener", 0);
  EXPECT_GT(reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "open", file.c_str(), nullptr, nullptr, SW_SHOW)), 32);
  EXPECT_EQ(argumentsOf(opener), file + "\n") << "an existing file is its path, not an address";
  // The file exists, so it is the verb "print" that is refused.
  EXPECT_EQ(reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "print", file.c_str(), nullptr, nullptr, SW_SHOW)), SE_ERR_NOASSOC);
  // Points to an opener that does not exist. The variable must therefore be looked up again for
  // this call, not remembered from earlier ones.
  setenv("VANTREL_OPENER", (folder() + "/no-opener").c_str(), 1);
  EXPECT_EQ(reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "open", "https://x/", nullptr, nullptr, SW_SHOW)), SE_ERR_NOASSOC);
}
