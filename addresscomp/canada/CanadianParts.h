// The parts of one reading of a Canadian address line, as the address-line parser fills them.
// Every part is a NUL-terminated text within its array (the widths count the NUL); an edit that
// would not fit a part moves the overflow to the extra information, which keeps the whole
// words that fit in its 250 characters.
#pragma once

#include <cstdint>

struct CanadianParts {
  char addressType[2];       // '1' civic, '3' lock box, '4' route with installation, '5' general delivery
  char civicNumber[21];
  char civicSuffix[2];       // a letter, or '1', '2', '3' for 1/4, 1/2, 3/4
  char streetName[31];
  char streetType[7];
  char direction[3];
  char suiteDesignator[31];
  char suiteNumber[7];
  char routeType[3];
  char routeNumber[5];
  char routeBoxNumber[6];
  char lockBoxType[6];
  char installationName[16];
  char lockBoxNumber[6];
  char suiteWords[251];
  char extraInformation[251];
  char trace[89];

  void Clear() { *this = CanadianParts(); }
  // Appends the words of text to the extra information while they fit.
  void AddExtra(const char* text);
  // Puts the words of text in front of the extra information; the words that do not fit stay out.
  void AddExtraInFront(const char* text);
};
