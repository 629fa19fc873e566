// The StreetData coclass through COM over the ZIP engine tests' fixture: its answers against the
// street engine linked into the test, the unassigned slots, every member late bound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../../engine/tests/EngineFixture.h"
#include "DispatchCheck.h"
#include "StreetDataGetters.h"
#include "cStreetData.h"

namespace {

using engine_test::TempFolder;

// Wraps a text in a VT_BSTR variant whose string belongs to the caller, who has to VariantClear
// it.
VARIANT textVariant(const char* text) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BSTR;
  value.bstrVal = bstrOf(text);
  return value;
}

// SetUp creates the object and converts the data but leaves Initialize to the tests, because one
// of them checks how the object answers before it.
class StreetClient : public LocivexComClient {
 protected:
  void SetUp() override {
    LocivexComClient::SetUp();
    if (HasFatalFailure()) return;
    streets = create<IStreetData>(CLSID_StreetData, IID_IStreetData);
    ASSERT_NE(streets, nullptr);
    // The paths are put in single quotes so that the shell takes a folder name with blanks as one
    // word. The converter's normal output is dropped while its error output stays visible.
    std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + VANTREL_ZIP_FIXTURE + "' '" +
                          folder.folder() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  void TearDown() override {
    if (streets) {
      EXPECT_EQ(streets->Release(), 0u);
    }
    LocivexComClient::TearDown();
  }
  // Two results have to be told apart: the HRESULT, expected to be S_OK, says that the call was
  // carried out, and the returned status says whether the data could be opened.
  LocivexErrorCodes initialise() {
    VARIANT path = textVariant(folder.folder().c_str()), none;
    VariantInit(&none);
    LocivexErrorCodes status = ErrorUnknown;
    EXPECT_EQ(streets->Initialize(path, path, none, &status), S_OK);
    VariantClear(&path);
    return status;
  }
  // Starts found at -1, so a call that leaves its output alone is not taken for "not found", which
  // is 0.
  LONG find(const char* street, const char* zip, bool zipOnly) {
    BSTR name = bstrOf(street);
    VARIANT code = textVariant(zip), only;
    VariantInit(&only);
    only.vt = VT_BOOL;
    // Automation's true is VARIANT_TRUE, which is -1 and not 1, so the bool is translated instead
    // of being assigned.
    only.boolVal = zipOnly ? VARIANT_TRUE : VARIANT_FALSE;
    LONG found = -1;
    EXPECT_EQ(streets->FindStreet(name, code, only, &found), S_OK);
    SysFreeString(name);
    VariantClear(&code);
    return found;
  }
  std::string get(HRESULT (STDMETHODCALLTYPE IStreetData::*getter)(BSTR*)) {
    BSTR value = nullptr;
    EXPECT_EQ((streets->*getter)(&value), S_OK);
    return taken(value);
  }
  TempFolder folder;
  IStreetData* streets = nullptr;
};

TEST_F(StreetClient, AnswersAsTheEngine) {
  EXPECT_EQ(find("MAIN", "12345", false), 0) << "nothing before Initialize";
  ASSERT_EQ(initialise(), NoError);
  // A second engine, linked into the test and opened on the same folder, provides the expected
  // answers, so the fixture's records need not be written out here.
  cStreetData engine;
  ASSERT_EQ(engine.Initialize(folder.folder().c_str(), folder.folder().c_str(), ""), 0);
  int steps = 0;
  for (LONG more = find("M*", "  12345", true); more == 1; ++steps) {
    // Keeps the engine on the same record as the COM object: at step 0 it makes the same search,
    // and at later steps it moves on once, matching the FindStreetNext at the end of the previous
    // round.
    ASSERT_TRUE(steps ? engine.FindStreetNext() : engine.FindStreet("M*", "  12345", true));
    // Every getter is compared on every record, so a property wired to the wrong engine function
    // shows up as soon as the two values differ.
    for (const StreetDataGetter& getter : kStreetDataGetters) EXPECT_EQ(get(getter.com), (engine.*getter.engine)());
    ASSERT_EQ(streets->FindStreetNext(&more), S_OK);
  }
  // Fixes the number of matches; with none the loop body would not run and nothing would have been
  // compared.
  EXPECT_EQ(steps, 4);

  // 151 lies between 100 and 198, so the plain range test answers 1. With the rule "E" for even
  // numbers the same 151 is odd and the answer is 0.
  VARIANT number = textVariant("151"), low = textVariant("100"), high = textVariant("198"), rule = textVariant("E");
  LONG inside = -1;
  EXPECT_EQ(streets->IsAddressInRange(number, low, high, &inside), S_OK);
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(streets->IsAddressInRange2(number, low, high, rule, &inside), S_OK);
  EXPECT_EQ(inside, 0);
  for (VARIANT* v : {&number, &low, &high, &rule}) VariantClear(v);
  BSTR build = nullptr;
  EXPECT_EQ(streets->GetBuildNumber(&build), S_OK);
  EXPECT_EQ(taken(build), "2149");
}

TEST_F(StreetClient, TheUnassignedSlots) {
  // A COM interface pointer points to an object whose first word is the address of its function
  // table, so a slot without a named method can be reached by its index.
  void** vtable = *reinterpret_cast<void***>(streets);
  using Unassigned = HRESULT(STDMETHODCALLTYPE*)(IStreetData*);
  // Slots 36 and 40 are the two gaps in the table of the next test, where the slots go from 35 to
  // 37 and from 39 to 41. They must still hold a callable function, since removing one would shift
  // every slot after it.
  for (int slot : {36, 40}) EXPECT_EQ(reinterpret_cast<Unassigned>(vtable[slot])(streets), E_NOTIMPL) << slot;
}

TEST_F(StreetClient, EveryMemberLateBound) {
  ASSERT_EQ(initialise(), NoError);
  // DISPIDs and slots have to be given separately here, since the numbering has gaps: CarrierRoute
  // is 16 in slot 22, but CountyFips is 18 in slot 23, and FindStreetNext is 30 in slot 29.
  // Scripts depend on the first number and compiled clients on the second, so neither may change
  // for an existing member.
  checkDispatch(streets, {
      {u"Company", 1, 7, DISPATCH_PROPERTYGET},
      {u"PrimaryRangeLow", 2, 8, DISPATCH_PROPERTYGET},
      {u"PrimaryRangeHigh", 3, 9, DISPATCH_PROPERTYGET},
      {u"PrimaryRangeOddEven", 4, 10, DISPATCH_PROPERTYGET},
      {u"PreDirection", 5, 11, DISPATCH_PROPERTYGET},
      {u"StreetName", 6, 12, DISPATCH_PROPERTYGET},
      {u"Suffix", 7, 13, DISPATCH_PROPERTYGET},
      {u"PostDirection", 8, 14, DISPATCH_PROPERTYGET},
      {u"SuiteName", 9, 15, DISPATCH_PROPERTYGET},
      {u"SuiteRangeLow", 10, 16, DISPATCH_PROPERTYGET},
      {u"SuiteRangeHigh", 11, 17, DISPATCH_PROPERTYGET},
      {u"SuiteRangeOddEven", 12, 18, DISPATCH_PROPERTYGET},
      {u"Zip", 13, 19, DISPATCH_PROPERTYGET},
      {u"Plus4Low", 14, 20, DISPATCH_PROPERTYGET},
      {u"Plus4High", 15, 21, DISPATCH_PROPERTYGET},
      {u"CarrierRoute", 16, 22, DISPATCH_PROPERTYGET},
      {u"CountyFips", 18, 23, DISPATCH_PROPERTYGET},
      {u"CongressionalDistrict", 19, 24, DISPATCH_PROPERTYGET},
      {u"AddressType", 20, 25, DISPATCH_PROPERTYGET},
      {u"LastLineNumber", 21, 26, DISPATCH_PROPERTYGET},
      {u"UrbanizationCode", 22, 27, DISPATCH_PROPERTYGET},
      {u"FindStreet", 25, 28, DISPATCH_METHOD, 3},
      {u"FindStreetNext", 30, 29, DISPATCH_METHOD},
      {u"GetBuildNumber", 32, 30, DISPATCH_METHOD},
      {u"Initialize", 33, 31, DISPATCH_METHOD},
      {u"LacsIndicator", 34, 32, DISPATCH_PROPERTYGET},
      {u"BaseAlternateIndicator", 35, 33, DISPATCH_PROPERTYGET},
      {u"GetDatabaseDate", 36, 34, DISPATCH_METHOD},
      {u"GetInitializeErrorString", 37, 35, DISPATCH_METHOD},
      {u"IsAddressInRange", 39, 37, DISPATCH_METHOD, 3},
      {u"IsAddressInRange2", 40, 38, DISPATCH_METHOD, 4},
      {u"UrbanizationName", 41, 39, DISPATCH_PROPERTYGET},
      {u"DeliveryInstallation", 43, 41, DISPATCH_PROPERTYGET},
      {u"ResetAutoCompletion", 44, 42, DISPATCH_METHOD},
      {u"GetAutoCompletion", 45, 43, DISPATCH_METHOD, 4},
  });
}

}  // namespace
