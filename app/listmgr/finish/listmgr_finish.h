// Ids of the finish screen: its form, its banner and its controls.
#pragma once

#define IDD_FINISH_SCREEN 7701
#define IDB_FINISH_BANNER 649

#define IDC_FINISH_PREVIOUS 7675
#define IDC_FINISH_EXIT 7676
#define IDC_FINISH_FILTER 7677
#define IDC_FINISH_BROWSE 7678
#define IDC_FINISH_EXPORT 7679
#define IDC_FINISH_PACK 7680
#define IDC_FINISH_BACKUP_NAME 7681
#define IDC_FINISH_HELP 7682
