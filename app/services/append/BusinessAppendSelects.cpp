/*
 * Holds the table of business append selects and prices a selection from it. Each row reaches its
 * flag, price, count and charge through member pointers, so one loop over positions serves them
 * all. A box id leads to a position, and the chosen flags lead to a sum, a discount and a minimum.
 * The two order arrays hold positions in the same table, so moving a row means changing them too.
 */
#include "BusinessAppendSelects.h"

namespace busapp {

using BS = BusinessSelections;
using BR = BusSicResult;

// A row's index is its identity: kCompanyNameAddress, kPrimarySic and kNaics name rows 0, 1 and 9.
// Unused outputs are filled with 0, which is also a listed id in the first row, so a reader must
// stop at outputCount.
const Select kSelects[kSelectCount] = {
    {&BS::COMPANY, &BS::COMPANY_COST, &BR::COMP_NAME_ADDR, &BR::COMP_NAME_ADDR_C, 29, 834, "Company Name && Address",
     "Company Name && Address", "     Company Name & Address          %12li        %8.2f", {0, 1, 5, 6, 7, 9}, 6},
    {&BS::SIC, &BS::SIC_COST, &BR::PRIM_SIC, &BR::PRIM_SIC_C, 24, 839, "Primary SIC", "Primary SIC",
     "                Primary SIC          %12li        %8.2f", {36, 37}, 2},
    {&BS::FAX, &BS::FAX_COST, &BR::FAX_APP, &BR::FAX_APP_C, 25, 840, "Fax Append", "Fax Append",
     "               Fax Appended          %12li        %8.2f", {44}, 1},
    {&BS::SALEVOL_ACTUAL, &BS::SALEVOL_ACTUAL_COST, &BR::SALE_VOL_ACT, &BR::SALE_VOL_ACT_C, 26, 841,
     "Sales Vol Actual", "Sale Vol Actual", "         Sale Volume Actual          %12li        %8.2f", {38}, 1},
    {&BS::SALEVOL_RANGE, &BS::SALEVOLRANGE_C0ST, &BR::SALE_VOL_RANGE, &BR::SALE_VOL_RANGE_C, 27, 842,
     "Sales Vol Range", "Sale Vol Range", "          Sale Volume Range          %12li        %8.2f", {39}, 1},
    {&BS::CONTACT_NAME_TITLE, &BS::CONTACT_NAME_TITTLE_COST, &BR::CON_NAME_TILE, &BR::CON_NAME_TILE_C, 28, 835,
     "Contact Name && Title", "Contact Name && Title", "       Contact Name & Title          %12li        %8.2f",
     {93, 94, 95}, 3},
    {&BS::STATUS_HD_BRCH, &BS::STATUS_HD_BRCH_COST, &BR::STAT_HD_BRCH, &BR::STAT_HD_BRCH_C, 30, 836,
     "Status (Headquarter/Branch)", "Status (Headquarter/Branch)",
     "Status (Headquarter/Branch)          %12li        %8.2f", {100}, 1},
    {&BS::EMP_SIZERANGE, &BS::EMP_SIZERANGE_COST, &BR::EMP_SIZE_RANGE, &BR::EMP_SIZE_RANGE_C, 32, 838,
     "Employee Size Range", "Employees Size Range", "        Employee Size Range          %12li        %8.2f",
     {97}, 1},
    {&BS::EMP_ACTUAL, &BS::EMP_ACTUAL_COST, &BR::EMP_ACTUAL, &BR::EMP_ACTUAL_C, 31, 837, "Employees Size Actual",
     "Employees Size Actual", "      Employees Size Actual          %12li        %8.2f", {96}, 1},
    {&BS::NAICS, &BS::NAICS_COST, &BR::NAICS_APP, &BR::NAICS_C, 33, 843, "NAICS", "NAICS",
     "                      NAICS          %12li        %8.2f", {101, 102}, 2},
};

const int kJobFieldOrder[kSelectCount - 1] = {5, 6, 8, 7, 1, 2, 3, 4, 9};
const int kCountOrder[kSelectCount] = {0, 1, 5, 2, 6, 3, 8, 4, 7, 9};

int PositionOfBox(UINT box) {
  // Box ids do not follow the positions (839 is position 1, 835 is position 5), so subtracting 834
  // would pick the wrong row.
  for (int p = 0; p < kSelectCount; ++p)
    if (kSelects[p].box == box) return p;
  return -1;
}

double DiscountFor(int chosen) {
  switch (chosen) {
    case 3: case 4: return 0.95;
    case 5: case 6: return 0.9;
    case 7: return 0.85;
    default: return 1.0;
  }
}

// For example, three selects at 100.00 each with a MIN_CHARGE of 250.00 sum to 300.00, drop to
// 285.00 with the 0.95 factor, and are raised to the minimum of 450.00 (250 + 2 x 100).
double EstimateCost(const BusinessSelections& selection) {
  double total = 0.0;
  double minimum = selection.MIN_CHARGE;
  int chosen = 0;
  if (HasCompanyNameAddress(selection)) {
    chosen = 1;
    total = selection.*(kSelects[kCompanyNameAddress].price);
  } else {
    for (int p = 1; p < kSelectCount; ++p) {
      if (!IsChosen(selection, p)) continue;
      ++chosen;
      total += selection.*(kSelects[p].price);
    }
    if (chosen >= 1) minimum += 100.0 * (chosen - 1);
  }
  total *= DiscountFor(chosen);
  // The minimum is applied after the discount, so no discount can go below it; the test on chosen
  // keeps an empty selection at 0.
  if (chosen > 0 && total < minimum) total = minimum;
  return total;
}

}  // namespace busapp
