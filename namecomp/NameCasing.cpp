// Name casing (see NameCasing.h).
#include "NameCasing.h"

#include <cstring>
#include <vector>

#include "NameRow.h"
#include "NameText.h"
#include "NameWordList.h"
#include "StackBuffer.h"
#include "cCharTables.h"

namespace namecomp {

namespace {

bool isCaseSeparator(char c) { return c == ' ' || c == ',' || c == '.'; }

// The word (length characters) folded as cCharTables::Compare folds equals the ASCII capitals.
bool foldsTo(const cCharTables& tables, const char* word, size_t length, const char* capitals, size_t capitalsLength) {
  if (length != capitalsLength) return false;
  for (size_t i = 0; i < length; ++i)
    if (tables.Fold(static_cast<unsigned char>(word[i])) != static_cast<unsigned char>(capitals[i])) return false;
  return true;
}

bool isSmallWord(const cCharTables& tables, const char* word, size_t length) {
  static const struct {
    const char* text;
    size_t length;
  } kSmallWords[] = {{"A", 1},  {"AN", 2}, {"AND", 3}, {"BY", 2},  {"FOR", 3},  {"IN", 2},
                     {"OF", 2}, {"ON", 2}, {"OR", 2},  {"THE", 3}, {"WITH", 4}};
  if (length > 4) return false;
  for (const auto& small : kSmallWords)
    if (foldsTo(tables, word, length, small.text, small.length)) return true;
  return false;
}

bool isOrdinalEnding(const cCharTables& tables, const char* rest, size_t length) {
  return foldsTo(tables, rest, length, "ST", 2) || foldsTo(tables, rest, length, "ND", 2) ||
         foldsTo(tables, rest, length, "RD", 2) || foldsTo(tables, rest, length, "TH", 2);
}

// One word (its trailing period included) in place; before is the character ahead of it ('\0'
// for the first word). Every rule reads the word as it came: the first characters it compares
// are kept aside before they are written.
void caseWord(const cCharTables& tables, char* word, size_t length, bool firstWord, char before, int mode) {
  auto isUpper = [&](unsigned char c) {
    unsigned char plain = tables.m_fold[c];
    return plain >= 'A' && plain <= 'Z';
  };
  char original[5] = {0, 0, 0, 0, 0};
  bool hasDigit = false;
  for (size_t i = 0; i < length; ++i) {
    if (i < 5) original[i] = word[i];
    hasDigit = hasDigit || (word[i] >= '0' && word[i] <= '9');
  }
  auto beginsWith = [&](const char* prefix, size_t n) {
    for (size_t k = 0; k < n; ++k)
      if (tables.Fold(static_cast<unsigned char>(original[k])) != static_cast<unsigned char>(prefix[k])) return false;
    return true;
  };
  bool small = !firstWord && mode == 0 && isSmallWord(tables, word, length);
  bool mc = length > 2 && tables.m_upper[static_cast<unsigned char>(original[0])] == 'M' &&
            tables.m_upper[static_cast<unsigned char>(original[1])] == 'C';
  bool ordinal = false;
  char previous = before;
  for (size_t i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(word[i]);
    char cased = char(c);
    if (i == 0 && small) {
      cased = char(tables.m_lower[c]);
    } else if (i == 2 && mc) {
      // McDONALD keeps the capital after Mc.
    } else if (i >= 2 && previous == '\'' && isUpper(c)) {
      bool keep = false;
      switch (i) {
        case 2: keep = isUpper(static_cast<unsigned char>(original[0])); break;  // O'BRIEN
        case 3: keep = beginsWith("DE", 2) || beginsWith("DI", 2) || beginsWith("NI", 2); break;
        case 4: keep = beginsWith("DEL", 3) || beginsWith("MAC", 3) || beginsWith("NIC", 3); break;
        case 5: keep = beginsWith("DELL", 4); break;
        default: break;  // SMITH'S
      }
      if (!keep) cased = char(tables.m_lower[c]);
    } else if (isUpper(c)) {
      bool afterCapital = isUpper(static_cast<unsigned char>(previous)) && (ordinal || !hasDigit);
      bool endingAfterDigit = previous >= '0' && previous <= '9' && isOrdinalEnding(tables, word + i, length - i);
      if (afterCapital || endingAfterDigit) {
        cased = char(tables.m_lower[c]);
        ordinal = hasDigit && isOrdinalEnding(tables, word + i, length - i);
      }
    }
    previous = char(c);
    word[i] = cased;
  }
}

// The usual word, plain capitals only, by the same rules: the first letter stays (small when
// it begins a small joining word), the others become small but the one after Mc. False, with
// nothing written, for any other word (or after a character that counts as a capital).
bool caseCapitalsWord(const cCharTables& tables, char* word, size_t length, bool firstWord, char before, int mode) {
  unsigned char plainBefore = tables.m_fold[static_cast<unsigned char>(before)];
  if (plainBefore >= 'A' && plainBefore <= 'Z') return false;
  // A period that ends the word stays as it is.
  size_t letters = word[length - 1] == '.' ? length - 1 : length;
  for (size_t i = 0; i < letters; ++i) {
    unsigned char c = static_cast<unsigned char>(word[i]), plain = tables.m_fold[c];
    if (plain < 'A' || plain > 'Z' || (c >= '0' && c <= '9') || c == '\'') return false;
  }
  bool small = !firstWord && mode == 0 && isSmallWord(tables, word, length);
  bool mc = length > 2 && tables.m_upper[static_cast<unsigned char>(word[0])] == 'M' &&
            tables.m_upper[static_cast<unsigned char>(word[1])] == 'C';
  const unsigned char* lower = tables.m_lower;
  if (small) word[0] = char(lower[static_cast<unsigned char>(word[0])]);
  for (size_t i = 1; i < letters; ++i)
    if (i != 2 || !mc) word[i] = char(lower[static_cast<unsigned char>(word[i])]);
  return true;
}

}  // namespace

void MixedCaseName(const cCharTables& tables, char* text, int mode) {
  char* c = text;
  while (*c == ' ') ++c;
  bool firstWord = true;
  while (*c) {
    if (isCaseSeparator(*c)) {
      ++c;
      continue;
    }
    size_t length = 0;
    while (c[length] && !isCaseSeparator(c[length])) ++length;
    if (c[length] == '.') ++length;  // a period right after a word belongs to it
    char before = firstWord ? '\0' : c[-1];
    if (!caseCapitalsWord(tables, c, length, firstWord, before, mode)) caseWord(tables, c, length, firstWord, before, mode);
    c += length;
    firstWord = false;
  }
}

void cCapitalsTables::Build(const cCharTables& tables) {
  for (int x = 0; x < 256; ++x) {
    unsigned char c = tables.m_upper[x], plain = tables.m_fold[c];
    plainCapital[x] = x != 0 && plain >= 'A' && plain <= 'Z' && !(c >= '0' && c <= '9') && c != '\'' && c != ' ' &&
                      c != ',' && c != '.';
    smallOfCapital[x] = tables.m_lower[c];
  }
  reversible = true;
  for (int x = 0; x < 256; ++x)
    if (plainCapital[x] && (tables.m_upper[smallOfCapital[x]] != tables.m_upper[x] ||
                            tables.m_upper[tables.m_upper[x]] != tables.m_upper[x]))
      reversible = false;
}

size_t CapitalsMixedCaseName(const cCharTables& tables, const cCapitalsTables& capitals, char* text, int mode) {
  // Most name parts are one word of plain capital letters: such a word keeps its first letter,
  // and the one after Mc, in capitals and has the others small; it is read once before it is
  // written.
  const unsigned char* upper = tables.m_upper;
  if (capitals.reversible && capitals.plainCapital[static_cast<unsigned char>(text[0])]) {
    // Cased as it is read: the first letter in capitals, the others small.
    text[0] = char(upper[static_cast<unsigned char>(text[0])]);
    size_t length = 1;
    for (unsigned char c; capitals.plainCapital[c = static_cast<unsigned char>(text[length])]; ++length)
      text[length] = char(capitals.smallOfCapital[c]);
    if (!text[length]) {
      // McDONALD keeps the capital after Mc.
      if (length > 2 && upper[static_cast<unsigned char>(text[0])] == 'M' && upper[static_cast<unsigned char>(text[1])] == 'C')
        text[2] = char(upper[static_cast<unsigned char>(text[2])]);
      return length;
    }
    // Not one plain word after all: the letters cased so far go back to their capitals.
    for (size_t i = 1; i < length; ++i) text[i] = char(upper[static_cast<unsigned char>(text[i])]);
  }
  size_t length = 0;
  while (capitals.plainCapital[static_cast<unsigned char>(text[length])]) ++length;
  if (text[length] || !length) {
    for (unsigned char* c = reinterpret_cast<unsigned char*>(text); *c; ++c) *c = upper[*c];
    MixedCaseName(tables, text, mode);
    return 0;
  }
  // As caseCapitalsWord has it for a first word.
  unsigned char first = upper[static_cast<unsigned char>(text[0])];
  bool mc = length > 2 && upper[first] == 'M' && upper[upper[static_cast<unsigned char>(text[1])]] == 'C';
  unsigned char third = length > 2 ? upper[static_cast<unsigned char>(text[2])] : 0;
  text[0] = char(first);
  for (size_t i = 1; i < length; ++i) text[i] = char(capitals.smallOfCapital[static_cast<unsigned char>(text[i])]);
  if (mc) text[2] = char(third);
  return length;
}

size_t CapitalsMixedCaseName(const cCharTables& tables, char* text, int mode) {
  cCapitalsTables capitals;
  capitals.Build(tables);
  return CapitalsMixedCaseName(tables, capitals, text, mode);
}

bool ReplaceNameWords(char* text, size_t size, cNameLookup& table, int n, const cKeyFilter* filter, size_t wordLength,
                      const cColumn* column) {
  // Most name parts are one word: it is replaced in place.
  if (!wordLength)
    while (text[wordLength] && text[wordLength] != ' ') ++wordLength;
  if (!text[wordLength] && wordLength) {
    if ((filter && !filter->MayFindWord(text, wordLength)) || !FindWord(table, text, wordLength)) return false;
    return ReplaceFoundWord(text, wordLength, size, table, column ? *column : cColumn(table, n));
  }
  // What each word becomes, as a range of the text or of the table's rows.
  cInlineList<TextRange, 16> pieces;
  size_t joinedLength = 0;
  bool replaced = false;
  const char* c = text;
  while (true) {
    while (*c == ' ') ++c;
    if (!*c) break;
    TextRange piece{c, 0};
    while (c[piece.length] && c[piece.length] != ' ') ++piece.length;
    c += piece.length;
    if ((!filter || filter->MayFindWord(piece.text, piece.length)) && FindWord(table, piece.text, piece.length)) {
      TextRange value = ColumnRange(table, n);
      if (!value.Empty() && !value.Equals(piece.text, piece.length)) {
        piece = value;
        replaced = true;
      }
    }
    joinedLength += piece.length + (pieces.Count() > 0);
    pieces.Add(piece);
  }
  if (!replaced || !size) return false;
  // Joined in a copy first: the words are ranges of the text being written.
  cStackBuffer<256> buffer(joinedLength + 1);
  char* joined = buffer.data();
  size_t used = 0;
  for (size_t i = 0; i < pieces.Count(); ++i) {
    if (i) joined[used++] = ' ';
    std::memcpy(joined + used, pieces[i].text, pieces[i].length);
    used += pieces[i].length;
  }
  size_t kept = used < size - 1 ? used : size - 1;
  std::memcpy(text, joined, kept);
  text[kept] = '\0';
  return true;
}

}  // namespace namecomp
