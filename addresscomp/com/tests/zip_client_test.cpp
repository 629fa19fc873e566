// The ZipCodeData coclass through COM over the build's national tables: its members against
// the ZIP engine linked into the test, the out variants of GetSCFArea, the unassigned slot.
#include <gtest/gtest.h>

#include <string>

#include "DispatchCheck.h"
#include "LocivexConversions.h"
#include "cZipCodeData.h"

namespace {

// The variant owns its new BSTR, so whoever receives it has to call VariantClear.
VARIANT textVariant(const std::string& text) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BSTR;
  value.bstrVal = bstrOf(text);
  return value;
}

// Holds a plain double and owns nothing, so the tests drop it without VariantClear.
VARIANT numberVariant(double number) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_R8;
  value.dblVal = number;
  return value;
}

// Gives each test one ZipCodeData object without data; a test that needs the tables calls
// initialise itself, which leaves the state before it open to testing.
class ZipClient : public LocivexComClient {
 protected:
  void SetUp() override {
    LocivexComClient::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be asked for
    // here before an object is created.
    if (HasFatalFailure()) return;
    zips = create<IZipCodeData>(CLSID_ZipCodeData, IID_IZipCodeData);
    ASSERT_NE(zips, nullptr);
  }
  void TearDown() override {
    // zips is still null when SetUp stopped early, and TearDown runs even then.
    if (zips) {
      EXPECT_EQ(zips->Release(), 0u);
    }
    LocivexComClient::TearDown();
  }
  LocivexErrorCodes initialise(const std::string& folder) {
    // One variant serves as both the first and second path; the third stays VT_EMPTY, as for an
    // argument left out. Only path owns memory and needs clearing.
    VARIANT path = textVariant(folder), missing;
    VariantInit(&missing);
    LocivexErrorCodes status = ErrorUnknown;
    EXPECT_EQ(zips->Initialize(path, path, missing, &status), S_OK);
    VariantClear(&path);
    return status;
  }
  std::string get(HRESULT (STDMETHODCALLTYPE IZipCodeData::*getter)(BSTR*)) {
    BSTR value = nullptr;
    EXPECT_EQ((zips->*getter)(&value), S_OK);
    return taken(value);
  }
  IZipCodeData* zips = nullptr;
};

TEST_F(ZipClient, MembersGiveWhatTheEngineGives) {
  DATE date = 0;
  EXPECT_EQ(zips->GetDatabaseDate(&date), S_OK);
  // Before Initialize the call succeeds but gives -1 as the date, so S_OK alone does not mean that
  // a date is known. The start value 0 shows that -1 was really written.
  EXPECT_EQ(date, -1);
  ASSERT_EQ(initialise(VANTREL_NATIONAL_DATA), NoError);
  // A second engine, linked into the test and opened on the same tables, supplies the expected
  // values, so they follow the data when it is rebuilt.
  cZipCodeData engine;
  ASSERT_EQ(engine.Initialize(VANTREL_NATIONAL_DATA, VANTREL_NATIONAL_DATA, ""), 0);
  EXPECT_EQ(zips->GetDatabaseDate(&date), S_OK);
  EXPECT_EQ(date, locivex::DateOf(engine.GetDatabaseYear(), engine.GetDatabaseMonth(), engine.GetDatabaseDay()));
  // A DATE counts days, so this rules out the -1 of an object without data and any date near zero,
  // even if both sides agreed on it.
  EXPECT_GT(date, 40000);

  struct Getter {
    HRESULT (STDMETHODCALLTYPE IZipCodeData::*com)(BSTR*);
    const char* (cZipCodeData::*engine)();
  } getters[] = {
      {&IZipCodeData::get_Zip, &cZipCodeData::GetZip},
      {&IZipCodeData::get_State, &cZipCodeData::GetState},
      {&IZipCodeData::get_City, &cZipCodeData::GetCity},
      {&IZipCodeData::get_ZipType, &cZipCodeData::GetZipType},
      {&IZipCodeData::get_CountyFips, &cZipCodeData::GetCountyFips},
      {&IZipCodeData::get_CityAbbreviation, &cZipCodeData::GetCityAbbreviation},
      {&IZipCodeData::get_TimeZone, &cZipCodeData::GetTimeZone},
      {&IZipCodeData::get_TimeZoneCode, &cZipCodeData::GetTimeZoneCode},
      {&IZipCodeData::get_Latitude, &cZipCodeData::GetLatitude},
      {&IZipCodeData::get_Longitude, &cZipCodeData::GetLongitude},
      {&IZipCodeData::get_CountyName, &cZipCodeData::GetCountyName},
      {&IZipCodeData::get_LastLineNumber, &cZipCodeData::GetLastLineNumber},
  };
  for (const char* zip : {"10001", "60601", "99501", "00501", "12345-6789"}) {
    SCOPED_TRACE(zip);
    VARIANT text = textVariant(zip), omitted;
    VariantInit(&omitted);
    LONG found = -1;
    EXPECT_EQ(zips->FindZip(text, omitted, &found), S_OK);
    VariantClear(&text);
    // The engine's FindZip also moves it to the ZIP, so this line must run before its getters are
    // compared. Found or not, both sides have to agree.
    ASSERT_EQ(found, engine.FindZip(zip, false) ? 1 : 0);
    for (const Getter& getter : getters) EXPECT_EQ(get(getter.com), (engine.*getter.engine)());
    EXPECT_EQ(get(&IZipCodeData::get_Msa), "");
    EXPECT_EQ(get(&IZipCodeData::get_Pmsa), "");
  }
  // A ZIP given as a number is the same ZIP.
  VARIANT number, omitted;
  VariantInit(&number);
  VariantInit(&omitted);
  number.vt = VT_I4;
  number.lVal = 10001;
  LONG found = 0;
  // The loop ended on another ZIP, so reading 10001 afterwards shows that the number was looked up
  // and not left over.
  EXPECT_EQ(zips->FindZip(number, omitted, &found), S_OK);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(get(&IZipCodeData::get_Zip), "10001");
}

TEST_F(ZipClient, DistancesBearingsAndTheScfArea) {
  ASSERT_EQ(initialise(VANTREL_NATIONAL_DATA), NoError);
  // The third value is text on purpose: a coordinate given as "34" must work like the number 34.
  VARIANT a = numberVariant(40), b = numberVariant(-74), c = textVariant("34"), d = numberVariant(-118), result;
  VariantInit(&result);
  EXPECT_EQ(zips->ComputeDistance(a, b, c, d, &result), S_OK);
  EXPECT_EQ(result.vt, VT_R8);
  // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the distance must come back
  // already rounded to two decimals.
  EXPECT_DOUBLE_EQ(result.dblVal, 2438.43);
  VARIANT zero = numberVariant(0), ten = numberVariant(10);
  // From latitude 0, longitude 0 to latitude 0, longitude 10 runs along the equator, due east,
  // hence 90. result can be reused uncleared because it held a double.
  EXPECT_EQ(zips->ComputeBearing(zero, zero, zero, ten, &result), S_OK);
  EXPECT_EQ(result.vt, VT_R8);
  EXPECT_DOUBLE_EQ(result.dblVal, 90);
  VariantClear(&c);

  // The caller's earlier values are cleared, not leaked, and become single-precision values.
  VARIANT bounds[4];
  for (VARIANT& bound : bounds) bound = textVariant("earlier value");
  BSTR scf = bstrOf("100");
  LONG ok = 0;
  EXPECT_EQ(zips->GetSCFArea(scf, &bounds[0], &bounds[1], &bounds[2], &bounds[3], &ok), S_OK);
  SysFreeString(scf);
  EXPECT_EQ(ok, 1);
  cZipCodeData engine;
  ASSERT_EQ(engine.Initialize(VANTREL_NATIONAL_DATA, VANTREL_NATIONAL_DATA, ""), 0);
  float expected[4];
  ASSERT_TRUE(engine.GetSCFArea("100", expected[0], expected[1], expected[2], expected[3]));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(bounds[i].vt, VT_R4) << i;
    // Both sides are floats worked out from the same tables, so they are compared exactly, without
    // a tolerance.
    EXPECT_EQ(bounds[i].fltVal, expected[i]) << i;
  }
  EXPECT_LT(bounds[1].fltVal, 0);  // west negative
  EXPECT_GT(bounds[0].fltVal, 40);

  // The same through IDispatch with by-reference variants.
  for (VARIANT& bound : bounds) {
    VariantClear(&bound);
    bound = textVariant("again");
  }
  VARIANT arguments[5];
  for (int i = 0; i < 4; ++i) {
    VariantInit(&arguments[i]);
    arguments[i].vt = VT_BYREF | VT_VARIANT;
    // Invoke takes its arguments in reverse: arguments[0] points to bounds[3], arguments[3] to
    // bounds[0], and the area, first in the signature, goes into arguments[4].
    arguments[i].pvarVal = &bounds[3 - i];  // the last argument first
  }
  arguments[4] = textVariant("1");  // ZIPs 00100 to 00199: none
  DISPPARAMS parameters = {arguments, nullptr, 5, 0};
  // 34 is the DISPID of GetSCFArea, as listed in EveryMemberLateBound.
  EXPECT_EQ(zips->Invoke(34, IID_NULL, 0, DISPATCH_METHOD, &parameters, &result, nullptr, nullptr), S_OK);
  // An area without ZIPs still answers 1. Only the bounds tell it apart: 99999, -99999, 0 and 0.
  EXPECT_EQ(result.lVal, 1);
  EXPECT_EQ(bounds[0].fltVal, 99999.0f);
  EXPECT_EQ(bounds[1].fltVal, -99999.0f);
  EXPECT_EQ(bounds[2].fltVal, 0.0f);
  EXPECT_EQ(bounds[3].fltVal, 0.0f);
  // The four by-reference variants own nothing; the strings and values belong to arguments[4] and
  // bounds, which are cleared instead.
  VariantClear(&arguments[4]);
  for (VARIANT& bound : bounds) VariantClear(&bound);
}

TEST_F(ZipClient, TheUnassignedSlotAndTheMissingData) {
  // A COM interface pointer points to its vtable pointer, so the slot can be called by index.
  // Slots 0 to 6 are IUnknown's and IDispatch's; 36 lies between ComputeDistance at 35 and
  // CountyName at 37.
  void** vtable = *reinterpret_cast<void***>(zips);
  using Unassigned = HRESULT(STDMETHODCALLTYPE*)(IZipCodeData*);
  EXPECT_EQ(reinterpret_cast<Unassigned>(vtable[36])(zips), E_NOTIMPL);
  EXPECT_EQ(initialise("/no/such/folder"), ErrorNationalFile);
  BSTR text = nullptr;
  EXPECT_EQ(zips->GetInitializeErrorString(&text), S_OK);
  EXPECT_NE(taken(text).find("duZari"), std::string::npos);
  // Initialize late bound without arguments is Initialize with three empty paths.
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  VARIANT result;
  VariantInit(&result);
  // DISPID 20 is Initialize; with no arguments the call must still succeed and return its status
  // in result.
  EXPECT_EQ(zips->Invoke(20, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), S_OK);
  LocivexErrorCodes late = static_cast<LocivexErrorCodes>(result.lVal);
  EXPECT_EQ(initialise(""), late);
}

TEST_F(ZipClient, EveryMemberLateBound) {
  ASSERT_EQ(initialise(VANTREL_NATIONAL_DATA), NoError);
  // Each row gives the name, DISPID, vtable slot, kind of call and, where there are any, the
  // number of arguments. The two numberings differ by 6 up to CountyFips (5 and 11) and by 5 from
  // LastLineIndicator (7 and 12), since DISPID 6 is not used; 31 is absent along with slot 36.
  checkDispatch(zips, {
      {u"Zip", 1, 7, DISPATCH_PROPERTYGET},
      {u"State", 2, 8, DISPATCH_PROPERTYGET},
      {u"City", 3, 9, DISPATCH_PROPERTYGET},
      {u"ZipType", 4, 10, DISPATCH_PROPERTYGET},
      {u"CountyFips", 5, 11, DISPATCH_PROPERTYGET},
      {u"LastLineIndicator", 7, 12, DISPATCH_PROPERTYGET},
      {u"FacilityCode", 8, 13, DISPATCH_PROPERTYGET},
      {u"Msa", 9, 14, DISPATCH_PROPERTYGET},
      {u"Pmsa", 10, 15, DISPATCH_PROPERTYGET},
      {u"Automation", 11, 16, DISPATCH_PROPERTYGET},
      {u"LastLineNumber", 12, 17, DISPATCH_PROPERTYGET},
      {u"PreferredLastLineNumber", 13, 18, DISPATCH_PROPERTYGET},
      {u"CityAbbreviation", 14, 19, DISPATCH_PROPERTYGET},
      {u"TimeZone", 15, 20, DISPATCH_PROPERTYGET},
      {u"Latitude", 16, 21, DISPATCH_PROPERTYGET},
      {u"Longitude", 17, 22, DISPATCH_PROPERTYGET},
      {u"FindZip", 18, 23, DISPATCH_METHOD, 1},
      {u"FindZipNext", 19, 24, DISPATCH_METHOD},
      {u"TimeZoneCode", 21, 26, DISPATCH_PROPERTYGET},
      {u"FindZipInCity", 22, 27, DISPATCH_METHOD, 2},
      {u"FindZipInCityNext", 23, 28, DISPATCH_METHOD},
      {u"FindCityInState", 24, 29, DISPATCH_METHOD, 2},
      {u"FindCityInStateNext", 25, 30, DISPATCH_METHOD},
      {u"GetBuildNumber", 26, 31, DISPATCH_METHOD},
      {u"GetDatabaseDate", 27, 32, DISPATCH_METHOD},
      {u"GetInitializeErrorString", 28, 33, DISPATCH_METHOD},
      {u"ComputeBearing", 29, 34, DISPATCH_METHOD, 4},
      {u"ComputeDistance", 30, 35, DISPATCH_METHOD, 4},
      {u"CountyName", 32, 37, DISPATCH_PROPERTYGET},
      {u"AreaCode", 33, 38, DISPATCH_PROPERTYGET},
      {u"GetSCFArea", 34, 39, DISPATCH_METHOD, 5},
      {u"GetCountyName", 35, 40, DISPATCH_METHOD, 1},
      {u"FinanceNumber", 36, 41, DISPATCH_PROPERTYGET},
      {u"Initialize", 20, 25, DISPATCH_METHOD},
  });
}

}  // namespace
