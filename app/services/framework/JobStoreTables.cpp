// The fixed tables of the job store: the section elements, the group names chosen by the
// store's service id, and the layout of every record it keeps (StoreField.h): its fields in file
// order, its numbered arrays and its nested groups. The readers and writers follow these tables;
// a tag is spelled here once for both directions.
#include <iterator>

#include "JobStore.h"
#include "JobStoreLayouts.h"

namespace {

using Kind = StoreFieldKind;

// A name's position is its section index, the number GetSectionName takes, so reordering the list
// renames sections. The bound comes from JobStore::kSectionCount: a surplus name does not compile,
// while a missing one leaves a null pointer at the end, so the count and the list change together.
const char* const kSectionNames[JobStore::kSectionCount] = {
    "DLG_INFO",       "CONTACT",          "BILLING",        "PAYMENT",        "ZIP_RSLT",        "CURR_UPDATE",
    "UD_OPT",         "SERV_SEL",         "DUPCHK_OPT",     "DUPCHK_RESULT",  "BUSSIC",          "NAICS",
    "CASSAPP_ERR",    "PHONECHK_OPT",     "UPDATE_AREA",    "CASSAPP_RESULT", "ADDRAPP_RESULT",  "BUSSIC_RESULT",
    "CONS_EN_RESULT", "CONSUM_EN_UPDATE", "CONSUM_EN_RSLT", "DSF_RESULT",     "PHONECHK_RESULT", "PHAPP_RESULT",
    "NCOA_RESULT",    "CURR_FILE",        "BUSSIC_ARR",     "NAICS_ARR",      "CCOA_ARR",        "OPTIONS",
};

// Found by position: the resultGroup numbers in kServiceGroups and the index of GetResultGroupTag
// count from SERVINFO at 0 to RG_NCOA_LAST_PROC at 20. A tag inserted in the middle would shift
// the later ones under other service ids, so a new one goes at the end. The order is not by topic:
// RG_NCOA_LVL6 stands at 19, while levels 1 to 5 stand at 2 to 6.
const char* const kResultGroupTags[21] = {
    "SERVINFO",     "BUSSIC_OPT",        "RG_NCOA_LVL1",      "RG_NCOA_LVL2",   "RG_NCOA_LVL3",   "RG_NCOA_LVL4",
    "RG_NCOA_LVL5", "RG_NCOA_RES_PHAPP", "RG_PHAPP_BUS",      "RG_PHAPP_RES",   "RG_PHAPP_FAX",   "RG_PHAPP_FAXPHAPP",
    "RG_DSF_RSLT",  "RG_NCOA_DSF",       "RG_NCOA_DSF_LACS",  "RG_CASS_DATAPP", "RG_DUPCHK_ADDR", "RG_DUPCHK",
    "RG_NCOA_PREP", "RG_NCOA_LVL6",      "RG_NCOA_LAST_PROC",
};

// Positions 0 to 4 are the serviceGroup numbers of kServiceGroups, so the same rule of adding only
// at the end holds here.
const char* const kServiceGroupTags[5] = {"SG_NCOA", "SG_PHAPP", "SG_DSF", "SG_DUPCHK", "SG_PHCHK"};

// Service id -> entry of the result-group table (-1: none) and of the service-group table.
struct ServiceGroups {
  // The search key. The ids have gaps (12 to 14 and 24 to 33 are absent), so a row is found by
  // comparing ids, not by using the id as an index.
  short serviceId;
  // Index into kResultGroupTags, or -1 for a service that has a service group but no result group.
  short resultGroup;
  // Index into kServiceGroupTags. Each row holds a real index from 0 to 4, which lets
  // GetServiceGroupName skip a test for -1.
  short serviceGroup;
};
// Example: service id 8 has the row {8, 11, 1}, which gives result group RG_PHAPP_FAXPHAPP and
// service group SG_PHAPP. Ids 18 to 21 share SG_PHCHK and have no result group. Each id appears
// once; with a repeated id only the earlier row would be found.
const ServiceGroups kServiceGroups[] = {
    {0, 2, 0},   {1, 3, 0},   {2, 4, 0},   {3, 5, 0},   {4, 7, 0},   {5, 8, 1},   {6, 9, 1},   {7, 10, 1},
    {8, 11, 1},  {9, 12, 2},  {10, 13, 0}, {11, 14, 0}, {15, 15, 2}, {16, 16, 3}, {17, 17, 3}, {18, -1, 4},
    {19, -1, 4}, {20, -1, 4}, {21, -1, 4}, {22, 18, 0}, {23, 19, 0}, {34, 20, 0},
};

// Walks the table from the top and answers a pointer into it, which stays valid for the whole run.
// An id without a row gives null, so callers test the answer before they read an index from it.
const ServiceGroups* groupsOf(short serviceId) {
  for (const ServiceGroups& groups : kServiceGroups) {
    if (groups.serviceId == serviceId) return &groups;
  }
  return nullptr;
}

// ---- The program-wide records ----

const StoreField kDialogLayoutFields[] = {
    STORE_FIELD(DialogLayout, CH_HI, Kind::Short),      STORE_FIELD(DialogLayout, CH_WIDE, Kind::Short),
    STORE_FIELD(DialogLayout, DLG_WIDE, Kind::Short),   STORE_FIELD(DialogLayout, DLG_LENGTH, Kind::Short),
    STORE_FIELD(DialogLayout, FMT_FR_TOP, Kind::Short), STORE_FIELD(DialogLayout, FMT_B_HI, Kind::Short),
    STORE_FIELD(DialogLayout, FMT_B_TOP, Kind::Short),  STORE_FIELD(DialogLayout, BMP_HI, Kind::Short),
};

// STORE_FIELD is handed the record, the member and the kind, with no separate spelling for the
// tag. Renaming a member can therefore change the element name under which existing stores hold
// the value.
const StoreField kBillingFields[] = {
    STORE_FIELD(BillingRecord, COMPANY, Kind::Text), STORE_FIELD(BillingRecord, NAME, Kind::Text),
    STORE_FIELD(BillingRecord, ADDRESS, Kind::Text), STORE_FIELD(BillingRecord, CITY, Kind::Text),
    STORE_FIELD(BillingRecord, STATE, Kind::Text),   STORE_FIELD(BillingRecord, ZIPCODE, Kind::Text),
    STORE_FIELD(BillingRecord, EMAIL, Kind::Text),   STORE_FIELD(BillingRecord, CUST_NO, Kind::Text),
    STORE_FIELD(BillingRecord, PHONE, Kind::Text),   STORE_FIELD(BillingRecord, FAX, Kind::Text),
};

// The encoded card number is never stored: its element is written empty and never updated.
const StoreField kPaymentFields[] = {
    STORE_FIELD(PaymentRecord, S_H_COST, Kind::Double),
    STORE_FIELD(PaymentRecord, METHOD, Kind::Short),
    STORE_FIELD(PaymentRecord, SHIPPING, Kind::Short),
    STORE_FIELD(PaymentRecord, SH_DESC, Kind::Text),
    STORE_FIELD(PaymentRecord, PO_NO, Kind::Text),
    STORE_FIELD(PaymentRecord, CC_NO_DISPLAY, Kind::Text),
    STORE_FIELD(PaymentRecord, CC_NO_CODE, Kind::UnstoredText),
    STORE_FIELD(PaymentRecord, EXP_DATE, Kind::Text),
    STORE_FIELD(PaymentRecord, NAME, Kind::Text),
    STORE_FIELD(PaymentRecord, ZIPCODE, Kind::Text),
    STORE_FIELD(PaymentRecord, COMNENT, Kind::Text),
};

// The two entries are also the index range of GetCurrentFileTag: 0 for NO_FILE, 1 for FILENAME.
const StoreField kCurrentFileFields[] = {
    STORE_FIELD(CurrentFileRecord, NO_FILE, Kind::Short),
    STORE_FIELD(CurrentFileRecord, FILENAME, Kind::Text),
};

// ---- The job record, the selection and the update options ----

const StoreField kBusinessFields[] = {
    STORE_FIELD(BusinessSelections, COMPANY, Kind::Flag8),
    STORE_FIELD(BusinessSelections, SIC, Kind::Flag8),
    STORE_FIELD(BusinessSelections, FAX, Kind::Flag8),
    STORE_FIELD(BusinessSelections, SALEVOL_ACTUAL, Kind::Flag8),
    STORE_FIELD(BusinessSelections, SALEVOL_RANGE, Kind::Flag8),
    STORE_FIELD(BusinessSelections, CONTACT_NAME_TITLE, Kind::Flag8),
    STORE_FIELD(BusinessSelections, STATUS_HD_BRCH, Kind::Flag8),
    STORE_FIELD(BusinessSelections, EMP_SIZERANGE, Kind::Flag8),
    STORE_FIELD(BusinessSelections, EMP_ACTUAL, Kind::Flag8),
    STORE_FIELD(BusinessSelections, NAICS, Kind::Flag8),
    STORE_FIELD(BusinessSelections, COMPANY_COST, Kind::Double),
    STORE_FIELD(BusinessSelections, SIC_COST, Kind::Double),
    STORE_FIELD(BusinessSelections, FAX_COST, Kind::Double),
    STORE_FIELD(BusinessSelections, SALEVOL_ACTUAL_COST, Kind::Double),
    STORE_FIELD(BusinessSelections, SALEVOLRANGE_C0ST, Kind::Double),
    STORE_FIELD(BusinessSelections, CONTACT_NAME_TITTLE_COST, Kind::Double),
    STORE_FIELD(BusinessSelections, STATUS_HD_BRCH_COST, Kind::Double),
    STORE_FIELD(BusinessSelections, EMP_SIZERANGE_COST, Kind::Double),
    STORE_FIELD(BusinessSelections, EMP_ACTUAL_COST, Kind::Double),
    STORE_FIELD(BusinessSelections, NAICS_COST, Kind::Double),
    STORE_FIELD(BusinessSelections, TOTAL_COST, Kind::Double),
    STORE_FIELD(BusinessSelections, MIN_CHARGE, Kind::Double),
};

// The 23 plain fields of the job record, grouped by kind: flags, shorts, longs, the job number,
// amounts, then texts. The nested BUSSIC_OPT selections are not listed here; they join through
// kJobRecordGroups.
const StoreField kJobRecordFields[] = {
    STORE_FIELD(JobRecord, WALKSEQ, Kind::Flag8),      STORE_FIELD(JobRecord, UPDATED, Kind::Flag8),
    STORE_FIELD(JobRecord, UD_AVAIL, Kind::Flag8),     STORE_FIELD(JobRecord, DNC_EXEMPT, Kind::Flag8),
    STORE_FIELD(JobRecord, DL_QEV, Kind::Flag8),       STORE_FIELD(JobRecord, COMPANY, Kind::Short),
    STORE_FIELD(JobRecord, SERV_VENDOR, Kind::Short),  STORE_FIELD(JobRecord, SERV_TYPE_NO, Kind::Short),
    STORE_FIELD(JobRecord, IN_LIST, Kind::Long),       STORE_FIELD(JobRecord, PROCESSED, Kind::Long),
    STORE_FIELD(JobRecord, JOB_SN, Kind::JobNumber),   STORE_FIELD(JobRecord, PROC_COST, Kind::Double),
    STORE_FIELD(JobRecord, TOTAL_COST, Kind::Double),  STORE_FIELD(JobRecord, SERV_TYPE, Kind::Text),
    STORE_FIELD(JobRecord, SERV_DESC, Kind::Text),     STORE_FIELD(JobRecord, STRUCT_VERS, Kind::Text),
    STORE_FIELD(JobRecord, EXE_DATE, Kind::Text),      STORE_FIELD(JobRecord, ORIG_FNAME, Kind::Text),
    STORE_FIELD(JobRecord, UD_FNAME, Kind::Text),      STORE_FIELD(JobRecord, DB_FNAME, Kind::Text),
    STORE_FIELD(JobRecord, ORD_FNAME, Kind::Text),     STORE_FIELD(JobRecord, ZIP_FNAME, Kind::Text),
    STORE_FIELD(JobRecord, FILLER, Kind::Text),
};

// These are members of ServiceSelection itself, although they are stored in a nested SERVINFO
// group. Their offsets therefore count from the start of the selection, which fixes the zero
// offset of that group in kSelectionGroups.
const StoreField kServiceInfoFields[] = {
    STORE_FIELD(ServiceSelection, SERIALNO, Kind::WholeShort), STORE_FIELD(ServiceSelection, SUBMIT_BY, Kind::Short),
    STORE_FIELD(ServiceSelection, SERV_C0ST, Kind::Double),    STORE_FIELD(ServiceSelection, ORD_DATE, Kind::Text),
    STORE_FIELD(ServiceSelection, SERV_DESC, Kind::Text),      STORE_FIELD(ServiceSelection, F_LOC, Kind::Text),
};

// The other fifteen members of the selection, stored directly in its section. The six of
// kServiceInfoFields must not be repeated here, or they would be stored twice, once in SERVINFO
// and once beside it.
const StoreField kSelectionFields[] = {
    STORE_FIELD(ServiceSelection, WALKSEQ, Kind::Flag8),   STORE_FIELD(ServiceSelection, DNC_EXEMPT, Kind::Flag8),
    STORE_FIELD(ServiceSelection, PRN_ORD, Kind::Flag8),   STORE_FIELD(ServiceSelection, PRN_ACK, Kind::Flag8),
    STORE_FIELD(ServiceSelection, PRN_RPT, Kind::Flag8),   STORE_FIELD(ServiceSelection, GROUPNO, Kind::Short),
    STORE_FIELD(ServiceSelection, NCOA_OPT, Kind::Short),  STORE_FIELD(ServiceSelection, PHAPP_OPT, Kind::Short),
    STORE_FIELD(ServiceSelection, DUP_OPT, Kind::Short),   STORE_FIELD(ServiceSelection, AC_OPT, Kind::Short),
    STORE_FIELD(ServiceSelection, PHCHK_OPT, Kind::Short), STORE_FIELD(ServiceSelection, DUP_BY, Kind::Short),
    STORE_FIELD(ServiceSelection, DUP_STE, Kind::Short),   STORE_FIELD(ServiceSelection, DUP_MTCH, Kind::Short),
    STORE_FIELD(ServiceSelection, TOTAL_REC, Kind::Long),
};

// In the order of the section's children, which is not the record's.
const StoreField kUpdateOptionFields[] = {
    STORE_FIELD(UpdateOptions, CASING, Kind::Short),        STORE_FIELD(UpdateOptions, PH_FM_NO, Kind::Short),
    STORE_FIELD(UpdateOptions, FTP_AVAIL, Kind::Flag8),     STORE_FIELD(UpdateOptions, ADDR_STD, Kind::Flag8),
    STORE_FIELD(UpdateOptions, PH_CNT_BLNK, Kind::Flag8),   STORE_FIELD(UpdateOptions, QEV_F_NAME, Kind::Text),
    STORE_FIELD(UpdateOptions, PH_USER_FM, Kind::Text),     STORE_FIELD(UpdateOptions, DIS_VACANT_REC, Kind::Flag8),
    STORE_FIELD(UpdateOptions, DIS_SUIT_REC, Kind::Flag8),  STORE_FIELD(UpdateOptions, DEL_PLUS_REC, Kind::Flag8),
};

// ---- Change-of-address and delivery-point results, move dates ----

const StoreField kNcoaResultFields[] = {
    STORE_FIELD(NcoaResult, UD_DATE, Kind::Text),
    STORE_FIELD(NcoaResult, UD_FNAME, Kind::Text),
    STORE_FIELD(NcoaResult, STRUCT_VERS, Kind::Text),
    STORE_FIELD(NcoaResult, SERV_TYPE, Kind::Short),
    STORE_FIELD(NcoaResult, JOB_SN, Kind::JobNumber),
    STORE_FIELD(NcoaResult, IN_LIST, Kind::Long),
    STORE_FIELD(NcoaResult, PROCESSED, Kind::Long),
    STORE_FIELD(NcoaResult, COMPRESSED, Kind::Long),
    STORE_FIELD(NcoaResult, UNMATCH_ORIG, Kind::Long),
    STORE_FIELD(NcoaResult, RES_PHAPP, Kind::Long),
    STORE_FIELD(NcoaResult, ECOA_MATCHED, Kind::Long),
    STORE_FIELD(NcoaResult, TOTAL_UPDATED, Kind::Long),
    STORE_FIELD(NcoaResult, MATCHED_NCOA, Kind::Long),
    STORE_FIELD(NcoaResult, POS_MATCHED_NCOA, Kind::Long),
    STORE_FIELD(NcoaResult, UNMATCHED_NCOA, Kind::Long),
    STORE_FIELD(NcoaResult, MOVE_WO_FORWARD, Kind::Long),
    STORE_FIELD(NcoaResult, TOTAL_MOVED, Kind::Long),
    STORE_FIELD(NcoaResult, INDI_MV, Kind::Long),
    STORE_FIELD(NcoaResult, FIRM_MV, Kind::Long),
    STORE_FIELD(NcoaResult, FAMI_MV, Kind::Long),
    STORE_FIELD(NcoaResult, FOREIGN_MV, Kind::Long),
    STORE_FIELD(NcoaResult, BOX_CLSD, Kind::Long),
    STORE_FIELD(NcoaResult, NO_FWD, Kind::Long),
};

// Serves two places: the delivery-point result on its own and the RG_DSF_RSLT group nested in a
// change-of-address result. A field added or moved here changes both.
const StoreField kDsfResultFields[] = {
    STORE_FIELD(DsfResult, UD_FNAME, Kind::Text),    STORE_FIELD(DsfResult, JOB_SN, Kind::JobNumber),
    STORE_FIELD(DsfResult, IN_LIST, Kind::Long),     STORE_FIELD(DsfResult, PROCESSED, Kind::Long),
    STORE_FIELD(DsfResult, COMPRESSED, Kind::Long),  STORE_FIELD(DsfResult, UNMATCH_ORIG, Kind::Long),
    STORE_FIELD(DsfResult, MATCHED_DSF, Kind::Long), STORE_FIELD(DsfResult, MATCHED_ZIP4, Kind::Long),
    STORE_FIELD(DsfResult, NO_MATCHED, Kind::Long),  STORE_FIELD(DsfResult, BUS, Kind::Long),
    STORE_FIELD(DsfResult, RES, Kind::Long),         STORE_FIELD(DsfResult, DEL_DROP, Kind::Long),
    STORE_FIELD(DsfResult, COM_RECV_AGCY, Kind::Long), STORE_FIELD(DsfResult, VACANT, Kind::Long),
    STORE_FIELD(DsfResult, SEASONAL, Kind::Long),    STORE_FIELD(DsfResult, LACS, Kind::Long),
};

// The date is kept as a Long number, not as text like the UD_DATE of the change-of-address result.
const StoreField kMoveDateFields[] = {
    STORE_FIELD(MoveDateItem, MOVEDATE, Kind::Long),
    STORE_FIELD(MoveDateItem, COUNT, Kind::Long),
};

// ---- Append, address-check and business-append results, code lists ----

const StoreField kPhoneAppendFields[] = {
    STORE_FIELD(PhoneAppendResult, JOB_SN, Kind::JobNumber),   STORE_FIELD(PhoneAppendResult, IN_LIST, Kind::Long),
    STORE_FIELD(PhoneAppendResult, PROCESSED, Kind::Long),     STORE_FIELD(PhoneAppendResult, COMPRESSED, Kind::Long),
    STORE_FIELD(PhoneAppendResult, UNMATCH_ORIG, Kind::Long),  STORE_FIELD(PhoneAppendResult, PH_APPEND, Kind::Long),
    STORE_FIELD(PhoneAppendResult, FAX_APPEND, Kind::Long),
};

// COMPRESSED comes before PROCESSED here, the reverse of kPhoneAppendFields, so the common head of
// one table cannot be copied to the other.
const StoreField kAddrAppFields[] = {
    STORE_FIELD(AddrAppResult, JOB_SN, Kind::JobNumber),  STORE_FIELD(AddrAppResult, IN_LIST, Kind::Long),
    STORE_FIELD(AddrAppResult, COMPRESSED, Kind::Long),   STORE_FIELD(AddrAppResult, PROCESSED, Kind::Long),
    STORE_FIELD(AddrAppResult, UNMATCH_ORIG, Kind::Long), STORE_FIELD(AddrAppResult, ADDR_APP, Kind::Long),
};

// Record and file order.
const StoreField kCassAppFields[] = {
    STORE_FIELD(CassAppResult, UD_FNAME, Kind::Text),       STORE_FIELD(CassAppResult, STRUCT_VERS, Kind::Text),
    STORE_FIELD(CassAppResult, JOB_SN, Kind::JobNumber),    STORE_FIELD(CassAppResult, IN_LIST, Kind::Long),
    STORE_FIELD(CassAppResult, COMPRESSED, Kind::Long),     STORE_FIELD(CassAppResult, PROCESSED, Kind::Long),
    STORE_FIELD(CassAppResult, UNMATCH_ORIG, Kind::Long),   STORE_FIELD(CassAppResult, T_9_DIGIT_CD, Kind::Long),
    STORE_FIELD(CassAppResult, T_5_DIGIT_CD, Kind::Long),   STORE_FIELD(CassAppResult, ADDRCHK_ERR, Kind::Long),
    STORE_FIELD(CassAppResult, TOTAL_LACS, Kind::Long),
};

// File order: the charge of company name and address comes first among the charges.
const StoreField kBusSicResultFields[] = {
    STORE_FIELD(BusSicResult, TOTAL_PROC, Kind::Short),        STORE_FIELD(BusSicResult, NAICS_PROC, Kind::Short),
    STORE_FIELD(BusSicResult, JOB_SN, Kind::JobNumber),        STORE_FIELD(BusSicResult, COMP_NAME_ADDR, Kind::Long),
    STORE_FIELD(BusSicResult, PRIM_SIC, Kind::Long),           STORE_FIELD(BusSicResult, FAX_APP, Kind::Long),
    STORE_FIELD(BusSicResult, SALE_VOL_ACT, Kind::Long),       STORE_FIELD(BusSicResult, SALE_VOL_RANGE, Kind::Long),
    STORE_FIELD(BusSicResult, CON_NAME_TILE, Kind::Long),      STORE_FIELD(BusSicResult, STAT_HD_BRCH, Kind::Long),
    STORE_FIELD(BusSicResult, EMP_SIZE_RANGE, Kind::Long),     STORE_FIELD(BusSicResult, EMP_ACTUAL, Kind::Long),
    STORE_FIELD(BusSicResult, NAICS_APP, Kind::Long),          STORE_FIELD(BusSicResult, TOTAL_IN_LIST, Kind::Long),
    STORE_FIELD(BusSicResult, TOTAL_CODER, Kind::Long),        STORE_FIELD(BusSicResult, TOTAL_NAICS, Kind::Long),
    STORE_FIELD(BusSicResult, TOTAL_CODED, Kind::Long),        STORE_FIELD(BusSicResult, COMP_NAME_ADDR_C, Kind::Double),
    STORE_FIELD(BusSicResult, PRIM_SIC_C, Kind::Double),       STORE_FIELD(BusSicResult, FAX_APP_C, Kind::Double),
    STORE_FIELD(BusSicResult, SALE_VOL_ACT_C, Kind::Double),   STORE_FIELD(BusSicResult, SALE_VOL_RANGE_C, Kind::Double),
    STORE_FIELD(BusSicResult, CON_NAME_TILE_C, Kind::Double),  STORE_FIELD(BusSicResult, STAT_HD_BRCH_C, Kind::Double),
    STORE_FIELD(BusSicResult, EMP_SIZE_RANGE_C, Kind::Double), STORE_FIELD(BusSicResult, EMP_ACTUAL_C, Kind::Double),
    STORE_FIELD(BusSicResult, NAICS_C, Kind::Double),          STORE_FIELD(BusSicResult, TOTAL_C, Kind::Double),
    STORE_FIELD(BusSicResult, MIN_C, Kind::Double),
};

// One item of a code list. DESCRIPTION comes last, so index 0 is the code and index 1 its count
// for GetCodeCountItemTag.
const StoreField kCodeCountFields[] = {
    STORE_FIELD(CodeCountItem, CODE, Kind::Long),
    STORE_FIELD(CodeCountItem, COUNT, Kind::Long),
    STORE_FIELD(CodeCountItem, DESCRIPTION, Kind::Text),
};

// ---- Consumer enhancement ----

// File order: UNMATCH_ORIG before CODED, the reverse of the record's.
const StoreField kConsEnSummaryFields[] = {
    STORE_FIELD(ConsEnResult, JOB_SN, Kind::JobNumber),      STORE_FIELD(ConsEnResult, IN_LIST, Kind::Long),
    STORE_FIELD(ConsEnResult, COMPRESSED, Kind::Long),       STORE_FIELD(ConsEnResult, PROCESSED, Kind::Long),
    STORE_FIELD(ConsEnResult, UNMATCH_ORIG, Kind::Long),     STORE_FIELD(ConsEnResult, CODED, Kind::Long),
    STORE_FIELD(ConsEnResult, T_HH_EXACT_AGE, Kind::Long),   STORE_FIELD(ConsEnResult, T_IN_EXACT_AGE, Kind::Long),
    STORE_FIELD(ConsEnResult, T_NO_IN_HH, Kind::Long),       STORE_FIELD(ConsEnResult, T_NO_ADULTS, Kind::Long),
    STORE_FIELD(ConsEnResult, T_PRES_CHILD, Kind::Long),     STORE_FIELD(ConsEnResult, T_ONW_RENT, Kind::Long),
    STORE_FIELD(ConsEnResult, T_MARI_STAT, Kind::Long),      STORE_FIELD(ConsEnResult, T_INCOME, Kind::Long),
    STORE_FIELD(ConsEnResult, T_FINANCE, Kind::Long),        STORE_FIELD(ConsEnResult, T_DWELL_TYPE, Kind::Long),
    STORE_FIELD(ConsEnResult, T_LEN_RES, Kind::Long),        STORE_FIELD(ConsEnResult, T_INCOME_INDI, Kind::Long),
};

// The extent of a report, kept in a layout of its own apart from the layout of the report's lines.
const StoreField kReportSizeFields[] = {
    STORE_FIELD(ConsEnReportSize, NO_LINES, Kind::Short),
    STORE_FIELD(ConsEnReportSize, NO_PAGES, Kind::Short),
};

// The percentage is stored beside the count as a value of its own, so code that changes COUNT has
// to bring PERCENT into line itself.
const StoreField kReportLineFields[] = {
    STORE_FIELD(ReportLine, DESC, Kind::Text),
    STORE_FIELD(ReportLine, COUNT, Kind::Long),
    STORE_FIELD(ReportLine, PERCENT, Kind::Double),
};

// ---- Duplicate check ----

const StoreField kDupCheckOptionFields[] = {
    STORE_FIELD(DupCheckOptions, KEEP_BY, Kind::Text),
    STORE_FIELD(DupCheckOptions, STE_NO, Kind::Text),
    STORE_FIELD(DupCheckOptions, N_MATCH, Kind::Text),
};

// Must list the same members in the same order as kDupCheckNewSummaryFields. The two tables differ
// only in the kinds of JOB_SN and IN_LIST, and GetDupCheckResultTag takes its tags from this one.
const StoreField kDupCheckSummaryFields[] = {
    STORE_FIELD(DupCheckResult, NO_RPT_PAGE, Kind::Short), STORE_FIELD(DupCheckResult, JOB_SN, Kind::JobNumber),
    STORE_FIELD(DupCheckResult, IN_LIST, Kind::Long),      STORE_FIELD(DupCheckResult, COMPRESSED, Kind::Long),
    STORE_FIELD(DupCheckResult, PROCESSED, Kind::Long),    STORE_FIELD(DupCheckResult, UNMATCH_ORIG, Kind::Long),
    STORE_FIELD(DupCheckResult, DUPLICATE, Kind::Long),    STORE_FIELD(DupCheckResult, DUP_GRP, Kind::Long),
    STORE_FIELD(DupCheckResult, SAVED, Kind::Long),
};

// A new summary carries the job number as an amount and the record count as a job number;
// both read back to the same values.
const StoreField kDupCheckNewSummaryFields[] = {
    STORE_FIELD(DupCheckResult, NO_RPT_PAGE, Kind::Short), STORE_FIELD(DupCheckResult, JOB_SN, Kind::Double),
    STORE_FIELD(DupCheckResult, IN_LIST, Kind::LongAsJobNumber), STORE_FIELD(DupCheckResult, COMPRESSED, Kind::Long),
    STORE_FIELD(DupCheckResult, PROCESSED, Kind::Long),    STORE_FIELD(DupCheckResult, UNMATCH_ORIG, Kind::Long),
    STORE_FIELD(DupCheckResult, DUPLICATE, Kind::Long),    STORE_FIELD(DupCheckResult, DUP_GRP, Kind::Long),
    STORE_FIELD(DupCheckResult, SAVED, Kind::Long),
};

// PAGE_NO has the kind WholeLong while START and STOP are plain Long; the kind is part of how the
// value is stored, so the two are not interchangeable.
const StoreField kPageBreakFields[] = {
    STORE_FIELD(DupCheckPageBreak, PAGE_NO, Kind::WholeLong),
    STORE_FIELD(DupCheckPageBreak, START, Kind::Long),
    STORE_FIELD(DupCheckPageBreak, STOP, Kind::Long),
};

// REC_NO is the one WholeLong among the numbers here, as PAGE_NO is in the page breaks.
const StoreField kErrorItemFields[] = {
    STORE_FIELD(DupCheckErrorItem, DUPCK_ERR, Kind::Text),
    STORE_FIELD(DupCheckErrorItem, REC_NO, Kind::WholeLong),
    STORE_FIELD(DupCheckErrorItem, GROUP_NO, Kind::Long),
    STORE_FIELD(DupCheckErrorItem, TOTAL, Kind::Long),
};

// ---- Phone check ----

const StoreField kPhoneCheckOptionFields[] = {
    STORE_FIELD(PhoneCheckOptions, SKIP_BLNK, Kind::Flag8),
    STORE_FIELD(PhoneCheckOptions, LOCAL_AREACD, Kind::Text),
    STORE_FIELD(PhoneCheckOptions, FORMAT, Kind::Text),
};

// Fifteen counts and numbers, with PROCESSED ahead of COMPRESSED as in the phone append result;
// the duplicate check has those two the other way round.
const StoreField kPhoneCheckSummaryFields[] = {
    STORE_FIELD(PhoneCheckResult, JOB_SN, Kind::JobNumber),   STORE_FIELD(PhoneCheckResult, IN_LIST, Kind::Long),
    STORE_FIELD(PhoneCheckResult, PROCESSED, Kind::Long),     STORE_FIELD(PhoneCheckResult, COMPRESSED, Kind::Long),
    STORE_FIELD(PhoneCheckResult, UNMATCH_ORIG, Kind::Long),  STORE_FIELD(PhoneCheckResult, VALID, Kind::Long),
    STORE_FIELD(PhoneCheckResult, BLANK, Kind::Long),         STORE_FIELD(PhoneCheckResult, AREACD_UD, Kind::Long),
    STORE_FIELD(PhoneCheckResult, GEN_ERR, Kind::Long),       STORE_FIELD(PhoneCheckResult, AREACD_ERR, Kind::Long),
    STORE_FIELD(PhoneCheckResult, PREFX_ERR, Kind::Long),     STORE_FIELD(PhoneCheckResult, DISTANCE_ERR, Kind::Long),
    STORE_FIELD(PhoneCheckResult, ZIPCD_ERR, Kind::Long),     STORE_FIELD(PhoneCheckResult, MULTI_ERR, Kind::Long),
    STORE_FIELD(PhoneCheckResult, PH_ERR, Kind::Long),
};

// Both area codes are texts and are kept as characters; only NO_UD is a number.
const StoreField kGroupItemFields[] = {
    STORE_FIELD(AreaCodeGroupItem, OLD_AREACD, Kind::Text),
    STORE_FIELD(AreaCodeGroupItem, NEW_AREACD, Kind::Text),
    STORE_FIELD(AreaCodeGroupItem, STATE, Kind::Text),
    STORE_FIELD(AreaCodeGroupItem, NO_UD, Kind::Long),
};


// ---- Arrays ----

const StoreArray kNcoaArrays[] = {
    STORE_ARRAY(NcoaResult, "NIXIE", NIXIE_ARR, "NIXIE_%i"),
    STORE_ARRAY(NcoaResult, "MAILSCORE", MAILSCORE, "MAILSCORE_%i"),
};
// Holds a single array, and GetDsfResultTag relies on that by naming entry 0 directly. A second
// array here would need a change there too.
const StoreArray kDsfArrays[] = {STORE_ARRAY(DsfResult, "MAILSCORE", MAILSCORE, "MAILSCORE_%i")};

// Turns the member name into the array's tag, so those two cannot drift apart. The item format is
// given separately because it does not always follow the member: ADULT_ID has items named by
// "NO_ADULT_%i", and OWN_RENT by "ONW_RENT_%i".
#define CONSEN_ARRAY(member, itemFormat) STORE_ARRAY(ConsEnResult, #member, member, itemFormat)
// Twenty categories, whose order sets the indexes of GetConsEnResultTag after the 18 summary
// fields: HH_AGE is 18 and DWELL_TYPE is 37. Reordering them changes which category a given index
// names.
const StoreArray kConsEnCategories[] = {
    CONSEN_ARRAY(HH_AGE, "HH_AGE_%i"),           CONSEN_ARRAY(IN_AGE, "IN_AGE_%i"),
    CONSEN_ARRAY(NO_IN_HH, "NO_IN_HH_%i"),       CONSEN_ARRAY(ADULT_ID, "NO_ADULT_%i"),
    CONSEN_ARRAY(NO_KID, "NO_KID_%i"),           CONSEN_ARRAY(LEN_RES, "LEN_RES_%i"),
    CONSEN_ARRAY(OWN_RENT, "ONW_RENT_%i"),       CONSEN_ARRAY(MARY_STAT, "MARY_STAT_%i"),
    CONSEN_ARRAY(INCOME, "INCOME_%i"),           CONSEN_ARRAY(BANK_CARD, "BANK_CARD_%i"),
    CONSEN_ARRAY(INCOME_INDI, "INCOME_INDI_%i"), CONSEN_ARRAY(MISC_CARD, "MISC_CARD_%i"),
    CONSEN_ARRAY(SS_CARD, "SS_CARD_%i"),         CONSEN_ARRAY(SR_CARD, "SR_CARD_%i"),
    CONSEN_ARRAY(US_CARD, "US_CARD_%i"),         CONSEN_ARRAY(UR_CARD, "UR_CARD_%i"),
    CONSEN_ARRAY(OG_CARD, "OG_CARD_%i"),         CONSEN_ARRAY(FC_CARD, "FC_CARD_%i"),
    CONSEN_ARRAY(TE_CARD, "TE_CARD_%i"),         CONSEN_ARRAY(DWELL_TYPE, "DWELL_TYPE_%i"),
};
#undef CONSEN_ARRAY

}  // namespace

// ---- Layouts ----

namespace storelayout {

// Fills the four slots of a StoreRecord for a record with neither groups nor arrays. The slots are
// groups, fields, arrays and groups again; only the second is used. It expands to a bare comma
// list, so it works only inside the braces of an initialiser.
#define FIELDS_ONLY(table) STORE_NONE, STORE_TABLE(table), STORE_NONE, STORE_NONE

// A const at namespace scope is private to its source file unless an earlier declaration says
// extern. A new layout that other sources are to use therefore needs such a declaration in a
// header included above.
const StoreRecord kDialogLayout = {FIELDS_ONLY(kDialogLayoutFields)};
const StoreRecord kBilling = {FIELDS_ONLY(kBillingFields)};
// Includes CC_NO_CODE, whose UnstoredText kind keeps its value out of the file while its element
// and its place in the order remain.
const StoreRecord kPayment = {FIELDS_ONLY(kPaymentFields)};
const StoreRecord kCurrentFile = {FIELDS_ONLY(kCurrentFileFields)};

// Shared by the job record and the service selection, each of which nests it as BUSSIC_OPT. Its
// offsets count from BusinessSelections, so the same layout fits wherever that struct is embedded.
const StoreRecord kBusinessSelections = {FIELDS_ONLY(kBusinessFields)};
// Unlike kBusinessSelections it describes no struct of its own: it has to be applied to a whole
// ServiceSelection.
const StoreRecord kServiceInfo = {FIELDS_ONLY(kServiceInfoFields)};
namespace {
// Each entry gives the group's tag, the layout of its content, and the offset and size of the
// embedded struct. The inner unnamed namespace keeps the table local while it still reaches the
// layouts above by their short names.
const StoreGroup kJobRecordGroups[] = {
    {"BUSSIC_OPT", &kBusinessSelections, offsetof(JobRecord, BUSSIC_OPT), sizeof(BusinessSelections)},
};
// SERVINFO has offset 0 and size 0 because its fields lie directly in the selection and there is
// no embedded struct to find or measure. Any other offset would shift all six of its fields onto
// the wrong members. BUSSIC_OPT is a real embedded struct and gives its true place and size.
const StoreGroup kSelectionGroups[] = {
    {"SERVINFO", &kServiceInfo, 0, 0},
    {"BUSSIC_OPT", &kBusinessSelections, offsetof(ServiceSelection, BUSSIC_OPT), sizeof(BusinessSelections)},
};
}  // namespace
// The nested group takes the first slot, ahead of the fields, whereas kNcoaResult has its group in
// the last slot. The slot is part of the layout, so moving a group from one to the other is a
// change of format.
const StoreRecord kJobRecord = {STORE_TABLE(kJobRecordGroups), STORE_TABLE(kJobRecordFields), STORE_NONE, STORE_NONE};
// SERVINFO and BUSSIC_OPT come in the first slot, in the order of kSelectionGroups, with the
// fifteen direct fields after them.
const StoreRecord kServiceSelection = {STORE_TABLE(kSelectionGroups), STORE_TABLE(kSelectionFields), STORE_NONE,
                                       STORE_NONE};
// Follows the order of the section's children, so neither the table nor GetUpdateOptionTag can be
// used to infer the order of the members in UpdateOptions.
const StoreRecord kUpdateOptions = {FIELDS_ONLY(kUpdateOptionFields)};

// Stands above kNcoaGroups, which takes its address. Its MAILSCORE array goes along when the
// layout is nested there.
const StoreRecord kDsfResult = {STORE_NONE, STORE_TABLE(kDsfResultFields), STORE_TABLE(kDsfArrays), STORE_NONE};
namespace {
// Points at the DSF member embedded in NcoaResult, so the nested result is read and written in
// place with the same layout as a separate one.
const StoreGroup kNcoaGroups[] = {{"RG_DSF_RSLT", &kDsfResult, offsetof(NcoaResult, DSF), sizeof(DsfResult)}};
}  // namespace
// Fields, then the NIXIE and MAILSCORE arrays, then the nested delivery-point result. That result
// has a MAILSCORE array too; the two stay apart because one lies inside RG_DSF_RSLT.
const StoreRecord kNcoaResult = {STORE_NONE, STORE_TABLE(kNcoaResultFields), STORE_TABLE(kNcoaArrays),
                                 STORE_TABLE(kNcoaGroups)};
// Describes one move-date item, not the list of them.
const StoreRecord kMoveDate = {FIELDS_ONLY(kMoveDateFields)};

const StoreRecord kPhoneAppendResult = {FIELDS_ONLY(kPhoneAppendFields)};
const StoreRecord kAddrAppResult = {FIELDS_ONLY(kAddrAppFields)};
// The layout holds UD_FNAME and STRUCT_VERS first; GetCassAppResultTag numbers the same table
// differently, so its index is not a position in this layout.
const StoreRecord kCassAppResult = {FIELDS_ONLY(kCassAppFields)};
const StoreRecord kBusSicResult = {FIELDS_ONLY(kBusSicResultFields)};
// Describes one code with its count and text; the list that holds such items is not part of the
// layout.
const StoreRecord kCodeCount = {FIELDS_ONLY(kCodeCountFields)};

// The 18 totals come before the twenty category arrays, the same sequence that GetConsEnResultTag
// counts through.
const StoreRecord kConsEnSummary = {STORE_NONE, STORE_TABLE(kConsEnSummaryFields), STORE_TABLE(kConsEnCategories),
                                    STORE_NONE};
const StoreRecord kReportSize = {FIELDS_ONLY(kReportSizeFields)};
const StoreRecord kReportLine = {FIELDS_ONLY(kReportLineFields)};

const StoreRecord kDupCheckOptions = {FIELDS_ONLY(kDupCheckOptionFields)};
// Differs from kDupCheckNewSummary only in two field kinds. Pick this one for a summary that
// already exists and the other for a new one.
const StoreRecord kDupCheckSummary = {FIELDS_ONLY(kDupCheckSummaryFields)};
// Stores JOB_SN as a Double and IN_LIST as LongAsJobNumber, so the text of a new summary can
// differ from that of kDupCheckSummary even for equal values.
const StoreRecord kDupCheckNewSummary = {FIELDS_ONLY(kDupCheckNewSummaryFields)};
const StoreRecord kDupCheckPageBreak = {FIELDS_ONLY(kPageBreakFields)};
const StoreRecord kDupCheckErrorItem = {FIELDS_ONLY(kErrorItemFields)};

const StoreRecord kPhoneCheckOptions = {FIELDS_ONLY(kPhoneCheckOptionFields)};
const StoreRecord kPhoneCheckSummary = {FIELDS_ONLY(kPhoneCheckSummaryFields)};
// One old and new area code pair with its state and its count.
const StoreRecord kAreaCodeGroupItem = {FIELDS_ONLY(kGroupItemFields)};

#undef FIELDS_ONLY

}  // namespace storelayout

// ---- Names and tags ----

LPCSTR JobStore::GetSectionName(int i) { return kSectionNames[i]; }
// i must lie in 0 to 20; it is used as it comes.
LPCSTR JobStore::GetResultGroupTag(int i) { return kResultGroupTags[i]; }
// i must lie in 0 to 4.
LPCSTR JobStore::GetServiceGroupTag(int i) { return kServiceGroupTags[i]; }

// Maps the store's current service id to its result group, so the answer changes with
// m_nServiceId. Null means either that the id has no row or that the row says -1: id 18 gives null
// here but SG_PHCHK from GetServiceGroupName.
LPCSTR JobStore::GetResultGroupName() const {
  const ServiceGroups* groups = groupsOf(m_nServiceId);
  // The pointer is tested first, so an unlisted id never reaches the read of resultGroup; the test
  // for -1 then keeps the table from being indexed below its start.
  return groups && groups->resultGroup >= 0 ? kResultGroupTags[groups->resultGroup] : nullptr;
}

// Null only for an id without a row, so a null result group does not imply a null service group.
LPCSTR JobStore::GetServiceGroupName() const {
  const ServiceGroups* groups = groupsOf(m_nServiceId);
  return groups ? kServiceGroupTags[groups->serviceGroup] : nullptr;
}

// Here and in the getters below that index a table directly, i is a position in that table and
// must lie within it; for the dialog layout that is 0 to 7. The answer points to fixed text that
// the caller does not own.
LPCSTR JobStore::GetDialogLayoutTag(int i) { return kDialogLayoutFields[i].tag; }
LPCSTR JobStore::GetBillingTag(int i) { return kBillingFields[i].tag; }
// Index 6 still answers the tag of CC_NO_CODE, although its value is not stored.
LPCSTR JobStore::GetPaymentTag(int i) { return kPaymentFields[i].tag; }
LPCSTR JobStore::GetCurrentFileTag(int i) { return kCurrentFileFields[i].tag; }
// The ten flags stand at 0 to 9 and their costs ten places later: 2 is FAX and 12 is FAX_COST. The
// total and the minimum charge follow at 20 and 21.
LPCSTR JobStore::GetBusSicOptionTag(int i) { return kBusinessFields[i].tag; }
LPCSTR JobStore::GetJobRecordTag(int i) { return kJobRecordFields[i].tag; }
// Covers only the six fields inside SERVINFO; the rest of the selection is numbered separately,
// from 0 again, by GetSelectionTag.
LPCSTR JobStore::GetServiceInfoTag(int i) { return kServiceInfoFields[i].tag; }
LPCSTR JobStore::GetSelectionTag(int i) { return kSelectionFields[i].tag; }
LPCSTR JobStore::GetUpdateOptionTag(int i) { return kUpdateOptionFields[i].tag; }
// The fields, then the tags of the arrays; the first array is named "NIXIE_ARR" in this table.
LPCSTR JobStore::GetNcoaResultTag(int i) {
  // The stored layout tags the first of these arrays "NIXIE", so this list cannot be replaced by
  // the tags of kNcoaArrays without changing what callers get.
  static const char* const kArrays[2] = {"NIXIE_ARR", "MAILSCORE"};
  // The cast keeps the comparison and the subtraction below in signed arithmetic. There are 23
  // fields, so 22 is NO_FWD, 23 is NIXIE_ARR and 24, the last valid index, is MAILSCORE.
  const int fields = int(std::size(kNcoaResultFields));
  return i < fields ? kNcoaResultFields[i].tag : kArrays[i - fields];
}
// Indexes 0 to 15 are the fields; from 16 on the answer is the tag of the one array, MAILSCORE.
LPCSTR JobStore::GetDsfResultTag(int i) {
  return i < int(std::size(kDsfResultFields)) ? kDsfResultFields[i].tag : kDsfArrays[0].tag;
}
LPCSTR JobStore::GetMoveDateItemTag(int i) { return kMoveDateFields[i].tag; }
LPCSTR JobStore::GetPhoneAppendResultTag(int i) { return kPhoneAppendFields[i].tag; }
LPCSTR JobStore::GetAddrAppResultTag(int i) { return kAddrAppFields[i].tag; }
// The table lists the two texts last, though the section holds them first.
LPCSTR JobStore::GetCassAppResultTag(int i) { return kCassAppFields[(i + 2) % int(std::size(kCassAppFields))].tag; }
// The ten counts from COMP_NAME_ADDR to NAICS_APP stand at 3 to 12, and their charges 14 places
// later: FAX_APP is 5 and FAX_APP_C is 19. The total and minimum charges close the table at 27 and
// 28.
LPCSTR JobStore::GetBusSicResultTag(int i) { return kBusSicResultFields[i].tag; }
LPCSTR JobStore::GetCodeCountItemTag(int i) { return kCodeCountFields[i].tag; }
LPCSTR JobStore::GetDupCheckOptionTag(int i) { return kDupCheckOptionFields[i].tag; }
// Serves a new summary as well, since both tables name the same members in the same order.
LPCSTR JobStore::GetDupCheckResultTag(int i) { return kDupCheckSummaryFields[i].tag; }
LPCSTR JobStore::GetPageBreakTag(int i) { return kPageBreakFields[i].tag; }
LPCSTR JobStore::GetDupCheckErrorTag(int i) { return kErrorItemFields[i].tag; }
LPCSTR JobStore::GetPhoneCheckOptionTag(int i) { return kPhoneCheckOptionFields[i].tag; }
LPCSTR JobStore::GetPhoneCheckResultTag(int i) { return kPhoneCheckSummaryFields[i].tag; }

// The summary's counts, then each category's numbered items.
std::string JobStore::GetConsEnResultTag(int index, int number) {
  // There are 18 summary fields. The answer is a string by value, unlike the other getters,
  // because an item's tag is put together from a format and a number and has no fixed text to
  // point to.
  const int scalars = int(std::size(kConsEnSummaryFields));
  // For a summary field the number plays no part. The test for a negative index comes before the
  // table is touched.
  if (index >= 0 && index < scalars) return kConsEnSummaryFields[index].tag;
  int category = index - scalars;
  // Catches a negative index as well as one past the last category: -1 gives category -19 and 38
  // gives 20, and both answer an empty string.
  if (category < 0 || category >= int(std::size(kConsEnCategories))) return std::string();
  // Index 21 is category 3, ADULT_ID, whose items are named by "NO_ADULT_%i". The number goes on
  // unchecked, so its range is the caller's concern.
  return ArrayItemTag(kConsEnCategories[category], number);
}
