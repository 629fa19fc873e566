/*
 * Rates how alike two address words are by looking both up in constant spelling tables. The three
 * score functions share one template, which compares the rows found by meaning and then by group;
 * the two word tests only ask whether a whole phrase is in a list. Nothing is modified, and the
 * results depend only on the arguments and the tables. The asserts tie each table's length to the
 * count published in the header, so adding a row means changing both.
 */
#include "MatchScores.h"

#include <strings.h>

#include <iterator>

namespace {

// Meaning and group are compared only within one table, so the same numbers may be reused in
// another.
struct ScoreRow {
  const char* spelling;
  int meaning;
  int group;
};

// Directionals: the eight points in English, run together and apart, and in Spanish. A row's
// meaning (and group) is the set of its points as bits; two meanings that share a point are
// related (N with NE and NW, NE with SE...).
enum { kN = 1, kS = 2, kE = 4, kW = 8 };
// NORTHEAST is 1 | 4 = 5: it shares bit 1 with N and bit 4 with SE (6), but nothing with SW (10),
// so the first two pairs are related and the last is not.
const ScoreRow kDirectionalRows[] = {
    {"N", kN, kN},
    {"NORTH", kN, kN},
    {"NO", kN, kN},
    {"NORTE", kN, kN},
    {"S", kS, kS},
    {"SOUTH", kS, kS},
    {"SO", kS, kS},
    {"SUR", kS, kS},
    {"E", kE, kE},
    {"EAST", kE, kE},
    {"ESTE", kE, kE},
    {"W", kW, kW},
    {"WEST", kW, kW},
    {"OESTE", kW, kW},
    {"NE", kN | kE, kN | kE},
    {"NORTHEAST", kN | kE, kN | kE},
    {"NORTH EAST", kN | kE, kN | kE},
    {"N E", kN | kE, kN | kE},
    {"NORESTE", kN | kE, kN | kE},
    {"NW", kN | kW, kN | kW},
    {"NORTHWEST", kN | kW, kN | kW},
    {"NORTH WEST", kN | kW, kN | kW},
    {"N W", kN | kW, kN | kW},
    {"SE", kS | kE, kS | kE},
    {"SOUTHEAST", kS | kE, kS | kE},
    {"SOUTH EAST", kS | kE, kS | kE},
    {"S E", kS | kE, kS | kE},
    {"SW", kS | kW, kS | kW},
    {"SOUTHWEST", kS | kW, kS | kW},
    {"SOUTH WEST", kS | kW, kS | kW},
    {"S W", kS | kW, kS | kW},
};
static_assert(std::size(kDirectionalRows) == kDirectionalScoreRows, "31 directional rows");

// Suffixes: the common USPS suffixes with their frequent spellings; a suffix and its plural
// form one group.
const ScoreRow kSuffixRows[] = {
    {"AVE", 1, 1},      {"AV", 1, 1},        {"AVENUE", 1, 1},     {"AVEN", 1, 1},       {"AVN", 1, 1},
    {"AVES", 2, 1},     {"AVENUES", 2, 1},   {"ST", 3, 2},         {"STREET", 3, 2},     {"STR", 3, 2},
    {"STRT", 3, 2},     {"STS", 4, 2},       {"STREETS", 4, 2},    {"RD", 5, 3},         {"ROAD", 5, 3},
    {"RDS", 6, 3},      {"ROADS", 6, 3},     {"DR", 7, 4},         {"DRIVE", 7, 4},      {"DRV", 7, 4},
    {"DRIV", 7, 4},     {"DRS", 8, 4},       {"DRIVES", 8, 4},     {"LN", 9, 5},         {"LANE", 9, 5},
    {"CT", 10, 6},      {"COURT", 10, 6},    {"CRT", 10, 6},       {"CTS", 11, 6},       {"COURTS", 11, 6},
    {"PL", 12, 7},      {"PLACE", 12, 7},    {"BLVD", 13, 8},      {"BOULEVARD", 13, 8}, {"BOUL", 13, 8},
    {"BOULV", 13, 8},   {"WAY", 14, 9},      {"WY", 14, 9},        {"WAYS", 15, 9},      {"CIR", 16, 10},
    {"CIRCLE", 16, 10}, {"CIRC", 16, 10},    {"CRCL", 16, 10},     {"CIRS", 17, 10},     {"CIRCLES", 17, 10},
    {"TER", 18, 11},    {"TERRACE", 18, 11}, {"TERR", 18, 11},     {"PKWY", 19, 12},     {"PARKWAY", 19, 12},
    {"PKY", 19, 12},    {"PKWYS", 20, 12},   {"PARKWAYS", 20, 12}, {"HWY", 21, 13},      {"HIGHWAY", 21, 13},
    {"HIWAY", 21, 13},  {"HIWY", 21, 13},    {"TRL", 22, 14},      {"TRAIL", 22, 14},    {"TRLS", 23, 14},
    {"TRAILS", 23, 14}, {"PLZ", 24, 15},     {"PLAZA", 24, 15},    {"SQ", 25, 16},       {"SQUARE", 25, 16},
    {"SQS", 26, 16},    {"SQUARES", 26, 16}, {"LOOP", 27, 17},     {"LOOPS", 27, 17},    {"ALY", 28, 18},
    {"ALLEY", 28, 18},  {"ALLEE", 28, 18},   {"ALLY", 28, 18},
};
static_assert(std::size(kSuffixRows) == kSuffixScoreRows, "73 suffix rows");

// Unit designators: the USPS designators and their spellings; the designators of a dwelling or
// an office ("#", APT, UNIT, STE, RM, OFC) one group, the floors and levels another.
enum { kDwelling = 1, kLevel = 2, kOwn = 3 };
// The group of a stand-alone designator is kOwn plus its meaning, for example 16 for BLDG, which
// stays clear of the two shared groups and of every other designator. A new stand-alone meaning
// therefore needs a number of its own. "#" and APT differ in meaning but share a group, so they
// count as related.
const ScoreRow kUnitRows[] = {
    {"APT", 1, kDwelling},       {"APARTMENT", 1, kDwelling}, {"#", 2, kDwelling},
    {"UNIT", 3, kDwelling},      {"STE", 4, kDwelling},       {"SUITE", 4, kDwelling},
    {"RM", 5, kDwelling},        {"ROOM", 5, kDwelling},      {"OFC", 6, kDwelling},
    {"OFFICE", 6, kDwelling},    {"FL", 7, kLevel},           {"FLOOR", 7, kLevel},
    {"FLR", 7, kLevel},          {"BSMT", 8, kLevel},         {"BASEMENT", 8, kLevel},
    {"LOWR", 9, kLevel},         {"LOWER", 9, kLevel},        {"UPPR", 10, kLevel},
    {"UPPER", 10, kLevel},       {"PH", 11, kLevel},          {"PENTHOUSE", 11, kLevel},
    {"LBBY", 12, kLevel},        {"LOBBY", 12, kLevel},       {"BLDG", 13, kOwn + 13},
    {"BUILDING", 13, kOwn + 13}, {"DEPT", 14, kOwn + 14},     {"DEPARTMENT", 14, kOwn + 14},
    {"LOT", 15, kOwn + 15},      {"TRLR", 16, kOwn + 16},     {"TRAILER", 16, kOwn + 16},
    {"SPC", 17, kOwn + 17},      {"SPACE", 17, kOwn + 17},    {"HNGR", 18, kOwn + 18},
    {"HANGAR", 18, kOwn + 18},   {"FRNT", 19, kOwn + 19},     {"FRONT", 19, kOwn + 19},
    {"REAR", 20, kOwn + 20},     {"SIDE", 21, kOwn + 21},     {"KEY", 22, kOwn + 22},
    {"PIER", 23, kOwn + 23},     {"SLIP", 24, kOwn + 24},     {"STOP", 25, kOwn + 25},
    {"BOX", 26, kOwn + 26},      {"STALL", 27, kOwn + 27},    {"SHOP", 28, kOwn + 28},
    {"STUDIO", 29, kOwn + 29},   {"WING", 30, kOwn + 30},     {"TOWER", 31, kOwn + 31},
};
static_assert(std::size(kUnitRows) == kUnitScoreRows, "48 unit-designator rows");

// Phrases of several words are single entries and must match with the same spacing: "PO BOX" is
// found, "PO  BOX" with two blanks is not.
const char* const kBoxWords[] = {
    "PO BOX",          "P O BOX",     "POB",      "POBOX",      "PO",       "P O",    "BOX",         "BX",
    "POST OFFICE BOX", "POST OFFICE", "POST BOX", "POSTAL BOX", "P O B",    "CALLER", "FIRM CALLER", "DRAWER",
    "PO DRAWER",       "LOCK BOX",    "LOCKBOX",  "BIN",        "APARTADO", "CAJA",   "CAJA POSTAL"};
static_assert(std::size(kBoxWords) == kBoxWordRows, "23 box words");

const char* const kBuildingWords[] = {"BUILDING", "BLDG",    "TOWER", "TOWERS", "CENTER",
                                      "CENTRE",   "COMPLEX", "HALL",  "PLAZA",  "APARTMENTS"};
static_assert(std::size(kBuildingWords) == kBuildingWordRows, "10 building words");

// Searches from the top and returns the first match ignoring case, or null; the word itself must
// not be null, which Score checks beforehand.
template <size_t N>
const ScoreRow* FindRow(const ScoreRow (&rows)[N], const char* word) {
  for (const ScoreRow& row : rows)
    if (strcasecmp(row.spelling, word) == 0) return &row;
  return nullptr;
}

// Runs from the strongest relation to the weakest and stops at the first that holds. The table's
// address decides whether shared bits count, because only directional meanings are bit sets: AVE
// (1) and ST (3) also have a bit in common, yet are unrelated.
template <size_t N>
double Score(const ScoreRow (&rows)[N], const char* word, const char* other, bool unrelatedScores) {
  if (!word || !other) return 0;
  const ScoreRow* a = FindRow(rows, word);
  if (!a) return 0;
  // Equal texts need no second lookup.
  if (strcasecmp(word, other) == 0) return 1.0;
  const ScoreRow* b = FindRow(rows, other);
  if (!b) return 0.1;
  // AVE and AVENUE both have meaning 1 and score 1.0; AVE and AVES share only group 1 and fall
  // through to 0.9.
  if (a->meaning == b->meaning) return 1.0;
  // Related: one group, or (directionals) meanings that share a point of the compass.
  if (a->group == b->group || (&rows[0] == &kDirectionalRows[0] && (a->meaning & b->meaning))) return 0.9;
  // ST against RD ends here with 0.1, while APT against BLDG ends here with 0.
  return unrelatedScores ? 0.1 : 0;
}

// The whole text must equal an entry, so "BOX 12" scores 0 although "BOX" scores 1.0; null scores
// 0.
template <size_t N>
double InList(const char* const (&words)[N], const char* word) {
  if (!word) return 0;
  for (const char* w : words)
    if (strcasecmp(w, word) == 0) return 1.0;
  return 0;
}

}  // namespace

double ScoreDirectionalMatch(const char* word, const char* other) { return Score(kDirectionalRows, word, other, true); }
double ScoreSuffixMatch(const char* word, const char* other) { return Score(kSuffixRows, word, other, true); }
// Passing false makes unrelated designators score 0, yet a known designator against an unlisted
// word still gets 0.1, so a conflicting designator rates below an unrecognised one.
double ScoreUnitDesignatorMatch(const char* word, const char* other) { return Score(kUnitRows, word, other, false); }
double IsBoxWord(const char* word) { return InList(kBoxWords, word); }
double IsBuildingWord(const char* word) { return InList(kBuildingWords, word); }
