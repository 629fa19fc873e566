// The update road's tests' fixture: a list whose stored job is an order of a service, the
// update archive for it beside the list, and the walks of the road from the list's banner.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "PackagePasswords.h"
#include "WizardTestSupport.h"
#include "services_screens.h"

namespace wizardtest {

class UpdateRoad : public WizardTest {
 protected:
  // A list whose stored job is an order of a service, and the update archive for it beside the
  // list: the update table (a copy of the list's records) enciphered by zip with the archive's
  // password.
  void prepare(int16_t serviceId, const std::string& name = "UPD.DBF", bool fixedLength = false) {
    if (fixedLength)
      openFixedList(name, 6);
    else
      openList(name, 6);
    ServicesStore store(document()->GetFileObject());
    JobRecord job{};
    job.SERV_TYPE_NO = serviceId;
    job.IN_LIST = 6;
    std::snprintf(job.ZIP_FNAME, sizeof job.ZIP_FNAME, "%s/VT%s.ZIP", folder.c_str(), jobNumber.c_str());
    std::snprintf(job.ORIG_FNAME, sizeof job.ORIG_FNAME, "%s", file(name).c_str());
    ASSERT_TRUE(store.SaveJobRecord(job));
    archive = folder + "/UD" + jobNumber + ".QEV";
    std::string work = folder + "/work";
    ::mkdir(work.c_str(), 0700);
    writeAddressList(work + "/UD" + jobNumber + ".DBF", 6, true);
    std::string password = PackagePasswords::Load().ForUpdate(archive.c_str());
    std::string command =
        "cd '" + work + "' && /usr/bin/zip -q -P " + password + " '" + archive + "' UD" + jobNumber + ".DBF";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  // Process > Update List, then Next on the update banner.
  void startFromTheList() {
    choose("&Process/Update &List");
    click(IDC_SERVICE_NEXT);
    ASSERT_NE(wizard(), nullptr);
  }
  void saveUpdateOptions(const UpdateOptions& options) {
    ServicesStore store(document()->GetFileObject());
    ASSERT_TRUE(store.SaveUpdateOptions(options));
  }
  JobRecord storedJob() {
    ServicesStore store(document()->GetFileObject());
    store.LoadJobRecord();
    return store.GetJobRecord();
  }
  int16_t currentUpdate(int16_t group) {
    ServicesStore store(document()->GetFileObject());
    return store.LoadCurrentUpdate(group) ? store.GetCurrentUpdate() : -1;
  }
  std::vector<int16_t> walkToResults() {
    std::vector<int16_t> pages;
    for (int i = 0; i < 5 && wizard() && page() != 13; ++i) {
      pages.push_back(page());
      next();
    }
    return pages;
  }
  // A fixed-length list of 60-byte records with line ends: FIRST 1-10, ADDRESS 11-40, CITY
  // 41-58, STATE 59-60.
  void openFixedList(const std::string& name, int records) {
    std::string out;
    for (int i = 0; i < records; ++i) {
      std::string line = "Ann" + std::to_string(i);
      line.resize(10, ' ');
      std::string address = std::to_string(10 + i) + " Main Street";
      address.resize(30, ' ');
      out += line + address + "Boston            MA\r\n";
    }
    std::ofstream(file(name), std::ios::binary) << out;
    ASSERT_NE(app->OpenDocumentFile(file(name).c_str()), nullptr);
    driver.runUntilIdle();
    storePurchaseOrder();
  }
  std::string archive;
  // The job's number; the archive test's is this process's own, as its association is.
  std::string jobNumber = "0000012345";
};

}  // namespace wizardtest
