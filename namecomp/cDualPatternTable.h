// cDualPatternTable: how to split a name that holds two persons, by the pattern of its token
// classes ('P' prefix, 'F' first name or initial, '?' other word, '&' dual indicator).
//
// Rows come from the DualPattern section of the configuration file, then from the DualPattern
// table of the name database, in file order; the first matching row answers.
#pragma once

#include <cstdint>
#include <vector>

#include "ProcLibNames.h"

namespace namecomp {

class cDualPatternTable {
 public:
  enum { kPatternWidth = 10 };

  struct Record {
    char classes[kPatternWidth];
    char marks[kPatternWidth];
    uint8_t splitCode;
    uint8_t orderMask;
  };
  static_assert(sizeof(Record) == 22, "a dual pattern record is 22 bytes");

  // Throws cException 18 for a missing database, 33 for a missing table.
  cDualPatternTable(const char* databasePath, const char* configPath, const char* table);

  // The first record whose order mask shares a bit with the given one and whose two patterns
  // equal the given ones byte for byte (both blank-padded to 10).
  bool Match(const char* classes, const char* marks, int orderMask, int* splitCode, int* matchedMask);
  // The parser's entry point: the marks come from the word counts of the '?' groups, and each
  // mark in turn is blanked when the full marks find nothing, then all of them.
  bool Find(const char* classes, const int* wordCounts, int orderMask, int* splitCode, int* matchedMask);

  int GetMatchIndex() const { return m_nMatchIndex; }
  int GetCount() const { return int(m_records.size()); }

 private:
  void Add(const char* classes, const char* marks, int splitCode, int orderMask);

  std::vector<Record> m_records;
  int m_nMatchIndex;
};

}  // namespace namecomp
