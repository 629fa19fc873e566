// Ids of the dialog of controls that the control tests act on.
#define IDD_GALLERY 700
#define IDC_KEY 701
#define IDC_NOTES 702
#define IDC_ROWS 703
#define IDC_PAGES 704
#define IDC_KEY_LABEL 705
