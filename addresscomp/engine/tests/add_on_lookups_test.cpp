// The RBDI reader over files that Python wrote (and files cut or crafted from them), and the
// RazidOzizuv look-up over a plain SQLite file that Python wrote.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "cRazidOzizuv.h"
#include "cRbdiLookup.h"

using engine_test::TempFolder;

namespace {

// Binary mode keeps the bytes as they stand on disk, so the size is the file's own and two reads
// can be compared byte for byte. A file that cannot be opened gives an empty vector, not an error.
std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes the offset high byte first into the four bytes at slot * 4. The unsigned copy keeps the
// shifts well defined for negative offsets: -5 is stored as FF FF FF FB. Nothing checks the slot
// against the size, so a case must not both cut the file short and change a slot.
void PutOffset(std::vector<unsigned char>& bytes, int slot, int32_t offset) {
  uint32_t value = uint32_t(offset);
  for (int i = 0; i < 4; ++i) bytes[size_t(slot) * 4 + size_t(i)] = (unsigned char)(value >> (24 - 8 * i));
}

// Each entry is ZIP, add-on, delivery point and flag; flag 0 reads back as 'R' and 1 as 'B'. Point
// 10001-0200-07 stands in twice with both flags, which must read as 'U'.
const char kEntries[] =
    "10001,0123,45,0;10001,1234,45,1;10001,0200,07,0;10001,0200,07,1;10001,0200,08,1;10002,0001,01,0";

}  // namespace

// The slot is the ZIP times 10 plus the add-on's first digit, and the other three digits are the
// remainder sought in the slot's block. So 10001-1234 looks for remainder 234 in slot 100011.
TEST(RbdiLookup, SlotsRemaindersAndFlags) {
  TempFolder folder;
  engine_test::WriteRbdi(folder, kEntries, "2026-11-30");
  cRbdiLookup rbdi;
  EXPECT_EQ(rbdi.Lookup("10001", "0123", "45"), 'U') << "nothing is read before Open";
  ASSERT_TRUE(rbdi.Open(folder.folder().c_str()));
  EXPECT_STREQ(rbdi.GetDataDate(), "2026-11-30");
  struct Case {
    const char* name;
    const char* zip;
    const char* addon;
    const char* point;
    char expected;
  };
  // The rows share one reader and their order counts: a repeated row meets what the row before it
  // left cached, and the last one shows that refused input does not spoil later look-ups.
  // 10001-1123 has the remainder of an entry in slot 100010 but belongs to slot 100011, so it must
  // not match. ZIP 100000 would give slot 1000000, one past the 999999 of 99999-9xxx.
  const Case cases[] = {
      {"slot ZIP*10+0, remainder 123", "10001", "0123", "45", 'R'},
      {"slot ZIP*10+1, remainder 234", "10001", "1234", "45", 'B'},
      {"the same again from the cache", "10001", "1234", "45", 'B'},
      {"remainder 123 of slot 1", "10001", "1123", "45", 'U'},
      {"another point", "10001", "0123", "46", 'U'},
      {"residential and business", "10001", "0200", "07", 'U'},
      {"its neighbour", "10001", "0200", "08", 'B'},
      {"the next ZIP's block", "10002", "0001", "01", 'R'},
      {"ZIP 100000", "100000", "0001", "01", 'U'},
      {"a slot without entries", "20002", "0001", "01", 'U'},
      {"the same slot again", "20002", "0005", "02", 'U'},
      {"a letter", "10001", "01A3", "45", 'U'},
      {"an empty delivery point", "10001", "0123", "", 'U'},
      {"after the refusals", "10001", "0123", "45", 'R'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rbdi.Lookup(c.zip, c.addon, c.point), c.expected);
  }
}

// Damages a good file in one way per row. Open may refuse only the files too short for the index
// and the date trailer; wrong offsets are met later, at the look-up, which must get through them.
TEST(RbdiLookup, CutAndCraftedFiles) {
  TempFolder source;
  engine_test::WriteRbdi(source, kEntries, "2026-11-30");
  const std::vector<unsigned char> good = ReadBytes(source.folder() + "/vkRBDI.dat");
  // These are the slots of add-ons beginning with 0: 10001 * 10 + 0 and 10002 * 10 + 0.
  const int slot10001 = 100010, slot10002 = 100020;
  const int32_t index = cRbdiLookup::kIndexBytes;
  struct Case {
    const char* name;
    size_t cutTo;          // 0: whole
    int slot;              // -1: none changed
    int32_t offset;
    bool opens;
  };
  const Case cases[] = {
      {"cut inside the index", 3999999, -1, 0, false},
      {"only the index", size_t(index), -1, 0, false},
      {"cut inside the blocks", size_t(index) + 14, -1, 0, true},
      {"shorter than the date trailer after the index", size_t(index) + 8, -1, 0, false},
      {"an offset past the end", 0, slot10001, 0x7FFFFFF0, true},
      {"an offset inside the index", 0, slot10001, 16, true},
      {"a negative next offset ends nothing", 0, slot10002, -5, true},
      {"a block ending before it starts", 0, slot10002, index - 30, true},
      {"a block over 300,000 bytes", 0, slot10002, index + 400000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned char> bytes = good;
    // A cutTo of 0 has to skip the resize, which would otherwise empty the file.
    if (c.cutTo) bytes.resize(c.cutTo);
    if (c.slot >= 0) PutOffset(bytes, c.slot, c.offset);
    TempFolder folder;
    folder.Write("vkRBDI.dat", bytes);
    cRbdiLookup rbdi;
    EXPECT_EQ(rbdi.Open(folder.folder().c_str()), c.opens);
    // What these answer depends on the damage, so only their returning counts.
    for (const char* addon : {"0123", "1234", "0200"}) rbdi.Lookup("10001", addon, "45");
    // The one entry for this point is residential. 'R' and 'U' are both right, depending on
    // whether the damage reaches it, but 'B' could only come from misread bytes.
    EXPECT_NE(rbdi.Lookup("10002", "0001", "01"), 'B');
    rbdi.GetDataDate();
  }
  // Whatever a slot's block holds, it is read within the file: every slot of a file whose offsets
  // all point past the index into one short block.
  std::vector<unsigned char> crafted = good;
  // Forty slots cover ZIPs 10001 to 10004. With equal offsets throughout, no slot is followed by
  // one that starts later.
  for (int slot = slot10001; slot < slot10001 + 40; ++slot) PutOffset(crafted, slot, index + 1);
  TempFolder folder;
  folder.Write("vkRBDI.dat", crafted);
  cRbdiLookup rbdi;
  ASSERT_TRUE(rbdi.Open(folder.folder().c_str()));
  // The first digits 0 to 3 take the look-ups through slots 100010 to 100013.
  for (const char* addon : {"0000", "1000", "2000", "3999"}) EXPECT_EQ(rbdi.Lookup("10001", addon, "00"), 'U');
}

class RazidOzizuvLookup : public ::testing::Test {
 protected:
  // The rows are name, suite, ZIP, add-on and point, and all but the last share one delivery
  // point, so the names alone must tell them apart. One name contains another, one stands twice
  // with different suites, and one is 31 characters long.
  void SetUp() override {
    std::string longName(31, 'L');
    engine_test::WriteRazidOzizuv(folder, "Acme Widgets|STE 100|10001|1001|05;"
                                          "Acme Widgets Annex|STE 110|10001|1001|05;"
                                          "Twin Co|STE 200|10001|1001|05;"
                                          "Twin Co|STE 210|10001|1001|05;"
                                          "Smith|RM 7|10001|1001|05;"
                                          "Bluebird Bakery|STE 300|10001|1001|05;" +
                                              longName + "|STE 900|10001|1001|05;"
                                          "Other Point|STE 1|10001|1001|06");
    // A fatal failure here keeps the test body from running on a database that is not open.
    ASSERT_TRUE(razid.Open((folder.folder() + "/vkRazidOzizuv.db").c_str()));
  }
  // Members are destroyed in reverse order, so razid goes before the folder that holds its
  // database.
  TempFolder folder;
  cRazidOzizuv razid;
};

TEST_F(RazidOzizuvLookup, MatchesByNameOrLastName) {
  EXPECT_EQ(razid.GetDataDate(), "20261130");
  const std::string longName(31, 'L');
  struct Case {
    const char* name;
    const char* zip;
    const char* point;
    const char* firm;
    const char* last;
    const char* range;
    const char* message;
  };
  // A single match gives its suite and an empty message; none or several give an empty suite and a
  // message. An exact name wins over one that merely contains it: "ACME WIDGETS" finds STE 100
  // although the Annex row contains it too, while "acme" is exact for neither and is ambiguous.
  // The rows with quotes would select further rows if their text became part of the query.
  const Case cases[] = {
      {"exact, ignoring case", "10001", "05", "ACME WIDGETS", "", "STE 100", ""},
      {"contained", "10001", "05", "bakery", "", "STE 300", ""},
      {"near", "10001", "05", "Bluebird Bakry", "", "STE 300", ""},
      {"two rows of one name", "10001", "05", "Twin Co", "", "", "Multiple Match Error"},
      {"contained in two names", "10001", "05", "acme", "", "", "Multiple Match Error"},
      {"the last name when the firm matches nothing", "10001", "05", "Zeta", "smith", "RM 7", ""},
      {"no row", "10001", "07", "Acme Widgets", "", "", "No Match Found Error"},
      {"another point", "10001", "06", "Other Point", "", "STE 1", ""},
      {"a 31-character name is never collected", "10001", "05", longName.c_str(), "", "",
       "No Match Found Error"},
      {"a ZIP that is no ZIP", "12345' OR '1'='1", "05", "Acme Widgets", "", "", "No Match Found Error"},
      {"a delivery point that is no point", "10001", "05' OR 'x'='x", "Acme Widgets", "", "", "No Match Found Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(razid.Lookup(c.zip, "1001", c.point, c.firm, c.last), c.range);
    EXPECT_EQ(razid.GetMessage(), c.message);
  }
  // This firm's row is at point 06, so finding it shows that a null point leaves the point out of
  // the search.
  EXPECT_EQ(razid.Lookup("10001", "1001", nullptr, "Other Point", ""), "STE 1") << "no point given: the ZIP+4's rows";
}

TEST_F(RazidOzizuvLookup, TheDatabaseIsOnlyRead) {
  std::string path = folder.folder() + "/vkRazidOzizuv.db";
  std::vector<unsigned char> before = ReadBytes(path);
  razid.Lookup("10001", "1001", "05", "Acme Widgets", "");
  razid.Lookup("10001'; DROP TABLE SF_Suite; --", "1001", "05", "Acme Widgets", "");
  // Compared while the database is still open, after one look-up that matches and one with SQL in
  // its ZIP.
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(razid.Lookup("10001", "1001", "05", "Acme Widgets", ""), "STE 100");
  cRazidOzizuv missing;
  EXPECT_FALSE(missing.Open((folder.folder() + "/none.db").c_str()));
  // SQLite creates a missing file when opened with its default flags, so the folder is checked
  // after the failed Open.
  EXPECT_FALSE(std::ifstream(folder.folder() + "/none.db").good()) << "a missing database is not created";
  EXPECT_FALSE(missing.Open(""));
}
