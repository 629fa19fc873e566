/*
 * Counts returned demographic values into a ConsEnResult, driven by one table row per element.
 * CountElement finds the row by service field id, takes the element's slot array from it, and lets
 * the row's kind decide how the value's text becomes a slot index. Totals are raised apart from
 * slots, so a value without a slot still shows in its total. The progress functions read the same
 * rows, so the figure shown is the one that was counted.
 */
#include "ConsEnElements.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "LengthOfResidence.h"

namespace consen {

namespace {

enum class Kind { Age, Code, Residence, Income, Card, IncomeIndicator };

struct Slots {
  int32_t* first;
  int size;
};

struct ElementRule {
  int32_t id;
  Kind kind;
  // A pointer to member, applied to whichever result is being counted; the card elements leave it
  // null and add to T_FINANCE instead.
  int32_t ConsEnResult::*total;  // null: the element has no total of its own
  Slots (*slots)(ConsEnResult&);
  int progressValue;  // -1: not shown while the update runs
};

// Takes the length from the array's own type, so the bounds check follows if a ConsEnResult array
// is resized.
template <size_t N>
Slots slotsOf(int32_t (&array)[N]) {
  return {array, int(N)};
}

// An id needs a row here to be counted; adding one only to the order arrays below has no effect on
// the counts. The progress values 0 to 8 must stay unique, because ProgressTotal takes the first
// match.
const ElementRule kRules[kElementCount] = {
    {63, Kind::Age, &ConsEnResult::T_HH_EXACT_AGE, [](ConsEnResult& r) { return slotsOf(r.HH_AGE); }, 0},
    {64, Kind::Age, &ConsEnResult::T_IN_EXACT_AGE, [](ConsEnResult& r) { return slotsOf(r.IN_AGE); }, 1},
    {65, Kind::Code, &ConsEnResult::T_NO_IN_HH, [](ConsEnResult& r) { return slotsOf(r.NO_IN_HH); }, 2},
    {71, Kind::Code, &ConsEnResult::T_NO_ADULTS, [](ConsEnResult& r) { return slotsOf(r.ADULT_ID); }, 3},
    {72, Kind::Code, &ConsEnResult::T_PRES_CHILD, [](ConsEnResult& r) { return slotsOf(r.NO_KID); }, 4},
    {73, Kind::Residence, &ConsEnResult::T_LEN_RES, [](ConsEnResult& r) { return slotsOf(r.LEN_RES); }, 5},
    {66, Kind::Code, &ConsEnResult::T_ONW_RENT, [](ConsEnResult& r) { return slotsOf(r.OWN_RENT); }, 6},
    {70, Kind::Code, &ConsEnResult::T_MARI_STAT, [](ConsEnResult& r) { return slotsOf(r.MARY_STAT); }, 7},
    {67, Kind::Income, &ConsEnResult::T_INCOME, [](ConsEnResult& r) { return slotsOf(r.INCOME); }, 8},
    {69, Kind::Card, nullptr, [](ConsEnResult& r) { return slotsOf(r.BANK_CARD); }, -1},
    {68, Kind::Code, &ConsEnResult::T_DWELL_TYPE, [](ConsEnResult& r) { return slotsOf(r.DWELL_TYPE); }, -1},
    {81, Kind::IncomeIndicator, &ConsEnResult::T_INCOME_INDI, [](ConsEnResult& r) { return slotsOf(r.INCOME_INDI); }, -1},
    {82, Kind::Card, nullptr, [](ConsEnResult& r) { return slotsOf(r.MISC_CARD); }, -1},
    {84, Kind::Card, nullptr, [](ConsEnResult& r) { return slotsOf(r.SS_CARD); }, -1},
    {83, Kind::Card, nullptr, [](ConsEnResult& r) { return slotsOf(r.SR_CARD); }, -1},
    {86, Kind::Card, nullptr, [](ConsEnResult& r) { return slotsOf(r.US_CARD); }, -1},
    {85, Kind::Card, nullptr, [](ConsEnResult& r) { return slotsOf(r.UR_CARD); }, -1},
    {87, Kind::Card, nullptr, [](ConsEnResult& r) { return slotsOf(r.OG_CARD); }, -1},
    {88, Kind::Card, nullptr, [](ConsEnResult& r) { return slotsOf(r.FC_CARD); }, -1},
    {89, Kind::Card, nullptr, [](ConsEnResult& r) { return slotsOf(r.TE_CARD); }, -1},
};

constexpr int kFinancialProgressValue = 9;

const ElementRule* ruleOf(int32_t id) {
  for (const ElementRule& rule : kRules)
    if (rule.id == id) return &rule;
  return nullptr;
}

// The slot a written value counts in; -1 for none.
int slotOf(const ElementRule& rule, const char* value, int size) {
  // strtol gives 0 when there are no digits, so such a value in a Code element lands in slot 0,
  // the slot of records with nothing written, but is still added to the total.
  const long number = std::strtol(value, nullptr, 10);
  const char letter = char(std::toupper(static_cast<unsigned char>(value[0])));
  switch (rule.kind) {
    case Kind::Age: return AgeBucket(number);
    case Kind::Residence: return LengthOfResidenceIndex(value);
    case Kind::Income:
      // The letter must be tested before the number, which would read as 0 and put the value in
      // slot 0.
      if (letter == 'A') return 10;
      return number >= 0 && number < size ? int(number) : -1;
    case Kind::Code: return number >= 0 && number < size ? int(number) : -1;
    // Slot 0 is left for records with nothing written, so N and Y take 1 and 2.
    case Kind::Card: return letter == 'N' ? 1 : letter == 'Y' ? 2 : -1;
    case Kind::IncomeIndicator: return letter == 'I' ? 1 : letter == 'S' ? 2 : -1;
  }
  return -1;
}

}  // namespace

const int32_t kElementOrder[kElementCount] = {63, 64, 65, 71, 72, 73, 66, 70, 67, 69,
                                              68, 81, 82, 84, 83, 86, 85, 87, 88, 89};
const int32_t kOutputIds[kElementCount] = {63, 64, 65, 66, 67, 68, 69, 70, 71, 72,
                                           73, 81, 82, 83, 84, 85, 86, 87, 88, 89};

int AgeBucket(long age) {
  if (age < 0) return -1;
  if (age > 100) age = 100;
  // Halves and rounds up: 35 gives 17 + 1 = 18 and 36 gives 18, so both share a bucket. Age 0
  // falls in bucket 0, and 99 and 100 in bucket 50.
  return int(age / 2 + age % 2);
}

void CountElement(ConsEnResult& result, int32_t serviceFieldId, const char* written) {
  const ElementRule* rule = ruleOf(serviceFieldId);
  if (!rule) return;
  Slots slots = rule->slots(result);
  // Nothing written counts in slot 0 only, leaving the total and CODED untouched.
  if (!written) {
    ++slots.first[0];
    return;
  }
  char value[kCountedValueSize] = {};
  // Copies one character less than the zeroed buffer holds, so the text is always terminated.
  std::strncpy(value, written, sizeof value - 1);
  if (rule->total) ++(result.*(rule->total));
  // Element 63 alone raises CODED, once for each written value, whether or not the age has a slot.
  if (serviceFieldId == 63) ++result.CODED;
  const int slot = slotOf(*rule, value, slots.size);
  // Checked for every kind, since the age, residence and letter slots are not compared with the
  // array's size in slotOf.
  if (slot < 0 || slot >= slots.size) return;
  ++slots.first[slot];
  // Only a Y on a card element counts here, so one record can add several to T_FINANCE.
  if (rule->kind == Kind::Card && slot == 2) ++result.T_FINANCE;
}

int ProgressValueOf(int32_t serviceFieldId) {
  const ElementRule* rule = ruleOf(serviceFieldId);
  return rule ? rule->progressValue : -1;
}

// Expects 0 to 9. Value 9 has no row, because it sums all the card elements; -1 is shared by
// several rows and names no single total.
int32_t ProgressTotal(const ConsEnResult& result, int progressValue) {
  if (progressValue == kFinancialProgressValue) return result.T_FINANCE;
  for (const ElementRule& rule : kRules)
    if (rule.progressValue == progressValue && rule.total) return result.*(rule.total);
  return 0;
}

}  // namespace consen
