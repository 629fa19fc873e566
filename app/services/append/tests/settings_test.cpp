// Where the client finds the service: the registry values beside the transfers' settings.
#include <gtest/gtest.h>

#include <string>

#include "EnhancementServiceSettings.h"
#include "QEV_WSSoap.h"
#include "ServiceTestSupport.h"
#include "TransferSettings.h"

namespace {

// Creates the key if it is missing. The size passed on counts the terminating zero, which a REG_SZ
// value has to include. A failed ASSERT leaves this helper, not the test.
void setUserValue(const char* name, const std::string& value) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, TransferSettings::kKeyPath, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
  RegCloseKey(key);
}

// Takes the values away again, so that later cases of this process see the defaults.
struct UserValuesRemoved {
  ~UserValuesRemoved() {
    HKEY key = nullptr;
    // Opens without creating: if there is no key, there is nothing to take away.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, TransferSettings::kKeyPath, 0, KEY_WRITE, &key) != ERROR_SUCCESS) return;
    for (const char* name : {EnhancementServiceSettings::kServiceAddress, EnhancementServiceSettings::kTargetNamespace,
                             TransferSettings::kTrustStore})
      RegDeleteValueA(key, name);
    RegCloseKey(key);
  }
};

}  // namespace

TEST(Settings, AddressNamespaceAndTrustStoreComeFromTheRegistry) {
  {
    // The defaults have to be checked first, while none of the three values has been written.
    QEV_WSSoap proxy;
    EXPECT_EQ(proxy.context->DefaultEndpoint(), "http://localhost/QEV_WS/QEV_WS.asmx");
    EXPECT_EQ(proxy.context->NamespaceOf("ns1"), "http://tempuri.org/");
    EXPECT_EQ(proxy.context->trustStore, "");
  }
  // Declared ahead of the first write, so the values disappear even if the test ends early.
  UserValuesRemoved removed;
  setUserValue(EnhancementServiceSettings::kServiceAddress, "https://enhance.example.com:8443/");
  setUserValue(EnhancementServiceSettings::kTargetNamespace, "urn:quillon:qev/");
  setUserValue(TransferSettings::kTrustStore, "/etc/vantrel/ca.pem");
  QEV_WSSoap proxy;
  // The stored address ends in a slash and the service path begins with one, but the result has
  // just one between them.
  EXPECT_EQ(proxy.context->DefaultEndpoint(), "https://enhance.example.com:8443/QEV_WS/QEV_WS.asmx");
  EXPECT_EQ(proxy.context->NamespaceOf("ns1"), "urn:quillon:qev/");
  // The stored namespace replaces the one behind ns1 and leaves the envelope's alone.
  EXPECT_EQ(proxy.context->NamespaceOf("SOAP-ENV"), "http://schemas.xmlsoap.org/soap/envelope/");
  EXPECT_EQ(proxy.context->trustStore, "/etc/vantrel/ca.pem");
}
