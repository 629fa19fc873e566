// Ids of the browse dialog's resource and controls.
#pragma once

#define IDD_DBMGR_BROWSE 10052
#define IDC_BROWSE_CLOSE 10107
#define IDC_BROWSE_GOTO 10108
#define IDC_BROWSE_FIND 10109
#define IDC_BROWSE_FIND_NEXT 10110
#define IDC_BROWSE_GRID 10111
#define IDC_BROWSE_HELP 10112
