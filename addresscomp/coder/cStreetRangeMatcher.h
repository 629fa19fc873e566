// cStreetRangeMatcher: finds the one detail record of a ZIP that a parsed delivery line names.
//
// A street line is looked up by its street name exactly, else among the ZIP's streets whose
// names are near it (CompareStreetNames and the letters' edit distance both within the
// threshold; near names are looked for among the ZIP's street entries of the national file);
// the street, high-rise, firm and alias records (types S, H, F, A) take part. A box,
// route, military or general-delivery line is looked up by its name exactly ("PO BOX", "RR 2",
// "HC 68", "PSC 1234", "GENERAL DELIVERY") among the records of its own type (P, R, M, G); for
// these a record without a primary range is the default of the name: it takes any number, and
// any record whose range holds the number comes before it.
//
// Among the records whose primary range and odd/even rule hold the number the best is chosen by
// suffix, directionals and secondary number. Several records of equal best score and different
// add-ons or names are ambiguous: kComponentTie when they are one street name told apart only
// by suffix or directionals, kAmbiguous otherwise. The early-warning records (type E) are looked
// at only when no other record holds the address.
#pragma once

#include <cstdint>
#include <vector>

#include "AddressWorkRecord.h"
#include "CDetailRecord.h"

class DATManager;
class cAddressCoder;

class cStreetRangeMatcher {
 public:
  enum Result { kMatched, kNoStreet, kNoRange, kAmbiguous, kComponentTie, kEarlyWarning };
  // What the parsed line names: which records take part and whether near names are looked at.
  enum LineKind { kStreetLine, kBoxLine, kRuralRouteLine, kMilitaryLine, kGeneralDeliveryLine };
  enum { kTieLimit = 8 };
  static constexpr double kExactOnly = -1;

  cStreetRangeMatcher(cAddressCoder& coder, DATManager& data) : m_coder(coder), m_data(data) {}
  // The ZIP's streets must be selected (cAddressCoder::FindZip). `nearLimit` is the largest
  // street-name distance taken as near (0.30 for 30 %); kExactOnly looks at no near name.
  Result Match(const AddressWorkRecord& parsed, double nearLimit, LineKind kind = kStreetLine);
  const CDetailRecord& GetBest() const { return m_best; }
  CDetailRecord& GetBest() { return m_best; }
  // After an ambiguous answer, the records of the best score (the best first), at most
  // kTieLimit.
  const std::vector<CDetailRecord>& GetTies() const { return m_ties; }
  void ChooseTie(size_t n) { m_best = m_ties[n]; }
  bool IsNearName() const { return m_bNearName; }
  // True when the best record's primary range is empty: the default of a box, route or
  // military name.
  bool IsNameDefault() const { return m_best.HasNoPrimaryRange(); }
  // The add-on of the best record for the parsed secondary number: within a secondary range the
  // add-on range is walked in step with it; otherwise the low end (a default).
  int GetAddon(const AddressWorkRecord& parsed, bool* isDefault) const;
  // The record of `street` in the selected ZIP whose range holds the parsed number and whose
  // add-on range is the alias record's: the base record an alias stands for. False when none.
  bool FindBaseRecord(const AddressWorkRecord& parsed, const char* street, const CDetailRecord& alias,
                      CDetailRecord& base);

 private:
  int Score(const AddressWorkRecord& parsed, CDetailRecord& detail) const;
  bool TakesPart(CDetailRecord& detail) const;
  void Consider(const AddressWorkRecord& parsed, const char* key, bool exact);
  void ConsiderNearNames(const AddressWorkRecord& parsed, const char* name, double nearLimit);

  cAddressCoder& m_coder;
  DATManager& m_data;
  LineKind m_kind = kStreetLine;
  CDetailRecord m_best;
  std::vector<CDetailRecord> m_ties;
  CDetailRecord m_early;
  int m_nBestScore = 0;
  int m_nBestCount = 0;
  bool m_bAnyStreet = false;
  bool m_bEarly = false;
  bool m_bNearName = false;
  bool m_bOtherTie = false;
};
