// cRazidOzizuv: the suites of firms at a building's default ZIP+4 and delivery point, from
// vkRazidOzizuv.db (tables SF_Info, its first column the data date MMDDYYYY, and SF_Suite with
// vkName, vkParsedSuiteRange, vkZip, vkDefaultPlus4, vkDefaultDpb). The database is a plain
// SQLite file opened read-only, without any key.
//
// Lookup collects the rows of the point (names of at most 30 characters, ranges of at most 10)
// and picks the one range whose name matches the firm name or the last name: exactly, then by
// containing it, then by a close word skeleton. ZIP, add-on and delivery point must be digits of
// their lengths (5, 4, 2) and are bound as values, never written into the statement.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "CppSQLite3DB.h"

class cRazidOzizuv {
 public:
  enum { kRangeWidth = 10, kNameWidth = 30 };

  cRazidOzizuv() = default;
  ~cRazidOzizuv();
  cRazidOzizuv(const cRazidOzizuv&) = delete;
  cRazidOzizuv& operator=(const cRazidOzizuv&) = delete;

  bool Open(const char* path);
  bool IsOpen() const { return m_bOpened; }
  // `deliveryPoint` null: the rows of the ZIP and add-on whatever their delivery point.
  std::string Lookup(const char* zip, const char* addon, const char* deliveryPoint, const char* firm,
                     const char* lastName);
  const std::string& GetMessage() const { return m_message; }
  const std::string& GetDataDate() const { return m_dataDate; }

  bool QuerySuites(const char* zip, const char* addon, const char* deliveryPoint);
  int MatchName(const std::string& firm, const std::string& lastName);
  int MatchExact(const std::string& text);
  int MatchContains(const std::string& text);
  int MatchNear(const std::string& text);
  void ClearResults() { m_pairs.clear(); }
  // The (suite name, unit range) rows of the last QuerySuites, in the database's order.
  const std::vector<std::pair<std::string, std::string>>& GetSuites() const { return m_pairs; }
  static std::string LowerCopy(const char* text);

 private:
  template <typename Matches>
  int MatchBy(const std::string& text, Matches matches);

  std::string m_resultRange;
  std::string m_dataDate;
  std::string m_message;
  proclib::CppSQLite3DB m_database;
  bool m_bOpened = false;
  // Name and range of each row kept, both trimmed.
  std::vector<std::pair<std::string, std::string>> m_pairs;
};
