// cSuspiciousProcessor (see cSuspiciousProcessor.h).
#include "cSuspiciousProcessor.h"

#include <cstring>
#include <string>
#include <vector>

#include "NameRow.h"
#include "NameTables.h"
#include "NameText.h"
#include "cCharTables.h"

namespace proclib {

namespace {

bool inNameAlphabet(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  switch (c) {
    case ' ': case '&': case '\'': case '"': case '(': case ')': case '+': case ',': case '-': case '.':
    case '/': case '\\': case ':': case '`':
      return true;
    default:
      return false;
  }
}

}  // namespace

cSuspiciousProcessor::cSuspiciousProcessor(const char* dataPath) {
  LoadNameTables(dataPath);
  m_suspect = OpenNameTable(dataPath, kSuspectTable);
}

void cSuspiciousProcessor::SetCharTables(cCharTables* tables) {
  cProcessor::SetCharTables(tables);
  m_suspect->SetKeyTables(tables);
}

uint64_t cSuspiciousProcessor::CheckName(const char* fullName) {
  // The words of the name with its periods, commas, slashes and hyphens as blanks, worked on in
  // a copy on the stack (a name field holds at most 4095 characters); the same pass finds a
  // character outside the name alphabet.
  uint32_t bits = 0;
  size_t size = std::strlen(fullName) + 1;
  char small[4096];
  std::vector<char> large(size > sizeof small ? size : 0);
  char* text = size > sizeof small ? large.data() : small;
  static const struct CharClasses {
    bool blank[256], alphabet[256];
    CharClasses() {
      for (int c = 0; c < 256; ++c) {
        blank[c] = c == '.' || c == ',' || c == '/' || c == '\\' || c == '-';
        alphabet[c] = c == 0 || inNameAlphabet(static_cast<unsigned char>(c));
      }
    }
  } kClasses;
  const unsigned char* fold = m_pCharTables ? m_pCharTables->m_fold : nullptr;
  bool outside = false;
  for (size_t i = 0; i < size; ++i) {
    unsigned char u = static_cast<unsigned char>(fullName[i]);
    text[i] = kClasses.blank[u] ? ' ' : char(u);
    outside |= !kClasses.alphabet[fold ? fold[u] : u];
  }
  if (outside) bits |= kOutsideAlphabet;
  cWordSpans words(text);
  for (size_t i = 0; i < words.Count();) {
    int length = PhraseAtWord(*m_suspect, words, i);
    if (!length) {
      ++i;
      continue;
    }
    TextRange kind = ColumnRange(*m_suspect, 2);
    if (!kind.Empty())
      bits |= kind.text[0] == 'V' ? kSuspectV : kind.text[0] == 'S' ? kSuspectS : kind.text[0] == 'C' ? kSuspectC : 0;
    i += size_t(length);
  }
  return uint64_t(bits) << 32;
}

}  // namespace proclib
