// Ids of the structure editor's and the restructure progress dialog's resources and controls.
#pragma once

#define IDD_DBMGR_MODIFY 10002
#define IDD_DBMGR_PROCESSING 10028

#define IDC_FIELD_DELETE 10001
#define IDC_FIELD_NAME 10005
#define IDC_FIELD_LENGTH 10008
#define IDC_FIELD_DECIMALS 10009
#define IDC_FIELD_COUNT 10012
#define IDC_RECORD_LENGTH 10013
#define IDC_RECORDS_COPIED 10016
#define IDC_QUICK_SETS 10017
#define IDC_FIELD_LIST 10045
#define IDC_FIELD_INSERT 10050
#define IDC_MODIFY_OK 10052
#define IDC_MODIFY_CANCEL 10053
#define IDC_COPY_GAUGE 10064
#define IDC_FIELD_TYPE 10069
