// The change-of-address and quality services' tests' fixture: vt32 started as main starts it,
// with the program's own services (no test service), a dBase list of 30 records whose fields
// the test names, a test "price.ini", and the walks a user makes: the order to its e-mail
// package, the update from an archive the test makes out of the exported job table, the
// mapping page's ties. Outside tools judge what the program wrote.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "PackagePasswords.h"
#include "ProgramFolder.h"
#include "ProgramServices.h"
#include "UpdateRoadTestSupport.h"
#include "afxdlgs.h"

namespace qualitytest {

// A character field of the test list, and the service field it is tied to (-1: none).
struct ListField {
  const char* name;
  int width;
  int32_t serviceFieldId;
};

// The mapping page's box of each service field the tests tie.
inline int ControlIdOf(int32_t serviceFieldId) {
  static const std::map<int32_t, int> kControls = {
      {0, 202},   {1, 221},   {3, 222},   {4, 520},   {5, 205},   {6, 225},   {7, 206},  {8, 224},
      {9, 223},   {10, 203},  {11, 219},  {12, 220},  {13, 204},  {14, 218},  {19, 174}, {41, 138},
      {42, 134},  {43, 213},  {45, 260},  {47, 549},  {48, 135},  {49, 137},  {50, 136}, {51, 583},
      {52, 585},  {54, 217},  {55, 586},  {56, 587},  {57, 588},  {58, 589},  {62, 593}, {103, 7723}};
  auto found = kControls.find(serviceFieldId);
  return found == kControls.end() ? 0 : found->second;
}

// A dBase III table of character fields; row r's values by field, blank-padded.
inline void WriteDbf(const std::string& path, const std::vector<ListField>& fields,
                     const std::vector<std::vector<std::string>>& rows) {
  std::vector<wizardtest::TableColumn> columns;
  for (const ListField& f : fields) columns.push_back({f.name, f.width});
  wizardtest::writeCharacterTable(path, columns, rows);
}

class QualityRoad : public wizardtest::UpdateRoad {
 protected:
  static constexpr int kRecords = 30;
  static constexpr double kJobNumber = 1234567890.0;

  void SetUp() override {
    UpdateRoad::SetUp();
    // The program's own services, as its set-up registered them before the test service
    // took their names.
    service.reset();
    RegisterProgramServices();
    // The files beside the program (price table, job associations) are this test's own.
    ProgramFolder::Set(folder.c_str());
    // Line i prices service i: a minimum charge of 100 + i, a walk-sequence minimum of 7.
    std::ofstream prices(ProgramFolder::FileIn("price.ini"));
    for (int line = 0; line < 44; ++line) prices << (100 + line) << " 7 0 20 10 0 0\n";
  }
  void TearDown() override {
    ProgramFolder::Set(nullptr);
    UpdateRoad::TearDown();
  }

  // The list opened again and its Results command sent as the list window's menu sends it;
  // the results page's report printed to `pdfName` in the test folder: its path.
  std::string printStoredResults(const std::string& list, UINT resultsCommand, const std::string& pdfName) {
    EXPECT_NE(app->OpenDocumentFile(file(list).c_str()), nullptr);
    driver.runUntilIdle();
    view()->SyncResultsCommands();
    view()->SendMessage(WM_COMMAND, resultsCommand);
    driver.runUntilIdle();
    if (wizard() == nullptr || page() != 13) {
      ADD_FAILURE() << "the Results command did not open the results page";
      return std::string();
    }
    const std::string pdf = file(pdfName);
    answerPrintDialog(pdf);
    next();
    return pdf;
  }

  void openQualityList(const std::string& name, const std::vector<ListField>& fields,
                       const std::vector<std::vector<std::string>>& rows) {
    fields_ = fields;
    WriteDbf(file(name), fields, rows);
    ASSERT_NE(app->OpenDocumentFile(file(name).c_str()), nullptr);
    driver.runUntilIdle();
    storePurchaseOrder();
    listName = name;
  }
  // The same list written by python3-dbf with a memo field NOTEMEMO after the fields, each
  // record's memo 5,000 characters long.
  void openMemoList(const std::string& name, const std::vector<ListField>& fields,
                    const std::vector<std::vector<std::string>>& rows) {
    fields_ = fields;
    std::string spec, data;
    for (const ListField& f : fields) spec += std::string(f.name) + " C(" + std::to_string(f.width) + "); ";
    spec += "NOTEMEMO M";
    for (const auto& row : rows) {
      for (const std::string& value : row) data += value + "\t";
      data += "\n";
    }
    std::ofstream(folder + "/memo-rows.txt") << data;
    std::string output = listtest::runPython(
        "import dbf, sys\n"
        "t = dbf.Table(sys.argv[1], '" + spec + "', dbf_type='db3', codepage='cp1252')\n"
        "t.open(dbf.READ_WRITE)\n"
        "for line in open(sys.argv[2]).read().splitlines():\n"
        "    values = line.split('\\t')[:-1]\n"
        "    t.append(tuple(values) + ('memo ' * 1000,))\n"
        "t.close()\nprint('written')\n",
        file(name) + "' '" + folder + "/memo-rows.txt");
    ASSERT_NE(output.find("written"), std::string::npos) << output;
    ASSERT_NE(app->OpenDocumentFile(file(name).c_str()), nullptr);
    driver.runUntilIdle();
    storePurchaseOrder();
    listName = name;
  }
  // On the mapping page: every list field with a service field is picked and tied, those of
  // the standard set first, then, after the mode button, those of the advanced set.
  void tieFields() {
    ASSERT_EQ(page(), 3);
    std::vector<bool> tied(fields_.size(), false);
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) click(7614);
      for (size_t k = 0; k < fields_.size(); ++k) {
        if (fields_[k].serviceFieldId < 0 || tied[k]) continue;
        SCOPED_TRACE(fields_[k].name);
        int id = ControlIdOf(fields_[k].serviceFieldId);
        ASSERT_NE(id, 0) << fields_[k].serviceFieldId;
        if (!visible(id)) continue;
        selectRow(static_cast<int>(k));
        click(id);
        EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, id), BST_CHECKED) << fields_[k].name;
        tied[k] = true;
      }
    }
    for (size_t k = 0; k < fields_.size(); ++k)
      EXPECT_TRUE(tied[k] || fields_[k].serviceFieldId < 0) << fields_[k].name << " has no box";
    if (std::getenv("QUALITY_PICTURE")) driver.renderToPng(main()->m_hWnd, "/tmp/quality-page3.png");
    click(7614);
  }
  void selectRow(int row) {
    HWND list = control(199);
    // Scrolled to the row first, as a user scrolls down to a field below the list's view.
    ::SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    driver.runUntilIdle();
    RECT bounds{};
    bounds.left = LVIR_BOUNDS;
    ASSERT_TRUE(::SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds)));
    ASSERT_TRUE(driver.clickAt(list, POINT{bounds.left + 150, (bounds.top + bounds.bottom) / 2}));
  }
  // The order of the service, from the options page (the level's button clicked) through the
  // mapping to the e-mail package; the package's path.
  std::string orderToPackage(int levelButton) {
    choose(orderCommand());
    if (levelButton) click(levelButton);
    next();
    next();
    next();
    if (page() != 3) return "";
    tieFields();
    wizard()->GetJob()->SetJobNumberDraw([](int16_t) { return kJobNumber; });
    next();
    if (page() != 5) return "";
    click(650);
    next();
    return wizard() && wizard()->GetJob() ? wizard()->GetJob()->GetJobRecord().ZIP_FNAME : "";
  }
  virtual std::string orderCommand() { return "&Process/&Change of Address"; }
  // Leaves the order's last pages for the finish screen, and opens the list again.
  void finishOrder() {
    for (int i = 0; i < 3 && wizard(); ++i) next();
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
    ASSERT_NE(app->OpenDocumentFile(file(listName).c_str()), nullptr);
    driver.runUntilIdle();
  }
  // The package's job table unpacked beside the list as JOB.DBF.
  std::string unpackJobTable(const std::string& package, int16_t serviceId) {
    std::string out = folder + "/unpacked";
    ::mkdir(out.c_str(), 0700);
    std::string password = PackagePasswords::Load().ForPackage(kJobNumber, serviceId);
    std::string command = "cd '" + out + "' && /usr/bin/unzip -o -q -P " + password + " '" + package + "' >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::string found = listtest::runPython("import glob,sys\nprint(sorted(glob.glob(sys.argv[1]+'/*.DBF'))[0])\n", out);
    while (!found.empty() && (found.back() == '\n' || found.back() == '\r')) found.pop_back();
    return found;
  }
  // The update archive UD<job>.QEV beside the list: the job table with the returned values the
  // script's `returned(i, row)` gives record i, zipped with the update password.
  void writeUpdateArchive(const std::string& jobTable, const std::string& returnedFunction,
                          const std::map<std::string, std::string>& besideFiles = {}) {
    std::string number = "1234567890";
    std::string work = folder + "/update-work";
    ::mkdir(work.c_str(), 0700);
    std::string table = work + "/UD" + number + ".DBF";
    std::string script =
        "import dbfread, dbf, sys\n"
        "source = dbfread.DBF(sys.argv[1], char_decode_errors='replace')\n"
        "spec = '; '.join('%s C(%d)' % (f.name, f.length) for f in source.fields)\n"
        "out = dbf.Table(sys.argv[2], spec, dbf_type='db3', codepage='cp1252')\n"
        "out.open(dbf.READ_WRITE)\n" +
        returnedFunction +
        "for i, row in enumerate(source):\n"
        "    values = {k: (v or '') for k, v in row.items()}\n"
        "    values.update(returned(i, values))\n"
        "    out.append(tuple(values[f.name][:f.length] for f in source.fields))\n"
        "out.close()\n"
        "print('written', len(source))\n";
    std::string output = listtest::runPython(script, jobTable + "' '" + table);
    EXPECT_NE(output.find("written"), std::string::npos) << output;
    archive = folder + "/UD" + number + ".QEV";
    ::unlink(archive.c_str());
    std::string password = PackagePasswords::Load().ForUpdate(archive.c_str());
    std::string names = " UD" + number + ".DBF";
    for (const auto& beside : besideFiles) {
      std::ofstream(work + "/" + beside.first, std::ios::binary) << beside.second;
      names += " " + beside.first;
    }
    std::string command = "cd '" + work + "' && /usr/bin/zip -q -P " + password + " '" + archive + "'" + names;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  // dbfread's reading of the list: one line a record, the named fields joined by "|".
  std::string readList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "'" : ",'") + n + "'";
    return listtest::runPython("import dbfread,sys\nfor r in dbfread.DBF(sys.argv[1]):\n"
                               "    print('|'.join((r[n] or '').strip() for n in [" +
                                   list + "]))\n",
                               file(listName));
  }
  // A python script's output over the job store (its path is the argument).
  std::string readStore(const std::string& script) {
    return listtest::runPython("import xml.etree.ElementTree as ET,sys\nroot=ET.parse(sys.argv[1]).getroot()\n" + script,
                               folder + "/VT_DAT.xml");
  }

  // Next with a file-size limit on this process above the list's settings file and below its
  // memo file (openMemoList): the merge's copy of the memo file cannot be made. The wizard is
  // to say that the list is as it was.
  void nextUnderFileSizeLimit() {
    answerBox("The list is as it was; no result is stored.", IDOK);
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = saved;
    limit.rlim_cur = 100000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    next();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);
    EXPECT_EQ(wizard(), nullptr) << "the road ends at the finish screen";
    EXPECT_EQ(driver.pendingAnswers(), 0u);
  }
  // Answers the next print dialog: the PDF file typed into it, then OK.
  void answerPrintDialog(const std::string& pdf) {
    driver.answerNextDialog([pdf](uitest::Driver& d, const uitest::DialogInfo& info) {
      ::SetWindowTextA(::GetDlgItem(info.dialog, AFX_IDC_PRINT_FILE), pdf.c_str());
      d.click(::GetDlgItem(info.dialog, IDOK));
    });
  }
  // pdftotext's words of the file (or of one page), joined by single blanks.
  static std::string pdfWords(const std::string& pdf, int page = 0) {
    const std::string pages = page ? "'-f', '" + std::to_string(page) + "', '-l', '" + std::to_string(page) + "', " : "";
    return listtest::runPython(
        "import subprocess, sys\n"
        "out = subprocess.run(['pdftotext', '-layout', " + pages + "sys.argv[1], '-'], capture_output=True, text=True).stdout\n"
        "print(' '.join(out.split()))\n",
        pdf);
  }
  // pdfinfo's page sizes, "w x h" one a page.
  static std::vector<std::string> pageSizes(const std::string& pdf) {
    std::string out = listtest::runPython(
        "import subprocess, sys\n"
        "info = subprocess.run(['pdfinfo', '-f', '1', '-l', '99', sys.argv[1]], capture_output=True, text=True).stdout\n"
        "for line in info.splitlines():\n"
        "    if line.startswith('Page') and 'size:' in line:\n"
        "        print(line.split('size:')[1].split('pts')[0].strip())\n",
        pdf);
    std::vector<std::string> sizes;
    for (size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1)
      sizes.push_back(out.substr(at, end - at));
    return sizes;
  }
  // html.parser's text of an HTML file, joined by blanks.
  static std::string htmlText(const std::string& path) {
    return listtest::runPython(
        "import html.parser,sys\n"
        "class P(html.parser.HTMLParser):\n"
        "    text=[]\n"
        "    def handle_data(self, d): self.text.append(d.strip())\n"
        "p=P(); p.feed(open(sys.argv[1], encoding='cp1252').read())\n"
        "print(' '.join(t for t in p.text if t))\n",
        path);
  }

  std::vector<ListField> fields_;
  std::string listName;
};

}  // namespace qualitytest
