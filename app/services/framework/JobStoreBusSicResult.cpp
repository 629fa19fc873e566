// "BUSSIC_RESULT": the business append's counts and charges, holding its two code lists
// "BUSSIC_ARR" (SIC codes) and "NAICS_ARR" (NAICS codes), filled item by item.
#include <cstring>
#include <iterator>

#include "JobStore.h"

namespace {

using Kind = StoreFieldKind;

// File order: the charge of company name and address comes first among the charges.
const StoreField kBusSicResultFields[] = {
    STORE_FIELD(BusSicResult, TOTAL_PROC, Kind::Short),        STORE_FIELD(BusSicResult, NAICS_PROC, Kind::Short),
    STORE_FIELD(BusSicResult, JOB_SN, Kind::JobNumber),        STORE_FIELD(BusSicResult, COMP_NAME_ADDR, Kind::Long),
    STORE_FIELD(BusSicResult, PRIM_SIC, Kind::Long),           STORE_FIELD(BusSicResult, FAX_APP, Kind::Long),
    STORE_FIELD(BusSicResult, SALE_VOL_ACT, Kind::Long),       STORE_FIELD(BusSicResult, SALE_VOL_RANGE, Kind::Long),
    STORE_FIELD(BusSicResult, CON_NAME_TILE, Kind::Long),      STORE_FIELD(BusSicResult, STAT_HD_BRCH, Kind::Long),
    STORE_FIELD(BusSicResult, EMP_SIZE_RANGE, Kind::Long),     STORE_FIELD(BusSicResult, EMP_ACTUAL, Kind::Long),
    STORE_FIELD(BusSicResult, NAICS_APP, Kind::Long),          STORE_FIELD(BusSicResult, TOTAL_IN_LIST, Kind::Long),
    STORE_FIELD(BusSicResult, TOTAL_CODER, Kind::Long),        STORE_FIELD(BusSicResult, TOTAL_NAICS, Kind::Long),
    STORE_FIELD(BusSicResult, TOTAL_CODED, Kind::Long),        STORE_FIELD(BusSicResult, COMP_NAME_ADDR_C, Kind::Double),
    STORE_FIELD(BusSicResult, PRIM_SIC_C, Kind::Double),       STORE_FIELD(BusSicResult, FAX_APP_C, Kind::Double),
    STORE_FIELD(BusSicResult, SALE_VOL_ACT_C, Kind::Double),   STORE_FIELD(BusSicResult, SALE_VOL_RANGE_C, Kind::Double),
    STORE_FIELD(BusSicResult, CON_NAME_TILE_C, Kind::Double),  STORE_FIELD(BusSicResult, STAT_HD_BRCH_C, Kind::Double),
    STORE_FIELD(BusSicResult, EMP_SIZE_RANGE_C, Kind::Double), STORE_FIELD(BusSicResult, EMP_ACTUAL_C, Kind::Double),
    STORE_FIELD(BusSicResult, NAICS_C, Kind::Double),          STORE_FIELD(BusSicResult, TOTAL_C, Kind::Double),
    STORE_FIELD(BusSicResult, MIN_C, Kind::Double),
};

const StoreField kCodeCountFields[] = {
    STORE_FIELD(CodeCountItem, CODE, Kind::Long),
    STORE_FIELD(CodeCountItem, COUNT, Kind::Long),
    STORE_FIELD(CodeCountItem, DESCRIPTION, Kind::Text),
};

const char kSicItem[] = "BUSSIC_REC";
const char kNaicsItem[] = "NAICS_REC";
const int kArrayDepth = 5, kItemDepth = 6;

}  // namespace

LPCSTR JobStore::GetBusSicResultTag(int i) { return kBusSicResultFields[i].tag; }
LPCSTR JobStore::GetCodeCountItemTag(int i) { return kCodeCountFields[i].tag; }

BOOL JobStore::ReadBusSicResult() {
  std::memset(&m_BusSicResult, 0, sizeof m_BusSicResult);
  Element section = FindListSection(GetSectionName(kBusSicResult));
  if (!HasChildren(section)) return FALSE;
  return ReadFields(section, kBusSicResultFields, std::size(kBusSicResultFields), &m_BusSicResult);
}

BOOL JobStore::CreateBusSicResult(const Element& section, int depth) {
  if (!section) return FALSE;
  AddFields(section, depth, kBusSicResultFields, std::size(kBusSicResultFields), &m_BusSicResult);
  CreateSection(kBusSicArray, section, depth + 1);
  CreateSection(kNaicsArray, section, depth + 1);
  return SaveFile();
}

// The code lists of an earlier result are emptied: a new result is followed by its own lists.
BOOL JobStore::UpdateBusSicResult(const Element& section) {
  if (!HasChildren(section)) return FALSE;
  UpdateFields(section, kBusSicResultFields, std::size(kBusSicResultFields), &m_BusSicResult);
  Element sicArray = FindChild(section, GetSectionName(kBusSicArray));
  Element naicsArray = FindChild(section, GetSectionName(kNaicsArray));
  Element removed;
  if (sicArray) {
    section->removeChild(sicArray, &removed);
    CreateSection(kBusSicArray, section, kArrayDepth);
  }
  if (naicsArray) {
    section->removeChild(naicsArray, &removed);
    CreateSection(kNaicsArray, section, kArrayDepth);
  }
  return SaveFile();
}

namespace {

// Finds the array in the list's "BUSSIC_RESULT", or creates it empty there.
JobStore::Element openCodeList(JobStore& store, short type, const JobStore::Element& section) {
  if (!section) return nullptr;
  JobStore::Element array = store.FindChild(section, JobStore::GetSectionName(type));
  return array ? array : store.CreateSection(type, section, kArrayDepth);
}

}  // namespace

BOOL JobStore::OpenBusSicArray() {
  m_bSaveFailed = false;
  m_BusSicArray = openCodeList(*this, kBusSicArray, FindListSection(GetSectionName(kBusSicResult)));
  m_nItemDepth = kItemDepth;
  ListOpened();
  return !m_bSaveFailed;
}

BOOL JobStore::OpenNaicsArray() {
  m_bSaveFailed = false;
  m_NaicsArray = openCodeList(*this, kNaicsArray, FindListSection(GetSectionName(kBusSicResult)));
  m_nItemDepth = kItemDepth;
  ListOpened();
  return !m_bSaveFailed;
}

BOOL JobStore::AppendBusSicArrayItem() {
  Element item = AppendGroup(m_BusSicArray, kSicItem, kItemDepth);
  if (!item) return FALSE;
  AddFields(item, kItemDepth, kCodeCountFields, std::size(kCodeCountFields), &m_CodeCountItem);
  CloseElement(item, kItemDepth, !kSave, kLineBreak);
  return ItemAppended();
}

BOOL JobStore::AppendNaicsArrayItem() {
  Element item = AppendGroup(m_NaicsArray, kNaicsItem, kItemDepth);
  if (!item) return FALSE;
  AddFields(item, kItemDepth, kCodeCountFields, std::size(kCodeCountFields), &m_CodeCountItem);
  CloseElement(item, kItemDepth, !kSave, kLineBreak);
  return ItemAppended();
}

BOOL JobStore::ReadBusSicArrayItem(int32_t index) {
  std::memset(&m_CodeCountItem, 0, sizeof m_CodeCountItem);
  Element item = ElementChildAt(m_BusSicArray, index);
  return item ? ReadFields(item, kCodeCountFields, std::size(kCodeCountFields), &m_CodeCountItem) : FALSE;
}

BOOL JobStore::ReadNaicsArrayItem(int32_t index) {
  std::memset(&m_CodeCountItem, 0, sizeof m_CodeCountItem);
  Element item = ElementChildAt(m_NaicsArray, index);
  return item ? ReadFields(item, kCodeCountFields, std::size(kCodeCountFields), &m_CodeCountItem) : FALSE;
}

// The SIC list gets no closing line break; its items are written now.
BOOL JobStore::CloseBusSicArray() { return SaveUnsavedItems(); }

BOOL JobStore::CloseNaicsArray() {
  if (!m_NaicsArray) return SaveUnsavedItems();
  m_bSaveFailed = false;
  CloseElement(m_NaicsArray, kArrayDepth, kSave, kLineBreak);
  return !m_bSaveFailed;
}
