// DialogLayout: the dialog layout metrics of section "DLG_INFO" of the job store, with which
// the services' pages size their controls. Copied by value; all zero means nothing is stored.
#pragma once

#include <cstdint>

struct DialogLayout {
  int16_t CH_HI;       // character height of the system font
  int16_t CH_WIDE;     // character width of the system font
  int16_t DLG_WIDE;    // width of the list view's client area
  int16_t DLG_LENGTH;  // height of the list view's client area
  int16_t FMT_FR_TOP;  // always saved as 0
  int16_t FMT_B_HI;    // always saved as 0
  int16_t FMT_B_TOP;   // always saved as 0
  int16_t BMP_HI;      // height of the banner bitmap
};
static_assert(sizeof(DialogLayout) == 16, "DialogLayout is eight 16-bit values");
