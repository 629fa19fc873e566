// Registry scripts: what registration writes and what unregistration takes away again.
#include <gtest/gtest.h>

#include <string>

#include "../../com/tests/com_private_registry.h"
#include "atlbase.h"
#include "class_registry.h"
#include "windows.h"

namespace {

bool keyExists(const char* path) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

class Registrar : public ::testing::Test {
 protected:
  void SetUp() override {
    usePrivateRegistry();
    registrar_.AddReplacement("MODULE", "/opt/vantrel/libThing.so");
    registrar_.AddReplacement(u"Owner", u"O'Brien \u00C9");
  }
  ATL::CRegObject registrar_;
};

const char kScript[] =
    "HKCR\n"
    "{\n"
    "  NoRemove Thing.Root\n"
    "  {\n"
    "    ForceRemove {11111111-2222-3333-4444-555555555555} = s 'Thing Class'\n"
    "    {\n"
    "      InprocServer32 = s '%MODULE%'\n"
    "      {\n"
    "        val ThreadingModel = s 'Apartment'\n"
    "      }\n"
    "      'Quoted Name' = s 'it''s %OWNER% at 100%%'\n"
    "      val Count = d '0x10'\n"
    "      val Bytes = b '00FF7f'\n"
    "    }\n"
    "    Plain = s 'plain'\n"
    "    {\n"
    "      Child\n"
    "    }\n"
    "    val Marker = s 'set'\n"
    "  }\n"
    "}\n";

TEST_F(Registrar, RegistrationWritesKeysValuesAndReplacements) {
  ASSERT_EQ(registrar_.StringRegister(kScript), S_OK);
  const std::string thing = "Thing.Root\\{11111111-2222-3333-4444-555555555555}";
  EXPECT_EQ(com::readClassesText(thing), "Thing Class");
  EXPECT_EQ(com::readClassesText(thing + "\\InprocServer32"), "/opt/vantrel/libThing.so");
  EXPECT_EQ(com::readClassesText(thing + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(com::readClassesText(thing + "\\Quoted Name"), "it's O'Brien \xC9 at 100%");
  HKEY key;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, thing.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD type = 0, count = 0, size = sizeof count;
  EXPECT_EQ(RegQueryValueExA(key, "Count", nullptr, &type, reinterpret_cast<BYTE*>(&count), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, DWORD(REG_DWORD));
  EXPECT_EQ(count, 16u);
  BYTE bytes[8];
  size = sizeof bytes;
  EXPECT_EQ(RegQueryValueExA(key, "Bytes", nullptr, &type, bytes, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, DWORD(REG_BINARY));
  ASSERT_EQ(size, 3u);
  EXPECT_EQ(bytes[1], 0xFF);
  RegCloseKey(key);
  EXPECT_EQ(com::readClassesText("Thing.Root", "Marker"), "set");
  EXPECT_TRUE(keyExists("Thing.Root\\Plain\\Child"));

  // ForceRemove starts the key afresh on every registration.
  ASSERT_EQ(com::writeClassesText(thing + "\\Stale", "", "old"), ERROR_SUCCESS);
  ASSERT_EQ(registrar_.StringRegister(kScript), S_OK);
  EXPECT_FALSE(keyExists((thing + "\\Stale").c_str()));
}

TEST_F(Registrar, UnregistrationKeepsNoRemoveKeysAndForeignSubkeys) {
  ASSERT_EQ(registrar_.StringRegister(kScript), S_OK);
  // Something another component put under a plain key keeps that key.
  ASSERT_EQ(com::writeClassesText("Thing.Root\\Plain\\Foreign", "", "theirs"), ERROR_SUCCESS);
  ASSERT_EQ(com::writeClassesText("Thing.Root", "Other", "theirs"), ERROR_SUCCESS);
  ASSERT_EQ(registrar_.StringUnregister(kScript), S_OK);
  EXPECT_TRUE(keyExists("Thing.Root"));
  EXPECT_FALSE(keyExists("Thing.Root\\{11111111-2222-3333-4444-555555555555}"));
  EXPECT_FALSE(keyExists("Thing.Root\\Plain\\Child"));
  EXPECT_TRUE(keyExists("Thing.Root\\Plain\\Foreign"));
  EXPECT_FALSE(com::readClassesText("Thing.Root", "Marker"));
  EXPECT_EQ(com::readClassesText("Thing.Root", "Other"), "theirs");
  // Unregistering what is not there is no error.
  EXPECT_EQ(registrar_.StringUnregister(kScript), S_OK);
}

TEST_F(Registrar, BrokenScriptsWriteNothing) {
  const char* broken[] = {
      "HKCR { Thing.Broken = s 'unterminated }",
      "HKCR { Thing.Broken { Child }",
      "HKCR { Thing.Broken = s '%UNKNOWN%' }",
      "HKCR { Thing.Broken = q 'type' }",
      "HKEY_USERS { Thing.Broken }",
      "HKCR { Thing.Broken { val = s 'x' } }",
  };
  for (const char* script : broken) {
    EXPECT_EQ(registrar_.StringRegister(script), DISP_E_EXCEPTION) << script;
    EXPECT_FALSE(keyExists("Thing.Broken")) << script;
  }
}

// This program declares no scripts of its own, so the table empties and is made again here.
TEST(RegistryScriptTable, AScriptIsFoundExactlyWhileItsObjectLives) {
  {
    ATL::CRegistryScriptResource first(9001, "HKCR { First }");
    EXPECT_STREQ(ATL::AtlFindRegistryScript(9001), "HKCR { First }");
  }
  EXPECT_EQ(ATL::AtlFindRegistryScript(9001), nullptr);
  ATL::CRegistryScriptResource second(9002, "HKCR { Second }");
  EXPECT_STREQ(ATL::AtlFindRegistryScript(9002), "HKCR { Second }");
  EXPECT_EQ(ATL::AtlFindRegistryScript(9001), nullptr);
}

}  // namespace
