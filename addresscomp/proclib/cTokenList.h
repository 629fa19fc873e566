// cTokenList: the word list (cWordList) under the name the name component's code uses, with
// its reading of a word as a pointer into the line beside the copying one.
#pragma once

#include "cWordList.h"

namespace proclib {

class cTokenList : public cWordList {
 public:
  using cWordList::cWordList;
  using cWordList::GetWord;
  // Word n inside the line (not NUL-terminated at its end); null when there is no word n.
  char* GetWord(int n) const { return GetWordText(n); }
};

}  // namespace proclib
