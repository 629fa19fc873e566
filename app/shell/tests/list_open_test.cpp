// Opening a list the way a user does, past its file: the stored field mapping and a damaged
// one, the automatic format by the rules beside the program, the table chooser of a workbook,
// a delimited list converted into a dBase table first, and a list a killed swap left missing.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>

#include "FieldListWriter.h"
#include "ListProgramTest.h"
#include "../../listfile/tests/SwapKillTestSupport.h"
#include "MainFieldList.h"
#include "OdbcListObj.h"
#include "ProcessedFolderStore.h"
#include "kr8db32.h"
#include "afxdlgs.h"

namespace {

using namespace listtest;

class ListOpening : public ListProgram {
 protected:
  // Ties list field `id` to the table's field `index` and stores the mapping in the settings file.
  void mapAndStore(int32_t id, int16_t index) {
    FileObject* list = document()->GetFileObject();
    list->SetFieldMapping(id, list->FieldOffset(index), list->GetFieldLength(index));
    list->SetListFieldText(id, list->GetFieldName(index));
    list->BuildFieldMap();
    ASSERT_TRUE(FieldListWriter(*list).Write());
  }
  // What a Python script prints about a file.
  std::string judge(const std::string& script, const std::string& path) { return runPython(script, path); }
};

constexpr int32_t kCompanyId = 0;

TEST_F(ListOpening, TheStoredFieldMappingComesBackAndADamagedOneIsReportedAndDropped) {
  writeTable(file("MAP.DBF"), {{"Ann", "Ames"}, {"Bob", "Byrd"}});
  ASSERT_TRUE(start(file("MAP.DBF")));
  ASSERT_NE(document(), nullptr);
  EXPECT_FALSE(document()->GetFileObject()->AnyFieldMapped()) << "a new list has no mapping";
  EXPECT_EQ(document()->GetFileObject()->GetFieldList(), document()->GetFieldList());
  mapAndStore(kCompanyId, 1);
  app->CloseAllDocuments(TRUE);

  ASSERT_NE(app->OpenDocumentFile(file("MAP.DBF").c_str()), nullptr);
  FileObject* list = document()->GetFileObject();
  ASSERT_TRUE(list->IsFieldMapped(kCompanyId));
  EXPECT_EQ(list->GetMappedOffset(kCompanyId), list->FieldOffset(1));
  ASSERT_TRUE(list->ReadRecord(1));
  char value[64] = {};
  ASSERT_TRUE(list->GetMappedField(kCompanyId, value));
  EXPECT_STREQ(value, "Byrd");
  app->CloseAllDocuments(TRUE);

  // The stream's count now claims more records than it holds.
  std::string damaged = judge(
      "import olefile,sys\n"
      "o=olefile.OleFileIO(sys.argv[1],write_mode=True)\n"
      "d=bytearray(o.openstream('FieldList').read())\n"
      "d[12:16]=(0x7fffffff).to_bytes(4,'little')\n"
      "o.write_stream('FieldList',bytes(d))\n"
      "o.close()\n"
      "print('ok')\n",
      file("MAP.RQ7"));
  ASSERT_EQ(damaged, "ok\n");
  driver.answerNextMessageBox([](const uitest::DialogInfo& box) {
    EXPECT_EQ(box.text, "Not a valid Format File!");
    return IDOK;
  });
  ASSERT_NE(app->OpenDocumentFile(file("MAP.DBF").c_str()), nullptr) << "the list still opens";
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_FALSE(document()->GetFileObject()->AnyFieldMapped());
  EXPECT_STREQ(document()->GetTitle(), "MAP (2 records)");
}

// A pack killed after it moved the list to its backup and before it moved the copy in: the
// list's name is missing, and opening it completes the swap, says so, and opens the list.
TEST_F(ListOpening, AListAKilledSwapLeftMissingOpensAndTheUserIsToldWhatWasDone) {
  writeTable(file("GONE.DBF"), {{"Ann", "Ames"}, {"Bob", "Byrd"}});
  writeTable(file("GONE.PACK.TMP"), {{"Ann", "Ames"}});
  ListSwapPlan plan;
  plan.run = "pack";
  plan.steps = {{ListSwapStep::Kind::Move, file("GONE.DBF"), file("GONE.BAK"), ""},
                {ListSwapStep::Kind::Move, file("GONE.PACK.TMP"), file("GONE.DBF"), ""}};
  plan.newFiles = {file("GONE.PACK.TMP")};
  ASSERT_TRUE(swapkill::KilledBeforeStep(1, [&] {
    std::string error;
    ListSwapJournal::Run(file("GONE.DBF"), plan, error);
  }));
  ASSERT_NE(access(file("GONE.DBF").c_str(), F_OK), 0) << "the list's name is missing";
  std::string told;
  driver.answerNextMessageBox([&](const uitest::DialogInfo& box) {
    told = box.caption + ": " + box.text;
    return IDOK;
  });
  ASSERT_TRUE(start(file("GONE.DBF")));
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_EQ(told, "List recovered: The pack of \"" + file("GONE.DBF") +
                      "\" was stopped before it ended. It has now been completed: the list is as the pack made it.");
  ASSERT_NE(document(), nullptr);
  EXPECT_STREQ(document()->GetTitle(), "GONE (1 record)");
}

// The program's set-up hooks the services into the list files: a list whose record count
// changed since its last open loses the service results the job store keeps for it, while its
// other settings stay; an unchanged list keeps them.
TEST_F(ListOpening, AListThatGrewSinceItsLastOpenLosesItsStoredResults) {
  const std::string list = file("GROW.DBF");
  writeTable(list, {{"Ann", "Ames"}, {"Bob", "Byrd"}});
  ASSERT_TRUE(start(list));
  app->CloseAllDocuments(TRUE);
  auto storeWithResults = [&] {
    std::ofstream(file("VT_DAT.xml"), std::ios::binary)
        << "<?xml version=\"1.0\"?>\r\n<VT_DAT><SYSTEM_OPT/><FILE_OPT><FILE><NAME>" << list
        << "</NAME><OPTIONS><SERV_SEL/><NCOA_RESULT/></OPTIONS></FILE></FILE_OPT></VT_DAT>\r\n";
  };
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> rows;
    bool resultsStay;
  };
  const Case cases[] = {
      {"the same two records", {{"Ann", "Ames"}, {"Bob", "Byrd"}}, true},
      {"a third record appended", {{"Ann", "Ames"}, {"Bob", "Byrd"}, {"Cy", "Cole"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeTable(list, c.rows);
    storeWithResults();
    ASSERT_NE(app->OpenDocumentFile(list.c_str()), nullptr);
    app->CloseAllDocuments(TRUE);
    std::ifstream in(file("VT_DAT.xml"), std::ios::binary);
    std::string store((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(store.find("NCOA_RESULT") != std::string::npos, c.resultsStay) << store;
    EXPECT_NE(store.find("SERV_SEL"), std::string::npos) << "only results are removed: " << store;
  }
}

// The settings file a first open makes, cut short by the file-size limit: the failure is shown,
// the half-written file goes, and the list opens once there is room again.
TEST_F(ListOpening, ASettingsFileThatCannotBeWrittenWholeIsReportedAndRemoved) {
  writeTable(file("CUT.DBF"), {{"Ann", "Ames"}});
  ASSERT_TRUE(start(""));
  expectBox("OLE Failed on", "&OK");
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit limit = previous;
  limit.rlim_cur = 4096;  // the new settings file takes more
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  CDocument* doc = app->OpenDocumentFile(file("CUT.DBF").c_str());
  ::setrlimit(RLIMIT_FSIZE, &previous);
  EXPECT_EQ(doc, nullptr);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_FALSE(exists(file("CUT.RQ7")));
  ASSERT_NE(app->OpenDocumentFile(file("CUT.DBF").c_str()), nullptr);
  EXPECT_STREQ(document()->GetTitle(), "CUT (1 record)");
}

// An empty settings file, as a first open killed before its settings file was whole left it
// in the past: the list opens as a new one and the settings file is made again.
TEST_F(ListOpening, AnEmptySettingsFileCountsAsNone) {
  writeTable(file("EMPTY.DBF"), {{"Ann", "Ames"}});
  std::ofstream(file("EMPTY.RQ7")).flush();
  ASSERT_TRUE(start(file("EMPTY.DBF")));
  ASSERT_NE(document(), nullptr);
  EXPECT_STREQ(document()->GetTitle(), "EMPTY (1 record)");
  app->CloseAllDocuments(TRUE);
  EXPECT_EQ(judge("import olefile,sys\nprint(olefile.isOleFile(sys.argv[1]))\n", file("EMPTY.RQ7")), "True\n");
}

// A table with a memo field whose memo file is gone (a swap killed between its renames leaves
// that): the open says which file is missing, and the list can be read but not written, so no
// memo starts a new memo file under the records' old block numbers.
TEST_F(ListOpening, AListWhoseMemoFileIsMissingOpensReadOnlyAndSaysWhichFile) {
  const std::string table = file("NOTES.DBF");
  DBFieldDescription fields[] = {{"NAME", 'C', 10, 0}, {"NOTE", 'M', 10, 0}};
  ASSERT_EQ(_DBCreateFile(table.c_str(), 2, fields, 1), 0);
  int32_t handle = 0;
  ASSERT_EQ(_DBOpenFile(&handle, table.c_str(), DB_OPEN_BASE + 1), 0);
  int32_t number = 0;
  ASSERT_EQ(_DBPutFieldData(handle, 0, "Ann"), 0);
  ASSERT_EQ(_DBPutMemo(handle, 1, "a memo", 6), 0);
  ASSERT_EQ(_DBPutRecord(handle, &number, DB_APPEND_RECORD), 0);
  ASSERT_EQ(_DBCloseFile(handle), 0);
  ASSERT_EQ(::unlink(file("NOTES.DBT").c_str()), 0);
  const std::string before = readAll(table);

  expectBox("Memo file not found: " + file("NOTES.DBT"), "&OK");
  ASSERT_TRUE(start(table));
  ASSERT_NE(document(), nullptr);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_STREQ(document()->GetTitle(), "NOTES (1 record)");
  FileObject* list = document()->GetFileObject();
  EXPECT_TRUE(list->IsReadOnly());
  ASSERT_TRUE(list->ReadRecord(0));
  EXPECT_FALSE(list->PutField(0, "Bob")) << "a write is refused, not taken";
  app->CloseAllDocuments(TRUE);
  EXPECT_EQ(readAll(table), before);
  EXPECT_FALSE(exists(file("NOTES.DBT")));
}

// The rules file lives beside the program, which every test program of the build shares; the
// case runs in a link of this program in a folder of its own.
TEST_F(ListOpening, AutoFormatMatchesANewListByTheRulesBesideTheProgram) {
  if (!std::getenv("VT32_AUTOFORMAT_CHILD")) {
    std::string own = processFolder("autoformat-program");
    std::ofstream(own + "/VTAUTO.INI") << "[Rules]\r\nF_COMPANY=LAST\r\nF_CITY=NOSUCH\r\n";
    std::string output;
    EXPECT_TRUE(runCaseFromFolder(own, "ListOpening.AutoFormatMatchesANewListByTheRulesBesideTheProgram",
                                  "VT32_AUTOFORMAT_CHILD", output))
        << output;
    return;
  }
  writeTable(file("AUTO.DBF"), {{"Cy", "Cole"}});
  writeTable(file("PLAIN.DBF"), {{"Di", "Dunn"}});
  ASSERT_TRUE(start(file("PLAIN.DBF")));
  EXPECT_FALSE(document()->IsAutoFormatted()) << "the option is off";
  EXPECT_FALSE(document()->GetFileObject()->AnyFieldMapped());
  app->CloseAllDocuments(TRUE);

  app->WriteProfileInt("System Program Options", "AutoFormat", 1);
  ASSERT_NE(app->OpenDocumentFile(file("AUTO.DBF").c_str()), nullptr);
  EXPECT_TRUE(document()->IsAutoFormatted());
  FileObject* list = document()->GetFileObject();
  ASSERT_TRUE(list->IsFieldMapped(kCompanyId));
  EXPECT_EQ(list->GetMappedOffset(kCompanyId), list->FieldOffset(1));
  app->CloseAllDocuments(TRUE);
  // The mapping was written into the settings file: a later open reads it and matches nothing.
  std::string stored = judge(
      "import olefile,struct,sys\n"
      "d=olefile.OleFileIO(sys.argv[1]).openstream('FieldList').read()\n"
      "n=struct.unpack_from('<i',d,12)[0]\n"
      "for i in range(n):\n"
      "  r=d[16+532*i:16+532*(i+1)]\n"
      "  if struct.unpack_from('<i',r,264)[0]>=0 and struct.unpack_from('<i',r,260)[0]>0:\n"
      "    print(r[4:260].split(bytes(1))[0].decode(), r[276:530].split(bytes(1))[0].decode())\n",
      file("AUTO.RQ7"));
  EXPECT_EQ(stored, "COMPANY LAST\n");
  ASSERT_NE(app->OpenDocumentFile(file("AUTO.DBF").c_str()), nullptr);
  EXPECT_FALSE(document()->IsAutoFormatted()) << "a mapped list is left as it is";
  EXPECT_TRUE(document()->GetFileObject()->IsFieldMapped(kCompanyId));
}

TEST_F(ListOpening, TheShippedRulesMapTheSampleAndAWorkbooksCommonFieldNames) {
  if (!std::getenv("VT32_SHIPPED_RULES_CHILD")) {
    std::string own = processFolder("shipped-rules-program");
    std::ofstream(own + "/VTAUTO.INI") << readAll(VANTREL_SOURCE_DIR "/app/resources/VTAUTO.INI");
    std::string output;
    EXPECT_TRUE(runCaseFromFolder(own, "ListOpening.TheShippedRulesMapTheSampleAndAWorkbooksCommonFieldNames",
                                  "VT32_SHIPPED_RULES_CHILD", output))
        << output;
    return;
  }
  std::ofstream(file("sample.dbf")) << readAll(VANTREL_SOURCE_DIR "/app/resources/sample.dbf");
  ASSERT_EQ(runPython("import openpyxl,sys\n"
                      "b=openpyxl.Workbook()\n"
                      "for r in [['FirstName','Last_Name','Street','Town','St','Zip Code','Phone'],\n"
                      "          ['Ann','Avery','1 Elm St','Ames','IA','50010','515-555-0100']]: b.active.append(r)\n"
                      "b.save(sys.argv[1])\nprint('ok')\n",
                      file("BOOK.xlsx")),
            "ok\n");
  ASSERT_TRUE(start(""));
  app->WriteProfileInt("System Program Options", "AutoFormat", 1);
  // Output field ids: company 0, address 1, city 5, state 6, zip 7, phone 43, first 49, last 50.
  struct Case {
    const char* list;
    std::vector<int32_t> mapped;
  } cases[] = {
      {"sample.dbf", {0, 1, 5, 6, 7, 49, 50}},
      {"BOOK.xlsx", {1, 5, 6, 43, 49, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    ASSERT_NE(app->OpenDocumentFile(file(c.list).c_str()), nullptr);
    FileObject* list = document()->GetFileObject();
    std::vector<int32_t> mapped;
    for (int32_t id = 0; id < 104; ++id)
      if (list->IsFieldMapped(id)) mapped.push_back(id);
    EXPECT_EQ(mapped, c.mapped);
    // Browse now opens on the mapped fields instead of asking for a format.
    bool browsed = false;
    driver.answerNextDialog([&](uitest::Driver&, const uitest::DialogInfo& info) {
      browsed = info.caption.rfind("Browse - ", 0) == 0;
      ::EndDialog(info.dialog, IDCANCEL);
    });
    view()->SendMessage(WM_COMMAND, ID_LIST_BROWSE);
    driver.runUntilIdle();
    EXPECT_TRUE(browsed);
    app->CloseAllDocuments(TRUE);
  }
}

// A folder the user may not change (root's, opened as user 65534 in a child process, since
// root writes anywhere): a list there opens, its stored settings are read from a private copy
// and it can be browsed; nothing is written into the folder and the copy goes at close.
TEST_F(ListOpening, AListInAReadOnlyFolderOpensWithItsSettingsNotKept) {
  const std::string shelf = file("shelf");
  ASSERT_EQ(::mkdir(shelf.c_str(), 0755), 0);
  writeTable(shelf + "/KEPT.DBF", {{"Ann", "Ames"}, {"Bob", "Byrd"}});
  writeTable(shelf + "/FRESH.DBF", {{"Cy", "Cole"}});
  ASSERT_TRUE(start(shelf + "/KEPT.DBF"));
  mapAndStore(kCompanyId, 1);
  app->CloseAllDocuments(TRUE);
  const std::string settings = readAll(shelf + "/KEPT.RQ7");
  const std::string copies = file("tmp");
  ASSERT_EQ(::mkdir(copies.c_str(), 0700), 0);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().string().rfind(shelf, 0) != 0) {
      ASSERT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0);
    }
  ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("TMPDIR", copies.c_str(), 1);
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(10);
    struct Case {
      const char* list;
      const char* title;
      bool browses;  // only the list with a stored mapping has fields to browse
    };
    for (const Case& c : {Case{"KEPT", "KEPT (2 records)", true}, Case{"FRESH", "FRESH (1 record)", false}}) {
      SCOPED_TRACE(c.list);
      expectBox("The folder " + shelf +
                    " is read-only: the list opens read-only and its settings are not kept.\n(OLE Failed on ",
                "&OK");
      ASSERT_NE(app->OpenDocumentFile((shelf + "/" + c.list + ".DBF").c_str()), nullptr);
      EXPECT_EQ(driver.pendingAnswers(), 0u);
      EXPECT_STREQ(document()->GetTitle(), c.title);
      EXPECT_EQ(document()->GetFileObject()->IsFieldMapped(kCompanyId), c.browses);
      if (c.browses) {
        std::string caption;
        driver.answerNextDialog([&](uitest::Driver&, const uitest::DialogInfo& info) {
          caption = info.caption;
          ::EndDialog(info.dialog, IDCANCEL);
        });
        view()->SendMessage(WM_COMMAND, ID_LIST_BROWSE);
        driver.runUntilIdle();
        EXPECT_EQ(caption.rfind("Browse - ", 0), 0u) << caption;
      }
      app->CloseAllDocuments(TRUE);
    }
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a check failed as user 65534; 10: could not become that user";
  EXPECT_EQ(readAll(shelf + "/KEPT.RQ7"), settings) << "the stored settings are not written";
  EXPECT_FALSE(exists(shelf + "/FRESH.RQ7"));
  EXPECT_TRUE(std::filesystem::is_empty(copies)) << "the private copies go at close";
}

TEST_F(ListOpening, AListHeldByAnotherWindowSaysSoAndKeepsTheCodeForSupport) {
  writeTable(file("HELD.DBF"), {{"Hal", "Hart"}});
  ASSERT_TRUE(start(file("HELD.DBF")));
  app->CloseAllDocuments(TRUE);
  // Another program holds the settings file as an open list does.
  int held = ::open(file("HELD.RQ7").c_str(), O_RDWR);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  expectBox("The list is open in another Vantrel window: close it there first.\n(OLE Failed on Open (0x80030020))",
            "&OK");
  EXPECT_EQ(app->OpenDocumentFile(file("HELD.DBF").c_str()), nullptr);
  ::close(held);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_NE(app->OpenDocumentFile(file("HELD.DBF").c_str()), nullptr) << "once let go, it opens";
}

class Workbook : public ListOpening {
 protected:
  void SetUp() override {
    ListOpening::SetUp();
    std::string made = judge(
        "import openpyxl,sys\n"
        "b=openpyxl.Workbook()\n"
        "s=b.active\n"
        "s.title='Customers'\n"
        "for r in [['Name','Zip'],['Ann','12345'],['Bob','54321'],['Cy','11111']]: s.append(r)\n"
        "o=b.create_sheet('Orders')\n"
        "for r in [['Order','Name'],['1','Ann']]: o.append(r)\n"
        "b.save(sys.argv[1]+'/TWO.xlsx')\n"
        "del b['Orders']\n"
        "b.save(sys.argv[1]+'/ONE.xlsx')\n"
        "print('ok')\n",
        folder);
    ASSERT_EQ(made, "ok\n") << "python3-openpyxl is needed";
  }
  // Answers the chooser with the row of that text, or with Cancel for an empty text.
  void choose(const std::string& table, std::vector<std::string>* shown) {
    driver.answerNextDialog([this, table, shown](uitest::Driver& d, const uitest::DialogInfo& info) {
      EXPECT_EQ(info.caption, "Select a table");
      HWND box = d.find(info.dialog, OdbcListObj::IDC_TABLE_LIST);
      for (LRESULT i = 0, n = ::SendMessageA(box, LB_GETCOUNT, 0, 0); i < n; ++i) {
        char text[256] = {};
        ::SendMessageA(box, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        shown->push_back(text);
      }
      if (table.empty()) {
        d.click(d.findByText(info.dialog, "&Cancel"));
        return;
      }
      d.choose(box, table);
      d.click(d.findByText(info.dialog, "&OK"));
    });
  }
};

TEST_F(Workbook, OneSheetOpensWithoutAskingAndTwoLetTheUserChoose) {
  ASSERT_TRUE(start(""));
  ASSERT_NE(app->OpenDocumentFile(file("ONE.xlsx").c_str()), nullptr);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_STREQ(document()->GetTitle(), "ONE (3 records)");
  app->CloseAllDocuments(TRUE);

  std::vector<std::string> shown;
  choose("Orders$", &shown);
  ASSERT_NE(app->OpenDocumentFile(file("TWO.xlsx").c_str()), nullptr);
  EXPECT_EQ(shown, (std::vector<std::string>{"Customers$", "Orders$"}));
  EXPECT_STREQ(document()->GetTitle(), "TWO (1 record)");
  app->CloseAllDocuments(TRUE);
}

TEST_F(Workbook, CancellingTheChooserOpensNothingAndLeavesNoSettingsFile) {
  ASSERT_TRUE(start(""));
  std::vector<std::string> shown;
  choose("", &shown);
  EXPECT_EQ(app->OpenDocumentFile(file("TWO.xlsx").c_str()), nullptr);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(app->GetOpenDocumentCount(), 0);
  EXPECT_FALSE(exists(file("TWO.RQ7")));
}

class DelimitedList : public ListOpening {
 protected:
  void SetUp() override {
    ListOpening::SetUp();
    std::ofstream(file("LIST.CSV"), std::ios::binary)
        << "FIRST,LAST,CITY\r\nIda,Irwin,Ames\r\nJo,Judd-Jacobsen,Bend\r\nKit,Kane,Cody\r\nLee,Lutz,Dover\r\n";
  }
  void answerSave(const std::string& typed) {
    driver.answerNextDialog([typed](uitest::Driver& d, const uitest::DialogInfo& info) {
      HWND edit = ::GetDlgItem(info.dialog, AFX_IDC_FILE_NAME);
      if (typed.empty()) {
        d.click(::GetDlgItem(info.dialog, IDCANCEL));
        return;
      }
      ::SetWindowTextA(edit, "");
      d.type(edit, typed);
      d.click(::GetDlgItem(info.dialog, IDOK));
    });
  }
};

TEST_F(DelimitedList, ConvertedIntoADbaseTableThatOpensAndBecomesTheProcessedFile) {
  ASSERT_TRUE(start(""));
  expectBox("You must convert your CSV to DBF in order for Vantrel to process it.", "&Yes");
  answerSave(file("CONVERTED"));  // typed without an extension
  ASSERT_NE(app->OpenDocumentFile(file("LIST.CSV").c_str()), nullptr);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  CKR8W32Doc* doc = document();
  ASSERT_NE(doc, nullptr);
  EXPECT_STREQ(doc->GetTitle(), "CONVERTED (5 records)");
  EXPECT_EQ(doc->GetFileObject()->GetFileClass(), FileObject::kDbaseClass);
  EXPECT_STREQ(doc->GetListPath(), file("CONVERTED.RQ7").c_str());
  app->CloseAllDocuments(TRUE);
  std::string table = judge(
      "import dbfread,sys\n"
      "t=dbfread.DBF(sys.argv[1])\n"
      "print([(f.name,f.type,f.length) for f in t.fields])\n"
      "for r in t: print(list(r.values()))\n",
      file("CONVERTED.dbf"));
  EXPECT_EQ(table,
            "[('FIELD1', 'C', 5), ('FIELD2', 'C', 13), ('FIELD3', 'C', 5)]\n['FIRST', 'LAST', 'CITY']\n"
            "['Ida', 'Irwin', 'Ames']\n['Jo', 'Judd-Jacobsen', 'Bend']\n['Kit', 'Kane', 'Cody']\n['Lee', 'Lutz', 'Dover']\n");
  EXPECT_NE(readAll(file("VT_DAT.xml")).find(file("CONVERTED.dbf")), std::string::npos) << readAll(file("VT_DAT.xml"));
  ProcessedFolderStore store;
  ASSERT_TRUE(store.ReadCurrentFile("VT_DAT.xml"));
  EXPECT_STREQ(store.GetCurrentFile(), file("CONVERTED.dbf").c_str());
}

// A click on Cancel while a long list converts, as the user makes it between two records.
uitest::Driver* clicking = nullptr;
void CALLBACK clickCancelOfTheConversion(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = ::GetActiveWindow();
  char caption[64] = {};
  ::GetWindowTextA(dialog, caption, sizeof caption);
  if (std::string(caption) != "File Convert") return;
  // Until the screen shows, its button takes no click: the timer tries again.
  HWND cancel = ::GetDlgItem(dialog, IDCANCEL);
  if (!::IsWindowVisible(cancel)) return;
  ::KillTimer(nullptr, timer);
  clicking->click(cancel);
}

TEST_F(DelimitedList, CancelDuringTheRunAsksAndYesLeavesNoTableWhileNoGoesOn) {
  {
    std::ofstream out(file("LONG.CSV"), std::ios::binary);
    out << "FIRST,LAST,CITY\r\n";
    for (int i = 0; i < 20000; ++i) out << "Name" << i << ",Last" << i % 97 << ",City" << i % 7 << "\r\n";
  }
  ASSERT_TRUE(start(""));
  clicking = &driver;
  struct Case {
    int answer;
    bool opened;
  } cases[] = {{IDYES, false}, {IDNO, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer == IDYES ? "Yes" : "No");
    expectBox("Would you like to convert to DBF now?", "&Yes");
    answerSave(file("LONG.dbf"));
    bool asked = false;
    driver.answerNextMessageBox([&](const uitest::DialogInfo& box) {
      asked = box.text == "Do you want to cancel?";
      return c.answer;
    });
    // The timer looks for the running screen every millisecond: Cancel is clicked as soon as the
    // screen is up, however fast the records go.
    UINT_PTR timer = ::SetTimer(nullptr, 0, 1, clickCancelOfTheConversion);
    CDocument* doc = app->OpenDocumentFile(file("LONG.CSV").c_str());
    ::KillTimer(nullptr, timer);
    EXPECT_TRUE(asked);
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    EXPECT_EQ(doc != nullptr, c.opened);
    EXPECT_EQ(exists(file("LONG.dbf")), c.opened);
    if (c.opened && document()) {
      EXPECT_STREQ(document()->GetTitle(), "LONG (20001 records)");
    }
    app->CloseAllDocuments(TRUE);
  }
  clicking = nullptr;
}

TEST_F(DelimitedList, ATableThatOutgrowsTheFileSizeLimitIsReportedAndLeavesNothing) {
  {
    std::ofstream out(file("WIDE.CSV"), std::ios::binary);
    out << "FIRST,LAST,CITY\r\n";
    for (int i = 0; i < 3000; ++i) out << "Name" << i << ",Last" << i % 97 << ",City" << i % 7 << "\r\n";
  }
  ASSERT_TRUE(start(""));
  expectBox("Would you like to convert to DBF now?", "&Yes");
  answerSave(file("WIDE.dbf"));
  std::string shown;
  driver.answerNextMessageBox([&](const uitest::DialogInfo& box) {
    shown = box.caption + ": " + box.text;
    return IDOK;
  });
  // Writes past 32 KB fail (EFBIG) instead of ending the process.
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit limit = previous;
  limit.rlim_cur = 32 * 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  CDocument* doc = app->OpenDocumentFile(file("WIDE.CSV").c_str());
  ::setrlimit(RLIMIT_FSIZE, &previous);
  EXPECT_EQ(doc, nullptr);
  // Where the write fails depends on the table's buffering: a record, or the table's end.
  EXPECT_TRUE(shown.rfind("Error: Can Not Write Record '", 0) == 0 || shown == "Error: File could not be created") << shown;
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_FALSE(exists(file("WIDE.dbf")));
  EXPECT_FALSE(exists(file("WIDE.RQ7")));
  EXPECT_EQ(app->GetOpenDocumentCount(), 0);
}

TEST_F(DelimitedList, NoTargetChosenOpensNothingAndWritesNothing) {
  ASSERT_TRUE(start(""));
  expectBox("Would you like to convert to DBF now?", "&Yes");
  answerSave("");
  EXPECT_EQ(app->OpenDocumentFile(file("LIST.CSV").c_str()), nullptr);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_EQ(app->GetOpenDocumentCount(), 0);
  EXPECT_FALSE(exists(file("LIST.RQ7")));
  EXPECT_FALSE(exists(file("LIST.dbf")));
  EXPECT_EQ(readAll(file("VT_DAT.xml")).find("CURR_FILE"), std::string::npos);
}

}  // namespace
