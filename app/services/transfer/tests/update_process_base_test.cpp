// The update processes' base: its own copy of the list's job record, taken at construction.
#include "KeyTestSupport.h"
#include "RecordFields.h"
#include "Serv_Update_Proc_Base.h"
#include "UpdateTestSupport.h"

namespace {

// A bare process over a list: the base's other two constructor arguments are null, so the list is
// all a test supplies.
class ApplyProcess : public Serv_Update_Proc_Base {
 public:
  explicit ApplyProcess(FileObject* list) : Serv_Update_Proc_Base(nullptr, list, nullptr) {}
};

class UpdateProcessBase : public updatetest::StoreFolder {};

// The job is saved with type 9, the process is built, then the same list is saved again with type
// 4. The process must still answer 9, which a record read afresh from the list would not.
TEST_F(UpdateProcessBase, TakesTheJobRecordAsStoredAtConstruction) {
  keytest::ListTable list(folder + "/LIST.DBF", {{"ADDRESS", 20}}, {{"1 A St"}});
  JobRecord stored = {};
  stored.SERV_TYPE_NO = 9;
  stored.JOB_SN = 123456;
  strcpy(stored.ORIG_FNAME, "LIST.DBF");
  {
    ServicesStore store(&list.list);
    ASSERT_TRUE(store.SaveJobRecord(stored));
  }
  ApplyProcess process(&list.list);
  stored.SERV_TYPE_NO = 4;
  {
    ServicesStore store(&list.list);
    ASSERT_TRUE(store.SaveJobRecord(stored));
  }
  EXPECT_EQ(process.GetJobRecord().SERV_TYPE_NO, 9) << "later changes do not reach the process";
  EXPECT_EQ(process.GetJobRecord().JOB_SN, 123456);
  EXPECT_STREQ(process.GetJobRecord().ORIG_FNAME, "LIST.DBF");

  keytest::ListTable fresh(folder + "/NEW.DBF", {{"ADDRESS", 20}}, {{"1 A St"}});
  // No job was saved for this second list, so each field must be zero rather than left unset.
  ApplyProcess none(&fresh.list);
  JobRecord zero = {};
  EXPECT_TRUE(storetest::sameFields(none.GetJobRecord(), zero)) << "a list without a job: all zero";
}

}  // namespace
