// "CONS_EN_RESULT": the consumer enhancement's statistics in "CONSEN_SUMM" (eighteen counts
// and twenty count arrays) and its printed detail report in "CONSEN_GRP" ("RPT_INFO" with the
// line and page counts, "RPT_REC" with one "Item" per line). The selector chooses the group.
#include <cstring>

#include "JobStore.h"
#include "JobStoreLayouts.h"

namespace {

const char* const kReportGroupTags[2] = {"CONSEN_SUMM", "CONSEN_GRP"};
const char* const kReportLineTags[7] = {"RPT_INFO", "NO_LINES", "NO_PAGES", "RPT_REC", "DESC", "COUNT", "PERCENT"};
const char kLineItem[] = "Item";

}  // namespace

LPCSTR JobStore::GetConsEnReportGroupTag(int i) { return kReportGroupTags[i]; }
LPCSTR JobStore::GetReportLineTag(int i) { return kReportLineTags[i]; }

// ---- Writing ----

BOOL JobStore::AddConsEnResult(const Element& section, int depth) {
  if (!section) return FALSE;
  if (m_nConsEnSelector == 0)
    AddGroup(section, kReportGroupTags[0], depth + 1, storelayout::kConsEnSummary, &m_ConsEnResult, kSave);
  else
    AddConsEnReportGroup(section, depth);
  return CloseElement(section, depth, kSave, kLineBreak);
}

BOOL JobStore::UpdateConsEnResult(const Element& section) {
  if (Element group = FindChild(section, GetConsEnReportGroupTag(m_nConsEnSelector))) {
    if (m_nConsEnSelector == 0) {
      UpdateRecord(group, storelayout::kConsEnSummary, &m_ConsEnResult);
      SaveFile();
    } else {
      UpdateConsEnReportGroup(group);
    }
    return TRUE;
  }
  AddConsEnResult(section, 4);
  return TRUE;
}

BOOL JobStore::AddConsEnReportGroup(const Element& parent, int depth) {
  Element group = AppendGroup(parent, kReportGroupTags[1], depth + 1);
  if (!group) return FALSE;
  AddReportInfo(group, depth + 1);
  OpenReportLines(group, depth + 1);
  return CloseElement(group, depth + 1, kSave, kLineBreak);
}

BOOL JobStore::AddReportInfo(const Element& group, int depth) {
  if (!AddGroup(group, kReportLineTags[0], depth + 1, storelayout::kReportSize, &m_ConsEnReportSize, !kSave))
    return FALSE;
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
  UpdateRecord(info, storelayout::kReportSize, &m_ConsEnReportSize);
  return TRUE;
}

BOOL JobStore::AppendReportLine() {
  return AppendItem(m_ReportLinesGroup, kLineItem, m_nItemDepth + 1, storelayout::kReportLine, &m_ReportLine);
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
  UpdateRecord(info, storelayout::kReportSize, &m_ConsEnReportSize);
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
  if (m_nConsEnSelector == 1) return ReadConsEnReportGroup(group);
  return HasChildren(group) && ReadRecord(group, storelayout::kConsEnSummary, &m_ConsEnResult);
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
  return ReadRecord(info, storelayout::kReportSize, &m_ConsEnReportSize);
}

// A line that is not there leaves the line read before.
BOOL JobStore::ReadReportLine(int32_t number) {
  return ReadItem(ElementChildAt(m_ReportLinesGroup, number), storelayout::kReportLine, &m_ReportLine,
                  sizeof m_ReportLine);
}
