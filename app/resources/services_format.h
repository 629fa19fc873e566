// Ids of the field-mapping pages: the notice of unformatted fields, the pages' banners and the
// record-step pictures.
#pragma once

#define IDD_SERV_FORMAT_MSG 7600
#define IDC_FORMAT_MSG_HEADING 7620
#define IDC_FORMAT_MSG_LIST 7621

#define IDB_ADD_FIELDS_BANNER 637
#define IDB_RECORD_PREVIOUS 639
#define IDB_FORMAT_BANNER 641
#define IDB_RECORD_NEXT 669
