// The restructure of a 250-record dBase III+ list with deleted marks, mapped list fields and memo
// texts, judged by Python's dbfread: a rename, a delete, a retype with refused values, an insert
// and a Quick set with blanks in its names; the restored backup; a cancel; and failures forced at
// create, append and the renames, each leaving the list as it was, open, with a message; kills
// before each rename and while the copy is written, each ended at the next open.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "StructureTestSupport.h"
#include "../../listfile/tests/SwapKillTestSupport.h"
#include "FieldListReader.h"
#include "ParameterObject.h"
#include "shared_controls.h"
#include "user_input.h"
#include "xBaseObject.h"

using structuretest::ModifyTest;

namespace {

constexpr int kRecords = 250;
const int32_t kNameId = 1, kCityId = 2, kAmountId = 5;

std::string nameOf(int i) { return i == 5 ? "  Leading blanks" : "Name " + std::to_string(i); }
std::string cityOf(int i) { return "City " + std::to_string(i % 40); }
bool amountRefused(int i) { return i % 10 == 9; }
std::string amountOf(int i) {
  if (amountRefused(i)) return "n/a";
  char text[16];
  std::snprintf(text, sizeof text, "%d.%02d", i, i % 100);
  return text;
}
std::string noteOf(int i) {
  if (i % 3 != 0) return "";
  return "Note for record " + std::to_string(i) + (i % 30 == 0 ? " " + std::string(600, 'x') : "");
}
std::string joinedOf(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "01/%02d/2020", i % 28 + 1);
  return text;
}
bool deletedAt(int i) { return i % 7 == 3; }

// The list: ID N(5), NAME C(20), CITY C(15), AMOUNT C(8), NOTES M, JOINED D.
void makeList(const std::string& path) {
  FieldDescriptor fields[7] = {{"ID", 'N', 5, 0},     {"NAME", 'C', 20, 0}, {"CITY", 'C', 15, 0},
                               {"AMOUNT", 'C', 8, 0}, {"NOTES", 'M', 10, 0}, {"JOINED", 'D', 8, 0}, {}};
  FileObject table;
  ASSERT_TRUE(table.Create(path.c_str(), fields, 6, 1));
  auto* format = dynamic_cast<xBaseObject*>(table.GetFormat());
  ASSERT_NE(format, nullptr);
  for (int i = 0; i < kRecords; ++i) {
    ASSERT_TRUE(table.AppendBlankRecord());
    ASSERT_TRUE(table.PutField(0, std::to_string(i + 1).c_str()));
    ASSERT_TRUE(table.PutField(1, nameOf(i).c_str()));
    ASSERT_TRUE(table.PutField(2, cityOf(i).c_str()));
    ASSERT_TRUE(table.PutField(3, amountOf(i).c_str()));
    if (!noteOf(i).empty()) {
      ASSERT_TRUE(format->PutMemoText(4, noteOf(i)));
    }
    ASSERT_TRUE(table.PutField(5, joinedOf(i).c_str()));
    if (deletedAt(i)) {
      ASSERT_TRUE(table.DeleteRecord());
    }
  }
  ASSERT_TRUE(table.Close());
}

// Field names, then one line per record: "D" or "R" and its values, each as hex.
const char kJudge[] = R"(
import sys, dbfread
table = dbfread.DBF(sys.argv[1], encoding='cp1252', char_decode_errors='strict', load=True)
print(' '.join(f.name.encode('cp1252').hex() for f in table.fields))
def text(field, value):
    if value is None or value == '':
        return '-'
    if field.type in 'NF':
        value = ('%.' + str(field.decimal_count) + 'f') % value
    elif field.type == 'D':
        value = value.strftime('%m/%d/%Y')
    return value.encode('cp1252').hex()
for mark, records in (('D', table.deleted), ('R', table.records)):
    for record in records:
        print(mark + ' ' + ' '.join(text(f, record[f.name]) for f in table.fields))
)";

struct Judged {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> deleted, kept;  // in file order
};

Judged judge(const ListTestFolder& folder, const std::string& path) {
  Judged judged;
  std::string output = runPython(folder, kJudge, "'" + path + "'");
  std::vector<std::vector<std::string>> lines = rowsFromHex(output.substr(output.find('\n') + 1));
  std::vector<std::vector<std::string>> names = rowsFromHex(output.substr(0, output.find('\n')));
  if (!names.empty()) judged.names = names[0];
  // rowsFromHex reads the mark as a value: "D" and "R" are no hex, so they come out empty.
  std::istringstream marks(output.substr(output.find('\n') + 1));
  std::string line;
  for (size_t n = 0; std::getline(marks, line) && n < lines.size(); ++n) {
    std::vector<std::string> values(lines[n].begin() + 1, lines[n].end());
    (line[0] == 'D' ? judged.deleted : judged.kept).push_back(values);
  }
  return judged;
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> snapshot(const ListTestFolder& folder) {
  std::map<std::string, std::string> files;
  std::string root = folder.file("");
  if (DIR* dir = opendir(root.c_str())) {
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      if (name == "." || name == ".." || name == "judge.py") continue;
      struct stat status {};
      std::string path = root + name;
      if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) files[name] = ListTestFolder::read(path);
      else files[name] = "<not a file>";
    }
    closedir(dir);
  }
  return files;
}

class RestructureTest : public ModifyTest {
 protected:
  void SetUp() override {
    ModifyTest::SetUp();
    path = folder.file("LIST.DBF");
    makeList(path);
  }
  void openMapped() {
    open(path);
    fields.AddField(kNameId, "NAME", 1, 20, 5, 20);
    fields.AddField(kCityId, "CITY", 1, 15, 25, 15);
    fields.AddField(kAmountId, "AMOUNT", 1, 8, 40, 8);
    list->SetFieldList(&fields);
  }
  // The changes of every run: CITY deleted, and OK confirmed.
  // `then` queues the answers to what comes after the question.
  void deleteCityAndConfirm(uitest::Driver& d, HWND dialog, std::function<void()> then = nullptr) {
    ASSERT_TRUE(d.choose(d.find(dialog, IDC_FIELD_LIST), 2));
    ASSERT_TRUE(d.click(d.find(dialog, IDC_FIELD_DELETE)));
    expectBox(IDYES);
    if (then) then();
    ASSERT_TRUE(d.click(d.find(dialog, IDC_MODIFY_OK)));
  }

  // Runs the change in a child process with a file-size limit; answers the texts of the boxes
  // it showed and whether the list was open afterwards.
  std::string inChildWithFileSizeLimit(rlim_t limit) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      signal(SIGXFSZ, SIG_IGN);
      rlimit fileSize{limit, limit};
      setrlimit(RLIMIT_FSIZE, &fileSize);
      open(path);
      modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
        deleteCityAndConfirm(d, dialog, [this] { expectBox(); });
      });
      std::string report = reportOfBoxes();
      if (write(pipeEnds[1], report.data(), report.size()) < 0) _exit(2);
      _exit(0);
    }
    close(pipeEnds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return report;
  }

  // One line per box shown ("caption|text", line breaks as blanks), then whether the list is
  // open as it was.
  std::string reportOfBoxes() {
    std::string report;
    for (const structuretest::Box& box : boxes) {
      std::string line = box.caption + "|" + box.text;
      for (char& c : line)
        if (c == '\n') c = ' ';
      report += line + "\n";
    }
    return report + (list->IsFileOpen() && list->GetFieldCount() == 6 && list->GetRecordCount() == kRecords ? "open" : "closed");
  }

  std::string path;
  FieldList fields;
};

// The rows of the list as the judge prints them, split by the deleted mark.
void expectedRows(std::function<std::vector<std::string>(int)> row, Judged& expected) {
  for (int i = 0; i < kRecords; ++i) (deletedAt(i) ? expected.deleted : expected.kept).push_back(row(i));
}

// The copy dialog's counter, subclassed as it is created (a CBT hook of this thread) while the
// object lives, so that a test sees every text the copy sets, however fast the copy runs. The
// test's procedure passes each message on through callCounter.
class CounterWatch {
 public:
  explicit CounterWatch(WNDPROC procedure) {
    watching = procedure;
    counter = nullptr;
    hook = ::SetWindowsHookExA(WH_CBT, &onCbt, nullptr, ::GetCurrentThreadId());
  }
  ~CounterWatch() { ::UnhookWindowsHookEx(hook); }
  CounterWatch(const CounterWatch&) = delete;
  CounterWatch& operator=(const CounterWatch&) = delete;
  bool hooked() const { return hook != nullptr; }

  static LRESULT callCounter(HWND window, UINT message, WPARAM w, LPARAM l) {
    return ::CallWindowProcA(counter, window, message, w, l);
  }

 private:
  static LRESULT CALLBACK onCbt(int code, WPARAM w, LPARAM l) {
    HWND window = reinterpret_cast<HWND>(w);
    if (code == HCBT_CREATEWND && ::GetDlgCtrlID(window) == IDC_RECORDS_COPIED) {
      LONG_PTR procedure = reinterpret_cast<LONG_PTR>(watching);
      counter = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(window, GWLP_WNDPROC, procedure));
    }
    return ::CallNextHookEx(nullptr, code, w, l);
  }

  static inline WNDPROC watching = nullptr;
  static inline WNDPROC counter = nullptr;
  HHOOK hook;
};

TEST_F(RestructureTest, RenameInsertDeleteRetypeAndAQuickSetKeepValuesMarksMemosAndMapping) {
  ParameterObject parameters;
  ASSERT_TRUE(parameters.Create(path.c_str()));
  list = std::make_unique<FileObject>(&parameters, nullptr);
  ASSERT_TRUE(list->Open(path.c_str()));
  fields.AddField(kNameId, "NAME", 1, 20, 5, 20);
  fields.AddField(kCityId, "CITY", 1, 15, 25, 15);
  fields.AddField(kAmountId, "AMOUNT", 1, 8, 40, 8);
  list->SetFieldList(&fields);
  const std::map<std::string, std::string> before = snapshot(folder);

  // "Records copied:" as the copy dialog sets it: the counter is subclassed as it is created, so
  // every text the run gives it is recorded, however fast the copy ends.
  static std::vector<std::string> copied;
  copied.clear();
  CounterWatch watch([](HWND counter, UINT message, WPARAM w, LPARAM l) -> LRESULT {
    LRESULT result = CounterWatch::callCounter(counter, message, w, l);
    if (message != WM_SETTEXT) return result;
    copied.push_back(reinterpret_cast<LPCSTR>(l));
    if (copied.size() == 1 && std::getenv("VANTREL_KEEP_PICTURES")) {
      uitest::Driver pictures;
      keep(pictures, ::GetParent(counter), "copy-progress");
    }
    return result;
  });
  ASSERT_TRUE(watch.hooked());
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
    HWND names = d.find(dialog, IDC_FIELD_LIST);
    ASSERT_TRUE(d.choose(names, 1));
    enter(d, dialog, IDC_FIELD_NAME, "FULLNAME");
    ASSERT_TRUE(d.choose(names, 2));
    ASSERT_TRUE(d.click(d.find(dialog, IDC_FIELD_DELETE)));
    ASSERT_TRUE(d.choose(d.find(dialog, IDC_FIELD_TYPE), 1));  // AMOUNT becomes Numeric
    enter(d, dialog, IDC_FIELD_DECIMALS, "2");
    ASSERT_TRUE(d.choose(names, 0));
    ASSERT_TRUE(d.click(d.find(dialog, IDC_FIELD_INSERT)));
    ASSERT_TRUE(d.choose(d.find(dialog, IDC_QUICK_SETS), 4));  // Business Append
    d.runUntilIdle();
    expectBox(IDYES);
    expectBox();
    ASSERT_TRUE(d.click(d.find(dialog, IDC_MODIFY_OK)));
  });
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "\nMake list changes permanent?");
  EXPECT_EQ(boxes[1].text, "25 values did not fit the types of their new fields and were left blank.");
  EXPECT_EQ(copied, (std::vector<std::string>{"0", "100", "200"})) << "the counter shows every hundredth record";

  // The list is open again, on the new table, with its list fields on the new fields.
  ASSERT_TRUE(list->IsFileOpen());
  EXPECT_EQ(list->GetRecordCount(), kRecords);
  EXPECT_EQ(list->GetFieldCount(), 6 + 14);
  EXPECT_EQ(fields.GetMappedOffset(kNameId), 15);
  EXPECT_EQ(fields.GetMappedLength(kNameId), 20);
  EXPECT_EQ(fields.GetMappedOffset(kCityId), -1) << "its field was deleted";
  EXPECT_EQ(fields.GetMappedOffset(kAmountId), 35);
  EXPECT_TRUE(list->IsFieldMapped(kNameId));
  char value[256] = {};
  ASSERT_TRUE(list->ReadRecord(7));
  ASSERT_TRUE(list->GetMappedField(kNameId, value));
  EXPECT_STREQ(value, "Name 7");
  // The mapping is stored in the list's settings file: read back into cleared fields, it is the same.
  fields.ClearAllMappings();
  ASSERT_TRUE(FieldListReader(*list).Load());
  EXPECT_EQ(fields.GetMappedOffset(kNameId), 15);
  EXPECT_EQ(fields.GetMappedOffset(kAmountId), 35);
  EXPECT_EQ(fields.GetMappedOffset(kCityId), -1);
  list->Close();

  Judged changed = judge(folder, path);
  std::vector<std::string> names{"ID", "NEWFLD1", "FULLNAME", "AMOUNT", "NOTES", "JOINED", "SIC", "SIC DESC"};
  ASSERT_GE(changed.names.size(), names.size());
  EXPECT_EQ(std::vector<std::string>(changed.names.begin(), changed.names.begin() + 8), names);
  EXPECT_EQ(changed.names.size(), 20u);
  Judged expected;
  expectedRows(
      [](int i) {
        std::vector<std::string> row{std::to_string(i + 1), "", nameOf(i), amountRefused(i) ? "" : amountOf(i),
                                     noteOf(i), joinedOf(i)};
        row.resize(20);
        return row;
      },
      expected);
  EXPECT_EQ(changed.deleted, expected.deleted);
  EXPECT_EQ(changed.kept, expected.kept);

  // The backup is the list as it was, with its memo file: restored, it reads as before.
  const std::map<std::string, std::string> after = snapshot(folder);
  EXPECT_EQ(after.at("LIST.BAK"), before.at("LIST.DBF"));
  EXPECT_EQ(after.at("LIST.TBK"), before.at("LIST.DBT"));
  for (const auto& [name, bytes] : after) EXPECT_EQ(name.find('~'), std::string::npos) << name << " left behind";
  folder.write("RESTORED.DBF", after.at("LIST.BAK"));
  folder.write("RESTORED.DBT", after.at("LIST.TBK"));
  Judged restored = judge(folder, folder.file("RESTORED.DBF"));
  EXPECT_EQ(restored.names, (std::vector<std::string>{"ID", "NAME", "CITY", "AMOUNT", "NOTES", "JOINED"}));
  Judged original;
  expectedRows(
      [](int i) {
        return std::vector<std::string>{std::to_string(i + 1), nameOf(i), cityOf(i), amountOf(i), noteOf(i), joinedOf(i)};
      },
      original);
  EXPECT_EQ(restored.deleted, original.deleted);
  EXPECT_EQ(restored.kept, original.kept);
}

TEST_F(RestructureTest, ASecondRestructureReplacesTheBackupOfTheFirst) {
  open(path);
  for (int run = 0; run < 2; ++run) {
    modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) { deleteCityAndConfirm(d, dialog); });
    ASSERT_TRUE(list->IsFileOpen());
  }
  // The second run deleted the field after NAME again: AMOUNT.
  Judged backup;
  folder.write("SECOND.DBF", ListTestFolder::read(folder.file("LIST.BAK")));
  folder.write("SECOND.DBT", ListTestFolder::read(folder.file("LIST.TBK")));
  EXPECT_EQ(judge(folder, folder.file("SECOND.DBF")).names,
            (std::vector<std::string>{"ID", "NAME", "AMOUNT", "NOTES", "JOINED"}));
  EXPECT_EQ(judge(folder, path).names, (std::vector<std::string>{"ID", "NAME", "NOTES", "JOINED"}));
}

TEST_F(RestructureTest, AMemoRetypedToCharacterBringsItsText) {
  open(path);
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
    ASSERT_TRUE(d.choose(d.find(dialog, IDC_FIELD_LIST), 4));  // NOTES
    ASSERT_TRUE(d.choose(d.find(dialog, IDC_FIELD_TYPE), 0));  // Character
    enter(d, dialog, IDC_FIELD_LENGTH, "20");
    expectBox(IDYES);
    ASSERT_TRUE(d.click(d.find(dialog, IDC_MODIFY_OK)));
  });
  ASSERT_TRUE(list->IsFileOpen());
  list->Close();
  Judged changed = judge(folder, path);
  ASSERT_EQ(changed.kept.size() + changed.deleted.size(), size_t(kRecords));
  Judged expected;
  expectedRows(
      [](int i) {
        std::string note = noteOf(i).substr(0, 20);
        note.erase(note.find_last_not_of(' ') + 1);  // the field's blanks are no part of its value
        return std::vector<std::string>{std::to_string(i + 1), nameOf(i), cityOf(i), amountOf(i), note, joinedOf(i)};
      },
      expected);
  EXPECT_EQ(changed.kept, expected.kept);
  EXPECT_EQ(changed.deleted, expected.deleted);
}

TEST_F(RestructureTest, AMemoFieldAddedToAMemoLessListGetsItsMemoFileBesideTheList) {
  const std::string plain = folder.file("PLAIN.DBF");
  makeTable(plain, {{"NAME", 'C', 10, 0}}, {{"Ann"}, {"Bob"}});
  open(plain);
  ASSERT_EQ(list->GetFileSubtype(), 6) << "a memo-less table reads back as FoxPro 2.x";
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
    ASSERT_TRUE(d.click(d.find(dialog, IDC_FIELD_INSERT)));
    ASSERT_TRUE(d.choose(d.find(dialog, IDC_FIELD_TYPE), 5));  // Memo
    expectBox(IDYES);
    ASSERT_TRUE(d.click(d.find(dialog, IDC_MODIFY_OK)));
  });
  ASSERT_TRUE(list->IsFileOpen());
  ASSERT_TRUE(list->ReadRecord(1));
  auto* table = dynamic_cast<xBaseObject*>(list->GetFormat());
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(table->PutMemoText(1, "a memo for Bob"));
  list->Close();
  const std::map<std::string, std::string> files = snapshot(folder);
  EXPECT_EQ(files.count("PLAIN.FPT"), 1u);
  EXPECT_EQ(files.count("PLAIN.TBK"), 0u) << "the list had no memo file to keep";
  Judged judged = judge(folder, plain);
  EXPECT_EQ(judged.names, (std::vector<std::string>{"NAME", "NEWFLD1"}));
  EXPECT_EQ(judged.kept, (std::vector<std::vector<std::string>>{{"Ann", ""}, {"Bob", "a memo for Bob"}}));
}

TEST_F(RestructureTest, CancelWithYesLeavesTheListAndItsFolderAsTheyWere) {
  open(path);
  const std::map<std::string, std::string> before = snapshot(folder);
  // The user presses Space on the progress dialog's Cancel button while the copy runs: when the
  // counter is set and its dialog shows, whatever the speed of the copy.
  static bool pressed;
  pressed = false;
  CounterWatch watch([](HWND counter, UINT message, WPARAM w, LPARAM l) -> LRESULT {
    if (message == WM_SETTEXT && !pressed && ::IsWindowVisible(::GetParent(counter))) {
      pressed = true;
      win32::keyEvent(VK_SPACE, true);
      win32::keyEvent(VK_SPACE, false);
    }
    return CounterWatch::callCounter(counter, message, w, l);
  });
  ASSERT_TRUE(watch.hooked());
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
    deleteCityAndConfirm(d, dialog, [&] {
      d.answerNextDialog([&](uitest::Driver& d2, const uitest::DialogInfo& info) {
        char text[128] = {};
        ::GetDlgItemTextA(info.dialog, IDC_MSGBOX_TEXT, text, sizeof text);
        boxes.push_back({info.caption, text});
        d2.click(d2.findByText(info.dialog, "&Yes"));
      });
    });
  });
  EXPECT_TRUE(pressed) << "the progress dialog showed while the copy ran";
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "\nDiscard changes to list?");
  EXPECT_EQ(boxes[1].caption, "Warning");
  ASSERT_TRUE(list->IsFileOpen());
  EXPECT_EQ(list->GetFieldCount(), 6);
  list->Close();
  EXPECT_EQ(snapshot(folder), before);
}

TEST_F(RestructureTest, FailuresLeaveTheListAsItWasOpenWithAMessage) {
  const std::map<std::string, std::string> before = snapshot(folder);
  struct Case {
    const char* what;
    rlim_t fileSizeLimit;  // 0: none, the folder is prepared instead
    std::function<void()> prepare;
    const char* message;  // the start of the last message
  } cases[] = {
      {"create under a file-size limit", 300, nullptr, "Error|File could not be created"},
      {"append under a file-size limit", 4096, nullptr, "Modify List|The list could not be changed: record "},
      {"a folder at the backup's name", 0,
       [&] {
         mkdir(folder.file("LIST.BAK").c_str(), 0755);
         folder.write("LIST.BAK/kept", "x");
       },
       "Modify List|The list could not be changed: the old backup "},
      {"a link at the memo backup's name", 0,
       [&] { ASSERT_EQ(symlink("nowhere", folder.file("LIST.TBK").c_str()), 0); },
       "Modify List|The list could not be changed: \""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string report;
    std::map<std::string, std::string> expected = before;
    if (c.fileSizeLimit) {
      report = inChildWithFileSizeLimit(c.fileSizeLimit);
    } else {
      c.prepare();
      expected = snapshot(folder);
      open(path);
      boxes.clear();
      modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
        deleteCityAndConfirm(d, dialog, [this] { expectBox(); });
      });
      report = reportOfBoxes();
      list->Close();
    }
    std::vector<std::string> lines;
    std::istringstream reportLines(report);
    for (std::string line; std::getline(reportLines, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 3u) << report;  // the question, the message, the list's state
    EXPECT_EQ(lines[lines.size() - 2].rfind(c.message, 0), 0u) << report;
    EXPECT_EQ(lines.back(), "open") << report;
    EXPECT_EQ(snapshot(folder), expected);
    std::string command = "rm -rf '" + folder.file("LIST.BAK") + "' '" + folder.file("LIST.TBK") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
}

TEST_F(RestructureTest, AReadOnlyListOrMemoFileIsRefusedAndStaysAsItWas) {
  const std::map<std::string, std::string> before = snapshot(folder);
  for (const char* name : {"LIST.DBF", "LIST.DBT"}) {
    SCOPED_TRACE(name);
    const std::string file = folder.file(name);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    open(path);
    boxes.clear();
    modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
      deleteCityAndConfirm(d, dialog, [this] { expectBox(); });
    });
    std::string report = reportOfBoxes();
    list->Close();
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(report, "Warning| Make list changes permanent?\nModify List|The list could not be changed: \"" + file +
                          "\" is read-only. The list is as it was.\nopen");
    EXPECT_EQ(snapshot(folder), before);
  }
}

TEST_F(RestructureTest, AListOpenedFromABackupIsRefusedAndKept) {
  // The list's own name is the one its backup would take: the old backup's removal was the list's.
  for (const char* name : {"OLD.BAK", "prev.tbk"}) {
    SCOPED_TRACE(name);
    path = folder.file(name);
    makeList(path);
    const std::map<std::string, std::string> before = snapshot(folder);
    open(path);
    boxes.clear();
    modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
      deleteCityAndConfirm(d, dialog, [this] { expectBox(); });
    });
    EXPECT_EQ(reportOfBoxes(), "Warning| Make list changes permanent?\nModify List|The list could not be changed: \"" + path +
                                   "\" has the name of its own backup; copy it under another name first. The list is as "
                                   "it was.\nopen");
    list->Close();
    EXPECT_EQ(snapshot(folder), before);
  }
}

TEST_F(RestructureTest, ALinkAtTheCopysMemoNameIsPassedBy) {
  // A link to nowhere under the name the copy's memo file would take: the copy takes another
  // name instead of writing its memo file where the link points.
  const std::string target = folder.file("elsewhere");
  ASSERT_EQ(::symlink(target.c_str(), folder.file("LIST~1.DBT").c_str()), 0);
  open(path);
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) { deleteCityAndConfirm(d, dialog); });
  ASSERT_TRUE(list->IsFileOpen());
  list->Close();
  EXPECT_NE(::access(target.c_str(), F_OK), 0) << "nothing was written through the link";
  struct stat memo {};
  ASSERT_EQ(::lstat(folder.file("LIST.DBT").c_str(), &memo), 0);
  EXPECT_TRUE(S_ISREG(memo.st_mode)) << "the list's memo file is a file of its own";
  EXPECT_EQ(judge(folder, path).kept.size() + judge(folder, path).deleted.size(), size_t(kRecords));
  const std::map<std::string, std::string> after = snapshot(folder);
  EXPECT_EQ(after.count("LIST~1.DBT"), 1u) << "the link is not ours to remove";
  EXPECT_EQ(after.count("LIST~2.TMP") + after.count("LIST~2.DBT"), 0u) << "no copy left behind";
}

}  // namespace

// A restructure killed before each rename of its swap, and before its journal goes: the next
// open completes it, the list holds every record and memo text of the restructured table and
// its backup those of the list as it was. One killed while it writes its copy leaves the list
// as it was and no copy after the next open.
TEST_F(RestructureTest, AKillAtAnyPointLeavesTheListWholeWithItsMemosAtTheNextOpen) {
  const std::string original = swapkill::TableDump(path);
  ASSERT_NE(original.find("Note for record 30 xxx"), std::string::npos) << original;
  auto restructure = [this] {
    open(path);
    modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) { deleteCityAndConfirm(d, dialog); });
  };
  auto leftovers = [this] {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : snapshot(folder))
      if (name.find('~') != std::string::npos || name.find(".SWJ") != std::string::npos) names.push_back(name);
    return names;
  };
  auto freshList = [&] {
    for (const auto& [name, bytes] : snapshot(folder)) ::unlink(folder.file(name).c_str());
    makeList(path);
  };
  std::vector<std::string> recovered;  // the list's dump after each kill's recovery
  const size_t steps = swapkill::SweepKills({freshList, restructure, path, [&](const std::string& report) {
                                               EXPECT_TRUE(swapkill::SaysCompleted(report)) << report;
                                               EXPECT_NE(report.find("The restructure of \"" + path + "\""),
                                                         std::string::npos)
                                                   << report;
                                               recovered.push_back(swapkill::TableDump(path));
                                               EXPECT_EQ(swapkill::TableDump(folder.file("LIST.BAK")), original)
                                                   << "the backup keeps its own memos";
                                               EXPECT_EQ(leftovers(), std::vector<std::string>{});
                                             }});
  EXPECT_EQ(steps, 5u) << "the list and its memo file to the backup, the copy's pair in, the journal's end";
  const std::string restructured = swapkill::TableDump(path);
  ASSERT_NE(restructured.find("Note for record 30 xxx"), std::string::npos) << restructured;
  ASSERT_EQ(restructured.find("City 1"), std::string::npos) << "the field is gone";
  for (const std::string& dump : recovered) EXPECT_EQ(dump, restructured);

  freshList();
  ASSERT_TRUE(swapkill::KilledWhileWriting(8 * 1024, restructure));
  ASSERT_NE(leftovers(), std::vector<std::string>{}) << "the copy and the journal wait for the next open";
  EXPECT_EQ(swapkill::OpenAndClose(path), "");
  EXPECT_EQ(swapkill::TableDump(path), original);
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
}
