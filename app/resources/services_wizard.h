// Ids of the services wizard's form and of the option pages' banners.
#pragma once

#define IDD_SERVICE_VIEW 7500
#define IDC_WIZARD_PREVIOUS 7615
#define IDC_WIZARD_NEXT 7616
#define IDC_WIZARD_HELP 7631

// The banners across the top of the option pages, by service group.
#define IDB_BANNER_DUPLICATE 640
#define IDB_BANNER_PHONE 657
#define IDB_BANNER_CORRECTION 661
#define IDB_BANNER_RESIDENTIAL 662
#define IDB_BANNER_BUSINESS 663
#define IDB_BANNER_CONSUMER 664
#define IDB_BANNER_COA 665
#define IDB_BANNER_AREA_CODE 666

// The banners of the update road's pages.
#define IDB_BANNER_UPDATE_OPTIONS 643
#define IDB_BANNER_UPDATE_FILE 660
#define IDB_BANNER_RESULTS 668
