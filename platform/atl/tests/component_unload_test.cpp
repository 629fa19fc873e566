// A component that is registered and released again leaves nothing of its own copy of the
// layer behind: the leak checker of sanitizer builds reads this test program's exit, after the
// component's memory is gone from view.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "ole2.h"
#include "../../com/tests/com_private_registry.h"
#include "windows.h"

namespace {

std::string besideTheProgram(const char* file) {
  char program[4096] = {};
  if (readlink("/proc/self/exe", program, sizeof program - 1) <= 0) return file;
  std::string path(program);
  return path.substr(0, path.rfind('/') + 1) + file;
}

TEST(ComponentUnload, RegisteringAndReleasingAComponentUnloadsItWhole) {
  usePrivateRegistry();
  HMODULE module = LoadLibraryA("TallyUnloading.dll");
  ASSERT_NE(module, nullptr) << "bin/libTallyUnloading.so is built with the tests";
  auto registerServer = reinterpret_cast<HRESULT (*)()>(reinterpret_cast<void*>(GetProcAddress(module, "DllRegisterServer")));
  ASSERT_NE(registerServer, nullptr);
  EXPECT_EQ(registerServer(), S_OK);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "Tally.Counter", 0, KEY_READ, &key), ERROR_SUCCESS);
  if (key) RegCloseKey(key);
  ASSERT_TRUE(FreeLibrary(module));
  // Still mapped, the component's static pointers would keep its memory in view and this test
  // would prove nothing.
  EXPECT_EQ(dlopen(besideTheProgram("libTallyUnloading.so").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

}  // namespace
