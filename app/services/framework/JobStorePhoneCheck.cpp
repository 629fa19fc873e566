// "PHONECHK_RESULT", the phone check's results: the summary "PHCHK_SUMM"
// and the area-code groups "PHCHK_GRP" ("NO_GRP", then "GRP_ITEM" with one "Item" per group).
// The groups and a summary added later stand shallower than the section's other elements;
// stored files carry those depths.
#include <cstring>

#include "JobStore.h"
#include "JobStoreLayouts.h"

namespace {

// Writes and reads the phone check's two report parts, with m_nPhoneCheckSelector choosing the
// summary (0) or the area-code groups (1). Creating or updating the groups part leaves an empty
// item list open in m_AreaCodeGroupList, and the items are then appended one at a time. Reading
// sets the same member to the stored list, from which items are fetched by index.
const char* const kReportGroupTags[2] = {"PHCHK_SUMM", "PHCHK_GRP"};
const char kGroupCount[] = "NO_GRP";
const char kGroupItems[] = "GRP_ITEM";
const char kGroupItem[] = "Item";
const int kNewSummaryDepth = 5, kAddedSummaryDepth = 2, kGroupsDepth = 3;
// Items go one level below their list, so they stand at 5 in a new list and at 4 in a replaced
// one.
const int kNewItemsDepth = 4, kReplacedItemsDepth = 3;

}  // namespace

LPCSTR JobStore::GetPhoneCheckReportGroupTag(int i) { return kReportGroupTags[i]; }

// ---- "PHONECHK_RESULT" ----

BOOL JobStore::CreatePhoneCheckResult(const Element& section, int depth) {
  if (!section) return FALSE;
  if (m_nPhoneCheckSelector == 0) {
    AddGroup(section, kReportGroupTags[0], kNewSummaryDepth, storelayout::kPhoneCheckSummary, &m_PhoneCheckResult,
             kSave);
  } else {
    Element groups = AppendGroup(section, kReportGroupTags[1], kGroupsDepth);
    AddShortElement(kGroupCount, m_nPhoneCheckGroupCount, kGroupsDepth, groups);
    // The list stays empty here and is kept in the member for AppendPhoneCheckGroupItem. The
    // groups element can be closed already, since later items go inside the list and not after it.
    m_AreaCodeGroupList = AppendGroup(groups, kGroupItems, kNewItemsDepth);
    m_nItemDepth = kNewItemsDepth;
    ListOpened();
    CloseElement(groups, kGroupsDepth, !kSave, kLineBreak);
  }
  return CloseElement(section, depth, kSave, kLineBreak);
}

BOOL JobStore::UpdatePhoneCheckResult(const Element& section) {
  if (!HasChildren(section)) return FALSE;
  // The selector indexes a table of two tags, so it must be 0 or 1 here; RequiredGroupName gives
  // no name for other values.
  Element part = FindChild(section, kReportGroupTags[m_nPhoneCheckSelector]);
  if (!part) {
    if (m_nPhoneCheckSelector == 0) {
      AddGroup(section, kReportGroupTags[0], kAddedSummaryDepth, storelayout::kPhoneCheckSummary, &m_PhoneCheckResult,
               kSave);
      // No depth is passed in, so the section's depth is fixed at 4 on both paths that add a
      // missing part.
      return CloseElement(section, 4, kSave, kLineBreak);
    }
    return CreatePhoneCheckResult(section, 4);
  }
  if (m_nPhoneCheckSelector == 0) {
    UpdateRecord(part, storelayout::kPhoneCheckSummary, &m_PhoneCheckResult);
    return SaveFile();
  }
  Element first = ElementChildAt(part, 0);
  if (first && JobStore::IsTag(NameOf(first), kGroupCount)) SetShortText(first, m_nPhoneCheckGroupCount);
  // The whole old list is dropped and an empty one appended, so after each update every item has
  // to be appended again. Going from three groups to two thus leaves no third one behind.
  if (Element items = FindChild(part, kGroupItems)) {
    Element removed;
    part->removeChild(items, &removed);
  }
  m_AreaCodeGroupList = AppendGroup(part, kGroupItems, kReplacedItemsDepth);
  m_nItemDepth = kReplacedItemsDepth;
  ListOpened();
  CloseElement(part, kGroupsDepth, !kSave, kLineBreak);
  return SaveFile();
}

BOOL JobStore::AppendPhoneCheckGroupItem() {
  return AppendItem(m_AreaCodeGroupList, kGroupItem, m_nItemDepth + 1, storelayout::kAreaCodeGroupItem,
                    &m_AreaCodeGroupItem);
}

BOOL JobStore::ReadPhoneCheckResult() {
  std::memset(&m_PhoneCheckResult, 0, sizeof m_PhoneCheckResult);
  Element section = FindListSection(GetSectionName(kPhoneCheckResult));
  if (!section) return FALSE;
  if (m_nPhoneCheckSelector != 0 && m_nPhoneCheckSelector != 1) return FALSE;
  Element part = FindChild(section, kReportGroupTags[m_nPhoneCheckSelector]);
  if (m_nPhoneCheckSelector == 0) {
    // A missing summary still gives TRUE, with the record zeroed above.
    ReadRecord(part, storelayout::kPhoneCheckSummary, &m_PhoneCheckResult);
    return TRUE;
  }
  m_nPhoneCheckGroupCount = 0;
  if (!part) return TRUE;
  std::memset(&m_AreaCodeGroupItem, 0, sizeof m_AreaCodeGroupItem);
  std::vector<Element> children = ElementChildrenOf(part);
  if (children.empty()) return TRUE;
  if (JobStore::IsTag(NameOf(children[0]), kGroupCount)) m_nPhoneCheckGroupCount = ParseShort(TextOf(children[0]).c_str());
  // Found by position, as the second element after the count, and not by its tag, so the order in
  // which CreatePhoneCheckResult writes the two matters.
  if (children.size() > 1) m_AreaCodeGroupList = children[1];
  return TRUE;
}

// A read past the last item leaves the item read before in the buffer.
BOOL JobStore::ReadPhoneCheckGroupItem(int32_t index) {
  return ReadItem(ElementChildAt(m_AreaCodeGroupList, index), storelayout::kAreaCodeGroupItem, &m_AreaCodeGroupItem,
                  sizeof m_AreaCodeGroupItem);
}

// Counts the item elements really in the list and not the stored NO_GRP: a count of 5 over three
// items gives 3 here.
int32_t JobStore::AreaCodeGroupItemsPresent() const {
  return m_AreaCodeGroupList ? static_cast<int32_t>(ElementChildrenOf(m_AreaCodeGroupList).size()) : 0;
}
