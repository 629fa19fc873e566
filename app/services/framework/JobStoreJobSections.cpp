// The per-list sections of a job and of the user's choices: "ZIP_RSLT" (the job record with
// its "BUSSIC_OPT" group), "CURR_UPDATE" (one group per service group), "SERV_SEL" (the
// selection with its "SERVINFO" and "BUSSIC_OPT" groups) and "UD_OPT" (the update options).
#include <cstring>
#include <iterator>

#include "JobStore.h"

namespace {

using Kind = StoreFieldKind;

// Moves job records and user selections between member buffers and the elements of their sections,
// with field tables saying which record member goes with which element. Each Read method clears
// its buffer and fills it from the section, each Write method fills a section handed to it, and
// the Rewrite methods update elements that are already there. The business group has one shared
// buffer, m_BusinessSelections: reads copy it on into the record that owns the section, while
// writes take it as it stands. The update number stands apart, as a single value stored under the
// current service's group name.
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

// COMPANY is a Short here and a Flag8 in kBusinessFields. The two do not clash because this table
// is applied to the section and the other to the group inside it. BUSSIC_OPT has no row, so
// reading these fields leaves the nested copy alone.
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

// Shares the ServiceSelection record with kSelectionFields: these six members are stored in the
// nested group, the others directly in the section. A member added to the record needs a row in
// the table for the level where it is stored.
const StoreField kServiceInfoFields[] = {
    STORE_FIELD(ServiceSelection, SERIALNO, Kind::WholeShort), STORE_FIELD(ServiceSelection, SUBMIT_BY, Kind::Short),
    STORE_FIELD(ServiceSelection, SERV_C0ST, Kind::Double),    STORE_FIELD(ServiceSelection, ORD_DATE, Kind::Text),
    STORE_FIELD(ServiceSelection, SERV_DESC, Kind::Text),      STORE_FIELD(ServiceSelection, F_LOC, Kind::Text),
};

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

}  // namespace

// The row order is also the index order, and i is not checked, so it must be 0 to 21. The ten
// flags come first and their costs follow in the same order, so a flag at i has its cost at i +
// 10: FAX is 2 and FAX_COST is 12. A row inserted in the middle shifts every later index.
LPCSTR JobStore::GetBusSicOptionTag(int i) { return kBusinessFields[i].tag; }
LPCSTR JobStore::GetJobRecordTag(int i) { return kJobRecordFields[i].tag; }
LPCSTR JobStore::GetServiceInfoTag(int i) { return kServiceInfoFields[i].tag; }
LPCSTR JobStore::GetSelectionTag(int i) { return kSelectionFields[i].tag; }
// Valid indexes are 0 to 9 and follow the section's order, so 2 gives the row of FTP_AVAIL.
LPCSTR JobStore::GetUpdateOptionTag(int i) { return kUpdateOptionFields[i].tag; }

// ---- The business selections, shared by "ZIP_RSLT" and "SERV_SEL" ----

BOOL JobStore::ReadBusinessGroup(const Element& group) {
  // Both sections read into this one buffer, so it is cleared first; otherwise a field absent from
  // this group could show the value read from the other section.
  std::memset(&m_BusinessSelections, 0, sizeof m_BusinessSelections);
  return ReadFields(group, kBusinessFields, std::size(kBusinessFields), &m_BusinessSelections);
}

// Takes the values from m_BusinessSelections and not from the BUSSIC_OPT copy in either record, so
// the buffer must hold this section's selections before the call. The caller has already put the
// indent for the group's opening line on the parent.
BOOL JobStore::WriteBusinessGroup(const Element& parent, int depth) {
  if (!parent) return FALSE;
  Element group = CreateElement(GetResultGroupTag(1), "");
  AddFields(group, depth, kBusinessFields, std::size(kBusinessFields), &m_BusinessSelections);
  AppendChild(parent, group);
  AppendIndent(group, Indent(depth), kLineBreak);
  return TRUE;
}

BOOL JobStore::RewriteBusinessGroup(const Element& group) {
  // A group without children is left untouched. The section rewriters ignore this result and go on
  // with their own fields.
  if (!HasChildren(group)) return FALSE;
  UpdateFields(group, kBusinessFields, std::size(kBusinessFields), &m_BusinessSelections);
  return TRUE;
}

// ---- "ZIP_RSLT" ----

BOOL JobStore::ReadJobRecord() {
  // Cleared before the section is looked up, so a missing or empty section leaves a zeroed record
  // along with FALSE.
  std::memset(&m_JobRecord, 0, sizeof m_JobRecord);
  Element section = FindListSection(GetSectionName(kJobRecord));
  if (!HasChildren(section)) return FALSE;
  for (const Element& child : ChildrenOf(section)) {
    // Should the section hold several such groups, the last one read stays in BUSSIC_OPT. Without
    // one, BUSSIC_OPT stays zeroed and m_BusinessSelections keeps what it held before.
    if (!JobStore::IsTag(NameOf(child), GetResultGroupTag(1))) continue;
    ReadBusinessGroup(child);
    m_JobRecord.BUSSIC_OPT = m_BusinessSelections;
  }
  return ReadFields(section, kJobRecordFields, std::size(kJobRecordFields), &m_JobRecord);
}

BOOL JobStore::WriteJobRecordSection(const Element& section, int depth) {
  if (!section) return FALSE;
  AppendIndent(section, Indent(depth + 1), kLineBreak);
  // Nested elements come before the section's own fields. With depth 4 the group is written at 5,
  // while AddFields below gets 4, the depth of the element it fills.
  WriteBusinessGroup(section, depth + 1);
  // A new section always carries these two texts, whatever the record holds.
  std::memcpy(m_JobRecord.SERV_TYPE, "S", 2);
  // The copy below brings only the six letters and no terminator, so the zeros set here are what
  // follows them. Both fixed texts go into m_JobRecord itself and remain there after the write.
  std::memset(m_JobRecord.FILLER, 0, sizeof m_JobRecord.FILLER);
  std::memcpy(m_JobRecord.FILLER, "Filler", 6);
  AddFields(section, depth, kJobRecordFields, std::size(kJobRecordFields), &m_JobRecord);
  return CloseElement(section, depth, kSave, kLineBreak);
}

// Unlike WriteJobRecordSection, this stores SERV_TYPE and FILLER as the record holds them. TRUE
// means that the section had children to update; the outcome of SaveFile is not part of the
// result.
BOOL JobStore::RewriteJobRecordSection(const Element& section) {
  if (!HasChildren(section)) return FALSE;
  for (const Element& child : ChildrenOf(section)) {
    if (JobStore::IsTag(NameOf(child), GetResultGroupTag(1))) RewriteBusinessGroup(child);
  }
  UpdateFields(section, kJobRecordFields, std::size(kJobRecordFields), &m_JobRecord);
  SaveFile();
  return TRUE;
}

// ---- "CURR_UPDATE" ----

BOOL JobStore::ReadCurrentUpdate() {
  // The value -1 stands for "nothing read". FALSE is returned only when the section is missing;
  // TRUE with -1 means that the service has no group name, no group or no value in its group.
  m_nCurrentUpdate = -1;
  Element section = FindListSection(GetSectionName(kCurrentUpdate));
  if (!section) return FALSE;
  LPCSTR group = GetServiceGroupName();
  if (!group) return TRUE;
  for (const Element& child : ChildrenOf(section)) {
    if (!JobStore::IsTag(NameOf(child), group)) continue;
    // The value is taken by position, as the group's first element child, whatever its tag.
    // ElementChildAt skips nodes whose names start with '#', so indentation text does not count.
    if (Element value = ElementChildAt(child, 0)) m_nCurrentUpdate = ParseShort(TextOf(value).c_str());
    break;
  }
  return TRUE;
}

// Keeps one group per group name: an existing group gets its first element overwritten, and only a
// missing one is appended. Groups of other services in the section are not touched.
BOOL JobStore::WriteCurrentUpdateSection(const Element& section, int depth) {
  LPCSTR groupName = GetServiceGroupName();
  if (!section || !groupName) return FALSE;
  std::string value = ShortText(m_nCurrentUpdate);
  Element group = HasChildren(section) ? FindChild(section, groupName) : nullptr;
  if (group) {
    if (Element first = ElementChildAt(group, 0)) SetText(first, value.c_str());
    return SaveFile();
  }
  group = AppendGroup(section, groupName, depth + 1);
  AddTextElement("PROC_TYPE", value.c_str(), depth + 1, group);
  // Closed without saving, because closing the section right after it saves the file once with
  // both in place.
  CloseElement(group, depth + 1, !kSave, kLineBreak);
  return CloseElement(section, depth, kSave, kLineBreak);
}

// ---- "SERV_SEL" ----

BOOL JobStore::ReadServiceInfoGroup(const Element& group) {
  // Does not clear the buffer as ReadBusinessGroup does: the record is shared with the section's
  // own fields, and ReadServiceSelection has already zeroed it.
  return ReadFields(group, kServiceInfoFields, std::size(kServiceInfoFields), &m_ServiceSelection);
}

// Follows the same steps as WriteBusinessGroup, but takes its values straight from
// m_ServiceSelection, so no separate buffer has to be filled first.
BOOL JobStore::WriteServiceInfoGroup(const Element& parent, int depth) {
  if (!parent) return FALSE;
  Element group = CreateElement(GetResultGroupTag(0), "");
  AddFields(group, depth, kServiceInfoFields, std::size(kServiceInfoFields), &m_ServiceSelection);
  AppendChild(parent, group);
  AppendIndent(group, Indent(depth), kLineBreak);
  return TRUE;
}

BOOL JobStore::RewriteServiceInfoGroup(const Element& group) {
  if (!HasChildren(group)) return FALSE;
  UpdateFields(group, kServiceInfoFields, std::size(kServiceInfoFields), &m_ServiceSelection);
  return TRUE;
}

BOOL JobStore::ReadServiceSelection() {
  std::memset(&m_ServiceSelection, 0, sizeof m_ServiceSelection);
  Element section = FindListSection(GetSectionName(kServiceSelection));
  if (!HasChildren(section)) return FALSE;
  for (const Element& child : ChildrenOf(section)) {
    std::string name = NameOf(child);
    if (JobStore::IsTag(name, GetResultGroupTag(0))) {
      ReadServiceInfoGroup(child);
    } else if (JobStore::IsTag(name, GetResultGroupTag(1))) {
      ReadBusinessGroup(child);
      // Copied at once, since the next read of either section overwrites the shared buffer.
      m_ServiceSelection.BUSSIC_OPT = m_BusinessSelections;
    }
  }
  // The result covers the section's own fields only; what the two group reads returned is dropped.
  return ReadFields(section, kSelectionFields, std::size(kSelectionFields), &m_ServiceSelection);
}

BOOL JobStore::WriteServiceSelectionSection(const Element& section, int depth) {
  if (!section) return FALSE;
  AppendIndent(section, Indent(depth + 1), kLineBreak);
  WriteServiceInfoGroup(section, depth + 1);
  // Each nested group needs its own indent on the section, because the group writers indent only
  // inside the group they create.
  AppendIndent(section, Indent(depth + 1), kLineBreak);
  WriteBusinessGroup(section, depth + 1);
  AddFields(section, depth, kSelectionFields, std::size(kSelectionFields), &m_ServiceSelection);
  return CloseElement(section, depth, kSave, kLineBreak);
}

// Updates only the groups it finds and adds none that are missing. As with the job record, TRUE
// does not report whether the save succeeded.
BOOL JobStore::RewriteServiceSelectionSection(const Element& section) {
  if (!HasChildren(section)) return FALSE;
  for (const Element& child : ChildrenOf(section)) {
    std::string name = NameOf(child);
    if (JobStore::IsTag(name, GetResultGroupTag(0)))
      RewriteServiceInfoGroup(child);
    else if (JobStore::IsTag(name, GetResultGroupTag(1)))
      RewriteBusinessGroup(child);
  }
  UpdateFields(section, kSelectionFields, std::size(kSelectionFields), &m_ServiceSelection);
  SaveFile();
  return TRUE;
}

// ---- "UD_OPT" ----

BOOL JobStore::ReadUpdateOptions() {
  // This record is flat, so one ReadFields call covers it and no child loop is needed. The
  // clearing keeps options of an earlier read from remaining.
  std::memset(&m_UpdateOptions, 0, sizeof m_UpdateOptions);
  return ReadFields(FindListSection(GetSectionName(kUpdateOptions)), kUpdateOptionFields,
                    std::size(kUpdateOptionFields), &m_UpdateOptions);
}

BOOL JobStore::WriteUpdateOptionsSection(const Element& section, int depth) {
  return CreateRecord(section, depth, kUpdateOptionFields, std::size(kUpdateOptionFields), &m_UpdateOptions);
}

BOOL JobStore::RewriteUpdateOptionsSection(const Element& section) {
  return UpdateRecord(section, kUpdateOptionFields, std::size(kUpdateOptionFields), &m_UpdateOptions);
}
