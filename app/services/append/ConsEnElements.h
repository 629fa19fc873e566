// The twenty demographic elements the consumer enhancement returns, by service field id, in the
// order the update writes and counts them, and how one returned value is counted into the
// job's ConsEnResult.
//
// A value counts by its leading number (optional sign and digits, 0 without one) or its first
// letter, upper-cased; only the first three characters are seen. A value whose number has no
// slot in its element's array (an age below 0, a count code of 10, an owner code of 5...) is
// counted in the element's total and in no slot; an age above 100 counts in the last bucket.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ConsEnResult.h"

namespace consen {

constexpr int kElementCount = 20;
// The order of the update's writes: HOH_AGE, NAME_AGE, PERS_IN_HH, NO_ADULTS, PRES_CHILD,
// LEN_RES, OWN_RENT, MARI_STAT, INCOME, BANKCARD, DWELL_TYPE, INCOME_IND, then the cards MISC,
// SS, SR, US, UR, OG, FC, TE.
extern const int32_t kElementOrder[kElementCount];
// Every output id in id order (63-73, 81-89), as the job table lists them.
extern const int32_t kOutputIds[kElementCount];

// The buffer the update hands the writer: three characters and the terminator.
constexpr size_t kCountedValueSize = 4;

// Counts one element of one matched record: written is the value the writer handed back (at
// most three characters), or null when nothing was written (absent, unreadable or blank).
void CountElement(ConsEnResult& result, int32_t serviceFieldId, const char* written);

// The age bucket of an age: bucket i holds the ages 2i - 1 and 2i, bucket 50 every age from 99;
// -1 for a negative age.
int AgeBucket(long age);

// The total the progress window shows after a written element, -1 for an element it does not
// show; and which of its values (0-9) that is.
int ProgressValueOf(int32_t serviceFieldId);
int32_t ProgressTotal(const ConsEnResult& result, int progressValue);

}  // namespace consen
