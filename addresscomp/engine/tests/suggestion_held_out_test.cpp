// The suggestion search judged on a held-out set: failed addresses made, with a seed no other
// test uses, from clean addresses of the synthetic national set (a street letter dropped, doubled
// or swapped, a respelling, a missing or wrong suffix or directional, a ZIP one digit off, the
// city without a ZIP). The address each was made from should be the first suggestion for 70 %
// (and about as often as difflib's first street is its street), among the suggestions for 90 %;
// and every suggestion, put back as the input of a fresh address check, verifies to the
// AddressKey it came with. Addresses the check itself puts right are not failed ones and are
// left out (most misspellings of one letter, missing or wrong suffixes and directionals, a ZIP
// one digit off with its city).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "cAddressCheck.h"

namespace {

std::vector<std::vector<std::string>> ReadRows(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f;
    std::stringstream columns(line);
    for (std::string field; std::getline(columns, field, '\t');) f.push_back(field);
    while (f.size() < 8) f.emplace_back();
    rows.push_back(f);
  }
  return rows;
}

struct Verified {
  std::string status, key;
};

Verified Verify(cAddressCheck& engine, const std::string& address, const std::string& suite, const std::string& city,
                const std::string& state, const std::string& zip) {
  engine.ClearProperties();
  engine.SetAddress(address.c_str());
  engine.SetSuite(suite.c_str());
  engine.SetCity(city.c_str());
  engine.SetState(state.c_str());
  engine.SetZip(zip.c_str());
  engine.VerifyAddress();
  return {engine.GetStatusCode(), engine.GetAddressKey()};
}

struct Tally {
  int failed = 0, first = 0, among = 0, peerFirst = 0;
};

}  // namespace

TEST(SuggestionHeldOut, TheSourceAddressComesFirstAndEverySuggestionVerifies) {
  engine_test::TempFolder folder;
  std::string set = VANTREL_SUGGESTION_HELD_OUT_SET;
  std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + set + "' '" + folder.folder() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  // The delivery-point data of the national data's date (header.txt: "date<TAB>YYYY-MM-DD").
  std::ifstream header(set + "/header.txt");
  std::string label;
  int year = 0, month = 0, day = 0;
  char dash;
  header >> label >> year >> dash >> month >> dash >> day;
  ASSERT_GT(year, 0) << "the set's data date";
  engine_test::WriteDpvDate(folder, year, month, day);
  engine_test::RunPython("difflib_first_street.py", "'" + set + "' '" + folder.folder() + "/peer.txt'");
  std::vector<std::string> peer;
  {
    std::ifstream in(folder.folder() + "/peer.txt");
    for (std::string line; std::getline(in, line);) peer.push_back(line);
  }
  auto rows = ReadRows(set + "/suggestions.tsv");
  ASSERT_GT(rows.size(), 1000u);
  ASSERT_EQ(peer.size(), rows.size() + 1) << "one answer a row and the time";

  cAddressCheck engine, fresh;
  for (cAddressCheck* e : {&engine, &fresh}) {
    e->SetPathToUSFiles(folder.folder().c_str());
    e->SetPathToDPVFiles(folder.folder().c_str());
    ASSERT_EQ(e->InitializeDataFiles(), 0) << e->GetInitializeErrorString();
  }
  std::map<std::string, Tally> tallies;
  Tally all;
  int suggestions = 0, keysKept = 0;
  std::vector<std::string> misses, unverified;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& f = rows[i];
    Verified failed = Verify(engine, f[1], "", f[2], f[3], f[4]);
    if (failed.status == "V") continue;  // the checker itself put it right: not a failed address
    Verified source = Verify(fresh, f[5], "", "", "", f[6]);
    ASSERT_EQ(source.status, "V") << f[5] << " " << f[6] << " should verify";
    Verify(engine, f[1], "", f[2], f[3], f[4]);
    Tally& t = tallies[f[0]];
    ++t.failed;
    ++all.failed;
    if (peer[i] == "1") ++t.peerFirst, ++all.peerFirst;
    int position = 0, foundAt = 0;
    bool found = false;
    for (bool more = engine.FindSuggestion() == 1; more; more = engine.FindSuggestionNext()) {
      ++position;
      ++suggestions;
      std::string key = engine.GetAddressKey();
      if (key == source.key && !found) {
        found = true;
        foundAt = position;
        if (position == 1) ++t.first, ++all.first;
        ++t.among, ++all.among;
      }
      Verified again = Verify(fresh, engine.GetAddress(), engine.GetSuite(), engine.GetCity(), engine.GetState(),
                              engine.GetZip());
      if (again.key == key && again.status == "V") ++keysKept;
      else if (unverified.size() < 8) unverified.push_back(f[1] + " -> " + engine.GetAddress() + " " + engine.GetZip() +
                                                           ": " + again.status + " " + again.key + " != " + key);
    }
    if (foundAt != 1 && misses.size() < 12)
      misses.push_back(f[0] + ": " + f[1] + " " + f[4] + " (" + f[5] + ") at " + std::to_string(foundAt) + " of " +
                       std::to_string(position));
  }
  std::string missText, unverifiedText;
  for (const std::string& m : misses) missText += "\n  " + m;
  for (const std::string& u : unverified) unverifiedText += "\n  " + u;
  for (const auto& [kind, t] : tallies)
    ::testing::Test::RecordProperty(kind, std::to_string(t.first) + " first, " + std::to_string(t.among) + " among, " +
                                              std::to_string(t.peerFirst) + " difflib of " + std::to_string(t.failed));
  ::testing::Test::RecordProperty("difflib seconds", peer.back());
  ASSERT_GT(all.failed, 300);
  double first = double(all.first) / all.failed, among = double(all.among) / all.failed;
  std::printf("held out: %d failed; first %d (%.2f %%), among %d (%.2f %%), difflib first %d (%.2f %%); %d suggestions, "
              "%d verify to their key\n", all.failed, all.first, 100 * first, all.among, 100 * among, all.peerFirst,
              100.0 * all.peerFirst / all.failed, suggestions, keysKept);
  for (const auto& [kind, t] : tallies)
    std::printf("  %-18s %5d failed, first %5d, among %5d, difflib %5d\n", kind.c_str(), t.failed, t.first, t.among,
                t.peerFirst);
  EXPECT_GE(first, 0.70) << missText;
  // Records that match only by number (the fallback) keep the order they were read in when their
  // scores tie, and then another street of the ZIP may come first where difflib's closest name
  // is right: the comparison allows one address in 500 for such ties.
  EXPECT_GE(all.first * 500 + all.failed, all.peerFirst * 500)
      << "difflib's first street is right more often: " << all.peerFirst << " against " << all.first << missText;
  EXPECT_GE(among, 0.90) << missText;
  EXPECT_EQ(keysKept, suggestions) << unverifiedText;
}
