// Word ranges for the name parse: a name's words as ranges of a work text, and the phrase
// search (PhraseAtWords) on them, with no copies and no heap for a usual name.
#pragma once

#include <cstddef>
#include <utility>

#include "NamePhrase.h"
#include "NameWordList.h"
#include "ProcLibNames.h"
#include "StackBuffer.h"
#include "cNameLookup.h"

namespace namecomp {
namespace wordranges {

// A work text of the given size, on the stack when a name's usual length.
using cWorkText = cStackBuffer<256>;

// PhraseAtWords over word ranges.
inline __attribute__((always_inline)) int phraseAt(cNameLookup& table, const cWordRanges& words, size_t i) {
  return PhraseAtWords(table, words.Count(), i, [&](size_t n) { return std::make_pair(words.Text(n), words.Length(n)); });
}

}  // namespace wordranges
}  // namespace namecomp
