// The shared machinery of the job store's groups and item lists: group names by service id
// and selector, element children by position, numbered arrays, and the saving of items
// appended to an open list.
#include "JobStore.h"
#include "winpath.h"

bool JobStore::IsTag(const std::string& name, LPCSTR tag) {
  return tag && win32::compareNoCase1252(name.c_str(), tag) == 0;
}

LPCSTR JobStore::RequiredGroupName(short type) const {
  switch (type) {
    case kCurrentUpdate: return GetServiceGroupName();
    case kNcoaResult:
    case kDsfResult:
    case kPhoneAppendResult: return GetResultGroupName();
    case kDupCheckResult:
      if (m_nServiceId != 16 && m_nServiceId != 17) return nullptr;
      return m_nDupCheckSelector >= 0 && m_nDupCheckSelector <= 2 ? GetResultGroupName() : nullptr;
    case kConsEnResult:
      return m_nConsEnSelector == 0 || m_nConsEnSelector == 1 ? GetConsEnReportGroupTag(m_nConsEnSelector) : nullptr;
    case kPhoneCheckResult:
      return m_nPhoneCheckSelector == 0 || m_nPhoneCheckSelector == 1 ? GetPhoneCheckReportGroupTag(m_nPhoneCheckSelector)
                                                                       : nullptr;
    default: return "";
  }
}

std::vector<JobStore::Element> JobStore::ElementChildrenOf(const Element& parent) const {
  std::vector<Element> elements;
  for (const Element& child : ChildrenOf(parent)) {
    std::string name = NameOf(child);
    if (!name.empty() && name[0] != '#') elements.push_back(child);
  }
  return elements;
}

JobStore::Element JobStore::ElementChildAt(const Element& parent, int32_t index) const {
  if (!parent || index < 0) return nullptr;
  std::vector<Element> elements = ElementChildrenOf(parent);
  return size_t(index) < elements.size() ? elements[size_t(index)] : nullptr;
}

JobStore::Element JobStore::AppendGroup(const Element& parent, LPCSTR tag, int depth) {
  if (!parent || !tag) return nullptr;
  AppendIndent(parent, Indent(depth), kLineBreak);
  return AppendChild(parent, CreateElement(tag, ""));
}

// Items are taken by position; surplus items are neither read nor written, and positions
// without an item read as 0 and are not added.
void JobStore::ReadLongItems(const Element& array, int32_t* values, int count) {
  std::vector<Element> items = ElementChildrenOf(array);
  for (size_t i = 0; i < items.size() && i < size_t(count); ++i) values[i] = ParseLong(TextOf(items[i]).c_str());
}

void JobStore::UpdateLongItems(const Element& array, const int32_t* values, int count) {
  std::vector<Element> items = ElementChildrenOf(array);
  for (size_t i = 0; i < items.size() && i < size_t(count); ++i) SetLongText(items[i], values[i]);
}

BOOL JobStore::ItemAppended() {
  if (!m_bFirstItemSaved) {
    m_bFirstItemSaved = true;
    return SaveFile();
  }
  m_bItemsUnsaved = true;
  return !m_bLastSaveFailed;
}

BOOL JobStore::SaveUnsavedItems() {
  if (!m_pDocument) return FALSE;
  if (m_bItemsUnsaved) return SaveFile();
  return !m_bLastSaveFailed;
}
