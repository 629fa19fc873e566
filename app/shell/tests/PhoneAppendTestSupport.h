// What the phone and fax append's wizard tests share: a 40-record dBase list of companies and
// people with phone, fax, error and do-not-call fields, its mapping as the user makes it on the
// mapping page, the order walked to the package saved for postal mail, the job table read back
// from the package by unzip and dbfread, and the bureau's update archive made from that table.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FieldDescriptor.h"
#include "FieldList.h"
#include "PackagePasswords.h"
#include "ProgramFolder.h"
#include "Serv_PhApp_Update_Results.h"
#include "UpdateFilePageBase.h"
#include "UpdateRoadTestSupport.h"
#include "afxdlgs.h"

namespace phonetest {

using wizardtest::UpdateRoad;

constexpr int kRecords = 40;
// The list's columns, in order; the field-mapping rules beside the program map all of them but
// CALLFLAG, which the user ties to DNC Flg by a click.
struct ListColumn {
  const char* name;
  int width;
};
const ListColumn kListColumns[] = {{"COMPANY", 30}, {"FULLNAME", 30}, {"ADDRESS", 30},  {"CITY", 18},
                                   {"STATE", 2},    {"ZIP", 10},      {"PHONE", 16},    {"PHONE2", 16},
                                   {"PHONE_ERR", 1}, {"PHONE2_ERR", 1}, {"CALLFLAG", 2}};

// What the bureau returns for a list record: the numbers and the flag.
struct Returned {
  std::string phone, fax, doNotCall;
};

class PhoneAppend : public UpdateRoad {
 protected:
  // A dBase table of the given columns and rows (each row as many values as columns).
  static void writeTable(const std::string& path, const std::vector<ListColumn>& columns,
                         const std::vector<std::vector<std::string>>& rows) {
    std::vector<FieldDescriptor> fields(columns.size());
    for (size_t c = 0; c < columns.size(); ++c) {
      std::snprintf(fields[c].name, sizeof fields[c].name, "%s", columns[c].name);
      fields[c].type = 'C';
      fields[c].length = columns[c].width;
    }
    ::unlink(path.c_str());
    FileObject table;
    ASSERT_TRUE(table.Create(path.c_str(), fields.data(), int32_t(fields.size()), 1)) << path;
    for (const auto& row : rows) {
      ASSERT_TRUE(table.AppendBlankRecord());
      for (size_t c = 0; c < row.size(); ++c) ASSERT_TRUE(table.PutField(int16_t(c), row[c].c_str()));
    }
    ASSERT_TRUE(table.Close());
  }
  // The list's record i; own[i], when given, is the number it already holds.
  static std::vector<std::vector<std::string>> listRows(const std::map<int, std::string>& own = {}) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < kRecords; ++i) {
      auto phone = own.find(i);
      rows.push_back({"Firm " + std::to_string(i), "Ann Lee" + std::to_string(i), std::to_string(10 + i) + " Main St",
                      "Boston", "MA", std::to_string(2100 + i), phone == own.end() ? "" : phone->second, "", "", "",
                      ""});
    }
    return rows;
  }
  void openPhoneList(const std::string& name, const std::map<int, std::string>& own = {}) {
    writeTable(file(name), std::vector<ListColumn>(std::begin(kListColumns), std::end(kListColumns)), listRows(own));
    ASSERT_NE(app->OpenDocumentFile(file(name).c_str()), nullptr);
    driver.runUntilIdle();
    storePurchaseOrder();
  }
  // The list's stored phone choice and exemption flag, "<choice> exempt <flag>".
  std::string storedChoice() {
    ServicesStore store(document()->GetFileObject());
    store.LoadServiceSelection();
    ServiceSelection stored{};
    stored = store.NormalizeServiceSelection(stored);
    return std::to_string(stored.PHAPP_OPT) + " exempt " + std::to_string(stored.DNC_EXEMPT);
  }
  FieldList& fields() { return *document()->GetFileObject()->GetFieldList(); }
  bool checked(int id) { return ::IsDlgButtonChecked(wizard()->m_hWnd, id) == BST_CHECKED; }
  bool enabled(int id) { return control(id) && ::IsWindowEnabled(control(id)); }
  // A click on row `row` of the mapping page's list of the list's fields, scrolled into view, as
  // a user picks one.
  void selectRow(int row) {
    HWND list = control(199);
    ::SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    RECT bounds{};
    bounds.left = LVIR_BOUNDS;
    ASSERT_TRUE(::SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds)));
    ASSERT_TRUE(driver.clickAt(list, POINT{bounds.left + 150, (bounds.top + bounds.bottom) / 2}));
  }
  // The level button of a service id on the options page.
  static int levelButton(int16_t service) {
    switch (service) {
      case 6: return 7502;
      case 7: return 7503;
      case 8: return 7504;
      case 4: return 7505;
      default: return 7501;
    }
  }
  // Process > Phone & Fax Append, the level clicked, on to the mapping page; there Auto Format
  // maps the list's fields by the rules, and for the residential service CALLFLAG (row 10)
  // is tied to DNC Flg by a click.
  void walkToMapping(int16_t service, bool mapDoNotCall = true) {
    choose("&Process/&Phone && Fax Append");
    ASSERT_EQ(page(), 0);
    click(levelButton(service));
    next();
    next();
    next();
    ASSERT_EQ(page(), 3);
    click(7613);
    if (service == 6 && mapDoNotCall) {
      selectRow(10);
      click(691);
    }
  }
  // The order walked on from the mapping page and saved for postal mail (page 16 on).
  void submitForPostalMail() {
    next();
    ASSERT_EQ(page(), 5);
    click(652);
    next();
    ASSERT_EQ(page(), 16);
  }
  // The order of a service on the list, to the end of the road.
  void order(int16_t service, bool mapDoNotCall = true) {
    walkToMapping(service, mapDoNotCall);
    submitForPostalMail();
    package = wizard()->GetJob()->GetJobRecord().ZIP_FNAME;
    tableName = wizard()->GetJob()->GetJobRecord().DB_FNAME;
    jobNumberValue = wizard()->GetJob()->GetJobRecord().JOB_SN;
    serviceId = service;
    next();
    if (page() == 17) next();
    ASSERT_EQ(wizard(), nullptr);
  }
  // The list opened again (as after the bureau's mail), its numbers to be written in format 1,
  // "(617)555-1234".
  void reopenForTheUpdate(const std::string& name) {
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
    ASSERT_NE(app->OpenDocumentFile(file(name).c_str()), nullptr);
    driver.runUntilIdle();
    UpdateOptions options{};
    options.PH_FM_NO = 1;
    saveUpdateOptions(options);
  }
  // The job table unpacked from the package with the package's password.
  std::string unpackJobTable() {
    std::string out = folder + "/unpacked" + std::to_string(++unpacked);
    ::mkdir(out.c_str(), 0700);
    std::string password = PackagePasswords::Load().ForPackage(jobNumberValue, serviceId);
    std::string command = "/usr/bin/unzip -q -o -P '" + password + "' '" + package + "' -d '" + out + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::string name = tableName.substr(tableName.find_last_of("\\/") + 1);
    return out + "/" + name;
  }
  // dbfread's column names of a table, one line.
  static std::string columnsOf(const std::string& table) {
    return listtest::runPython(
        "import sys, dbfread\nprint(' '.join(dbfread.DBF(sys.argv[1]).field_names))\n", table);
  }
  // dbfread's values of some columns, a line a record, the values joined by '|'.
  static std::vector<std::string> valuesOf(const std::string& table, const std::string& columns) {
    std::string out = listtest::runPython(
        "import sys, dbfread\ncols = '" + columns + "'.split()\n"
        "for r in dbfread.DBF(sys.argv[1], char_decode_errors='replace'):\n"
        "    print('|'.join((r[c] or '').strip() for c in cols))\n",
        table);
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The update archive beside the list: the job table's rows with the returned values in PHONE,
  // PHONE2 and DNC_FLG (20 wide, so a number too long for the list comes back), zipped as
  // "UD<job>.DBF" with the update's password; cutBytes taken off the table's end (a table cut
  // short).
  void writeUpdateArchive(const std::map<int, Returned>& returned, size_t cutBytes = 0) {
    const std::string table = unpackJobTable();
    FileObject job;
    ASSERT_TRUE(job.Open(table.c_str())) << table;
    std::vector<ListColumn> columns;
    std::vector<std::string> names;
    for (int16_t c = 0; c < job.GetFieldCount(); ++c) names.push_back(job.GetFieldName(c));
    for (const char* n : {"PHONE", "PHONE2", "DNC_FLG"})
      if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    // The columns name the texts of `names`, which stays as it is from here on.
    for (const std::string& n : names) {
      int16_t at = job.FindField(n.c_str());
      int width = n == "PHONE" || n == "PHONE2" ? 20 : n == "DNC_FLG" ? 1 : at >= 0 ? job.GetFieldLength(at) : 10;
      columns.push_back({n.c_str(), width});
    }
    std::vector<std::vector<std::string>> rows;
    for (int32_t r = 0; r < job.GetRecordCount(); ++r) {
      EXPECT_TRUE(job.ReadRecord(r));
      std::vector<std::string> row;
      char recno[300] = {};
      job.GetField(job.FindField("ORG_RECNO"), recno);
      auto value = returned.find(std::atoi(recno) - 1);
      for (const std::string& n : names) {
        if (n == "PHONE" || n == "PHONE2" || n == "DNC_FLG") {
          const Returned none;
          const Returned& back = value == returned.end() ? none : value->second;
          row.push_back(n == "PHONE" ? back.phone : n == "PHONE2" ? back.fax : back.doNotCall);
          continue;
        }
        char text[300] = {};
        job.GetField(job.FindField(n.c_str()), text);
        row.push_back(text);
      }
      rows.push_back(row);
    }
    job.Close();
    std::string work = folder + "/bureau";
    ::mkdir(work.c_str(), 0700);
    archive = UpdateFilePageBase::ExpectedArchive(package.c_str());
    std::string base = archive.substr(archive.find_last_of('/') + 1);
    std::string member = base.substr(0, base.rfind('.')) + ".DBF";
    writeTable(work + "/" + member, columns, rows);
    if (cutBytes) {
      const std::string whole = listtest::readAll(work + "/" + member);
      std::ofstream(work + "/" + member, std::ios::binary) << whole.substr(0, whole.size() - cutBytes);
    }
    ::unlink(archive.c_str());
    std::string password = PackagePasswords::Load().ForUpdate(archive.c_str());
    std::string command = "cd '" + work + "' && /usr/bin/zip -q -P " + password + " '" + archive + "' '" + member + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    updateMember = work + "/" + member;
  }
  // Yes and Next on the results page: the report printed into pdf, its text as pdftotext reads
  // it, blanks collapsed. The wizard has gone.
  std::string printFromResults(const std::string& pdf) {
    driver.answerNextDialog([pdf](uitest::Driver& d, const uitest::DialogInfo& info) {
      ::SetWindowTextA(::GetDlgItem(info.dialog, AFX_IDC_PRINT_FILE), pdf.c_str());
      d.click(::GetDlgItem(info.dialog, IDOK));
    });
    click(654);
    next();
    EXPECT_EQ(wizard(), nullptr);
    return listtest::runPython(
        "import subprocess, sys\nout = subprocess.run(['pdftotext', sys.argv[1], '-'], capture_output=True, "
        "text=True).stdout\nprint(' '.join(out.split()))\n",
        pdf);
  }
  // The stored phone append result of the service.
  PhoneAppendResult storedResult(int16_t service) {
    PhoneAppendResult result{};
    Serv_PhApp_Update_Results::LoadStoredResult(document()->GetFileObject(), service, result);
    return result;
  }
  // The bytes of the list's table and settings file.
  std::string listBytes(const std::string& name) {
    std::string stem = name.substr(0, name.rfind('.'));
    return listtest::readAll(file(name)) + "|" + listtest::readAll(file(stem + ".RQ7"));
  }

  std::string package, tableName, updateMember;
  double jobNumberValue = 0;
  int16_t serviceId = 0;
  int unpacked = 0;
};

}  // namespace phonetest
