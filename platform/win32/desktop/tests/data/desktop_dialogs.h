// Ids of the desktop tests' resources.
#define IDD_PERSON 100
#define IDC_NAME 1001
#define IDC_TITLE_MR 1002
#define IDC_TITLE_MS 1003
#define IDC_TITLE_DR 1004
#define IDC_STATE 1005
#define IDR_FRAME_MENU 200
#define ID_FILE_OPEN 201
#define ID_FILE_SAVE 202
#define ID_FILE_EXIT 203
