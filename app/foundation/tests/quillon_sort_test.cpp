// The external radix sort: order, equal keys, spilling in and out of order, several levels of
// re-splitting checked against std::sort, spill file names, failures and clean-up.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SortBucket.h"
#include "TestFolder.h"
#include "cException.h"
#include "cQuillonSort.h"

namespace {

// Feeds fixed-length records to the sort with Add, closes the input with Sort, and reads them back
// with GetNext until it answers false. The data value is mostly the arrival number, so a test can
// tell which record came back and in what order equal keys left. Larger tests push one first-byte
// bucket past its capacity and watch its spill file appear and vanish through the names built from
// the spill base name. The failure tests limit or cut those files and expect a cException that
// names the file.
constexpr DWORD kKeyLength = 30;
constexpr DWORD kDataLength = 8;

struct Record {
  std::string key;
  uint64_t data;
  // Ties on the key fall back to the data, which gives equal keys a fixed order, so two lists can
  // be compared whatever order their equal keys came in.
  bool operator<(const Record& other) const { return key != other.key ? key < other.key : data < other.data; }
  bool operator==(const Record& other) const { return key == other.key && data == other.data; }
};

// A failed length assertion leaves this helper but not the calling test. An exception from Add
// passes through to the caller, which the spill-write test relies on.
void add(cQuillonSort& sort, const std::string& key, uint64_t data) {
  ASSERT_EQ(kKeyLength, key.size());
  sort.Add(key.data(), &data);
}

std::vector<Record> readAll(cQuillonSort& sort) {
  std::vector<Record> out;
  char key[kKeyLength + 1];
  uint64_t data;
  // Filling the buffer first means the terminator found after the first record must have been
  // written by GetNext and was not there by chance.
  memset(key, 'x', sizeof key);
  while (sort.GetNext(key, &data)) {
    EXPECT_EQ('\0', key[kKeyLength]) << "the key is zero-terminated";
    // The explicit length keeps keys with zero bytes whole, which the random keys can contain.
    out.push_back({std::string(key, kKeyLength), data});
  }
  return out;
}

// A 30-byte key: the text, padded with the fill byte.
std::string keyOf(const std::string& text, char fill = ' ') {
  std::string key = text;
  // Text longer than 30 bytes would be cut here, as resize works both ways.
  key.resize(kKeyLength, fill);
  return key;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.find_last_of('/')); }

// Files of this sort still on disk: its base file and its spill files.
std::vector<std::string> filesOf(const std::string& spillBase) {
  // The base file's own name begins with the spill base name, so one prefix match finds it
  // together with the numbered spill files.
  std::string stem = spillBase.substr(spillBase.find_last_of('/') + 1);
  std::vector<std::string> found;
  for (const std::string& name : TestFolder::listFolder(folderOf(spillBase)))
    if (name.compare(0, stem.size(), stem) == 0) found.push_back(name);
  return found;
}

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

TEST(cQuillonSort, NoRecordsGivesNothing) {
  cQuillonSort sort(kKeyLength, kDataLength);
  std::string base = sort.GetTempBaseFile();
  EXPECT_TRUE(exists(base));
  EXPECT_NE(std::string::npos, base.find("/vk")) << base;
  sort.Sort();
  // Null pointers are accepted for key and data, and asking again after the end still gives false.
  EXPECT_FALSE(sort.GetNext(nullptr, nullptr));
  EXPECT_FALSE(sort.GetNext(nullptr, nullptr));
}

TEST(cQuillonSort, OrdersUnsignedBytesAndHandsOutKeyAndData) {
  cQuillonSort sort(kKeyLength, kDataLength);
  const char* texts[] = {"\xE9t\xE9", "zebra", "\x80", "apple", "Apple", "zebra", "\x7F", "ap"};
  // The data is the index in the table, so "Apple" carries 4 and the first text, which must come
  // out last, carries 0.
  for (uint64_t i = 0; i < 8; ++i) add(sort, keyOf(texts[i]), i);
  sort.Sort();
  std::vector<Record> out = readAll(sort);
  std::vector<std::string> order;
  for (const Record& r : out) order.push_back(r.key);
  // "ap" comes before "apple" because its padding blank, 0x20, is compared with the second 'p',
  // 0x70.
  std::vector<std::string> expected = {keyOf("Apple"), keyOf("ap"),   keyOf("apple"), keyOf("zebra"),
                                       keyOf("zebra"), keyOf("\x7F"), keyOf("\x80"),  keyOf("\xE9t\xE9")};
  EXPECT_EQ(expected, order) << "bytes from 0x80 sort after smaller ones";
  EXPECT_EQ(4u, out[0].data);
  EXPECT_EQ(0u, out[7].data);
}

TEST(cQuillonSort, EqualKeysOfAnInOrderBucketKeepArrivalOrder) {
  cQuillonSort sort(kKeyLength, kDataLength);
  // The keys arrive already ascending, K1 for 0 to 24 and K2 for 25 to 49, so arrival order is
  // also a correct sorted order and the data must count up without a gap.
  for (uint64_t i = 0; i < 50; ++i) add(sort, keyOf(i < 25 ? "K1" : "K2"), i);
  std::vector<Record> out = readAll(sort);  // GetNext ends the input itself
  ASSERT_EQ(50u, out.size());
  for (uint64_t i = 0; i < 50; ++i) EXPECT_EQ(i, out[i].data);
}

TEST(cQuillonSort, FirstLevelCapacityFor30ByteKeysAnd8ByteData) {
  cQuillonSort sort(kKeyLength, kDataLength);
  const uint8_t prefix[1] = {'A'};
  // The capacity is asked of a bucket for a one-byte prefix; the tests that overflow a bucket
  // build their record counts on this number.
  SortBucket bucket(sort, prefix, 1);
  EXPECT_EQ(42509u, bucket.GetCapacity());
}

TEST(cQuillonSort, SpillFileNamesGrowToFourDigitsAtTheFourThousandNinetySeventh) {
  cQuillonSort sort(kKeyLength, kDataLength);
  std::string base = sort.GetSpillBaseName();
  EXPECT_EQ(std::string(sort.GetTempBaseFile()).substr(0, base.size()), base);
  std::vector<std::string> names;
  // The number is written in hexadecimal with at least three digits: the eleventh name ends in
  // 00a, the 4096th in fff, and the next one grows to 1000.
  for (int i = 0; i < 4097; ++i) names.push_back(sort.NextSpillFileName());
  EXPECT_EQ(base + ".000", names[0]);
  EXPECT_EQ(base + ".00a", names[10]);
  EXPECT_EQ(base + ".fff", names[4095]);
  EXPECT_EQ(base + ".1000", names[4096]);
}

// More records than one bucket holds, all with the same first byte.
const uint64_t kPastCapacity = 42509 * 2 + 1000;

TEST(cQuillonSort, AscendingBucketPastCapacityComesBackFromItsSpillFileInArrivalOrder) {
  cQuillonSort sort(kKeyLength, kDataLength);
  std::string spill = std::string(sort.GetSpillBaseName()) + ".000";
  char text[32];
  for (uint64_t i = 0; i < kPastCapacity; ++i) {
    // Dividing by 3 gives three records in a row the same key, so the input ascends without being
    // strictly ascending and must still count as in order.
    snprintf(text, sizeof text, "A%08llu", static_cast<unsigned long long>(i / 3));  // runs of equal keys
    add(sort, keyOf(text), i);
  }
  sort.Sort();
  ASSERT_TRUE(exists(spill));
  std::vector<Record> out;
  char key[kKeyLength + 1];
  uint64_t data;
  for (uint64_t i = 0; i < kPastCapacity; ++i) {
    ASSERT_TRUE(sort.GetNext(key, &data));
    ASSERT_EQ(i, data) << "read back in arrival order";
    // Halfway through, the file must still be there; in the descending test below it is already
    // gone after the first record.
    if (i == kPastCapacity / 2) {
      EXPECT_TRUE(exists(spill)) << "read sequentially, not split again";
    }
  }
  // The get that finds the end is what the file's removal is checked after, so this call must come
  // before the check.
  EXPECT_FALSE(sort.GetNext(key, &data));
  EXPECT_FALSE(exists(spill)) << "a read-out bucket removes its spill file";
}

TEST(cQuillonSort, DescendingBucketPastCapacityIsSplitAgainAndComesBackAscending) {
  cQuillonSort sort(kKeyLength, kDataLength);
  std::string spill = std::string(sort.GetSpillBaseName()) + ".000";
  char text[32];
  for (uint64_t i = 0; i < kPastCapacity; ++i) {
    // Keys run from 86018 down to 1, so the last record added, with data 86017, has to come out
    // first.
    snprintf(text, sizeof text, "A%08llu", static_cast<unsigned long long>(kPastCapacity - i));
    add(sort, keyOf(text), i);
  }
  sort.Sort();
  char key[kKeyLength + 1];
  uint64_t data;
  ASSERT_TRUE(sort.GetNext(key, &data));
  EXPECT_FALSE(exists(spill)) << "the spill file is deleted once split into its sub-table";
  EXPECT_EQ(kPastCapacity - 1, data);
  std::string previous(key, kKeyLength);
  uint64_t count = 1;
  while (sort.GetNext(key, &data)) {
    std::string current(key, kKeyLength);
    // No key occurs twice here, so a strict comparison also catches a record handed out a second
    // time.
    ASSERT_LT(previous, current);
    previous = current;
    ++count;
  }
  EXPECT_EQ(kPastCapacity, count);
}

// Most keys share their first two bytes and take one of two third bytes, so that one bucket
// overflows at each of the first three levels; the rest of every key is random bytes over the
// whole range. A few keys are random throughout (buckets that stay in memory), and one in ten
// repeats an earlier key.
TEST(cQuillonSort, MatchesStdSortOverSpillsAtSeveralLevels) {
  std::mt19937_64 random(2024);
  const uint64_t count = 110000;
  std::vector<Record> records;
  records.reserve(count);
  for (uint64_t i = 0; i < count; ++i) {
    std::string key(kKeyLength, '\0');
    if (i > 0 && random() % 10 == 0) {
      // A repeated key keeps its own arrival number as data, so equal keys can still be told apart
      // in the final comparison.
      key = records[random() % i].key;
    } else {
      for (DWORD b = 0; b < kKeyLength; ++b) key[b] = char(random() & 0xFF);
      // About 95 percent of the 110000 records end up with the shared two-byte prefix, roughly
      // 104500. The two third bytes halve that to about 52000 each, still above the 42509 a
      // first-level bucket holds, so both halves overflow again. Lowering the count or changing
      // these odds can alter how many spill files the test sees.
      if (random() % 20 != 0) {
        key[0] = '\xC1';
        key[1] = 'B';
        key[2] = (random() & 1) ? 'B' : '\xC1';
      }
    }
    records.push_back({key, i});
  }
  cQuillonSort sort(kKeyLength, kDataLength);
  for (const Record& r : records) sort.Add(r.key.data(), &r.data);
  sort.Sort();
  std::vector<Record> out = readAll(sort);

  std::vector<Record> expected = records;
  // This pass compares keys alone, because the order among equal keys is not checked once buckets
  // have been split. Both lists are then sorted by key and data to match the records themselves.
  std::sort(expected.begin(), expected.end(), [](const Record& a, const Record& b) { return a.key < b.key; });
  ASSERT_EQ(expected.size(), out.size());
  for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(expected[i].key, out[i].key) << "at " << i;
  std::sort(expected.begin(), expected.end());
  std::sort(out.begin(), out.end());
  EXPECT_TRUE(expected == out) << "every record exactly once, with its own data";

  // One bucket overflowed at the first level, one at the second and two at the third.
  EXPECT_EQ(std::string(sort.GetSpillBaseName()) + ".004", sort.NextSpillFileName());
  EXPECT_EQ(1u, filesOf(sort.GetSpillBaseName()).size()) << "only the base file is left";
}

TEST(cQuillonSort, DestroyingBeforeTheEndRemovesEverySpillFile) {
  std::string base;
  {
    cQuillonSort sort(kKeyLength, kDataLength);
    base = sort.GetSpillBaseName();
    char text[32];
    for (uint64_t i = 0; i < kPastCapacity; ++i) {
      // Odd and even numbers go to different first bytes, 43009 records each, just over the 42509
      // limit, so both buckets spill. The single "Z" record stays in memory.
      snprintf(text, sizeof text, "%c%08llu", i % 2 ? 'A' : 'B', static_cast<unsigned long long>(i));
      add(sort, keyOf(text), i);
    }
    add(sort, keyOf("Z"), 0);
    sort.Sort();
    EXPECT_EQ(3u, filesOf(base).size()) << "base file and two spill files";
    char key[kKeyLength + 1];
    // One record is read so that the sort is destroyed in the middle of its output, with spilled
    // records still unread.
    ASSERT_TRUE(sort.GetNext(key, nullptr));
  }
  EXPECT_TRUE(filesOf(base).empty());
}

// A file-size limit (as a full disk would) stops the first spill: the add that needed it
// throws the spill-write code with the spill file's name, and nothing is left behind.
TEST(cQuillonSort, ASpillThatCannotBeWrittenThrowsTheSpillWriteCode) {
  // Exceeding the file-size limit raises SIGXFSZ, which ends the process by default. With the
  // signal ignored, the write fails with an error the sort can report.
  signal(SIGXFSZ, SIG_IGN);
  rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  std::string base;
  {
    cQuillonSort sort(kKeyLength, kDataLength);
    base = sort.GetSpillBaseName();
    // Copying the saved limits keeps the hard limit unchanged; lowering that could not be undone
    // by an ordinary process.
    rlimit limit = saved;
    limit.rlim_cur = 64 * 1024;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &limit));
    char text[32];
    uint64_t added = 0;
    try {
      for (; added < kPastCapacity; ++added) {
        snprintf(text, sizeof text, "A%08llu", static_cast<unsigned long long>(added));
        add(sort, keyOf(text), added);
      }
      // ADD_FAILURE lets the test run on, where FAIL would return before the old limit is restored
      // for the tests that follow.
      ADD_FAILURE() << "no exception";
    } catch (const cException& error) {
      EXPECT_EQ(cException::kSpillWriteFailed, error.GetCode());
      EXPECT_STREQ("cQuillonSort", error.GetFirstText());
      EXPECT_EQ(base + ".000", error.GetSecondText());
    }
    setrlimit(RLIMIT_FSIZE, &saved);
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_TRUE(filesOf(base).empty());
}

// Cuts a spill file short behind the sort's back: reading it must throw, not lose records.
void truncateTo(const std::string& path, off_t size) { ASSERT_EQ(0, truncate(path.c_str(), size)) << path; }

TEST(cQuillonSort, ASpillFileCutShortThrowsInsteadOfLosingRecords) {
  // The two orders take different reading paths: the ascending bucket is read straight from its
  // file, the descending one is split into a sub-table first. Both have to notice the missing
  // bytes.
  for (bool descending : {false, true}) {
    cQuillonSort sort(kKeyLength, kDataLength);
    std::string spill = std::string(sort.GetSpillBaseName()) + ".000";
    char text[32];
    for (uint64_t i = 0; i < kPastCapacity; ++i) {
      snprintf(text, sizeof text, "A%08llu", static_cast<unsigned long long>(descending ? kPastCapacity - i : i));
      add(sort, keyOf(text), i);
    }
    sort.Sort();
    // The cut comes after Sort and before the first get, while the file still exists in both
    // orders. It leaves 1850000 bytes, too few for the 86018 records added.
    truncateTo(spill, off_t(37) * 50000);
    uint64_t got = 0;
    try {
      while (sort.GetNext(nullptr, nullptr)) ++got;
      FAIL() << "no exception after " << got << " records";
    } catch (const cException& error) {
      EXPECT_EQ(cException::kSpillReadFailed, error.GetCode());
      EXPECT_STREQ("cQuillonSort", error.GetFirstText());
      EXPECT_EQ(spill, error.GetSecondText());
    }
    EXPECT_LT(got, kPastCapacity);
  }
}

}  // namespace
