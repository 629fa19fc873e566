// cCaseProcessor: mixed case for the standardised address lines. A text is put in capitals,
// given mixed case by the processor's name rules, and then every word found in the "Casing"
// table takes the table's form: joining words in lower case, abbreviations, Roman numerals,
// directionals and state codes in capitals, names such as MacDonald in their own spelling.
//
// The table is built from the built-in rows and the "Casing" section of "duZari.cfg" in the
// data folder; it belongs to the processor and is not shared.
#pragma once

#include <memory>

#include "cLookup.h"
#include "cProcessor.h"

namespace proclib {
class cCharTables;
}

class cCaseProcessor : public proclib::cProcessor {
 public:
  explicit cCaseProcessor(const char* dataFolder);
  ~cCaseProcessor() override;

  void SetCharTables(proclib::cCharTables* tables) override;
  // Cases the text in place within the caller's buffer of `size` bytes (a cased form may be
  // longer than its word; words that would not fit are left out). True when at least one word
  // was replaced from the casing table.
  bool CaseText(char* text, int size);

  proclib::cLookup& GetCasingTable() { return *m_casingTable; }

 private:
  std::unique_ptr<proclib::cCharTables> m_ownTables;
  std::unique_ptr<proclib::cLookup> m_casingTable;
};
