// Takes an address last line held in one field (city, state and ZIP written together, such
// as "BOSTON MA 02101-1234") apart into city, state, ZIP and ZIP+4 add-on.
//
// Words are taken from the end: a last word of digits and dashes is the ZIP, a word of two
// letters (punctuation aside) before it the state, the rest the city. The line is read up to
// 199 characters; every output area holds at least kOutputSize bytes, and an output is written
// only when the split found a value for it, so the caller clears the outputs first.
#pragma once

#include <cstddef>

class LastLineSplitter {
 public:
  static constexpr size_t kLineLimit = 199;
  static constexpr size_t kOutputSize = 40;  // 39 characters and the terminator

  // False only when the line holds no word.
  bool SplitWithPlus4(const char* line, char* city, char* state, char* zip, char* plus4);
  bool Split(const char* line, char* city, char* state, char* zip);
  // Fewer than 5 characters: false, outputs untouched. Otherwise the ZIP is the first five
  // characters; from 9 characters on the add-on is the 4 after the first '-', or characters
  // 6 to 9 without one.
  bool SplitZip(const char* text, char* zip, char* plus4);
};
