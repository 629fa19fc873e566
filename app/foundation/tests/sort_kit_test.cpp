// The sort-engine adapter over the real engine: its put and get state machine, the statuses,
// sequence numbers, and failures of the engine reaching the caller.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PathFunctions.h"
#include "SortKit.h"
#include "TestFolder.h"

namespace {

// Runs the sort adapter through its cycle: SetCommand gives the engine its options and the key
// length, puts send records, the first get ends the input, and further gets return records until
// one answers false. A normal end closes the run and resets the count, while a failed run stays,
// with its status, until End. Tests use a temporary folder as the engine's work folder, so
// leftover work files show up as entries in it.
constexpr DWORD kKeyLength = 80;

// The list export's command for a list file in the folder, as the callers build it.
std::string exportCommand(const std::string& listFile, const char* memory = "500") {
  char folder[260];
  // StripLastPathPart edits its argument, so it works on a copy, and what remains is the folder
  // that holds the list file.
  snprintf(folder, sizeof folder, "%s", listFile.c_str());
  StripLastPathPart(folder);
  // GetShortPath gives an empty text for a folder that does not exist, so the folder has to be
  // there before the command is built.
  std::string shortFolder = GetShortPath(folder);
  char command[600];
  snprintf(command, sizeof command, "-m %s -q -w %s -k ' ' '0'-'9' 'A'-'Z' 'a'-'z' -r -c 0-32", memory,
           shortFolder.c_str());
  return command;
}

std::string keyOf(const std::string& text) {
  std::string key = text;
  // Keys are handed over as a bare pointer without a length, so the text must really be 80 bytes
  // long.
  key.resize(kKeyLength, ' ');
  return key;
}

TEST(SortKit, GetWithoutPutAndPutWithoutCommandFailWithTheirStatus) {
  int owner = 0;
  SortKit kit(&owner);
  EXPECT_EQ(&owner, kit.GetOwner());
  BYTE* record = nullptr;
  // A get before the first put fails without starting a run. The put that follows replaces this
  // status with its own, as no command has set a key length.
  EXPECT_FALSE(kit.CallGetStep(&record));
  EXPECT_EQ(SortKit::kGetWithoutPut, kit.GetStatus());
  std::string key = keyOf("A");
  EXPECT_FALSE(kit.CallPutStep(key.data()));
  EXPECT_EQ(SortKit::kPutWithoutRecordLength, kit.GetStatus());
  EXPECT_FALSE(kit.HasEngineRun());
}

TEST(SortKit, NPutsGiveNGetsInKeyOrderAndTheNextGetEndsTheRun) {
  TestFolder folder;
  SortKit kit(nullptr);
  ASSERT_TRUE(kit.SetCommand(exportCommand(folder.file("LIST.DBF"), "1").c_str(), kKeyLength));
  std::mt19937 random(3);
  const DWORD count = 2000;  // past the 1 KB memory option many times over
  std::vector<std::string> keys;
  for (DWORD i = 0; i < count; ++i) {
    // With 500 possible values for 2000 records, many keys are equal, so a record is identified by
    // its sequence number and not by its key.
    keys.push_back(keyOf(std::to_string(random() % 500)));
    ASSERT_TRUE(kit.CallPutStep(keys.back().data())) << i;
  }
  EXPECT_TRUE(kit.HasEngineRun());
  EXPECT_EQ(count, kit.GetRecordsSent());

  std::vector<bool> seen(count, false);
  std::string previous;
  BYTE* record = nullptr;
  for (DWORD i = 0; i < count; ++i) {
    ASSERT_TRUE(kit.CallGetStep(&record)) << i;
    DWORD sequence = kit.GetLastSequenceNumber();
    ASSERT_LT(sequence, count);
    // Together with the range check, this proves that 2000 gets return 2000 different records:
    // none twice and therefore none missing.
    ASSERT_FALSE(seen[sequence]);
    seen[sequence] = true;
    std::string key(reinterpret_cast<const char*>(record), kKeyLength);
    ASSERT_EQ(keys[sequence], key);
    // The number follows the 80 key bytes, lowest byte first, so 300 is stored as 2C 01 00 00. The
    // last byte is widened before the shift because a value of 128 or more would not fit a signed
    // int.
    DWORD stored = record[80] | record[81] << 8 | record[82] << 16 | DWORD(record[83]) << 24;
    ASSERT_EQ(sequence, stored) << "the record carries its little-endian sequence number";
    // Columns 0-32 are 33 bytes, both ends included. On the first pass previous is empty and
    // compares as smaller, so the check holds.
    ASSERT_LE(previous.compare(0, 33, key, 0, 33), 0) << "ordered by columns 0-32";
    previous = key;
  }
  EXPECT_FALSE(kit.CallGetStep(&record));
  EXPECT_FALSE(kit.HasEngineRun()) << "the get after the last record ends the run";
  EXPECT_EQ(0u, kit.GetRecordsSent());
  EXPECT_TRUE(folder.entries().empty()) << "the engine's work files are gone";

  // A new run needs no new command.
  ASSERT_TRUE(kit.CallPutStep(keys[0].data()));
  ASSERT_TRUE(kit.CallGetStep(&record));
  // Numbering starts again at 0 with the new run.
  EXPECT_EQ(0u, kit.GetLastSequenceNumber());
  EXPECT_FALSE(kit.CallGetStep(&record));
}

TEST(SortKit, AReturnedRecordOfAnotherLengthStopsTheGets) {
  TestFolder folder;
  SortKit kit(nullptr);
  ASSERT_TRUE(kit.SetCommand(exportCommand(folder.file("LIST.DBF")).c_str(), kKeyLength));
  std::string key = keyOf("A");
  ASSERT_TRUE(kit.CallPutStep(key.data()));
  ASSERT_TRUE(kit.CallPutStep(key.data()));
  // The key length changes in the middle of a run: the records no longer fit it.
  ASSERT_TRUE(kit.SetCommand(exportCommand(folder.file("LIST.DBF")).c_str(), 10));
  BYTE* record = nullptr;
  // The waiting records were built with an 80-byte key, but the adapter now expects one of 10, so
  // the first get already fails.
  EXPECT_FALSE(kit.CallGetStep(&record));
  EXPECT_EQ(SortKit::kWrongRecordLength, kit.GetStatus());
  EXPECT_FALSE(kit.CallGetStep(&record));
  EXPECT_TRUE(kit.HasEngineRun()) << "the run stays until End";
  // End both drops the run and clears the status, so the error must be read before it.
  kit.End();
  EXPECT_FALSE(kit.HasEngineRun());
  EXPECT_EQ(SortKit::kNoError, kit.GetStatus());
}

TEST(SortKit, AFailedStartLeavesTheFirstPutToTryAgain) {
  TestFolder folder;
  std::string work = folder.file("work");
  SortKit kit(nullptr);
  ASSERT_TRUE(kit.SetCommand(("-m 500 -q -w " + work + " -k ' ' '0'-'9' -r -c 0-29").c_str(), kKeyLength));
  std::string key = keyOf("A");
  EXPECT_FALSE(kit.CallPutStep(key.data())) << "the work folder does not exist yet";
  // A start that fails leaves no error status; the false result is the sign of it. The command is
  // kept, so once the folder exists the same put works without another SetCommand.
  EXPECT_EQ(SortKit::kNoError, kit.GetStatus());
  EXPECT_FALSE(kit.HasEngineRun());
  ASSERT_EQ(0, mkdir(work.c_str(), 0700));
  EXPECT_TRUE(kit.CallPutStep(key.data()));
  EXPECT_EQ(1u, kit.GetRecordsSent());
}

TEST(SortKit, ASendTheEngineRefusesFailsThePut) {
  TestFolder folder;
  std::string work = folder.file("work");
  ASSERT_EQ(0, mkdir(work.c_str(), 0700));
  SortKit kit(nullptr);
  ASSERT_TRUE(kit.SetCommand(("-m 1 -q -w " + work + " -k ' ' '0'-'9' -r -c 0-29").c_str(), kKeyLength));
  std::string key = keyOf("A");
  ASSERT_TRUE(kit.CallPutStep(key.data()));
  // rmdir succeeds only on an empty folder, so this also shows that the first record has not yet
  // caused a work file.
  ASSERT_EQ(0, rmdir(work.c_str()));  // the engine can no longer spill
  BOOL sent = TRUE;
  DWORD puts = 1;
  // The count includes the put made above and the one that is refused. If the 13th put fails, the
  // loop ends with 13 and the kit must report 12 sent. The bound of 100 stops the loop should no
  // put fail.
  for (; puts < 100 && sent; ++puts) sent = kit.CallPutStep(key.data());
  EXPECT_FALSE(sent);
  EXPECT_EQ(SortKit::kSendFailed, kit.GetStatus());
  EXPECT_EQ(puts - 1, kit.GetRecordsSent()) << "the refused record is not counted";
  BYTE* record = nullptr;
  EXPECT_FALSE(kit.CallGetStep(&record));
  kit.End();
}

// Puts enough records through a small memory option that ending the input needs a merge pass,
// then lets `breakEngine` spoil the work folder before the first get.
void expectAFailedSortAfterTheLastPut(void (*breakEngine)(TestFolder& folder)) {
  TestFolder folder;
  SortKit kit(nullptr);
  ASSERT_TRUE(kit.SetCommand(exportCommand(folder.file("LIST.DBF"), "1").c_str(), kKeyLength));
  std::mt19937 random(3);
  for (int i = 0; i < 4000; ++i) {
    std::string key = keyOf(std::to_string(random() % 100000));
    ASSERT_TRUE(kit.CallPutStep(key.data()));
  }
  // The damage has to be done between the last put and the first get, because that get is what
  // ends the input and starts the merge.
  breakEngine(folder);
  BYTE* record = nullptr;
  DWORD got = 0;
  while (kit.CallGetStep(&record)) ++got;
  // Records may come out before the failure, so the count is only required to stay below the
  // number sent.
  EXPECT_LT(got, kit.GetRecordsSent());
  EXPECT_EQ(SortKit::kSortFailed, kit.GetStatus()) << "a failed sort is not the end of the records";
  EXPECT_FALSE(kit.CallGetStep(&record));
  EXPECT_EQ(SortKit::kSortFailed, kit.GetStatus());
  EXPECT_TRUE(kit.HasEngineRun()) << "the run stays until End";
  kit.End();
  EXPECT_EQ(SortKit::kNoError, kit.GetStatus());
  EXPECT_TRUE(folder.entries().empty());
}

TEST(SortKit, AnEngineFailureAfterTheLastPutIsAFailedSort) {
  // A file-size limit: the merge that ends the input cannot write.
  expectAFailedSortAfterTheLastPut([](TestFolder&) {
    // The lambda captures nothing, which lets it convert to the plain function pointer the helper
    // takes. Ignoring the signal turns the exceeded limit into a failed write instead of the end
    // of the process.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 512;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &limit));
  });
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // The soft limit goes back up to the hard one before the second run, whose puts need to write
  // work files. An assertion failing inside the helper returns only from the helper, so this still
  // runs.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
  // Work files removed under the engine: the merge cannot read them.
  expectAFailedSortAfterTheLastPut([](TestFolder& folder) {
    for (const std::string& name : folder.entries()) unlink(folder.file(name).c_str());
  });
}

TEST(SortKit, EndAbandonsARunAndRemovesItsWorkFiles) {
  TestFolder folder;
  SortKit kit(nullptr);
  ASSERT_TRUE(kit.SetCommand(exportCommand(folder.file("LIST.DBF"), "1").c_str(), kKeyLength));
  for (int i = 0; i < 200; ++i) {
    // The keys count down from 200 to 1. At 84 bytes a record the 200 puts come to 16800 bytes,
    // far past the small memory option, so work files exist before End is called.
    std::string key = keyOf(std::to_string(200 - i));
    ASSERT_TRUE(kit.CallPutStep(key.data()));
  }
  EXPECT_FALSE(folder.entries().empty());
  kit.End();
  EXPECT_TRUE(folder.entries().empty());
  EXPECT_EQ(0u, kit.GetRecordsSent());
}

}  // namespace
