// The mixed case of a name part, word by word, in place: the rules of cProcessor::MixedCase
// (the same result for every text shorter than its work size) without its copies of the text
// and of every word.
#pragma once

#include <cstddef>

#include "ProcLibNames.h"

namespace proclib {
class cCharTables;
}  // namespace proclib

namespace namecomp {

class cColumn;
class cKeyFilter;
class cNameLookup;

// Mode 0 writes the small joining words (AND, OF, THE...) after the first word in lower case.
// The text is shorter than cProcessor::kWorkSize.
void MixedCaseName(const cCharTables& tables, char* text, int mode);
// What casing a word of plain capitals needs of the character tables, by character: whether its
// capital is a plain letter (through the folding) that ends no word, and the small form of its
// capital.
struct cCapitalsTables {
  void Build(const cCharTables& tables);
  bool plainCapital[256];
  unsigned char smallOfCapital[256];
  // Whether the capital of such a character is the capital of its small form and its own: the
  // word can then be cased as it is read, and put back in capitals should it prove not plain.
  bool reversible;
};

// The text in capitals through the tables, then MixedCaseName; returns the text's length when
// it was one word of plain letters, else 0. The capitals tables are built from the tables.
size_t CapitalsMixedCaseName(const cCharTables& tables, const cCapitalsTables& capitals, char* text, int mode);
size_t CapitalsMixedCaseName(const cCharTables& tables, char* text, int mode);

// ReplaceWordsByColumn of NameText.h with one lookup a word: each word the table finds becomes
// column n of its row unless that column is blank or the word itself; when a word was
// replaced, the text is rebuilt with single blanks and kept within size bytes (and true is
// returned).
// A filter, when given, is the table's (see NameKeyFilter.h).
// A word length, when given, is the text's: it is one word. A column, when given, is column n
// of the table.
bool ReplaceNameWords(char* text, size_t size, cNameLookup& table, int n, const cKeyFilter* filter = nullptr,
                      size_t wordLength = 0, const cColumn* column = nullptr);

}  // namespace namecomp
