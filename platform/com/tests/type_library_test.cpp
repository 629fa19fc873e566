// Type libraries from declarations: loading the module's own, the keys registration writes,
// and what unregistration leaves.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>

#include <string>

#include "class_registry.h"
#include "com_private_registry.h"
#include "ole2.h"
#include "stringapi.h"

namespace {

// Takes one declared type library through its life: load from the module, register, read the keys
// back, load by id, unregister. sampleLibrary is built before the tests run, and LoadTypeLib is
// given the path of the running program, so it finds the library declared here. usePrivateRegistry
// has to precede the calls that write keys. A second test covers a module that does not exist.
DEFINE_GUID(LIBID_Sample, 0x2A3B4C5D, 0x6E7F, 0x4081, 0x92, 0xA3, 0xB4, 0xC5, 0xD6, 0xE7, 0xF8, 0x09);
DEFINE_GUID(IID_ISample, 0x2A3B4C5E, 0x6E7F, 0x4081, 0x92, 0xA3, 0xB4, 0xC5, 0xD6, 0xE7, 0xF8, 0x09);
// Text forms of the two ids above, which differ only in the last digit of the first group; they
// must change together with them.
const char kLibid[] = "{2A3B4C5D-6E7F-4081-92A3-B4C5D6E7F809}";
const char kIid[] = "{2A3B4C5E-6E7F-4081-92A3-B4C5D6E7F809}";

const com::TypeLibraryDeclaration sampleLibrary(LIBID_Sample, 2, 1, 0, "SAMPLELib", "Sample 2.1 Type Library",
                                                {{&IID_ISample, "ISample"}});

std::u16string programPath() {
  // /proc/self/exe is a link, and realpath turns it into the program file's own path, the text
  // later expected under the win32 key.
  char path[PATH_MAX];
  EXPECT_NE(realpath("/proc/self/exe", path), nullptr);
  return win32::widen1252(path);
}

TEST(TypeLibrary, RegistersAndUnregistersTheDeclaredLibrary) {
  usePrivateRegistry();
  std::u16string path = programPath();
  ITypeLib* library = nullptr;
  ASSERT_EQ(LoadTypeLib(path.c_str(), &library), S_OK);
  EXPECT_EQ(library->GetTypeInfoCount(), 1u);
  // Starts as a non-null junk value so that the null check below proves the failing call wrote the
  // pointer. The count is 1, yet asking for entry 0 is refused.
  ITypeInfo* info = reinterpret_cast<ITypeInfo*>(1);
  EXPECT_EQ(library->GetTypeInfo(0, &info), TYPE_E_ELEMENTNOTFOUND);
  EXPECT_EQ(info, nullptr);
  ASSERT_EQ(RegisterTypeLib(library, path.c_str(), u"/help"), S_OK);
  library->Release();

  const std::string version = std::string("TypeLib\\") + kLibid + "\\2.1";
  EXPECT_EQ(com::readClassesText(version), "Sample 2.1 Type Library");
  EXPECT_EQ(com::readClassesText(version + "\\0\\win32"), win32::narrow1252(path));
  EXPECT_EQ(com::readClassesText(version + "\\HELPDIR"), "/help");
  EXPECT_EQ(com::readClassesText(std::string("Interface\\") + kIid), "ISample");
  EXPECT_EQ(com::readClassesText(std::string("Interface\\") + kIid + "\\TypeLib", "Version"), "2.1");

  // Finds the library through the keys just written, by id, version 2.1 and language 0.
  ASSERT_EQ(LoadRegTypeLib(LIBID_Sample, 2, 1, 0, &library), S_OK);
  TLIBATTR* attributes = nullptr;
  ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
  EXPECT_TRUE(IsEqualGUID(attributes->guid, LIBID_Sample));
  EXPECT_EQ(attributes->wMajorVerNum, 2);
  EXPECT_EQ(attributes->wMinorVerNum, 1);
  // The attributes came from the library, so they go back to it before its release.
  library->ReleaseTLibAttr(attributes);
  library->Release();

  // Another library's interface survives; the roots stay.
  ASSERT_EQ(com::writeClassesText("Interface\\{00000000-1111-2222-3333-444444444444}\\TypeLib", "", "{other}"),
            ERROR_SUCCESS);
  ASSERT_EQ(UnRegisterTypeLib(LIBID_Sample, 2, 1, 0, SYS_WIN32), S_OK);
  EXPECT_FALSE(com::readClassesText(version));
  EXPECT_FALSE(com::readClassesText(std::string("Interface\\") + kIid));
  EXPECT_TRUE(com::readClassesText("Interface\\{00000000-1111-2222-3333-444444444444}\\TypeLib"));
  // With the keys gone, loading and a second unregistration fail with different codes.
  EXPECT_EQ(LoadRegTypeLib(LIBID_Sample, 2, 1, 0, &library), TYPE_E_LIBNOTREGISTERED);
  EXPECT_EQ(UnRegisterTypeLib(LIBID_Sample, 2, 1, 0, SYS_WIN32), TYPE_E_REGISTRYACCESS);
}

TEST(TypeLibrary, UnknownModuleHasNoLibrary) {
  ITypeLib* library = reinterpret_cast<ITypeLib*>(1);
  EXPECT_EQ(LoadTypeLib(u"/nonexistent/libNothing.so", &library), TYPE_E_CANTLOADLIBRARY);
  EXPECT_EQ(library, nullptr);
}

}  // namespace
