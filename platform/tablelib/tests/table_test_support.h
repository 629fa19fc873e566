// Shared by the table library's tests: a fresh folder per test under TMPDIR, raw file access
// for checking what the library wrote, small table builders, and the run of the independent
// Python judge (tests/data/dbf_check.py) under /usr/bin/python3.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kr8db32.h"

namespace tabletest {

class TableFolder {
 public:
  TableFolder() {
    const char* tmp = std::getenv("TMPDIR");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/' || c == '#' || c == ' ') c = '_';
    path_ = std::string(tmp ? tmp : "/tmp") + "/tablelib-" + name;
    std::system(("rm -rf '" + path_ + "' && mkdir -p '" + path_ + "'").c_str());
  }
  ~TableFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline bool FileExists(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0;
}

inline DBFieldDescription Field(const char* name, char type, int32_t length, int32_t decimals = 0) {
  DBFieldDescription field{};
  std::memcpy(field.name, name, strnlen(name, sizeof field.name - 1));
  field.type = type;
  field.length = length;
  field.decimals = decimals;
  return field;
}

// The mailing-list fields the interoperability tests write: every type the program creates.
inline std::vector<DBFieldDescription> SampleFields() {
  return {Field("NAME", 'C', 12), Field("AGE", 'N', 3), Field("PRICE", 'N', 9, 2),
          Field("BORN", 'D', 8),  Field("OK", 'L', 1),  Field("NOTE", 'M', 10)};
}

struct SampleRecord {
  const char* values[5];  // NAME, AGE, PRICE, BORN (MM/DD/YYYY), OK
  std::string memo;
  bool deleted;
};

// The same records as the judge's reference table (WRITTEN_RECORDS in dbf_check.py).
inline std::vector<SampleRecord> SampleRecords() {
  return {{{"Ann Smith", "42", "3.50", "02/03/2001", "T"}, "first memo\nsecond line", false},
          {{"Bob \xC9lan", "", "", "", "F"}, "", true},
          {{"Cy", "7", "-12.25", "12/31/1999", ""}, std::string(700, 'x'), false}};
}

// The judge's expected text for the sample table; the memo field's length is the variant's.
inline std::string SampleExpectation(int32_t memoLength) {
  std::string text =
      "F\tNAME\tC\t12\t0\nF\tAGE\tN\t3\t0\nF\tPRICE\tN\t9\t2\nF\tBORN\tD\t8\t0\nF\tOK\tL\t1\t0\nF\tNOTE\tM\t" +
      std::to_string(memoLength) + "\t0\n";
  text += "R\t0\tAnn Smith\t42\t3.50\t2001-02-03\tT\tfirst memo\\nsecond line\n";
  text += "R\t1\tBob \xC9lan\t\t\t\tF\t\n";
  text += "R\t0\tCy\t7\t-12.25\t1999-12-31\t\t" + std::string(700, 'x') + "\n";
  return text;
}

inline std::string JudgeScript() { return std::string(VANTREL_SOURCE_DIR) + "/platform/tablelib/tests/data/dbf_check.py"; }

// Runs the judge; the output and whether it exited 0. Fails the test when the interpreter or
// a module is missing, naming the package.
inline bool RunJudge(const std::string& arguments, std::string& output) {
  const char* python = "/usr/bin/python3";
  if (!FileExists(python)) {
    ADD_FAILURE() << "/usr/bin/python3 is missing: install python3, python3-dbf and python3-dbfread";
    return false;
  }
  if (std::system("/usr/bin/python3 -c 'import dbf, dbfread' 2>/dev/null") != 0) {
    ADD_FAILURE() << "Python modules dbf and dbfread are missing: install python3-dbf and python3-dbfread";
    return false;
  }
  std::string command = std::string(python) + " '" + JudgeScript() + "' " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  char chunk[4096];
  size_t got;
  output.clear();
  while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, got);
  return pclose(pipe) == 0;
}

}  // namespace tabletest

namespace tabletest {

// Creates the sample table of that type code through the library and fills it; the memo of a
// record with an empty memo text stays blank.
inline void WriteSampleTable(const std::string& path, int32_t typeCode) {
  std::vector<DBFieldDescription> fields = SampleFields();
  ASSERT_EQ(_DBCreateFile(path.c_str(), int32_t(fields.size()), fields.data(), typeCode), 0) << _DBGetErrorStr();
  int32_t handle = 0;
  ASSERT_EQ(_DBOpenFile(&handle, path.c_str(), DB_OPEN_BASE + typeCode), 0) << _DBGetErrorStr();
  for (const SampleRecord& record : SampleRecords()) {
    ASSERT_EQ(_DBClearBuffer(handle), 0);
    for (int32_t i = 0; i < 5; ++i) ASSERT_EQ(_DBPutFieldData(handle, i, record.values[i]), 0) << record.values[i];
    ASSERT_EQ(_DBPutMemo(handle, 5, record.memo.data(), int32_t(record.memo.size())), 0) << _DBGetErrorStr();
    int32_t number = 0;
    ASSERT_EQ(_DBPutRecord(handle, &number, DB_APPEND_RECORD), 0);
    if (record.deleted) {
      ASSERT_EQ(_DBMarkRecordInActive(handle, number), 0);
    }
  }
  ASSERT_EQ(_DBCloseFile(handle), 0);
}

}  // namespace tabletest
