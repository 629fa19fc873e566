// cSuspiciousProcessor (see cSuspiciousProcessor.h).
#include "cSuspiciousProcessor.h"

#include <cstring>
#include <string>
#include <vector>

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
  // a copy on the stack (a name field holds at most 4095 characters).
  size_t size = std::strlen(fullName) + 1;
  char small[4096];
  std::vector<char> large(size > sizeof small ? size : 0);
  char* text = size > sizeof small ? large.data() : small;
  for (size_t i = 0; i < size; ++i) {
    char c = fullName[i];
    text[i] = c == '.' || c == ',' || c == '/' || c == '\\' || c == '-' ? ' ' : c;
  }
  uint32_t bits = 0;
  cWordSpans words(text);
  for (size_t i = 0; i < words.Count();) {
    int length = PhraseAt(*m_suspect, words, i);
    if (!length) {
      ++i;
      continue;
    }
    std::string kind = ColumnOf(*m_suspect, 2);
    if (!kind.empty()) bits |= kind[0] == 'V' ? kSuspectV : kind[0] == 'S' ? kSuspectS : kind[0] == 'C' ? kSuspectC : 0;
    i += size_t(length);
  }
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(fullName); *c; ++c) {
    unsigned char plain = m_pCharTables ? m_pCharTables->m_fold[*c] : *c;
    if (!inNameAlphabet(plain)) {
      bits |= kOutsideAlphabet;
      break;
    }
  }
  return uint64_t(bits) << 32;
}

}  // namespace proclib
