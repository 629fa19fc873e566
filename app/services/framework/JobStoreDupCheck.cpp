// "DUPCHK_OPT" (the duplicate check's options) and "DUPCHK_RESULT": one group per service
// (16 address only, 17 name and address), each with its summary "DUPCHK_SUMM", its detail
// list "DUPCHK_GRP" and its page-break list "DUPCHK_PG_BRK".
#include <cstring>
#include <iterator>

#include "JobStore.h"

namespace {

using Kind = StoreFieldKind;

const StoreField kOptionFields[] = {
    STORE_FIELD(DupCheckOptions, KEEP_BY, Kind::Text),
    STORE_FIELD(DupCheckOptions, STE_NO, Kind::Text),
    STORE_FIELD(DupCheckOptions, N_MATCH, Kind::Text),
};

const StoreField kSummaryFields[] = {
    STORE_FIELD(DupCheckResult, NO_RPT_PAGE, Kind::Short), STORE_FIELD(DupCheckResult, JOB_SN, Kind::JobNumber),
    STORE_FIELD(DupCheckResult, IN_LIST, Kind::Long),      STORE_FIELD(DupCheckResult, COMPRESSED, Kind::Long),
    STORE_FIELD(DupCheckResult, PROCESSED, Kind::Long),    STORE_FIELD(DupCheckResult, UNMATCH_ORIG, Kind::Long),
    STORE_FIELD(DupCheckResult, DUPLICATE, Kind::Long),    STORE_FIELD(DupCheckResult, DUP_GRP, Kind::Long),
    STORE_FIELD(DupCheckResult, SAVED, Kind::Long),
};

// A new summary carries the job number as an amount and the record count as a job number;
// both read back to the same values.
const StoreField kNewSummaryFields[] = {
    STORE_FIELD(DupCheckResult, NO_RPT_PAGE, Kind::Short), STORE_FIELD(DupCheckResult, JOB_SN, Kind::Double),
    STORE_FIELD(DupCheckResult, IN_LIST, Kind::LongAsJobNumber), STORE_FIELD(DupCheckResult, COMPRESSED, Kind::Long),
    STORE_FIELD(DupCheckResult, PROCESSED, Kind::Long),    STORE_FIELD(DupCheckResult, UNMATCH_ORIG, Kind::Long),
    STORE_FIELD(DupCheckResult, DUPLICATE, Kind::Long),    STORE_FIELD(DupCheckResult, DUP_GRP, Kind::Long),
    STORE_FIELD(DupCheckResult, SAVED, Kind::Long),
};

const StoreField kPageBreakFields[] = {
    STORE_FIELD(DupCheckPageBreak, PAGE_NO, Kind::WholeLong),
    STORE_FIELD(DupCheckPageBreak, START, Kind::Long),
    STORE_FIELD(DupCheckPageBreak, STOP, Kind::Long),
};

const StoreField kErrorItemFields[] = {
    STORE_FIELD(DupCheckErrorItem, DUPCK_ERR, Kind::Text),
    STORE_FIELD(DupCheckErrorItem, REC_NO, Kind::WholeLong),
    STORE_FIELD(DupCheckErrorItem, GROUP_NO, Kind::Long),
    STORE_FIELD(DupCheckErrorItem, TOTAL, Kind::Long),
};

const char* const kListTags[3] = {"DUPCHK_SUMM", "DUPCHK_GRP", "DUPCHK_PG_BRK"};
const char kPageBreakItem[] = "DUPCHK_REC";
const char kErrorItem[] = "DUPCHK_GROUP";
const int kGroupDepth = 5, kListDepth = 6, kItemDepth = 7;

}  // namespace

LPCSTR JobStore::GetDupCheckOptionTag(int i) { return kOptionFields[i].tag; }
LPCSTR JobStore::GetDupCheckResultTag(int i) { return kSummaryFields[i].tag; }
LPCSTR JobStore::GetPageBreakTag(int i) { return kPageBreakFields[i].tag; }
LPCSTR JobStore::GetDupCheckErrorTag(int i) { return kErrorItemFields[i].tag; }

LPCSTR JobStore::GetDupCheckReportGroupTag(int i) { return kListTags[i]; }

// ---- "DUPCHK_OPT" ----

BOOL JobStore::ReadDupCheckOptions() {
  std::memset(&m_DupCheckOptions, 0, sizeof m_DupCheckOptions);
  Element section = FindListSection(GetSectionName(kDupCheckOptions));
  if (!HasChildren(section)) return FALSE;
  return ReadFields(section, kOptionFields, std::size(kOptionFields), &m_DupCheckOptions);
}

BOOL JobStore::CreateDupCheckOptions(const Element& section, int depth) {
  return CreateRecord(section, depth, kOptionFields, std::size(kOptionFields), &m_DupCheckOptions);
}

BOOL JobStore::UpdateDupCheckOptions(const Element& section) {
  return UpdateRecord(section, kOptionFields, std::size(kOptionFields), &m_DupCheckOptions);
}

// ---- "DUPCHK_RESULT" ----

BOOL JobStore::WriteDupCheckResult(const Element& section, int depth) {
  LPCSTR groupName = RequiredGroupName(kDupCheckResult);
  if (!section || !groupName) return FALSE;
  Element group = FindChild(section, groupName);
  if (!group) {
    group = AppendGroup(section, groupName, kGroupDepth);
    CloseElement(section, depth, kSave, kLineBreak);
  }
  LPCSTR listName = kListTags[m_nDupCheckSelector];
  bool summary = m_nDupCheckSelector == 0;
  Element list = FindChild(group, listName);
  m_nItemDepth = kListDepth;
  ListOpened();
  if (list) {
    m_DupCheckList = list;
    if (summary) {
      UpdateFields(list, kSummaryFields, std::size(kSummaryFields), &m_DupCheckResult);
      SaveFile();
    }
    return TRUE;
  }
  list = AppendGroup(group, listName, kListDepth);
  CloseElement(group, kGroupDepth, kSave, kLineBreak);
  m_DupCheckList = list;
  if (summary) {
    AddFields(list, kListDepth, kNewSummaryFields, std::size(kNewSummaryFields), &m_DupCheckResult);
    CloseElement(list, kListDepth, kSave, kLineBreak);
  }
  return TRUE;
}

BOOL JobStore::RemoveDupCheckList() {
  m_bSaveFailed = false;
  Element section = FindListSection(GetSectionName(kDupCheckResult));
  LPCSTR groupName = RequiredGroupName(kDupCheckResult);
  Element group = section && groupName ? FindChild(section, groupName) : nullptr;
  Element list = group ? FindChild(group, kListTags[m_nDupCheckSelector]) : nullptr;
  if (list) {
    Element removed;
    group->removeChild(list, &removed);
    if (list == m_DupCheckList) m_DupCheckList = nullptr;
  }
  SaveFile();
  return !m_bSaveFailed;
}

BOOL JobStore::ReadDupCheckResult() {
  std::memset(&m_DupCheckResult, 0, sizeof m_DupCheckResult);
  m_DupCheckReadItems.reset();
  m_nDupCheckReadCount = 0;
  m_nDupCheckReadPosition = 0;
  m_nDupCheckCurrentItem = -1;
  Element section = FindListSection(GetSectionName(kDupCheckResult));
  if (!HasChildren(section)) return FALSE;
  LPCSTR groupName = RequiredGroupName(kDupCheckResult);
  Element group = groupName ? FindChild(section, groupName) : nullptr;
  if (!group) return TRUE;
  Element list = FindChild(group, kListTags[m_nDupCheckSelector]);
  if (m_nDupCheckSelector == 0)
    ReadFields(list, kSummaryFields, std::size(kSummaryFields), &m_DupCheckResult);
  else if (HasChildren(list)) {
    list->get_childNodes(&m_DupCheckReadItems);
    m_DupCheckReadItems->get_length(&m_nDupCheckReadCount);
  }
  return TRUE;
}

BOOL JobStore::AppendDupCheckPageBreak() {
  Element item = AppendGroup(m_DupCheckList, kPageBreakItem, kItemDepth);
  if (!item) return FALSE;
  AddFields(item, kItemDepth, kPageBreakFields, std::size(kPageBreakFields), &m_DupCheckPageBreak);
  CloseElement(item, kItemDepth, !kSave, kLineBreak);
  return ItemAppended();
}

BOOL JobStore::AppendDupCheckErrorItem() {
  Element item = AppendGroup(m_DupCheckList, kErrorItem, kItemDepth);
  if (!item) return FALSE;
  AddFields(item, kItemDepth, kErrorItemFields, std::size(kErrorItemFields), &m_DupCheckErrorItem);
  CloseElement(item, kItemDepth, !kSave, kLineBreak);
  return ItemAppended();
}

BOOL JobStore::CommitDupCheckItems() { return SaveUnsavedItems(); }

namespace {

// The item at a position of the read list; none for a position outside it or a node that is
// not an item element (only a list edited by hand holds one).
JobStore::Element readItemAt(const JobStore& store, const MSXML::IXMLDOMNodeListPtr& items, LONG position) {
  JobStore::Element item;
  if (!items || position < 0) return nullptr;
  items->get_item(position, &item);
  std::string name = store.NameOf(item);
  return !name.empty() && name[0] != '#' ? item : nullptr;
}

}  // namespace

BOOL JobStore::ReadDupCheckPageBreak() {
  std::memset(&m_DupCheckPageBreak, 0, sizeof m_DupCheckPageBreak);
  if (m_nDupCheckReadPosition >= m_nDupCheckReadCount) return FALSE;
  Element item = readItemAt(*this, m_DupCheckReadItems, m_nDupCheckReadPosition++);
  return item ? ReadFields(item, kPageBreakFields, std::size(kPageBreakFields), &m_DupCheckPageBreak) : TRUE;
}

// Past the last item the reading starts again at the first.
BOOL JobStore::ReadDupCheckErrorItem() {
  std::memset(&m_DupCheckErrorItem, 0, sizeof m_DupCheckErrorItem);
  m_nDupCheckCurrentItem = -1;
  if (m_nDupCheckReadCount == 0) return FALSE;
  if (m_nDupCheckReadPosition >= m_nDupCheckReadCount) m_nDupCheckReadPosition = 0;
  m_nDupCheckCurrentItem = m_nDupCheckReadPosition++;
  return TRUE;
}

BOOL JobStore::ReadCurrentDupCheckErrorItem() {
  std::memset(&m_DupCheckErrorItem, 0, sizeof m_DupCheckErrorItem);
  Element item = readItemAt(*this, m_DupCheckReadItems, m_nDupCheckCurrentItem);
  return item ? ReadFields(item, kErrorItemFields, std::size(kErrorItemFields), &m_DupCheckErrorItem) : FALSE;
}
