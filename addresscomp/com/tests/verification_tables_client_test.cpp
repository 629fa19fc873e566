// The engine's verification tables (VerificationCases.h) replayed row by row by COM clients of
// the AddressCheck coclass: through the IAddressCheck vtable, and late bound by ProgID with the
// properties put and read by name as a script does. Each table runs on an object of its own,
// opened on the data the engine's test opens, so the counts after a table are the engine's too.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../engine/tests/CanadianCasesFolder.h"
#include "CheckFolder.h"
#include "LateBoundCall.h"

namespace {

using engine_test::Expected;
using engine_test::VerificationCase;

// One road into an AddressCheck object: texts put and read by property name.
class CheckRoad {
 public:
  // Roads are held as unique_ptr to this base, so the destructor must be virtual for the derived
  // one to run and release its COM reference.
  virtual ~CheckRoad() = default;
  virtual void put(const char* property, const char* text) = 0;
  virtual void putNumber(const char* property, LONG value) = 0;
  virtual std::string get(const char* property) = 0;
  // Both roads must know the name: VtableRoad by its kAnswers table, ScriptRoad by whether it is a
  // property get or a method.
  virtual LONG number(const char* method) = 0;  // a method or get without arguments answering a long
  virtual void clear() = 0;
  virtual std::string reserved(const char* key) = 0;

  // Clears first, so that nothing put or answered for the previous row is left when the next one
  // is verified on the same object.
  void give(const engine_test::VerificationInput& in) {
    clear();
    const std::pair<const char*, const char*> inputs[] = {
        {"Company", in.company}, {"Address", in.address}, {"Address2", in.address2}, {"City", in.city},
        {"State", in.state},     {"Zip", in.zip},         {"CountryCode", in.country},
    };
    // All seven inputs are put for each row, blank ones too, so a name missing from a road's
    // setter table fails at the first row.
    for (const auto& input : inputs) put(input.first, input.second);
  }
  // The size comes from the array type, so a table can grow without a change here. Rows run in
  // order on one object, which lets a caller read the object's running counts afterwards.
  template <size_t N>
  void expectCases(const VerificationCase (&cases)[N]) {
    for (const VerificationCase& c : cases) {
      SCOPED_TRACE(c.name);
      give(c.in);
      LONG verified = number("VerifyAddress");
      // A kEither row leaves the answer unchecked but still has its outputs compared. For the
      // others the answer must be exactly 1 or 0, so the -1 a road returns on failure passes
      // neither way.
      if (c.verified != engine_test::kEither) {
        EXPECT_EQ(verified, c.verified == engine_test::kVerifies ? 1 : 0);
      }
      // The outputs have to be read before the next row, because give clears them.
      for (const Expected& e : c.expected) engine_test::ExpectOutput(e, get(e.output));
    }
  }
};

// The vtable road: each property name beside its IAddressCheck member.
class VtableRoad : public CheckRoad {
 public:
  // Takes over the caller's reference without an AddRef; the destructor gives it back.
  explicit VtableRoad(IAddressCheck* check) : m_check(check) {}
  // A count of 0 shows that this was the last reference, so no call made on this road left one
  // behind.
  ~VtableRoad() override { EXPECT_EQ(m_check->Release(), 0u); }

  void put(const char* property, const char* text) override {
    using Setter = HRESULT (STDMETHODCALLTYPE IAddressCheck::*)(BSTR);
    static const std::pair<const char*, Setter> kSetters[] = {
        {"Company", &IAddressCheck::put_Company},
        {"Address", &IAddressCheck::put_Address},
        {"Address2", &IAddressCheck::put_Address2},
        {"City", &IAddressCheck::put_City},
        {"State", &IAddressCheck::put_State},
        {"Zip", &IAddressCheck::put_Zip},
        {"CountryCode", &IAddressCheck::put_CountryCode},
        {"PathToUSFiles", &IAddressCheck::put_PathToUSFiles},
        {"PathToCanadaFiles", &IAddressCheck::put_PathToCanadaFiles},
        {"PathToDPVDataFiles", &IAddressCheck::put_PathToDPVDataFiles},
        {"PathToSuiteLinkDataFiles", &IAddressCheck::put_PathToSuiteLinkDataFiles},
        {"PathToLACSLinkDataFiles", &IAddressCheck::put_PathToLACSLinkDataFiles},
        {"PathToRazidOzizuvDataFiles", &IAddressCheck::put_PathToRazidOzizuvDataFiles},
        {"PathToRBDIFiles", &IAddressCheck::put_PathToRBDIFiles},
    };
    // The names are compared exactly, case included, and the first match returns. The failure
    // below the loop is therefore reached only by a name the table does not list.
    for (const auto& setter : kSetters)
      if (std::string(property) == setter.first) {
        // An input BSTR stays the caller's under COM rules, so it is freed here after the setter
        // returns, whatever the HRESULT was.
        BSTR value = bstrOf(text);
        EXPECT_EQ((m_check->*setter.second)(value), S_OK) << property;
        SysFreeString(value);
        return;
      }
    ADD_FAILURE() << "no setter for " << property;
  }
  void putNumber(const char* property, LONG value) override {
    // Only one property taking a number is known on this road. The assertion returns from the
    // method on another name, so the value is not put into the wrong property.
    ASSERT_EQ(std::string(property), "UseUSPSPreferredCityNames");
    EXPECT_EQ(m_check->put_UseUSPSPreferredCityNames(value), S_OK);
  }
  std::string get(const char* property) override {
    using Getter = HRESULT (STDMETHODCALLTYPE IAddressCheck::*)(BSTR*);
    // An output named in an expectation table must have a row here, or the vtable run fails while
    // the late-bound run can still find it by name.
    static const std::pair<const char*, Getter> kGetters[] = {
        {"Company", &IAddressCheck::get_Company},
        {"Address", &IAddressCheck::get_Address},
        {"Address2", &IAddressCheck::get_Address2},
        {"Suite", &IAddressCheck::get_Suite},
        {"City", &IAddressCheck::get_City},
        {"State", &IAddressCheck::get_State},
        {"Zip", &IAddressCheck::get_Zip},
        {"Plus4", &IAddressCheck::get_Plus4},
        {"CarrierRoute", &IAddressCheck::get_CarrierRoute},
        {"DeliveryPointCode", &IAddressCheck::get_DeliveryPointCode},
        {"ErrorCode", &IAddressCheck::get_ErrorCode},
        {"ErrorString", &IAddressCheck::get_ErrorString},
        {"StatusCode", &IAddressCheck::get_StatusCode},
        {"RBDI", &IAddressCheck::get_RBDI},
        {"ELotNumber", &IAddressCheck::get_ELotNumber},
        {"ELotOrder", &IAddressCheck::get_ELotOrder},
        {"Results", &IAddressCheck::get_Results},
        {"CountryCode", &IAddressCheck::get_CountryCode},
        {"AddressKey", &IAddressCheck::get_AddressKey},
        {"DPVFootnotes", &IAddressCheck::get_DPVFootnotes},
        {"SuiteLinkReturnCode", &IAddressCheck::get_SuiteLinkReturnCode},
        {"LACSLinkIndicator", &IAddressCheck::get_LACSLinkIndicator},
        {"LACSLinkReturnCode", &IAddressCheck::get_LACSLinkReturnCode},
    };
    for (const auto& getter : kGetters)
      if (std::string(property) == getter.first) {
        // Starts null, so a getter that fails without writing does not leave an uninitialised
        // pointer to be read.
        BSTR value = nullptr;
        EXPECT_EQ((m_check->*getter.second)(&value), S_OK) << property;
        return taken(value);
      }
    ADD_FAILURE() << "no getter for " << property;
    return "";
  }
  LONG number(const char* method) override {
    using Answer = HRESULT (STDMETHODCALLTYPE IAddressCheck::*)(LONG*);
    static const std::pair<const char*, Answer> kAnswers[] = {
        {"VerifyAddress", &IAddressCheck::VerifyAddress},
        {"SOATotalRecords", &IAddressCheck::get_SOATotalRecords},
        {"PS3553_E_SuiteLinkCount", &IAddressCheck::get_PS3553_E_SuiteLinkCount},
    };
    for (const auto& answer : kAnswers)
      if (std::string(method) == answer.first) {
        // Starts at -1 so that a call which does not write its output cannot pass for an answer of
        // 0 or 1.
        LONG value = -1;
        EXPECT_EQ((m_check->*answer.second)(&value), S_OK) << method;
        return value;
      }
    // Stands apart from the table because its output is a LocivexErrorCodes, which does not fit
    // the LONG* member type. ErrorUnknown as the start keeps an unwritten status from reading as
    // NoError.
    if (std::string(method) == "InitializeDataFiles") {
      LocivexErrorCodes status = ErrorUnknown;
      EXPECT_EQ(m_check->InitializeDataFiles(&status), S_OK);
      return status;
    }
    ADD_FAILURE() << "no member " << method;
    return -1;
  }
  void clear() override { EXPECT_EQ(m_check->ClearProperties(), S_OK); }
  std::string reserved(const char* key) override {
    // Two strings with different owners: the key is freed here after the call, while the answer
    // comes back from the getter and goes to taken.
    BSTR name = bstrOf(key), value = nullptr;
    EXPECT_EQ(m_check->get_Reserved(name, &value), S_OK);
    SysFreeString(name);
    return taken(value);
  }

 private:
  // One owned reference, released in the destructor. Copying a road would release it twice.
  IAddressCheck* m_check;
};

// The script's road: every name through GetIDsOfNames and Invoke.
class ScriptRoad : public CheckRoad {
 public:
  explicit ScriptRoad(IDispatch* script) : m_script(script) {}
  ~ScriptRoad() override { EXPECT_EQ(m_script->Release(), 0u); }

  void put(const char* property, const char* text) override {
    // A property put has no value to use, but the returned VARIANT is still the caller's to clear.
    VARIANT done = callByName(m_script, wide(property).c_str(), {textArgument(text)}, DISPATCH_PROPERTYPUT);
    VariantClear(&done);
  }
  void putNumber(const char* property, LONG value) override {
    VARIANT done = callByName(m_script, wide(property).c_str(), {numberArgument(value)}, DISPATCH_PROPERTYPUT);
    VariantClear(&done);
  }
  std::string get(const char* property) override {
    return resultText(callByName(m_script, wide(property).c_str(), {}, DISPATCH_PROPERTYGET));
  }
  LONG number(const char* method) override {
    std::string name = method;
    // Invoke is told whether a name is a property or a method, so the two counts go as property
    // gets and names such as VerifyAddress as method calls. A further property get read through
    // number has to be added here too.
    bool property = name == "SOATotalRecords" || name == "PS3553_E_SuiteLinkCount";
    VARIANT result = callByName(m_script, wide(method).c_str(), {}, property ? DISPATCH_PROPERTYGET : DISPATCH_METHOD);
    EXPECT_EQ(result.vt, VT_I4) << method;
    // lVal is read only when the variant really holds a long; any other type gives -1, which
    // matches no answer or count expected by these tests.
    return result.vt == VT_I4 ? result.lVal : -1;
  }
  void clear() override {
    VARIANT done = callByName(m_script, u"ClearProperties");
    VariantClear(&done);
  }
  std::string reserved(const char* key) override {
    // Reserved is a property with an argument, so the key travels in the argument list of a
    // property get.
    return resultText(callByName(m_script, u"Reserved", {textArgument(key)}, DISPATCH_PROPERTYGET));
  }

 private:
  // Widens char by char, which is right only for ASCII; the member names passed here are all
  // ASCII.
  static std::u16string wide(const char* text) { return std::u16string(text, text + std::strlen(text)); }
  IDispatch* m_script;
};

enum class Road { kVtable, kScript };

// The default for open. The Canadian folder is left out because it has an argument of its own.
const std::vector<const char*> kEveryAddOn = {"PathToDPVDataFiles", "PathToSuiteLinkDataFiles",
                                              "PathToLACSLinkDataFiles", "PathToRazidOzizuvDataFiles",
                                              "PathToRBDIFiles"};

// Each TEST_P runs once for each Road value, so both roads must give the same outputs and counts
// from the same tables.
class VerificationTablesClient : public LocivexComClient, public ::testing::WithParamInterface<Road> {
 protected:
  // A new object on the road under test, its US data and the add-on data named opened from the
  // folder, the Canadian data from theirs.
  std::unique_ptr<CheckRoad> open(const std::string& us, std::vector<const char*> addOns = kEveryAddOn,
                                  const std::string& canada = "") {
    std::unique_ptr<CheckRoad> road;
    if (GetParam() == Road::kVtable) {
      road = std::make_unique<VtableRoad>(create<IAddressCheck>(CLSID_AddressCheck, IID_IAddressCheck));
    } else {
      // The late-bound client finds the class by its ProgID and asks only for IDispatch, so
      // registration of the name is tested along with the calls.
      CLSID clsid = GUID_NULL;
      EXPECT_EQ(CLSIDFromProgID(u"Locivex.AddressCheck", &clsid), S_OK);
      road = std::make_unique<ScriptRoad>(create<IDispatch>(clsid, IID_IDispatch));
    }
    // An empty us skips only this path. The add-on loop would still run and put empty paths, so a
    // caller without US data passes an empty addOns as well, as TheCanadianTable does.
    if (!us.empty()) road->put("PathToUSFiles", us.c_str());
    for (const char* folder : addOns) road->put(folder, us.c_str());
    if (!canada.empty()) road->put("PathToCanadaFiles", canada.c_str());
    // The paths are put before this call, which opens the data. EXPECT is used because a fatal
    // gtest assertion cannot stand in a function that returns a value.
    EXPECT_EQ(road->number("InitializeDataFiles"), NoError);
    return road;
  }
};

TEST_P(VerificationTablesClient, TheUsTables) {
  // Declared before all the roads and so destroyed after them: the folder outlives each object
  // that has its files open.
  CheckFolder data;
  {
    SCOPED_TRACE("foreign and Canadian inputs");
    auto road = open(data.path);
    road->expectCases(engine_test::kForeignAndCanadianInputs);
    // The count belongs to this object and has grown over the whole table, so it is read after
    // expectCases and changes when counted rows are added.
    EXPECT_EQ(road->number("SOATotalRecords"), 3) << "the foreign address is not counted";
  }
  {
    SCOPED_TRACE("record kinds");
    // The temporary road lives to the end of this statement, so its release is checked before the
    // next block opens another object.
    open(data.path)->expectCases(engine_test::kRecordKinds);
  }
  {
    SCOPED_TRACE("suites filled in");
    auto road = open(data.path);
    road->expectCases(engine_test::kSuitesFilledIn);
    EXPECT_EQ(road->number("PS3553_E_SuiteLinkCount"), 1);
    EXPECT_EQ(road->reserved("RBDI10001100100"), "R");
  }
  {
    SCOPED_TRACE("eLOT");
    open(data.path)->expectCases(engine_test::kElotCases);
  }
  {
    SCOPED_TRACE("LACSLink");
    open(data.path)->expectCases(engine_test::kLacsLinkCases);
  }
  {
    SCOPED_TRACE("company and address exchanged");
    open(data.path)->expectCases(engine_test::kCompanyExchangeCases);
  }
  {
    SCOPED_TRACE("ClearProperties");
    // A real verification comes first and must leave Results filled; otherwise the cleared outputs
    // could match merely because nothing had ever been written.
    auto road = open(data.path);
    road->give({"Beta Corp", "300 OAK ST", "", "", "", "10001", "US"});
    ASSERT_EQ(road->number("VerifyAddress"), 1);
    ASSERT_NE(road->get("Results"), "");
    road->clear();
    for (const Expected& e : engine_test::kClearedOutputs) engine_test::ExpectOutput(e, road->get(e.output));
  }
}

TEST_P(VerificationTablesClient, TheResultCodeTable) {
  CheckFolder us;
  // Both objects stay open through the loop, and each row picks one by its dpv flag. The second
  // has only the US path put.
  auto withDpv = open(us.path, {"PathToDPVDataFiles"});
  auto withoutDpv = open(us.path, {});
  for (const engine_test::ResultCodeCase& c : engine_test::kResultCodeCases) {
    SCOPED_TRACE(c.name);
    CheckRoad& road = c.dpv ? *withDpv : *withoutDpv;
    // Put for every row, 0 included, since rows share an object and a 1 from an earlier row could
    // otherwise stay in force. It goes in ahead of give, so ClearProperties runs after it.
    road.putNumber("UseUSPSPreferredCityNames", c.preferred ? 1 : 0);
    road.give({"", c.address, "", c.city, c.state, c.zip, ""});
    // The answer is dropped on purpose: this table judges a row by its Results alone.
    road.number("VerifyAddress");
    EXPECT_EQ(road.get("Results"), c.results);
  }
}

TEST_P(VerificationTablesClient, TheCanadianTable) {
  // Opened with the Canadian path alone, so these rows have to verify without US data or add-ons.
  auto road = open("", {}, engine_test::CanadianCasesFolder());
  road->expectCases(engine_test::kCanadianCases);
  EXPECT_EQ(road->number("SOATotalRecords"), 3);
}

INSTANTIATE_TEST_SUITE_P(Roads, VerificationTablesClient, ::testing::Values(Road::kVtable, Road::kScript),
                         [](const ::testing::TestParamInfo<Road>& info) {
                           // gtest needs these names unique and made of letters, digits or
                           // underscores. They end the test name, as in
                           // Roads/VerificationTablesClient.TheCanadianTable/LateBound.
                           return info.param == Road::kVtable ? std::string("Vtable") : std::string("LateBound");
                         });

}  // namespace
