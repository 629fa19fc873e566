// What the library writes, judged by Python's dbfread and dbf modules, in every variant; and
// what the dbf module writes, read back through the library.
#include "table_test_support.h"

using namespace tabletest;

namespace {

struct Variant {
  int32_t typeCode;
  int32_t memoLength;
  bool dbfModuleReads;  // the dbf module knows no dBase IV tables and no 0x03 table with memos
};

void PrintTo(const Variant& variant, std::ostream* out) { *out << "type code " << variant.typeCode; }

class WrittenTable : public ::testing::TestWithParam<Variant> {};

std::string Judge(const std::string& table, const std::string& expected, const char* module) {
  std::string output;
  bool same = RunJudge("check '" + table + "' '" + expected + "' " + module, output);
  return same ? "same" : output;
}

}  // namespace

TEST_P(WrittenTable, ReadsTheSameInBothModules) {
  const Variant variant = GetParam();
  TableFolder folder;
  std::string path = folder.file("sample.dbf");
  WriteSampleTable(path, variant.typeCode);
  std::string expected = folder.file("sample.expected");
  std::ofstream(expected, std::ios::binary) << SampleExpectation(variant.memoLength);
  EXPECT_EQ(Judge(path, expected, "dbfread"), "same");
  if (variant.dbfModuleReads) {
    EXPECT_EQ(Judge(path, expected, "dbf"), "same");
  }
}

INSTANTIATE_TEST_SUITE_P(EachVariant, WrittenTable,
                         ::testing::Values(Variant{1, 10, true}, Variant{2, 10, false}, Variant{3, 10, false},
                                           Variant{4, 10, true}, Variant{5, 10, true}, Variant{6, 10, true},
                                           Variant{7, 4, true}, Variant{8, 10, true}, Variant{9, 10, true},
                                           Variant{10, 10, false}),
                         [](const ::testing::TestParamInfo<Variant>& info) {
                           return "Type" + std::to_string(info.param.typeCode);
                         });

// The dbf module takes the memo fields of a Visual FoxPro table the library made as text: it
// reads them as text and appends a record with a text memo, which the library then reads.
TEST(WrittenTable, VisualFoxProMemosAreTextToTheDbfModule) {
  TableFolder folder;
  std::string path = folder.file("sample.dbf");
  WriteSampleTable(path, 7);
  std::string output;
  ASSERT_TRUE(RunJudge("append '" + path + "'", output)) << output;
  int32_t handle = 0;
  ASSERT_EQ(_DBOpenFile(&handle, path.c_str(), DB_OPEN_BASE + 7), 0) << _DBGetErrorStr();
  int32_t count = 0;
  ASSERT_EQ(_DBGetRecordCount(handle, &count), 0);
  ASSERT_EQ(count, 4);
  ASSERT_EQ(_DBGetRecord(handle, 4), 0);
  char memo[64] = {};
  EXPECT_EQ(_DBGetMemo(handle, 5, memo, sizeof memo), 15);
  EXPECT_STREQ(memo, "appended by dbf");
  ASSERT_EQ(_DBGetRecord(handle, 1), 0);
  EXPECT_EQ(_DBGetMemo(handle, 5, memo, sizeof memo), 22);
  EXPECT_EQ(_DBCloseFile(handle), 0);
}

class ModuleTable : public ::testing::TestWithParam<const char*> {};

TEST_P(ModuleTable, ReadsBackThroughTheLibrary) {
  TableFolder folder;
  std::string path = folder.file("module.dbf");
  std::string output;
  ASSERT_TRUE(RunJudge("write '" + path + "' " + GetParam(), output)) << output;

  int32_t handle = 0;
  ASSERT_EQ(_DBOpenFile(&handle, path.c_str(), DB_OPEN_BASE + 6), 0) << _DBGetErrorStr();
  DBRecordInfo info{};
  ASSERT_EQ(_DBGetRecordInfo(handle, &info), 0);
  const std::vector<DBFieldDescription> fields = SampleFields();
  ASSERT_GE(info.fieldCount, int32_t(fields.size()));
  for (size_t i = 0; i < fields.size(); ++i) {
    DBFieldDescription field{};
    ASSERT_EQ(_DBGetFieldDescription(handle, int32_t(i), &field), 0);
    EXPECT_STREQ(field.name, fields[i].name);
    EXPECT_EQ(field.type, fields[i].type);
    if (field.type != 'M') {
      EXPECT_EQ(field.length, fields[i].length);
    }
    EXPECT_EQ(field.decimals, fields[i].decimals);
  }
  int32_t count = 0;
  ASSERT_EQ(_DBGetRecordCount(handle, &count), 0);
  const std::vector<SampleRecord> records = SampleRecords();
  ASSERT_EQ(count, int32_t(records.size()));
  const char* names[] = {"NAME", "AGE", "PRICE", "BORN", "OK"};
  for (int32_t n = 0; n < count; ++n) {
    SCOPED_TRACE(n);
    const SampleRecord& record = records[size_t(n)];
    ASSERT_EQ(_DBGetRecord(handle, n + 1), 0);
    EXPECT_EQ(_DBIsRecordDeleted(handle), record.deleted ? 1 : 0);
    for (int32_t f = 0; f < 5; ++f) {
      char area[DBValueAreaSize(20)] = {};
      ASSERT_GE(_DBGetNamedData(handle, names[f], area), 0);
      std::string value(area);
      value.erase(value.find_last_not_of(' ') + 1);
      value.erase(0, value.find_first_not_of(' ') == std::string::npos ? value.size() : value.find_first_not_of(' '));
      // The module writes an unknown logical as blank or '?', and a false one as F.
      if (f == 4 && value == "?") value.clear();
      EXPECT_EQ(value, record.values[f]) << names[f];
    }
    int32_t length = _DBGetMemo(handle, 5, nullptr, 0);
    ASSERT_GE(length, 0) << _DBGetErrorStr();
    std::string memo(size_t(length) + 1, '\0');
    _DBGetMemo(handle, 5, &memo[0], length + 1);
    memo.resize(size_t(length));
    EXPECT_EQ(memo, record.memo);
  }
  EXPECT_EQ(_DBCloseFile(handle), 0);
}

INSTANTIATE_TEST_SUITE_P(EachModuleType, ModuleTable, ::testing::Values("db3", "clp", "fp", "vfp"));
