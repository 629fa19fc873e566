/*
 * Checks the Win32 module calls on a Linux host, from mapping a Windows library name to a shared
 * object file through loading, symbol lookup, reference counting and release. The mapping is
 * tested alone first, then the refusals, and then a copy of the system math library goes through
 * one whole life in a single test whose steps depend on their order. Failures are judged by the
 * null or zero result and mostly by the last error too, so several steps clear that error first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "windows.h"

namespace {

// Must exist on the machine that runs the tests: it serves as the name that maps to itself and as
// the source of the copied library.
const char* const kSystemMath = "/usr/lib/x86_64-linux-gnu/libm.so.6";

TEST(ModuleNames, MapToSharedLibrariesByAbsolutePath) {
  struct Case {
    const char* name;
    const char* expected;
  } cases[] = {
      {"Locivex.dll", "/opt/vt/libLocivex.so"},
      {"ONDREL2.DLL", "/opt/vt/libONDREL2.so"},
      {"Plain", "/opt/vt/libPlain.so"},  // no extension: ".dll" is implied, as on Windows
      {"sub\\Helper.Dll", "/opt/vt/sub/libHelper.so"},
      {"C:\\no\\such\\folder\\Thing.dll", "/no/such/folder/libThing.so"},
      {"/no/such/folder/Thing.dll", "/no/such/folder/libThing.so"},
      {"C:\\Windows\\winhlp32.exe", "/Windows/winhlp32.exe"},
      {kSystemMath, kSystemMath},  // an existing file is taken as named
  };
  // The second argument is the folder for names without an absolute path. A drive letter is
  // dropped, and "lib" and ".so" replace only a ".dll" or absent extension, so winhlp32.exe keeps
  // its name.
  for (const Case& c : cases) EXPECT_EQ(win32::moduleFileFor(c.name, "/opt/vt"), c.expected) << c.name;
}

TEST(ModuleLoading, MissingLibrariesAreRefused) {
  for (const char* name : {"NoSuchLibrary.dll", "C:\\Windows\\winhlp32.exe", "/no/where/x.dll", ""}) {
    SetLastError(0);
    EXPECT_EQ(LoadLibraryA(name), nullptr) << name;
    // An empty name counts as a bad parameter, not as a module that was searched for and not
    // found.
    EXPECT_EQ(GetLastError(), DWORD(*name ? ERROR_MOD_NOT_FOUND : ERROR_INVALID_PARAMETER)) << name;
  }
}

TEST(ModuleLoading, AFileThatIsNoLibraryIsRefused) {
  SetLastError(0);
  // The header exists, so the name resolves and the failure comes from the file's content, which
  // must give a different error from a missing file.
  EXPECT_EQ(LoadLibraryA(VANTREL_SOURCE_DIR "/platform/win32/kernel/libloader.h"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_BAD_EXE_FORMAT));
}

// A copy of the system's math library under a Windows-style name, loaded by absolute path.
TEST(ModuleLoading, LoadsLooksUpAndFreesALibrary) {
  const char* tmp = std::getenv("TMPDIR");
  // The process id keeps test runs that share a temporary folder apart.
  std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/module-test-" + std::to_string(getpid());
  ASSERT_EQ(system(("mkdir -p '" + folder + "' && cp " + kSystemMath + " '" + folder + "/libProbe.so'").c_str()), 0);

  // Maps to libProbe.so in the same folder, the name the copy was given above.
  std::string windowsName = folder + "/Probe.DLL";
  HMODULE module = LoadLibraryA(windowsName.c_str());
  ASSERT_NE(module, nullptr) << GetLastError();
  EXPECT_EQ(LoadLibraryA(windowsName.c_str()), module) << "a second load counts a reference on the same module";
  EXPECT_EQ(GetModuleHandleA(windowsName.c_str()), module);

  auto cosine = reinterpret_cast<double (*)(double)>(reinterpret_cast<void*>(GetProcAddress(module, "cos")));
  ASSERT_NE(cosine, nullptr);
  EXPECT_EQ(cosine(0.0), 1.0);
  SetLastError(0);
  EXPECT_EQ(GetProcAddress(module, "no_such_function"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PROC_NOT_FOUND));
  // printf lives in the C library the math library depends on, not in the module itself.
  EXPECT_EQ(GetProcAddress(module, "printf"), nullptr);
  // The library exports no ordinal table.
  EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(1)), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PROC_NOT_FOUND));

  char path[MAX_PATH];
  // The result is the host file's path, not the Windows name used for loading, and the length
  // leaves out the terminator.
  DWORD length = GetModuleFileNameA(module, path, sizeof path);
  EXPECT_EQ(std::string(path, length), folder + "/libProbe.so");

  // Two loads need two releases. The third call below fails, which also shows that
  // GetModuleHandleA took no reference.
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_NE(GetProcAddress(module, "cos"), nullptr) << "one reference is still held";
  EXPECT_TRUE(FreeLibrary(module));
  SetLastError(0);
  EXPECT_FALSE(FreeLibrary(module));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
  EXPECT_EQ(GetProcAddress(module, "cos"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
  EXPECT_EQ(GetModuleHandleA(windowsName.c_str()), nullptr);
  system(("rm -rf '" + folder + "'").c_str());
}

TEST(ModuleLoading, TheProgramItself) {
  char expected[4096];
  // readlink writes no terminator, so the expected text is built from the count n.
  ssize_t n = readlink("/proc/self/exe", expected, sizeof expected);
  ASSERT_GT(n, 0);
  char path[4096];
  EXPECT_EQ(GetModuleFileNameA(nullptr, path, sizeof path), DWORD(n));
  EXPECT_EQ(std::string(path), std::string(expected, size_t(n)));
  HMODULE program = GetModuleHandleA(nullptr);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(GetModuleFileNameA(program, path, sizeof path), DWORD(n));

  // A short buffer: cut, terminated, nSize returned, ERROR_INSUFFICIENT_BUFFER.
  char shortBuffer[8];
  EXPECT_EQ(GetModuleFileNameA(nullptr, shortBuffer, sizeof shortBuffer), DWORD(sizeof shortBuffer));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  // Eight bytes hold seven characters of the path and the terminator.
  EXPECT_EQ(std::string(shortBuffer), std::string(expected, 7));
  EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(0x5555000), path, sizeof path), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

}  // namespace
