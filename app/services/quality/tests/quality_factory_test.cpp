// The service table as the family's registered makers fill it: for every service id, the job
// class the factory makes, its service id, format keys, price line and help group.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <typeinfo>

#include "ProgramFolder.h"
#include "QualityServices.h"
#include "Serv_CASS_Data_App.h"
#include "Serv_DSF.h"
#include "Serv_DupChk.h"
#include "Serv_PhoneChk.h"
#include "Serv_NCOA.h"
#include "ServiceFactory.h"

namespace {

// Gives each test a folder of its own with a known price.ini, so the expected prices do not depend
// on the machine. The program folder is shared by the whole process, so SetUp remembers the
// earlier one and TearDown puts it back.
class QualityFactory : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quality-factory-XXXXXX";
    // mkdtemp fills in the X characters of the pattern itself, so the folder's name can be taken
    // only after this call.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    previousFolder = ProgramFolder::Get();
    ProgramFolder::Set(folder.c_str());
    // Line i: a minimum charge of 100 + i, a walk-sequence minimum of 7.
    std::ofstream prices(ProgramFolder::FileIn("price.ini"));
    // The line number serves as the service id: service 15 finds 115. The lines reach past 23, the
    // last id whose price is checked.
    for (int line = 0; line < 44; ++line) prices << (100 + line) << " 7 0 20 10 0 0\n";
    // Closing writes out buffered text before a job reads the file.
    prices.close();
    RegisterQualityServices();
  }
  // The order counts: the price file is found through the program folder, so it is deleted before
  // the old folder is set again, and rmdir removes only an empty folder.
  void TearDown() override {
    ::unlink(ProgramFolder::FileIn("price.ini").c_str());
    ProgramFolder::Set(previousFolder.c_str());
    ::rmdir(folder.c_str());
  }
  std::string folder, previousFolder;
};

// The class a job object has, by the family's class names.
std::string ClassOf(ServicesBase* job) {
  // typeid on a dereferenced null pointer would throw, so a missing job is answered first.
  if (!job) return "(none)";
  if (typeid(*job) == typeid(Serv_NCOA)) return "Serv_NCOA";
  if (typeid(*job) == typeid(Serv_DSF)) return "Serv_DSF";
  if (typeid(*job) == typeid(Serv_CASS_Data_App)) return "Serv_CASS_Data_App";
  if (typeid(*job) == typeid(Serv_DupChk)) return "Serv_DupChk";
  if (typeid(*job) == typeid(Serv_PhoneChk)) return "Serv_PhoneChk";
  // The comparisons above match the exact class, so a class derived from one of them also ends
  // here and shows up in the failure under its own type name.
  return typeid(*job).name();
}

// Format keys take two shapes in the table: a standard and advanced pair such as 36 and 37, or the
// service id itself for both, as with 16. Ids 24 and -1 are of the second shape although their
// class is Serv_NCOA, so the key cannot be told from the class alone.
TEST_F(QualityFactory, EveryServiceIdGivesItsClassFormatKeysPriceLineAndHelpGroup) {
  struct Case {
    int16_t id;
    const char* jobClass;
    int16_t standardKey, advancedKey;
    const char* helpGroup;
    bool family;  // the class is this family's
  } cases[] = {
      {0, "Serv_NCOA", 36, 37, "Serv_Group1", true},          {1, "Serv_NCOA", 36, 37, "Serv_Group1", true},
      {2, "Serv_NCOA", 36, 37, "Serv_Group1", true},          {3, "Serv_NCOA", 36, 37, "Serv_Group1", true},
      {4, "Serv_NCOA", 36, 37, "Serv_Group3", true},          {5, "Serv_Bus_PhApp", 5, 5, "Serv_Group3", false},
      {6, "Serv_Res_PhApp", 6, 6, "Serv_Group3", false},      {7, "Serv_Bus_PhApp", 7, 7, "Serv_Group3", false},
      {8, "Serv_Bus_PhApp", 8, 8, "Serv_Group3", false},      {9, "Serv_DSF", 38, 39, "Serv_Group2", true},
      {10, "Serv_NCOA", 36, 37, "Serv_Group2", true},         {11, "Serv_NCOA", 36, 37, "Serv_Group2", true},
      {12, "Serv_AddrApp", 12, 12, "Serv_Group4", false},     {13, "Serv_BusSic", 44, 45, "Serv_Group5", false},
      {14, "Serv_Consum_En", 42, 43, "Serv_Group6", false},   {15, "Serv_CASS_Data_App", 40, 41, "Serv_Group2", true},
      {16, "Serv_DupChk", 16, 16, "Serv_Group7", true},       {17, "Serv_DupChk", 17, 17, "Serv_Group7", true},
      {18, "Serv_PhoneChk", 18, 18, "Serv_Group8", true},     {19, "Serv_PhoneChk", 19, 19, "Serv_Group8", true},
      {20, "Serv_PhoneChk", 20, 20, "Serv_Group8", true},     {21, "Serv_PhoneChk", 21, 21, "Serv_Group8", true},
      {22, "Serv_NCOA", 36, 37, "Serv_Group1", true},         {23, "Serv_NCOA", 36, 37, "Serv_Group1", true},
      {24, "Serv_NCOA", 24, 24, "Serv_Group1", true},         {-1, "Serv_NCOA", -1, -1, "Serv_Group1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_STREQ(ServiceFactory::JobClassOf(c.id), c.jobClass);
    EXPECT_STREQ(ServiceFactory::HelpGroupOf(c.id), c.helpGroup);
    EXPECT_EQ(ServicesBase::FormatKeyOf(c.id, false), c.standardKey);
    EXPECT_EQ(ServicesBase::FormatKeyOf(c.id, true), c.advancedKey);
    // Each job is made with a walk-sequence order, so the price check shows both that 9 to 11 add
    // the surcharge and that the other priced ids ignore it.
    JobRecord walk = {};
    walk.WALKSEQ = 1;
    std::unique_ptr<ServicesBase> job = ServiceFactory::CreateServiceObject(c.id, nullptr, nullptr, walk);
    if (!c.family) {
      // Another family's maker need not be registered in this test; the row fails only when a
      // maker exists and yet no job came back.
      EXPECT_FALSE(ServicesBase::HasMaker(c.jobClass) && !job) << "another family's class";
      continue;
    }
    // The lines below dereference the job, so a null one must stop the test here.
    ASSERT_TRUE(job);
    EXPECT_EQ(ClassOf(job.get()), c.jobClass);
    EXPECT_EQ(job->m_nServiceId, c.id);
    EXPECT_EQ(job->GetFormatKey(), c.standardKey);
    // The price line is the service id's; 9 to 11 carry the walk-sequence surcharge.
    job->LoadServicePrice();
    // Service 10 expects 100 + 10 + 7 = 117, service 15 plain 115. Ids -1 and 24 are left out of
    // the price comparison.
    if (c.id >= 0 && c.id <= 23) {
      const bool walked = c.id >= 9 && c.id <= 11;
      EXPECT_DOUBLE_EQ(job->GetPriceRecord().jobPrice, 100 + c.id + (walked ? 7 : 0));
    }
  }
}

}  // namespace
