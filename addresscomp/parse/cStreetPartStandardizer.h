// cStreetPartStandardizer: the street processor's last step on a reading: the word groups the
// roles filled become the sixteen standardised parts. Hyphened ranges and leading units are
// split off, box, unit and mailbox words take their short forms, numbers lose their leading
// zeros, the street name its spelled forms; box, route, unit and mailbox parts are assembled;
// then the reading's option bits make their variant (a directional or suffix read into the
// name, numbered names spelled out, the alternate names of the name's phrases, one combination
// after another).
//
// It works on the shared reading's working groups and writes its parts, result type and
// repeat counter; every replacement keeps a group within its limits and every part within its
// capacity. One standardiser serves one processor.
#pragma once

#include <cstdint>

#include "cDictionary.h"
#include "cStreetReading.h"

class cStreetWordCleaner;

class cStreetPartStandardizer : private StreetPartNames, private StreetGroupNames {
 public:
  cStreetPartStandardizer(cStreetReading& reading, cStreetWordCleaner& cleaner);
  // The tables the words are looked up in; they outlive the standardiser.
  void Bind(cDictionary* dictionary, cDictionary* alternateNames);

  // The working groups standardised into the parts under the options in force.
  void ProcessGroups();
  // The option bits whose variants the working groups allow.
  uint64_t CollectOutputOptions();

 private:
  void StandardizeGroup(cWordGroup& group, int form, int types, int excluded);
  bool StandardizeWord(cWordGroup& group, int n, int form, int types, int excluded);
  void NormalizeNumbers(cWordGroup& group);
  void ConvertNumberedName(cWordGroup& name, cWordGroup& suffix, uint64_t mask);
  void SplitHyphenRange(cWordGroup& range, cWordGroup& secondary);
  void MoveLeadingUnit(cWordGroup& name, cWordGroup& secondary);
  void StandardizeBoxWords(cWordGroup& boxWords);
  void StandardizeDirectionals(cWordGroup& group);
  void StandardizeStreetName(cWordGroup& name, cWordGroup& suffix);
  void StandardizeNameRoleWords(cWordGroup& name);
  void AssembleBoxRoute();
  void AssembleSecondary();
  void AssembleMailbox();
  void ApplyOptionVariants(uint64_t options);
  int FindAlternateNames(cWordGroup& name, int* positions, int* lengths, bool count);
  void NextAlternateNames(cWordGroup& name);
  void CopyPartsFromGroups();
  bool WordDiffers(cWordGroup& group, int n, int form);

  cStreetReading& m_reading;
  cStreetWordCleaner& m_cleaner;
  cDictionary* m_pDictionary;
  cDictionary* m_pAlternateNames;
  int32_t m_nAlternativeCounts[kMaxAlternatePhrases];
  int32_t m_nAlternativeInUse[kMaxAlternatePhrases];
  int32_t m_nAlternatePhraseCount;
};
