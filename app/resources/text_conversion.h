// Ids of the dialog that converts a delimited text list into a dBase table.
#pragma once

#define IDD_FILE_CONVERT 364
#define IDC_CONVERT_PHASE 361
#define IDC_CONVERT_RECORD 363
#define IDC_CONVERT_GAUGE 365
