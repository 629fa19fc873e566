#include "ConsEnLegends.h"

#include <cstdio>

#include "LengthOfResidence.h"

namespace consen {

namespace {

constexpr int kLastAgeBucket = 50;
constexpr int kOldestBucketAge = 99;

template <class... Args>
std::string format(const char* pattern, Args... args) {
  char text[96] = {};
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

std::string fromTable(const char* const* table, int size, int index, bool withCode) {
  if (index < 0 || index >= size) return std::string();
  return withCode ? format(table[index], index) : std::string(table[index]);
}

std::string ageLegend(int bucket) {
  if (bucket == 0) return "Blanks";
  if (bucket >= kLastAgeBucket)
    return format("%2.2i = Person's age is %2.2i and over", kOldestBucketAge, kOldestBucketAge);
  return format("%2.2i = Person's age is %2.2i to %2.2i", 2 * bucket, 2 * bucket - 1, 2 * bucket);
}

const char* const kCountWords[] = {"",      "One ",  "Two ",   "Three ", "Four ",
                                   "Five ", "Six ",  "Seven ", "Eight ", "Nine or more "};

std::string countLegend(int code, const char* singular, const char* plural) {
  if (code <= 0 || code > 9) return "Blanks";
  return format("%i = ", code) + kCountWords[code] + (code == 1 ? singular : plural);
}

std::string personsLegend(int code) { return countLegend(code, "person", "persons"); }
std::string adultsLegend(int code) { return countLegend(code, "adult", "adults"); }

std::string childrenLegend(int code) {
  if (code == 1) return format("%i = Unknown gender, 0-17 yrs. present", code);
  if (code == 2) return format("%i = Unknown gender, 0-17 yrs. inferred", code);
  return countLegend(code, "", "");
}

std::string residenceLegend(int index) { return LengthOfResidenceText(index); }

const char* const kOwnRent[] = {"%i = Blanks", "%i = Definite Renter", "%i = Probable Renter",
                                "%i = Probable Owner (any type dwelling unit)",
                                "%i = Definite Owner (any type dwelling unit)"};
std::string ownRentLegend(int code) { return fromTable(kOwnRent, 5, code, true); }

std::string maritalLegend(int code) {
  static const char* const kMarital[] = {"blanks:  Member is not Present", "%i =  HH contains at least one Married person",
                                         "%i =  HH contains at least one Single person",
                                         "%i =  HH contains both Married & Single persons"};
  return fromTable(kMarital, 4, code, code > 0);
}

std::string incomeLegend(int index) {
  static const char* const kIncome[] = {"blanks",
                                        "%i = Income under $15,000",
                                        "%i = Income of $15,000 to $19,999",
                                        "%i = Income of $20,000 to $29,999",
                                        "%i = Income of $30,000 to $39,999",
                                        "%i = Income of $40,000 to $49,999",
                                        "%i = Income of $50,000 to $74,999",
                                        "%i = Income of $75,000 to $99,999",
                                        "%i = Income of $100,000 to $124,999",
                                        "%i = Income of $125,000 to $149,999",
                                        "A = Income of $150,000 and over"};
  return fromTable(kIncome, 11, index, index > 0 && index < 10);
}

std::string incomeIndicatorLegend(int index) {
  static const char* const kIndicator[] = {"blanks", "I = The Income Code is Inferred from a Model",
                                           "S = The Income Code is specific (Self-Reported)"};
  return fromTable(kIndicator, 3, index, false);
}

std::string cardLegend(int index) {
  static const char* const kCard[] = {"Blanks", "N", "Y"};
  return fromTable(kCard, 3, index, false);
}

std::string dwellingLegend(int code) {
  static const char* const kDwelling[] = {"blanks",
                                          "%i = House Number & Street Name Present",
                                          "%i = Rural/Highway Contract; Rte No. with Box #",
                                          "%i = Box Number Only",
                                          "%i = Rural/Highway Contract; Rte No. without Box #",
                                          "%i = Street Name only present",
                                          "%i = General Delivery/No Address Line",
                                          "%i = Special Delivery Point Matchcode for Address Only"};
  return fromTable(kDwelling, 8, code, code > 0);
}

#define CONSEN_SLOTS(member) [](const ConsEnResult& r) -> const int32_t* { return r.member; }

}  // namespace

const std::vector<LegendSection>& ReportSectionsInOrder() {
  static const std::vector<LegendSection> kSections = {
      {"HEAD OF HOUSEHOLD AGE CODE (HOH_AGE)", CONSEN_SLOTS(HH_AGE), 50, ageLegend},
      {"SELECTED HOUSEHOLD MEMBER AGE (IN YEARS) (NAME_AGE)", CONSEN_SLOTS(IN_AGE), 50, ageLegend},
      {"HOUSEHOLD MEMBER SECTION COUNT (PERS_IN_HH)", CONSEN_SLOTS(NO_IN_HH), 9, personsLegend},
      {"NUMBER OF NAMED (NO_ADULTS)", CONSEN_SLOTS(ADULT_ID), 9, adultsLegend},
      {"PRESENCE OF CHILDREN (PRES_CHILD)", CONSEN_SLOTS(NO_KID), 9, childrenLegend},
      {"LENGTH OF RESIDENCE IN YEARS (LEN_RES)", CONSEN_SLOTS(LEN_RES), 22, residenceLegend},
      {"LIKELYHOOD HOME IS OWNED OR RENTED (OWN_RENT)", CONSEN_SLOTS(OWN_RENT), 4, ownRentLegend},
      {"MARITAL STATUS CODE (MARI_STAT)", CONSEN_SLOTS(MARY_STAT), 3, maritalLegend},
      {"FAMILY INCOME DETECTOR CODE (INCOME)", CONSEN_SLOTS(INCOME), 10, incomeLegend},
      {"INCOME MODEL INDICATOR (INCOME_IND)", CONSEN_SLOTS(INCOME_INDI), 2, incomeIndicatorLegend},
      {"FINANCIAL DATA", nullptr, -1, nullptr},
      {"  Miscellaneous Credit Card(MISC_CC)", CONSEN_SLOTS(MISC_CARD), 2, cardLegend},
      {"  Standard Retail Card (SR_CC)", CONSEN_SLOTS(SR_CARD), 2, cardLegend},
      {"  Standard Specialty Card (SS_CC)", CONSEN_SLOTS(SS_CARD), 2, cardLegend},
      {"  Upscale Retail Card (UR_CC)", CONSEN_SLOTS(UR_CARD), 2, cardLegend},
      {"  Upscale Specialty Card (US_CC)", CONSEN_SLOTS(US_CARD), 2, cardLegend},
      {"  Bank Card (BANKCARD)", CONSEN_SLOTS(BANK_CARD), 2, cardLegend},
      {"  Oil-Gas Card (OG_CC)", CONSEN_SLOTS(OG_CARD), 2, cardLegend},
      {"  Finance Company Card (FC_CC)", CONSEN_SLOTS(FC_CARD), 2, cardLegend},
      {"  Travel/Entertainmant Card (TE_CC)", CONSEN_SLOTS(TE_CARD), 2, cardLegend},
      {"ADDRESS LOCATION TYPE (DWELL_TYPE)", CONSEN_SLOTS(DWELL_TYPE), 7, dwellingLegend},
  };
  return kSections;
}

#undef CONSEN_SLOTS

}  // namespace consen
