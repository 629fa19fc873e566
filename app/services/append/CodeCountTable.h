// CodeCountTable: one of the business append's two process-wide counts of the codes an update
// returned (the SIC codes, the NAICS codes). The items live in a paged array whose pages spill
// to a private folder under the temporary path (made at first use, removed with its files at
// exit); an index kept in memory finds a code's item in one step, so counting an update of a
// million records never searches the array.
//
// Count adds one record to a code's item, making the item (count 1, the description cut to 51
// characters) the first time the code is met; code 0 (a value that does not begin with digits)
// is never counted. Top orders the items by count, largest first, codes with equal counts in
// the order they were first met, and keeps at most the number asked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BusSicResult.h"

class PagedArray;

class CodeCountTable {
 public:
  static constexpr uint32_t kSizeHint = 200000;  // bytes, as the paged array takes its hint

  static CodeCountTable& Sic();
  static CodeCountTable& Naics();
  // The private folder the tables' spill files go to ("." when it could not be made).
  static std::string SpillFolder();

  CodeCountTable();
  ~CodeCountTable();
  CodeCountTable(const CodeCountTable&) = delete;
  CodeCountTable& operator=(const CodeCountTable&) = delete;

  // Empties the table; every update process starts with empty tables.
  void Clear();
  // False when the code is 0 or its new item could not be stored (it is then not counted).
  bool Count(int32_t code, const char* description);
  int32_t GetCount() const;
  // The items ordered as above, at most `keep` of them.
  std::vector<CodeCountItem> Top(size_t keep);

 private:
  std::unique_ptr<PagedArray> m_items;
  std::unordered_map<int32_t, int32_t> m_index;  // code -> item position
};

// The code a returned value gives: the number its first `digits` characters form (as atol
// reads it), 0 when they do not begin with a number.
int32_t CodeOfValue(const char* value, int digits);
