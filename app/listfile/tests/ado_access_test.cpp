// Access databases through the ODBC road (unixODBC and Debian's MDB Tools driver), judged by
// mdb-tables and mdb-export: the database of tests/data/make_mdb.py lists its tables and reads
// its rows as those tools do, typed through the ADO layer and as list texts through the list;
// the data source registered to connect is gone again afterwards, whether the connection opened
// or not; writes are refused and leave the file's bytes alone; a file the driver cannot read is
// refused without a crash.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdoExcelObj.h"
#include "AdoTestSupport.h"
#include "ado.h"
#include "ado_connection_string.h"
#include "ado_text.h"
#include "oleauto.h"

namespace {

using adotest::commandOutput;

std::string dataSources() { return commandOutput("odbcinst -q -s"); }

// The data sources odbcinst lists, one "[name]" line each.
bool noDataSourceListed() { return dataSources().find('[') == std::string::npos; }

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

// mdb-export's rows of a table: values as UTF-8, dates as "YYYY-MM-DD hh:mm:ss", logicals as
// TRUE/FALSE, nulls empty.
std::vector<std::vector<std::string>> exportedRows(const std::string& database, const std::string& table) {
  std::string output = commandOutput("mdb-export -H -Q -d '\t' -B -T '%Y-%m-%d %H:%M:%S' " + quoted(database) + " " +
                                     quoted(table));
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : split(output, '\n')) {
    std::vector<std::string> row = split(line, '\t');
    if (!line.empty() && line.back() == '\t') row.push_back(std::string());
    rows.push_back(row);
  }
  return rows;
}

// A value the ADO layer gives, written as mdb-export writes it.
std::string exportText(const _variant_t& value) {
  char text[64];
  switch (value.vt) {
    case VT_EMPTY: case VT_NULL:
      return std::string();
    case VT_BOOL:
      return value.boolVal != VARIANT_FALSE ? "TRUE" : "FALSE";
    case VT_UI1:
      return std::to_string(value.bVal);
    case VT_I2:
      return std::to_string(value.iVal);
    case VT_I4:
      return std::to_string(value.lVal);
    case VT_R8:
      std::snprintf(text, sizeof text, "%.16g", value.dblVal);
      return text;
    case VT_DATE: {
      SYSTEMTIME time = {};
      if (!VariantTimeToSystemTime(value.date, &time)) return "(no date)";
      std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", time.wYear, time.wMonth, time.wDay, time.wHour,
                    time.wMinute, time.wSecond);
      return text;
    }
    case VT_BSTR:
      return ado::utf16ToUtf8(std::u16string(value.bstrVal, SysStringLen(value.bstrVal)));
    default:
      return "(type " + std::to_string(value.vt) + ")";
  }
}

// mdb-export writes currency with four decimals and numbers in its own short form: two values
// are the same when both read whole as the same number, or when their texts are equal.
bool sameValue(const std::string& got, const std::string& exported) {
  char* gotEnd = nullptr;
  char* exportedEnd = nullptr;
  double a = std::strtod(got.c_str(), &gotEnd), b = std::strtod(exported.c_str(), &exportedEnd);
  bool numbers = !got.empty() && !exported.empty() && *gotEnd == 0 && *exportedEnd == 0;
  return numbers ? a == b : got == exported;
}

class AdoAccessDatabase : public ::testing::Test {
 protected:
  void SetUp() override { adotest::pointOdbcAtSandbox(); }

  std::vector<std::string> listedTables(AdoExcelObj& list) {
    std::vector<std::string> tables;
    for (std::string name = list.GetTableName(true); !name.empty(); name = list.GetTableName(false))
      tables.push_back(name);
    std::sort(tables.begin(), tables.end());
    return tables;
  }
};

TEST_F(AdoAccessDatabase, OpensByTheOdbcRoadWithTheTablesMdbTablesListsAndLeavesNoDataSource) {
  std::vector<std::string> expected = split(commandOutput("mdb-tables -1 " + quoted(adotest::database())), '\n');
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(expected, (std::vector<std::string>{"Customers", "Orders"}));
  AdoExcelObj list;
  ASSERT_TRUE(list.Open(adotest::database().c_str())) << list.GetErrorText();
  EXPECT_EQ(list.GetFileClass(), 7);
  EXPECT_EQ(list.GetFileSubtype(), 21);
  EXPECT_STREQ(list.GetTypeName(), "Microsoft Access");
  EXPECT_TRUE(list.IsReadOnly());
  EXPECT_EQ(listedTables(list), expected);  // the catalogue table MSysObjects is not offered
  EXPECT_TRUE(noDataSourceListed()) << dataSources();
  EXPECT_TRUE(list.Close());
}

// Every value the ADO layer fetches, in its own type, equals mdb-export's; the one exception is
// a date before 1900, which the driver cannot give (mdb-export shows it as day 0 of January
// 1900): it reads as no date rather than a wrong one.
TEST_F(AdoAccessDatabase, TypedValuesEqualMdbExports) {
  for (const char* name : {"Customers", "Orders"}) {
    SCOPED_TRACE(name);
    std::vector<std::vector<std::string>> expected = exportedRows(adotest::database(), name);
    for (std::vector<std::string>& row : expected)
      for (std::string& value : row)
        if (value.compare(0, 11, "1900-01-00 ") == 0) value.clear();
    _ConnectionPtr connection;
    _RecordsetPtr records;
    ASSERT_EQ(connection.CreateInstance(__uuidof(Connection)), S_OK);
    ASSERT_EQ(records.CreateInstance(__uuidof(Recordset)), S_OK);
    try {
      connection->Open(("Provider=Microsoft.Jet.OLEDB.4.0; Data Source=" + ado::quoteConnectionValue(adotest::database())).c_str(),
                       "", "", adConnectUnspecified);
      EXPECT_TRUE(noDataSourceListed()) << dataSources();
      records->Open((std::string("select * from [") + name + "]").c_str(), connection, adOpenKeyset, adLockOptimistic,
                    adCmdText);
      ASSERT_EQ(records->GetRecordCount(), static_cast<long>(expected.size()));
      for (size_t row = 0; !records->GetadoEOF(); records->MoveNext(), ++row) {
        FieldsPtr fields = records->GetFields();
        ASSERT_EQ(static_cast<size_t>(fields->GetCount()), expected[row].size());
        for (long i = 0; i < fields->GetCount(); ++i) {
          std::string got = exportText(fields->GetItem(i)->GetValue());
          EXPECT_TRUE(sameValue(got, expected[row][static_cast<size_t>(i)]))
              << "row " << row << " column " << i << ": " << got << " where mdb-export gives " << expected[row][static_cast<size_t>(i)];
        }
      }
      records->Close();
      connection->Close();
    } catch (const _com_error& error) {
      FAIL() << static_cast<const char*>(error.Description());
    }
  }
}

// The list's texts follow the list rules: numbers as digits or "%f", dates "MM/DD/YYYY" with the
// time when it is not midnight, logicals T/F, texts in Windows-1252, each cut at the column's
// length: a date's 8 bytes, a number's whole text (a long's 4 bytes would make 12345 "1234").
TEST_F(AdoAccessDatabase, TheListReadsItsRowsAsListTexts) {
  AdoExcelObj list;
  ASSERT_TRUE(list.Open(adotest::database().c_str())) << list.GetErrorText();
  ASSERT_TRUE(list.OpenTable("Customers")) << list.GetErrorText();
  list.BuildFieldMap();
  ASSERT_EQ(list.GetRecordCount(), 5);
  struct Column {
    const char* name;
    char letter;
    int32_t length;
  };
  const Column columns[] = {{"CustomerId", 'N', 11}, {"Name", 'C', 100}, {"Joined", 'D', 8},
                            {"Active", 'L', 2},      {"Visits", 'N', 6}, {"Balance", 'N', 32}};
  ASSERT_EQ(list.GetFieldCount(), 6);
  for (int16_t i = 0; i < 6; ++i) {
    EXPECT_STREQ(list.GetFieldName(i), columns[i].name);
    EXPECT_EQ(list.GetFieldType(i), columns[i].letter) << columns[i].name;
    EXPECT_EQ(list.GetFieldLength(i), columns[i].length) << columns[i].name;
  }
  const std::vector<std::vector<std::string>> rows = {
      {"1", "Anna Berg", "01/25/20", "T", "12", "2.500000"},
      {"2", "Bj\xF6rn Ek", "01/25/20", "F", "-3", "-1234.750000"},
      {"3", "Caf\xE9 \x80 Dahl", "12/31/19", "T", "0", "0"},
      {"4", "", "", "F", "", ""},
      {"5", "Eva Falk", "", "T", "32767", "100000000000000000000.000000"},
  };
  auto row = [&] {
    std::vector<std::string> values;
    for (int16_t i = 0; i < 6; ++i) {
      char value[256];
      EXPECT_TRUE(list.GetField(i, value)) << i;
      values.push_back(value);
    }
    return values;
  };
  list.Reset();
  for (const std::vector<std::string>& expected : rows) {
    ASSERT_TRUE(list.ReadNext());
    EXPECT_EQ(row(), expected) << list.GetCurrentIndex();
  }
  EXPECT_FALSE(list.ReadNext());
  // The driver reads forward only; the kept rows still go back and jump.
  ASSERT_TRUE(list.ReadPrevious());
  EXPECT_EQ(row(), rows[3]);
  ASSERT_TRUE(list.ReadRecord(1));
  EXPECT_EQ(row(), rows[1]);
  ASSERT_TRUE(list.ReadRecord(4));
  EXPECT_EQ(row(), rows[4]);
  ASSERT_TRUE(list.ReadRecord(0));
  EXPECT_EQ(row(), rows[0]);
  // A long text reads whole up to the callers' area.
  ASSERT_TRUE(list.OpenTable("Orders")) << list.GetErrorText();
  list.BuildFieldMap();
  ASSERT_EQ(list.GetFieldType(4), 'M');
  ASSERT_TRUE(list.ReadRecord(0));
  char note[256];
  ASSERT_TRUE(list.GetField(4, note));
  std::string longNote;
  for (int i = 0; i < 20; ++i) longNote += "Leave at the door, ";
  EXPECT_EQ(std::string(note), longNote.substr(0, std::min<size_t>(longNote.size(), std::min(255, list.GetFieldLength(4)))));
  EXPECT_TRUE(noDataSourceListed()) << dataSources();
}

TEST_F(AdoAccessDatabase, WritesAreRefusedAndTheFileStaysAsItWas) {
  std::string path = adotest::sandbox() + "/refused.mdb";
  adotest::writeFile(path, adotest::readFile(adotest::database()));
  std::string before = adotest::readFile(path);
  AdoExcelObj list;
  ASSERT_TRUE(list.Open(path.c_str())) << list.GetErrorText();
  ASSERT_TRUE(list.OpenTable("Customers")) << list.GetErrorText();
  list.BuildFieldMap();
  ASSERT_TRUE(list.ReadRecord(0));
  EXPECT_FALSE(list.PutField(1, "Changed"));
  EXPECT_TRUE(list.HasError());
  EXPECT_FALSE(std::string(list.GetErrorText()).empty());
  EXPECT_FALSE(list.DeleteRecord());
  EXPECT_FALSE(list.AppendBlankRecord());
  EXPECT_EQ(list.GetRecordCount(), 5);
  char value[256];
  ASSERT_TRUE(list.GetField(1, value));
  EXPECT_STREQ(value, "Anna Berg");
  EXPECT_TRUE(list.Close());
  EXPECT_EQ(adotest::readFile(path), before);
  EXPECT_TRUE(noDataSourceListed()) << dataSources();
}

// A path holding ';', '=', braces and quotes stays one attribute of the data source.
TEST_F(AdoAccessDatabase, APathWithConnectionStringSyntaxOpensTheDatabaseItNames) {
  std::string path = adotest::sandbox() + "/odd;DBQ=other.mdb {x} 'y' \"z\".mdb";
  adotest::writeFile(path, adotest::readFile(adotest::database()));
  AdoExcelObj list;
  ASSERT_TRUE(list.Open(path.c_str())) << list.GetErrorText();
  EXPECT_EQ(listedTables(list), (std::vector<std::string>{"Customers", "Orders"}));
  ASSERT_TRUE(list.OpenTable("Orders")) << list.GetErrorText();
  EXPECT_EQ(list.GetRecordCount(), 2);
  EXPECT_TRUE(noDataSourceListed()) << dataSources();
}

TEST(AdoAccess, AFileTheDriverCannotReadIsRefusedAndLeavesNoDataSource) {
  adotest::pointOdbcAtSandbox();
  std::string path = adotest::sandbox() + "/not a database;DBQ=x.mdb";
  adotest::writeFile(path, std::string(8192, 'x'));
  AdoExcelObj list;
  EXPECT_FALSE(list.Open(path.c_str()));
  EXPECT_TRUE(list.HasError());
  EXPECT_TRUE(noDataSourceListed()) << dataSources();
}

TEST(AdoAccess, AnAccessListIsReadOnly) {
  AdoExcelObj list;
  // The kind comes from the extension; writes are refused before the provider is asked.
  EXPECT_FALSE(list.Open((adotest::sandbox() + "/missing.accdb").c_str()));
  EXPECT_EQ(AdoExcelObj::TypeLetter(adDBTimeStamp, true), 'D');
  EXPECT_EQ(AdoExcelObj::TypeLetter(adLongVarWChar, true), 'M');
  EXPECT_EQ(AdoExcelObj::TypeLetter(adLongVarWChar, false), 'C');
  EXPECT_EQ(AdoExcelObj::TypeLetter(adLongVarBinary, false), '?');
  EXPECT_EQ(AdoExcelObj::TypeLetter(adError, false), 'X');
  EXPECT_EQ(AdoExcelObj::TypeLetter(adCurrency, true), '?');
}

}  // namespace
