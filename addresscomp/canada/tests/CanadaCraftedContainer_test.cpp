// Containers that break the format, each refused or finding nothing, with a reason to show.
#include <gtest/gtest.h>

#include <string>

#include "CanadaContainer.h"
#include "CanadaDataFixtures.h"
#include "CanadaIndexFile.h"
#include "CanadianDataDate.h"
#include "CanadianMatchDecoder.h"
#include "cDataTable.h"

namespace {

using canada_builder::Subfile;

const char kInfo[] = "EFFECTIVE DATE:2025-11-03\n";
// One street record of OTTAWA, 100 MAIN ST.
const std::string kStreetRecord =
    "1101"
    "4MAIN"
    "2ST"
    "  "
    "3"
    "3100"
    " "
    "0"
    "11"
    " "
    "0"
    "6OTTAWA"
    "    "
    "K1A0B1\n";

std::string Entry(uint32_t record, int shared, const std::string& rest, int length = -1) {
  std::string entry;
  entry += char(record >> 16);
  entry += char(record >> 8);
  entry += char(record);
  entry += char(length >= 0 ? length : int(rest.size()) + 1);
  entry += char('0' + shared);
  return entry + rest;
}

std::string WithStreetIndex(const std::string& index, const std::string& record = kStreetRecord) {
  return canada_test::WriteSubfiles({{"info.txt", kInfo}, {"street-addr.dat", record}, {"street-muni.idx", index}});
}

TEST(CanadaCraftedContainer, ABrokenDirectoryListsNoSubfile) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::string info = kInfo;
  const Case cases[] = {
      {"no directory", "just bytes and no directory at all\n"},
      {"a 300-character name", "40 10 " + std::string(300, 'n') + "\n-----\n" + info},
      {"a 250-character line", "40 10 info.txt" + std::string(236, ' ') + "\n-----\n" + info},
      {"a negative start", "-5 10 info.txt\n-----\n" + info},
      {"a negative length", "22 -10 info.txt\n-----\n" + info},
      {"a start past the end", "9999 10 info.txt\n-----\n" + info},
      {"a length past the end", "24 1000 info.txt\n-----\n" + info},
      {"an overflowing start", "99999999999999999999999 10 info.txt\n-----\n" + info},
      {"an overflowing length", "24 18446744073709551615 info.txt\n-----\n" + info},
      {"a start inside the directory", "3 10 info.txt\n-----\n" + info},
      {"the end line before the entry", "-----\n30 10 info.txt\n" + info},
      {"an empty file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = canada_test::WriteBytes(c.bytes);
    SubfileHandle* handle = ContainerOpen(path.c_str(), "rb");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(ContainerOpenSubfile(handle, "info.txt"), 0);
    EXPECT_EQ(handle->start, 0);
    ContainerClose(handle);
    CanadianDataDate date;
    EXPECT_FALSE(ReadCanadianDataDate(path.c_str(), &date));
    cDataTable table;
    ASSERT_TRUE(table.SetContainer(path.c_str()));
    EXPECT_FALSE(table.Open("street-addr.dat", TableFindDescriptor("Street Address", kTableVariable)));
    EXPECT_NE(std::string(table.GetErrorText()), "");
  }
}

TEST(CanadaCraftedContainer, ABadIndexEntryFailsTheSearchNamingIndexAndOffset) {
  struct Case {
    const char* name;
    std::string index;
    const char* offset;
  };
  const Case cases[] = {
      {"key length 255", Entry(1, 0, std::string(120, 'A'), 255), "offset 0"},
      {"key length 0", Entry(1, 0, "OTTAWA", 0), "offset 0"},
      {"a prefix count of 40", Entry(1, 0, "OTTAWA") + Entry(1, 40, "X"), "offset 11"},
      {"a prefix over the previous key", Entry(1, 0, "OTTAWA") + Entry(1, 7, "X"), "offset 11"},
      {"a prefix in a block's first entry", Entry(1, 2, "OTTAWA"), "offset 0"},
      {"an entry crossing its block", Entry(1, 0, std::string(80, 'A')) + Entry(1, 0, std::string(40, 'B')),
       "offset 85"},
      {"an entry past the bytes", Entry(1, 0, "OTTAWA").substr(0, 9), "offset 0"},
      {"record number 0", Entry(0, 0, "OTTAWA"), "offset 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cDataTable table;
    ASSERT_TRUE(table.SetContainer(WithStreetIndex(c.index).c_str()));
    ASSERT_TRUE(table.Open("street-addr.dat", TableFindDescriptor("Street Address", kTableVariable)));
    EXPECT_EQ(table.SearchPrefix("street-muni.idx", "*"), -1);
    std::string error = table.GetErrorText();
    EXPECT_NE(error.find("street-muni.idx"), std::string::npos) << error;
    EXPECT_NE(error.find(c.offset), std::string::npos) << error;
    EXPECT_TRUE(table.EndOfMatches());
    EXPECT_FALSE(table.ReadCurrentRecord());
  }
}

TEST(CanadaCraftedContainer, AKeyExpandedPastItsLimitIsRefused) {
  char previous[kIndexPreviousKeyLength + 1] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string stored = "T" + std::string(120, 'x');  // 36 shared + 120 = 156 characters
  char out[kIndexLongestKey + 1] = "unset";
  EXPECT_FALSE(TableExpandKey(reinterpret_cast<const unsigned char*>(stored.data()), int(stored.size()), out, previous,
                              kIndexPreviousKeyLength));
  EXPECT_STREQ(out, "unset");
  stored = "T" + std::string(107, 'x');  // exactly 143
  EXPECT_TRUE(TableExpandKey(reinterpret_cast<const unsigned char*>(stored.data()), int(stored.size()), out, previous,
                             kIndexPreviousKeyLength));
  EXPECT_EQ(std::string(out).size(), 143u);
}

TEST(CanadaCraftedContainer, BadRecordsDecodeToWhatTheyHoldOrNothing) {
  struct Case {
    const char* name;
    std::string index;
    std::string record;
    const char* street;  // decoded Street Name; null: nothing decodes
    const char* municipality;
  };
  const std::string good = Entry(1, 0, "OTTAWA");
  const Case cases[] = {
      {"a sound record", good, kStreetRecord, "MAIN", "OTTAWA"},
      {"a length byte z", good, "1101zMAIN2ST  3310011 06OTTAWA    K1A0B1\n", "", ""},
      {"a length byte below 0", good, "1101/MAIN2ST  3310011 06OTTAWA    K1A0B1\n", "", ""},
      {"a field past its line", good,
       "1101"
       "4MAIN"
       "2ST"
       "  "
       "3"
       "3100"
       " "
       "0"
       "11"
       " "
       "0"
       "9OTTAWA\n",
       "MAIN", ""},
      {"a record number past the table", Entry(4000, 0, "OTTAWA"), kStreetRecord, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cDataTable table;
    ASSERT_TRUE(table.SetContainer(WithStreetIndex(c.index, c.record).c_str()));
    ASSERT_TRUE(table.Open("street-addr.dat", TableFindDescriptor("Street Address", kTableVariable)));
    ASSERT_EQ(table.Search("street-muni.idx", "OTTAWA"), 1) << table.GetErrorText();
    CanadianMatchRecord match;
    DecodeMatchRecord(&match, table);
    if (!c.street) {
      EXPECT_STREQ(match.RecordTypeCode, "");
      EXPECT_TRUE(table.EndOfMatches());
      EXPECT_NE(std::string(table.GetErrorText()).find("record 4000"), std::string::npos) << table.GetErrorText();
      continue;
    }
    EXPECT_STREQ(match.RecordTypeCode, "1");
    EXPECT_STREQ(match.StreetName, c.street);
    EXPECT_STREQ(match.MunicipalityName, c.municipality);
  }
}

TEST(CanadaCraftedContainer, AnInfoLineOfTenThousandBytesHoldsNoDate) {
  std::string path = canada_test::WriteSubfiles({{"info.txt", std::string(10000, '7') + "EFFECTIVE DATE:2"}});
  CanadianDataDate date;
  ASSERT_TRUE(ReadCanadianDataDate(path.c_str(), &date));
  EXPECT_FALSE(IsValidDataDate(date));
}

}  // namespace
