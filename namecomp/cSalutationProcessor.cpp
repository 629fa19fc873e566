// cSalutationProcessor (see cSalutationProcessor.h).
#include "cSalutationProcessor.h"

#include <cstring>

#include "NameTables.h"
#include "NameText.h"
#include "StrFunctions.h"

namespace proclib {

namespace {

std::string bounded(const char* text) { return std::string(text ? text : "", text ? strnlen(text, 4095) : 0); }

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
  SetOrder(order);
  SetTexts(prefix, suffix, slug);
}

void cSalutationProcessor::SetCharTables(cCharTables* tables) {
  cProcessor::SetCharTables(tables);
  m_firstName->SetKeyTables(tables);
  m_suffixTable->SetKeyTables(tables);
}

void cSalutationProcessor::SetOrder(const int order[4]) { std::memcpy(m_order, order, sizeof m_order); }

void cSalutationProcessor::SetTexts(const char* prefix, const char* suffix, const char* slug) {
  m_prefix = bounded(prefix);
  m_suffix = bounded(suffix);
  m_slug = bounded(slug);
  ComposeSlug();
}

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

bool cSalutationProcessor::InformalName(const std::string& firstName, std::string* name) {
  std::vector<std::string> words = SplitWords(firstName), kept;
  for (const std::string& word : words) {
    if (IsInitial(word)) continue;
    if (HasColumn(*m_firstName, word, 3)) return false;  // a variant spelling, not for a greeting
    kept.push_back(word);
  }
  *name = JoinWords(kept);
  return !name->empty();
}

int cSalutationProcessor::Salutate(char* prefix, char* firstName, char* lastName, char* suffix) {
  for (char* text : {prefix, firstName, lastName, suffix}) StrTrimRight(text);
  m_output.clear();

  if (!*prefix || IsGenericPrefix(prefix)) {
    std::vector<std::string> words = SplitWords(suffix);
    std::string title;
    for (size_t i = 0; i < words.size();) {
      int length = PhraseAt(*m_suffixTable, words, i);
      if (!length) {
        ++i;
        continue;
      }
      std::string found = ColumnOf(*m_suffixTable, 2);
      if (!found.empty() && (title.empty() || IsGenericPrefix(title))) title = found;
      i += size_t(length);
    }
    if (!title.empty()) CopyBounded(prefix, title.c_str(), kTextSize);
  }

  for (int kind : m_order) {
    std::string text;
    switch (kind) {
      case kFormal:
        if (!*prefix || !*lastName) continue;
        text = joined(m_prefix, std::string(prefix) + " " + lastName) + m_suffix;
        break;
      case kInformal: {
        std::string name;
        if (!*firstName || !InformalName(firstName, &name)) continue;
        text = joined(m_prefix, name) + m_suffix;
        break;
      }
      case kFirstLast:
        if (!*firstName || !*lastName) continue;
        text = joined(m_prefix, std::string(firstName) + " " + lastName) + m_suffix;
        break;
      case kSlug:
        m_output = m_composedSlug;
        return kNoSalutation;
      case kBlank:
        return kNoSalutation;
      default:
        continue;
    }
    if (text.size() + 1 > size_t(kMaxSalutation)) continue;  // does not fit: the next kind
    m_output = text;
    return 0;
  }
  return kNoSalutation;
}

}  // namespace proclib
