// What a COM client of Ondrel2 does before it calls a name: the library loaded by name and
// registered into the test registry, COM started, objects created by class id with their data
// files; and the BSTR helpers its calls need.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../../../platform/com/tests/com_private_registry.h"
#include "IvkName.h"
#include "class_registry.h"
#include "windows.h"

template <class Function>
Function exportOf(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

inline BSTR text(const char16_t* value) { return SysAllocString(value); }

// The text of a BSTR the caller owned, which is freed.
inline std::u16string taken(BSTR value) {
  std::u16string result(value ? value : u"", value ? SysStringLen(value) : 0);
  SysFreeString(value);
  return result;
}

class OndrelComClient : public ::testing::Test {
 protected:
  void SetUp() override {
    usePrivateRegistry();
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    module_ = LoadLibraryA("Ondrel2.dll");
    ASSERT_NE(module_, nullptr);
    registerServer_ = exportOf<HRESULT (*)()>(module_, "DllRegisterServer");
    ASSERT_TRUE(registerServer_);
    ASSERT_EQ(registerServer_(), S_OK);
  }
  void TearDown() override {
    CoUninitialize();
    if (module_) FreeLibrary(module_);
  }
  IvkName* create() {
    IvkName* name = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_vkName, nullptr, CLSCTX_INPROC_SERVER, IID_IvkName, reinterpret_cast<void**>(&name)),
              S_OK);
    return name;
  }
  // The built name files, as a client names them.
  void initialise(IvkName* name) {
    std::u16string path;
    for (const char* c = VANTREL_NAME_DATA; *c; ++c) path += char16_t(static_cast<unsigned char>(*c));
    BSTR folder = text(path.c_str());
    EXPECT_EQ(name->put_PathToNameFiles(folder), S_OK);
    SysFreeString(folder);
    vkName::ProgramStatus status = vkName::NotKnown;
    EXPECT_EQ(name->InitializeDataFiles(&status), S_OK);
    EXPECT_EQ(status, vkName::NoError);
  }

  HMODULE module_ = nullptr;
  HRESULT (*registerServer_)() = nullptr;
};
