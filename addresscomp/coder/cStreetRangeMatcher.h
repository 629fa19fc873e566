// cStreetRangeMatcher: finds the one detail record of a ZIP that a parsed delivery line names:
// the street exactly, else the streets whose names are near it (CompareStreetNames and the
// letters' edit distance both within the threshold); among their records those whose primary range and odd/even rule hold the house
// number, scored by suffix, directionals and secondary number. Several records of equal best
// score and different add-ons are an ambiguous match.
#pragma once

#include <cstdint>

#include "AddressWorkRecord.h"
#include "CDetailRecord.h"

class DATManager;
class cAddressCoder;

class cStreetRangeMatcher {
 public:
  enum Result { kMatched, kNoStreet, kNoRange, kAmbiguous };

  cStreetRangeMatcher(cAddressCoder& coder, DATManager& data) : m_coder(coder), m_data(data) {}
  // The ZIP's streets must be selected (cAddressCoder::FindZip). `nearLimit` is the largest
  // street-name distance taken as near (0.30 for 30 %).
  Result Match(const AddressWorkRecord& parsed, double nearLimit);
  const CDetailRecord& GetBest() const { return m_best; }
  bool IsNearName() const { return m_bNearName; }
  // The add-on of the best record for the parsed secondary number: within a secondary range the
  // add-on range is walked in step with it; otherwise the low end (a default).
  int GetAddon(const AddressWorkRecord& parsed, bool* isDefault) const;

 private:
  int Score(const AddressWorkRecord& parsed, CDetailRecord& detail) const;
  void Consider(const AddressWorkRecord& parsed, const char* key, bool exact);

  cAddressCoder& m_coder;
  DATManager& m_data;
  CDetailRecord m_best;
  int m_nBestScore = 0;
  int m_nBestCount = 0;
  bool m_bAnyStreet = false;
  bool m_bNearName = false;
};
