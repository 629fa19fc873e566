// Ids of the change-of-address and quality services' pages: the options pages' controls and
// their descriptions.
#pragma once

// Options pages: one level button and one price a level, the description under them.
#define IDC_QUALITY_LEVEL_FIRST 8401
#define IDC_QUALITY_PRICE_FIRST 8411
#define IDC_QUALITY_DESCRIPTION 8420
// The duplicate check's three rules (keep, suite numbers, names), one button a choice.
#define IDC_DUPCHK_KEEP_LOWEST 8431
#define IDC_DUPCHK_KEEP_HIGHEST 8432
#define IDC_DUPCHK_SUITE_IGNORE 8433
#define IDC_DUPCHK_SUITE_BLANK 8434
#define IDC_DUPCHK_SUITE_EXACT 8435
#define IDC_DUPCHK_NAME_BLANK 8436
#define IDC_DUPCHK_NAME_EXACT 8437
// The area code update's local area code (its hook reads control 7714) and blank-number choice.
#define IDC_PHONECHK_AREA_CODE 7714
#define IDC_PHONECHK_SKIP_BLANK 8441
// The address correction's walk-sequence box (its hook reads control 576).
#define IDC_DSF_WALK_SEQUENCE 576

#define IDS_QUALITY_DESC_CHANGE_OF_ADDRESS 8501
#define IDS_QUALITY_DESC_ADDRESS_CORRECTION 8502
#define IDS_QUALITY_DESC_DUPLICATE_CHECK 8503
#define IDS_QUALITY_DESC_AREA_CODE 8504
