// The ten selects of the business append and the one table that ties each to its flag and price
// in the business selection, its count and charge in the result, its price index, its options
// box, its returned fields and its texts. Every screen, the update and the report read this
// table, so a select is priced, counted and shown the same way everywhere: the price index is
// the one the options page quotes, and the charge uses it too.
#pragma once

#include <cstdint>

#include "BusSicResult.h"
#include "BusinessSelections.h"
#include "windows.h"

namespace busapp {

constexpr int kSelectCount = 10;
constexpr int kCompanyNameAddress = 0;  // exclusive: with it chosen no other select applies
constexpr int kPrimarySic = 1;
constexpr int kNaics = 9;
constexpr int16_t kServiceId = 13;
constexpr int32_t kMatchLevelField = 99;

struct Select {
  uint8_t BusinessSelections::*flag;
  double BusinessSelections::*price;
  int32_t BusSicResult::*count;
  double BusSicResult::*charge;
  int16_t priceIndex;
  UINT box;                // the options page's check box
  const char* boxCaption;  // "&&" shows one ampersand
  const char* countLabel;  // the progress window's and results page's label
  const char* reportLine;  // the printed summary's line: count "%12li", charge "%8.2f"
  int32_t outputs[6];      // the returned service fields
  int outputCount;
};

// By position in the business selection (0 Company Name & Address ... 9 NAICS).
extern const Select kSelects[kSelectCount];

// The nine selects after Company Name & Address in the order the job table registers their
// fields and the report prints their lines.
extern const int kJobFieldOrder[kSelectCount - 1];
// The selects in the order the progress window and the results page list their counts.
extern const int kCountOrder[kSelectCount];

inline bool IsChosen(const BusinessSelections& selection, int position) {
  return selection.*(kSelects[position].flag) != 0;
}
inline bool HasCompanyNameAddress(const BusinessSelections& selection) {
  return IsChosen(selection, kCompanyNameAddress);
}
// The position of an options box (834-843); -1 for any other id.
int PositionOfBox(UINT box);

// The options page's estimate: Company Name & Address alone at its price, else the sum of the
// chosen selects' prices with the multi-select discount, at least the minimum grown by 100.00
// for each select after the first; 0 when nothing is chosen.
double EstimateCost(const BusinessSelections& selection);
// The discount factor for n chosen selects.
double DiscountFor(int chosen);

}  // namespace busapp
