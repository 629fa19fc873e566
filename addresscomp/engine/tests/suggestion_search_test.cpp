// The street search of the suggestion engine on the suggestion fixture: house numbers against
// ranges and parity, compass letters glued to a name, numbered streets by value, units, duplicate
// and loose matches hidden; and the time limit through a clock the test gives, across the wrap.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SuggestionFixture.h"
#include "cAddressCheck.h"
#include "cSuggestionEngine.h"
#include "cSuggestionStreetSearch.h"

namespace {

using engine_test::Joined;

class SuggestionSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.SetPathToUSFiles(data.path.c_str());
    engine.SetPathToDPVFiles(data.path.c_str());
    ASSERT_EQ(engine.InitializeDataFiles(), 0) << engine.GetInitializeErrorString();
  }

  // The visible places of a last line.
  std::vector<PlaceCandidate> Places(const char* lastLine) {
    std::vector<PlaceCandidate> all, visible;
    engine.GetSuggestionEngine().FindPlaceCandidates(engine.GetCoder(), lastLine, all);
    for (const PlaceCandidate& c : all)
      if (!c.hidden) visible.push_back(c);
    return visible;
  }

  // The visible suggestions of a street line in the places, as "house street suffix/add-on"
  // ("#unit" added), each with its exact mark ("=").
  std::vector<std::string> Search(const char* line, const std::vector<PlaceCandidate>& places,
                                  int type = cSuggestionEngine::kEveryStreet) {
    std::vector<SuggestionRecord> results;
    last.clear();
    engine.GetSuggestionEngine().m_data.candidateRun = 1;
    SearchStreets(&engine, engine.GetCoder(), places, line, type, results);
    engine.GetSuggestionEngine().m_data.candidateRun = 0;
    std::vector<std::string> shown;
    for (const SuggestionRecord& r : results) {
      if (r.hidden) continue;
      std::string text = std::string(r.houseNumber) + " " + r.streetName + " " + r.suffix + "/" + r.plus4Low;
      if (r.unitNumber[0]) text += " #" + std::string(r.unitNumber);
      if (r.exactStreet) text += " =";
      shown.push_back(text);
      last.push_back(r);
    }
    return shown;
  }

  engine_test::SuggestionFolder data;
  cAddressCheck engine;
  std::vector<SuggestionRecord> last;
};

}  // namespace

// 123 lies in 100-198 under "B" and is taken as the number of the even record too, but it does
// not fit its parity: verified, it codes to the odd record's add-on, so only that one is kept.
// Exact names hide the loose MAINE AVE.
TEST_F(SuggestionSearch, AHouseNumberOutsideTheRecordsParityKeepsOnlyTheRecordItFits) {
  EXPECT_EQ(Joined(Search("123 MAIN ST", Places("62701"))), "123 MAIN ST/1002 =");
  EXPECT_EQ(Joined(Search("124 MAIN ST", Places("62701"))), "124 MAIN ST/1001 =");
  EXPECT_EQ(Joined(Search("150 MAINE AVE", Places("62701"))), "150 MAINE AVE/1007 =");
}

// An alias record carries the street it stands for where a firm name goes: a suggestion of it has
// no firm (and no firm's score).
TEST_F(SuggestionSearch, AnAliasStreetIsSuggestedWithoutAFirm) {
  EXPECT_EQ(Joined(Search("124 CENTRE ST", Places("62701"))), "124 CENTRE ST/1001 =");
  ASSERT_EQ(last.size(), 1u);
  EXPECT_STREQ(last[0].firmName, "");
}

TEST_F(SuggestionSearch, StreetWordsMatchedExactlyAndByValue) {
  struct Case {
    const char* line;
    const char* suggestions;
  };
  const Case cases[] = {
      {"123 NMAIN ST", "123 MAIN ST/1002 ="},
      {"123 NEMAIN ST", "123 MAIN ST/1002 ="},
      {"123 SWMAIN ST", "123 MAIN ST/1002 ="},
      {"12 5TH AVE", "12 5TH AVE/1005 ="},
      {"12 FIFTH AVE", "12 5TH AVE/1005 ="},
      {"12 5 AVE", "12 5TH AVE/1005 ="},
      {"12 NIGHT ST", "12 KNIGHT ST/1003"},
      {"12 FILLIPS AVE", "12 PHILLIPS AVE/1004"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Joined(Search(c.line, Places("62701"))), c.suggestions);
  }
}

// A unit asked for is taken when the record's range holds it; without a designator every unit
// of the range is verified at the building's number.
TEST_F(SuggestionSearch, UnitsOfAHighRise) {
  EXPECT_EQ(Joined(Search("500 OAK ST APT 12", Places("62701"))), "500 OAK ST/1010 #12 =");
  EXPECT_EQ(Joined(Search("500 OAK ST APT 25", Places("62701"))), "");
  std::vector<std::string> every = Search("500 OAK ST", Places("62701"));
  ASSERT_EQ(every.size(), 20u) << Joined(every);
  EXPECT_EQ(every.front(), "500 OAK ST/1010 #1 =");
  EXPECT_EQ(every.back(), "500 OAK ST/1010 #20 =");
  for (const SuggestionRecord& r : last) EXPECT_EQ(r.unitVerified, 1) << r.unitNumber;
}

// A place with the building's add-on verifies each unit through the add-on as well as through the
// street: the same ZIP, add-on, number and unit twice is shown once.
TEST_F(SuggestionSearch, TheSameSuggestionTwiceIsShownOnce) {
  std::vector<PlaceCandidate> places = Places("62701");
  ASSERT_EQ(places.size(), 1u);
  std::strcpy(places[0].plus4Text, "1010");
  places[0].plus4Number = 1010;
  std::vector<SuggestionRecord> results;
  SearchStreets(&engine, engine.GetCoder(), places, "500 OAK ST", cSuggestionEngine::kEveryStreet, results);
  int visible = 0, hidden = 0;
  for (const SuggestionRecord& r : results) (r.hidden ? hidden : visible) += 1;
  EXPECT_EQ(visible, 20);
  EXPECT_EQ(hidden, 20);
}

TEST_F(SuggestionSearch, SearchKeysOfAStreetLine) {
  struct Case {
    const char* line;
    int type;
    const char* keys;
  };
  const Case cases[] = {
      {"123 MAIN ST", cSuggestionEngine::kEveryStreet, "*"},
      {"123 N MAIN ST APT 4", cSuggestionEngine::kNamedStreets, "MAIN*"},
      {"12 FIFTH AVE", cSuggestionEngine::kNamedStreets, "FIFTH* 5*"},
      {"12 21ST ST", cSuggestionEngine::kNamedStreets, "21*"},
      {"12 ST JAMES PL", cSuggestionEngine::kNamedStreets, "ST J* JAMES*"},
      {"12 NORTH AVE", cSuggestionEngine::kNamedStreets, "NORTH*"},
      {"ST 12 ST", cSuggestionEngine::kNamedStreets, "12*"},
      {"APT", cSuggestionEngine::kNamedStreets, "*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> keys;
    BuildStreetSearchKeys(c.line, keys, c.type);
    std::string joined;
    for (const std::string& k : keys) joined += (joined.empty() ? "" : " ") + k;
    EXPECT_EQ(joined, c.keys);
  }
}

TEST_F(SuggestionSearch, RangeTestsByNumberAndByText) {
  struct Case {
    const char* value;
    const char* oddEven;
    const char* low;
    const char* high;
    bool inside;
  };
  const Case cases[] = {
      {"12", "B", "1", "20", true},   {"12", "O", "1", "20", false}, {"13", "O", "1", "20", true},
      {"123", "E", "100", "198", false}, {"124", "E", "100", "198", true}, {"99", "B", "100", "198", false},
      {"12B", "B", "12A", "12C", true}, {"12D", "B", "12A", "12C", false}, {"", "B", "1", "20", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " in " + c.low + "-" + c.high + " " + c.oddEven);
    EXPECT_EQ(IsInDetailRange(c.value, c.oddEven, c.low, engine.GetCoder(), c.high), c.inside);
  }
}

namespace {

uint32_t g_now = 0, g_step = 0;
uint32_t TestClock() { return g_now += g_step; }

}  // namespace

// A failed address with a limit: the test's clock passes it (also across the clock's wrap), the
// search stops, Results carries AE19 and the next call hands out nothing; the next verification's
// ClearProperties clears the mark. A clock that stays within the limit across the wrap lets the
// search run to its end.
TEST_F(SuggestionSearch, TheTimeLimitCutsTheSearchShort) {
  struct Case {
    const char* name;
    uint32_t start, step;
    bool cut;
  };
  const Case cases[] = {
      {"a slow clock", 1000, 20, true},
      {"a slow clock across the wrap", 0xFFFFFFE0u, 20, true},
      {"a clock of milliseconds across the wrap", 0xFFFFFFF0u, 1, false},
  };
  engine.SetReserved("SuggestionsLimit", "0.05");
  engine.GetSuggestionEngine().SetClock(TestClock);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_now = c.start;
    g_step = c.step;
    engine.ClearProperties();
    engine.SetAddress("123 MAYN ST");
    engine.SetZip("62701");
    engine.SetState("IL");
    EXPECT_FALSE(engine.VerifyAddress());
    int found = engine.FindSuggestion();
    std::string results = engine.GetResults();
    EXPECT_EQ(results.find("AE19") != std::string::npos, c.cut) << results;
    EXPECT_EQ(engine.GetSuggestionEngine().IsTimedOut(), c.cut);
    if (c.cut) {
      EXPECT_FALSE(engine.FindSuggestionNext());
      EXPECT_STREQ(engine.GetResults(), "AE19,AS22");
    } else {
      EXPECT_EQ(found, 1);
      EXPECT_STREQ(engine.GetAddress(), "123 Main St");
    }
    engine.ClearProperties();
    EXPECT_EQ(engine.GetSuggestionEngine().m_data.outcome[cSuggestionEngine::kTimedOut], 0);
  }
}


// How strongly a last line names each place: ZIPs, ZIP+4s, the city table's names, state words;
// one of two ZIPs of a post office, other states and repeated ZIPs hidden.
TEST_F(SuggestionSearch, PlacesOfALastLineAndTheirStrengths) {
  struct Case {
    const char* lastLine;
    const char* places;
  };
  const Case cases[] = {
      {"62703", "62703:32"},
      {"IL 62703", "62703:42"},
      {"Illinois 62703", "62703:42"},
      {"627033002", "62703:33"},
      {"62703-3002", "62703:33"},
      {"3002 62703", "62703:33"},
      {"3002", ":2"},
      {"SPRINGFIELD", "62701:21 62703:21 62704:21 65801:21"},
      {"SPRINGFIELD IL", "62701:31 62703:31 62704:31"},
      {"SPRINGFIELD MO", "65801:31"},
      {"SPRINGFIELD IL 62703", "62703:42 62701:31 62704:31"},
      {"SPRINGFEILD IL", "62701:23 62703:23 62704:23"},
      {"NEW YORK NY 10001", "10001:52"},
      {"NOWHERE", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastLine);
    std::string shown;
    for (const PlaceCandidate& p : Places(c.lastLine))
      shown += (shown.empty() ? "" : " ") + std::string(p.zipText) + ":" + std::to_string(p.strength);
    EXPECT_EQ(shown, c.places);
  }
}

// The status texts of one search, call by call: pass A for strongly named places, pass B (in
// the same call when pass A hands out nothing) for the others, none for a ZIP+4 alone; every mode
// letter alike. In Springfield IL, MAYN sounds like MAIN ST of 62701 and 62703 and MAINE AVE.
TEST_F(SuggestionSearch, PassesAndTheirStatusTexts) {
  struct Case {
    const char* lastLine;
    const char* mode;
    const char* texts;
  };
  const Case cases[] = {
      {"62703", "D", "B.||"},
      {"IL 62703", "D", "A.||"},
      {"627033002", "D", "|"},
      {"3002 62703", "D", "|"},
      {"SPRINGFIELD", "D", "|"},
      {"SPRINGFIELD IL", "D", "B |B |B.||"},
      {"SPRINGFIELD IL 62703", "D", "A.||"},
      {"SPRINGFIELD IL 62704", "D", "B |B |B.||"},
      {"SPRINGFIELD IL", "B", "B |B |B.||"},
      {"SPRINGFIELD IL", "C", "B |B |B.||"},
      {"SPRINGFIELD IL", "", "B |B |B.||"},
  };
  cSuggestionEngine& suggestions = engine.GetSuggestionEngine();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lastLine) + " mode " + c.mode);
    SuggestionRecord r;
    std::string texts, text = suggestions.FindSuggestion(&engine, engine.GetCoder(), "123 MAYN ST", c.lastLine, c.mode, &r);
    for (int guard = 0; guard < 30; ++guard) {
      texts += text + "|";
      if (text.empty()) break;
      text = suggestions.FindSuggestionNext(&engine, engine.GetCoder(), &r);
    }
    EXPECT_EQ(texts, c.texts);
    SuggestionRecord after;
    std::memset(&after, 0x5A, sizeof after);
    EXPECT_STREQ(suggestions.FindSuggestionNext(&engine, engine.GetCoder(), &after), "");
    EXPECT_EQ(after.zip[0], 0) << "the record is zeroed when nothing is handed out";
  }
  SuggestionRecord r;
  EXPECT_STREQ(suggestions.FindSuggestion(nullptr, engine.GetCoder(), "123 MAYN ST", "62703", "D", &r), "");
  EXPECT_STREQ(suggestions.FindSuggestion(&engine, engine.GetCoder(), "123 MAYN ST", "62703", "D", nullptr), "");
}
