// The eLOT reader over vkELOT.dat written by WriteElotFile: sequences with their order, and the
// files it refuses.
#include "cElotLookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BigEndian.h"
#include "DatFixture.h"
#include "AddonFileWriter.h"

using coder_test::TempFolder;

namespace {
// Each row is a ZIP, a route, the low and high add-on and a signed sequence. The first two rows
// are out of add-on order on purpose, so a look-up works only if the rows end up sorted.
std::vector<ElotRow> SampleRows() {
  return {{10001, "C001", 1003, 1009, -13}, {10001, "C001", 1001, 1002, 12}, {10001, "C003", 2001, 2001, 1},
          {11201, "H010", 4001, 4001, 7}};
}
}  // namespace

TEST(ElotLookup, SequencesByZipRouteAndAddon) {
  TempFolder first, second;
  second.Write("vkELOT.dat", WriteElotFile(SampleRows()));
  cElotLookup elot;
  // The first folder is empty, so Open must go on to the second to find the file.
  ASSERT_TRUE(elot.Open((first.folder() + "/").c_str(), (second.folder() + "/").c_str())) << "the second folder";
  struct Case {
    int32_t zip;
    const char* route;
    int addon;
    bool found;
    int16_t sequence;
  };
  // Ranges include both ends: 1002 still belongs to 1001-1002, 1005 falls in 1003-1009 and returns
  // -13 with its sign, and 1010 is past the last range. H0100 must not be shortened to the stored
  // H010.
  const Case cases[] = {
      {10001, "C001", 1001, true, 12}, {10001, "C001", 1002, true, 12}, {10001, "C001", 1005, true, -13},
      {10001, "C001", 1010, false, 0}, {10001, "C002", 1001, false, 0}, {10001, "C003", 2001, true, 1},
      {11201, "H010", 4001, true, 7},  {11201, "H0100", 4001, false, 0}, {99999, "C001", 1001, false, 0},
      {10001, "", 1001, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.zip) + c.route + std::to_string(c.addon));
    // Set anew each time, so a miss is seen to leave 0 and not the sequence of the case before.
    int16_t sequence = 0;
    EXPECT_EQ(elot.Find(c.zip, c.route, c.addon, 0, &sequence), c.found);
    EXPECT_EQ(sequence, c.sequence);
  }
}

TEST(ElotLookup, RefusedFiles) {
  std::vector<unsigned char> good = WriteElotFile(SampleRows());
  struct Case {
    const char* name;
    int cut;         // >= 0 cut to this length
    int field;       // a u32 field set to value, -1 none
    uint32_t value;
  };
  // Each case either cuts the file or overwrites one field, never both, so the write always lands
  // inside the full-length copy. The cut table lacks just its last byte.
  const Case cases[] = {
      {"empty", 0, -1, 0}, {"cut header", 15, -1, 0}, {"cut table", int(good.size()) - 1, -1, 0},
      {"count overflows", -1, 8, 0xFFFFFFFFu}, {"offset past the end", -1, 12, 0x7FFFFFF0u}, {"wrong magic", -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned char> bytes = good;
    if (c.cut >= 0) bytes.resize(size_t(c.cut));
    if (c.field >= 0) coderdata::WriteU32(bytes.data() + c.field, c.value);
    TempFolder folder;
    folder.Write("vkELOT.dat", bytes);
    cElotLookup elot;
    EXPECT_FALSE(elot.Open((folder.folder() + "/").c_str(), ""));
    EXPECT_STRNE(elot.GetOpenError(), "");
    int16_t sequence = 0;
    EXPECT_FALSE(elot.Find(10001, "C001", 1001, 0, &sequence));
  }
  // An empty first folder with a null second one must fail cleanly.
  cElotLookup none;
  EXPECT_FALSE(none.Open("", nullptr));
}
