// The COM library: GUID texts, initialisation per thread, and resolving classes through the
// registry (the full path through a real server is in atl's component tests).
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "class_registry.h"
#include "com_private_registry.h"
#include "ole2.h"

namespace {

// Exercises the COM library with one example class id and its text form: conversion between GUIDs
// and text, the initialisation count of each thread, and lookups of classes and ProgIDs. The
// registry test switches to a private registry and then writes its keys step by step, so each
// lookup meets just the entries made so far. No object is ever created; the creation calls are
// expected to fail with the code that fits the cause.
DEFINE_GUID(CLSID_Example, 0x0A1B2C3D, 0x4E5F, 0x6A7B, 0x8C, 0x9D, 0xAE, 0xBF, 0xC0, 0xD1, 0xE2, 0xF3);
const char kExampleText[] = "{0A1B2C3D-4E5F-6A7B-8C9D-AEBFC0D1E2F3}";

TEST(Guid, RegistryTextForm) {
  EXPECT_EQ(com::guidToRegistryText(CLSID_Example), kExampleText);
  EXPECT_EQ(com::guidToRegistryText(IID_IDispatch), "{00020400-0000-0000-C000-000000000046}");
  struct Case {
    const char* text;
    bool valid;
  };
  // Either letter case is read, but both braces, every hyphen and hex digits throughout are
  // required, and nothing may follow the closing brace.
  const Case cases[] = {
      {kExampleText, true},
      {"{0a1b2c3d-4e5f-6a7b-8c9d-aebfc0d1e2f3}", true},
      {"0A1B2C3D-4E5F-6A7B-8C9D-AEBFC0D1E2F3", false},
      {"{0A1B2C3D-4E5F-6A7B-8C9DAEBFC0D1E2F3}", false},
      {"{0A1B2C3D-4E5F-6A7B-8C9D-AEBFC0D1E2FG}", false},
      {"{0A1B2C3D-4E5F-6A7B-8C9D-AEBFC0D1E2F3}x", false},
      {"", false},
  };
  for (const Case& c : cases) {
    std::optional<GUID> read = com::guidFromRegistryText(c.text);
    EXPECT_EQ(read.has_value(), c.valid) << c.text;
    if (read) {
      EXPECT_TRUE(IsEqualGUID(*read, CLSID_Example)) << c.text;
    }
  }

  // 32 digits, 4 hyphens and 2 braces make 38 characters; the terminator makes 39, which is also
  // the count returned.
  OLECHAR buffer[39];
  EXPECT_EQ(StringFromGUID2(CLSID_Example, buffer, 38), 0);  // no room for the terminator
  ASSERT_EQ(StringFromGUID2(CLSID_Example, buffer, 39), 39);
  CLSID back;
  EXPECT_EQ(CLSIDFromString(buffer, &back), S_OK);
  EXPECT_TRUE(IsEqualGUID(back, CLSID_Example));
  EXPECT_EQ(IIDFromString(u"{nonsense}", &back), E_INVALIDARG);
  LPOLESTR allocated = nullptr;
  ASSERT_EQ(StringFromCLSID(CLSID_Example, &allocated), S_OK);
  EXPECT_EQ(std::u16string(allocated), std::u16string(buffer));
  CoTaskMemFree(allocated);

  GUID first, second;
  ASSERT_EQ(CoCreateGuid(&first), S_OK);
  ASSERT_EQ(CoCreateGuid(&second), S_OK);
  EXPECT_FALSE(IsEqualGUID(first, second));
  EXPECT_EQ(first.Data3 >> 12, 4);  // random GUIDs are version 4
}

TEST(ComLibrary, InitialisationIsCountedPerThread) {
  EXPECT_EQ(CoInitialize(nullptr), S_OK);
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);
  // This call fails and adds nothing to the count, so only the S_OK and S_FALSE calls above need
  // their CoUninitialize below.
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
  // Both start with values the checks below reject, so a call that never ran cannot pass for a
  // good one.
  HRESULT onOtherThread = E_FAIL, createdOnOtherThread = S_OK;
  std::thread other([&] {
    void* object = nullptr;
    // Runs before this thread initialises itself, while the first thread already has: the failure
    // shows that initialisation does not carry over between threads.
    createdOnOtherThread = CoCreateInstance(CLSID_Example, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object);
    onOtherThread = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    CoUninitialize();
  });
  other.join();
  EXPECT_EQ(createdOnOtherThread, CO_E_NOTINITIALIZED);
  EXPECT_EQ(onOtherThread, S_OK);
  CoUninitialize();
  CoUninitialize();
  // Balanced: the thread starts afresh.
  EXPECT_EQ(CoInitialize(nullptr), S_OK);
  CoUninitialize();
  EXPECT_GE(HIWORD(CoBuildVersion()), 20);
}

TEST(ComLibrary, ClassesResolveThroughTheRegistry) {
  usePrivateRegistry();
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  // Starts non-null so that the check below proves the failed call cleared it.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(CoCreateInstance(CLSID_Example, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(object, nullptr);

  std::string classKey = std::string("CLSID\\") + kExampleText;
  // The class is now registered but its library does not exist, so the error changes to
  // CO_E_DLLNOTFOUND. A local server is still unregistered, as only InprocServer32 was written.
  ASSERT_EQ(com::writeClassesText(classKey + "\\InprocServer32", "", "/nonexistent/libExample.so"), ERROR_SUCCESS);
  EXPECT_EQ(CoCreateInstance(CLSID_Example, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object), CO_E_DLLNOTFOUND);
  EXPECT_EQ(CoCreateInstance(CLSID_Example, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);

  ASSERT_EQ(com::writeClassesText("Example.Thing.1\\CLSID", "", kExampleText), ERROR_SUCCESS);
  // Example.Thing gets no CLSID key of its own: it resolves through CurVer to Example.Thing.1 and
  // from there to the class id.
  ASSERT_EQ(com::writeClassesText("Example.Thing\\CurVer", "", "Example.Thing.1"), ERROR_SUCCESS);
  ASSERT_EQ(com::writeClassesText(classKey + "\\ProgID", "", "Example.Thing.1"), ERROR_SUCCESS);
  for (const char16_t* progId : {u"Example.Thing.1", u"Example.Thing", u"example.thing"}) {
    CLSID found = GUID_NULL;
    EXPECT_EQ(CLSIDFromProgID(progId, &found), S_OK);
    EXPECT_TRUE(IsEqualGUID(found, CLSID_Example));
  }
  CLSID found;
  EXPECT_EQ(CLSIDFromProgID(u"Example.Missing", &found), CO_E_CLASSSTRING);
  // Text that is not a braced GUID is looked up as a ProgID here.
  EXPECT_EQ(CLSIDFromString(u"Example.Thing", &found), S_OK);
  EXPECT_TRUE(IsEqualGUID(found, CLSID_Example));
  LPOLESTR progId = nullptr;
  ASSERT_EQ(ProgIDFromCLSID(CLSID_Example, &progId), S_OK);
  EXPECT_EQ(std::u16string(progId), u"Example.Thing.1");
  CoTaskMemFree(progId);
  CoUninitialize();
}

}  // namespace
