// The text-to-dBase conversion run step by step: both passes and their figures, the cancels,
// long values as memos, the temporary table, kills during the run and its swap, and the result judged by dbfread against what
// Python's csv module reads from the source.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ListTestFolder.h"
#include "SwapKillTestSupport.h"
#include "TextToDbfConversion.h"

namespace {

using Progress = TextToDbfConversion::Progress;
using State = TextToDbfConversion::State;

// A quote inside the value is doubled, as CSV readers expect: a "b" becomes "a ""b""". Since the
// value is wrapped in quotes, a delimiter inside it stays part of the value.
std::string quoted(const std::string& value) {
  std::string text = "\"";
  for (char c : value) text += c == '"' ? std::string("\"\"") : std::string(1, c);
  return text + "\"";
}

// Empty values are written too, as a pair of quotes, so the rows keep their column count. No
// heading row is added: the first row is data, and the judge counts it as a record.
std::string delimitedFile(const std::vector<std::vector<std::string>>& rows, char delimiter = ',') {
  std::string text;
  for (const auto& row : rows) {
    for (size_t k = 0; k < row.size(); ++k) text += (k ? std::string(1, delimiter) : "") + quoted(row[k]);
    text += "\r\n";
  }
  return text;
}

// The second column is i % 7 characters long, so it runs from empty to six x's and is empty again
// at row 7. That puts blank values in the middle of the data, not just at its start.
std::vector<std::vector<std::string>> numberedRows(int count) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < count; ++i) rows.push_back({"Name " + std::to_string(i), std::string(size_t(i % 7), 'x'), "ok"});
  return rows;
}

// What one run showed: the state it ended in and the gauge positions, kept apart by pass because
// the two passes count on different scales.
struct StepRun {
  State state;
  std::vector<int32_t> writingGauge;  // positions shown while writing
  std::vector<int32_t> measuringGauge;
};

// Drives the conversion as a caller would, one Step at a time, until the state is neither
// Measuring nor Writing. The default of -1 matches no step, so nothing is cancelled. The bound of
// 100000 keeps a conversion that never ends from hanging the test: the state returned is then
// still Measuring or Writing, and a check for Done fails.
StepRun runToEnd(TextToDbfConversion& conversion, int cancelAtStep = -1) {
  StepRun run{State::Measuring, {}, {}};
  Progress progress;
  for (int step = 0; step < 100000; ++step) {
    if (step == cancelAtStep) conversion.Cancel();
    // Read before the step, because the step that finishes measuring may already move on to
    // writing. Its gauge position belongs to the pass in which it began.
    bool measuring = conversion.GetPhase() == 1;
    run.state = conversion.Step(progress);
    if (progress.gaugeMoved) (measuring ? run.measuringGauge : run.writingGauge).push_back(progress.gaugePosition);
    if (run.state != State::Measuring && run.state != State::Writing) break;
  }
  return run;
}

// dbfread's table against csv's rows: field names, types and widths, and every value.
std::string judge(const std::string& source, const std::string& table, const char* delimiter) {
  // The script is handed to the shell in single quotes, so it must not contain one itself; its
  // Python strings use double quotes. A column whose longest value exceeds 254 is expected as a
  // memo of length 10, and an entirely empty one as a character field of width 1. dbfread answers
  // None for an empty memo, which is turned into "" before the comparison.
  std::string script =
      "import csv,sys,dbfread\n"
      "rows=list(csv.reader(open(sys.argv[1],newline=\"\",encoding=\"cp1252\"),delimiter=sys.argv[3]))\n"
      "t=dbfread.DBF(sys.argv[2],encoding=\"cp1252\",ignore_missing_memofile=False)\n"
      "n=len(rows[0])\n"
      "want=[]\n"
      "for k in range(n):\n"
      " w=max(len(r[k]) for r in rows)\n"
      " want.append((\"FIELD%d\"%(k+1),\"M\",10) if w>254 else (\"FIELD%d\"%(k+1),\"C\",max(w,1)))\n"
      "got=[(f.name,f.type,f.length) for f in t.fields]\n"
      "if got!=want: print(\"fields\",got,want)\n"
      "recs=[[r[f] or \"\" for f in t.field_names] for r in t]\n"
      "if recs!=rows: print(\"values differ\",len(recs),len(rows))\n"
      "print(\"judged\")\n";
  // Error output is joined in, so a Python traceback also lands in the returned text. Callers
  // compare with exactly "judged" and a line end, which means that any difference printed before
  // it fails the check and shows up in its message.
  return outputOf("/usr/bin/python3 -c '" + script + "' '" + source + "' '" + table + "' '" + delimiter + "' 2>&1");
}

// Whether a temporary table of the conversion is left in the folder.
bool temporaryLeft(const std::string& folder) {
  // The status of a pipeline is that of its last command, here grep: 0 when a name matches. A
  // folder that cannot be listed therefore answers false.
  std::string command = "ls -a '" + folder + "' | grep -q '^~VT'";
  return std::system(command.c_str()) == 0;
}

}  // namespace

TEST(TextToDbfConversion, WritesTheTableWithTheLongestValuesWidthsAndTheWholeTexts) {
  ListTestFolder folder;
  // The rows cover a doubled quote with a delimiter inside the value, a memo, leading blanks, a
  // column without any value and bytes above 127, which are one character each in cp1252.
  std::vector<std::vector<std::string>> rows = {
      {"Ann", "12 Main St", "", "a \"quoted\", text"},
      {"Bob Bobson", "", "", std::string(300, 'm')},  // too long for a character field
      {"  Cy", "7", "", "short"},
      {"Dee", "123456789012", "", "\xE9t\xE9"},
  };
  std::string source = folder.write("LIST.TXT", delimitedFile(rows));
  std::string target = folder.file("LIST.DBF");
  TextToDbfConversion conversion;
  ASSERT_TRUE(conversion.Start(source.c_str(), target.c_str()));
  EXPECT_EQ(runToEnd(conversion).state, State::Done) << conversion.GetMessage();
  // The widths come from "Bob Bobson" (10), "123456789012" (12), the empty column (at least 1) and
  // the 16 characters of the quoted text. The value of 300 does not enter the last width; it makes
  // the column a memo instead.
  EXPECT_EQ(conversion.GetColumnWidths(), (std::vector<int16_t>{10, 12, 1, 16}));
  EXPECT_EQ(conversion.GetDescriptors()[3].type, int32_t('M'));
  EXPECT_EQ(judge(source, target, ","), "judged\n");
  EXPECT_FALSE(temporaryLeft(folder.file("")));

  // A tab-separated list is read with the tab.
  std::string tabbed = folder.write("TAB.TXT", delimitedFile(rows, '\t'));
  std::string tabTable = folder.file("TAB.DBF");
  TextToDbfConversion second;
  ASSERT_TRUE(second.Start(tabbed.c_str(), tabTable.c_str()));
  EXPECT_EQ(runToEnd(second).state, State::Done);
  EXPECT_EQ(judge(tabbed, tabTable, "\t"), "judged\n");
}

TEST(TextToDbfConversion, GaugeFiguresFollowTheRecordCount) {
  ListTestFolder folder;
  // With 1000 records the gauge moves at every tenth, giving 100 positions from 10 to 1000. With
  // 50 it moves at each one, giving positions 1 to 50.
  struct Case {
    int records;
    int32_t step;
  } cases[] = {{1000, 10}, {50, 1}};
  for (const Case& c : cases) {
    std::string source = folder.write("LIST" + std::to_string(c.records) + ".TXT", delimitedFile(numberedRows(c.records)));
    TextToDbfConversion conversion;
    // The target path is a temporary string that is gone after this statement, so the conversion
    // must keep its own copy for the later steps.
    ASSERT_TRUE(conversion.Start(source.c_str(), folder.file("OUT" + std::to_string(c.records) + ".DBF").c_str()));
    StepRun run = runToEnd(conversion);
    ASSERT_EQ(run.state, State::Done);
    EXPECT_EQ(conversion.GetProgressStep(), c.step);
    ASSERT_EQ(run.writingGauge.size(), size_t(c.records / c.step));
    for (size_t i = 0; i < run.writingGauge.size(); ++i) EXPECT_EQ(run.writingGauge[i], int32_t(i + 1) * c.step);
    ASSERT_FALSE(run.measuringGauge.empty());
    // Measuring runs to 100 for both record counts, while the writing gauge ends at the record
    // count itself.
    EXPECT_EQ(run.measuringGauge.back(), 100);
    for (size_t i = 1; i < run.measuringGauge.size(); ++i) EXPECT_GT(run.measuringGauge[i], run.measuringGauge[i - 1]);
  }
}

TEST(TextToDbfConversion, ACancelLeavesNoTableAndAnExistingFileAsItWas) {
  ListTestFolder folder;
  std::string source = folder.write("LIST.TXT", delimitedFile(numberedRows(40)));
  std::string target = folder.write("LIST.DBF", "the user's old file");
  // The step numbers depend on the 40 rows: 5 must fall in the first pass and 60 in the second. A
  // cancel that came after the last step would leave the state at Done and fail the check.
  for (int cancelAt : {5, 60}) {  // while measuring, while writing
    TextToDbfConversion conversion;
    ASSERT_TRUE(conversion.Start(source.c_str(), target.c_str()));
    EXPECT_EQ(runToEnd(conversion, cancelAt).state, State::Cancelled) << cancelAt;
    EXPECT_EQ(ListTestFolder::read(target), "the user's old file");
    EXPECT_FALSE(temporaryLeft(folder.file("")));
  }
  // A source that is also the target is refused by Start itself, before any step could replace the
  // text being read.
  TextToDbfConversion itself;
  EXPECT_FALSE(itself.Start(source.c_str(), source.c_str()));
  EXPECT_EQ(itself.GetState(), State::Failed);
}

TEST(TextToDbfConversion, AFileSizeLimitEndsTheRunWithoutTouchingTheTarget) {
  ListTestFolder folder;
  std::string source = folder.write("LIST.TXT", delimitedFile(numberedRows(3000)));
  std::string target = folder.write("LIST.DBF", "the user's old file");
  // The limit is set in a child because it holds for a whole process, and a lowered hard limit
  // cannot be raised again without privileges. The source and old target are written before the
  // fork, so they are not limited.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Writes past 16 KB fail as on a full disk; the table would need about 57 KB.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {16 * 1024, 16 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    TextToDbfConversion conversion;
    if (!conversion.Start(source.c_str(), target.c_str())) _exit(2);
    StepRun run = runToEnd(conversion);
    bool leftover = temporaryLeft(folder.file(""));
    // The child answers through its exit status: 0 as expected, 1 for a wrong ending, 2 when Start
    // refused. _exit skips destructors, so the child does not tear down its copy of the folder
    // object while the parent still uses it.
    _exit(run.state == State::Failed && !conversion.GetMessage().empty() && !leftover ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit status to read, so this must hold first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(ListTestFolder::read(target) == "the user's old file");
}

namespace {

// A list whose second column is too long for a character field: it becomes a memo.
std::string memoListFile(const char* name, int count, char fill) {
  // Returns the list's text, not a path; `name` is the prefix of the first column. Lengths start
  // at 280, above the limit of 254, and grow by one per row, so each memo can be told from its
  // neighbours.
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < count; ++i) rows.push_back({name + std::to_string(i), std::string(size_t(280 + i), fill), "ok"});
  return delimitedFile(rows);
}

bool converted(const std::string& source, const std::string& target) {
  TextToDbfConversion conversion;
  return conversion.Start(source.c_str(), target.c_str()) && runToEnd(conversion).state == State::Done;
}

// Whether anything of a run is left beside the target: a temporary, an older file set aside, a journal.
bool runLeftovers(const std::string& folder) {
  // Matches names that begin with ~VT or end in OLD or SWJ, in capitals as written here.
  std::string command = "ls -a '" + folder + "' | grep -q -e '^~VT' -e 'OLD$' -e 'SWJ$'";
  return std::system(command.c_str()) == 0;
}

}  // namespace

TEST(TextToDbfConversion, AKillDuringTheSwapLeavesTheTargetWithItsOwnMemosAtTheNextOpen) {
  // The dumps of the older table and of the one the run makes, from a run that was not stopped.
  std::string olderDump, newDump;
  {
    // The second conversion runs over the first one's table, the same situation as in the sweep
    // below, so its dump is a fair reference.
    ListTestFolder reference;
    std::string target = reference.file("LIST.DBF");
    ASSERT_TRUE(converted(reference.write("FIRST.TXT", memoListFile("Old ", 6, 'o')), target));
    olderDump = swapkill::TableDump(target);
    ASSERT_TRUE(converted(reference.write("SECOND.TXT", memoListFile("New ", 9, 'n')), target));
    newDump = swapkill::TableDump(target);
    ASSERT_NE(olderDump, newDump);
    // Row 8 has 280 + 8 = 288 letters. Finding them shows that the dump includes memo texts,
    // without which a table paired with the wrong memos would go unnoticed.
    ASSERT_NE(newDump.find("'New 8', '" + std::string(288, 'n') + "'"), std::string::npos) << newDump;
  }
  ListTestFolder folder;
  const std::string target = folder.file("LIST.DBF");
  const size_t steps = swapkill::SweepKills({
      [&] {
        // The older table is built afresh in an emptied folder, so nothing left by an earlier kill
        // can influence the next.
        swapkill::RemoveFilesIn(folder.file(""));
        EXPECT_TRUE(converted(folder.write("FIRST.TXT", memoListFile("Old ", 6, 'o')), target));
        folder.write("SECOND.TXT", memoListFile("New ", 9, 'n'));
      },
      [&] { converted(folder.file("SECOND.TXT"), target); },
      target,
      [&](const std::string& report) {
        EXPECT_TRUE(swapkill::SaysCompleted(report)) << report;
        EXPECT_NE(report.find("The conversion of \"" + target + "\""), std::string::npos) << report;
        // A run killed during the swap is carried forward to the new table at the next open, not
        // back to the older one.
        EXPECT_EQ(swapkill::TableDump(target), newDump);
        EXPECT_FALSE(runLeftovers(folder.file("")));
      }});
  // Table and memo file move separately: two moves aside, two moves in and the journal's end make
  // five.
  EXPECT_EQ(steps, 5u) << "the older pair aside, the new pair in, the journal's end";
  EXPECT_EQ(swapkill::TableDump(target), newDump);
}

TEST(TextToDbfConversion, AKillWhileTheTableIsWrittenLeavesTheOlderTargetAndNoTemporaryAfterTheNextOpen) {
  ListTestFolder folder;
  const std::string target = folder.file("LIST.DBF");
  ASSERT_TRUE(converted(folder.write("FIRST.TXT", memoListFile("Old ", 6, 'o')), target));
  const std::string olderDump = swapkill::TableDump(target);
  const std::string source = folder.write("SECOND.TXT", delimitedFile(numberedRows(3000)));
  // Here the kill comes before the swap, so the older table must remain, unlike in the sweep
  // above.
  ASSERT_TRUE(swapkill::KilledWhileWriting(16 * 1024, [&] { converted(source, target); }));
  // This proves that the kill struck in the middle of writing. Otherwise the later check for
  // leftovers would pass without anything having been cleared.
  ASSERT_TRUE(temporaryLeft(folder.file(""))) << "the killed run's table is there until the next open";
  EXPECT_EQ(swapkill::OpenAndClose(target), "") << "the target was never touched: nothing to say";
  EXPECT_EQ(swapkill::TableDump(target), olderDump);
  EXPECT_FALSE(runLeftovers(folder.file("")));
}
