// The coder judged on a synthetic national set written with a seed no other test uses
// (testdata/make_national_set.js, truth-forms.tsv): clean addresses of every form (streets,
// high-rise apartments and buildings, aliases, boxes, routes, highway contracts, general
// delivery, military, Puerto Rico) get their true add-on and delivery point, most with a
// misspelled street word, no suffix or a wrong directional do too, and none outside every range
// or on a street, box or route the ZIP lacks gets one.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DatFixture.h"
#include "cAddressCoder.h"

TEST(HeldOutAccuracy, SyntheticNationalSet) {
  coder_test::TempFolder folder;
  std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + VANTREL_NATIONAL_SET + "' '" +
                        folder.folder() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::string data = folder.folder() + "/";
  cAddressCoder coder;
  ASSERT_EQ(coder.Open(data.c_str(), data.c_str(), ""), 1) << coder.GetErrorDetail();

  struct Tally {
    int total = 0, right = 0;
    std::vector<std::string> misses;
  };
  std::map<std::string, Tally> tallies;
  std::ifstream in(std::string(VANTREL_NATIONAL_SET) + "/truth-forms.tsv");
  std::string row;
  CassSummaryRecord cass;
  while (std::getline(in, row)) {
    std::vector<std::string> f;
    std::stringstream columns(row);
    for (std::string field; std::getline(columns, field, '\t');) f.push_back(field);
    while (f.size() < 7) f.emplace_back();
    AddressFieldsBlock block = {};
    snprintf(block.record.Address, sizeof block.record.Address, "%s", f[1].c_str());
    snprintf(block.record.Zip, sizeof block.record.Zip, "%s", f[2].c_str());
    AddressWorkRecord input = {}, parsed = {};
    coder.CodeAddress(block, input, parsed, cass, 30);
    const AddressFieldsRecord& r = block.record;
    bool coded = r.ErrorCode == ' ';
    bool right = f[3].empty() ? !coded : coded && f[3] == r.Plus4 && f[4] == r.DeliveryPoint;
    // An alias is written as its base street.
    if (right && !f[6].empty()) {
      std::string line = r.Address;
      for (char& c : line) c = char(toupper(static_cast<unsigned char>(c)));
      right = line.find(f[6]) != std::string::npos;
    }
    // Each kind is tallied, and the clean addresses by their form too.
    for (const std::string& name : {f[0], f[0] == "clean" ? "clean " + f[5] : std::string()}) {
      if (name.empty()) continue;
      Tally& t = tallies[name];
      ++t.total;
      if (right)
        ++t.right;
      else if (t.misses.size() < 10)
        t.misses.push_back(f[1] + " " + f[2] + ": " + r.ErrorCode + " " + r.Plus4 + " " + r.DeliveryPoint);
    }
  }
  struct Floor {
    const char* kind;
    double share;
  };
  for (const Floor& floor :
       {Floor{"clean", 0.995}, Floor{"clean street", 0.995}, Floor{"clean highrise", 0.995},
        Floor{"clean building", 0.995}, Floor{"clean alias", 0.995}, Floor{"clean box", 0.995},
        Floor{"clean route", 0.995}, Floor{"clean highway", 0.995}, Floor{"clean general", 0.995},
        Floor{"clean military", 0.995}, Floor{"clean puertorico", 0.995}, Floor{"misspelled", 0.90},
        Floor{"nosuffix", 0.90}, Floor{"wrongdirectional", 0.90}, Floor{"outside", 1.0}, Floor{"absent", 1.0}}) {
    const Tally& t = tallies[floor.kind];
    ASSERT_GT(t.total, 0) << floor.kind;
    double share = double(t.right) / t.total;
    std::string misses;
    for (const std::string& m : t.misses) misses += "\n  " + m;
    EXPECT_GE(share, floor.share) << floor.kind << ": " << t.right << " of " << t.total << misses;
    std::printf("%s: %d of %d (%.2f %%)\n", floor.kind, t.right, t.total, 100 * share);
  }
}
