// The AddressCheck coclass as clients use it: the engine's verification cases through the
// vtable, each answer equal to the engine's own on the same inputs; and late bound by ProgID as
// a script calls it, with the type library's defaults.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "../../engine/tests/EngineFixture.h"
#include "../../engine/tests/SwappingCases.h"
#include "AddressCheckClient.h"
#include "CheckFolder.h"
#include "DispatchCheck.h"
#include "LateBoundCall.h"
#include "LocivexConversions.h"
#include "cAddressCheck.h"

namespace {

using engine_test::TempFolder;

using Input = engine_test::VerificationInput;

// Runs a directly linked engine object and the COM object side by side on one data folder. Most
// expected values are the engine's own answers rather than literals, so the test shows where the
// COM layer departs from the engine; a change that alters both alike passes unnoticed.
TEST_F(AddressCheckClient, TheEnginesCasesThroughTheVtable) {
  CheckFolder data;
  cAddressCheck engine;
  // The first of two initializations. This one hands the folder over as arguments; the later one
  // goes through the path setters and InitializeDataFiles, so both ways of opening the data are
  // exercised on the same two objects.
  ASSERT_EQ(engine.Initialize(data.path.c_str(), data.path.c_str(), ""), 0);
  VARIANT path;
  VariantInit(&path);
  path.vt = VT_BSTR;
  // One BSTR serves as both the first and the second argument. The test keeps ownership across the
  // call and frees it once, with the VariantClear that follows.
  path.bstrVal = bstrOf(data.path);
  VARIANT none;
  // VariantInit leaves the variant VT_EMPTY, so the third argument carries no value and there is
  // nothing to free afterwards.
  VariantInit(&none);
  // Starts at an error value, so a call that returns S_OK without writing the status still fails
  // the NoError check.
  LocivexErrorCodes status = ErrorUnknown;
  ASSERT_EQ(check->Initialize(path, path, none, &status), S_OK);
  // Cleared ahead of the status assertion, because a failing ASSERT leaves the test at once and
  // would skip the cleanup.
  VariantClear(&path);
  // The HRESULT says that the call got through; whether the data opened is told by the status
  // alone, so both are checked.
  ASSERT_EQ(status, NoError);
  using Setter = void (cAddressCheck::*)(const char*);
  using ComSetter = HRESULT (STDMETHODCALLTYPE IAddressCheck::*)(BSTR);
  // One folder setting on both sides. The names do not always match: SetPathToDPVFiles on the
  // engine belongs with put_PathToDPVDataFiles on the interface.
  struct Folder {
    Setter engine;
    ComSetter com;
  } folders[] = {
      {&cAddressCheck::SetPathToUSFiles, &IAddressCheck::put_PathToUSFiles},
      {&cAddressCheck::SetPathToDPVFiles, &IAddressCheck::put_PathToDPVDataFiles},
      {&cAddressCheck::SetPathToSuiteLinkDataFiles, &IAddressCheck::put_PathToSuiteLinkDataFiles},
      {&cAddressCheck::SetPathToLACSLinkDataFiles, &IAddressCheck::put_PathToLACSLinkDataFiles},
      {&cAddressCheck::SetPathToRazidOzizuvDataFiles, &IAddressCheck::put_PathToRazidOzizuvDataFiles},
      {&cAddressCheck::SetPathToRBDIFiles, &IAddressCheck::put_PathToRBDIFiles},
  };
  // CheckFolder puts its tables into a single folder, so the same path goes to all six settings.
  for (const Folder& folder : folders) {
    (engine.*folder.engine)(data.path.c_str());
    put(folder.com, data.path.c_str());
  }
  // Comes after the setters because it opens the data under the paths they gave. If the engine
  // side fails, its own error string is added to the message; the COM side is then not tried.
  ASSERT_EQ(engine.InitializeDataFiles(), 0) << engine.GetInitializeErrorString();
  ASSERT_EQ(check->InitializeDataFiles(&status), S_OK);
  ASSERT_EQ(status, NoError);

  // Each row reads company, address, second address, city, state, ZIP, country. The rows vary one
  // thing at a time where they can: the BETA CORP and GAMMA LLC rows differ in the company alone,
  // and the Atlantis row is the first row with a country added. The last row has the suite on the
  // first line, the street on the second and no ZIP.
  const Input inputs[] = {
      {"", "100 MAIN ST", "", "NEW YORK", "NY", "10001", ""},
      {"", "150 MAIN ST", "", "MEXICO CITY", "", "06000", "Mexico"},
      {"", "100 MAIN ST", "", "NEW YORK", "NY", "10001", "Atlantis"},
      {"", "24 SUSSEX DR", "", "OTTAWA", "ON", "K1A 0B1", ""},
      {"", "200 OAK ST APT 5", "", "NEW YORK", "NY", "10001", ""},
      {"BETA CORP", "300 OAK ST", "", "NEW YORK", "NY", "10001", ""},
      {"GAMMA LLC", "300 OAK ST", "", "NEW YORK", "NY", "10001", ""},
      {"", "108 MAIN ST", "", "NEW YORK", "NY", "10001", ""},
      {"", "999 NOWHERE RD", "", "NEW YORK", "NY", "10001", ""},
      {"", "APT 5", "200 OAK ST", "NEW YORK", "NY", "", ""},
  };
  struct Output {
    ComSetter comInput;
    Setter engineInput;
  };
  using Getter = const char* (cAddressCheck::*)();
  using ComGetter = HRESULT (STDMETHODCALLTYPE IAddressCheck::*)(BSTR*);
  // The name is there for the failure message, since a member pointer prints nothing useful.
  struct Read {
    Getter engine;
    ComGetter com;
    const char* name;
  } reads[] = {
      {&cAddressCheck::GetAddress, &IAddressCheck::get_Address, "Address"},
      {&cAddressCheck::GetAddress2, &IAddressCheck::get_Address2, "Address2"},
      {&cAddressCheck::GetSuite, &IAddressCheck::get_Suite, "Suite"},
      {&cAddressCheck::GetCity, &IAddressCheck::get_City, "City"},
      {&cAddressCheck::GetState, &IAddressCheck::get_State, "State"},
      {&cAddressCheck::GetZip, &IAddressCheck::get_Zip, "Zip"},
      {&cAddressCheck::GetPlus4, &IAddressCheck::get_Plus4, "Plus4"},
      {&cAddressCheck::GetErrorCode, &IAddressCheck::get_ErrorCode, "ErrorCode"},
      {&cAddressCheck::GetStatusCode, &IAddressCheck::get_StatusCode, "StatusCode"},
      {&cAddressCheck::GetErrorString, &IAddressCheck::get_ErrorString, "ErrorString"},
      {&cAddressCheck::GetCarrierRoute, &IAddressCheck::get_CarrierRoute, "CarrierRoute"},
      {&cAddressCheck::GetDeliveryPointCode, &IAddressCheck::get_DeliveryPointCode, "DeliveryPointCode"},
      {&cAddressCheck::GetCountyName, &IAddressCheck::get_CountyName, "CountyName"},
      {&cAddressCheck::GetResults, &IAddressCheck::get_Results, "Results"},
      {&cAddressCheck::GetRBDI, &IAddressCheck::get_RBDI, "RBDI"},
      {&cAddressCheck::GetCMRA, &IAddressCheck::get_CMRA, "CMRA"},
      {&cAddressCheck::GetFalseTable, &IAddressCheck::get_FalseTable, "FalseTable"},
  };
  for (const Input& in : inputs) {
    // The trace shows the address line alone, which is not unique: the first and third rows both
    // print 100 MAIN ST, and the two company rows both print 300 OAK ST.
    SCOPED_TRACE(in.address);
    // Both objects live through the whole loop, so they are cleared together; otherwise answers
    // from the previous row could mix into this one on one side and not the other.
    engine.ClearProperties();
    EXPECT_EQ(check->ClearProperties(), S_OK);
    // Built anew for each row because it holds the row's texts. All seven inputs are listed, so a
    // blank field is passed on as blank instead of being skipped.
    struct Given {
      Setter engine;
      ComSetter com;
      const char* text;
    } given[] = {
        {&cAddressCheck::SetCompany, &IAddressCheck::put_Company, in.company},
        {&cAddressCheck::SetAddress, &IAddressCheck::put_Address, in.address},
        {&cAddressCheck::SetAddress2, &IAddressCheck::put_Address2, in.address2},
        {&cAddressCheck::SetCity, &IAddressCheck::put_City, in.city},
        {&cAddressCheck::SetState, &IAddressCheck::put_State, in.state},
        {&cAddressCheck::SetZip, &IAddressCheck::put_Zip, in.zip},
        {&cAddressCheck::SetCountryCode, &IAddressCheck::put_CountryCode, in.country},
    };
    // Both sides receive the inputs in the same order, which keeps the comparison fair should a
    // setter depend on an earlier one.
    for (const Given& g : given) {
      (engine.*g.engine)(g.text);
      put(g.com, g.text);
    }
    // The expected answers are 0 and 1, so -1 exposes a call that leaves its out parameter
    // unwritten.
    LONG verified = -1;
    EXPECT_EQ(check->VerifyAddress(&verified), S_OK);
    // This comparison is also where the engine verifies the address, so it has to stay ahead of
    // the reads. Each side verifies a row exactly once, which the counter comparison at the end of
    // the test depends on.
    EXPECT_EQ(verified, engine.VerifyAddress() ? 1 : 0);
    // get() returns a std::string and frees the BSTR, so the comparison with the engine's const
    // char* is by content, not by pointer.
    for (const Read& read : reads) EXPECT_EQ(get(read.com), (engine.*read.engine)()) << read.name;
    EXPECT_EQ(get(&IAddressCheck::get_DPVFootnotes), engine.GetDPVFootnotes());
    EXPECT_EQ(get(&IAddressCheck::get_SuiteLinkReturnCode), engine.GetSuiteLinkReturnCode());
    EXPECT_EQ(get(&IAddressCheck::get_AddressKey), engine.GetAddressKey());
    // Msa and Pmsa are held to a fixed empty text for every row, with no engine getter beside
    // them.
    EXPECT_EQ(get(&IAddressCheck::get_Msa), "");
    EXPECT_EQ(get(&IAddressCheck::get_Pmsa), "");
  }

  // The counts: each text member is its number member, TotalRecordsProcessed the early warnings.
  LONG ews = -1, zip4 = -1, dpbc = -1, elot = -1;
  // The number is read once and then serves as the expected value for two text members. Comparing
  // through std::to_string means that a count of 0 has to read "0", not an empty text.
  EXPECT_EQ(check->get_PS3553_E_EWSCount(&ews), S_OK);
  EXPECT_EQ(get(&IAddressCheck::get_EWSCount), std::to_string(ews));
  EXPECT_EQ(get(&IAddressCheck::get_TotalRecordsProcessed), std::to_string(ews));
  EXPECT_EQ(check->get_PS3553_C1a_ZIP4Coded(&zip4), S_OK);
  EXPECT_EQ(check->get_PS3553_C1c_DPBCAssigned(&dpbc), S_OK);
  // Both counters are read after the same ten addresses and have to agree: in this run a record
  // counted as ZIP+4 coded is counted as given a delivery point bar code too.
  EXPECT_EQ(dpbc, zip4);
  EXPECT_EQ(get(&IAddressCheck::get_ZIP4Coded), std::to_string(zip4));
  EXPECT_EQ(check->get_PS3553_C1f_eLOTAssigned(&elot), S_OK);
  EXPECT_EQ(elot, 0);
  // The counts can be compared because both objects verified the same ten rows once each. One
  // extra VerifyAddress on either side, for instance to debug a row, could make them differ.
  EXPECT_EQ(zip4, engine.GetCassCounter(CassSummaryRecord::kZip4Coded));
}

// The engine's swapping table through the vtable: DisableAddressSwapping answers whether swapping
// is allowed, and the lines, error code and AC06 are the table's.
TEST_F(AddressCheckClient, TheSwappingCasesThroughTheVtable) {
  CheckFolder data;
  // This test skips Initialize: the six folder puts followed by InitializeDataFiles have to be
  // enough to open the data.
  for (auto setter : {&IAddressCheck::put_PathToUSFiles, &IAddressCheck::put_PathToDPVDataFiles,
                      &IAddressCheck::put_PathToSuiteLinkDataFiles, &IAddressCheck::put_PathToLACSLinkDataFiles,
                      &IAddressCheck::put_PathToRazidOzizuvDataFiles, &IAddressCheck::put_PathToRBDIFiles})
    put(setter, data.path.c_str());
  LocivexErrorCodes status = ErrorUnknown;
  ASSERT_EQ(check->InitializeDataFiles(&status), S_OK);
  ASSERT_EQ(status, NoError);
  // One object runs the whole table, so each case sets the switch and clears the properties itself
  // instead of relying on what the previous case left.
  for (const engine_test::SwappingCase& c : engine_test::kSwappingCases) {
    SCOPED_TRACE(c.name);
    VARIANT disable;
    VariantInit(&disable);
    disable.vt = VT_BOOL;
    // The sense is turned round here, as the table says whether swapping is on and the member
    // takes whether to disable it. A case with swapping true passes VARIANT_FALSE and expects 1
    // back; one with false passes VARIANT_TRUE and expects 0.
    disable.boolVal = c.swapping ? VARIANT_FALSE : VARIANT_TRUE;
    LONG allowed = -1;
    EXPECT_EQ(check->DisableAddressSwapping(disable, &allowed), S_OK);
    EXPECT_EQ(allowed, c.swapping ? 1 : 0);
    // The switch is set before this call, so the case also relies on ClearProperties leaving the
    // option as it was and clearing just the address.
    EXPECT_EQ(check->ClearProperties(), S_OK);
    put(&IAddressCheck::put_Address, c.address);
    put(&IAddressCheck::put_Address2, c.address2);
    // City and state stay cleared, so the ZIP is the one thing that places the two address lines.
    put(&IAddressCheck::put_Zip, "10001");
    LONG verified = -1;
    EXPECT_EQ(check->VerifyAddress(&verified), S_OK);
    EXPECT_EQ(verified, c.verified ? 1 : 0);
    EXPECT_EQ(get(&IAddressCheck::get_ErrorCode), c.error);
    EXPECT_EQ(get(&IAddressCheck::get_Address), c.outAddress);
    EXPECT_EQ(get(&IAddressCheck::get_Address2), c.outAddress2);
    std::string results = get(&IAddressCheck::get_Results);
    // Compares presence with the table's flag, so a case without a swap fails if AC06 turns up.
    // Other codes in Results are not judged; the whole text is printed on failure.
    EXPECT_EQ(results.find("AC06") != std::string::npos, c.ac06) << results;
  }
}

// These four slots are the gaps in the slot column of EveryMemberLateBound. Slot 46, for example,
// lies between AddressTypeString at 45 and Address2 at 47, and DISPID 32 is missing at the same
// place. With no name to call them by, they are reached by index.
TEST_F(AddressCheckClient, TheUnassignedSlotsAnswerNotImplemented) {
  // A COM interface pointer points to an object whose first word is the vtable address. Slots 0 to
  // 2 are IUnknown and 3 to 6 are IDispatch, so the interface's own members begin at 7.
  void** vtable = *reinterpret_cast<void***>(check);
  using Unassigned = HRESULT(STDMETHODCALLTYPE*)(IAddressCheck*);
  // The call passes the object and nothing else, which suits a slot that answers E_NOTIMPL without
  // looking at arguments. The slot number is printed to tell the four apart.
  for (int slot : {46, 93, 95, 183}) EXPECT_EQ(reinterpret_cast<Unassigned>(vtable[slot])(check), E_NOTIMPL) << slot;
}

// Rows hold name, DISPID, vtable slot, kind and argument count. A get and a put share a DISPID but
// take a slot each, as Company does with DISPID 1 and slots 7 and 8. Some DISPIDs, such as 35 and
// 58, are skipped without leaving a slot empty, so one column cannot be worked out from the other.
TEST_F(AddressCheckClient, EveryMemberLateBound) {
  // The save members write their file ("1") into a folder of the test's own.
  TempFolder work;
  char previous[4096];
  // The working directory belongs to the whole process, so it is saved for the tests that run
  // later. getcwd gives null if the path does not fit the buffer, and the test then stops before
  // changing anything.
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  // checkDispatch passes "1" as each argument, so SaveCASSForm, SaveFormPS3553 and SaveFormSOA get
  // a relative file name that resolves against this folder.
  ASSERT_EQ(chdir(work.folder().c_str()), 0);
  // The rows run in order on one object, so a put of "1" is visible to later rows. Initialize gets
  // three "1" paths and must still return S_OK, as a failed opening is reported in its status. The
  // slot itself is called just for gets without arguments; for puts, methods and the indexed
  // Reserved get, the name, the DISPID and the late-bound call are what is tested.
  checkDispatch(check, {
      {u"Company", 1, 7, DISPATCH_PROPERTYGET},
      {u"Company", 1, 8, DISPATCH_PROPERTYPUT, 1},
      {u"Address", 2, 9, DISPATCH_PROPERTYGET},
      {u"Address", 2, 10, DISPATCH_PROPERTYPUT, 1},
      {u"Suite", 3, 11, DISPATCH_PROPERTYGET},
      {u"Suite", 3, 12, DISPATCH_PROPERTYPUT, 1},
      {u"City", 4, 13, DISPATCH_PROPERTYGET},
      {u"City", 4, 14, DISPATCH_PROPERTYPUT, 1},
      {u"CityAbbreviation", 5, 15, DISPATCH_PROPERTYGET},
      {u"State", 6, 16, DISPATCH_PROPERTYGET},
      {u"State", 6, 17, DISPATCH_PROPERTYPUT, 1},
      {u"Zip", 7, 18, DISPATCH_PROPERTYGET},
      {u"Zip", 7, 19, DISPATCH_PROPERTYPUT, 1},
      {u"Plus4", 8, 20, DISPATCH_PROPERTYGET},
      {u"Plus4", 8, 21, DISPATCH_PROPERTYPUT, 1},
      {u"CarrierRoute", 9, 22, DISPATCH_PROPERTYGET},
      {u"DeliveryPointCode", 10, 23, DISPATCH_PROPERTYGET},
      {u"DeliveryPointCheckDigit", 11, 24, DISPATCH_PROPERTYGET},
      {u"CountyFips", 12, 25, DISPATCH_PROPERTYGET},
      {u"CountyName", 13, 26, DISPATCH_PROPERTYGET},
      {u"TimeZone", 14, 27, DISPATCH_PROPERTYGET},
      {u"TimeZoneCode", 15, 28, DISPATCH_PROPERTYGET},
      {u"ErrorCode", 16, 29, DISPATCH_PROPERTYGET},
      {u"Msa", 17, 30, DISPATCH_PROPERTYGET},
      {u"Pmsa", 18, 31, DISPATCH_PROPERTYGET},
      {u"AddressTypeCode", 19, 32, DISPATCH_PROPERTYGET},
      {u"Urbanization", 20, 33, DISPATCH_PROPERTYGET},
      {u"Urbanization", 20, 34, DISPATCH_PROPERTYPUT, 1},
      {u"CongressionalDistrict", 21, 35, DISPATCH_PROPERTYGET},
      {u"Lacs", 22, 36, DISPATCH_PROPERTYGET},
      {u"StatusCode", 23, 37, DISPATCH_PROPERTYGET},
      {u"Initialize", 24, 38, DISPATCH_METHOD, 3},
      {u"VerifyAddress", 25, 39, DISPATCH_METHOD},
      {u"GetDatabaseDate", 26, 40, DISPATCH_METHOD},
      {u"GetBuildNumber", 27, 41, DISPATCH_METHOD},
      {u"GetInitializeErrorString", 28, 42, DISPATCH_METHOD},
      {u"ClearProperties", 29, 43, DISPATCH_METHOD},
      {u"ErrorString", 30, 44, DISPATCH_PROPERTYGET},
      {u"AddressTypeString", 31, 45, DISPATCH_PROPERTYGET},
      {u"Address2", 33, 47, DISPATCH_PROPERTYGET},
      {u"Address2", 33, 48, DISPATCH_PROPERTYPUT, 1},
      {u"PrivateMailbox", 34, 49, DISPATCH_PROPERTYGET},
      {u"ParsedAddressRange", 36, 50, DISPATCH_PROPERTYGET},
      {u"ParsedAddressRange", 36, 51, DISPATCH_PROPERTYPUT, 1},
      {u"ParsedPreDirection", 37, 52, DISPATCH_PROPERTYGET},
      {u"ParsedPreDirection", 37, 53, DISPATCH_PROPERTYPUT, 1},
      {u"ParsedStreetName", 38, 54, DISPATCH_PROPERTYGET},
      {u"ParsedStreetName", 38, 55, DISPATCH_PROPERTYPUT, 1},
      {u"ParsedSuffix", 39, 56, DISPATCH_PROPERTYGET},
      {u"ParsedSuffix", 39, 57, DISPATCH_PROPERTYPUT, 1},
      {u"ParsedPostDirection", 40, 58, DISPATCH_PROPERTYGET},
      {u"ParsedPostDirection", 40, 59, DISPATCH_PROPERTYPUT, 1},
      {u"ParsedSuiteName", 41, 60, DISPATCH_PROPERTYGET},
      {u"ParsedSuiteName", 41, 61, DISPATCH_PROPERTYPUT, 1},
      {u"ParsedSuiteRange", 42, 62, DISPATCH_PROPERTYGET},
      {u"ParsedSuiteRange", 42, 63, DISPATCH_PROPERTYPUT, 1},
      {u"DisableAddressSwapping", 43, 64, DISPATCH_METHOD, 1},
      {u"ParsedGarbage", 44, 65, DISPATCH_PROPERTYGET},
      {u"LastLine", 45, 66, DISPATCH_PROPERTYPUT, 1},
      {u"ParsedPrivateMailboxName", 46, 67, DISPATCH_PROPERTYGET},
      {u"ParsedPrivateMailboxNumber", 47, 68, DISPATCH_PROPERTYGET},
      {u"ResetCASSForm", 48, 69, DISPATCH_METHOD},
      {u"GetCASSForm", 49, 70, DISPATCH_METHOD},
      {u"ProcessorName3553", 50, 71, DISPATCH_PROPERTYPUT, 1},
      {u"ListName3553", 51, 72, DISPATCH_PROPERTYPUT, 1},
      {u"Name3553", 52, 73, DISPATCH_PROPERTYPUT, 1},
      {u"Company3553", 53, 74, DISPATCH_PROPERTYPUT, 1},
      {u"Address3553", 54, 75, DISPATCH_PROPERTYPUT, 1},
      {u"City3553", 55, 76, DISPATCH_PROPERTYPUT, 1},
      {u"State3553", 56, 77, DISPATCH_PROPERTYPUT, 1},
      {u"ZIP3553", 57, 78, DISPATCH_PROPERTYPUT, 1},
      {u"DefaultFlagIndicator", 59, 79, DISPATCH_PROPERTYGET},
      {u"HighRiseDefault", 60, 80, DISPATCH_PROPERTYGET},
      {u"HighRiseExact", 61, 81, DISPATCH_PROPERTYGET},
      {u"RuralRouteDefault", 62, 82, DISPATCH_PROPERTYGET},
      {u"RuralRouteExact", 63, 83, DISPATCH_PROPERTYGET},
      {u"LacsCount", 64, 84, DISPATCH_PROPERTYGET},
      {u"EnableEarlyWarningSystem", 65, 85, DISPATCH_METHOD, 1},
      {u"EWSCount", 66, 86, DISPATCH_PROPERTYGET},
      {u"EWSFlag", 67, 87, DISPATCH_PROPERTYGET},
      {u"CountryCode", 68, 88, DISPATCH_PROPERTYGET},
      {u"CountryCode", 68, 89, DISPATCH_PROPERTYPUT, 1},
      {u"PathToUSFiles", 69, 90, DISPATCH_PROPERTYPUT, 1},
      {u"PathToCanadaFiles", 70, 91, DISPATCH_PROPERTYPUT, 1},
      {u"GetCanadianDatabaseDate", 71, 92, DISPATCH_METHOD},
      {u"GetUSDatabaseDate", 73, 94, DISPATCH_METHOD},
      {u"InitializeDataFiles", 75, 96, DISPATCH_METHOD},
      {u"ZipType", 76, 97, DISPATCH_PROPERTYGET},
      {u"ZIP4Coded", 77, 98, DISPATCH_PROPERTYGET},
      {u"FiveDigitCoded", 78, 99, DISPATCH_PROPERTYGET},
      {u"CRRTCoded", 79, 100, DISPATCH_PROPERTYGET},
      {u"TotalRecordsProcessed", 80, 101, DISPATCH_PROPERTYGET},
      {u"CertifiedCompany3553", 81, 102, DISPATCH_PROPERTYPUT, 1},
      {u"CMRA", 82, 103, DISPATCH_PROPERTYGET},
      {u"FalseTable", 83, 104, DISPATCH_PROPERTYGET},
      {u"SaveCASSForm", 84, 105, DISPATCH_METHOD, 1},
      {u"PathToKR8DATFile", 85, 106, DISPATCH_PROPERTYPUT, 1},
      {u"DPVFootnotes", 86, 107, DISPATCH_PROPERTYGET},
      {u"PathToDPVDataFiles", 87, 108, DISPATCH_PROPERTYPUT, 1},
      {u"SuiteStatus", 88, 109, DISPATCH_PROPERTYGET},
      {u"DPVCount", 89, 110, DISPATCH_PROPERTYGET},
      {u"EnableDPVLoadToRam", 90, 111, DISPATCH_PROPERTYPUT, 1},
      {u"SetPathToUSFiles", 91, 112, DISPATCH_METHOD, 1},
      {u"SetPathToCanadaFiles", 92, 113, DISPATCH_METHOD, 1},
      {u"SetPathToDPVFiles", 93, 114, DISPATCH_METHOD, 1},
      {u"SetPathToLACSLinkDataFiles", 94, 115, DISPATCH_METHOD, 1},
      {u"SetPS3553_B1_ProcessorName", 95, 116, DISPATCH_METHOD, 1},
      {u"SetPS3553_B4_ListName", 96, 117, DISPATCH_METHOD, 1},
      {u"SetPS3553_D3_Name", 97, 118, DISPATCH_METHOD, 1},
      {u"SetPS3553_D3_Company", 98, 119, DISPATCH_METHOD, 1},
      {u"SetPS3553_D3_Address", 99, 120, DISPATCH_METHOD, 1},
      {u"SetPS3553_D3_City", 100, 121, DISPATCH_METHOD, 1},
      {u"SetPS3553_D3_State", 101, 122, DISPATCH_METHOD, 1},
      {u"SetPS3553_D3_ZIP", 102, 123, DISPATCH_METHOD, 1},
      {u"GetFormPS3553", 103, 124, DISPATCH_METHOD},
      {u"SaveFormPS3553", 104, 125, DISPATCH_METHOD, 1},
      {u"ResetFormPS3553", 105, 126, DISPATCH_METHOD},
      {u"PS3553_B6_TotalRecords", 106, 127, DISPATCH_PROPERTYGET},
      {u"PS3553_C1a_ZIP4Coded", 107, 128, DISPATCH_PROPERTYGET},
      {u"PS3553_C1c_DPBCAssigned", 108, 129, DISPATCH_PROPERTYGET},
      {u"PS3553_C1d_FiveDigitCoded", 109, 130, DISPATCH_PROPERTYGET},
      {u"PS3553_C1e_CRRTCoded", 110, 131, DISPATCH_PROPERTYGET},
      {u"PS3553_C1f_eLOTAssigned", 111, 132, DISPATCH_PROPERTYGET},
      {u"PS3553_E_HighRiseDefault", 112, 133, DISPATCH_PROPERTYGET},
      {u"PS3553_E_HighRiseExact", 113, 134, DISPATCH_PROPERTYGET},
      {u"PS3553_E_RuralRouteDefault", 114, 135, DISPATCH_PROPERTYGET},
      {u"PS3553_E_RuralRouteExact", 115, 136, DISPATCH_PROPERTYGET},
      {u"PS3553_E_LACSCount", 116, 137, DISPATCH_PROPERTYGET},
      {u"PS3553_E_EWSCount", 117, 138, DISPATCH_PROPERTYGET},
      {u"PS3553_E_DPVCount", 118, 139, DISPATCH_PROPERTYGET},
      {u"LACSLinkIndicator", 119, 140, DISPATCH_PROPERTYGET},
      {u"LACSLinkReturnCode", 120, 141, DISPATCH_PROPERTYGET},
      {u"SetPathToRBDIFiles", 121, 142, DISPATCH_METHOD, 1},
      {u"RBDI", 122, 143, DISPATCH_PROPERTYGET},
      {u"PathToRBDIFiles", 123, 144, DISPATCH_PROPERTYPUT, 1},
      {u"PathToLACSLinkDataFiles", 124, 145, DISPATCH_PROPERTYPUT, 1},
      {u"GetRBDIDatabaseDate", 125, 146, DISPATCH_METHOD},
      {u"GetFormSOA", 126, 147, DISPATCH_METHOD},
      {u"SaveFormSOA", 127, 148, DISPATCH_METHOD, 1},
      {u"ResetFormSOA", 128, 149, DISPATCH_METHOD},
      {u"SetSOACustomerInfo", 129, 150, DISPATCH_METHOD, 2},
      {u"SetSOACPCNumber", 130, 151, DISPATCH_METHOD, 1},
      {u"SOACustomerInfo", 132, 152, DISPATCH_PROPERTYGET},
      {u"SOACPCNumber", 133, 153, DISPATCH_PROPERTYGET},
      {u"SOATotalRecords", 134, 154, DISPATCH_PROPERTYGET},
      {u"SOAAAPercentage", 135, 155, DISPATCH_PROPERTYGET},
      {u"SOAAAExpiryDate", 136, 156, DISPATCH_PROPERTYGET},
      {u"SOASoftwareInfo", 137, 157, DISPATCH_PROPERTYGET},
      {u"SOAErrorString", 138, 158, DISPATCH_PROPERTYGET},
      {u"CASSEnable", 139, 159, DISPATCH_PROPERTYPUT, 1},
      {u"Diacritics", 140, 160, DISPATCH_PROPERTYPUT, 1},
      {u"Reserved", 141, 161, DISPATCH_PROPERTYGET, 1},
      {u"Reserved", 141, 162, DISPATCH_PROPERTYPUT, 2},
      {u"SetPathToSuiteLinkDataFiles", 142, 163, DISPATCH_METHOD, 1},
      {u"SuiteLinkReturnCode", 143, 164, DISPATCH_PROPERTYGET},
      {u"PathToSuiteLinkDataFiles", 144, 165, DISPATCH_PROPERTYPUT, 1},
      {u"UseUSPSPreferredCityNames", 145, 166, DISPATCH_PROPERTYPUT, 1},
      {u"SetPathToRazidOzizuvDataFiles", 146, 167, DISPATCH_METHOD, 1},
      {u"PathToRazidOzizuvDataFiles", 147, 168, DISPATCH_PROPERTYPUT, 1},
      {u"LastName", 148, 169, DISPATCH_PROPERTYGET},
      {u"LastName", 148, 170, DISPATCH_PROPERTYPUT, 1},
      {u"Results", 149, 171, DISPATCH_PROPERTYGET},
      {u"ELotNumber", 150, 172, DISPATCH_PROPERTYGET},
      {u"ELotOrder", 151, 173, DISPATCH_PROPERTYGET},
      {u"PS3553_E_SuiteLinkCount", 152, 174, DISPATCH_PROPERTYGET},
      {u"FindSuggestion", 153, 175, DISPATCH_METHOD},
      {u"FindSuggestionNext", 154, 176, DISPATCH_METHOD},
      {u"ParsedRouteService", 155, 177, DISPATCH_PROPERTYGET},
      {u"ParsedRouteService", 155, 178, DISPATCH_PROPERTYPUT, 1},
      {u"ParsedLockBox", 156, 179, DISPATCH_PROPERTYGET},
      {u"ParsedLockBox", 156, 180, DISPATCH_PROPERTYPUT, 1},
      {u"ParsedDeliveryInstallation", 157, 181, DISPATCH_PROPERTYGET},
      {u"ParsedDeliveryInstallation", 157, 182, DISPATCH_PROPERTYPUT, 1},
      {u"SetReserved", 159, 184, DISPATCH_METHOD, 2},
      {u"AddressKey", 160, 185, DISPATCH_PROPERTYGET},
      {u"StandardizationType", 161, 186, DISPATCH_PROPERTYPUT, 1},
      {u"SetSuiteParseMode", 162, 187, DISPATCH_PROPERTYPUT, 1},
      {u"SetAliasMode", 163, 188, DISPATCH_PROPERTYPUT, 1},
  });
  // Reached even when a row fails an ASSERT inside checkDispatch, because a fatal failure returns
  // from that function alone and not from this test.
  ASSERT_EQ(chdir(previous), 0);
}

// A script's road: the ProgID, IDispatch, names and the type library's defaults.
class ScriptClient : public LocivexComClient {
 protected:
  // An ASSERT in the base SetUp returns from the base method only, hence the HasFatalFailure check
  // before going on. The base has to run first: it starts COM and registers the library, and the
  // ProgID lookup needs both.
  void SetUp() override {
    LocivexComClient::SetUp();
    if (HasFatalFailure()) return;
    CLSID clsid = GUID_NULL;
    ASSERT_EQ(CLSIDFromProgID(u"Locivex.AddressCheck", &clsid), S_OK);
    // Asks for IDispatch and nothing more, so the tests of this fixture reach the object's members
    // by name, never through IAddressCheck.
    script = create<IDispatch>(clsid, IID_IDispatch);
    ASSERT_NE(script, nullptr);
  }
  // Runs even if SetUp stopped early, when script is still null. The release has to precede the
  // base TearDown, which shuts COM down, and a count of 0 shows that no late-bound call kept a
  // reference.
  void TearDown() override {
    if (script) {
      EXPECT_EQ(script->Release(), 0u);
    }
    LocivexComClient::TearDown();
  }
  // The arguments are given in the order a script writes them. callByName reverses them for Invoke
  // and clears them afterwards, so an argument variant must not be used again after the call.
  VARIANT call(const char16_t* name, std::vector<VARIANT> arguments = {}, WORD kind = DISPATCH_METHOD) {
    return callByName(script, name, std::move(arguments), kind);
  }
  static VARIANT text(const char* value) { return textArgument(value); }
  static VARIANT flag(bool value) { return flagArgument(value); }
  // Holds the fixture's one reference, from SetUp to TearDown.
  IDispatch* script = nullptr;
};

TEST_F(ScriptClient, DefaultsDatesAndTheReservedPair) {
  VARIANT date = call(u"GetDatabaseDate");
  // An automation date is a double counting days from 30 December 1899, stored in the same union
  // as dblVal. Before any data is opened both date members answer -1, which as a date would be 29
  // December 1899.
  EXPECT_EQ(date.dblVal, -1);
  EXPECT_EQ(call(u"GetUSDatabaseDate").dblVal, -1);
  // Initialize without arguments: three empty paths, the national files are not found.
  VARIANT status = call(u"Initialize");
  EXPECT_EQ(status.lVal, ErrorKR8DATFile);
  // Leaving the argument out disables swapping, so the answer is 0, not allowed. Passing false
  // lifts the ban and the answer becomes 1.
  EXPECT_EQ(call(u"DisableAddressSwapping").lVal, 0);
  EXPECT_EQ(call(u"DisableAddressSwapping", {flag(false)}).lVal, 1);
  // Here the missing argument means off: the answer is 0 without one and 1 with true.
  EXPECT_EQ(call(u"EnableEarlyWarningSystem").lVal, 0);
  EXPECT_EQ(call(u"EnableEarlyWarningSystem", {flag(true)}).lVal, 1);

  // The Reserved pair: the put and SetReserved reach one option, the indexed get reads it back.
  struct Pair {
    // Several spellings go in, but the value reads back as T or F. The rows go T, F, T, so from
    // the second row on a setter that did nothing would leave the previous letter and fail.
    const char16_t* setter;
    const char* value;
    const char* readBack;
  } pairs[] = {{u"Reserved", "True", "T"}, {u"SetReserved", "No", "F"}, {u"Reserved", "Yes", "T"}};
  for (const Pair& pair : pairs) {
    // The first letter picks the kind: Reserved is an indexed property put, SetReserved a plain
    // method. The option's name comes first and the value last; after callByName's reversal the
    // value stands at index 0, where Invoke expects the argument marked DISPID_PROPERTYPUT.
    call(pair.setter, {text("CanadaLVRReplace"), text(pair.value)},
         pair.setter[0] == u'R' ? DISPATCH_PROPERTYPUT : DISPATCH_METHOD);
    VARIANT value = call(u"Reserved", {text("CanadaLVRReplace")}, DISPATCH_PROPERTYGET);
    // bstrVal shares a union with the other value types, so the type must be certain before
    // taken() reads and frees it.
    ASSERT_EQ(value.vt, VT_BSTR);
    EXPECT_EQ(taken(value.bstrVal), pair.readBack);
  }
  call(u"CertifiedCompany3553", {text("Example Mailers")}, DISPATCH_PROPERTYPUT);
  // The company set through its own property reads back under an option name of the Reserved pair,
  // and unlike the flag above it comes back as the text given.
  VARIANT company = call(u"Reserved", {text("CertifiedCompany")}, DISPATCH_PROPERTYGET);
  ASSERT_EQ(company.vt, VT_BSTR);
  EXPECT_EQ(taken(company.bstrVal), "Example Mailers");

  // After a successful Initialize the data's date at midnight.
  CheckFolder data;
  // The same object that failed to initialize earlier in this test has to succeed now, so a failed
  // Initialize must not spoil a later one. The third argument is left to its default.
  status = call(u"Initialize", {text(data.path.c_str()), text(data.path.c_str())});
  EXPECT_EQ(status.lVal, NoError);
  // Exact comparison of doubles is sound here: a date at midnight is a whole number of days, which
  // a double holds without rounding.
  EXPECT_EQ(call(u"GetDatabaseDate").dblVal, locivex::DateOf(engine_test::kDataYear, engine_test::kDataMonth,
                                                           engine_test::kDataDay));
  EXPECT_EQ(call(u"GetUSDatabaseDate").dblVal, call(u"GetDatabaseDate").dblVal);
}

// The same swapping table late bound, as a script sets the paths and reads the parts by name.
TEST_F(ScriptClient, TheSwappingCasesLateBound) {
  CheckFolder data;
  for (const char16_t* name : {u"PathToUSFiles", u"PathToDPVDataFiles", u"PathToSuiteLinkDataFiles",
                               u"PathToLACSLinkDataFiles", u"PathToRazidOzizuvDataFiles", u"PathToRBDIFiles"})
    call(name, {text(data.path.c_str())}, DISPATCH_PROPERTYPUT);
  // The status that the vtable call writes through a pointer arrives here as the result variant,
  // read as a number.
  ASSERT_EQ(call(u"InitializeDataFiles").lVal, NoError);
  // Uses EXPECT because ASSERT needs a function returning void, and this lambda returns the text.
  // On a wrong type it returns a marker, so the caller's comparison fails as well instead of
  // reading a foreign union member.
  auto read = [this](const char16_t* name) {
    VARIANT value = call(name, {}, DISPATCH_PROPERTYGET);
    EXPECT_EQ(value.vt, VT_BSTR);
    return value.vt == VT_BSTR ? taken(value.bstrVal) : std::string("<not text>");
  };
  for (const engine_test::SwappingCase& c : engine_test::kSwappingCases) {
    SCOPED_TRACE(c.name);
    // The same inversion as in the vtable test: swapping true passes false to the member and
    // expects 1.
    EXPECT_EQ(call(u"DisableAddressSwapping", {flag(!c.swapping)}).lVal, c.swapping ? 1 : 0);
    call(u"ClearProperties");
    call(u"Address", {text(c.address)}, DISPATCH_PROPERTYPUT);
    call(u"Address2", {text(c.address2)}, DISPATCH_PROPERTYPUT);
    call(u"Zip", {text("10001")}, DISPATCH_PROPERTYPUT);
    EXPECT_EQ(call(u"VerifyAddress").lVal, c.verified ? 1 : 0);
    EXPECT_EQ(read(u"ErrorCode"), c.error);
    EXPECT_EQ(read(u"Address"), c.outAddress);
    EXPECT_EQ(read(u"Address2"), c.outAddress2);
    std::string results = read(u"Results");
    EXPECT_EQ(results.find("AC06") != std::string::npos, c.ac06) << results;
  }
}

// AddressCheck tells the two folders apart: with duZari.dat but no street files it answers
// ErrorNationalFile, with nothing at all ErrorKR8DATFile. StreetData and ZipCodeData answer
// ErrorNationalFile to both.
TEST_F(ScriptClient, TheStatusMappingOnTheThreeInitializeMembers) {
  // A folder with the auxiliary tables and no street files, and one with nothing.
  TempFolder onlyTables;
  // The single quotes keep paths with spaces in one piece for the shell.
  std::string command = std::string("cp '") + VANTREL_NATIONAL_DATA + "/duZari.dat' '" + onlyTables.folder() + "/'";
  // Fatal on failure, because without the copied file this folder would be no different from the
  // empty one and the first case would test nothing of its own.
  ASSERT_EQ(std::system(command.c_str()), 0);
  TempFolder empty;
  // The status expected from AddressCheck stands apart from the one shared by the other two
  // classes, as the second case needs different values.
  struct Case {
    const std::string folder;
    LocivexErrorCodes addressCheck, others;
  } cases[] = {
      {onlyTables.folder(), ErrorNationalFile, ErrorNationalFile},
      {empty.folder(), ErrorKR8DATFile, ErrorNationalFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // The script object is used for both cases, so the second status must come from the new folder
    // and not from the earlier attempt.
    VARIANT status = call(u"Initialize", {text(c.folder.c_str()), text(c.folder.c_str())});
    EXPECT_EQ(status.lVal, c.addressCheck);
    // The other two classes get a new object for each case, so nothing carries over between
    // folders.
    for (const CLSID* clsid : {&CLSID_StreetData, &CLSID_ZipCodeData}) {
      IDispatch* other = create<IDispatch>(*clsid, IID_IDispatch);
      // create() has already recorded the failure, so the loop just avoids calling through null
      // and goes on to the next class.
      if (!other) continue;
      LPOLESTR names[] = {const_cast<LPOLESTR>(u"Initialize")};
      DISPID id = DISPID_UNKNOWN;
      ASSERT_EQ(other->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
      // Invoke takes arguments last first. The order does not show here because both are the same
      // path, but each variant owns a BSTR of its own.
      VARIANT arguments[2] = {text(c.folder.c_str()), text(c.folder.c_str())};
      DISPPARAMS parameters = {arguments, nullptr, 2, 0};
      VARIANT result;
      VariantInit(&result);
      EXPECT_EQ(other->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, &result, nullptr, nullptr), S_OK);
      // Invoke returns S_OK even though the data cannot be opened; the mapped error is in the
      // result's number.
      EXPECT_EQ(result.lVal, c.others);
      // The caller still owns the arguments after Invoke, so both are cleared here.
      for (VARIANT& argument : arguments) VariantClear(&argument);
      other->Release();
    }
  }
}

}  // namespace
