// The add-fields process: the list copied with the new fields through posted steps, swapped
// in under its name with the old file as backup, the new fields mapped and saved; and every
// forced failure leaving the list as it was, byte for byte, open; kills before each step of
// the swap and during the copy, each ended at the next open.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AddFieldsProcess.h"
#include "FieldDescriptor.h"
#include "FieldList.h"
#include "FileObject.h"
#include "ParameterObject.h"
#include "ServicesBase.h"
#include "StepWindow.h"
#include "../../../listfile/tests/SwapKillTestSupport.h"
#include "UpdateTestSupport.h"
#include "xBaseObject.h"

using updatetest::readFile;

namespace {

// Field ids under which the field list keeps names and mappings; the job's item carries the same
// id for the field to be added.
constexpr int32_t kReturnCode = 47;
constexpr int32_t kFullName = 48;
constexpr int32_t kZip = 7;

// A job without an owner window whose one field to add is the return code; each AddFieldsProcess
// in these tests is handed such a job.
class AddingJob : public ServicesBase {
 public:
  AddingJob() : ServicesBase(nullptr) {
    AddFieldItem items[] = {{kReturnCode, "Return Code", 1}};
    CollectFieldsToAdd(items, 0);
  }
};

// A dBase list NAME (30), ZIP (10) and, with memos, NOTES, with its settings file and a field
// map: FULLNAME on NAME, ZIP on ZIP, and RETURN_CD known with maximum length 1.
class MemberList {
 public:
  // With a link path the list is opened through a symbolic link of that name.
  MemberList(const std::string& tablePath, int records, bool memos, const std::string& linkPath = "")
      : path(linkPath.empty() ? tablePath : linkPath) {
    // NOTES is described in either case, but Create is told to take only the first two descriptors
    // when the list has no memos.
    std::vector<FieldDescriptor> fields(4);
    strcpy(fields[0].name, "NAME");
    fields[0].type = 'C';
    fields[0].length = 30;
    strcpy(fields[1].name, "ZIP");
    fields[1].type = 'C';
    fields[1].length = 10;
    strcpy(fields[2].name, "NOTES");
    fields[2].type = 'M';
    fields[2].length = 10;
    {
      // The table is written through an object of its own and closed before the block ends, so the
      // member list below opens a finished file.
      FileObject table;
      EXPECT_TRUE(table.Create(tablePath.c_str(), fields.data(), memos ? 3 : 2, memos ? 3 : 1));
      for (int r = 0; r < records; ++r) {
        EXPECT_TRUE(table.AppendBlankRecord());
        // The values follow from the record number, so the tests can work them out: record 59 has
        // the name " Member 59" with its leading blank and the ZIP 2134 + 59 = 2193.
        EXPECT_TRUE(table.PutField(0, (" Member " + std::to_string(r)).c_str()));
        EXPECT_TRUE(table.PutField(1, std::to_string(2134 + r).c_str()));
        if (memos) {
          // A memo is "note ", the record number and 600 + r letters n. Record 0 gives 6 + 600 =
          // 606 characters and record 59 gives 7 + 659 = 666, the lengths the dbfread checks
          // expect.
          EXPECT_TRUE(dynamic_cast<xBaseObject*>(table.GetFormat())
                          ->PutMemoText(2, "note " + std::to_string(r) + std::string(size_t(600 + r), 'n')));
        }
      }
      EXPECT_TRUE(table.Close());
    }
    // The link can only lead to a table that is already there, and it must stand before the
    // settings file and the list are opened by its name.
    if (!linkPath.empty()) {
      EXPECT_EQ(symlink(tablePath.c_str(), linkPath.c_str()), 0);
    }
    EXPECT_TRUE(parameters.Create(path.c_str()));
    EXPECT_TRUE(list.Open(path.c_str()));
    fieldList.AddField(kFullName, "FULLNAME", 1, 30, -1, 0);
    fieldList.AddField(kZip, "ZIP", 5, 10, -1, 0);
    fieldList.AddField(kReturnCode, "RETURN_CD", 1, 1, -1, 0);
    // The arguments are the field id, the offset in the record and the length. NAME takes 0 to 29
    // and ZIP 30 to 39, so a field added behind them starts at 40. RETURN_CD is known to the list
    // but gets no mapping here; giving it one is the work of the process.
    fieldList.SetMapping(kFullName, 0, 30);
    fieldList.SetMapping(kZip, 30, 10);
    list.SetFieldList(&fieldList);
  }
  // The list was built on the settings object, so it is closed first.
  ~MemberList() {
    list.Close();
    parameters.Close();
  }

  std::string path;
  ParameterObject parameters;
  FieldList fieldList;
  // Declared last because it holds the addresses of the settings object and the field list:
  // members are destroyed in reverse order, so the list goes before what it points to.
  FileObject list{&parameters, nullptr};
};

// Shared ground of the tests: a folder for the files, a full run of the process, and the run's
// outcome kept in members, since the process itself is gone when Run returns.
class AddFields : public updatetest::StoreFolder {
 protected:
  // Runs the process as the wizard does: Start, then each copy step a posted message, then
  // Finish after the last record. True when Finish succeeded.
  bool Run(MemberList& members, const std::function<void(AddFieldsProcess&)>& prepare = nullptr) {
    uitest::Driver driver;
    AddingJob job;
    // The window's handler needs the process and the process needs the window, so the handler
    // works through this pointer, which is set once both exist and before the first message is
    // posted.
    AddFieldsProcess* process = nullptr;
    bool finished = false;
    updatetest::StepWindow view([&](UINT message) {
      if (message != AddFieldsProcess::kCopyStepMessage) return;
      AddFieldsProcess::CopyResult result = process->CopyNextRecord();
      // Finish follows only a copy that reached its last record. Any other end, such as a failed
      // read, sets ended but leaves finished false, so Run returns false.
      if (result == AddFieldsProcess::CopyResult::Done) finished = process->Finish();
      if (result != AddFieldsProcess::CopyResult::More) ended = true;
    });
    AddFieldsProcess run(&view, &members.list, &job);
    process = &run;
    // Runs before Start, so that a replaced rename step is in force for the whole run.
    if (prepare) prepare(run);
    run.CreateProgressWindow();
    ended = false;
    started = run.Start();
    // Taken right after Start, so this is the text of a refusal; a failure later in the copy or in
    // Finish does not show in it.
    message = run.GetMessage();
    backupPath = run.GetBackupPath();
    if (!started) return false;
    // Only the first step is posted here. The later ones have to come from the process as it
    // copies, or the driver would fall idle with ended still false and the check below would fail.
    view.Post(AddFieldsProcess::kCopyStepMessage);
    driver.runUntilIdle();
    EXPECT_TRUE(ended);
    return finished;
  }

  // dbfread's reading: the fields, then each record's values (memos whole).
  std::string ReadWithDbfread(const std::string& path) {
    // Values shorter than 20 characters are printed whole; a longer one becomes its first six
    // characters, three dots and its length, so the 606 characters of the first note read "note
    // 0...606".
    return keytest::readWithDbfread(path, "'%s' % (v if len(str(v)) < 20 else '%s...%d' % (str(v)[:6], len(v)))",
                                    folder + "/read.py", folder + "/read.out");
  }

  // The name is matched in its exact case on a case-sensitive file system, which the tests rely on
  // to tell Members.dbt from Members.DBT. A link whose target is gone counts as not existing.
  bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

  // The outcome of the latest Run; the next call overwrites it.
  bool started = false, ended = false;
  std::string message;
  std::string backupPath;
};

TEST_F(AddFields, MembersGetsTheReturnCodeFieldMappedAfterItsFields) {
  const std::string path = folder + "/Members.dbf";
  MemberList members(path, 2, false);
  const std::string before = readFile(path);
  ASSERT_TRUE(Run(members));
  EXPECT_TRUE(members.list.IsFileOpen());
  EXPECT_EQ(members.list.GetFieldCount(), 3);
  // NAME's 30 bytes and ZIP's 10 put the new field at offset 40.
  EXPECT_EQ(members.list.GetMappedOffset(kReturnCode), 40);
  EXPECT_EQ(members.list.GetMappedFieldLength(kReturnCode), 1);
  EXPECT_EQ(backupPath, folder + "/MEMBERS.BAK") << "only the file name is upper-cased";
  EXPECT_EQ(readFile(folder + "/MEMBERS.BAK"), before) << "the backup holds the old file";
  EXPECT_FALSE(Exists(folder + "/Members.TMP"));
  EXPECT_EQ(ReadWithDbfread(path), "NAME:C30|ZIP:C10|RETURN_CD:C1\n Member 0|2134|\n Member 1|2135|\n");

  // The map reached the settings file: RETURN_CD at 40, one long.
  ASSERT_TRUE(members.list.Close());
  // List and settings are both closed first, so that the script reads what was stored and not what
  // is still held in memory.
  ASSERT_TRUE(members.parameters.Close());
  // The script takes the entry count from byte 12 of the stream and then entries of 532 bytes from
  // byte 16. In an entry the name starts at byte 4 and ends at a zero byte, the length is at 260
  // and the offset at 264, so "RETURN_CD 1 40" means one long at offset 40.
  std::string script =
      "import olefile, struct, sys\n"
      "data = olefile.OleFileIO(sys.argv[1]).openstream('FieldList').read()\n"
      "count = struct.unpack('<i', data[12:16])[0]\n"
      "for i in range(count):\n"
      "    r = data[16 + 532 * i: 16 + 532 * (i + 1)]\n"
      "    print(r[4:260].split(b'\\0')[0].decode(), *struct.unpack('<ii', r[260:268]))\n";
  updatetest::writeFile(folder + "/map.py", script);
  std::string command = "/usr/bin/python3 '" + folder + "/map.py' '" + folder + "/Members.RQ7' > '" + folder + "/map.out'";
  ASSERT_EQ(std::system(command.c_str()), 0) << "python3-olefile reads the settings file";
  EXPECT_EQ(readFile(folder + "/map.out"), "FULLNAME 30 0\nZIP 10 30\nRETURN_CD 1 40\n");
}

TEST_F(AddFields, MemoTextsTravelAndNoMemoFileTakesTheListsName) {
  const std::string path = folder + "/Members.dbf";
  MemberList members(path, 3, true);
  // The list's memo file has a lower-case extension. The new one must take over exactly that name,
  // for on a case-sensitive file system Members.DBT would be a second file beside it.
  const std::string memoBefore = readFile(folder + "/Members.dbt");
  ASSERT_FALSE(memoBefore.empty());
  ASSERT_TRUE(Run(members));
  EXPECT_EQ(readFile(folder + "/MEMBERS.TBK"), memoBefore) << "the backup's memo file";
  EXPECT_FALSE(Exists(folder + "/Members~ADD.TMP"));
  EXPECT_FALSE(Exists(folder + "/Members~ADD.DBT"));
  EXPECT_FALSE(Exists(folder + "/Members.DBT")) << "one memo file for the list, in its own case";
  EXPECT_EQ(ReadWithDbfread(path),
            "NAME:C30|ZIP:C10|NOTES:M10|RETURN_CD:C1\n"
            " Member 0|2134|note 0...606|\n Member 1|2135|note 1...607|\n Member 2|2136|note 2...608|\n");
}

TEST_F(AddFields, AListReachedByASymbolicLinkIsRewrittenWhereItLives) {
  mkdir((folder + "/lists").c_str(), 0700);
  const std::string real = folder + "/lists/Members.dbf";
  // The table lives in the lists folder while the list is opened by the link one level up, so the
  // two places can be told apart afterwards.
  MemberList members(real, 2, false, folder + "/Members.dbf");
  const std::string before = readFile(real);
  ASSERT_TRUE(Run(members));
  struct stat link = {};
  // lstat looks at the link itself, where stat would follow it. Had the new file been renamed over
  // the link, a plain file would be found here.
  ASSERT_EQ(lstat((folder + "/Members.dbf").c_str(), &link), 0);
  EXPECT_TRUE(S_ISLNK(link.st_mode)) << "the link stays a link";
  EXPECT_EQ(ReadWithDbfread(real), "NAME:C30|ZIP:C10|RETURN_CD:C1\n Member 0|2134|\n Member 1|2135|\n");
  // The backup lies beside the name the list was opened by, not beside the table in the lists
  // folder.
  EXPECT_EQ(readFile(folder + "/MEMBERS.BAK"), before);
  EXPECT_EQ(members.list.GetFieldCount(), 3);
}

TEST_F(AddFields, AFieldTheListHasInAnyCaseFailsBeforeAnyFileIsWritten) {
  MemberList members(folder + "/Members.dbf", 1, false);
  AddingJob job;
  // The list's own column named like the new field, in another case.
  std::vector<FieldDescriptor> fields(2);
  strcpy(fields[0].name, "return_cd");
  fields[0].type = 'C';
  fields[0].length = 1;
  FileObject other;
  // A list whose single column already bears the new field's name in lower case; the process has
  // to compare names without regard to case to notice it.
  ASSERT_TRUE(other.Create((folder + "/OTHER.DBF").c_str(), fields.data(), 1, 1));
  other.Close();
  ASSERT_TRUE(other.Open((folder + "/OTHER.DBF").c_str()));
  // No window is needed, as Start is expected to refuse before any copy step would be posted.
  AddFieldsProcess process(nullptr, &other, &job);
  process.CreateProgressWindow();
  EXPECT_FALSE(process.Start());
  // The message lists the clashing field on a line of its own, in the spelling of the new field
  // and not of the list's column.
  EXPECT_STREQ(process.GetMessage(), "-  RETURN_CD\n");
  EXPECT_FALSE(Exists(folder + "/OTHER.TMP"));
}

TEST_F(AddFields, AListWithoutExtensionGetsTmpAppended) {
  // With no extension to exchange, the names of the copy and the backup can only be formed by
  // appending one: MEMBERS becomes MEMBERS.BAK.
  MemberList members(folder + "/MEMBERS", 2, false);
  bool finished = Run(members, [&](AddFieldsProcess&) {});
  EXPECT_TRUE(finished);
  EXPECT_TRUE(Exists(folder + "/MEMBERS.BAK"));
  EXPECT_EQ(members.list.GetFieldCount(), 3);
}

// One way to make a run fail: an obstacle laid in the folder after the list is open, a rename that
// reports failure, or a limit on file size. The text in what also counts: a case whose text
// contains "creating" is expected to fail in Start, the others later.
struct FaultCase {
  const char* what;
  bool memos;
  std::function<void(const std::string& folder)> arrange;
  int failingReplace;  // the rename that fails, counted from 1; 0: none
  bool fileSizeLimit;
};

TEST_F(AddFields, AFailureAtAnyStepLeavesTheListAsItWas) {
  const FaultCase cases[] = {
      {"creating the copy", false, [](const std::string& f) { mkdir((f + "/Members.TMP").c_str(), 0700); }, 0, false},
      {"creating the memo copy", true, [](const std::string& f) { mkdir((f + "/Members~ADD.TMP").c_str(), 0700); }, 0,
       false},
      {"making the backup", true,
       [](const std::string& f) {
         // A directory with a file in it can neither be replaced by renaming a file over it nor be
         // removed as an empty one, so the backup cannot take this name.
         mkdir((f + "/MEMBERS.BAK").c_str(), 0700);
         updatetest::writeFile(f + "/MEMBERS.BAK/keep", "x");
       },
       0, false},
      {"reading a list record", false,
       [](const std::string& f) {
         // The last record is cut off under the open list: its read fails.
         const std::string table = f + "/Members.dbf";
         // A record here is 1 + 30 + 10 = 41 bytes, so cutting 30 bytes off the end damages record
         // 59 alone and leaves record 58 whole.
         ASSERT_EQ(truncate(table.c_str(), off_t(readFile(table).size() - 30)), 0);
       },
       0, false},
      {"renaming the copy over the list", false, nullptr, 1, false},
      {"renaming the memo copy over the list's", true, nullptr, 1, false},
      {"renaming the copy after its memo file", true, nullptr, 2, false},
      {"the disk fills while copying", true, nullptr, 0, true},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has its own folder, so the obstacles and leavings of one cannot decide the outcome
    // of the next.
    const std::string caseFolder = keytest::newFolder("addfault");
    const std::string path = caseFolder + "/Members.dbf";
    MemberList members(path, 60, c.memos);
    if (c.arrange) c.arrange(caseFolder);
    // Read after the obstacle is laid: in the truncated case "as it was" means the shortened file.
    const std::string tableBefore = readFile(path);
    const std::string memoBefore = c.memos ? readFile(caseFolder + "/Members.dbt") : "";
    int replaces = 0;
    auto prepare = [&](AddFieldsProcess& process) {
      process.SetReplaceStep([&](const std::string& from, const std::string& to) {
        // Every call is counted first and the chosen one returns false without touching a file.
        // The count starts at 1, so a failingReplace of 0 never matches and all renames go
        // through.
        return ++replaces != c.failingReplace && listswap::ReplaceFile(from, to);
      });
    };
    rlimit old = {};
    if (c.fileSizeLimit) {
      // By default a write beyond the size limit ends the process with this signal; ignored, the
      // write fails with an error, much as on a full disk.
      signal(SIGXFSZ, SIG_IGN);
      getrlimit(RLIMIT_FSIZE, &old);
      rlimit limited = old;
      // The 60 notes of over 600 characters come to more than 36000 bytes, while 60 table records
      // of 52 bytes make only 3120, so it is the copy's memo file that meets the limit. Only the
      // soft limit is lowered, which lets the old value be set again.
      limited.rlim_cur = 12000;
      setrlimit(RLIMIT_FSIZE, &limited);
    }
    bool finished = Run(members, prepare);
    // Put back before anything is checked, so that the limit bears on the run alone.
    if (c.fileSizeLimit) setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(finished);
    // Start creates the copy, so only the cases that block its creation are refused there; all
    // others get as far as copying.
    EXPECT_EQ(started, std::string(c.what).find("creating") == std::string::npos);
    // Without this a run that failed earlier for another reason would pass as the intended rename
    // failure.
    EXPECT_GE(replaces, c.failingReplace) << "the failing rename was reached";
    EXPECT_EQ(readFile(path), tableBefore) << "the list byte for byte";
    if (c.memos) {
      EXPECT_EQ(readFile(caseFolder + "/Members.dbt"), memoBefore) << "its memos whole";
    }
    ASSERT_TRUE(members.list.IsFileOpen()) << "the list is open again";
    EXPECT_EQ(members.list.GetFieldCount(), c.memos ? 3 : 2);
    // Record 58 and not the last one, because the truncated case has lost most of record 59.
    ASSERT_TRUE(members.list.ReadRecord(58));
    char name[300] = {};
    ASSERT_TRUE(members.list.GetField(0, name));
    EXPECT_NE(strstr(name, "Member 58"), nullptr);
    EXPECT_FALSE(Exists(caseFolder + "/Members~ADD.DBT")) << "no memo file of the copy stays";
    // Cases with an arranged obstacle are left out, since the obstacle itself may stand at one of
    // these names.
    if (!c.arrange) {
      EXPECT_FALSE(Exists(caseFolder + "/MEMBERS.BAK")) << "no backup of a swap that did not happen";
      EXPECT_FALSE(Exists(caseFolder + "/Members.TMP"));
      EXPECT_FALSE(Exists(caseFolder + "/Members~ADD.TMP"));
      EXPECT_FALSE(Exists(caseFolder + "/Members~ADD.DBT"));
    }
    if (c.memos) {
      // Closed and opened anew, so the memos are shown to be whole in the files and not merely in
      // the object that stayed open. The last record is sought: ZIP 2193 and a note of 666
      // characters.
      ASSERT_TRUE(members.list.Close());
      ASSERT_TRUE(members.list.Open(path.c_str()));
      std::string read = ReadWithDbfread(path);
      EXPECT_NE(read.find(" Member 59|2193|note 5...666"), std::string::npos) << read.substr(0, 200);
    }
  }
}

}  // namespace

namespace {

std::string lowered(std::string text) {
  // tolower is only defined for values of an unsigned char, and a plain char may be negative,
  // hence the cast.
  for (char& c : text) c = char(tolower(static_cast<unsigned char>(c)));
  return text;
}

// The copy's name already answers to a file: a user's own, a link to one, the copy of a run
// still going or of one that was stopped. It is neither written nor removed, and the run is
// refused with the name given.
TEST_F(AddFields, AFileAtTheCopysNameIsLeftAloneAndTheRunRefused) {
  // Rows that leave out the last member get the null pointer, meaning that a single name is taken.
  struct Case {
    const char* what;
    bool memos;
    const char* inTheWay;  // relative to the folder
    bool asLink;
    const char* alsoInTheWay = nullptr;
  } const cases[] = {
      {"a user's file at the copy's name", false, "Members.TMP", false},
      {"the same name in another case", false, "members.tmp", false},
      {"a link to a user's file", false, "Members.TMP", true},
      {"a user's file at the memo copy's name", true, "Members~ADD.TMP", false},
      {"a user's file at the memo copy's memo name", true, "Members~ADD.DBT", false},
      {"both of a memo copy's names, left from a stopped run", true, "Members~ADD.TMP", false, "Members~ADD.DBT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string caseFolder = keytest::newFolder("addway");
    const std::string path = caseFolder + "/Members.dbf";
    MemberList members(path, 3, c.memos);
    // The link case points at this file. A process that opened the copy's name for writing would
    // follow the link and overwrite the text here.
    const std::string precious = caseFolder + "/precious.txt";
    updatetest::writeFile(precious, "the user's own text");
    const std::string inTheWay = caseFolder + "/" + c.inTheWay;
    if (c.asLink)
      ASSERT_EQ(symlink(precious.c_str(), inTheWay.c_str()), 0);
    else
      updatetest::writeFile(inTheWay, "the user's own text");
    if (c.alsoInTheWay) updatetest::writeFile(caseFolder + "/" + c.alsoInTheWay, "left");
    const std::string before = readFile(path);
    EXPECT_FALSE(Run(members));
    EXPECT_FALSE(started);
    // Builds the end of the expected message, for example ": Members~ADD.TMP, Members~ADD.DBT."
    // when both names are taken. Both sides are lowered before the search, so the case in which
    // the message spells the name does not matter.
    std::string named = std::string(": ") + c.inTheWay + (c.alsoInTheWay ? std::string(", ") + c.alsoInTheWay : "") + ".";
    EXPECT_NE(lowered(message).find(lowered(named)), std::string::npos) << message;
    if (c.alsoInTheWay) {
      EXPECT_EQ(readFile(caseFolder + "/" + c.alsoInTheWay), "left");
    }
    EXPECT_EQ(readFile(inTheWay), "the user's own text");
    EXPECT_EQ(readFile(precious), "the user's own text");
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(members.list.IsFileOpen());
  }
}

// Two runs on one list at once: the second is refused while the first copies, cancelling it
// removes nothing of the first, and the first completes.
TEST_F(AddFields, ASecondRunOnTheSameListIsRefusedWhileTheFirstCopies) {
  const std::string path = folder + "/Members.dbf";
  MemberList first(path, 40, true);
  uitest::Driver driver;
  AddingJob job;
  // Without a window the test itself calls CopyNextRecord, which lets it halt the first run after
  // one of 40 records.
  AddFieldsProcess running(nullptr, &first.list, &job);
  running.CreateProgressWindow();
  ASSERT_TRUE(running.Start());
  ASSERT_EQ(running.CopyNextRecord(), AddFieldsProcess::CopyResult::More);
  {
    AddFieldsProcess other(nullptr, &first.list, &job);
    other.CreateProgressWindow();
    EXPECT_FALSE(other.Start());
    EXPECT_NE(std::string(other.GetMessage()).find(": Members~ADD.TMP, Members~ADD.DBT."), std::string::npos) << other.GetMessage();
    // The files at these names belong to the first run, so the clean-up of a process that never
    // created them must leave them there.
    other.DeleteTempFile();  // the user cancels the refused run
  }
  EXPECT_TRUE(Exists(running.GetNewFilePath())) << "the first run's copy stays";
  AddFieldsProcess::CopyResult result;
  // The loop also ends on a failed step, which the check after it tells from Done.
  while ((result = running.CopyNextRecord()) == AddFieldsProcess::CopyResult::More) {
  }
  ASSERT_EQ(result, AddFieldsProcess::CopyResult::Done);
  EXPECT_TRUE(running.Finish());
  std::string read = ReadWithDbfread(path);
  // The last record, 39, has ZIP 2134 + 39 = 2173 and a note of 7 + 639 = 646 characters.
  EXPECT_NE(read.find(" Member 39|2173|note 3...646|"), std::string::npos) << read.substr(0, 200);
}

}  // namespace

namespace {

// The backups of an earlier run (or a link where one was) are replaced only by a swap that
// happens: a swap that fails leaves them as they were.
TEST_F(AddFields, AnEarlierBackupIsReplacedOnlyByASwapThatHappens) {
  const std::string path = folder + "/Members.dbf";
  MemberList members(path, 5, true);
  updatetest::writeFile(folder + "/MEMBERS.BAK", "the earlier backup");
  updatetest::writeFile(folder + "/MEMBERS.TBK", "the earlier memo backup");
  int replaces = 0;
  auto failing = [&](AddFieldsProcess& process) {
    process.SetReplaceStep([&](const std::string& from, const std::string& to) {
      // With memos the memo file is renamed first and the table second. Failing the second means
      // the new memo file is already in place and has to be taken back, together with the backups.
      return ++replaces != 2 && listswap::ReplaceFile(from, to);  // the copy after its memo file
    });
  };
  EXPECT_FALSE(Run(members, failing));
  EXPECT_EQ(readFile(folder + "/MEMBERS.BAK"), "the earlier backup");
  EXPECT_EQ(readFile(folder + "/MEMBERS.TBK"), "the earlier memo backup");
  // Neither the failed swap nor the later successful one may leave anything at the ~OLD names.
  EXPECT_FALSE(Exists(folder + "/MEMBERS~OLD.BAK"));
  EXPECT_FALSE(Exists(folder + "/MEMBERS~OLD.TBK"));

  ASSERT_EQ(unlink((folder + "/MEMBERS.BAK").c_str()), 0);
  // The backup's name is now a link that leads nowhere; it must not keep the next run from making
  // its backup there.
  ASSERT_EQ(symlink((folder + "/nowhere").c_str(), (folder + "/MEMBERS.BAK").c_str()), 0);
  // Read after the failed run, so these are the very contents the next backup has to hold.
  const std::string tableBefore = readFile(path), memoBefore = readFile(folder + "/Members.dbt");
  // The same open list is used again, which also shows that the failed run left it fit for
  // another.
  ASSERT_TRUE(Run(members));
  EXPECT_EQ(readFile(folder + "/MEMBERS.BAK"), tableBefore);
  EXPECT_EQ(readFile(folder + "/MEMBERS.TBK"), memoBefore);
  EXPECT_FALSE(Exists(folder + "/MEMBERS~OLD.BAK"));
  EXPECT_FALSE(Exists(folder + "/MEMBERS~OLD.TBK"));
}

}  // namespace

// A run killed before each step of its swap, and before its journal goes: the next open
// completes it, and the list holds every record and memo text with the new field. One killed
// while it writes its copy leaves the list as it was and no copy after the next open.
TEST_F(AddFields, AKillAtAnyPointLeavesTheListWholeWithItsMemosAtTheNextOpen) {
  for (bool memos : {false, true}) {
    const std::string caseFolder = folder + "/" + (memos ? "memos" : "plain");
    ASSERT_EQ(mkdir(caseFolder.c_str(), 0700), 0);
    const std::string path = caseFolder + "/Members.dbf";
    std::vector<std::string> recovered;
    // Each round clears the folder and builds the list anew, so every kill meets the same starting
    // state. The report callback then judges the list after the recovery at the next open.
    const size_t steps = swapkill::SweepKills(
        {[&] { swapkill::RemoveFilesIn(caseFolder); },
         [&] {
           MemberList members(path, 30, memos);
           Run(members);
         },
         path, [&](const std::string& report) {
           EXPECT_TRUE(swapkill::SaysCompleted(report)) << report;
           EXPECT_NE(report.find("The adding of fields of \"" + path + "\""), std::string::npos) << report;
           // The dumps are kept and compared after the sweep, as the finished list to compare them
           // with is only read then.
           recovered.push_back(swapkill::TableDump(path));
           EXPECT_FALSE(Exists(caseFolder + "/Members.TMP") || Exists(caseFolder + "/Members~ADD.TMP") ||
                        Exists(caseFolder + "/Members~ADD.DBT") || Exists(path + ".SWJ"));
         }});
    // Without memos there are three steps: the table's backup, the new table and the journal's
    // end. The memo file's backup and the new memo file make it five.
    EXPECT_EQ(steps, memos ? 5u : 3u) << "the backups, the copy's memo file and table in, the journal's end";
    const std::string added = swapkill::TableDump(path);
    EXPECT_NE(added.find("'RETURN_CD'"), std::string::npos) << added;
    if (memos) {
      // Record 29 is the last of 30, and its note ends in 600 + 29 = 629 letters.
      EXPECT_NE(added.find("'note 29" + std::string(629, 'n') + "'"), std::string::npos) << added;
    }
    // Wherever the kill fell, recovery must give the same table as a finished run, not merely a
    // readable one.
    for (const std::string& dump : recovered) EXPECT_EQ(dump, added);

    swapkill::RemoveFilesIn(caseFolder);
    // Held by pointer because the last function given builds the list and the one before it runs
    // the process on it.
    std::unique_ptr<MemberList> members;
    // The copy of 300 records takes at least 300 * 42 = 12600 bytes, so 8192 is reached before it
    // is complete.
    ASSERT_TRUE(swapkill::KilledWhileWriting(
        8192, [&] { Run(*members); },  // past the settings file's writes, within the copy's
        [&] { members = std::make_unique<MemberList>(path, 300, memos); }));
    // The unfinished copy is still there, which proves that the kill struck during the copying and
    // gives the next open something to remove.
    ASSERT_TRUE(Exists(caseFolder + (memos ? "/Members~ADD.TMP" : "/Members.TMP")));
    // The open has nothing to report here: no swap had begun, so there is none to complete.
    EXPECT_EQ(swapkill::OpenAndClose(path), "");
    // The new column must be absent and the last of the 300 records present, so the list is the
    // old one in full.
    EXPECT_EQ(swapkill::TableDump(path).find("RETURN_CD"), std::string::npos);
    EXPECT_NE(swapkill::TableDump(path).find("' Member 299'"), std::string::npos);
    EXPECT_FALSE(Exists(caseFolder + "/Members.TMP") || Exists(caseFolder + "/Members~ADD.TMP") ||
                 Exists(caseFolder + "/Members~ADD.DBT") || Exists(path + ".SWJ"));
  }
}
