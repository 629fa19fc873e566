// The delivery-point checker over key tables written by WriteDpvTable: the footnotes and flags
// of each kind of address, the fixed footnote order, and the tables it refuses.
#include "cDpvLookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BigEndian.h"
#include "DatFixture.h"

using coder_test::TempFolder;

namespace {

// Without a secondary the key stands for the primary number alone, which is a different key from
// the same number with a unit.
DpvKey Key(int32_t zip, int addon, const char* primary, const char* secondary = "") {
  return MakeDpvKey(DpvKeyText(zip, addon, primary, secondary));
}

// Delivery points of ZIP+4 10001-1001: 100 and 102 (a CMRA), 200 with APT 1 and 2 (a high-rise),
// 104 vacant (AS16) and 106 (AS17); PO box 55 at 10001-9001; 300 a known false positive.
void WriteTables(const TempFolder& folder) {
  // The main table also holds 102, 104 and 106, because the smaller tables only add a flag to a
  // point that is confirmed here. 300 is left out of it, so that address stays unconfirmed while
  // it is reported as a false positive. 200 has a key of its own beside those of its units, which
  // lets a wrong or absent unit still confirm the building.
  folder.Write("dph.hsa", WriteDpvTable({Key(10001, 1001, "100"), Key(10001, 1001, "102"), Key(10001, 1010, "200"),
                                         Key(10001, 1010, "200", "1"), Key(10001, 1010, "200", "2"),
                                         Key(10001, 1001, "104"), Key(10001, 1001, "106"), Key(10001, 9001, "55")},
                                        "DPV 2026-11-30"));
  folder.Write("dph.hsc", WriteDpvTable({Key(10001, 1001, "102")}, ""));
  folder.Write("dph.hsf", WriteDpvTable({Key(10001, 1001, "300")}, ""));
  folder.Write("dph.hsx", WriteDpvTable({Key(10001, 1001, "106")}, ""));
  folder.Write("dph.hsv", WriteDpvTable({Key(10001, 1001, "104")}, ""));
}

}  // namespace

TEST(DpvLookup, FootnotesAndFlags) {
  TempFolder folder;
  WriteTables(folder);
  cDpvLookup dpv;
  // The slash is added because Open takes a folder text that ends in one. GetVersionText serves
  // both outcomes: the main table's version after a good open, and the reason after a refusal.
  ASSERT_TRUE(dpv.Open((folder.folder() + "/").c_str())) << dpv.GetVersionText();
  EXPECT_STREQ(dpv.GetVersionText(), "DPV 2026-11-30");
  struct Case {
    const char* name;
    int addon;
    const char* primary;
    const char* suite;
    const char* pmb;
    char type, defaultFlag, zipType;
    // Two-character codes run together, in the order they are reported: BBRR is BB followed by RR.
    const char* footnotes;
    bool confirmed, falsePositive, cmra;
  };
  // The type decides which family of codes applies: a missing number gives M1 for a street but P1
  // for a box, and an unknown one M3 or P3. Some kinds override the table: 100 is a stored key,
  // yet type M gives F1 without confirming it, and 999 in a unique ZIP gives U1 instead of M3.
  const Case cases[] = {
      {"street confirmed", 1001, "100", "", "", 'S', ' ', ' ', "BB", true, false, false},
      {"blanks and case ignored", 1001, " 1 00", "", "", 'S', ' ', ' ', "BB", true, false, false},
      {"secondary confirmed", 1010, "200", "2", "", 'H', ' ', ' ', "BB", true, false, false},
      {"secondary not confirmed", 1010, "200", "9", "", 'H', ' ', ' ', "CC", true, false, false},
      {"high-rise default", 1010, "200", "", "", 'H', 'Y', ' ', "N1", true, false, false},
      {"no primary", 1001, "", "", "", 'S', ' ', ' ', "M1", false, false, false},
      {"primary not in the table", 1001, "101", "", "", 'S', ' ', ' ', "M3", false, false, false},
      {"false positive", 1001, "300", "", "", 'S', ' ', ' ', "M3", false, true, false},
      {"box confirmed", 9001, "55", "", "", 'P', ' ', ' ', "BB", true, false, false},
      {"box missing", 9001, "", "", "", 'P', ' ', ' ', "P1", false, false, false},
      {"box not in the table", 9001, "56", "", "", 'R', ' ', ' ', "P3", false, false, false},
      {"CMRA with a mailbox", 1001, "102", "", "12", 'S', ' ', ' ', "BBRR", true, false, true},
      {"CMRA without one", 1001, "102", "", "", 'S', ' ', ' ', "BBR1", true, false, true},
      {"military", 1001, "100", "", "", 'M', ' ', ' ', "F1", false, false, false},
      {"general delivery", 1001, "", "", "", 'G', ' ', ' ', "G1", false, false, false},
      {"unique ZIP", 1001, "999", "", "", 'S', ' ', 'U', "U1", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One checker serves all the cases, so the footnotes of the previous address have to be
    // cleared before the next is judged.
    dpv.ResetFootnotes();
    dpv.Evaluate(10001, c.addon, c.primary, "", c.suite, "", c.pmb, c.type, c.defaultFlag, c.zipType);
    EXPECT_EQ(dpv.GetFootnotes(), c.footnotes);
    EXPECT_EQ(dpv.IsConfirmed(), c.confirmed);
    EXPECT_EQ(dpv.IsFalsePositive(), c.falsePositive);
    EXPECT_EQ(dpv.IsCmra(), c.cmra);
  }
  // No reset stands between these three calls, so their footnotes add up. BB comes from Evaluate,
  // which runs first, yet it is expected last, behind the add-on codes.
  dpv.ResetFootnotes();
  dpv.Evaluate(10001, 1001, "104", "", "", "", "", 'S', ' ', ' ');
  EXPECT_TRUE(dpv.IsInAs16Table());
  EXPECT_FALSE(dpv.IsInAs17Table());
  dpv.SetAddonStatus('X', 'S', "");
  dpv.SetAddonStatus(' ', 'S', "");
  EXPECT_EQ(dpv.GetFootnotes(), "AAA1BB") << "the fixed order";
}

TEST(DpvLookup, RefusedTables) {
  TempFolder good;
  WriteTables(good);
  // Each round damages one table and leaves the other four good, so a single bad file must be
  // enough to refuse the whole set.
  for (const char* name : {"dph.hsa", "dph.hsc", "dph.hsf", "dph.hsx", "dph.hsv"}) {
    SCOPED_TRACE(name);
    TempFolder folder;
    WriteTables(folder);
    std::vector<unsigned char> bytes = WriteDpvTable({Key(1, 1, "1"), Key(2, 2, "2")}, "");
    coderdata::WriteU32(bytes.data() + 8, 3);  // one key more than the file holds
    folder.Write(name, bytes);
    cDpvLookup dpv;
    EXPECT_FALSE(dpv.Open((folder.folder() + "/").c_str()));
    // The message has to name the damaged file, so that a user can tell which of the five to
    // replace.
    EXPECT_NE(std::string(dpv.GetVersionText()).find(name), std::string::npos) << dpv.GetVersionText();
    // 100 is confirmed when all the tables are good, so a negative answer here can only come from
    // the refused open.
    dpv.Evaluate(10001, 1001, "100", "", "", "", "", 'S', ' ', ' ');
    EXPECT_FALSE(dpv.IsConfirmed()) << "a closed table confirms nothing";
  }
}
