// The update road's matching: each returned record to the list record of its key, the nearest
// of several with the same key, the address fallback of an already-updated list, and the
// errors of broken inputs.
#include "JobStoreTestSupport.h"
#include "KeyTestSupport.h"
#include "ServicesBase.h"
#include "ServicesStore.h"

using keytest::ListTable;

namespace {

class RecordingService : public ServicesBase {
 public:
  RecordingService() : ServicesBase(nullptr) {}
  void UpdateNextRecord(int32_t record) override { applied.push_back(record); }
  std::vector<int32_t> applied;
};

struct KeyEntry {
  const char* key;
  int32_t record;
};

void WriteKeyFile(const std::string& path, std::vector<KeyEntry> entries) {
  std::string bytes;
  for (const KeyEntry& e : entries) {
    char entry[16] = {};
    strncpy(entry, e.key, 12);
    for (int b = 0; b < 4; ++b) entry[12 + b] = char((uint32_t(e.record) >> (8 * b)) & 0xFF);
    bytes.append(entry, 16);
  }
  storetest::writeFile(path, bytes);
}

class UpdateMatching : public storetest::StoreFolder {
 protected:
  void SetUp() override {
    keytest::ownRegistry();
    storetest::StoreFolder::SetUp();
    keytest::registerFakeParse(false);
    std::vector<std::vector<std::string>> rows(40, std::vector<std::string>{"1 A St", "00000"});
    list = std::make_unique<ListTable>(folder + "/LIST.DBF", std::vector<keytest::Column>{{"ADDRESS", 20}, {"ZIP", 10}},
                                       rows);
  }
  void TearDown() override {
    list.reset();
    storetest::StoreFolder::TearDown();
  }

  // The 40-entry key file: "shared" at 4, 9 and 30, "pair" at 12 and 16, "maist90210" at 7,
  // and one key of its own for every other record, in ascending key order.
  void WriteListKeys() {
    std::vector<KeyEntry> entries;
    static std::vector<std::string> own;
    own.clear();
    for (int r = 0; r < 40; ++r) own.push_back("k" + std::string(r < 10 ? "0" : "") + std::to_string(r) + "0000000");
    for (int r = 0; r < 40; ++r)
      if (r != 4 && r != 9 && r != 30 && r != 12 && r != 16 && r != 7) entries.push_back({own[size_t(r)].c_str(), r});
    entries.push_back({"maist90210", 7});
    entries.push_back({"pair000000", 12});
    entries.push_back({"pair000000", 16});
    entries.push_back({"shared0000", 4});
    entries.push_back({"shared0000", 9});
    entries.push_back({"shared0000", 30});
    WriteKeyFile(folder + "/LIST.s_k", entries);
  }

  std::vector<int32_t> Run(const std::vector<std::vector<std::string>>& updateRows, uint8_t updated, bool& ok,
                           RecordingService& job) {
    JobRecord stored = {};
    stored.SERV_TYPE_NO = 9;
    stored.IN_LIST = 40;
    stored.UPDATED = updated;
    ServicesStore store(&list->list);
    EXPECT_TRUE(store.SaveJobRecord(stored));
    ListTable update(folder + "/UD00471.DBF", {{"ORG_RECNO", 8}, {"MATCH_CD", 10}, {"ADDRESS", 20}, {"ZIP", 10}},
                     updateRows);
    update.list.Close();
    job.m_pList = &list->list;
    strcpy(job.m_szUpdateTablePath, (folder + "/vt00471.qev").c_str());
    strcpy(job.m_szKeyFilePath, (folder + "/LIST.s_k").c_str());
    EXPECT_TRUE(job.OpenUpdateFile()) << job.GetMessage();
    while (job.ReadMatchedUpdateRecord()) {
    }
    ok = !job.HasMatchError();
    return job.applied;
  }

  std::unique_ptr<ListTable> list;
};

}  // namespace

TEST_F(UpdateMatching, NearestOfSharedKeysAndTheAddressFallback) {
  WriteListKeys();
  std::vector<std::vector<std::string>> rows = {
      {"10", "shared0000", "", ""},       // returned record 9: record 9 itself
      {"26", "shared0000", "", ""},       // 25: 30 is nearest (5, against 16 and 21)
      {"15", "pair000000", "", ""},       // 14: 12 and 16 are both 2 away, the earlier wins
      {"3", "k030000000", "", ""},        // its own key
      {"8", "nosuchkey0", "Main St", "90210"},  // only the address knows it
      {"40", "shared0000", "", ""},       // 39: 30 is 9 away
  };
  bool ok = false;
  RecordingService first;
  EXPECT_EQ(Run(rows, 0, ok, first), (std::vector<int32_t>{9, 30, 12, 3, 30}));
  EXPECT_TRUE(ok);
  EXPECT_EQ(first.GetUnmatchedCount(), 1) << "the unknown code of a list not yet updated";
  RecordingService second;
  EXPECT_EQ(Run(rows, 1, ok, second), (std::vector<int32_t>{9, 30, 12, 3, 7, 30}));
  EXPECT_EQ(second.GetUnmatchedCount(), 0);
  EXPECT_EQ(second.GetUpdateRecordCount(), 6);
  EXPECT_EQ(second.GetUpdateStep(), 1);
}

TEST_F(UpdateMatching, FarCandidatesAreCountedUnmatchedAndNeverHandOutMinusOne) {
  WriteListKeys();
  bool ok = false;
  RecordingService job;
  // Returned record 500: every candidate of "shared" is at least the list's 40 records away.
  EXPECT_EQ(Run({{"501", "shared0000", "", ""}, {"5", "zzzz000000", "", ""}}, 0, ok, job), std::vector<int32_t>{});
  EXPECT_TRUE(ok);
  EXPECT_EQ(job.GetUnmatchedCount(), 2);
}

TEST_F(UpdateMatching, BrokenInputsStopTheBatchWithTheirMessage) {
  struct Case {
    std::vector<KeyEntry> keys;
    std::vector<std::string> row;
    const char* message;
  } cases[] = {
      {{}, {"1", "k000000000", "", ""}, "Can't read record from matching file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    WriteKeyFile(folder + "/LIST.s_k", c.keys);
    bool ok = true;
    RecordingService job;
    EXPECT_TRUE(Run({c.row, c.row}, 0, ok, job).empty());
    EXPECT_FALSE(ok);
    EXPECT_STREQ(job.GetMessage(), c.message);
    EXPECT_EQ(job.GetCurrentUpdateRecord(), 0);
  }
  // An update table without Org RecNo.
  WriteListKeys();
  { ListTable update(folder + "/UD00472.DBF", {{"MATCH_CD", 10}}, {{"k030000000"}}); }
  RecordingService noNumber;
  noNumber.m_pList = &list->list;
  strcpy(noNumber.m_szUpdateTablePath, (folder + "/VT00472.QEV").c_str());
  strcpy(noNumber.m_szKeyFilePath, (folder + "/LIST.s_k").c_str());
  ASSERT_TRUE(noNumber.OpenUpdateFile());
  EXPECT_FALSE(noNumber.ReadMatchedUpdateRecord());
  EXPECT_STREQ(noNumber.GetMessage(), "Can't read data from update file");
  EXPECT_TRUE(noNumber.applied.empty());
  EXPECT_EQ(noNumber.GetReturnedRecord(), -1);

  RecordingService missing;
  missing.m_pList = &list->list;
  strcpy(missing.m_szUpdateTablePath, (folder + "/UD99999.QEV").c_str());
  EXPECT_FALSE(missing.OpenUpdateFile());
  EXPECT_STREQ(missing.GetMessage(), "Can't open update file.");

  // A table cut short: the file ends inside the last record its header counts (it would open
  // with the nine records it holds whole). None is applied.
  {
    ListTable update(folder + "/UD00473.DBF", {{"ORG_RECNO", 8}, {"MATCH_CD", 10}},
                     std::vector<std::vector<std::string>>(10, std::vector<std::string>{"3", "k030000000"}));
  }
  const std::string whole = storetest::readFile(folder + "/UD00473.DBF");
  storetest::writeFile(folder + "/UD00473.DBF", whole.substr(0, whole.size() - 1 - 10));
  RecordingService cut;
  cut.m_pList = &list->list;
  strcpy(cut.m_szUpdateTablePath, (folder + "/VT00473.QEV").c_str());
  strcpy(cut.m_szKeyFilePath, (folder + "/LIST.s_k").c_str());
  EXPECT_FALSE(cut.OpenUpdateFile());
  EXPECT_STREQ(cut.GetMessage(), "Can't read data from update file");
  EXPECT_EQ(cut.GetUpdateTable(), nullptr);
  EXPECT_TRUE(cut.applied.empty());
}

TEST_F(UpdateMatching, ProgressStepsAndBatchesOfTwenty) {
  WriteListKeys();
  for (int count : {100, 250}) {
    SCOPED_TRACE(count);
    std::vector<std::vector<std::string>> rows(size_t(count), std::vector<std::string>{"3", "k030000000"});
    JobRecord stored = {};
    stored.SERV_TYPE_NO = 9;
    ServicesStore store(&list->list);
    ASSERT_TRUE(store.SaveJobRecord(stored));
    std::string name = "/UD0" + std::to_string(count) + ".DBF";
    { ListTable update(folder + name, {{"ORG_RECNO", 8}, {"MATCH_CD", 10}}, rows); }
    RecordingService job;
    job.m_pList = &list->list;
    strcpy(job.m_szUpdateTablePath, (folder + "/VT0" + std::to_string(count) + ".QEV").c_str());
    strcpy(job.m_szKeyFilePath, (folder + "/LIST.s_k").c_str());
    ASSERT_TRUE(job.OpenUpdateFile()) << job.GetMessage();
    EXPECT_EQ(job.GetUpdateStep(), count == 100 ? 1 : 2);
    EXPECT_TRUE(job.ReadMatchedUpdateRecord());
    EXPECT_EQ(job.GetCurrentUpdateRecord(), 20);
    while (job.ReadMatchedUpdateRecord()) {
    }
    EXPECT_EQ(int(job.applied.size()), count);
  }
}
