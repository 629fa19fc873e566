// cProcessor: the base of the text processors of both components: in-place operations on one
// narrow (Windows-1252) text in a caller's buffer, driven by lookup tables (cLookup).
//
// A "word" is a blank-separated token; results are rebuilt with single blanks between words.
// Every operation works within kWorkSize bytes: a text and its result stay below that size,
// and a result that would not fit is cut there (the caller's buffer must hold kWorkSize bytes
// when an operation can make its text longer). The processor owns neither its character
// tables nor its separator set.
#pragma once

namespace proclib {

class cCharTables;
class cLookup;

class cProcessor {
 public:
  enum { kWorkSize = 4096 };
  // Characters Normalize turns into blanks unless a processor sets its own.
  static const char kDefaultSeparators[];

  cProcessor();
  cProcessor(const cProcessor&) = delete;
  cProcessor& operator=(const cProcessor&) = delete;

  // Separators (the processor's own set when null) become blanks; leading and trailing blanks
  // go and every run of blanks becomes one blank.
  virtual void Normalize(char* text, const char* separators = nullptr);
  // Each word by its singular form: ...IES to ...Y, ...[HSXZ]ES loses ES, a final S goes.
  virtual void Singularize(char* text);
  // Each word the table finds becomes the value of `column` of its row, trailing blanks
  // removed. An empty value keeps the word unless allowEmpty, which removes it; either way the
  // word counts as replaced. With onlyFirst, words after the first replaced one stay.
  virtual bool ReplaceWords(char* text, cLookup* table, bool onlyFirst, int column, bool allowEmpty);
  // Every occurrence of find (ASCII case ignored) becomes the replacement; the search starts
  // again at the beginning after each replacement, or after the inserted text when the
  // replacement itself contains find, so that the call always ends.
  virtual bool ReplaceString(char* text, const char* find, const char* replacement);
  // At each word the longest run of words the table finds becomes the value of `column`.
  virtual bool ReplacePhrases(char* text, cLookup* table, bool onlyFirst, int column);
  // Whether the text begins with a key of the table (its first word must start some key);
  // wordsOut receives the key's word count and the table's current row is that key's row.
  virtual bool MatchPhrase(const char* text, cLookup* table, int* wordsOut);
  // Removes every word the table finds (only the first with onlyFirst).
  virtual bool RemoveWords(char* text, cLookup* table, bool onlyFirst);
  // Mixed case of an upper-case name text through the character tables; mode 0 writes the
  // small joining words (AND, OF, THE...) after the first word in lower case. Without
  // character tables the text is left as it is.
  virtual void MixedCase(char* text, int mode);
  virtual ~cProcessor();
  virtual void SetCharTables(cCharTables* tables);

  cCharTables* GetCharTables() const { return m_pCharTables; }
  const char* GetSeparators() const { return m_pszSeparators; }

 protected:
  cCharTables* m_pCharTables;
  const char* m_pszSeparators;

 private:
  void MixedCaseWord(const char* word, int length, bool firstWord, char previous, int mode, char* out) const;
};

}  // namespace proclib
