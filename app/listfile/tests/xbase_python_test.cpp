// Tables written by Python's dbf module, read back through xBaseObject: field names, types,
// lengths, values, deletion marks, and memo texts carried by a record copy.
#include <cstring>

#include "../../../platform/tablelib/tests/table_test_support.h"
#include "ListTestFolder.h"
#include "xBaseObject.h"

using namespace tabletest;

// One run of the test: dbfType goes into the writer's command line, and subtype is what
// GetFileSubtype has to answer after Open.
struct ModuleCase {
  const char* dbfType;  // the module's name of the variant
  int32_t subtype;      // what xBaseObject recognises in it
};

// GoogleTest finds this overload by the argument's type and names the variant in its messages
// instead of dumping the struct's bytes.
void PrintTo(const ModuleCase& c, std::ostream* out) { *out << c.dbfType; }

class xBaseModuleTable : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(xBaseModuleTable, ReadsBackTheSame) {
  ListTestFolder folder;
  std::string path = folder.file("module.dbf");
  std::string output;
  ASSERT_TRUE(RunJudge("write '" + path + "' " + GetParam().dbfType, output)) << output;

  xBaseObject table;
  ASSERT_TRUE(table.Open(path.c_str())) << table.GetErrorText();
  EXPECT_EQ(table.GetFileSubtype(), GetParam().subtype);
  const std::vector<DBFieldDescription> fields = SampleFields();
  // A table with more fields than the sample passes; the loop compares just the leading ones.
  ASSERT_GE(table.GetFieldCount(), int16_t(fields.size()));
  for (int16_t i = 0; i < int16_t(fields.size()); ++i) {
    EXPECT_STREQ(table.GetFieldName(i), fields[size_t(i)].name);
    EXPECT_EQ(table.GetFieldType(i), char(fields[size_t(i)].type));
    if (fields[size_t(i)].type != 'M') {
      EXPECT_EQ(table.GetFieldLength(i), fields[size_t(i)].length);
    }
    EXPECT_EQ(table.GetFieldDecimals(i), fields[size_t(i)].decimals);
  }

  // Memo texts: copied record by record into a table of our own, then read from there.
  std::string copyPath = folder.file("copy.dbf");
  // The second descriptor stays all zero and ends the list: Create gets the count -1 and counts up
  // to the first zero descriptor, here to 1.
  FieldDescriptor memoOnly[2] = {};
  std::strcpy(memoOnly[0].name, "NOTE");
  memoOnly[0].type = 'M';
  memoOnly[0].length = 10;
  xBaseObject copy;
  ASSERT_TRUE(copy.Create(copyPath.c_str(), memoOnly, -1, 6));

  const std::vector<SampleRecord> records = SampleRecords();
  ASSERT_EQ(table.GetRecordCount(), int32_t(records.size()));
  // Open leaves the index at 0, so ReadNext would begin with the second record; Reset puts the
  // index at -1.
  table.Reset();
  for (const SampleRecord& record : records) {
    ASSERT_TRUE(table.ReadNext());
    SCOPED_TRACE(table.GetCurrentIndex());
    EXPECT_EQ(table.IsRecordDeleted(), record.deleted);
    for (int16_t f = 0; f < 5; ++f) {
      char value[xBaseObject::kFieldTextSize];
      ASSERT_TRUE(table.GetField(f, value));
      std::string text(value);
      if (f == 4 && text == "?") text.clear();  // the module's unknown logical
      EXPECT_EQ(text, record.values[f]) << table.GetFieldName(f);
    }
    // The append makes the new record the copy's current one, and CopyMemoField stores into the
    // current record, so the append has to come first.
    ASSERT_TRUE(copy.AppendBlankRecord());
    ASSERT_TRUE(copy.CopyMemoField(table, 5, 0)) << copy.GetErrorText();
  }
  EXPECT_FALSE(table.ReadNext());
  ASSERT_TRUE(copy.Close());

  int32_t handle = 0;
  ASSERT_EQ(_DBOpenFile(&handle, copyPath.c_str(), DB_OPEN_BASE + 6), 0);
  // The library numbers records from 1, the sample vector from 0.
  for (int32_t n = 1; n <= int32_t(records.size()); ++n) {
    ASSERT_EQ(_DBGetRecord(handle, n), 0);
    // The call without a buffer answers the length alone; the second call gets one byte more for a
    // terminator, which resize then drops.
    int32_t length = _DBGetMemo(handle, 0, nullptr, 0);
    ASSERT_GE(length, 0);
    std::string memo(size_t(length) + 1, '\0');
    _DBGetMemo(handle, 0, &memo[0], length + 1);
    memo.resize(size_t(length));
    EXPECT_EQ(memo, records[size_t(n - 1)].memo);
  }
  _DBCloseFile(handle);
}

INSTANTIATE_TEST_SUITE_P(EachModuleType, xBaseModuleTable,
                         ::testing::Values(ModuleCase{"db3", 1}, ModuleCase{"clp", 1}, ModuleCase{"fp", 6},
                                           ModuleCase{"vfp", 7}),
                         [](const auto& info) { return std::string(info.param.dbfType); });
