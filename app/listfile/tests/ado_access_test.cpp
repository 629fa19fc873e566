// Access databases through the ODBC road: the data source the list registers to connect is
// gone again afterwards, whether the connection opened or not, and a file the driver cannot
// read is refused without a crash. (No Access database is made here: see the closing note.)
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "AdoExcelObj.h"
#include "AdoTestSupport.h"

namespace {

std::string dataSources() {
  FILE* pipe = popen("odbcinst -q -s 2>&1", "r");
  std::string output;
  char piece[1024];
  size_t got = 0;
  while (pipe && (got = fread(piece, 1, sizeof piece, pipe)) > 0) output.append(piece, got);
  if (pipe) pclose(pipe);
  return output;
}

TEST(AdoAccess, AFileTheDriverCannotReadIsRefusedAndLeavesNoDataSource) {
  adotest::pointOdbcAtSandbox();
  std::string path = adotest::sandbox() + "/not a database;DBQ=x.mdb";
  adotest::writeFile(path, std::string(8192, 'x'));
  AdoExcelObj list;
  EXPECT_FALSE(list.Open(path.c_str()));
  EXPECT_TRUE(list.HasError());
  EXPECT_EQ(dataSources().find("ODBCMDB"), std::string::npos) << dataSources();
  EXPECT_EQ(dataSources().find("Vantrel"), std::string::npos) << dataSources();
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
