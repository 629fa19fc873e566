// What a COM client of Locivex does before its first call, as the program does it: the library
// loaded by name and registered into the test's own registry, then freed again; COM started;
// objects created by class id. With the BSTR and VARIANT helpers the calls need.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../../../platform/com/tests/com_private_registry.h"
#include "LocivexContract.h"
#include "class_registry.h"
#include "windows.h"

template <class Function>
Function exportOf(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// A BSTR of a Latin-1 text, which the caller frees.
inline BSTR bstrOf(const std::string& text) {
  std::u16string wide;
  for (unsigned char c : text) wide += char16_t(c);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// The narrow text of a BSTR the caller owned, which is freed; "<null>" for a null BSTR.
inline std::string taken(BSTR value) {
  if (!value) return "<null>";
  std::string result;
  for (UINT i = 0; i < SysStringLen(value); ++i) result += char(value[i] & 0xFF);
  SysFreeString(value);
  return result;
}

class LocivexComClient : public ::testing::Test {
 protected:
  void SetUp() override {
    usePrivateRegistry();
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    HMODULE module = LoadLibraryA("Locivex.dll");
    ASSERT_NE(module, nullptr);
    auto registerServer = exportOf<HRESULT (*)()>(module, "DllRegisterServer");
    ASSERT_TRUE(registerServer);
    ASSERT_EQ(registerServer(), S_OK);
    FreeLibrary(module);
  }
  void TearDown() override { CoUninitialize(); }

  template <class Interface>
  Interface* create(REFCLSID clsid, REFIID iid) {
    Interface* object = nullptr;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, reinterpret_cast<void**>(&object)), S_OK);
    return object;
  }
};
