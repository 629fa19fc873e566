// The address check judged on a synthetic national set written with a seed no other test uses,
// its delivery-point tables and labels written by label_held_out.py: the address key of clean
// addresses, and each labelled address carries its code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "cAddressCheck.h"

TEST(HeldOutAccuracy, KeysAndCodesOfLabelledAddresses) {
  engine_test::TempFolder folder;
  // Single quotes keep a path with spaces as one argument; the converter's normal output is
  // dropped, its error output still shows.
  std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + VANTREL_ENGINE_HELD_OUT_SET + "' '" +
                        folder.folder() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  // Has to run before the engine opens the folder, because it adds the delivery-point tables
  // opened below and the labels.tsv read after them.
  engine_test::RunPython("label_held_out.py", std::string("'") + VANTREL_ENGINE_HELD_OUT_SET + "' '" +
                                                  folder.folder() + "'");
  cAddressCheck engine;
  engine.SetPathToUSFiles(folder.folder().c_str());
  engine.SetPathToDPVFiles(folder.folder().c_str());
  ASSERT_EQ(engine.InitializeDataFiles(), 0) << engine.GetInitializeErrorString();

  struct Tally {
    int total = 0, keyed = 0, keysRight = 0, coded = 0;
    std::vector<std::string> misses;
  };
  std::map<std::string, Tally> tallies;
  std::ifstream in(folder.folder() + "/labels.tsv");
  std::string row;
  while (std::getline(in, row)) {
    std::vector<std::string> f;
    std::stringstream columns(row);
    // The columns are label, address, ZIP, expected code and expected key. getline yields nothing
    // after a final tab, so a row without a key comes out short and is filled up to five below.
    for (std::string field; std::getline(columns, field, '\t');) f.push_back(field);
    while (f.size() < 5) f.emplace_back();
    engine.ClearProperties();
    engine.SetAddress(f[1].c_str());
    engine.SetZip(f[2].c_str());
    engine.VerifyAddress();
    std::string results = engine.GetResults();
    Tally& t = tallies[f[0]];
    ++t.total;
    // Commas on both ends make only a whole code match, at the start and end of the list too:
    // ",AS17," is found in ",AS16,AS17,".
    bool hasCode = ("," + results + ",").find("," + f[3] + ",") != std::string::npos;
    if (f[3] == "AE08") hasCode = hasCode || results.find("AE17") != std::string::npos;
    if (hasCode) ++t.coded;
    if (!f[4].empty()) {
      ++t.keyed;
      if (f[4] == engine.GetAddressKey()) ++t.keysRight;
    }
    if ((!hasCode || (!f[4].empty() && f[4] != engine.GetAddressKey())) && t.misses.size() < 8)
      t.misses.push_back(f[1] + " " + f[2] + ": " + results + " key " + engine.GetAddressKey());
  }
  const char* const labels[] = {"confirmed", "secondary wrong", "secondary missing", "CMRA", "AS16 table",
                                "AS17 table", "not deliverable", "PO box"};
  int keyed = 0, keysRight = 0;
  for (const char* label : labels) {
    // Looking a label up in the map creates an empty tally when the file has no such row, so its
    // total of 0 fails the test instead of passing unseen.
    const Tally& t = tallies[label];
    ASSERT_GT(t.total, 0) << label;
    keyed += t.keyed;
    keysRight += t.keysRight;
    std::string misses;
    for (const std::string& miss : t.misses) misses += "\n  " + miss;
    ::testing::Test::RecordProperty(label, std::to_string(t.total));
    EXPECT_EQ(t.coded, t.total) << label << ": " << t.coded << " of " << t.total << " carry their code" << misses;
  }
  const Tally& boxes = tallies["PO box"];
  ::testing::Test::RecordProperty("PO box keys right", std::to_string(boxes.keysRight));
  EXPECT_EQ(boxes.keysRight, boxes.keyed) << "PO box address keys";
  // Rules out a division by zero and a share taken from too few addresses.
  ASSERT_GT(keyed, 5000);
  // With 10,000 keyed addresses up to 50 keys may be wrong, but none of those may be a PO box's.
  EXPECT_GE(double(keysRight) / keyed, 0.995) << keysRight << " of " << keyed << " address keys right";
  ::testing::Test::RecordProperty("address keys right", std::to_string(keysRight) + " of " + std::to_string(keyed));
}
