// The component's registration as a client finds it: the registry key by key, a second
// registration, unregistration, ProgIDs through CurVer, the library's exports, and the class
// factory's aggregation and unloading rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "../../../platform/com/tests/com_outer_unknown.h"
#include "LocivexComClient.h"

namespace {

// Pointers to the CLSID and IID constants let the tests compare two rows by address, as
// coclass.iid == &IID_IAddressCheck does.
struct Coclass {
  const char* name;
  const char* help;
  const char* clsidText;
  const CLSID* clsid;
  const IID* iid;
};
const Coclass kCoclasses[] = {
    {"Parse", "Parse Class", PARSE_CLSID_TEXT, &CLSID_Parse, &IID_IParse},
    {"AddressCheck", "AddressCheck Class", ADDRESSCHECK_CLSID_TEXT, &CLSID_AddressCheck, &IID_IAddressCheck},
    {"StreetData", "StreetData Class", STREETDATA_CLSID_TEXT, &CLSID_StreetData, &IID_IStreetData},
    {"ZipCodeData", "ZipCodeData Class", ZIPCODEDATA_CLSID_TEXT, &CLSID_ZipCodeData, &IID_IZipCodeData},
};

// Holds its own handle on the library so that the exported functions can be called directly,
// beside the COM calls that load it through the registry.
class Registration : public LocivexComClient {
 protected:
  void SetUp() override {
    LocivexComClient::SetUp();
    if (HasFatalFailure()) return;
    module_ = LoadLibraryA("Locivex.dll");
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override {
    // Gives back the reference that LoadLibraryA took, and only if SetUp got that far.
    if (module_) FreeLibrary(module_);
    LocivexComClient::TearDown();
  }
  // Calls an export that takes no arguments. A missing export gives E_FAIL, so it fails the
  // caller's comparison instead of crashing on a null pointer.
  HRESULT call(const char* name) {
    auto function = exportOf<HRESULT (*)()>(module_, name);
    return function ? function() : E_FAIL;
  }
  // Opens the key just to see whether it is there and closes it at once. Keys such as Programmable
  // are checked this way because it is their presence that counts, not a value.
  static bool exists(const std::string& path) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
  }

  HMODULE module_ = nullptr;
};

TEST_F(Registration, EveryKeyOfTheTable) {
  EXPECT_EQ(com::readClassesText("AppID\\" LOCIVEX_APPID_TEXT), "Locivex");
  EXPECT_EQ(com::readClassesText("AppID\\Locivex.DLL", "AppID"), LOCIVEX_APPID_TEXT);
  EXPECT_EQ(com::readClassesText("TypeLib\\" LOCIVEX_LIBID_TEXT "\\1.0"), "Quillon Data Locivex 1.0 Type Library");
  for (const Coclass& coclass : kCoclasses) {
    SCOPED_TRACE(coclass.name);
    // For Parse the two names are "Locivex.Parse.1" and "Locivex.Parse"; CurVer under the second
    // leads to the first.
    std::string versioned = std::string("Locivex.") + coclass.name + ".1";
    std::string independent = std::string("Locivex.") + coclass.name;
    EXPECT_EQ(com::readClassesText(versioned), coclass.help);
    EXPECT_EQ(com::readClassesText(versioned + "\\CLSID"), coclass.clsidText);
    EXPECT_EQ(com::readClassesText(independent), coclass.help);
    EXPECT_EQ(com::readClassesText(independent + "\\CLSID"), coclass.clsidText);
    EXPECT_EQ(com::readClassesText(independent + "\\CurVer"), versioned);
    std::string key = std::string("CLSID\\") + coclass.clsidText;
    EXPECT_EQ(com::readClassesText(key), coclass.help);
    EXPECT_EQ(com::readClassesText(key + "\\ProgID"), versioned);
    EXPECT_EQ(com::readClassesText(key + "\\VersionIndependentProgID"), independent);
    EXPECT_TRUE(exists(key + "\\Programmable"));
    // The result is an optional, empty when nothing can be read, and the assertion keeps the lines
    // below from dereferencing it in that case.
    std::optional<std::string> server = com::readClassesText(key + "\\InprocServer32");
    ASSERT_TRUE(server);
    // The server has to be registered with an absolute path, since clients run from any working
    // directory.
    EXPECT_EQ(server->front(), '/');
    EXPECT_NE(server->find("/libLocivex.so"), std::string::npos) << *server;
    EXPECT_EQ(com::readClassesText(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(com::readClassesText(key, "AppID"), LOCIVEX_APPID_TEXT);
    EXPECT_EQ(com::readClassesText(key + "\\TypeLib"), LOCIVEX_LIBID_TEXT);

    // CLSIDFromProgID follows CurVer from the version-independent name.
    CLSID found = GUID_NULL;
    // Widening character by character is enough here because the ProgIDs are plain ASCII.
    std::u16string wide(independent.begin(), independent.end());
    ASSERT_EQ(CLSIDFromProgID(wide.c_str(), &found), S_OK);
    EXPECT_TRUE(IsEqualGUID(found, *coclass.clsid));
    // With the CLSID key gone from the version-independent name, the one route left is CurVer to
    // the versioned name and its CLSID. The second lookup therefore proves that CurVer is
    // followed, which the first could not.
    ASSERT_EQ(com::deleteClassesTree(independent + "\\CLSID"), ERROR_SUCCESS);
    found = GUID_NULL;
    ASSERT_EQ(CLSIDFromProgID(wide.c_str(), &found), S_OK) << "through CurVer";
    EXPECT_TRUE(IsEqualGUID(found, *coclass.clsid));
  }
}

TEST_F(Registration, ASecondRegistrationWritesTheClassKeyFresh) {
  for (const Coclass& coclass : kCoclasses) {
    std::string key = std::string("CLSID\\") + coclass.clsidText;
    // Plants keys that registration does not write, one directly under the class and one inside a
    // subkey that it does write, to tell a fresh tree from one merely written over.
    ASSERT_EQ(com::writeClassesText(key + "\\Leftover", "", "old"), ERROR_SUCCESS);
    ASSERT_EQ(com::writeClassesText(key + "\\Programmable\\Inside", "", "old"), ERROR_SUCCESS);
  }
  // The base fixture has registered the component already, so this is the second time.
  ASSERT_EQ(call("DllRegisterServer"), S_OK);
  for (const Coclass& coclass : kCoclasses) {
    std::string key = std::string("CLSID\\") + coclass.clsidText;
    EXPECT_FALSE(exists(key + "\\Leftover")) << coclass.name;
    EXPECT_FALSE(exists(key + "\\Programmable\\Inside")) << coclass.name;
    EXPECT_TRUE(exists(key + "\\Programmable")) << coclass.name;
    EXPECT_EQ(com::readClassesText(key + "\\ProgID"), std::string("Locivex.") + coclass.name + ".1");
  }
}

TEST_F(Registration, RegistrationGivesTheThreadLocaleBack) {
  LCID before = GetThreadLocale();
  // Picks a locale that differs from the current one: 0x0407, unless that is already set, then
  // 0x040C. Otherwise a function that put back some fixed default could pass unnoticed.
  LCID other = before == 0x0407 ? 0x040C : 0x0407;
  ASSERT_TRUE(SetThreadLocale(other));
  EXPECT_EQ(call("DllRegisterServer"), S_OK);
  EXPECT_EQ(GetThreadLocale(), other);
  EXPECT_EQ(call("DllUnregisterServer"), S_OK);
  EXPECT_EQ(GetThreadLocale(), other);
  // The locale belongs to the thread, which later tests share.
  SetThreadLocale(before);
}

TEST_F(Registration, UnregisteringLeavesOnlyTheRoots) {
  ASSERT_EQ(call("DllUnregisterServer"), S_OK);
  // Three keys for the component as a whole, then three for each of the four coclasses: its CLSID
  // and both ProgIDs, 15 in all.
  std::vector<std::string> gone = {"AppID\\" LOCIVEX_APPID_TEXT, "AppID\\Locivex.DLL", "TypeLib\\" LOCIVEX_LIBID_TEXT};
  for (const Coclass& coclass : kCoclasses) {
    gone.push_back(std::string("CLSID\\") + coclass.clsidText);
    gone.push_back(std::string("Locivex.") + coclass.name);
    gone.push_back(std::string("Locivex.") + coclass.name + ".1");
  }
  for (const std::string& key : gone) EXPECT_FALSE(exists(key)) << key;
  // AppID and CLSID are shared by every registered component, so unregistering must leave them in
  // place.
  EXPECT_TRUE(exists("AppID"));
  EXPECT_TRUE(exists("CLSID"));
}

TEST_F(Registration, TheLibraryExportsTheFourFunctionsOnly) {
  std::optional<std::string> server = com::readClassesText(std::string("CLSID\\") + PARSE_CLSID_TEXT + "\\InprocServer32");
  ASSERT_TRUE(server);
  // -D reads the dynamic symbol table, which is what the loader sees, and --defined-only drops the
  // symbols that the library imports.
  std::string command = "nm -D --defined-only '" + *server + "'";
  // The pointer's deleter is pclose, so the pipe is closed on every way out of the test.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::set<std::string> names;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe.get())) {
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    size_t space = line.rfind(' ');
    // A 64-bit nm line has 16 hex digits, a blank, the kind letter at index 17, a blank and the
    // name. The length check comes first because substr throws when it starts past the end.
    std::string kind = line.size() > 17 ? line.substr(17, 1) : "";
    // Capital letters mark global symbols, and i and u are the two lower-case kinds that are not
    // local. Weak symbols (W, V) count as exports too, which catches inline and template code that
    // slips out of the library.
    if (kind == "T" || kind == "D" || kind == "B" || kind == "W" || kind == "V" || kind == "R" || kind == "i" ||
        kind == "u")
      names.insert(line.substr(space + 1));
  }
  // Comparing whole sets fails on a missing export as well as on an extra one.
  EXPECT_EQ(names, (std::set<std::string>{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                           "DllUnregisterServer"}));
}

TEST_F(Registration, AnotherClassIsNotAvailable) {
  auto getClassObject = exportOf<HRESULT (*)(REFCLSID, REFIID, LPVOID*)>(module_, "DllGetClassObject");
  ASSERT_TRUE(getClassObject);
  void* factory = reinterpret_cast<void*>(1);
  // IID_IParse stands in as a class id: a valid GUID that names no coclass.
  EXPECT_EQ(getClassObject(IID_IParse, IID_IClassFactory, &factory), CLASS_E_CLASSNOTAVAILABLE);
}

TEST_F(Registration, ObjectsAndLocksKeepTheServerLoaded) {
  for (const Coclass& coclass : kCoclasses) {
    SCOPED_TRACE(coclass.name);
    // Nothing is alive yet, so the server may go. This baseline gives the S_FALSE below its
    // meaning and shows that the previous coclass left no object or lock behind.
    EXPECT_EQ(call("DllCanUnloadNow"), S_OK);
    IUnknown* object = create<IUnknown>(*coclass.clsid, IID_IUnknown);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(call("DllCanUnloadNow"), S_FALSE);
    // Its own interface, IDispatch and IUnknown; nothing else.
    for (const IID* other : {coclass.iid, &IID_IDispatch}) {
      IUnknown* answer = nullptr;
      EXPECT_EQ(object->QueryInterface(*other, reinterpret_cast<void**>(&answer)), S_OK);
      if (answer) answer->Release();
    }
    for (const Coclass& another : kCoclasses) {
      // Skips the object's own interface, so the other three have to be refused.
      if (another.iid == coclass.iid) continue;
      IUnknown* answer = nullptr;
      EXPECT_EQ(object->QueryInterface(*another.iid, reinterpret_cast<void**>(&answer)), E_NOINTERFACE);
    }
    IUnknown* answer = nullptr;
    EXPECT_EQ(object->QueryInterface(IID_IAddressCheck, reinterpret_cast<void**>(&answer)),
              coclass.iid == &IID_IAddressCheck ? S_OK : E_NOINTERFACE);
    if (answer) answer->Release();
    // Every successful QueryInterface above was paired with a Release, so this one must be the
    // last.
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(call("DllCanUnloadNow"), S_OK);

    IClassFactory* factory = nullptr;
    ASSERT_EQ(CoGetClassObject(*coclass.clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(&factory)),
              S_OK);
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    // The lock has to hold after the factory pointer is released, which is the reason a client
    // takes one.
    factory->Release();
    EXPECT_EQ(call("DllCanUnloadNow"), S_FALSE);
    // Unlocking goes through a newly fetched factory, so the lock must be counted for the whole
    // server and not for one factory pointer.
    ASSERT_EQ(CoGetClassObject(*coclass.clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(&factory)),
              S_OK);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    factory->Release();
    EXPECT_EQ(call("DllCanUnloadNow"), S_OK);
  }
}

TEST_F(Registration, EveryCoclassAggregates) {
  for (const Coclass& coclass : kCoclasses) {
    SCOPED_TRACE(coclass.name);
    OuterUnknown outer;
    // An aggregated object must be created with IID_IUnknown; what comes back is its inner
    // unknown, which the outer object keeps for itself.
    ASSERT_EQ(CoCreateInstance(*coclass.clsid, &outer, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&outer.inner)),
              S_OK);
    IDispatch* aggregated = nullptr;
    ASSERT_EQ(outer.QueryInterface(*coclass.iid, reinterpret_cast<void**>(&aggregated)), S_OK);
    IUnknown* identity = nullptr;
    ASSERT_EQ(aggregated->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
    // COM identity: asked for IUnknown through any of its interfaces, an aggregated object has to
    // answer with the outer one, or a client would see two objects.
    EXPECT_EQ(identity, static_cast<IUnknown*>(&outer));
    identity->Release();
    LPOLESTR name[] = {const_cast<LPOLESTR>(u"GetBuildNumber")};
    DISPID id = DISPID_UNKNOWN;
    // Aggregation must not disturb the interface's own work, so one name is looked up through the
    // aggregated pointer.
    EXPECT_EQ(aggregated->GetIDsOfNames(IID_NULL, name, 1, 0, &id), S_OK);
    aggregated->Release();
    // References on the aggregated interface are counted by the outer object, so the inner unknown
    // holds just the one from its creation and drops to 0. Release the interface before it.
    EXPECT_EQ(outer.inner->Release(), 0u);
    EXPECT_EQ(call("DllCanUnloadNow"), S_OK);
  }
}

}  // namespace
