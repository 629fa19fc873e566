// Ids of the services frame's screens (welcome, file selection, finish) and of the download
// confirmation.
#pragma once

#define IDD_DOWNLOAD_FILE_CONFIRM 7622
#define IDD_SERV_SELECT_FILE 7624
#define IDD_SERV_WELCOME 7626
#define IDD_SERV_FINISH 7628

#define IDC_CONFIRM_FIRST_NAME 7632
#define IDC_CONFIRM_SECOND_NAME 7634
#define IDC_CONFIRM_OK 7635
#define IDC_CONFIRM_UPDATE_NAME 7636

#define IDC_SELECT_HELP 7631
#define IDC_SELECT_NEXT 7638
#define IDC_SELECT_PREVIOUS 7639
#define IDC_SELECT_FILE_NAME 7642
#define IDC_SELECT_BROWSE 7643

#define IDC_WELCOME_NEXT 7637
#define IDC_WELCOME_BROWSER 7640
#define IDC_WELCOME_OVERVIEW 7649

#define IDC_FINISH_EXIT_PROGRAM 7644
#define IDC_FINISH_SCREEN_BROWSER 7645
#define IDC_FINISH_ADVANCED 7647

// The file-selection page's banner, 548 x 38 pixels.
#define IDB_SELECT_FILE_BANNER 653
