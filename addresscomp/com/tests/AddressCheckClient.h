// A client of the AddressCheck coclass: the object created through IAddressCheck before each
// test and released (the last reference) after it, with the BSTR put and get of its members.
#pragma once

#include <string>

#include "LocivexComClient.h"

class AddressCheckClient : public LocivexComClient {
 protected:
  void SetUp() override {
    LocivexComClient::SetUp();
    if (HasFatalFailure()) return;
    check = create<IAddressCheck>(CLSID_AddressCheck, IID_IAddressCheck);
    ASSERT_NE(check, nullptr);
  }
  void TearDown() override {
    if (check) {
      EXPECT_EQ(check->Release(), 0u);
    }
    LocivexComClient::TearDown();
  }
  void put(HRESULT (STDMETHODCALLTYPE IAddressCheck::*setter)(BSTR), const char* text) {
    BSTR value = bstrOf(text);
    EXPECT_EQ((check->*setter)(value), S_OK);
    SysFreeString(value);
  }
  std::string get(HRESULT (STDMETHODCALLTYPE IAddressCheck::*getter)(BSTR*)) {
    BSTR value = nullptr;
    EXPECT_EQ((check->*getter)(&value), S_OK);
    return taken(value);
  }
  IAddressCheck* check = nullptr;
};
