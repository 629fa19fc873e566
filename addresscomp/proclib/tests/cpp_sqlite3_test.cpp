// The SQL wrapper against a real SQLite file made by the test.
#include "CppSQLite3DB.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "TestFiles.h"

using namespace proclib;

namespace {

using proclib_test::TempFile;

// Makes the suite-finder-like table with the plain SQLite API, independent of the wrapper.
void makeDatabase(const char* path) {
  // The helper returns void because the ASSERT macros leave a function with a plain return.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path, &db), SQLITE_OK);
  // The rows cover a name with a quote (doubled inside the SQL literal) and a NULL suite; n gives
  // the tests a fixed order.
  const char* sql =
      "CREATE TABLE firms(name TEXT, suite TEXT, n INTEGER);"
      "INSERT INTO firms VALUES('ACME', '100', 1);"
      "INSERT INTO firms VALUES('O''BRIEN LAW', '2B', 2);"
      "INSERT INTO firms VALUES('ZED', NULL, 3);";
  char* error = nullptr;
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_close(db);
}

// Runs the operation and returns a copy of the exception it throws, so a test can check code and
// text in one expression. If nothing is thrown, the test is marked as failed but goes on with code
// -1.
template <typename Operation>
CppSQLite3Exception thrown(Operation operation) {
  try {
    operation();
  } catch (const CppSQLite3Exception& error) {
    return error;
  }
  ADD_FAILURE() << "no exception";
  return CppSQLite3Exception(-1, "none");
}

// Collects one column from the current row to the end. Query has already stepped to the first row,
// so the loop tests AtEnd before it calls Next. A NULL column comes back as a null pointer, which
// must not reach std::string. Afterwards the query is used up.
std::vector<std::string> column(CppSQLite3Query& query, int index) {
  std::vector<std::string> values;
  for (; !query.AtEnd(); query.Next()) {
    const char* text = query.ColumnText(index);
    values.push_back(text ? text : "<null>");
  }
  return values;
}

class CppSQLite3Test : public ::testing::Test {
 protected:
  void SetUp() override {
    makeDatabase(m_file.path());
    m_db.Open(m_file.path());
  }
  // The file is declared before the connection because members are destroyed in reverse order: the
  // connection goes first, while its file still exists.
  TempFile m_file{".db"};
  CppSQLite3DB m_db;
};

TEST_F(CppSQLite3Test, ReadsRowsInOrder) {
  CppSQLite3Query query;
  query = m_db.Query("SELECT name, suite FROM firms ORDER BY n");
  EXPECT_EQ(query.ColumnCount(), 2);
  EXPECT_EQ(column(query, 0), (std::vector<std::string>{"ACME", "O'BRIEN LAW", "ZED"}));
  query.Finish();
  CppSQLite3Query suites = m_db.Query("SELECT suite FROM firms ORDER BY n");
  EXPECT_EQ(column(suites, 0), (std::vector<std::string>{"100", "2B", "<null>"}));
}

TEST_F(CppSQLite3Test, NoRowsIsAtEndAtOnce) {
  CppSQLite3Query query = m_db.Query("SELECT name FROM firms WHERE n > 99");
  EXPECT_TRUE(query.AtEnd());
  // SQLite compiles a text with only a comment to no statement at all. This is not the same as a
  // result without rows: AtEnd throws here instead of returning true.
  CppSQLite3Query nothing = m_db.Query("-- only a comment");
  EXPECT_EQ(thrown([&] { nothing.AtEnd(); }).ErrorCode(), CPPSQLITE_ERROR);
}

TEST_F(CppSQLite3Test, ParametersAreBoundNotSpliced) {
  // The quote in the name needs no doubling, since the value never becomes part of the SQL text.
  CppSQLite3Query query = m_db.Query("SELECT suite FROM firms WHERE name = ?", {"O'BRIEN LAW"});
  EXPECT_EQ(column(query, 0), (std::vector<std::string>{"2B"}));
  // A value that would change the statement if it were part of the SQL text matches nothing.
  CppSQLite3Query injected = m_db.Query("SELECT suite FROM firms WHERE name = ?", {"x' OR '1'='1"});
  EXPECT_TRUE(injected.AtEnd());
  // A null pointer binds SQL NULL. The query uses IS because = never matches NULL; only ZED has no
  // suite, so the count is 1.
  CppSQLite3Query null = m_db.Query("SELECT count(*) FROM firms WHERE suite IS ?", {nullptr});
  EXPECT_EQ(column(null, 0), (std::vector<std::string>{"1"}));

  // Two placeholders and one value: the number of values must match the statement, otherwise the
  // query is refused.
  CppSQLite3Exception wrongCount = thrown([&] { m_db.Query("SELECT 1 WHERE ? = ?", {"a"}); });
  EXPECT_EQ(wrongCount.ErrorCode(), CPPSQLITE_ERROR);
}

TEST_F(CppSQLite3Test, MisuseThrows1000WithItsText) {
  CppSQLite3DB closed;
  CppSQLite3Exception notOpen = thrown([&] { closed.Query("SELECT 1"); });
  EXPECT_EQ(notOpen.ErrorCode(), 1000);
  EXPECT_STREQ(notOpen.ErrorMessage(), "CPPSQLITE_ERROR[1000]: Database not open");
  EXPECT_STREQ(thrown([&] { closed.Prepare("SELECT 1"); }).ErrorMessage(), "CPPSQLITE_ERROR[1000]: Database not open");

  // Two columns make 0 and 1 the valid indexes, so 2 and -1 test both sides of the range.
  CppSQLite3Query query = m_db.Query("SELECT name, suite FROM firms");
  CppSQLite3Exception badIndex = thrown([&] { query.ColumnText(2); });
  EXPECT_EQ(badIndex.ErrorCode(), 1000);
  EXPECT_STREQ(badIndex.ErrorMessage(), "CPPSQLITE_ERROR[1000]: Invalid field index requested");
  EXPECT_STREQ(thrown([&] { query.ColumnText(-1); }).ErrorMessage(),
               "CPPSQLITE_ERROR[1000]: Invalid field index requested");

  // A default-constructed query owns no statement. Every access to it throws, but Finish may still
  // be called.
  CppSQLite3Query empty;
  for (auto operation : {0, 1, 2}) {
    CppSQLite3Exception error = thrown([&] {
      if (operation == 0) empty.AtEnd();
      if (operation == 1) empty.Next();
      if (operation == 2) empty.ColumnText(0);
    });
    EXPECT_STREQ(error.ErrorMessage(), "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer") << operation;
  }
  EXPECT_NO_THROW(empty.Finish());
}

TEST_F(CppSQLite3Test, EngineErrorsCarryCodeNameAndText) {
  // An error found while compiling the statement carries only the code and its name; the missing
  // table below behaves the same way. Errors from stepping also carry SQLite's own text.
  CppSQLite3Exception syntax = thrown([&] { m_db.Query("SELEC name FROM firms"); });
  EXPECT_EQ(syntax.ErrorCode(), 1);
  EXPECT_STREQ(syntax.ErrorMessage(), "SQLITE_ERROR[1]: ") << "a failed prepare has an empty detail";

  // The second row overflows abs(): the first step works, the next one fails.
  // (The value depends on the row, so SQLite cannot evaluate it up front; no ORDER BY, which
  // would compute every row before the first.)
  const char* failsOnRow2 = "SELECT CASE WHEN n = 2 THEN abs(n - 9223372036854775807 - 3) ELSE n END FROM firms";
  // For n = 2 the argument is 2 - 9223372036854775807 - 3 = -9223372036854775808, whose absolute
  // value does not fit in 64 bits. Query runs only the first step, so row 1 can be read before the
  // error appears.
  CppSQLite3Query query = m_db.Query(failsOnRow2);
  EXPECT_STREQ(query.ColumnText(0), "1");
  CppSQLite3Exception stepError = thrown([&] { query.Next(); });
  EXPECT_EQ(stepError.ErrorCode(), 1);
  EXPECT_STREQ(stepError.ErrorMessage(), "SQLITE_ERROR[1]: integer overflow");
  EXPECT_EQ(thrown([&] { query.AtEnd(); }).ErrorCode(), 1000) << "the failed statement is gone";

  // Here the first row overflows already (1 - 9223372036854775807 - 2), so the exception comes out
  // of Query itself and not out of Next.
  CppSQLite3Exception firstStep =
      thrown([&] { m_db.Query("SELECT abs(n - 9223372036854775807 - 2) FROM firms ORDER BY n"); });
  EXPECT_STREQ(firstStep.ErrorMessage(), "SQLITE_ERROR[1]: integer overflow");

  CppSQLite3Exception missingTable = thrown([&] { m_db.Query("SELECT * FROM nowhere"); });
  EXPECT_STREQ(missingTable.ErrorMessage(), "SQLITE_ERROR[1]: ");
}

TEST_F(CppSQLite3Test, AssignmentHandsTheStatementOver) {
  CppSQLite3Query first = m_db.Query("SELECT name FROM firms ORDER BY n");
  CppSQLite3Query second;
  // The move leaves the source like a query without a statement, which throws 1000. The target
  // goes on from the same row, so it still sees all three names.
  second = std::move(first);
  EXPECT_EQ(thrown([&] { first.AtEnd(); }).ErrorCode(), 1000);
  EXPECT_EQ(column(second, 0).size(), 3u);
  // Assigning over a query finalizes its own statement first.
  second = m_db.Query("SELECT n FROM firms ORDER BY n");
  EXPECT_STREQ(second.ColumnText(0), "1");
}

TEST(CppSQLite3, OpenFailureAndCodeNames) {
  CppSQLite3DB db;
  CppSQLite3Exception error = thrown([&] { db.Open("/nonexistent-folder/x/y.db"); });
  EXPECT_EQ(error.ErrorCode(), SQLITE_CANTOPEN);
  // Only the start is compared, because the rest of the message is SQLite's own wording.
  EXPECT_EQ(std::string(error.ErrorMessage()).rfind("SQLITE_CANTOPEN[14]: ", 0), 0u) << error.ErrorMessage();

  struct Case {
    int code;
    // The table has names for SQLite's codes up to 25, for 100 and 101, and for the wrapper's own
    // 1000. 26 is a real SQLite code, yet it reads as unknown here, as does a negative number.
    const char* name;
  } cases[] = {{0, "SQLITE_OK"},   {5, "SQLITE_BUSY"},   {25, "SQLITE_RANGE"},   {26, "UNKNOWN_ERROR"},
               {100, "SQLITE_ROW"}, {101, "SQLITE_DONE"}, {1000, "CPPSQLITE_ERROR"}, {-3, "UNKNOWN_ERROR"}};
  for (const Case& c : cases) EXPECT_STREQ(CppSQLite3Exception::CodeName(c.code), c.name) << c.code;

  CppSQLite3Exception original(26, "not a database");
  CppSQLite3Exception copy(original);
  EXPECT_STREQ(copy.ErrorMessage(), "UNKNOWN_ERROR[26]: not a database");
  // Different pointers show that each exception owns its text. The copy must stay valid after the
  // original is gone, as when an exception is returned from thrown or assigned from a temporary
  // below.
  EXPECT_NE(copy.ErrorMessage(), original.ErrorMessage());
  copy = CppSQLite3Exception(5, "busy");
  EXPECT_STREQ(copy.ErrorMessage(), "SQLITE_BUSY[5]: busy");
}

TEST(CppSQLite3, NotADatabaseFails) {
  TempFile garbage(".db");
  garbage.write(std::string(4096, 'G'));
  CppSQLite3DB db;
  // SQLite does not read the file header when it opens a database, so Open succeeds on garbage and
  // the first query reports the error.
  db.Open(garbage.path());
  CppSQLite3Exception error = thrown([&] { db.Query("SELECT * FROM sqlite_master"); });
  EXPECT_EQ(error.ErrorCode(), 26);
  EXPECT_EQ(std::string(error.ErrorMessage()).rfind("UNKNOWN_ERROR[26]: ", 0), 0u) << error.ErrorMessage();
}

}  // namespace
