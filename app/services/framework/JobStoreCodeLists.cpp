// The lists filled item by item inside a result: the business append's code lists "BUSSIC_ARR"
// (SIC codes) and "NAICS_ARR" (NAICS codes) in "BUSSIC_RESULT", and the move-date array
// "CCOA_ARR" in the change-of-address group of the Canadian service.
#include <cstring>

#include "JobStore.h"
#include "JobStoreLayouts.h"

namespace {

const int kArrayDepth = 5, kItemDepth = 6;
const char kMoveDateItem[] = "CCOA_REC";
const short kCanadianService = 2;

}  // namespace

// Each code list: its section type, its item element and the slot holding the open list.
struct JobStore::CodeList {
  short type;
  const char* itemTag;
  Element JobStore::*open;
};

const JobStore::CodeList JobStore::kCodeLists[] = {
    {kBusSicArray, "BUSSIC_REC", &JobStore::m_BusSicArray},
    {kNaicsArray, "NAICS_REC", &JobStore::m_NaicsArray},
};

const JobStore::CodeList& JobStore::CodeListOf(short type) { return kCodeLists[type == kNaicsArray ? 1 : 0]; }

// ---- "BUSSIC_RESULT" with its code lists ----

BOOL JobStore::CreateBusSicResult(const Element& section, int depth) {
  if (!section) return FALSE;
  AddRecordParts(section, depth, storelayout::kBusSicResult, &m_BusSicResult);
  for (const CodeList& list : kCodeLists) CreateSection(list.type, section, depth + 1);
  return SaveFile();
}

// The code lists of an earlier result are emptied: a new result is followed by its own lists.
BOOL JobStore::UpdateBusSicResult(const Element& section) {
  if (!HasChildren(section)) return FALSE;
  UpdateRecord(section, storelayout::kBusSicResult, &m_BusSicResult);
  Element arrays[2];
  for (int i = 0; i < 2; ++i) arrays[i] = FindChild(section, GetSectionName(kCodeLists[i].type));
  for (int i = 0; i < 2; ++i) {
    if (!arrays[i]) continue;
    Element removed;
    section->removeChild(arrays[i], &removed);
    CreateSection(kCodeLists[i].type, section, kArrayDepth);
  }
  return SaveFile();
}

// Finds the list in the list's "BUSSIC_RESULT", or creates it empty there.
BOOL JobStore::OpenCodeList(short type) {
  m_bSaveFailed = false;
  Element section = FindListSection(GetSectionName(kBusSicResult));
  Element list = section ? FindChild(section, GetSectionName(type)) : nullptr;
  if (section && !list) list = CreateSection(type, section, kArrayDepth);
  this->*CodeListOf(type).open = list;
  m_nItemDepth = kItemDepth;
  ListOpened();
  return !m_bSaveFailed;
}

BOOL JobStore::AppendCodeListItem(short type) {
  const CodeList& list = CodeListOf(type);
  return AppendItem(this->*list.open, list.itemTag, kItemDepth, storelayout::kCodeCount, &m_CodeCountItem);
}

BOOL JobStore::ReadCodeListItem(short type, int32_t index) {
  std::memset(&m_CodeCountItem, 0, sizeof m_CodeCountItem);
  return ReadItem(ElementChildAt(this->*CodeListOf(type).open, index), storelayout::kCodeCount, &m_CodeCountItem,
                  sizeof m_CodeCountItem);
}

// The SIC list gets no closing line break; its items are written now.
BOOL JobStore::CloseCodeList(short type) {
  if (type != kNaicsArray || !m_NaicsArray) return SaveUnsavedItems();
  m_bSaveFailed = false;
  CloseElement(m_NaicsArray, kArrayDepth, kSave, kLineBreak);
  return !m_bSaveFailed;
}

// ---- "CCOA_ARR" in the group of the Canadian service ----

BOOL JobStore::OpenCcoaArray() {
  m_CcoaArray = nullptr;
  m_nServiceId = kCanadianService;
  Element section = FindListSection(GetSectionName(kNcoaResult));
  Element group = section ? FindChild(section, GetResultGroupName()) : nullptr;
  if (!group) return FALSE;
  m_CcoaArray = FindChild(group, GetSectionName(kCcoaArray));
  ListOpened();
  if (!m_bReplaceCcoa) return TRUE;
  m_bSaveFailed = false;
  if (m_CcoaArray) {
    Element removed;
    group->removeChild(m_CcoaArray, &removed);
    SaveFile();
  }
  m_nItemDepth = 5;
  m_CcoaArray = CreateSection(kCcoaArray, group, 6);
  return m_CcoaArray && !m_bSaveFailed;
}

BOOL JobStore::AppendCcoaArrayItem() {
  if (!m_CcoaArray) return FALSE;
  m_nItemDepth = 6;
  return AppendItem(m_CcoaArray, kMoveDateItem, 7, storelayout::kMoveDate, &m_MoveDateItem);
}

// An item without fields reads as not there.
BOOL JobStore::ReadCcoaArrayItem(int32_t index) {
  std::memset(&m_MoveDateItem, 0, sizeof m_MoveDateItem);
  Element item = ElementChildAt(m_CcoaArray, index);
  return ReadItem(item, storelayout::kMoveDate, &m_MoveDateItem, sizeof m_MoveDateItem) && HasChildren(item);
}

BOOL JobStore::CloseCcoaArray() {
  if (!m_CcoaArray) return SaveUnsavedItems();
  bool kept = !m_bReplaceCcoa;
  m_bSaveFailed = false;
  CloseElement(m_CcoaArray, m_nItemDepth, kSave, kLineBreak);
  // A kept array is left as it is; items appended to it are still written.
  if (kept) return SaveUnsavedItems();
  return !m_bSaveFailed;
}
