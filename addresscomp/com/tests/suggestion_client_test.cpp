// Suggestions for failed addresses as a COM client of Locivex gets them through IAddressCheck, on
// the suggestion search's fixture: which places the last line names, how the suggestions come
// one per call and end, what a handed-out suggestion puts in the outputs and Results, and that
// each verifies, given back to a fresh AddressCheck, to the AddressKey it came with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/tests/SuggestionFixture.h"
#include "AddressCheckClient.h"

namespace {

using engine_test::Joined;

class SuggestionClient : public AddressCheckClient {
 protected:
  void SetUp() override {
    AddressCheckClient::SetUp();
    if (HasFatalFailure()) return;
    fresh = create<IAddressCheck>(CLSID_AddressCheck, IID_IAddressCheck);
    ASSERT_NE(fresh, nullptr);
    for (IAddressCheck* object : {check, fresh}) {
      for (auto path : {&IAddressCheck::put_PathToUSFiles, &IAddressCheck::put_PathToDPVDataFiles}) {
        BSTR value = bstrOf(data.path);
        ASSERT_EQ((object->*path)(value), S_OK);
        SysFreeString(value);
      }
      LocivexErrorCodes status = ErrorUnknown;
      ASSERT_EQ(object->InitializeDataFiles(&status), S_OK);
      ASSERT_EQ(status, NoError);
    }
  }
  void TearDown() override {
    if (fresh) {
      EXPECT_EQ(fresh->Release(), 0u);
    }
    AddressCheckClient::TearDown();
  }

  struct Input {
    const char* address;
    const char* city;
    const char* state;
    const char* zip;
    const char* lastLine;
  };

  static void Put(IAddressCheck* object, HRESULT (STDMETHODCALLTYPE IAddressCheck::*setter)(BSTR), const char* text) {
    BSTR value = bstrOf(text);
    EXPECT_EQ((object->*setter)(value), S_OK);
    SysFreeString(value);
  }
  static std::string Get(IAddressCheck* object, HRESULT (STDMETHODCALLTYPE IAddressCheck::*getter)(BSTR*)) {
    BSTR value = nullptr;
    EXPECT_EQ((object->*getter)(&value), S_OK);
    return taken(value);
  }
  static LONG Verify(IAddressCheck* object, const Input& in) {
    EXPECT_EQ(object->ClearProperties(), S_OK);
    Put(object, &IAddressCheck::put_Address, in.address);
    Put(object, &IAddressCheck::put_City, in.city);
    Put(object, &IAddressCheck::put_State, in.state);
    Put(object, &IAddressCheck::put_Zip, in.zip);
    if (in.lastLine[0]) Put(object, &IAddressCheck::put_LastLine, in.lastLine);
    LONG verified = -1;
    EXPECT_EQ(object->VerifyAddress(&verified), S_OK);
    return verified;
  }
  // "address|city|state|ZIP-plus4" of the suggestion in the outputs.
  static std::string Shown(IAddressCheck* object) {
    return Get(object, &IAddressCheck::get_Address) + "|" + Get(object, &IAddressCheck::get_City) + "|" +
           Get(object, &IAddressCheck::get_State) + "|" + Get(object, &IAddressCheck::get_Zip) + "-" +
           Get(object, &IAddressCheck::get_Plus4);
  }

  // Every suggestion of a failed address, in the order handed out; each checked against a fresh
  // AddressCheck's verification of it.
  std::vector<std::string> Suggestions(const Input& in) {
    EXPECT_EQ(Verify(check, in), 0) << in.address << " should fail";
    std::vector<std::string> shown;
    LONG found = 0;
    EXPECT_EQ(check->FindSuggestion(&found), S_OK);
    for (int guard = 0; found == 1 && guard < 40; ++guard) {
      shown.push_back(Shown(check));
      std::string key = Get(check, &IAddressCheck::get_AddressKey);
      Input again = {"", "", "", "", ""};
      std::string address = Get(check, &IAddressCheck::get_Address), suite = Get(check, &IAddressCheck::get_Suite),
                  city = Get(check, &IAddressCheck::get_City), state = Get(check, &IAddressCheck::get_State),
                  zip = Get(check, &IAddressCheck::get_Zip);
      again.address = address.c_str();
      again.city = city.c_str();
      again.state = state.c_str();
      again.zip = zip.c_str();
      EXPECT_EQ(Verify(fresh, again), 1) << shown.back();
      Put(fresh, &IAddressCheck::put_Suite, suite.c_str());
      EXPECT_EQ(Get(fresh, &IAddressCheck::get_AddressKey), key) << shown.back();
      EXPECT_EQ(check->FindSuggestionNext(&found), S_OK);
    }
    EXPECT_EQ(found, 0);
    EXPECT_EQ(Get(check, &IAddressCheck::get_Results), "AS22") << "after the last suggestion";
    return shown;
  }

  engine_test::SuggestionFolder data;
  IAddressCheck* fresh = nullptr;
};

}  // namespace

// MAYN sounds like MAIN (and MAINE, whose suffix AVE scores below the line's ST). A ZIP alone is searched in the second pass, with its state
// word in the first; a ZIP+4 (nine digits, or a plus-4 before its ZIP) and a city without its
// state in neither; a city with its state in all its ZIPs but one of the two of one post office
// (62702), and only its state's; with a ZIP of the city too, in that ZIP first and alone. When
// the first pass finds nothing (62704 has no such street), the second hands out in the same call.
TEST_F(SuggestionClient, PlacesOfTheLastLineAndTheirSuggestions) {
  struct Case {
    Input input;
    const char* suggestions;
  };
  const Case cases[] = {
      {{"123 MAYN ST", "", "", "62703", ""}, "123 Main St|Springfield|IL|62703-3002"},
      {{"123 MAYN ST", "", "IL", "62703", ""}, "123 Main St|Springfield|IL|62703-3002"},
      {{"123 MAYN ST", "", "", "", "627033002"}, ""},
      {{"123 MAYN ST", "", "", "", "3002 62703"}, ""},
      {{"123 MAYN ST", "SPRINGFIELD", "", "", ""}, ""},
      {{"123 MAYN ST", "SPRINGFIELD", "IL", "", ""},
       "123 Main St|Springfield|IL|62701-1002; 123 Main St|Springfield|IL|62703-3002; "
       "123 Maine Ave|Springfield|IL|62701-1007"},
      {{"123 MAYN ST", "SPRINGFIELD", "MO", "", ""}, "123 Main St|Springfield|MO|65801-4002"},
      {{"123 MAYN ST", "SPRINGFIELD", "IL", "62703", ""}, "123 Main St|Springfield|IL|62703-3002"},
      {{"123 MAYN ST", "SPRINGFIELD", "IL", "62704", ""},
       "123 Main St|Springfield|IL|62701-1002; 123 Main St|Springfield|IL|62703-3002; "
       "123 Maine Ave|Springfield|IL|62701-1007"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.input.address) + " / " + c.input.city + " " + c.input.state + " " + c.input.zip + " " +
                 c.input.lastLine);
    EXPECT_EQ(Joined(Suggestions(c.input)), c.suggestions);
  }
}

// A handed-out suggestion is the outputs of its own verification: its lines, codes and key, and
// Results with its own codes (the changes against what the client gave: a city where none was
// given, the street's name) and no "none found".
TEST_F(SuggestionClient, TheOutputsOfAHandedOutSuggestion) {
  ASSERT_EQ(Verify(check, {"123 MAYN ST", "", "IL", "62703", ""}), 0);
  std::string failed = Get(check, &IAddressCheck::get_Results);
  EXPECT_NE(failed.find("AE02"), std::string::npos) << failed;
  LONG found = 0;
  ASSERT_EQ(check->FindSuggestion(&found), S_OK);
  ASSERT_EQ(found, 1);
  struct Output {
    HRESULT (STDMETHODCALLTYPE IAddressCheck::*getter)(BSTR*);
    const char* value;
  };
  const Output outputs[] = {
      {&IAddressCheck::get_Address, "123 Main St"}, {&IAddressCheck::get_City, "Springfield"},
      {&IAddressCheck::get_State, "IL"},           {&IAddressCheck::get_Zip, "62703"},
      {&IAddressCheck::get_Plus4, "3002"},         {&IAddressCheck::get_DeliveryPointCode, "23"},
      {&IAddressCheck::get_StatusCode, "V"},       {&IAddressCheck::get_CountyFips, "17167"},
      {&IAddressCheck::get_Results, "AC03,AC10,AS01"},
  };
  for (const Output& o : outputs) EXPECT_EQ(Get(check, o.getter), o.value);
  std::string key = Get(check, &IAddressCheck::get_AddressKey);
  EXPECT_EQ(key.size(), 11u) << key;
  EXPECT_EQ(Verify(fresh, {"123 MAIN ST", "", "", "62703", ""}), 1);
  EXPECT_EQ(Get(fresh, &IAddressCheck::get_AddressKey), key);
  ASSERT_EQ(check->FindSuggestionNext(&found), S_OK);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(Get(check, &IAddressCheck::get_Results), "AS22");
  // A second FindSuggestion without new inputs has empty lines: nothing is found.
  ASSERT_EQ(check->FindSuggestion(&found), S_OK);
  EXPECT_EQ(found, 0);
}

// A building with an apartment it does not have is verified with codes that ask for suggestions
// (AE08): one for each apartment of the range, handed out one per call in the first pass, then
// none.
TEST_F(SuggestionClient, EveryApartmentOfABuildingOnePerCall) {
  std::vector<std::string> apartments;
  ASSERT_EQ(Verify(check, {"500 OAK ST APT 25", "", "IL", "62701", ""}), 1);
  std::string results = Get(check, &IAddressCheck::get_Results);
  ASSERT_NE(results.find("AE08"), std::string::npos) << results;
  LONG found = 0;
  ASSERT_EQ(check->FindSuggestion(&found), S_OK);
  for (int guard = 0; found == 1 && guard < 40; ++guard) {
    apartments.push_back(Get(check, &IAddressCheck::get_Suite));
    ASSERT_EQ(check->FindSuggestionNext(&found), S_OK);
  }
  ASSERT_EQ(apartments.size(), 20u) << Joined(apartments);
  EXPECT_EQ(apartments.front(), "Apt 1");
  EXPECT_EQ(apartments.back(), "Apt 20");
  EXPECT_EQ(Get(check, &IAddressCheck::get_Results), "AS22");
}
