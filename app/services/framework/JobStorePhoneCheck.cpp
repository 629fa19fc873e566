// "PHONECHK_OPT" (the phone check's options) and "PHONECHK_RESULT": the summary "PHCHK_SUMM"
// and the area-code groups "PHCHK_GRP" ("NO_GRP", then "GRP_ITEM" with one "Item" per group).
// The groups and a summary added later stand shallower than the section's other elements;
// stored files carry those depths.
#include <cstring>
#include <iterator>

#include "JobStore.h"

namespace {

using Kind = StoreFieldKind;

const StoreField kOptionFields[] = {
    STORE_FIELD(PhoneCheckOptions, SKIP_BLNK, Kind::Flag8),
    STORE_FIELD(PhoneCheckOptions, LOCAL_AREACD, Kind::Text),
    STORE_FIELD(PhoneCheckOptions, FORMAT, Kind::Text),
};

const StoreField kSummaryFields[] = {
    STORE_FIELD(PhoneCheckResult, JOB_SN, Kind::JobNumber),   STORE_FIELD(PhoneCheckResult, IN_LIST, Kind::Long),
    STORE_FIELD(PhoneCheckResult, PROCESSED, Kind::Long),     STORE_FIELD(PhoneCheckResult, COMPRESSED, Kind::Long),
    STORE_FIELD(PhoneCheckResult, UNMATCH_ORIG, Kind::Long),  STORE_FIELD(PhoneCheckResult, VALID, Kind::Long),
    STORE_FIELD(PhoneCheckResult, BLANK, Kind::Long),         STORE_FIELD(PhoneCheckResult, AREACD_UD, Kind::Long),
    STORE_FIELD(PhoneCheckResult, GEN_ERR, Kind::Long),       STORE_FIELD(PhoneCheckResult, AREACD_ERR, Kind::Long),
    STORE_FIELD(PhoneCheckResult, PREFX_ERR, Kind::Long),     STORE_FIELD(PhoneCheckResult, DISTANCE_ERR, Kind::Long),
    STORE_FIELD(PhoneCheckResult, ZIPCD_ERR, Kind::Long),     STORE_FIELD(PhoneCheckResult, MULTI_ERR, Kind::Long),
    STORE_FIELD(PhoneCheckResult, PH_ERR, Kind::Long),
};

const StoreField kGroupItemFields[] = {
    STORE_FIELD(AreaCodeGroupItem, OLD_AREACD, Kind::Text),
    STORE_FIELD(AreaCodeGroupItem, NEW_AREACD, Kind::Text),
    STORE_FIELD(AreaCodeGroupItem, STATE, Kind::Text),
    STORE_FIELD(AreaCodeGroupItem, NO_UD, Kind::Long),
};

const char* const kReportGroupTags[2] = {"PHCHK_SUMM", "PHCHK_GRP"};
const char kGroupCount[] = "NO_GRP";
const char kGroupItems[] = "GRP_ITEM";
const char kGroupItem[] = "Item";
const int kNewSummaryDepth = 5, kAddedSummaryDepth = 2, kGroupsDepth = 3;
const int kNewItemsDepth = 4, kReplacedItemsDepth = 3;

}  // namespace

LPCSTR JobStore::GetPhoneCheckOptionTag(int i) { return kOptionFields[i].tag; }
LPCSTR JobStore::GetPhoneCheckResultTag(int i) { return kSummaryFields[i].tag; }

LPCSTR JobStore::GetPhoneCheckReportGroupTag(int i) { return kReportGroupTags[i]; }

// ---- "PHONECHK_OPT" ----

BOOL JobStore::ReadPhoneCheckOptions() {
  std::memset(&m_PhoneCheckOptions, 0, sizeof m_PhoneCheckOptions);
  return ReadFields(FindListSection(GetSectionName(kPhoneCheckOptions)), kOptionFields, std::size(kOptionFields),
                    &m_PhoneCheckOptions);
}

BOOL JobStore::CreatePhoneCheckOptions(const Element& section, int depth) {
  return CreateRecord(section, depth, kOptionFields, std::size(kOptionFields), &m_PhoneCheckOptions);
}

BOOL JobStore::UpdatePhoneCheckOptions(const Element& section) {
  return UpdateRecord(section, kOptionFields, std::size(kOptionFields), &m_PhoneCheckOptions);
}

// ---- "PHONECHK_RESULT" ----

BOOL JobStore::CreatePhoneCheckResult(const Element& section, int depth) {
  if (!section) return FALSE;
  if (m_nPhoneCheckSelector == 0) {
    Element summary = AppendGroup(section, kReportGroupTags[0], kNewSummaryDepth);
    AddFields(summary, kNewSummaryDepth, kSummaryFields, std::size(kSummaryFields), &m_PhoneCheckResult);
    CloseElement(summary, kNewSummaryDepth, kSave, kLineBreak);
  } else {
    Element groups = AppendGroup(section, kReportGroupTags[1], kGroupsDepth);
    AddShortElement(kGroupCount, m_nPhoneCheckGroupCount, kGroupsDepth, groups);
    m_AreaCodeGroupList = AppendGroup(groups, kGroupItems, kNewItemsDepth);
    m_nItemDepth = kNewItemsDepth;
    ListOpened();
    CloseElement(groups, kGroupsDepth, !kSave, kLineBreak);
  }
  return CloseElement(section, depth, kSave, kLineBreak);
}

BOOL JobStore::UpdatePhoneCheckResult(const Element& section) {
  if (!HasChildren(section)) return FALSE;
  Element part = FindChild(section, kReportGroupTags[m_nPhoneCheckSelector]);
  if (!part) {
    if (m_nPhoneCheckSelector == 0) {
      Element summary = AppendGroup(section, kReportGroupTags[0], kAddedSummaryDepth);
      AddFields(summary, kAddedSummaryDepth, kSummaryFields, std::size(kSummaryFields), &m_PhoneCheckResult);
      CloseElement(summary, kAddedSummaryDepth, kSave, kLineBreak);
      return CloseElement(section, 4, kSave, kLineBreak);
    }
    return CreatePhoneCheckResult(section, 4);
  }
  if (m_nPhoneCheckSelector == 0) {
    UpdateFields(part, kSummaryFields, std::size(kSummaryFields), &m_PhoneCheckResult);
    return SaveFile();
  }
  Element first = ElementChildAt(part, 0);
  if (first && JobStore::IsTag(NameOf(first), kGroupCount)) SetShortText(first, m_nPhoneCheckGroupCount);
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
  int depth = m_nItemDepth + 1;
  Element item = AppendGroup(m_AreaCodeGroupList, kGroupItem, depth);
  if (!item) return FALSE;
  AddFields(item, depth, kGroupItemFields, std::size(kGroupItemFields), &m_AreaCodeGroupItem);
  CloseElement(item, depth, !kSave, kLineBreak);
  return ItemAppended();
}

BOOL JobStore::ReadPhoneCheckResult() {
  std::memset(&m_PhoneCheckResult, 0, sizeof m_PhoneCheckResult);
  Element section = FindListSection(GetSectionName(kPhoneCheckResult));
  if (!section) return FALSE;
  if (m_nPhoneCheckSelector != 0 && m_nPhoneCheckSelector != 1) return FALSE;
  Element part = FindChild(section, kReportGroupTags[m_nPhoneCheckSelector]);
  if (m_nPhoneCheckSelector == 0) {
    ReadFields(part, kSummaryFields, std::size(kSummaryFields), &m_PhoneCheckResult);
    return TRUE;
  }
  m_nPhoneCheckGroupCount = 0;
  if (!part) return TRUE;
  std::memset(&m_AreaCodeGroupItem, 0, sizeof m_AreaCodeGroupItem);
  std::vector<Element> children = ElementChildrenOf(part);
  if (children.empty()) return TRUE;
  if (JobStore::IsTag(NameOf(children[0]), kGroupCount)) m_nPhoneCheckGroupCount = ParseShort(TextOf(children[0]).c_str());
  if (children.size() > 1) m_AreaCodeGroupList = children[1];
  return TRUE;
}

// A read past the last item leaves the item read before in the buffer.
BOOL JobStore::ReadPhoneCheckGroupItem(int32_t index) {
  Element item = ElementChildAt(m_AreaCodeGroupList, index);
  if (!item) return FALSE;
  std::memset(&m_AreaCodeGroupItem, 0, sizeof m_AreaCodeGroupItem);
  return ReadFields(item, kGroupItemFields, std::size(kGroupItemFields), &m_AreaCodeGroupItem);
}
