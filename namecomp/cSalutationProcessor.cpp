// cSalutationProcessor (see cSalutationProcessor.h).
#include "cSalutationProcessor.h"

#include <cstring>

#include "NameRow.h"
#include "NameTables.h"
#include "NameText.h"
#include "StrFunctions.h"

namespace namecomp {

namespace {

// Composes the greeting for a name out of its parts and a fixed opening, ending and fallback slug.
// Salutate trims the parts, may take a title from the suffix to serve as the prefix, then tries
// the kinds of greeting in m_order until one can be made. The result stands in m_composed when
// m_bComposed is set, otherwise in m_output. The tables must be open before the filters are built
// from them, and the filters are rebuilt when the character tables change.
std::string bounded(const char* text) { return std::string(text ? text : "", text ? strnlen(text, 4095) : 0); }

// An empty part counts as not contained, though a plain search would find it anywhere.
bool contains(const std::string& text, const std::string& part) {
  return !part.empty() && StrFindNoCase(text.c_str(), part.c_str()) != nullptr;
}

std::string joined(const std::string& first, const std::string& second) {
  return first.empty() ? second : first + " " + second;
}

}  // namespace

cSalutationProcessor::cSalutationProcessor(const char* dataPath, int options, const int order[4], const char* prefix,
                                           const char* suffix, const char* slug)
    : m_nOptions(options) {
  LoadNameTables(dataPath);
  m_firstName = OpenNameTable(dataPath, kFirstNameTable);
  m_suffixTable = OpenNameTable(dataPath, kSuffixTable);
  BuildFilters();
  SetOrder(order);
  SetTexts(prefix, suffix, slug);
}

void cSalutationProcessor::SetCharTables(cCharTables* tables) {
  cProcessor::SetCharTables(tables);
  m_firstName->SetKeyTables(tables);
  m_suffixTable->SetKeyTables(tables);
  // The filters were built with the former character tables, so they must follow the change or
  // they would no longer agree with the tables' keys.
  BuildFilters();
}

void cSalutationProcessor::BuildFilters() {
  m_suffixFilter.Build(*m_suffixTable, m_pCharTables);
  // The same column 3 that AppendInformalName tests once a word is found.
  cColumn variant(*m_firstName, 3);
  m_variantFilter.Build(*m_firstName, m_pCharTables, &variant);
}

void cSalutationProcessor::SetOrder(const int order[4]) { std::memcpy(m_order, order, sizeof m_order); }

// A null text becomes an empty one, and each is cut at 4095 bytes. The slug is composed here,
// once, because it depends on all three texts.
void cSalutationProcessor::SetTexts(const char* prefix, const char* suffix, const char* slug) {
  m_prefix = bounded(prefix);
  m_suffix = bounded(suffix);
  m_slug = bounded(slug);
  ComposeSlug();
}

// Adds only what the slug lacks, ignoring case. With the prefix "Dear" and the suffix ",", the
// slugs "Friend", "Dear Friend" and "Friend," all give "Dear Friend,". An empty slug stays empty
// and gets neither.
void cSalutationProcessor::ComposeSlug() {
  const std::string &p = m_prefix, &s = m_suffix, &g = m_slug;
  bool prefixIn = contains(g, p), suffixIn = contains(g, s);
  if (g.empty())
    m_composedSlug.clear();
  else if (prefixIn && suffixIn)
    m_composedSlug = g;
  else if (!prefixIn)
    m_composedSlug = suffixIn ? joined(p, g) : joined(p, g + s);
  else
    m_composedSlug = g + s;
}

// Appends the words of the given name that are not initials to m_output, after whatever the caller
// put there. False means nothing was added: the name held only initials, or a word had a variant
// entry.
bool cSalutationProcessor::AppendInformalName(const char* firstName) {
  cWordSpans words(firstName);
  size_t start = m_output.size();
  for (size_t w = 0; w < words.Count(); ++w) {
    const char* word = words.Text(w);
    size_t length = words.Length(w);
    if (IsInitialWord(word, length)) continue;
    // A variant spelling, not for a greeting.
    if (FindWord(*m_firstName, m_variantFilter, word, length) && !ColumnRange(*m_firstName, 3).Empty()) {
      // One variant refuses the whole name, so the words already added are taken back as well.
      m_output.resize(start);
      return false;
    }
    if (m_output.size() > start) m_output += ' ';
    m_output.append(word, length);
  }
  return m_output.size() > start;
}

bool cSalutationProcessor::Compose(const char* first, size_t firstLength, const char* second, size_t secondLength) {
  // The parts are joined by a blank when there are two.
  size_t parts = firstLength + (secondLength ? 1 + secondLength : 0);
  // Counts the blanks but not the NUL: "Dear", "Mr", "Smith" and "," make 5 + 8 + 1 = 14, so 15
  // bytes are needed.
  size_t length = (m_prefix.empty() ? 0 : m_prefix.size() + 1) + parts + m_suffix.size();
  if (length + 1 > size_t(kMaxSalutation)) return false;  // does not fit: the next kind
  char* text = m_composed;
  size_t used = 0;
  // Does no bounds check of its own: the length test above covers everything added, so the two
  // must be changed together.
  auto add = [&](const char* part, size_t partLength) {
    // The parts are a few characters: copied here rather than through a call, or not at all.
    if (partLength <= 16)
      for (size_t i = 0; i < partLength; ++i) text[used + i] = part[i];
    else
      std::memcpy(text + used, part, partLength);
    used += partLength;
  };
  if (!m_prefix.empty()) {
    add(m_prefix.data(), m_prefix.size());
    text[used++] = ' ';
  }
  add(first, firstLength);
  if (secondLength) {
    text[used++] = ' ';
    add(second, secondLength);
  }
  add(m_suffix.data(), m_suffix.size());
  text[used] = '\0';
  m_composedLength = used;
  m_bComposed = true;
  return true;
}

int cSalutationProcessor::Salutate(char* prefix, char* firstName, char* lastName, char* suffix) {
  const size_t lengths[4] = {std::strlen(prefix), std::strlen(firstName), std::strlen(lastName), std::strlen(suffix)};
  return Salutate(prefix, firstName, lastName, suffix, lengths);
}

// Works in the caller's buffers: trailing blanks are cut off in place, and the prefix may be
// overwritten with a title, so its buffer must have room for kTextSize bytes.
int cSalutationProcessor::Salutate(char* prefix, char* firstName, char* lastName, char* suffix,
                                   const size_t givenLengths[4]) {
  size_t lengths[4];
  char* texts[4] = {prefix, firstName, lastName, suffix};
  for (int i = 0; i < 4; ++i) {
    size_t length = givenLengths[i];
    while (length && texts[i][length - 1] == ' ') --length;
    // The suffix and first name are later split as NUL-terminated texts, so the cut must be made
    // in the text too. A part of blanks alone gets length 0 and counts as missing.
    texts[i][length] = '\0';
    lengths[i] = length;
  }
  // References, so a title copied into the prefix below also updates the length that the kinds
  // test.
  size_t &prefixLength = lengths[0], &firstLength = lengths[1], &lastLength = lengths[2];
  m_output.clear();
  m_bComposed = false;

  if ((!prefixLength || IsGenericPrefixText(prefix, prefixLength)) && *suffix) {
    cWordSpans words(suffix);
    TextRange title{"", 0};
    // The step is in the body: one word when no phrase starts here, else past the whole phrase.
    for (size_t i = 0; i < words.Count();) {
      int length = PhraseAtWord(*m_suffixTable, m_suffixFilter, words, i);
      if (!length) {
        ++i;
        continue;
      }
      TextRange found = ColumnRange(*m_suffixTable, 2);
      // The first title that is not generic is kept. Until one turns up, a later generic title
      // replaces an earlier one.
      if (!found.Empty() && (title.Empty() || IsGenericPrefixText(title.text, title.length))) title = found;
      i += size_t(length);
    }
    if (!title.Empty()) {
      prefixLength = title.length < size_t(kTextSize) - 1 ? title.length : size_t(kTextSize) - 1;
      std::memcpy(prefix, title.text, prefixLength);
      prefix[prefixLength] = '\0';
    }
  }

  // Inside the switch, continue moves on to the next kind, so a missing part or a text that is too
  // long falls through to the caller's next choice.
  for (int kind : m_order) {
    switch (kind) {
      case kFormal:
        // The prefix and the last name joined by a blank.
        if (!prefixLength || !lastLength) continue;
        if (Compose(prefix, prefixLength, lastName, lastLength)) return 0;
        continue;
      case kInformal: {
        if (!firstLength) continue;
        m_output.clear();
        if (!m_prefix.empty()) {
          m_output += m_prefix;
          m_output += ' ';
        }
        // AppendInformalName takes back only its own words, so the opening is cleared here, or it
        // would remain as the result if a later kind is blank.
        if (!AppendInformalName(firstName) || m_output.size() + m_suffix.size() + 1 > size_t(kMaxSalutation)) {
          m_output.clear();
          continue;
        }
        m_output += m_suffix;
        return 0;
      }
      case kFirstLast:
        if (!firstLength || !lastLength) continue;
        if (Compose(firstName, firstLength, lastName, lastLength)) return 0;
        continue;
      case kSlug:
        // The slug is delivered in m_output, yet the return value is still kNoSalutation, so that
        // code does not mean the output is empty.
        m_output = m_composedSlug;
        return kNoSalutation;
      case kBlank:
        return kNoSalutation;
      default:
        continue;
    }
  }
  // Running out of kinds ends as kBlank does, with an empty output.
  return kNoSalutation;
}

}  // namespace namecomp
