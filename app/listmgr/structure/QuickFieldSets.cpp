/*
 * Holds fixed tables of the fields, by name and length, that belong to each titled data service,
 * and hands them out as one array. Each set points to a field array that ends in a row with a null
 * name, whereas the array of sets has no end mark and must be walked by the count.
 */
#include "QuickFieldSets.h"

#include <iterator>

namespace {

// The null row is needed: a set is given only the array, not its size, so a reader here has no
// other mark of the end.
const QuickField kChangeOfAddress[] = {{"RETURN_CD", 2}, {"MOVEDATE", 6}, {"MOVETYPE", 2}, {"MAILSCORE", 2},
                                       {"ADDERR", 2},    {"DPB", 3},      {"CRRT", 4},     {nullptr, 0}};
const QuickField kPhoneAndFax[] = {{"PHONE", 16}, {"PHONE2", 16}, {"DNC_FLG", 2}, {nullptr, 0}};
const QuickField kResidentialAppend[] = {{"ADDRESS", 40}, {"CITY", 32},     {"STATE", 2},
                                         {"ZIP", 10},     {"FULLNAME", 40}, {nullptr, 0}};
const QuickField kAddressCorrection[] = {{"ADDERR", 2},   {"DPB", 3},      {"CRRT", 4},
                                         {"MAILSCORE", 2}, {"DEL_DROP", 1}, {"DEL_TYPE", 1},
                                         {"DSF_TYPE", 1}, {"SEASONAL", 1}, {"WALK_SEQ", 4},
                                         {nullptr, 0}};
// Blanks inside a name, as in "SIC DESC", survive CutFieldName, which trims only the ends, and
// each name here fits its ten characters.
const QuickField kBusinessAppend[] = {{"SIC", 8},       {"SIC DESC", 75},   {"BUS_SALE_A", 12}, {"BUS_SALE_R", 3},
                                      {"CT_NAME", 35},  {"CT_TITLE", 15},   {"N GENDER", 6},    {"EMP ACT", 12},
                                      {"EMP RANGE", 3}, {"DUNS NO", 9},     {"MTCH_LVL", 2},    {"COMP STAT", 8},
                                      {"NAICS", 6},     {"NAICS DESC", 75}, {nullptr, 0}};
const QuickField kConsumerEnhancements[] = {
    {"HOH_AGE", 2},   {"NAME_AGE", 2},  {"PERS_IN_HH", 1}, {"OWN_RENT", 1},   {"INCOME", 1}, {"DWELL_TYPE", 1},
    {"NO_ADULTS", 1}, {"PRES_CHILD", 1}, {"LEN_RES", 2},   {"BANKCARD", 1},   {"MARI_STAT", 1},
    {"INCOME IND", 1}, {"MISC_CC", 1},  {"SR_CC", 1},      {"SS_CC", 1},      {"UR_CC", 1},  {"US_CC", 1},
    {"OG_CC", 1},     {"FC_CC", 1},     {"TE_CC", 1},      {nullptr, 0}};
const QuickField kDuplicateCheck[] = {{"DUPGROUP", 6}, {"DUPERROR", 1}, {nullptr, 0}};
const QuickField kAreaCodeUpdate[] = {{"PHERR", 1}, {nullptr, 0}};

const QuickFieldSet kSets[] = {
    {"Change of Address - NCOA", kChangeOfAddress},
    {"Phone & Fax Append", kPhoneAndFax},
    {"Residential Address Append", kResidentialAppend},
    {"Address Correction - ACP", kAddressCorrection},
    {"Business Append", kBusinessAppend},
    {"Consumer Enhancements", kConsumerEnhancements},
    {"Duplicate Check", kDuplicateCheck},
    {"Area Code Update", kAreaCodeUpdate},
};

}  // namespace

const QuickFieldSet* GetQuickFieldSets(int32_t& count) {
  // Taken from the array itself, 8 with the rows above, so a new row in kSets needs no second
  // edit. The sets are static, so the caller must not free them.
  count = int32_t(std::size(kSets));
  return kSets;
}
