// Ids of the dialogs, strings and bitmap that the program's shared dialogs and controls use:
// the message and warning boxes, the go-to-record box, the browser's search dialog, the tip of
// the day and the two pages of the options sheet.
#pragma once

// The program's message box: a centred text and two relabelled buttons (1 and 2).
#define IDD_MSGBOX 288
#define IDC_MSGBOX_TEXT 287

// The warning box: a centred text and one "&OK" button (2).
#define IDD_ABORT_MSGBOX 362
#define IDC_ABORT_TEXT 368

// Go to record.
#define IDD_GOTO_RECORD 355
#define IDC_GOTO_NUMBER 357

// Tip of the day.
#define IDD_TIP 105
#define IDB_TIP_BULB 104
#define IDS_TIP_DID_YOU_KNOW 108
#define IDS_TIP_FILE_ABSENT 109
#define IDS_TIP_FILE_TROUBLE 110
#define IDC_TIP_BULB 158
#define IDC_TIP_STARTUP 159
#define IDC_TIP_NEXT 160
#define IDC_TIP_TEXT 161

// The browser's search dialog.
#define IDD_BROWSE_SEARCH 481
#define IDC_SEARCH_TEXT 525
#define IDC_SEARCH_FIELDS 526
#define IDC_SEARCH_CASE 527
#define IDC_SEARCH_BEGINS 528
#define IDC_SEARCH_CONTAINS 529
#define IDC_SEARCH_EXACT 530
#define IDC_SEARCH_CURRENT 531
#define IDC_SEARCH_WHOLE_WORD 532
#define IDC_SEARCH_BEGINNING 533

// The options sheet's pages.
#define IDD_USER_INFO 8027
#define IDD_PROGRAM_OPTIONS 8028
#define IDC_USER_STATE 8003
#define IDC_USER_PERMIT 8004
#define IDC_USER_CUSTOMER 8005
#define IDC_USER_EMAIL 8006
#define IDC_USER_ZIP 8007
#define IDC_USER_PHONE 8008
#define IDC_USER_FAX 8009
#define IDC_USER_LIST_OWNER 8010
#define IDC_USER_NAME 8012
#define IDC_USER_COMPANY 8013
#define IDC_USER_ADDRESS 8014
#define IDC_USER_CITY 8015
#define IDC_OPTIONS_AUTO_FORMAT 8029
