// Records compared field by field. A record with padding (a double after a short) has bytes
// that no field owns; a copy need not keep them, and an optimised build does not, so comparing
// whole records byte for byte fails for equal records. The records with padding are listed here
// with their members; every other record (all its bytes are fields) compares as bytes.
#pragma once

#include <cstring>
#include <type_traits>

#include "AppendResults.h"
#include "BusSicResult.h"
#include "BusinessSelections.h"
#include "ConsEnResult.h"
#include "DupCheckRecords.h"
#include "JobRecord.h"
#include "NcoaResult.h"
#include "ServiceSelection.h"

namespace storetest {

// Compares records by value, so that leftover padding bytes cannot make equal records differ. For
// a record with an overload here, the call picks that overload over the template, and it hands its
// member pointers to sameMembers. That calls sameFields once more for each member, where numbers,
// arrays and unpadded records end in the template's byte comparison. A padded record that gains a
// field needs the field added to its member list, and a record that gains padding needs an
// overload declared here and defined below.
inline bool sameFields(const BusinessSelections& a, const BusinessSelections& b);
// This declaration has to stand above the templates. The DSF member of NcoaResult reaches
// sameFields from inside sameMembers, and the records are not declared in this namespace, so
// lookup there finds only the overloads declared before the template. Without it, DSF would go to
// the template and be compared with its padding.
inline bool sameFields(const DsfResult& a, const DsfResult& b);
inline bool sameFields(const JobRecord& a, const JobRecord& b);
inline bool sameFields(const ServiceSelection& a, const ServiceSelection& b);
inline bool sameFields(const NcoaResult& a, const NcoaResult& b);
inline bool sameFields(const AddrAppResult& a, const AddrAppResult& b);
inline bool sameFields(const CassAppResult& a, const CassAppResult& b);
inline bool sameFields(const BusSicResult& a, const BusSicResult& b);
inline bool sameFields(const ReportLine& a, const ReportLine& b);
inline bool sameFields(const DupCheckResult& a, const DupCheckResult& b);

// A record without padding, an array or a number: all its bytes are its value.
template <class T>
bool sameFields(const T& a, const T& b) {
  // Stops the build for a type such as std::string, whose bytes are not its value. It does not
  // notice padding: a padded record without an overload still compiles and is compared byte for
  // byte.
  static_assert(std::is_trivially_copyable_v<T>, "only plain records compare as bytes");
  // For an array, T is the whole array type, so sizeof covers its full width. Two texts that are
  // equal up to the terminator but differ behind it are therefore unequal, which is why tests
  // should fill text fields over their whole width, as setText does. Doubles also compare by their
  // bits, so 0.0 and -0.0 differ.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Each member pointer brings its own type, so one list can mix numbers, arrays and nested records,
// and an array keeps its size on the way to sameFields.
template <class Record, class... Members>
bool sameMembers(const Record& a, const Record& b, Members Record::*... members) {
  // Expands to one comparison per member joined by &&, and stops at the first difference. A member
  // missing from the list is not compared at all, and an empty list would give true.
  return (sameFields(a.*members, b.*members) && ...);
}

// The FAX and FAX_COST kind of pair are separate members, and each has to be named; a dropped one
// would still compile and its differences would go unseen.
inline bool sameFields(const BusinessSelections& a, const BusinessSelections& b) {
  return sameMembers(a, b, &BusinessSelections::COMPANY, &BusinessSelections::SIC, &BusinessSelections::FAX,
                     &BusinessSelections::SALEVOL_ACTUAL, &BusinessSelections::SALEVOL_RANGE,
                     &BusinessSelections::CONTACT_NAME_TITLE, &BusinessSelections::STATUS_HD_BRCH,
                     &BusinessSelections::EMP_SIZERANGE, &BusinessSelections::EMP_ACTUAL, &BusinessSelections::NAICS,
                     &BusinessSelections::COMPANY_COST, &BusinessSelections::SIC_COST, &BusinessSelections::FAX_COST,
                     &BusinessSelections::SALEVOL_ACTUAL_COST, &BusinessSelections::SALEVOLRANGE_C0ST,
                     &BusinessSelections::CONTACT_NAME_TITTLE_COST, &BusinessSelections::STATUS_HD_BRCH_COST,
                     &BusinessSelections::EMP_SIZERANGE_COST, &BusinessSelections::EMP_ACTUAL_COST,
                     &BusinessSelections::NAICS_COST, &BusinessSelections::TOTAL_COST, &BusinessSelections::MIN_CHARGE);
}

// Serves both a DsfResult compared on its own and the one nested in NcoaResult, so a change to
// this list affects the tests of both.
inline bool sameFields(const DsfResult& a, const DsfResult& b) {
  return sameMembers(a, b, &DsfResult::UD_FNAME, &DsfResult::JOB_SN, &DsfResult::IN_LIST, &DsfResult::PROCESSED,
                     &DsfResult::COMPRESSED, &DsfResult::UNMATCH_ORIG, &DsfResult::MATCHED_DSF,
                     &DsfResult::MATCHED_ZIP4, &DsfResult::NO_MATCHED, &DsfResult::BUS, &DsfResult::RES,
                     &DsfResult::DEL_DROP, &DsfResult::COM_RECV_AGCY, &DsfResult::VACANT, &DsfResult::SEASONAL,
                     &DsfResult::LACS, &DsfResult::MAILSCORE);
}

// FILLER is named like the other members, so two job records that differ only there are unequal.
inline bool sameFields(const JobRecord& a, const JobRecord& b) {
  return sameMembers(a, b, &JobRecord::BUSSIC_OPT, &JobRecord::WALKSEQ, &JobRecord::UPDATED, &JobRecord::UD_AVAIL,
                     &JobRecord::DNC_EXEMPT, &JobRecord::DL_QEV, &JobRecord::COMPANY, &JobRecord::SERV_VENDOR,
                     &JobRecord::SERV_TYPE_NO, &JobRecord::IN_LIST, &JobRecord::PROCESSED, &JobRecord::JOB_SN,
                     &JobRecord::PROC_COST, &JobRecord::TOTAL_COST, &JobRecord::SERV_TYPE, &JobRecord::SERV_DESC,
                     &JobRecord::STRUCT_VERS, &JobRecord::EXE_DATE, &JobRecord::ORIG_FNAME, &JobRecord::UD_FNAME,
                     &JobRecord::DB_FNAME, &JobRecord::ORD_FNAME, &JobRecord::ZIP_FNAME, &JobRecord::FILLER);
}

// Padding is ignored here but not by allZero in ServicesStoreJob.cpp. A selection with zero fields
// and a stray padding byte equals a zeroed one in this comparison, yet NormalizeServiceSelection
// would not give it the defaults.
inline bool sameFields(const ServiceSelection& a, const ServiceSelection& b) {
  return sameMembers(a, b, &ServiceSelection::SERIALNO, &ServiceSelection::SUBMIT_BY, &ServiceSelection::SERV_C0ST,
                     &ServiceSelection::ORD_DATE, &ServiceSelection::SERV_DESC, &ServiceSelection::F_LOC,
                     &ServiceSelection::BUSSIC_OPT, &ServiceSelection::WALKSEQ, &ServiceSelection::DNC_EXEMPT,
                     &ServiceSelection::PRN_ORD, &ServiceSelection::PRN_ACK, &ServiceSelection::PRN_RPT,
                     &ServiceSelection::GROUPNO, &ServiceSelection::NCOA_OPT, &ServiceSelection::PHAPP_OPT,
                     &ServiceSelection::DUP_OPT, &ServiceSelection::AC_OPT, &ServiceSelection::PHCHK_OPT,
                     &ServiceSelection::DUP_BY, &ServiceSelection::DUP_STE, &ServiceSelection::DUP_MTCH,
                     &ServiceSelection::TOTAL_REC);
}

// DSF is itself a padded record and goes to the DsfResult overload, not to the byte comparison.
// Being last, it is looked at only when all the members before it agree.
inline bool sameFields(const NcoaResult& a, const NcoaResult& b) {
  return sameMembers(a, b, &NcoaResult::UD_DATE, &NcoaResult::UD_FNAME, &NcoaResult::STRUCT_VERS,
                     &NcoaResult::SERV_TYPE, &NcoaResult::JOB_SN, &NcoaResult::IN_LIST, &NcoaResult::PROCESSED,
                     &NcoaResult::COMPRESSED, &NcoaResult::UNMATCH_ORIG, &NcoaResult::RES_PHAPP,
                     &NcoaResult::ECOA_MATCHED, &NcoaResult::TOTAL_UPDATED, &NcoaResult::MATCHED_NCOA,
                     &NcoaResult::POS_MATCHED_NCOA, &NcoaResult::UNMATCHED_NCOA, &NcoaResult::MOVE_WO_FORWARD,
                     &NcoaResult::TOTAL_MOVED, &NcoaResult::INDI_MV, &NcoaResult::FIRM_MV, &NcoaResult::FAMI_MV,
                     &NcoaResult::FOREIGN_MV, &NcoaResult::BOX_CLSD, &NcoaResult::NO_FWD, &NcoaResult::NIXIE_ARR,
                     &NcoaResult::MAILSCORE, &NcoaResult::DSF);
}

// The order of the members does not change the result, only which difference ends the comparison
// first.
inline bool sameFields(const AddrAppResult& a, const AddrAppResult& b) {
  return sameMembers(a, b, &AddrAppResult::JOB_SN, &AddrAppResult::IN_LIST, &AddrAppResult::COMPRESSED,
                     &AddrAppResult::PROCESSED, &AddrAppResult::UNMATCH_ORIG, &AddrAppResult::ADDR_APP);
}

inline bool sameFields(const CassAppResult& a, const CassAppResult& b) {
  return sameMembers(a, b, &CassAppResult::UD_FNAME, &CassAppResult::STRUCT_VERS, &CassAppResult::JOB_SN,
                     &CassAppResult::IN_LIST, &CassAppResult::COMPRESSED, &CassAppResult::PROCESSED,
                     &CassAppResult::UNMATCH_ORIG, &CassAppResult::T_9_DIGIT_CD, &CassAppResult::T_5_DIGIT_CD,
                     &CassAppResult::ADDRCHK_ERR, &CassAppResult::TOTAL_LACS);
}

// With a list this long, a missing member is easy to overlook: PRIM_SIC and PRIM_SIC_C, for
// instance, are two fields, and the compiler does not ask for either.
inline bool sameFields(const BusSicResult& a, const BusSicResult& b) {
  return sameMembers(a, b, &BusSicResult::TOTAL_PROC, &BusSicResult::NAICS_PROC, &BusSicResult::JOB_SN,
                     &BusSicResult::COMP_NAME_ADDR, &BusSicResult::PRIM_SIC, &BusSicResult::FAX_APP,
                     &BusSicResult::SALE_VOL_ACT, &BusSicResult::SALE_VOL_RANGE, &BusSicResult::CON_NAME_TILE,
                     &BusSicResult::STAT_HD_BRCH, &BusSicResult::EMP_SIZE_RANGE, &BusSicResult::EMP_ACTUAL,
                     &BusSicResult::NAICS_APP, &BusSicResult::TOTAL_IN_LIST, &BusSicResult::TOTAL_CODER,
                     &BusSicResult::TOTAL_NAICS, &BusSicResult::TOTAL_CODED, &BusSicResult::PRIM_SIC_C,
                     &BusSicResult::FAX_APP_C, &BusSicResult::SALE_VOL_ACT_C, &BusSicResult::SALE_VOL_RANGE_C,
                     &BusSicResult::CON_NAME_TILE_C, &BusSicResult::COMP_NAME_ADDR_C, &BusSicResult::STAT_HD_BRCH_C,
                     &BusSicResult::EMP_SIZE_RANGE_C, &BusSicResult::EMP_ACTUAL_C, &BusSicResult::NAICS_C,
                     &BusSicResult::TOTAL_C, &BusSicResult::MIN_C);
}

// For two lines with the same DESC and with COUNT 5 and 6, DESC gives true, COUNT gives false and
// PERCENT is not compared.
inline bool sameFields(const ReportLine& a, const ReportLine& b) {
  return sameMembers(a, b, &ReportLine::DESC, &ReportLine::COUNT, &ReportLine::PERCENT);
}

// Tells only whether the records agree, not which member differs, so a failing test has to print
// the members itself.
inline bool sameFields(const DupCheckResult& a, const DupCheckResult& b) {
  return sameMembers(a, b, &DupCheckResult::NO_RPT_PAGE, &DupCheckResult::JOB_SN, &DupCheckResult::IN_LIST,
                     &DupCheckResult::PROCESSED, &DupCheckResult::COMPRESSED, &DupCheckResult::UNMATCH_ORIG,
                     &DupCheckResult::DUPLICATE, &DupCheckResult::DUP_GRP, &DupCheckResult::SAVED);
}

}  // namespace storetest
