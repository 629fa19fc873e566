// The Canadian searches of StreetData and ZipCodeData as clients call them, over the ZIP fixture
// with the small Canadian container of the engine tests: every step's getters through the vtable
// equal the engines' on the same searches, IsAddressInRange2 takes the Canadian test after a
// Canadian hit, and a script reaches the Canadian data by ProgID.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/tests/CanadianSearchFolder.h"
#include "LateBoundCall.h"
#include "StreetDataGetters.h"
#include "cStreetData.h"
#include "cZipCodeData.h"

namespace {

// Opens a COM object and an engine object of both kinds on one folder, so a test can run a search
// on the pair and take the engine's answer as the expected one.
class CanadianSearchClient : public LocivexComClient {
 protected:
  void SetUp() override {
    LocivexComClient::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this check
    // the code would go on to create objects after a failed start.
    if (HasFatalFailure()) return;
    folder = engine_test::UsAndCanadianFolder();
    streets = create<IStreetData>(CLSID_StreetData, IID_IStreetData);
    zips = create<IZipCodeData>(CLSID_ZipCodeData, IID_IZipCodeData);
    ASSERT_TRUE(streets && zips);
    // One path VARIANT serves as both folder arguments of both objects, and is therefore cleared
    // only after the second Initialize. The empty VARIANT for the third argument matches the ""
    // given to the engines.
    VARIANT path = textArgument(folder.c_str()), none;
    VariantInit(&none);
    LocivexErrorCodes status = ErrorUnknown;
    ASSERT_EQ(streets->Initialize(path, path, none, &status), S_OK);
    ASSERT_EQ(status, NoError);
    ASSERT_EQ(zips->Initialize(path, path, none, &status), S_OK);
    ASSERT_EQ(status, NoError);
    VariantClear(&path);
    ASSERT_EQ(streetEngine.Initialize(folder.c_str(), folder.c_str(), ""), 0);
    ASSERT_EQ(zipEngine.Initialize(folder.c_str(), folder.c_str(), ""), 0);
  }
  // Runs even when SetUp stopped early, hence the null checks. A count of 0 from Release shows
  // that no call in the test left a reference behind. The objects go before the base class tears
  // down.
  void TearDown() override {
    if (streets) {
      EXPECT_EQ(streets->Release(), 0u);
    }
    if (zips) {
      EXPECT_EQ(zips->Release(), 0u);
    }
    LocivexComClient::TearDown();
  }
  // Works for both interfaces, as the getter is a member pointer of whichever one is passed. The
  // HRESULT is checked with EXPECT because a fatal ASSERT cannot be used in a function that
  // returns a value.
  template <class Interface>
  static std::string get(Interface* object, HRESULT (STDMETHODCALLTYPE Interface::*getter)(BSTR*)) {
    BSTR value = nullptr;
    EXPECT_EQ((object->*getter)(&value), S_OK);
    return taken(value);
  }
  std::string folder;
  IStreetData* streets = nullptr;
  IZipCodeData* zips = nullptr;
  cStreetData streetEngine;
  cZipCodeData zipEngine;
};

TEST_F(CanadianSearchClient, StreetStepsAsTheEngine) {
  // The steps field is the number of hits expected before the search runs out. MAIN within "K1A
  // 0B2" gives 1; the same street with the limit off gives 2, and there the code is written in
  // lower case without its space.
  struct Search {
    const char* street;
    const char* postalCode;
    bool withinPostalCode;
    int steps;
  } searches[] = {
      {"MAIN", "K1A 0B2", true, 1}, {"MAIN", "k1a0b2", false, 2}, {"KING", "K1A0C1", true, 1},
      {"PO BOX", "K1A0L2", true, 1}, {"NOWHERE", "K1A0B2", true, 0}, {"MAIN", "12345", false, 1},
  };
  for (const Search& s : searches) {
    SCOPED_TRACE(std::string(s.street) + " in " + s.postalCode);
    BSTR street = bstrOf(s.street);
    VARIANT code = textArgument(s.postalCode), only = flagArgument(s.withinPostalCode);
    LONG more = -1;
    EXPECT_EQ(streets->FindStreet(street, code, only, &more), S_OK);
    SysFreeString(street);
    VariantClear(&code);
    int steps = 0;
    // The client's answer drives the loop and the engine moves in step with it. For MAIN with
    // "k1a0b2", more is 1, 1, then 0, so the getters are compared twice and steps ends at 2.
    for (bool engineMore = streetEngine.FindStreet(s.street, s.postalCode, s.withinPostalCode); more == 1; ++steps) {
      // Stops before the getters are read if the client reports a hit that the engine doesn't
      // have.
      ASSERT_TRUE(engineMore);
      for (const StreetDataGetter& getter : kStreetDataGetters) EXPECT_EQ(get(streets, getter.com), (streetEngine.*getter.engine)());
      ASSERT_EQ(streets->FindStreetNext(&more), S_OK);
      engineMore = streetEngine.FindStreetNext();
    }
    EXPECT_EQ(steps, s.steps);
  }
  // The Canadian odd code after a Canadian hit; no rule from it after a US search.
  VARIANT number = textArgument("6"), low = textArgument("1"), high = textArgument("9"), rule = textArgument("1");
  // The range call takes no country, so its answer depends on the search made just before it.
  // Number 6 lies within 1 to 9 but is even: after K1A0B2 the rule "1" means odd and the answer is
  // 0, after 12345 it doesn't exclude the number and the answer is 1.
  for (const char* postalCode : {"K1A0B2", "12345"}) {
    BSTR street = bstrOf("MAIN");
    VARIANT code = textArgument(postalCode), only = flagArgument(false);
    LONG found = -1, inside = -1;
    EXPECT_EQ(streets->FindStreet(street, code, only, &found), S_OK);
    // The range check below is meaningful only after a real hit.
    EXPECT_EQ(found, 1);
    EXPECT_EQ(streets->IsAddressInRange2(number, low, high, rule, &inside), S_OK);
    EXPECT_EQ(inside, postalCode[0] == 'K' ? 0 : 1) << postalCode;
    SysFreeString(street);
    VariantClear(&code);
  }
  // These four are reused in both passes, so they are cleared after the loop and not inside it.
  for (VARIANT* v : {&number, &low, &high, &rule}) VariantClear(v);
}

TEST_F(CanadianSearchClient, ZipStepsAsTheEngine) {
  // Pairs a COM getter with the engine getter that must return the same text.
  struct Getter {
    HRESULT (STDMETHODCALLTYPE IZipCodeData::*com)(BSTR*);
    const char* (cZipCodeData::*engine)();
  } getters[] = {
      {&IZipCodeData::get_Zip, &cZipCodeData::GetZip},
      {&IZipCodeData::get_City, &cZipCodeData::GetCity},
      {&IZipCodeData::get_State, &cZipCodeData::GetState},
      {&IZipCodeData::get_CityAbbreviation, &cZipCodeData::GetCityAbbreviation},
      {&IZipCodeData::get_ZipType, &cZipCodeData::GetZipType},
      {&IZipCodeData::get_CountyFips, &cZipCodeData::GetCountyFips},
      {&IZipCodeData::get_Latitude, &cZipCodeData::GetLatitude},
      {&IZipCodeData::get_Longitude, &cZipCodeData::GetLongitude},
      {&IZipCodeData::get_TimeZone, &cZipCodeData::GetTimeZone},
      {&IZipCodeData::get_AreaCode, &cZipCodeData::GetAreaCode},
  };
  using ComFirst = HRESULT (STDMETHODCALLTYPE IZipCodeData::*)(VARIANT, VARIANT, LONG*);
  using EngineFirst = bool (cZipCodeData::*)(const char*, const char*);
  // Holds the first and next calls of both sides as member pointers, so searches with the same
  // signature share one loop. FindZip takes a flag as its second argument and is run separately
  // below.
  struct Search {
    const char* name;
    ComFirst comFirst;
    HRESULT (STDMETHODCALLTYPE IZipCodeData::*comNext)(LONG*);
    EngineFirst engineFirst;
    bool (cZipCodeData::*engineNext)();
    const char* first;
    const char* second;
    int steps;
  } searches[] = {
      {"FindZipInCity", &IZipCodeData::FindZipInCity, &IZipCodeData::FindZipInCityNext, &cZipCodeData::FindZipInCity,
       &cZipCodeData::FindZipInCityNext, "Ottawa", "Ontario", 5},
      {"FindZipInCity", &IZipCodeData::FindZipInCity, &IZipCodeData::FindZipInCityNext, &cZipCodeData::FindZipInCity,
       &cZipCodeData::FindZipInCityNext, "GATINEAU", "QUEBEC", 1},
      {"FindCityInState", &IZipCodeData::FindCityInState, &IZipCodeData::FindCityInStateNext,
       &cZipCodeData::FindCityInState, &cZipCodeData::FindCityInStateNext, "S*", "QC", 1},
      {"FindCityInState", &IZipCodeData::FindCityInState, &IZipCodeData::FindCityInStateNext,
       &cZipCodeData::FindCityInState, &cZipCodeData::FindCityInStateNext, "NOWHERE", "ON", 0},
  };
  // Walks both sides together, from first answers the caller has already obtained. The count comes
  // back by reference because ASSERT needs a function returning void. A fatal failure in here
  // leaves only the lambda, and the caller then still checks its count.
  auto compare = [&](int& steps, LONG more, bool engineMore, auto next, auto engineNext) {
    for (; more == 1; ++steps) {
      ASSERT_TRUE(engineMore);
      for (const Getter& getter : getters) EXPECT_EQ(get(zips, getter.com), (zipEngine.*getter.engine)());
      ASSERT_EQ(next(&more), S_OK);
      engineMore = engineNext();
    }
    // Catches a client that runs out while the engine still has hits, which the loop itself would
    // not notice.
    EXPECT_FALSE(engineMore);
  };
  for (const Search& s : searches) {
    SCOPED_TRACE(std::string(s.name) + " " + s.first + ", " + s.second);
    VARIANT first = textArgument(s.first), second = textArgument(s.second);
    LONG more = -1;
    EXPECT_EQ((zips->*s.comFirst)(first, second, &more), S_OK);
    VariantClear(&first);
    VariantClear(&second);
    int steps = 0;
    // The engine's first search runs while the arguments are evaluated, so both sides stand on
    // their first hit when the walk begins.
    compare(steps, more, (zipEngine.*s.engineFirst)(s.first, s.second),
            [&](LONG* next) { return (zips->*s.comNext)(next); }, [&] { return (zipEngine.*s.engineNext)(); });
    EXPECT_EQ(steps, s.steps);
  }
  for (const char* postalCode : {"K1A0E1", "Z9Z9Z9", "12345"}) {
    SCOPED_TRACE(postalCode);
    VARIANT code = textArgument(postalCode), lastLine = flagArgument(false);
    LONG more = -1;
    EXPECT_EQ(zips->FindZip(code, lastLine, &more), S_OK);
    VariantClear(&code);
    int steps = 0;
    compare(steps, more, zipEngine.FindZip(postalCode, false), [&](LONG* next) { return zips->FindZipNext(next); },
            [&] { return zipEngine.FindZipNext(); });
    // Z9Z9Z9 is the one code here that must find nothing; the Canadian K1A0E1 and the US 12345
    // both give two hits.
    EXPECT_EQ(steps, postalCode[0] == 'Z' ? 0 : 2);
  }
}

// Uses IDispatch alone, calling members by name as a script would, on an object of its own apart
// from the fixture's.
TEST_F(CanadianSearchClient, AScriptReachesTheCanadianData) {
  CLSID clsid = GUID_NULL;
  ASSERT_EQ(CLSIDFromProgID(u"Locivex.StreetData", &clsid), S_OK);
  IDispatch* script = create<IDispatch>(clsid, IID_IDispatch);
  ASSERT_NE(script, nullptr);
  // Passes two arguments and leaves out the third, which the vtable calls fill with an empty
  // VARIANT. The status that comes back through a pointer there is the call's result here.
  EXPECT_EQ(callByName(script, u"Initialize", {textArgument(folder.c_str()), textArgument(folder.c_str())}).lVal,
            NoError);
  // ZipCodeOnly left to its default (0): the streets of the postal code's municipality.
  VARIANT found = callByName(script, u"FindStreet", {textArgument("MAIN"), textArgument("K1A0B2")});
  EXPECT_EQ(found.lVal, 1);
  // Zip reports the current hit, so it has to be read before the next step: K1A0B2 first, K1A0B3
  // after one FindStreetNext, and then 0 ends the search.
  EXPECT_EQ(resultText(callByName(script, u"Zip", {}, DISPATCH_PROPERTYGET)), "K1A0B2");
  EXPECT_EQ(callByName(script, u"FindStreetNext").lVal, 1);
  EXPECT_EQ(resultText(callByName(script, u"Zip", {}, DISPATCH_PROPERTYGET)), "K1A0B3");
  EXPECT_EQ(callByName(script, u"FindStreetNext").lVal, 0);
  EXPECT_EQ(script->Release(), 0u);
}

}  // namespace
