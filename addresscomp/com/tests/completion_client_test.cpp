// Street auto-completion as clients call it: the engine tests' completion table through
// IStreetData's vtable and late bound by ProgID (the ZIP-only argument left to its default), and
// the sequence's life across calls with other arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/tests/CompletionCases.h"
#include "../../engine/tests/EngineFixture.h"
#include "LateBoundCall.h"

namespace {

using engine_test::TempFolder;

// Each test gets its own converted data folder and one StreetData object that is already
// initialised. The completion sequence is state inside that object, so the tests call
// ResetAutoCompletion wherever a new sequence has to start.
class CompletionClient : public LocivexComClient {
 protected:
  void SetUp() override {
    LocivexComClient::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so it has to be asked
    // for here. The same check follows the fixture conversion; without it the test would go on
    // with no data.
    if (HasFatalFailure()) return;
    engine_test::ConvertCompletionFixture(folder.folder());
    if (HasFatalFailure()) return;
    streets = create<IStreetData>(CLSID_StreetData, IID_IStreetData);
    ASSERT_NE(streets, nullptr);
    // One variant serves as both folder arguments, and none stays VT_EMPTY as the third. The
    // caller still owns path after the call and clears it.
    VARIANT path = textArgument(folder.folder().c_str()), none;
    VariantInit(&none);
    LocivexErrorCodes status = ErrorUnknown;
    ASSERT_EQ(streets->Initialize(path, path, none, &status), S_OK);
    VariantClear(&path);
    ASSERT_EQ(status, NoError);
  }
  void TearDown() override {
    if (streets) {
      // A count of 0 shows that no test kept a reference. The object goes before the base class
      // takes its part down.
      EXPECT_EQ(streets->Release(), 0u);
    }
    LocivexComClient::TearDown();
  }
  // Makes one GetAutoCompletion call and returns its text, where an empty string means there is
  // nothing more to offer. The mode is an int so that the case table's values can be cast straight
  // to the COM enumeration.
  std::string next(const char* typed, int mode, const char* zip = "20001") {
    BSTR street = bstrOf(typed);
    VARIANT code = textArgument(zip), zipOnly;
    VariantInit(&zipOnly);
    zipOnly.vt = VT_BOOL;
    zipOnly.boolVal = VARIANT_FALSE;
    BSTR completion = nullptr;
    EXPECT_EQ(streets->GetAutoCompletion(street, code, AutoCompletionMode(mode), zipOnly, &completion), S_OK);
    SysFreeString(street);
    VariantClear(&code);
    return taken(completion);
  }
  TempFolder folder;
  IStreetData* streets = nullptr;
};

TEST_F(CompletionClient, TheCaseTableThroughTheVtable) {
  for (const engine_test::CompletionCase& c : engine_test::kCompletionCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(streets->ResetAutoCompletion(), S_OK);
    std::vector<std::string> found;
    // Every call repeats the same arguments and the object moves on by itself. The limit of 20
    // stops a sequence that would never reach the empty answer; the comparison then fails instead
    // of hanging.
    for (std::string text = next(c.typed, c.mode); !text.empty() && found.size() < 20; text = next(c.typed, c.mode))
      found.push_back(text);
    EXPECT_EQ(found, c.completions);
  }
}

TEST_F(CompletionClient, ASequenceLivesUntilTheReset) {
  EXPECT_EQ(next("MAIN ST", engine_test::kSingle), "") << "no number";
  EXPECT_EQ(next("100", engine_test::kSingle), "100 MAIN ST") << "the next call starts afresh";
  // Later calls continue whatever they are given: another text, ZIP and mode.
  EXPECT_EQ(next("300 OAK", engine_test::kNoSuite, "99999"), "100 N MAPLE AVE");
  // The sequence begun by "100" ends here after two completions, so "300 OAK" finds nothing
  // although it has a match of its own. After the reset the same text gives "300 OAK ST #".
  EXPECT_EQ(next("300 OAK", engine_test::kSingle), "");
  EXPECT_EQ(streets->ResetAutoCompletion(), S_OK);
  EXPECT_EQ(next("300 OAK", engine_test::kPlaceHolder), "300 OAK ST #");
  EXPECT_EQ(next("300 OAK", engine_test::kPlaceHolder), "");
  // A null street is the empty text: no number, nothing found.
  EXPECT_EQ(streets->ResetAutoCompletion(), S_OK);
  // Here zipOnly stays VT_EMPTY, unlike in next(), which passes an explicit VARIANT_FALSE.
  VARIANT code = textArgument("20001"), zipOnly;
  VariantInit(&zipOnly);
  BSTR completion = nullptr;
  EXPECT_EQ(streets->GetAutoCompletion(nullptr, code, AutoCompleteSingleSuite, zipOnly, &completion), S_OK);
  EXPECT_EQ(taken(completion), "");
  VariantClear(&code);
}

TEST_F(CompletionClient, TheCaseTableLateBound) {
  CLSID clsid = GUID_NULL;
  ASSERT_EQ(CLSIDFromProgID(u"Locivex.StreetData", &clsid), S_OK);
  IDispatch* script = create<IDispatch>(clsid, IID_IDispatch);
  ASSERT_NE(script, nullptr);
  // Initialize gets two arguments where the vtable call passes three, so the last one falls back
  // to its default. The status comes back as the call's result, hence lVal.
  VARIANT status = callByName(script, u"Initialize", {textArgument(folder.folder().c_str()), textArgument(folder.folder().c_str())});
  EXPECT_EQ(status.lVal, NoError);
  for (const engine_test::CompletionCase& c : engine_test::kCompletionCases) {
    SCOPED_TRACE(c.name);
    VARIANT reset = callByName(script, u"ResetAutoCompletion");
    VariantClear(&reset);
    std::vector<std::string> found;
    // Same limit of 20 calls as in the vtable test, with the empty text ending the sequence early.
    // Three arguments are given and the ZIP-only flag is omitted.
    for (int call = 0; call < 20; ++call) {
      std::string text = resultText(callByName(script, u"GetAutoCompletion",
                                               {textArgument(c.typed), textArgument("20001"), numberArgument(c.mode)}));
      if (text.empty()) break;
      found.push_back(text);
    }
    EXPECT_EQ(found, c.completions);
  }
  EXPECT_EQ(script->Release(), 0u);
}

}  // namespace
