// cStreetWordCleaner: the street processor's first step on a line: its words made ready for the
// patterns and classified. Care-of lines are told apart, marks and joined or split words are
// mended (each doubtful edit under its option bit, marked applicable for the walk), Puerto Rico
// block numbers and a trailing urbanization are taken off, and every word gets its class letter
// and number kind in the working line's word table.
//
// It reads and marks the option bits of the shared reading and writes only the urbanization
// part there. Every edit of the work line keeps it within kBufferSize - 1 characters: an edit
// that would not fit is not made. One cleaner serves one processor.
#pragma once

#include <cstdint>

#include "cDictionary.h"
#include "cStreetReading.h"

namespace proclib {
class cWordList;
}

class cStreetWordCleaner : private StreetPartNames {
 public:
  // The word-type mark of a word that may stand before a route number (COUNTY ROAD 5, SR 9).
  enum { kRouteWord = 0x2000 };
  explicit cStreetWordCleaner(cStreetReading& reading);
  // The tables the words are looked up in; they outlive the cleaner.
  void Bind(cDictionary* dictionary, cDictionary* preParse);

  // False for a care-of line, whose words are left as they are.
  bool PrepareWords(proclib::cWordList& words);
  // Takes the Puerto Rico block form and, under option 23, a trailing urbanization off the
  // line; the number of shorter urbanization cuts still to be read.
  int PreparePuertoRicoWords(proclib::cWordList& words);
  void CleanPunctuation(char* line);
  // The number kind of the text's first word (0 none, 1 digits, 2 digits with an ordinal
  // ending, 3 and 4 number words, 5 digits and letters, 6 a fraction, 7 a hyphened number,
  // 8 a decimal); *wordCount the words it covers.
  int GetNumberKind(const char* text, int* wordCount);
  // The class letters of the line's words (at most kMaxClasses), with the words each covers.
  void ClassifyWords(proclib::cWordList& words, char* classes, int* counts, uint64_t* lineFlags, uint64_t* lineMask);

 private:
  bool JoinGridAddress(proclib::cWordList& words);
  bool FindPreParseReplacement(proclib::cWordList& words, int a, int* wordCount);
  int FindLeadingWordSplit(const char* word, int length);
  int FindTrailingWordSplit(const char* word, int length);
  int FindDesignatorSplit(const char* word, int length);
  bool IsSplitKey(const char* text, int length);
  // Edits of the work line that keep it within its buffer; false when the edit was not made.
  bool EditSplit(proclib::cWordList& words, int n, int position);
  bool EditReplace(proclib::cWordList& words, int n, const char* text, int count);
  void EditJoin(proclib::cWordList& words, int n);
  void EditRemove(proclib::cWordList& words, int n, int count);

  cStreetReading& m_reading;
  cDictionary* m_pDictionary;
  cDictionary* m_pPreParse;
  int32_t m_nUrbanizationWordCount;
};
