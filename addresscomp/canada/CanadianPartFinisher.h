// CanadianPartFinisher: gives the words of one reading of an address line to the parts by
// their role letters, then finishes each part: civic number and suffix, street type, direction,
// street name, suite designator and number, route service, lock box and delivery installation,
// and the address type. The tables are the caller's copies and must outlive the object.
//
// Every part stays within its width; what does not fit goes to the extra information.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CanadianDictionaryWords.h"
#include "CanadianParts.h"
#include "cDictionary.h"

class CanadianWordReader;

class CanadianPartFinisher {
 public:
  CanadianPartFinisher(cDictionary* dictionary, CanadianWordReader* reader)
      : m_words(dictionary), m_pReader(reader) {}

  // line: the normalised line; roles: one letter per class letter, each covering counts[i]
  // words. flags: bit 0 reads the line in French order (type before name).
  void AssignRoles(const char* line, const char* roles, const int* counts, uint32_t flags, CanadianParts& parts,
                   uint32_t* parseFlags);
  // The suite rules over a text of suite words; the designator and number land in the parts.
  void ReadSuite(const char* suiteWords, CanadianParts& parts);

 private:
  using Words = std::vector<std::string>;

  void FinishCivic(std::string& civic, std::string& suiteWords, std::string& name, CanadianParts& parts);
  void FinishRoute(const std::string& routeText, CanadianParts& parts);
  void FinishLockBox(std::string lockText, CanadianParts& parts, uint32_t* parseFlags);
  bool IsNumberLike(const std::string& word);
  // Cut to size - 1 characters at the last blank that allows it; the rest to extra information.
  // With wholeWords a text without such a blank moves whole.
  void Fit(std::string& text, size_t width, CanadianParts& parts, bool wholeWords);

  CanadianDictionaryWords m_words;
  CanadianWordReader* m_pReader;
};
