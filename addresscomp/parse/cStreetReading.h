// cStreetReading: what one reading of a street line is made of, shared by the street processor's
// steps (the word clean-up, the pattern passes and the part standardiser): the option bits in
// force and those the line makes applicable, the line's region and caller inputs, the word
// groups, and the sixteen part texts.
//
// StreetPartNames holds the names the processor's callers use (the parts, their buffers, the
// reading types); StreetGroupNames the word groups the roles fill. Every part text stays within
// its buffer of kBufferSize bytes, and within PartCapacity once a reading is made.
#pragma once

#include <cstdint>

#include "cWordGroup.h"

struct StreetPartNames {
  enum {
    kBufferSize = 161,
    kLineLimit = 80,
    kMaxClasses = 40,
    kCacheLimit = 99,
    kMaxAlternatePhrases = 32,
    // The parses one line may take (each option bit and combination of alternate names is one):
    // five times the most any delivery line of the test sets needs, about two milliseconds;
    // past it the walk ends with the readings found, so the readings are bounded by it too.
    kCombinationBudget = 512,
  };
  // The sixteen parts, in the order of their buffers.
  enum Part {
    kRange,
    kPreDirectional,
    kStreetName,
    kSuffix,
    kPostDirectional,
    kBoxWords,
    kSecondaryWords,
    kMailboxWords,
    kExtraWords,
    kUrbanization,
    kBoxNumber,
    kRouteName,
    kUnitNumber,
    kUnitDesignator,
    kMailboxNumber,
    kMailboxDesignator,
    kPartCount
  };
  enum ResultType { kStreetReading = 0, kBoxReading = 1, kRouteBoxReading = 3, kMilitaryBoxReading = 5 };

  // The part capacities (the longest text each part takes).
  static int PartCapacity(Part part);
};

struct StreetGroupNames {
  enum Group {
    gRange,
    gPreDirectional,
    gStreetName,
    gSuffix,
    gPostDirectional,
    gBoxWords,
    gBoxNumber,
    gRouteName,
    gSecondary,
    gUnitNumber,
    gUnitDesignator,
    gMailboxWords,
    gMailboxNumber,
    gMailboxDesignator,
    gExtra,
  };
};

struct cStreetReading : StreetGroupNames {
  cStreetReading();

  cWordGroup& G(Group group) { return m_parsed[0].m_groups[group]; }
  void MakeApplicable(int bit) { m_nApplicableOptions |= uint64_t(1) << bit; }
  void MakeInapplicable(int bit) { m_nApplicableOptions &= ~(uint64_t(1) << bit); }
  bool InForce(int bit) const { return (m_nOptionsInForce >> bit) & 1; }

  uint64_t m_nOptionsInForce;
  uint64_t m_nApplicableOptions;
  uint8_t m_bCanadian;
  uint8_t m_bPuertoRico;
  uint8_t m_bUrbanizationFromLine;
  int32_t m_nResultType;
  // 4 once a reading ends the walk; the pattern stage to start from otherwise.
  int32_t m_nStage;
  // The combinations of alternate names (or urbanization cuts) still to be read.
  int32_t m_nRepeatCounter;
  char m_szState[StreetPartNames::kBufferSize];
  char m_szZip[StreetPartNames::kBufferSize];
  char m_szParts[StreetPartNames::kPartCount][StreetPartNames::kBufferSize];
  // 0 the working line, 1 after the last full matching, 2 after the last full matching under
  // no option bit.
  cParsedLine m_parsed[3];
  char m_szMatchLine[StreetPartNames::kBufferSize];  // the text the working line's groups refer to until detached
};
