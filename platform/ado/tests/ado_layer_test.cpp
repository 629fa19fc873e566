// The ADO layer on its own: connection strings and their quoting, the one command a recordset
// takes, the registry's live list of ODBC drivers, and the installer calls writing and removing
// a data source in unixODBC's files (checked with odbcinst -q -s).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ado.h"
#include "ado_connection_string.h"
#include "odbc_installer.h"
#include "windows.h"

namespace {

// The process id keeps test runs going on at the same time in separate folders. An unset or empty
// TMPDIR falls back to /tmp.
std::string sandbox() {
  const char* tmp = getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/ado-layer-" + std::to_string(getpid());
}

// The temporary stream closes at the end of the statement, so the text is written out before the
// next call reads the file.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::trunc) << text; }

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns what the command printed, errors included, and drops its exit status. The command
// inherits the environment set in SetUp, so odbcinst looks at the sandbox's files.
std::string run(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  std::string output;
  char piece[1024];
  size_t got = 0;
  while (pipe && (got = fread(piece, 1, sizeof piece, pipe)) > 0) output.append(piece, got);
  if (pipe) pclose(pipe);
  return output;
}

// Points unixODBC at a private folder, so that the tests neither depend on nor change the
// machine's own drivers and data sources.
class OdbcSandbox : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder may be left from the previous test in this process, so a failing mkdir is
    // ignored; both files are rewritten, and each test starts with one driver and no data source.
    mkdir(sandbox().c_str(), 0755);
    folder = sandbox() + "/odbc";
    mkdir(folder.c_str(), 0755);
    writeDrivers("[MDBTools]\nDescription=MDBTools Driver\nDriver=/usr/lib/x86_64-linux-gnu/odbc/libmdbodbc.so\n");
    writeFile(folder + "/odbc.ini", "");
    setenv("ODBCSYSINI", folder.c_str(), 1);
    // A bare file name, looked up within ODBCSYSINI, whereas ODBCINI takes a full path.
    setenv("ODBCINSTINI", "odbcinst.ini", 1);
    setenv("ODBCINI", (folder + "/odbc.ini").c_str(), 1);
  }
  void writeDrivers(const std::string& text) { writeFile(folder + "/odbcinst.ini", text); }
  // Opens the key anew on each call and returns the value names in the order they are enumerated.
  std::vector<std::string> registryDrivers() {
    std::vector<std::string> names;
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\ODBC\\ODBCINST.INI\\ODBC Drivers", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    for (DWORD i = 0;; ++i) {
      char name[256];
      // Set again on each turn, because the call replaces the buffer size with the length of the
      // name it found.
      DWORD length = sizeof name;
      if (RegEnumValueA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      names.push_back(name);
    }
    RegCloseKey(key);
    return names;
  }
  std::string folder;
};

// Keys come back in upper case, and a trailing semicolon adds no pair. Within quotes a doubled
// quote stands for one and the other kind of quote is plain text, so "a""b'c" in double quotes
// reads as a"b'c. An unclosed quote, text after the closing quote or a part with no equals sign
// makes the whole string invalid.
TEST(ConnectionString, ValuesKeepQuotedSemicolonsEqualsAndQuotes) {
  struct Case {
    std::string text;
    bool valid;
    std::map<std::string, std::string> pairs;
  };
  const std::vector<Case> cases = {
      {"Provider=MSDASQL; DSN=ODBCMDB Data Source; DATABASE=/a/b.mdb", true,
       {{"PROVIDER", "MSDASQL"}, {"DSN", "ODBCMDB Data Source"}, {"DATABASE", "/a/b.mdb"}}},
      {"Data Source=\"/x;Provider=Evil;y.xlsx\"", true, {{"DATA SOURCE", "/x;Provider=Evil;y.xlsx"}}},
      {"Data Source=\"a\"\"b'c\"", true, {{"DATA SOURCE", "a\"b'c"}}},
      {"Data Source='it''s'; ", true, {{"DATA SOURCE", "it's"}}},
      {"Data Source=\"open", false, {}},
      {"Data Source=\"a\"b", false, {}},
      {"novalue", false, {}},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::string> pairs;
    EXPECT_EQ(ado::parseConnectionString(c.text, pairs), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(pairs, c.pairs) << c.text;
    }
  }
  std::string path = "/tmp/a;b=\"c\".xlsx";
  std::map<std::string, std::string> pairs;
  ASSERT_TRUE(ado::parseConnectionString("Provider=X; Data Source=" + ado::quoteConnectionValue(path), pairs));
  EXPECT_EQ(pairs["DATA SOURCE"], path);
  // Exactly two pairs: the semicolon and equals sign inside the path did not start a third.
  EXPECT_EQ(pairs.size(), 2u);
}

// Covers an unsupported provider, a missing file, an existing file that is no workbook and a
// string that does not parse. Each must throw and leave the connection closed.
TEST(ConnectionString, UnknownProvidersAndMissingFilesDoNotConnect) {
  for (const char* text : {"Provider=SQLOLEDB; Data Source=x", "Provider=Microsoft.Jet.OLEDB.4.0; Extended Properties=Excel 8.0; Data Source=\"/no/such.xlsx\"",
                           "Provider=Microsoft.Jet.OLEDB.4.0; Extended Properties=Excel 8.0; Data Source=\"/etc/passwd\"",
                           "garbage \"here"}) {
    _ConnectionPtr connection;
    ASSERT_EQ(connection.CreateInstance(__uuidof(Connection)), S_OK);
    EXPECT_THROW(connection->Open(text, "", "", adConnectUnspecified), _com_error) << text;
    EXPECT_EQ(connection->GetState(), adStateClosed);
  }
}

// The driver file is rewritten between calls in one process, so a list kept from the first call
// would fail here. The Access driver is listed with a suffix, the PostgreSQL one under its bare
// name.
TEST_F(OdbcSandbox, TheDriverKeyIsALiveViewOfUnixOdbcsDrivers) {
  EXPECT_EQ(registryDrivers(), (std::vector<std::string>{std::string("MDBTools") + odbc_installer::kAccessDriverDisplaySuffix}));
  writeDrivers("[PostgreSQL]\nDriver=/usr/lib/psqlodbcw.so\n");
  EXPECT_EQ(registryDrivers(), (std::vector<std::string>{"PostgreSQL"}));
  writeDrivers("");
  EXPECT_TRUE(registryDrivers().empty());  // the key still opens with no driver
}

TEST_F(OdbcSandbox, TheInstallerWritesTheDataSourceTheDriverReadsAndRemovesIt) {
  std::string driver = "MDBTOOLS (MICROSOFT ACCESS DRIVER)";  // as the program upper-cases the view's name
  // Attributes are separated by NULs and end with two. The NULs are added as characters, because a
  // C string literal appended whole would stop at its first one. Braces protect the semicolon and
  // equals sign in the path, and }} stands for a single }.
  std::string attributes = std::string("DSN=ODBCMDB Data Source") + '\0' + "DBQ={/data/a;b=c}}d.mdb}" + '\0' + '\0';
  // Asserted, since the checks below read what this call wrote. The file must name the driver by
  // its own section, MDBTools, not by the upper-cased display name passed in.
  ASSERT_TRUE(SQLConfigDataSource(nullptr, ODBC_ADD_DSN, driver.c_str(), attributes.c_str()));
  std::string ini = readFile(folder + "/odbc.ini");
  EXPECT_NE(ini.find("[ODBCMDB Data Source]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Driver=MDBTools"), std::string::npos) << ini;
  // DBQ is stored as Database with the braces gone and }} reduced to }.
  EXPECT_NE(ini.find("Database=/data/a;b=c}d.mdb"), std::string::npos) << ini;
  // Asks unixODBC's own tool as well, so the entry is known to be readable outside this code.
  EXPECT_NE(run("odbcinst -q -s").find("[ODBCMDB Data Source]"), std::string::npos);
  ASSERT_TRUE(SQLRemoveDSNFromIni("ODBCMDB Data Source"));
  EXPECT_EQ(run("odbcinst -q -s").find("ODBCMDB"), std::string::npos);
  // A value that would start a line of its own, and a driver that is not installed, are refused.
  std::string injected = std::string("DSN=X") + '\0' + "DBQ=/a\n[Evil]\nDriver=/tmp/evil.so" + '\0' + '\0';
  EXPECT_FALSE(SQLConfigDataSource(nullptr, ODBC_ADD_DSN, driver.c_str(), injected.c_str()));
  EXPECT_FALSE(SQLConfigDataSource(nullptr, ODBC_ADD_DSN, "No Such Driver", attributes.c_str()));
  // The return value alone would not show whether a refused call had already written part of its
  // entry.
  EXPECT_EQ(readFile(folder + "/odbc.ini").find("Evil"), std::string::npos);
}

}  // namespace
