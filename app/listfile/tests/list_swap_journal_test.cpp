// The journal of a swap of a list's files: a run killed before each step of each kind of plan
// (renames into backups, an older pair set aside, second names and replacements) is completed
// at the next recovery while its new files are whole and undone when one is not; the files of a
// run that never swapped go without a word; a running process's journal is left alone.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "ListSwapJournal.h"
#include "ListTestFolder.h"
#include "SwapKillTestSupport.h"

namespace {

using Kind = ListSwapStep::Kind;

// The list "LIST.DBF" with its memo file, and a run's new pair beside it.
struct Pair {
  explicit Pair(const ListTestFolder& folder)
      : list(folder.write("LIST.DBF", "old table")),
        memo(folder.write("LIST.FPT", "old memo")),
        copy(folder.write("LIST~1.TMP", "new table, longer")),
        copyMemo(folder.write("LIST~1.FPT", "new memo, longer")),
        backup(folder.file("LIST.BAK")),
        memoBackup(folder.file("LIST.TBK")) {}
  std::string list, memo, copy, copyMemo, backup, memoBackup;
};

struct Case {
  const char* run;
  ListSwapPlan (*plan)(const Pair&);
  // What stays beside the new list once the run is done: name and bytes.
  std::map<std::string, std::string> keptAfterwards;
};

ListSwapPlan IntoBackups(const Pair& p) {
  ListSwapPlan plan;
  plan.run = "restructure";
  plan.steps = {{Kind::Move, p.list, p.backup, ""},
                {Kind::Move, p.memo, p.memoBackup, ""},
                {Kind::Move, p.copy, p.list, ""},
                {Kind::Move, p.copyMemo, p.memo, ""}};
  plan.newFiles = {p.copy, p.copyMemo};
  return plan;
}

ListSwapPlan OlderPairAside(const Pair& p) { return ListSwapJournal::ReplacePairPlan("conversion", p.list, p.memo, p.copy, p.copyMemo); }

ListSwapPlan SecondNamesThenReplacements(const Pair& p) {
  ListSwapPlan plan;
  plan.run = "adding of fields";
  plan.steps = {{Kind::Link, p.list, p.backup, ""},
                {Kind::Link, p.memo, p.memoBackup, ""},
                {Kind::Replace, p.copyMemo, p.memo, p.memoBackup},
                {Kind::Replace, p.copy, p.list, p.backup}};
  plan.newFiles = {p.copy, p.copyMemo};
  return plan;
}

const Case kCases[] = {
    {"restructure", IntoBackups, {{"LIST.BAK", "old table"}, {"LIST.TBK", "old memo"}}},
    {"conversion", OlderPairAside, {}},
    {"adding of fields", SecondNamesThenReplacements, {{"LIST.BAK", "old table"}, {"LIST.TBK", "old memo"}}},
};

// The folder's files and their bytes.
std::map<std::string, std::string> FilesIn(const ListTestFolder& folder) {
  std::map<std::string, std::string> files;
  if (DIR* dir = opendir(folder.file("").c_str())) {
    while (dirent* entry = readdir(dir))
      if (entry->d_name[0] != '.') files[entry->d_name] = ListTestFolder::read(folder.file(entry->d_name));
    closedir(dir);
  }
  return files;
}

std::map<std::string, std::string> With(std::map<std::string, std::string> files, const std::string& table,
                                        const std::string& memo) {
  files["LIST.DBF"] = table;
  files["LIST.FPT"] = memo;
  return files;
}

TEST(ListSwapJournal, AKillBeforeAnyStepIsCompletedAtTheNextRecoveryWhileTheNewFilesAreWhole) {
  for (const Case& c : kCases) {
    bool ended = false;
    for (size_t step = 0; !ended; ++step) {
      SCOPED_TRACE(std::string(c.run) + ", killed before step " + std::to_string(step));
      ListTestFolder folder;
      const Pair pair(folder);
      const ListSwapPlan plan = c.plan(pair);
      ASSERT_LE(step, plan.steps.size() + 1);
      ended = !swapkill::KilledBeforeStep(step, [&] {
        std::string error;
        _exit(ListSwapJournal::Run(pair.list, plan, error) ? 0 : 1);
      });
      if (ended) {
        EXPECT_EQ(step, plan.steps.size() + 1) << "every step and the journal's end are a place to stop";
        EXPECT_EQ(FilesIn(folder), With(c.keptAfterwards, "new table, longer", "new memo, longer"));
        break;
      }
      ASSERT_TRUE(FilesIn(folder).count("LIST.DBF.SWJ"));
      std::string report;
      ASSERT_TRUE(ListSwapJournal::Recover(pair.list, report));
      EXPECT_TRUE(swapkill::SaysCompleted(report)) << report;
      EXPECT_NE(report.find("The " + std::string(c.run) + " of \"" + pair.list + "\""), std::string::npos) << report;
      EXPECT_EQ(FilesIn(folder), With(c.keptAfterwards, "new table, longer", "new memo, longer"));
      EXPECT_FALSE(ListSwapJournal::Recover(pair.list, report)) << "the journal is gone";
    }
  }
}

TEST(ListSwapJournal, ANewFileThatIsNoLongerWholeHasTheSwapUndone) {
  for (const Case& c : kCases) {
    const size_t steps = c.plan(Pair(ListTestFolder())).steps.size();
    for (size_t step = 0; step <= steps; ++step) {
      for (bool memo : {false, true}) {
        SCOPED_TRACE(std::string(c.run) + ", killed before step " + std::to_string(step) + (memo ? ", memo" : ", table") +
                     " cut");
        ListTestFolder folder;
        const Pair pair(folder);
        const ListSwapPlan plan = c.plan(pair);
        ASSERT_TRUE(swapkill::KilledBeforeStep(step, [&] {
          std::string error;
          ListSwapJournal::Run(pair.list, plan, error);
        }));
        // The new file loses its end wherever the swap left it (a write the system never made).
        const std::string& cut = memo ? pair.copyMemo : pair.copy;
        std::string where = cut;
        for (size_t k = 0; k < step && k < plan.steps.size(); ++k)
          if (plan.steps[k].kind != Kind::Link && plan.steps[k].from == where) where = plan.steps[k].to;
        ASSERT_EQ(truncate(where.c_str(), 3), 0) << where;
        std::string report;
        ASSERT_TRUE(ListSwapJournal::Recover(pair.list, report));
        EXPECT_TRUE(swapkill::SaysUndone(report)) << report;
        EXPECT_EQ(FilesIn(folder), With({}, "old table", "old memo")) << "the list as it was, and nothing of the run";
      }
    }
  }
}

TEST(ListSwapJournal, TheFilesOfARunThatNeverSwappedGoAndARunningRunsJournalStays) {
  ListTestFolder folder;
  const Pair pair(folder);
  const std::map<std::string, std::string> before = FilesIn(folder);
  ASSERT_TRUE(swapkill::KilledBeforeStep(0, [&] {
    std::string error;
    if (ListSwapJournal::NoteNewFiles(pair.list, "pack", {pair.copy, pair.copyMemo, folder.file("LIST~1.DBT")}, error))
      raise(SIGKILL);  // dies while its copy is made
  }));
  std::string report = "unset";
  EXPECT_TRUE(ListSwapJournal::Recover(pair.list, report));
  EXPECT_EQ(report, "") << "the list was never touched: nothing to say";
  EXPECT_EQ(FilesIn(folder), With({}, "old table", "old memo"));

  // This process runs: its journal is not a dead run's.
  folder.write("LIST~1.TMP", "a copy being made");
  std::string error;
  ASSERT_TRUE(ListSwapJournal::NoteNewFiles(pair.list, "pack", {pair.copy}, error)) << error;
  EXPECT_FALSE(ListSwapJournal::Recover(pair.list, report));
  EXPECT_EQ(ListTestFolder::read(pair.copy), "a copy being made");
  EXPECT_FALSE(ListSwapJournal::NoteNewFiles(pair.list, "restructure", {pair.copy}, error)) << "one run at a time";
  ListSwapJournal::End(pair.list);
  EXPECT_EQ(access(ListSwapJournal::PathOf(pair.list).c_str(), F_OK), -1);
}

}  // namespace
