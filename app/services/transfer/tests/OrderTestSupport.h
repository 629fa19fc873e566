// What the order-road tests share: a folder of the test's own that is the program folder and
// holds the job store, a dBase list in it, a stand-in service that sends key, address,
// city/state/ZIP and name columns, the billing and payment of an order, and dbfread's reading
// of a table.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "JobStore.h"
#include "KeyTestSupport.h"
#include "ProgramFolder.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "objbase.h"
#include "services_wait_resources.h"
#include "zip_test_support.h"

namespace ordertest {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

inline bool exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

using zip_test::requireTool;
using zip_test::run;

// The files of a folder (not its subfolders) whose bytes hold `needle`.
inline std::vector<std::string> filesHolding(const std::string& folder, const std::string& needle) {
  std::vector<std::string> hits;
  std::string output;
  run("ls -1 '" + folder + "'", &output);
  std::istringstream names(output);
  for (std::string name; std::getline(names, name);)
    if (readFile(folder + "/" + name).find(needle) != std::string::npos) hits.push_back(name);
  return hits;
}

// The temporary files (".tmp" in their names, any case) a writer left in a folder, one a line.
inline std::string temporaryFiles(const std::string& folder) {
  std::string output;
  run("ls -1 '" + folder + "' | grep -i '\\.tmp'", &output);
  return output;
}

// A service that sends the key, address, city/state/ZIP and name columns.
class FakeService : public ServicesBase {
 public:
  FakeService() : ServicesBase(nullptr) {}
  void DefineJobFields() override {
    AddKeyFields();
    AddAddressFields();
    AddCityStateZipFields();
    AddNameFields();
  }
};

inline std::vector<keytest::Column> listColumns() {
  return {{"ADDRESS", 40}, {"CITY", 28}, {"STATE", 2}, {"ZIP", 10}, {"FIRSTNAME", 12}, {"LASTNAME", 16}};
}

inline std::vector<std::vector<std::string>> listRows(int count) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < count; ++i) {
    char zip[16], street[40];
    snprintf(zip, sizeof zip, "%05d", 2100 + i);
    snprintf(street, sizeof street, "%d Main St", 10 + i);
    rows.push_back({street, "Boston", "MA", zip, "Ann", "Lee" + std::to_string(i)});
  }
  return rows;
}

class OrderRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    keytest::ownRegistry();
    register_services_wait_resources();
    folder = keytest::newFolder("order");
    JobStore::SetStoreFolder(folder.c_str());
    writeFile(folder + "/VT_DAT.xml", "<?xml version=\"1.0\"?>\r\n<VT_DAT/>\r\n");
    ProgramFolder::Set(folder.c_str());
    CoInitialize(nullptr);
    keytest::registerFakeParse(false);
  }
  void TearDown() override {
    CoUninitialize();
    ProgramFolder::Set(nullptr);
    JobStore::SetStoreFolder(nullptr);
  }

  // The job's number and files for the list, as the wizard's first pages make them.
  void StartJob(FakeService& job, FileObject& list, int16_t serviceId, double number) {
    job.m_pList = &list;
    job.m_nServiceId = serviceId;
    job.SetJobNumberDraw([number](int16_t) { return number; });
    ASSERT_TRUE(job.MakeJobFileNames()) << job.GetMessage();
  }

  // The billing of the customer and the payment of the order, as the wizard's pages store them.
  void StoreOrderDetails(FileObject& list, int16_t method, double shipping) {
    BillingRecord billing = {};
    strcpy(billing.COMPANY, "Harbor Books");
    strcpy(billing.NAME, "Ann Lee");
    strcpy(billing.ADDRESS, "12 Main St");
    strcpy(billing.CITY, "Boston");
    strcpy(billing.STATE, "MA");
    strcpy(billing.ZIPCODE, "02108");
    strcpy(billing.EMAIL, "ann@example.com");
    strcpy(billing.CUST_NO, "C-1001");
    strcpy(billing.PHONE, "617-555-0100");
    strcpy(billing.FAX, "617-555-0101");
    ServicesStore programWide(std::string(""));
    ASSERT_TRUE(programWide.SaveBilling(billing));
    PaymentRecord payment = {};
    payment.METHOD = method;
    payment.S_H_COST = shipping;
    strcpy(payment.EXP_DATE, "12/29");
    strcpy(payment.NAME, "Ann Lee");
    strcpy(payment.ZIPCODE, "02108");
    strcpy(payment.PO_NO, method == 4 ? "PO-77" : "");
    strcpy(payment.COMNENT, "Rush, please.");
    ServicesStore store(&list);
    ASSERT_TRUE(store.SavePayment(payment));
  }

  // dbfread's reading of a table: the column names and widths, then each record's values.
  static std::string ReadWithDbfread(const std::string& path) {
    if (!requireTool("/usr/bin/python3", "python3")) return "";
    return keytest::readWithDbfread(path, "v", path + ".py", path + ".out");
  }

  std::string folder;
};

}  // namespace ordertest
