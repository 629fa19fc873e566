// "DUPCHK_RESULT", the duplicate check's results: one group per service
// (16 address only, 17 name and address), each with its summary "DUPCHK_SUMM", its detail
// list "DUPCHK_GRP" and its page-break list "DUPCHK_PG_BRK".
#include <cstring>

#include "JobStore.h"
#include "JobStoreLayouts.h"

namespace {

const char* const kListTags[3] = {"DUPCHK_SUMM", "DUPCHK_GRP", "DUPCHK_PG_BRK"};
const char kPageBreakItem[] = "DUPCHK_REC";
const char kErrorItem[] = "DUPCHK_GROUP";
const int kGroupDepth = 5, kListDepth = 6, kItemDepth = 7;

}  // namespace

LPCSTR JobStore::GetDupCheckReportGroupTag(int i) { return kListTags[i]; }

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
      UpdateRecord(list, storelayout::kDupCheckSummary, &m_DupCheckResult);
      SaveFile();
    }
    return TRUE;
  }
  list = AppendGroup(group, listName, kListDepth);
  CloseElement(group, kGroupDepth, kSave, kLineBreak);
  m_DupCheckList = list;
  if (summary) {
    AddRecordParts(list, kListDepth, storelayout::kDupCheckNewSummary, &m_DupCheckResult);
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
    ReadRecord(list, storelayout::kDupCheckSummary, &m_DupCheckResult);
  else if (HasChildren(list)) {
    list->get_childNodes(&m_DupCheckReadItems);
    m_DupCheckReadItems->get_length(&m_nDupCheckReadCount);
  }
  return TRUE;
}

BOOL JobStore::AppendDupCheckPageBreak() {
  return AppendItem(m_DupCheckList, kPageBreakItem, kItemDepth, storelayout::kDupCheckPageBreak, &m_DupCheckPageBreak);
}

BOOL JobStore::AppendDupCheckErrorItem() {
  return AppendItem(m_DupCheckList, kErrorItem, kItemDepth, storelayout::kDupCheckErrorItem, &m_DupCheckErrorItem);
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
  return item ? ReadRecord(item, storelayout::kDupCheckPageBreak, &m_DupCheckPageBreak) : TRUE;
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
  return ReadItem(item, storelayout::kDupCheckErrorItem, &m_DupCheckErrorItem, sizeof m_DupCheckErrorItem);
}
