// "CONS_EN_RESULT": the consumer enhancement's statistics in "CONSEN_SUMM" (eighteen counts
// and twenty count arrays) and its printed detail report in "CONSEN_GRP" ("RPT_INFO" with the
// line and page counts, "RPT_REC" with one "Item" per line). The selector chooses the group.
#include <cstddef>
#include <iterator>
#include <cstdio>
#include <cstring>

#include "JobStore.h"

namespace {

using Kind = StoreFieldKind;

// File order: UNMATCH_ORIG before CODED, the reverse of the record's.
const StoreField kSummaryFields[] = {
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

struct Category {
  const char* tag;
  const char* itemFormat;
  size_t offset;
  int items;
};
#define CATEGORY(member, format) \
  Category { #member, format, offsetof(ConsEnResult, member), int(sizeof(ConsEnResult::member) / sizeof(int32_t)) }
const Category kCategories[] = {
    CATEGORY(HH_AGE, "HH_AGE_%i"),         CATEGORY(IN_AGE, "IN_AGE_%i"),
    CATEGORY(NO_IN_HH, "NO_IN_HH_%i"),     CATEGORY(ADULT_ID, "NO_ADULT_%i"),
    CATEGORY(NO_KID, "NO_KID_%i"),         CATEGORY(LEN_RES, "LEN_RES_%i"),
    CATEGORY(OWN_RENT, "ONW_RENT_%i"),     CATEGORY(MARY_STAT, "MARY_STAT_%i"),
    CATEGORY(INCOME, "INCOME_%i"),         CATEGORY(BANK_CARD, "BANK_CARD_%i"),
    CATEGORY(INCOME_INDI, "INCOME_INDI_%i"), CATEGORY(MISC_CARD, "MISC_CARD_%i"),
    CATEGORY(SS_CARD, "SS_CARD_%i"),       CATEGORY(SR_CARD, "SR_CARD_%i"),
    CATEGORY(US_CARD, "US_CARD_%i"),       CATEGORY(UR_CARD, "UR_CARD_%i"),
    CATEGORY(OG_CARD, "OG_CARD_%i"),       CATEGORY(FC_CARD, "FC_CARD_%i"),
    CATEGORY(TE_CARD, "TE_CARD_%i"),       CATEGORY(DWELL_TYPE, "DWELL_TYPE_%i"),
};
#undef CATEGORY
constexpr int kCategoryCount = int(sizeof kCategories / sizeof kCategories[0]);
constexpr int kScalarCount = int(std::size(kSummaryFields));

const char* const kReportGroupTags[2] = {"CONSEN_SUMM", "CONSEN_GRP"};
const char* const kReportLineTags[7] = {"RPT_INFO", "NO_LINES", "NO_PAGES", "RPT_REC", "DESC", "COUNT", "PERCENT"};
const char kLineItem[] = "Item";

const StoreField kReportSizeFields[] = {
    STORE_FIELD(ConsEnReportSize, NO_LINES, Kind::Short),
    STORE_FIELD(ConsEnReportSize, NO_PAGES, Kind::Short),
};

const StoreField kReportLineFields[] = {
    STORE_FIELD(ReportLine, DESC, Kind::Text),
    STORE_FIELD(ReportLine, COUNT, Kind::Long),
    STORE_FIELD(ReportLine, PERCENT, Kind::Double),
};

int32_t* countsOf(ConsEnResult& result, int category) {
  return reinterpret_cast<int32_t*>(reinterpret_cast<char*>(&result) + kCategories[category].offset);
}

}  // namespace

std::string JobStore::GetConsEnResultTag(int index, int number) {
  if (index >= 0 && index < kScalarCount) return kSummaryFields[index].tag;
  int category = index - kScalarCount;
  if (category < 0 || category >= kCategoryCount) return std::string();
  char tag[40];
  std::snprintf(tag, sizeof tag, kCategories[category].itemFormat, number);
  return tag;
}

LPCSTR JobStore::GetConsEnReportGroupTag(int i) { return kReportGroupTags[i]; }
LPCSTR JobStore::GetReportLineTag(int i) { return kReportLineTags[i]; }

// ---- Writing ----

BOOL JobStore::AddConsEnResult(const Element& section, int depth) {
  if (!section) return FALSE;
  if (m_nConsEnSelector == 0)
    AddConsEnSummary(section, depth);
  else
    AddConsEnReportGroup(section, depth);
  return CloseElement(section, depth, kSave, kLineBreak);
}

BOOL JobStore::UpdateConsEnResult(const Element& section) {
  if (Element group = FindChild(section, GetConsEnReportGroupTag(m_nConsEnSelector))) {
    if (m_nConsEnSelector == 0)
      UpdateConsEnSummary(group);
    else
      UpdateConsEnReportGroup(group);
    return TRUE;
  }
  AddConsEnResult(section, 4);
  return TRUE;
}

BOOL JobStore::AddConsEnSummary(const Element& parent, int depth) {
  Element group = AppendGroup(parent, kReportGroupTags[0], depth + 1);
  if (!group) return FALSE;
  AddFields(group, depth + 1, kSummaryFields, std::size(kSummaryFields), &m_ConsEnResult);
  for (int category = 0; category < kCategoryCount; ++category) AddConsEnCategory(group, depth + 2, category);
  return CloseElement(group, depth + 1, kSave, kLineBreak);
}

BOOL JobStore::AddConsEnCategory(const Element& parent, int depth, int category) {
  Element element = AppendGroup(parent, kCategories[category].tag, depth);
  if (!element) return FALSE;
  const int32_t* counts = countsOf(m_ConsEnResult, category);
  for (int i = 0; i < kCategories[category].items; ++i)
    AddLongElement(GetConsEnResultTag(kScalarCount + category, i).c_str(), counts[i], depth, element);
  return CloseElement(element, depth, kSave, kLineBreak);
}

BOOL JobStore::UpdateConsEnSummary(const Element& group) {
  UpdateFields(group, kSummaryFields, std::size(kSummaryFields), &m_ConsEnResult);
  for (const Element& child : ChildrenOf(group)) {
    std::string name = NameOf(child);
    for (int category = 0; category < kCategoryCount; ++category) {
      if (JobStore::IsTag(name, kCategories[category].tag)) UpdateConsEnCategory(child, category);
    }
  }
  SaveFile();
  return TRUE;
}

void JobStore::UpdateConsEnCategory(const Element& element, int category) {
  UpdateLongItems(element, countsOf(m_ConsEnResult, category), kCategories[category].items);
}

BOOL JobStore::AddConsEnReportGroup(const Element& parent, int depth) {
  Element group = AppendGroup(parent, kReportGroupTags[1], depth + 1);
  if (!group) return FALSE;
  AddReportInfo(group, depth + 1);
  OpenReportLines(group, depth + 1);
  return CloseElement(group, depth + 1, kSave, kLineBreak);
}

BOOL JobStore::AddReportInfo(const Element& group, int depth) {
  Element info = AppendGroup(group, kReportLineTags[0], depth + 1);
  if (!info) return FALSE;
  AddFields(info, depth + 1, kReportSizeFields, std::size(kReportSizeFields), &m_ConsEnReportSize);
  CloseElement(info, depth + 1, !kSave, kLineBreak);
  return SaveFile();
}

BOOL JobStore::OpenReportLines(const Element& group, int depth) {
  Element lines = AppendGroup(group, kReportLineTags[3], depth + 1);
  if (!lines) return FALSE;
  m_ReportLinesGroup = lines;
  m_nItemDepth = int16_t(depth + 1);
  ListOpened();
  return TRUE;
}

BOOL JobStore::UpdateConsEnReportGroup(const Element& group) {
  Element info = ElementChildAt(group, 0);
  if (!info) return FALSE;
  UpdateReportInfo(info);
  if (Element lines = FindChild(group, kReportLineTags[3])) {
    Element removed;
    group->removeChild(lines, &removed);
  }
  OpenReportLines(group, 5);
  CloseElement(group, 5, !kSave, kLineBreak);
  return SaveFile();
}

BOOL JobStore::UpdateReportInfo(const Element& info) {
  if (!HasChildren(info)) return FALSE;
  UpdateFields(info, kReportSizeFields, std::size(kReportSizeFields), &m_ConsEnReportSize);
  return TRUE;
}

BOOL JobStore::AppendReportLine() {
  int depth = m_nItemDepth + 1;
  Element item = AppendGroup(m_ReportLinesGroup, kLineItem, depth);
  if (!item) return FALSE;
  AddFields(item, depth, kReportLineFields, std::size(kReportLineFields), &m_ReportLine);
  CloseElement(item, depth, !kSave, kLineBreak);
  return ItemAppended();
}

BOOL JobStore::CloseReportLines() {
  if (!m_ReportLinesGroup) return SaveUnsavedItems();
  m_bSaveFailed = false;
  CloseElement(m_ReportLinesGroup, m_nItemDepth, kSave, kLineBreak);
  return !m_bSaveFailed;
}

BOOL JobStore::ClosePhoneCheckGroupList() {
  if (!m_AreaCodeGroupList) return SaveUnsavedItems();
  m_bSaveFailed = false;
  CloseElement(m_AreaCodeGroupList, m_nItemDepth, kSave, kLineBreak);
  return !m_bSaveFailed;
}

BOOL JobStore::UpdateConsEnReportSize() {
  if (!m_ListOptions) return FALSE;
  Element section = FindListSection(GetSectionName(kConsEnResult));
  Element group = FindChild(section, kReportGroupTags[1]);
  Element info = FindChild(group, kReportLineTags[0]);
  if (!HasChildren(info)) return FALSE;
  UpdateFields(info, kReportSizeFields, std::size(kReportSizeFields), &m_ConsEnReportSize);
  return SaveFile();
}

// ---- Reading ----

BOOL JobStore::ReadConsEnResult() {
  if (m_nConsEnSelector == 0) {
    std::memset(&m_ConsEnResult, 0, sizeof m_ConsEnResult);
  } else {
    std::memset(&m_ReportLine, 0, sizeof m_ReportLine);
    std::memset(&m_ConsEnReportSize, 0, sizeof m_ConsEnReportSize);
  }
  if (m_nConsEnSelector != 0 && m_nConsEnSelector != 1) return FALSE;
  Element section = FindListSection(GetSectionName(kConsEnResult));
  Element group = FindChild(section, kReportGroupTags[m_nConsEnSelector]);
  if (!group) return FALSE;
  return m_nConsEnSelector == 0 ? ReadConsEnSummary(group) : ReadConsEnReportGroup(group);
}

BOOL JobStore::ReadConsEnSummary(const Element& group) {
  if (!HasChildren(group)) return FALSE;
  ReadFields(group, kSummaryFields, std::size(kSummaryFields), &m_ConsEnResult);
  for (const Element& child : ChildrenOf(group)) {
    std::string name = NameOf(child);
    for (int category = 0; category < kCategoryCount; ++category) {
      if (JobStore::IsTag(name, kCategories[category].tag)) ReadConsEnCategory(child, category);
    }
  }
  return TRUE;
}

void JobStore::ReadConsEnCategory(const Element& element, int category) {
  ReadLongItems(element, countsOf(m_ConsEnResult, category), kCategories[category].items);
}

BOOL JobStore::ReadConsEnReportGroup(const Element& group) {
  std::vector<Element> children = ElementChildrenOf(group);
  if (children.empty()) return FALSE;
  ReadReportInfo(children[0]);
  if (children.size() > 1) m_ReportLinesGroup = children[1];
  return TRUE;
}

BOOL JobStore::ReadReportInfo(const Element& info) {
  if (!HasChildren(info)) return FALSE;
  return ReadFields(info, kReportSizeFields, std::size(kReportSizeFields), &m_ConsEnReportSize);
}

BOOL JobStore::ReadReportLine(int32_t number) {
  Element item = ElementChildAt(m_ReportLinesGroup, number);
  if (!item) return FALSE;
  return ReadReportItem(item);
}

BOOL JobStore::ReadReportItem(const Element& item) {
  ReadFields(item, kReportLineFields, std::size(kReportLineFields), &m_ReportLine);
  return TRUE;
}
