// Ids of the list program's own resources: the main frame, the seven list kinds, the About
// box, the service-selection screen, the item-screen form, the view's popup menu, the two
// banners, the deployment texts and the commands of the menus.
#pragma once

// The main frame: menu, accelerators, tool bar and caption string.
#define IDR_MAINFRAME 115
// The document templates (string and menu of each list kind).
#define IDR_QEV_TYPE 7700
#define IDR_RQ7_TYPE 116
#define IDR_DBF_TYPE 117
#define IDR_ACT_TYPE 439
#define IDR_FIXED_TYPE 118
#define IDR_CSV_TYPE 442
#define IDR_MDB_TYPE 119

// The About box.
#define IDD_ABOUTBOX 100
#define IDC_ABOUT_PRODUCT 210
#define IDC_ABOUT_VERSION 208
#define IDC_ABOUT_HOME_LINK 521
#define IDC_ABOUT_MAIL_LINK 522
#define IDC_ABOUT_SUPPORT_LINK 7657

// The service-selection screen and its buttons.
#define IDD_KR8W32_FORM 101
#define IDC_SERVICE_UPDATE 7653
#define IDC_SERVICE_NEXT 7654
#define IDC_SERVICE_PREVIOUS 7655
#define IDC_SERVICE_HELP 7656
// The category panel's controls.
#define IDC_CATEGORY_CAPTION 7501
#define IDC_CATEGORY_SEPARATOR 7502
#define IDC_CATEGORY_CONTACT1 7503
#define IDC_CATEGORY_CONTACT2 7504
#define IDC_CATEGORY_GROUP 7713
#define IDC_CATEGORY_COA 7703
#define IDC_CATEGORY_PHONE 7704
#define IDC_CATEGORY_CORRECTION 7705
#define IDC_CATEGORY_RESIDENTIAL 7706
#define IDC_CATEGORY_CONSUMER 7707
#define IDC_CATEGORY_AREA_CODE 7708
#define IDC_CATEGORY_BUSINESS 7709
#define IDC_CATEGORY_DUPLICATE 7710
#define IDC_CATEGORY_NCOA 7712

// The form of item screens that name no template of their own.
#define IDD_ITEM_FORM 7702
// The main list view's context menu.
#define IDR_VIEW_POPUP 433
// The banner over the service categories (548 x 38) and the update banner.
#define IDB_SERVICE_BANNER 647
#define IDB_UPDATE_BANNER 7717

// Commands.
#define ID_SHOW_TIP 106
#define ID_SYSTEM_OPTIONS 330
#define ID_LIST_MODIFY 308
#define ID_LIST_IMPORT 310
#define ID_LIST_EXPORT 311
#define ID_LIST_DELETE 312
#define ID_LIST_RECALL 313
#define ID_LIST_PACK 314
#define ID_LIST_BROWSE 315
#define ID_LIST_FILTER 350
#define ID_PROCESS_COA 550
#define ID_PROCESS_PHONE 552
#define ID_PROCESS_CORRECTION 553
#define ID_PROCESS_RESIDENTIAL 554
#define ID_PROCESS_BUSINESS 555
#define ID_PROCESS_CONSUMER 556
#define ID_PROCESS_DUPLICATE 7683
#define ID_PROCESS_AREA_CODE 7684
#define ID_PROCESS_UPDATE_LIST 568
#define ID_RESULTS_COA 557
#define ID_RESULTS_PHONE 558
#define ID_RESULTS_CORRECTION 559
#define ID_RESULTS_RESIDENTIAL 560
#define ID_RESULTS_BUSINESS 561
#define ID_RESULTS_CONSUMER 562
#define ID_RESULTS_DUPLICATE 7685
#define ID_RESULTS_AREA_CODE 7686
#define ID_WEB_HOME 7687
#define ID_WEB_SUPPORT 7689
#define ID_WEB_COMMENTS 7690
#define ID_WEB_ESUPPORT 7691
#define ID_WEB_SOFTWARE 7692
#define ID_WEB_SUPPLIES 7693
#define ID_WEB_LISTS 7694
#define ID_WEB_CLARIVANE 7695
#define ID_WEB_ZIP_LOOKUP 7696
#define ID_WEB_DMM 7697
#define ID_HELP_PAGE 7698

// Deployment texts: the maker's hosts and contact lines (empty: not set in this installation).
#define IDS_WEB_HOST 7750
#define IDS_HELP_HOST 7751
#define IDS_MAIL_ADDRESS 7752
#define IDS_SUPPORT_PHONE 7753
#define IDS_DMM_ADDRESS 7754
#define IDS_MAKER_NAME 7755
#define IDS_MAKER_ADDRESS 7756
#define IDS_MAKER_PHONE 7757
#define IDS_MAKER_FAX 7758
#define IDS_LIST_IDLE 7759
// The status bar's idle text while the services wizard shows in the list window.
#define IDS_WIZARD_IDLE 7764
// The service bureau's order mailbox and order line, named in an order sent by e-mail.
#define IDS_ORDER_MAILBOX 7770
#define IDS_ORDER_PHONE 7771
// The service bureau's postal address for orders sent by mail: department, street, city line.
#define IDS_ORDER_DEPARTMENT 7772
#define IDS_ORDER_STREET 7773
#define IDS_ORDER_CITY_LINE 7774
// The processing acknowledgement form's fixed data (the bureau's name, address, telephone and
// fax are the maker's texts above): the outside licensee a broker job names, the bureau's
// signatory, its city line with ZIP+4, NAICS code, PAF ID prefix and Broker/Agent ID.
#define IDS_PAF_LICENSEE_NAME 7780
#define IDS_PAF_LICENSEE_CONTACT 7781
#define IDS_PAF_LICENSEE_TITLE 7782
#define IDS_PAF_LICENSEE_PHONE 7783
#define IDS_PAF_SIGNATORY_NAME 7784
#define IDS_PAF_SIGNATORY_TITLE 7785
#define IDS_PAF_BUREAU_CITY_LINE 7786
#define IDS_PAF_NAICS 7787
#define IDS_PAF_ID_PREFIX 7788
#define IDS_PAF_BROKER_ID 7789
// The phone append's deployment texts: the sales line the residential choices name, and the
// address of the do-not-call exemption page (empty: the page says it is not configured).
#define IDS_PHONE_SALES_NUMBER 7795
#define IDS_DNC_EXEMPT_PAGE 7796
// The about box's text controls for the deployment texts.
#define IDC_ABOUT_MAKER 7760
#define IDC_ABOUT_ADDRESS 7761
#define IDC_ABOUT_PHONE 7762
#define IDC_ABOUT_FAX 7763
