// CanadianAddressComposer: rewrites a record's Address, Address2 and Suite texts in the
// standard form of the Canada Post record that matched it, and keeps the result flags that
// describe what changed: street, building and routed-street records ('1', 'A', '2'), lock boxes
// ('3'), route services ('4'), general delivery ('5', 'F'), and the streets and lock boxes of
// large volume receivers and government departments ('B' to 'E'). For any other record type
// ComposeVerifiedAddress answers false and leaves the record as it was.
//
// Every line stays within its 250 characters; extra information appended to Address2 keeps
// the whole words that fit, and the rest stays in ExtraInformation.
#pragma once

#include <cstdint>
#include <string>

#include "CanadianRecords.h"

class CanadianAddressComposer {
 public:
  bool ComposeVerifiedAddress(CanadianAddressRecord& record, const CanadianMatchRecord& match, uint32_t matchFlags,
                              uint32_t verifyFlags, bool lvrReplace, bool suiteStandardizationOff);

  static bool IsFrenchType(const char* type);
  // SUCC stays SUCC only when the typed text holds it; STN becomes SUCC when SUCC was typed
  // without STN or STATION.
  static std::string NormalizeStationType(const std::string& installation, const std::string& typed);
  // The role part of the trace puts the type before the street name (French order), or after it.
  static bool IsTypeBeforeName(const char* trace, const char* type, bool numberWordName);
  static bool IsTypeAfterName(const char* trace, const char* type, bool numberedName);
  // 1 when line 1 holds more lock-box words (or the name) than line 2, 2 for the reverse, 0 on a tie.
  static int ChooseLineByBoxWords(const char* line1, const char* line2, const char* name);
  // "GENDEL" and its kin become "GD", "POSTERESTANTE" and "PR" become "PR"; true when a word was one.
  static bool ReplaceGeneralDeliveryWords(char* line, size_t size);
  // When the match's street name is a leading part of the input's, the rest of the input's
  // name moves to the extra information; true when the name was cut.
  static bool TrimStreetNameToMatch(CanadianAddressRecord& record, const CanadianMatchRecord& match);
  // Removes from target each word of reference (near words of more than 2 letters too, with near).
  static void RemoveMatchedWords(const char* reference, char* target, bool near);
  // The words of text in the order they have in the record's Address and Address2.
  static void ReorderLikeInput(const CanadianAddressRecord& record, char* text);
  // The span of the route-service words of a line (with a number or "#" after them and a number
  // before them), searched from the end; false when the line holds none.
  static bool FindRouteWords(const char* line, size_t* start, size_t* end);
  // The span of the typed installation in a line: the first installation word (near to one of
  // its longer forms too) with the qualifier words after it, else the match's qualifier name.
  // Sets high flag 0x2 on the record when found, 0x20 instead when the typed qualifier differs
  // from the match's; located says whether the match's qualifier name was in the span.
  // False when the line holds neither.
  static bool FindInstallationWords(const char* line, CanadianAddressRecord& record, const CanadianMatchRecord& match,
                                    size_t* start, size_t* end, bool* located, bool* differed);
  // The match's street name with each word that agrees with the input's word at its place
  // (the same once accents are removed and the street-name normalisation applied) written as
  // the input wrote it; names of different word counts, or a result over the field, keep the
  // match's.
  static std::string RestoreNameFromInput(const char* inputName, const std::string& matchName);

 private:
  void ComposeStreetLine(CanadianAddressRecord& record, const CanadianMatchRecord& match, uint32_t matchFlags,
                         uint32_t verifyFlags, bool suiteStandardizationOff, const std::string& joined);
  void ComposeLockBoxLines(CanadianAddressRecord& record, const CanadianMatchRecord& match, const std::string& joined);
  void ComposeGeneralDeliveryLines(CanadianAddressRecord& record, const CanadianMatchRecord& match);
  void ComposeRouteServiceLines(CanadianAddressRecord& record, const CanadianMatchRecord& match, uint32_t matchFlags,
                                uint32_t verifyFlags);
  // The range suffix and direction letters of a street line, against the match's name and
  // direction (direction may take the input's letters).
  static void ApplyRangeSuffixRules(CanadianAddressRecord& record, const std::string& name, std::string& direction,
                                    bool civicSuffixCodes);
  void AppendRouteLine(CanadianAddressRecord& record, const CanadianMatchRecord& match, uint32_t matchFlags);
  // False when the record keeps its own lines.
  bool ComposeNamedStreetLines(CanadianAddressRecord& record, const CanadianMatchRecord& match, uint32_t matchFlags,
                               uint32_t verifyFlags, bool lvrReplace, bool suiteStandardizationOff,
                               const std::string& joined);
  bool ComposeNamedLockBoxLines(CanadianAddressRecord& record, const CanadianMatchRecord& match, uint32_t matchFlags,
                                bool lvrReplace, const std::string& joined);
};
