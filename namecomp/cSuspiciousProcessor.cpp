// cSuspiciousProcessor (see cSuspiciousProcessor.h).
#include "cSuspiciousProcessor.h"

#include <cstring>
#include <string>

#include "NameRow.h"
#include "NameTables.h"
#include "NameText.h"
#include "StackBuffer.h"
#include "cCharTables.h"

namespace namecomp {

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

void cSuspiciousProcessor::BuildCharInfo() {
  const unsigned char* fold = m_pCharTables ? m_pCharTables->m_fold : nullptr;
  for (int c = 0; c < 256; ++c) {
    bool blank = c == '.' || c == ',' || c == '/' || c == '\\' || c == '-';
    unsigned char folded = fold ? fold[c] : static_cast<unsigned char>(c);
    bool alphabet = folded == 0 || inNameAlphabet(folded);
    uint16_t info = uint16_t(blank ? ' ' : c);
    if (!alphabet) info |= kOutside;
    if (blank || c == ' ' || c == 0) info |= kEndsWord;
    m_charInfo[c] = info;
  }
}

cSuspiciousProcessor::cSuspiciousProcessor(const char* dataPath) {
  LoadNameTables(dataPath);
  m_suspect = OpenNameTable(dataPath, kSuspectTable);
  m_suspectFilter.Build(*m_suspect, nullptr);
  BuildCharInfo();
}

void cSuspiciousProcessor::SetCharTables(cCharTables* tables) {
  cProcessor::SetCharTables(tables);
  m_suspect->SetKeyTables(tables);
  m_suspectFilter.Build(*m_suspect, tables);
  BuildCharInfo();
}

uint64_t cSuspiciousProcessor::CheckName(const char* fullName, size_t* measured) {
  // A character outside the name alphabet, and the suspect phrases among the words.
  uint32_t bits = 0;
  // The same pass tells whether any word may begin a suspect phrase (most names hold none): a
  // word's characters are the name's own, those that become blanks end it.
  bool mayHoldPhrase = false;
  uint16_t seen = 0;
  const char* c = fullName;
  while (true) {
    // The characters between words, then a word.
    uint16_t info;
    while ((info = m_charInfo[static_cast<unsigned char>(*c)]) & kEndsWord) {
      seen |= info;
      if (!*c) break;
      ++c;
    }
    if (!*c) break;
    const char* wordStart = c;
    while (!((info = m_charInfo[static_cast<unsigned char>(*c)]) & kEndsWord)) {
      seen |= info;
      ++c;
    }
    mayHoldPhrase = mayHoldPhrase || m_suspectFilter.MayBeginPhrase(wordStart, size_t(c - wordStart));
  }
  if (seen & kOutside) bits |= kOutsideAlphabet;
  if (mayHoldPhrase) bits |= PhraseBits(fullName, size_t(c - fullName) + 1);
  if (measured) *measured = size_t(c - fullName);
  return uint64_t(bits) << 32;
}

uint32_t cSuspiciousProcessor::PhraseBits(const char* fullName, size_t size) {
  uint32_t bits = 0;
  // The words of the name with its periods, commas, slashes and hyphens as blanks, worked on in
  // a copy on the stack (a name field holds at most 4095 characters).
  cStackBuffer<4096> copy(size);
  char* text = copy.data();
  for (size_t i = 0; i < size; ++i) text[i] = char(m_charInfo[static_cast<unsigned char>(fullName[i])]);
  cWordSpans words(text);
  for (size_t i = 0; i < words.Count();) {
    int length = m_suspectFilter.MayBeginPhrase(words.Text(i), words.Length(i)) ? PhraseAtWord(*m_suspect, words, i) : 0;
    if (!length) {
      ++i;
      continue;
    }
    TextRange kind = ColumnRange(*m_suspect, 2);
    if (!kind.Empty())
      bits |= kind.text[0] == 'V' ? kSuspectV : kind.text[0] == 'S' ? kSuspectS : kind.text[0] == 'C' ? kSuspectC : 0;
    i += size_t(length);
  }
  return bits;
}

}  // namespace namecomp
