// The match-code builder: three stages of posted steps from the list to the sorted key file,
// the key-file layouts, mail scores only for services that return one, and unreadable records.
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "KeyFileRecords.h"
#include "MatchCodeBuilder.h"
#include "ServicesBase.h"
#include "StepWindow.h"
#include "UpdateTestSupport.h"

using keytest::ListTable;
using updatetest::readFile;

namespace {

class JobOf : public ServicesBase {
 public:
  explicit JobOf(bool returnsMailScore, bool keepsList = false) : ServicesBase(nullptr), m_keepsList(keepsList) {
    if (returnsMailScore) AddOutputField(62, 0);
  }
  bool KeepsListUntilMerge() const override { return m_keepsList; }

 private:
  bool m_keepsList;
};

class KeyBuild : public updatetest::StoreFolder {
 protected:
  void SetUp() override {
    updatetest::StoreFolder::SetUp();
    CoInitialize(nullptr);
    keytest::registerFakeParse(false);
  }
  void TearDown() override {
    CoUninitialize();
    updatetest::StoreFolder::TearDown();
  }

  void MakeList(const std::vector<std::vector<std::string>>& rows) {
    list = std::make_unique<ListTable>(folder + "/LIST.DBF",
                                       std::vector<keytest::Column>{{"ADDRESS", 20}, {"ZIP", 10}, {"MAILSCORE", 1}}, rows);
  }

  // Runs the builder as the wizard does, each step a posted message; true when the index is
  // complete. The unsorted file's size is noted when stage 2 begins.
  bool Build(ServicesBase& job) {
    uitest::Driver driver;
    MatchCodeBuilder* builder = nullptr;
    bool finished = false, complete = false;
    updatetest::StepWindow view([&](UINT message) {
      if (message == MatchCodeBuilder::kKeyStepMessage && !builder->AddRecordKeys()) {
        if (builder->BeginUnsorted()) {
          unsortedSize = readFile(folder + "/LIST.u_k").size();
          list->list.Reset();
          view_->Post(MatchCodeBuilder::kSortStepMessage);
        } else {
          finished = true;
        }
      } else if (message == MatchCodeBuilder::kSortStepMessage && !builder->SortKeys()) {
        if (builder->BeginSorted()) {
          list->list.Reset();
          view_->Post(MatchCodeBuilder::kWriteStepMessage);
        } else {
          finished = true;
        }
      } else if (message == MatchCodeBuilder::kWriteStepMessage && !builder->WriteSortedKeys()) {
        finished = true;
        complete = !builder->HasFailed();
      }
    });
    view_ = &view;
    builder_ = std::make_unique<MatchCodeBuilder>(&view, &list->list, &job);
    builder = builder_.get();
    builder->SetProgressHook([&](const RecordProgress& p) {
      if (p.current >= 0 && std::string(p.status) == "Processing ...") refreshed.push_back(p.current + 1);
      if (hook) hook(p);
    });
    EXPECT_TRUE(builder->CreateProgressWindow());
    if (!builder->OpenKeyFile()) return false;
    view.Post(MatchCodeBuilder::kKeyStepMessage);
    driver.runUntilIdle();
    EXPECT_TRUE(finished);
    steps = view.steps;
    view_ = nullptr;
    return complete;
  }

  std::vector<SortedKeyEntry> SortedEntries() {
    std::string bytes = readFile(folder + "/LIST.s_k");
    std::vector<SortedKeyEntry> entries(bytes.size() / sizeof(SortedKeyEntry));
    memcpy(entries.data(), bytes.data(), entries.size() * sizeof(SortedKeyEntry));
    return entries;
  }

  std::unique_ptr<ListTable> list;
  std::unique_ptr<MatchCodeBuilder> builder_;
  updatetest::StepWindow* view_ = nullptr;
  size_t unsortedSize = 0;
  int steps = 0;
  std::vector<int32_t> refreshed;
  // What a test also does at each refresh, after the window showed it.
  RecordProgressHook hook;
};

TEST_F(KeyBuild, ThreeRecordsGiveNinetyThenFortyEightBytesAndAnOldKeyFileStays) {
  MakeList({{"12 Oak Rd", "02134", "x"}, {"Elm", "K1A0B1", "x"}, {"12 Oak Rd", "02134", "x"}});
  updatetest::writeFile(folder + "/LIST.key", "the user's own file");
  JobOf job(false);
  ASSERT_TRUE(Build(job));
  EXPECT_EQ(unsortedSize, 90u);
  EXPECT_EQ(readFile(folder + "/LIST.s_k").size(), 48u);
  EXPECT_NE(access((folder + "/LIST.u_k").c_str(), F_OK), 0) << "the unsorted file is removed";
  EXPECT_NE(access((folder + "/LIST.s_k.tmp").c_str(), F_OK), 0);
  EXPECT_EQ(readFile(folder + "/LIST.key"), "the user's own file");
  EXPECT_EQ(std::string(builder_->GetWorkFilePath()), folder + "/LIST.s_k");
  EXPECT_EQ(builder_->GetLetterZipCount(), 1);
  EXPECT_EQ(builder_->GetKeyIndexShortfall(), 0);

  std::vector<SortedKeyEntry> entries = SortedEntries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(std::string(entries[0].key, 12), std::string("12ord02134\0\0", 12));
  EXPECT_EQ(entries[0].RecordIndex(), 0) << "equal keys in record-index order";
  EXPECT_EQ(entries[1].RecordIndex(), 2);
  EXPECT_EQ(std::string(entries[2].key, 10), "elm00k1a0b");
  list->list.ReadRecord(1);
  EXPECT_EQ(updatetest::valueOf(list->list, 62), "x") << "no mail score for a service that returns none";
}

TEST_F(KeyBuild, MailScoreMarksLetterZipsForServicesThatReturnOne) {
  MakeList({{"1 A St", "K1A0B1", ""}, {"2 B St", "02134", ""}, {"3 C St", "", ""}});
  JobOf job(true);
  ASSERT_TRUE(Build(job));
  const char* expected[] = {"0", "7", "7"};
  for (int32_t r = 0; r < 3; ++r) {
    ASSERT_TRUE(list->list.ReadRecord(r));
    EXPECT_EQ(updatetest::valueOf(list->list, 62), expected[r]) << r;
  }
  EXPECT_EQ(builder_->GetLetterZipCount(), 1);
}

TEST_F(KeyBuild, AJobThatWritesOnlyThroughItsMergeKeepsTheListsMailScores) {
  MakeList({{"1 A St", "K1A0B1", "x"}, {"2 B St", "02134", "y"}});
  JobOf job(true, true);
  ASSERT_TRUE(Build(job));
  const char* expected[] = {"x", "y"};
  for (int32_t r = 0; r < 2; ++r) {
    ASSERT_TRUE(list->list.ReadRecord(r));
    EXPECT_EQ(updatetest::valueOf(list->list, 62), expected[r]) << r;
  }
  EXPECT_EQ(builder_->GetLetterZipCount(), 1) << "the letter ZIPs are still counted";
}

TEST_F(KeyBuild, RecordIndexAsTwentyDigitsAndAsInteger) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < 45; ++r) rows.push_back({std::to_string(r) + " Main St", "0" + std::to_string(2100 + r), ""});
  MakeList(rows);
  UnsortedKeyRecord record = UnsortedKeyRecord::Make("abc", 7);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record), 30), "abc       00000000000000000007");
  SortedKeyEntry entry = SortedKeyEntry::Make(record);
  EXPECT_EQ(std::string(entry.key, 12), std::string("abc0000000\0\0", 12));
  EXPECT_EQ(entry.RecordIndex(), 7);

  JobOf job(false);
  ASSERT_TRUE(Build(job));
  std::vector<SortedKeyEntry> entries = SortedEntries();
  ASSERT_EQ(entries.size(), 45u);
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(), [](const SortedKeyEntry& a, const SortedKeyEntry& b) {
    return memcmp(a.key, b.key, 12) < 0;
  }));
  auto seven = std::find_if(entries.begin(), entries.end(), [](const SortedKeyEntry& e) { return e.RecordIndex() == 7; });
  ASSERT_NE(seven, entries.end());
  EXPECT_EQ(std::string(seven->key, 10), "7mast02107");
  EXPECT_EQ(steps, 3 * 3 + 3) << "three steps of 20 per stage and one that ends it";
  EXPECT_EQ(refreshed.size(), 45u) << "fewer than 200 records refresh at every record";
}

TEST_F(KeyBuild, AnEmptyListGivesAnEmptySortedFile) {
  MakeList({});
  JobOf job(false);
  ASSERT_TRUE(Build(job));
  EXPECT_EQ(readFile(folder + "/LIST.s_k").size(), 0u);
  EXPECT_EQ(access((folder + "/LIST.s_k").c_str(), F_OK), 0);
  EXPECT_NE(access((folder + "/LIST.key").c_str(), F_OK), 0) << "no .key file is written";
}

TEST_F(KeyBuild, AnUnreadableRecordIsSkippedAndCounted) {
  MakeList({{"1 A St", "02134", ""}, {"2 B St", "02135", ""}, {"3 C St", "02136", ""}});
  // The last record is cut off the file under the open list, so it cannot be read.
  std::string path = folder + "/LIST.DBF";
  ASSERT_EQ(truncate(path.c_str(), off_t(readFile(path).size() - 20)), 0);
  JobOf job(false);
  ASSERT_TRUE(Build(job));
  EXPECT_EQ(builder_->GetKeyIndexShortfall(), 1);
  std::vector<SortedKeyEntry> entries = SortedEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].RecordIndex(), 0);
  EXPECT_EQ(entries[1].RecordIndex(), 1);
}

TEST_F(KeyBuild, AFileSizeLimitFailsTheBuildAndLeavesNoSortedFile) {
  std::vector<std::vector<std::string>> rows(100, std::vector<std::string>{"1 A St", "02134", ""});
  MakeList(rows);
  updatetest::writeFile(folder + "/LIST.s_k", "an index of an earlier run");
  signal(SIGXFSZ, SIG_IGN);
  rlimit old = {};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit limited = old;
  limited.rlim_cur = 2000;  // the unsorted file needs 3,000 bytes
  setrlimit(RLIMIT_FSIZE, &limited);
  JobOf job(false);
  bool complete = Build(job);
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(complete);
  EXPECT_TRUE(builder_->HasFailed());
  EXPECT_EQ(readFile(folder + "/LIST.s_k"), "an index of an earlier run") << "no partial sorted file";
  EXPECT_NE(access((folder + "/LIST.s_k.tmp").c_str(), F_OK), 0);
}

TEST_F(KeyBuild, AProgressStepIsAHundredthOfTheRecords) {
  std::vector<int32_t> due;
  for (int32_t index = 1; index <= 1000; ++index)
    if (IsProgressDue(index, 1000 / 100)) due.push_back(index);
  ASSERT_EQ(due.size(), 100u);
  EXPECT_EQ(due[0], 1);
  EXPECT_EQ(due[1], 11);
  EXPECT_EQ(due[2], 21);
  EXPECT_TRUE(IsProgressDue(77, 150 / 100));
}

}  // namespace

namespace {

// A second build on the same list starts while the first sorts (it takes the unsorted file's
// name afresh), or the unsorted file is cut short under the first: the first still writes its
// index from its own keys, or fails and leaves the index of an earlier run as it was.
TEST_F(KeyBuild, ASecondBuildOnTheListOrACutUnsortedFileSpoilsNoIndex) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < 100; ++r) rows.push_back({std::to_string(100 - r) + " Oak Rd", "02134", ""});
  MakeList(rows);
  for (bool secondBuild : {true, false}) {
    SCOPED_TRACE(secondBuild ? "a second build starts" : "the unsorted file is cut short");
    updatetest::writeFile(folder + "/LIST.s_k", "an index of an earlier run");
    JobOf job(false);
    MatchCodeBuilder first(nullptr, &list->list, &job);
    ASSERT_TRUE(first.CreateProgressWindow());
    ASSERT_TRUE(first.OpenKeyFile());
    while (first.AddRecordKeys()) {
    }
    ASSERT_TRUE(first.BeginUnsorted());
    while (first.SortKeys()) {
    }
    std::unique_ptr<MatchCodeBuilder> second;
    if (secondBuild) {
      second = std::make_unique<MatchCodeBuilder>(nullptr, &list->list, &job);
      ASSERT_TRUE(second->CreateProgressWindow());
      // Refused here, where the file is in use; elsewhere it gets a file of its own.
      if (second->OpenKeyFile()) second->AddRecordKeys();
    } else {
      ASSERT_EQ(truncate((folder + "/LIST.u_k").c_str(), 0), 0);
    }
    bool written = first.BeginSorted();
    while (written && first.WriteSortedKeys()) {
    }
    if (secondBuild) {
      ASSERT_TRUE(written);
      ASSERT_FALSE(first.HasFailed());
      std::vector<SortedKeyEntry> entries = SortedEntries();
      ASSERT_EQ(entries.size(), 100u);
      std::vector<int64_t> indexes;
      for (size_t i = 0; i < entries.size(); ++i) {
        indexes.push_back(entries[i].RecordIndex());
        if (i > 0) {
          EXPECT_LE(memcmp(entries[i - 1].key, entries[i].key, sizeof entries[i].key), 0) << i;
        }
      }
      std::sort(indexes.begin(), indexes.end());
      for (int64_t i = 0; i < 100; ++i) ASSERT_EQ(indexes[size_t(i)], i) << "every record once";
    } else {
      EXPECT_TRUE(first.HasFailed());
      EXPECT_EQ(readFile(folder + "/LIST.s_k"), "an index of an earlier run");
    }
    DIR* entries = opendir(folder.c_str());
    ASSERT_NE(entries, nullptr);
    while (dirent* entry = readdir(entries))
      EXPECT_EQ(strstr(entry->d_name, ".s_k."), nullptr) << entry->d_name << ": no temporary sorted file stays";
    closedir(entries);
  }
}

}  // namespace

namespace {

// The texts of the builder's window on the view, after the label of each value: what the user
// reads at each refresh.
std::string windowText(HWND view, const char* label) {
  for (HWND c = ::GetWindow(view, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    char text[128] = {};
    ::GetWindowTextA(c, text, sizeof text);
    if (std::string(text) != label) continue;
    HWND value = ::GetWindow(c, GW_HWNDNEXT);
    ::GetWindowTextA(value, text, sizeof text);
    return text;
  }
  return "<none>";
}

TEST_F(KeyBuild, TheWindowShowsEveryHundredthRecordAndEachStagesStatus) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 1000; ++i) rows.push_back({std::to_string(i) + " Main St", "02110", "1"});
  MakeList(rows);
  JobOf job(false);
  std::vector<std::string> shown, statuses;
  HWND viewWindow = nullptr;
  auto watch = [&](const RecordProgress& p) {
    viewWindow = view_ ? view_->GetSafeHwnd() : viewWindow;
    std::string current = windowText(viewWindow, "Current Record:");
    if (std::string(p.status) == "Processing ..." && shown.size() < 3) shown.push_back(current);
    std::string status;
    for (HWND c = ::GetWindow(viewWindow, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
      char text[128] = {};
      ::GetWindowTextA(c, text, sizeof text);
      if (std::string(text).find("Matching Code") != std::string::npos || std::string(text) == "Processing ...")
        status = text;
    }
    if (statuses.empty() || statuses.back() != status) statuses.push_back(status);
    EXPECT_EQ(windowText(viewWindow, "Total Records:"), "1000");
  };
  hook = watch;
  ASSERT_TRUE(Build(job));
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "11", "21"}));
  EXPECT_EQ(statuses, (std::vector<std::string>{"Processing ...", "Saving unsorted Matching Code to file",
                                                 "Saving sorted Matching Code to file"}));
  // The window goes with the stage.
  builder_->DestroyWindow();
}

}  // namespace
