// The sort engine as the adapter drives it: the callers' commands, key order, stability,
// spilling to the work folder, merge passes, and failures that must reach the caller.
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "psort.h"

namespace {

// Gives each test its own new folder and deletes it with its contents at scope end, so entry
// counts see only what that test's run wrote.
class WorkFolder {
 public:
  WorkFolder() {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp ? tmp : "/tmp") + "/psort-test-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so it needs a writable, null-terminated copy of the
    // pattern.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    path_ = mkdtemp(name.data());
  }
  ~WorkFolder() {
    // Recursive because some tests create subfolders; the quotes keep a temporary path with blanks
    // in one piece.
    std::string command = "rm -rf '" + path_ + "'";
    if (system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << path_;
  }
  const std::string& path() const { return path_; }
  size_t entries() const { return count(path_); }
  // Static so that a subfolder can be counted too. A folder that cannot be opened counts as 0.
  static size_t count(const std::string& path) {
    size_t count = 0;
    if (DIR* dir = opendir(path.c_str())) {
      while (dirent* entry = readdir(dir))
        if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0) ++count;
      closedir(dir);
    }
    return count;
  }

 private:
  std::string path_;
};

// An 84-byte record as the adapter sends it: an 80-byte key and a 4-byte sequence number.
std::vector<uint8_t> makeRecord(const std::string& key, uint32_t sequence, size_t keyLength = 80) {
  // Keys are padded with blanks, so "K" becomes K and 79 blanks; a key longer than keyLength is
  // cut.
  std::vector<uint8_t> record(keyLength + 4, ' ');
  memcpy(record.data(), key.data(), std::min(key.size(), keyLength));
  // Lowest byte first: sequence 258 is stored as 2, 1, 0, 0. sequenceOf reads it back the same way
  // from the record's last four bytes.
  for (int i = 0; i < 4; ++i) record[keyLength + i] = uint8_t(sequence >> (8 * i));
  return record;
}

uint32_t sequenceOf(const uint8_t* record, size_t length) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= uint32_t(record[length - 4 + i]) << (8 * i);
  return value;
}

struct Retrieved {
  std::string key;
  uint32_t sequence;
};

// Drains a run whose input has ended. Each key is copied out at once, because the engine's record
// address holds only until the next call.
std::vector<Retrieved> retrieveAll(HANDLE run, size_t keyLength = 80) {
  std::vector<Retrieved> out;
  for (;;) {
    // Starts nonzero so that a call which left length untouched could not pass for the end of the
    // records.
    DWORD length = 99;
    LPCVOID record = nullptr;
    // A failed call also sets length to 0, so the loop ends after reporting it. The fatal ASSERT_
    // forms are not possible here, since they need a function returning void.
    EXPECT_EQ(0, PsortRetrieve(run, &length, &record));
    if (length == 0) break;
    EXPECT_EQ(keyLength + 4, length);
    const uint8_t* bytes = static_cast<const uint8_t*>(record);
    out.push_back({std::string(reinterpret_cast<const char*>(bytes), keyLength), sequenceOf(bytes, length)});
  }
  return out;
}

// The folder goes in as given, without quotes; the " -k " after it is what ends the folder's name
// for the parser.
std::string command(const std::string& memory, const std::string& folder, const std::string& columns) {
  return "-m " + memory + " -q -w " + folder + " -k ' ' '0'-'9' 'A'-'Z' 'a'-'z' -r -c " + columns;
}

TEST(PsortCommand, AcceptsTheCallersCommandsAndRefusesMalformedOnes) {
  WorkFolder folder;
  const std::string w = folder.path();
  // Refusals cover a range that runs backwards (29-0), a -k without characters, an unclosed '9, a
  // missing number and an unknown option. In the case with nothing after -w, the parser reads "-k
  // ' '" as the folder, up to " -r ", and refuses it for its leading '-'. The missing folder
  // follows the grammar, so it fails later with its own error.
  struct Case {
    std::string command;
    int expected;
  } cases[] = {
      {"-m 500 -q -w " + w + " -k ' ' '0'-'9' 'A'-'Z' 'a'-'z' -r -c 0-32", 0},
      {"-m 500 -q -w " + w + " -k ' ' '0'-'9' -r -c 0-29", 0},
      {"-m 500 -q -w " + w + " -k ' ' '0'-'9' 'A'-'Z' 'a'-'z' -r -c 0-29", 0},
      {"-m 500 -q -w " + w + " -k ' ' '0'-'9' -r -c 29-0", PSORT_ERROR_COMMAND},
      {"-m 500 -q -w " + w + " -k -r -c 0-29", PSORT_ERROR_COMMAND},
      {"-m 500 -q -w " + w + " -k ' '-'9 -c 0-29", PSORT_ERROR_COMMAND},
      {"-m -q -w " + w, PSORT_ERROR_COMMAND},
      {"-m 500 -x -w " + w, PSORT_ERROR_COMMAND},
      {"-m 500 -q -w  -k ' ' -r -c 0-29", PSORT_ERROR_COMMAND},
      {"-m 500 -q -w " + w + "/missing -r -c 0-29", PSORT_ERROR_FOLDER},
  };
  for (const Case& c : cases) {
    // An accepted start moves a run out of its first phase for good, so each case needs a new one.
    HANDLE run = PsortCreate(0, 0);
    ASSERT_NE(nullptr, run);
    EXPECT_EQ(c.expected, PsortStart(run, -1, -1, c.command.c_str())) << c.command;
    EXPECT_EQ(0, PsortDestroy(run));
  }
}

TEST(PsortCommand, WorkFolderInWindowsFormIsAccepted) {
  WorkFolder folder;
  std::string windowsForm = "C:" + folder.path();
  std::replace(windowsForm.begin(), windowsForm.end(), '/', '\\');
  HANDLE run = PsortCreate(0, 0);
  // start checks that the folder exists, so a 0 shows that the drive letter and backslashes were
  // mapped back to the host path.
  EXPECT_EQ(0, PsortStart(run, -1, -1, command("500", windowsForm, "0-79").c_str()));
  PsortDestroy(run);
}

TEST(PsortCommand, AWorkFolderWithBlanksNeedsNoQuotes) {
  WorkFolder folder;
  std::string spaced = folder.path() + "/my lists";
  ASSERT_EQ(0, mkdir(spaced.c_str(), 0700));
  // The two texts take different paths through the parser: unquoted, the blank in "my lists" does
  // not end the name because no '-' follows it; quoted, the name ends at the closing quote.
  for (const std::string& text : {command("1", spaced, "0-79"), command("1", "\"" + spaced + "\"", "0-79")}) {
    HANDLE run = PsortCreate(0, 0);
    ASSERT_EQ(0, PsortStart(run, -1, -1, text.c_str())) << text;
    // 50 records of 84 bytes are 4200 bytes against a memory option of 1024, so loads must spill
    // before the input ends.
    for (uint32_t i = 0; i < 50; ++i) {
      std::vector<uint8_t> record = makeRecord("K", i);
      ASSERT_EQ(0, PsortSend(run, DWORD(record.size()), record.data()));
    }
    EXPECT_GT(WorkFolder::count(spaced), 0u) << "the work files went into the folder with blanks";
    PsortDestroy(run);
  }
}

TEST(PsortRun, OrdersByTheKeyColumnsOnlyAndKeepsArrivalOrderForEqualKeys) {
  WorkFolder folder;
  HANDLE run = PsortCreate(0, 0);
  // Key columns 2-3: the first two bytes and the rest take no part.
  ASSERT_EQ(0, PsortStart(run, -1, -1, command("500", folder.path(), "2-3").c_str()));
  // The leading bytes would give another order if they were compared: 0xFF 0xFF stands before an
  // AA key. The 0x80 would sort before ASCII if bytes were compared as signed. The literals are
  // split because a following A or 0 would otherwise be read as part of the hex escape.
  const char* keys[] = {"zzBBx", "aaAAz", "yyBBa", "\xFF\xFF" "AAa", "bb\x80" "0", "ccAAy"};
  for (uint32_t i = 0; i < 6; ++i) {
    std::vector<uint8_t> record = makeRecord(keys[i], i);
    ASSERT_EQ(0, PsortSend(run, DWORD(record.size()), record.data()));
  }
  ASSERT_EQ(0, PsortSend(run, 0, nullptr));
  std::vector<Retrieved> out = retrieveAll(run);
  std::vector<uint32_t> order;
  for (const Retrieved& r : out) order.push_back(r.sequence);
  // AA (1, 3, 5 in arrival order), BB (0, 2), then 0x80 sorts after ASCII.
  EXPECT_EQ((std::vector<uint32_t>{1, 3, 5, 0, 2, 4}), order);
  DWORD length = 7;
  LPCVOID record;
  EXPECT_EQ(0, PsortRetrieve(run, &length, &record));
  EXPECT_EQ(0u, length) << "after the last record the engine keeps answering none";
  PsortDestroy(run);
}

// Records with many equal keys through memory loads of about a dozen records: many runs,
// merged in passes, must come back sorted, each once, equal keys in arrival order.
TEST(PsortRun, SpillsToTheWorkFolderAndMergesInPassesStably) {
  WorkFolder folder;
  HANDLE run = PsortCreate(0, 0);
  ASSERT_EQ(0, PsortStart(run, -1, -1, command("1", folder.path(), "0-79").c_str()));
  // The fixed seed makes each run of the test use the same keys. Only 97 different keys for 3000
  // records means about 31 records per key, spread over many runs.
  std::mt19937 random(7);
  const uint32_t count = 3000;  // about 250 runs of 12 records: more than one merge pass
  std::vector<std::string> keys;
  for (uint32_t i = 0; i < count; ++i) {
    std::string key = std::to_string(random() % 97);
    keys.push_back(key);
    std::vector<uint8_t> record = makeRecord(key, i);
    ASSERT_EQ(0, PsortSend(run, DWORD(record.size()), record.data()));
  }
  EXPECT_GT(folder.entries(), size_t(1)) << "memory loads spill to the work folder";
  // About 250 spilled runs make 15 merges of 16, leaving some 15 files of level 1 and 10 of level
  // 0, well under the 48 allowed here.
  EXPECT_LT(folder.entries(), size_t(3 * 16)) << "runs are merged while input arrives";
  ASSERT_EQ(0, PsortSend(run, 0, nullptr));
  std::vector<Retrieved> out = retrieveAll(run);
  ASSERT_EQ(count, out.size());
  std::vector<bool> seen(count, false);
  for (size_t i = 0; i < out.size(); ++i) {
    ASSERT_FALSE(seen[out[i].sequence]);
    seen[out[i].sequence] = true;
    // The retrieved key is padded to 80 bytes, so only as many characters as were sent are
    // compared.
    EXPECT_EQ(keys[out[i].sequence], out[i].key.substr(0, keys[out[i].sequence].size()));
    if (i > 0) {
      // std::string compares characters as unsigned bytes, like the engine, so the numbers are in
      // text order: "10" comes before "9".
      ASSERT_LE(out[i - 1].key, out[i].key);
      if (out[i - 1].key == out[i].key) {
        // Sequence numbers were given in sending order, so among equal keys they must rise.
        ASSERT_LT(out[i - 1].sequence, out[i].sequence);
      }
    }
  }
  EXPECT_EQ(0, PsortDestroy(run));
  EXPECT_EQ(0u, folder.entries()) << "destroying the run removes its work files";
}

// Lowers the soft limit of open files for one scope.
class OpenFileLimit {
 public:
  explicit OpenFileLimit(rlim_t limit) {
    getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = limit;
    // Only the soft limit changes; the hard limit stays, which is what lets the destructor raise
    // the soft one again without privileges.
    ok_ = setrlimit(RLIMIT_NOFILE, &lowered) == 0;
  }
  ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }
  bool ok() const { return ok_; }

 private:
  rlimit saved_;
  bool ok_;
};

// The caller's own command on a list that makes over a thousand runs, under 64 open files: the
// engine keeps its descriptors bounded and returns what std::stable_sort gives.
TEST(PsortRun, ThousandsOfRunsSortUnderALowOpenFileLimit) {
  WorkFolder folder;
  const uint32_t count = 200000;
  const size_t keyLength = 80;
  std::mt19937 random(11);
  std::vector<std::string> keys(count);
  for (std::string& key : keys) {
    // 30 characters match the key columns 0-29 of the command. Eight random digits give 100
    // million possible keys, so among 200000 records about 200 equal pairs can be expected, enough
    // to test stability too.
    key.assign(30, ' ');
    for (size_t i = 0; i < 8; ++i) key[i] = char('0' + random() % 10);
  }
  // Declared after the folder and so destroyed before it: the old limit is back when the folder's
  // removal starts its shell.
  OpenFileLimit limit(64);
  ASSERT_TRUE(limit.ok());
  HANDLE run = PsortCreate(0, 0);
  // 16 KB holds at most 195 records of 84 bytes, so 200000 records make more than 1000 loads. That
  // is beyond 16 * 16, so merging reaches level 2.
  std::string text = "-m 16 -q -w " + folder.path() + " -k ' ' '0'-'9' -r -c 0-29";
  ASSERT_EQ(0, PsortStart(run, -1, -1, text.c_str()));
  size_t mostFiles = 0;
  for (uint32_t i = 0; i < count; ++i) {
    std::vector<uint8_t> record = makeRecord(keys[i], i, keyLength);
    ASSERT_EQ(0, PsortSend(run, DWORD(record.size()), record.data())) << "put " << i;
    // Sampled, since each count lists the whole folder.
    if (i % 5000 == 0) mostFiles = std::max(mostFiles, folder.entries());
  }
  // With fewer than 4096 runs only levels 0 to 2 occur, at most 15 files each, so 45 is the most
  // expected between sends.
  EXPECT_LT(mostFiles, size_t(64)) << "finished runs are merged as they build up";
  ASSERT_EQ(0, PsortSend(run, 0, nullptr));
  std::vector<Retrieved> out = retrieveAll(run, keyLength);
  std::vector<uint32_t> expected(count);
  // Sorts record numbers instead of records: after the stable sort, expected[i] is the sequence
  // number that must come out at position i.
  for (uint32_t i = 0; i < count; ++i) expected[i] = i;
  std::stable_sort(expected.begin(), expected.end(), [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
  ASSERT_EQ(count, out.size());
  for (uint32_t i = 0; i < count; ++i) ASSERT_EQ(expected[i], out[i].sequence) << "position " << i;
  EXPECT_EQ(0, PsortDestroy(run));
  EXPECT_EQ(0u, folder.entries());
}

TEST(PsortRun, DestroyBeforeTheEndRemovesWorkFiles) {
  WorkFolder folder;
  HANDLE run = PsortCreate(0, 0);
  ASSERT_EQ(0, PsortStart(run, -1, -1, command("1", folder.path(), "0-79").c_str()));
  for (uint32_t i = 0; i < 100; ++i) {
    std::vector<uint8_t> record = makeRecord(std::to_string(100 - i), i);
    ASSERT_EQ(0, PsortSend(run, DWORD(record.size()), record.data()));
  }
  ASSERT_GT(folder.entries(), 0u);
  ASSERT_EQ(0, PsortSend(run, 0, nullptr));
  DWORD length;
  LPCVOID record;
  // One record is taken so that the run is destroyed in the middle of its final merge, with run
  // files still unread.
  ASSERT_EQ(0, PsortRetrieve(run, &length, &record));
  ASSERT_EQ(84u, length);
  EXPECT_EQ(0, PsortDestroy(run));
  EXPECT_EQ(0u, folder.entries());
}

TEST(PsortRun, CallsOutOfPhaseAndStaleHandlesAreRefused) {
  WorkFolder folder;
  HANDLE run = PsortCreate(0, 0);
  std::vector<uint8_t> record = makeRecord("A", 0);
  EXPECT_EQ(PSORT_ERROR_STATE, PsortSend(run, DWORD(record.size()), record.data())) << "send before start";
  ASSERT_EQ(0, PsortStart(run, -1, -1, command("500", folder.path(), "0-79").c_str()));
  // The phase is checked before the command is parsed, so the second start leaves the run as it
  // was and the sends below still work.
  EXPECT_EQ(PSORT_ERROR_STATE, PsortStart(run, -1, -1, command("500", folder.path(), "0-79").c_str()));
  DWORD length = 5;
  LPCVOID address;
  EXPECT_EQ(PSORT_ERROR_STATE, PsortRetrieve(run, &length, &address)) << "retrieve before the end of input";
  EXPECT_EQ(0u, length);
  ASSERT_EQ(0, PsortSend(run, DWORD(record.size()), record.data()));
  ASSERT_EQ(0, PsortSend(run, 0, nullptr));
  EXPECT_EQ(PSORT_ERROR_STATE, PsortSend(run, DWORD(record.size()), record.data())) << "send after the end";
  EXPECT_EQ(0, PsortDestroy(run));
  // The first destroy took the handle out of the table, so each later call fails at the lookup and
  // reaches no run.
  EXPECT_EQ(PSORT_ERROR_HANDLE, PsortDestroy(run));
  EXPECT_EQ(PSORT_ERROR_HANDLE, PsortSend(run, DWORD(record.size()), record.data()));
  EXPECT_EQ(PSORT_ERROR_HANDLE, PsortRetrieve(run, &length, &address));
}

TEST(PsortRun, AFailingSpillFailsTheSendAndEveryLaterCall) {
  WorkFolder folder;
  std::string gone = folder.path() + "/gone";
  ASSERT_EQ(0, mkdir(gone.c_str(), 0700));
  HANDLE run = PsortCreate(0, 0);
  ASSERT_EQ(0, PsortStart(run, -1, -1, command("1", gone, "0-79").c_str()));
  // Removed only after start, which would refuse a missing folder; this way the first spill is
  // what fails.
  ASSERT_EQ(0, rmdir(gone.c_str()));
  int result = 0;
  uint32_t sent = 0;
  // 100 records are far more than 1 KB holds, so the loop is sure to reach a spill; it stops at
  // the first error.
  for (; sent < 100 && result == 0; ++sent) {
    std::vector<uint8_t> record = makeRecord("K", sent);
    result = PsortSend(run, DWORD(record.size()), record.data());
  }
  EXPECT_EQ(PSORT_ERROR_IO, result) << "the record that needed the spill is refused";
  // send checks the phase before the length, so even the end of input is answered with the failure
  // and no partial output can begin.
  EXPECT_EQ(PSORT_ERROR_IO, PsortSend(run, 0, nullptr));
  DWORD length = 3;
  LPCVOID address;
  EXPECT_EQ(PSORT_ERROR_IO, PsortRetrieve(run, &length, &address));
  EXPECT_EQ(0u, length);
  PsortDestroy(run);
}

}  // namespace
