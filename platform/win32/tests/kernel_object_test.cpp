/*
 * Exercises the handles that stand for kernel objects, from registration through lookup to close,
 * and the last-error value that reports failures. A probe object that flags its own destruction
 * shows when the last reference is gone.
 */
#include <gtest/gtest.h>

#include <thread>

#include "windows.h"

namespace {

// Writes to the caller's flag from its destructor, so the flag must outlive the probe.
struct Probe : win32::KernelObject {
  explicit Probe(bool* destroyed) : destroyed(destroyed) {}
  ~Probe() override { *destroyed = true; }
  bool* destroyed;
};

TEST(KernelHandles, CloseReleasesTheObjectAndStaleHandlesFail) {
  bool destroyed = false;
  HANDLE handle = win32::registerHandle(std::make_shared<Probe>(&destroyed));
  ASSERT_NE(handle, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  // The result isn't stored, so no reference from the lookup is left to delay destruction at
  // CloseHandle.
  EXPECT_NE(win32::lookupHandleAs<Probe>(handle), nullptr);

  EXPECT_TRUE(CloseHandle(handle));
  EXPECT_TRUE(destroyed);
  // Cleared so that the code checked below can only come from the failing close.
  SetLastError(0);
  EXPECT_FALSE(CloseHandle(handle));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));

  // The freed slot is reused under a new generation; the old handle still names nothing.
  bool second = false;
  HANDLE reused = win32::registerHandle(std::make_shared<Probe>(&second));
  EXPECT_NE(reused, handle);
  EXPECT_EQ(win32::lookupHandle(handle), nullptr);
  EXPECT_TRUE(CloseHandle(reused));
}

TEST(KernelHandles, NullAndInvalidAreRefused) {
  EXPECT_FALSE(CloseHandle(nullptr));
  EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
  EXPECT_EQ(win32::lookupHandle(reinterpret_cast<HANDLE>(0x7777000)), nullptr);
}

TEST(LastError, IsPerThreadAndMapsErrno) {
  SetLastError(ERROR_ACCESS_DENIED);
  // A new thread starts with 0, whatever this thread has set.
  std::thread([] { EXPECT_EQ(GetLastError(), DWORD(0)); }).join();
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
  EXPECT_EQ(win32::errorFromErrno(ENOENT), DWORD(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(win32::errorFromErrno(ENOSPC), DWORD(ERROR_DISK_FULL));
  EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED), E_ACCESSDENIED);
}

}  // namespace
