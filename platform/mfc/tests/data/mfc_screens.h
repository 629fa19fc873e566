// Ids of the test application's resources.
#define IDR_MAINFRAME 100
#define IDR_LISTTYPE 110
#define IDR_CSVTYPE 111
#define ID_LIST_BROWSE 315
#define ID_LIST_PACK 314

#define IDD_MAIN_FORM 500
#define IDC_MAIN_LABEL 501
#define IDD_OTHER_FORM 510
#define IDC_OTHER_LABEL 511

#define IDD_CUSTOMER 600
#define IDC_NAME 601
#define IDC_MAILINGS 602
// DDX_Radio is given this id as the head of its pair, so this button stands for 0 and IDC_KIND_B
// for 1.
#define IDC_KIND_A 603
#define IDC_KIND_B 604

#define IDD_PAGE_USER 700
#define IDC_USER_NAME 701
#define IDD_PAGE_OPTIONS 710
#define IDC_AUTO_FORMAT 711
