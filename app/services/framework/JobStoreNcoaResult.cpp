// "NCOA_RESULT": one change-of-address result group per service id (and the last-processed
// copy), each with its "NIXIE" and "MAILSCORE" arrays, its delivery-point group and, for the
// Canadian service, the move-date array "CCOA_ARR"; "DSF_RESULT": one delivery-point group
// per address-correction service.
#include <cstdio>
#include <iterator>
#include <cstring>

#include "JobStore.h"

namespace {

using Kind = StoreFieldKind;

// Stores and loads change-of-address results and delivery-point results, each in a group named by
// the current service id, and handles the move-date array item by item. A write updates the
// service's group if it exists and creates it otherwise. A delivery-point group can stand alone or
// inside a change-of-address group, and both cases go through m_DsfResult, so the nested copy is
// moved in before a write and out after a read. Score arrays pass through m_MailScoreScratch,
// which both kinds of group share. For move dates, OpenCcoaArray comes first, then appends or
// reads, then CloseCcoaArray.
const StoreField kNcoaResultFields[] = {
    STORE_FIELD(NcoaResult, UD_DATE, Kind::Text),
    STORE_FIELD(NcoaResult, UD_FNAME, Kind::Text),
    STORE_FIELD(NcoaResult, STRUCT_VERS, Kind::Text),
    STORE_FIELD(NcoaResult, SERV_TYPE, Kind::Short),
    STORE_FIELD(NcoaResult, JOB_SN, Kind::JobNumber),
    STORE_FIELD(NcoaResult, IN_LIST, Kind::Long),
    STORE_FIELD(NcoaResult, PROCESSED, Kind::Long),
    STORE_FIELD(NcoaResult, COMPRESSED, Kind::Long),
    STORE_FIELD(NcoaResult, UNMATCH_ORIG, Kind::Long),
    STORE_FIELD(NcoaResult, RES_PHAPP, Kind::Long),
    STORE_FIELD(NcoaResult, ECOA_MATCHED, Kind::Long),
    STORE_FIELD(NcoaResult, TOTAL_UPDATED, Kind::Long),
    STORE_FIELD(NcoaResult, MATCHED_NCOA, Kind::Long),
    STORE_FIELD(NcoaResult, POS_MATCHED_NCOA, Kind::Long),
    STORE_FIELD(NcoaResult, UNMATCHED_NCOA, Kind::Long),
    STORE_FIELD(NcoaResult, MOVE_WO_FORWARD, Kind::Long),
    STORE_FIELD(NcoaResult, TOTAL_MOVED, Kind::Long),
    STORE_FIELD(NcoaResult, INDI_MV, Kind::Long),
    STORE_FIELD(NcoaResult, FIRM_MV, Kind::Long),
    STORE_FIELD(NcoaResult, FAMI_MV, Kind::Long),
    STORE_FIELD(NcoaResult, FOREIGN_MV, Kind::Long),
    STORE_FIELD(NcoaResult, BOX_CLSD, Kind::Long),
    STORE_FIELD(NcoaResult, NO_FWD, Kind::Long),
};

// Several names, such as JOB_SN and IN_LIST, also occur in kNcoaResultFields. Each table is
// applied to its own group element, so the two sets of values stay apart.
const StoreField kDsfResultFields[] = {
    STORE_FIELD(DsfResult, UD_FNAME, Kind::Text),    STORE_FIELD(DsfResult, JOB_SN, Kind::JobNumber),
    STORE_FIELD(DsfResult, IN_LIST, Kind::Long),     STORE_FIELD(DsfResult, PROCESSED, Kind::Long),
    STORE_FIELD(DsfResult, COMPRESSED, Kind::Long),  STORE_FIELD(DsfResult, UNMATCH_ORIG, Kind::Long),
    STORE_FIELD(DsfResult, MATCHED_DSF, Kind::Long), STORE_FIELD(DsfResult, MATCHED_ZIP4, Kind::Long),
    STORE_FIELD(DsfResult, NO_MATCHED, Kind::Long),  STORE_FIELD(DsfResult, BUS, Kind::Long),
    STORE_FIELD(DsfResult, RES, Kind::Long),         STORE_FIELD(DsfResult, DEL_DROP, Kind::Long),
    STORE_FIELD(DsfResult, COM_RECV_AGCY, Kind::Long), STORE_FIELD(DsfResult, VACANT, Kind::Long),
    STORE_FIELD(DsfResult, SEASONAL, Kind::Long),    STORE_FIELD(DsfResult, LACS, Kind::Long),
};

const StoreField kMoveDateFields[] = {
    STORE_FIELD(MoveDateItem, MOVEDATE, Kind::Long),
    STORE_FIELD(MoveDateItem, COUNT, Kind::Long),
};

const char kNixie[] = "NIXIE";
const char kMailScore[] = "MAILSCORE";
const char kDsfGroup[] = "RG_DSF_RSLT";
const char kCassDsfGroup[] = "RG_CASS_DATAPP";
const char kMoveDateItem[] = "CCOA_REC";
const short kCanadianService = 2;

// Longer results are cut to 39 characters and still terminated. The text is returned as a string,
// so it outlives the local buffer.
std::string numberedTag(const char* format, int i) {
  char tag[40];
  std::snprintf(tag, sizeof tag, format, i);
  return tag;
}

}  // namespace

// Indexes 0 to 22 are the table's fields, 23 and 24 the two arrays; anything above 24 would run
// past kArrays. A field added to the table moves both array indexes up by one.
LPCSTR JobStore::GetNcoaResultTag(int i) {
  static const char* const kArrays[2] = {"NIXIE_ARR", kMailScore};
  return i < int(std::size(kNcoaResultFields)) ? kNcoaResultFields[i].tag : kArrays[i - int(std::size(kNcoaResultFields))];
}
// Indexes 0 to 15 are fields, and every higher one gives the score array's tag.
LPCSTR JobStore::GetDsfResultTag(int i) { return i < int(std::size(kDsfResultFields)) ? kDsfResultFields[i].tag : kMailScore; }
LPCSTR JobStore::GetMoveDateItemTag(int i) { return kMoveDateFields[i].tag; }

// Passed to AddLongArray as a member pointer to name the items it writes; 7 gives "NIXIE_7".
// Reading ignores these names and goes by position.
std::string JobStore::NixieItemTag(int i) { return numberedTag("NIXIE_%i", i); }
std::string JobStore::MailScoreItemTag(int i) { return numberedTag("MAILSCORE_%i", i); }

// ---- Reading ----

BOOL JobStore::ReadNcoaResult() {
  std::memset(&m_NcoaResult, 0, sizeof m_NcoaResult);
  Element section = FindListSection(GetSectionName(kNcoaResult));
  LPCSTR groupName = GetResultGroupName();
  if (!HasChildren(section) || !groupName) return FALSE;
  // A section without this service's group still gives TRUE, with the record zeroed. ReadDsfResult
  // differs: there a missing group gives FALSE.
  if (Element group = FindChild(section, groupName)) ReadNcoaGroup(group);
  return TRUE;
}

BOOL JobStore::ReadNcoaGroup(const Element& group) {
  if (!group) return FALSE;
  ReadFields(group, kNcoaResultFields, std::size(kNcoaResultFields), &m_NcoaResult);
  for (const Element& child : ChildrenOf(group)) {
    std::string name = NameOf(child);
    if (JobStore::IsTag(name, kNixie)) {
      // The count must not exceed the length of NIXIE_ARR. Slots without an item are not written,
      // so they keep the zeros set by ReadNcoaResult.
      ReadLongItems(child, m_NcoaResult.NIXIE_ARR, 26);
    } else if (JobStore::IsTag(name, kMailScore)) {
      // ReadLongItems leaves slots without an item alone, so scores of an earlier group must be
      // cleared first. With five items stored, slots 5 to 7 come out as 0.
      std::memset(m_MailScoreScratch, 0, sizeof m_MailScoreScratch);
      ReadLongItems(child, m_MailScoreScratch, 8);
      std::memcpy(m_NcoaResult.MAILSCORE, m_MailScoreScratch, sizeof m_MailScoreScratch);
    } else if (JobStore::IsTag(name, kDsfGroup)) {
      ReadDsfGroup(child);
      // Copied out at once because m_DsfResult also serves "DSF_RESULT". ReadDsfGroup reuses the
      // score scratch as well, but the outer scores are in m_NcoaResult by the time their own
      // branch ends, so the order of the children does not matter.
      m_NcoaResult.DSF = m_DsfResult;
    }
  }
  return TRUE;
}

BOOL JobStore::ReadDsfGroup(const Element& group) {
  if (!group) return FALSE;
  ReadFields(group, kDsfResultFields, std::size(kDsfResultFields), &m_DsfResult);
  for (const Element& child : ChildrenOf(group)) {
    if (!JobStore::IsTag(NameOf(child), kMailScore)) continue;
    std::memset(m_MailScoreScratch, 0, sizeof m_MailScoreScratch);
    ReadLongItems(child, m_MailScoreScratch, 8);
    std::memcpy(m_DsfResult.MAILSCORE, m_MailScoreScratch, sizeof m_MailScoreScratch);
  }
  return TRUE;
}

BOOL JobStore::ReadDsfResult() {
  std::memset(&m_DsfResult, 0, sizeof m_DsfResult);
  Element section = FindListSection(GetSectionName(kDsfResult));
  LPCSTR groupName = GetResultGroupName();
  if (!HasChildren(section) || !groupName) return FALSE;
  Element group = FindChild(section, groupName);
  if (!group) return FALSE;
  return ReadDsfGroup(group);
}

// ---- Writing ----

BOOL JobStore::WriteNcoaResult(const Element& section, int depth) {
  LPCSTR groupName = GetResultGroupName();
  if (!section || !groupName) return FALSE;
  // Updating in place keeps a single group per service; creation is reached only when FindChild
  // finds none.
  if (Element group = FindChild(section, groupName)) return UpdateNcoaGroup(group);
  CreateNcoaGroup(section, depth + 1);
  return CloseElement(section, depth, kSave, kLineBreak);
}

BOOL JobStore::CreateNcoaGroup(const Element& parent, int depth) {
  LPCSTR groupName = GetResultGroupName();
  if (!parent || !groupName) return FALSE;
  // CreateDsfGroup writes from m_DsfResult, so the nested result has to be there first. This
  // replaces whatever a "DSF_RESULT" read had left in that buffer.
  m_DsfResult = m_NcoaResult.DSF;
  AppendIndent(parent, Indent(depth), kLineBreak);
  Element group = CreateElement(groupName, "");
  AddFields(group, depth, kNcoaResultFields, std::size(kNcoaResultFields), &m_NcoaResult);
  AddLongArray(group, depth + 1, kNixie, &JobStore::NixieItemTag, m_NcoaResult.NIXIE_ARR, 26);
  std::memcpy(m_MailScoreScratch, m_NcoaResult.MAILSCORE, sizeof m_MailScoreScratch);
  // Has to come before CreateDsfGroup, which loads its own scores into the same scratch.
  AddLongArray(group, depth + 1, kMailScore, &JobStore::MailScoreItemTag, m_MailScoreScratch, 8);
  CreateDsfGroup(group, depth + 1);
  // Attached only once it is filled, so a save made while the nested group is closed cannot write
  // this group half built.
  AppendChild(parent, group);
  return CloseElement(group, depth, kSave, kLineBreak);
}

BOOL JobStore::UpdateNcoaGroup(const Element& group) {
  if (!group) return FALSE;
  UpdateFields(group, kNcoaResultFields, std::size(kNcoaResultFields), &m_NcoaResult);
  // Only arrays and groups already present are updated; a missing one is not added here.
  for (const Element& child : ChildrenOf(group)) {
    std::string name = NameOf(child);
    if (JobStore::IsTag(name, kNixie)) {
      UpdateLongItems(child, m_NcoaResult.NIXIE_ARR, 26);
    } else if (JobStore::IsTag(name, kMailScore)) {
      std::memcpy(m_MailScoreScratch, m_NcoaResult.MAILSCORE, sizeof m_MailScoreScratch);
      UpdateLongItems(child, m_MailScoreScratch, 8);
    } else if (JobStore::IsTag(name, kDsfGroup)) {
      m_DsfResult = m_NcoaResult.DSF;
      UpdateDsfGroup(child);
    }
  }
  // UpdateDsfGroup saves too, but an array that follows it among the children would be changed
  // after that save.
  return SaveFile();
}

BOOL JobStore::WriteDsfResult(const Element& section, int depth) {
  LPCSTR groupName = GetResultGroupName();
  if (!section || !groupName) return FALSE;
  if (Element group = FindChild(section, groupName)) return UpdateDsfGroup(group);
  CreateDsfGroup(section, depth + 1);
  return CloseElement(section, depth, kSave, kLineBreak);
}

BOOL JobStore::CreateDsfGroup(const Element& parent, int depth) {
  if (!parent) return FALSE;
  // Service 15 gets its own tag. WriteDsfResult looks the group up by GetResultGroupName, so both
  // must give the same name for a service, or the next write would not find the group and would
  // append another.
  Element group = CreateElement(m_nServiceId == 15 ? kCassDsfGroup : kDsfGroup, "");
  AppendIndent(parent, Indent(depth), kLineBreak);
  AddFields(group, depth, kDsfResultFields, std::size(kDsfResultFields), &m_DsfResult);
  std::memcpy(m_MailScoreScratch, m_DsfResult.MAILSCORE, sizeof m_MailScoreScratch);
  AddLongArray(group, depth + 1, kMailScore, &JobStore::MailScoreItemTag, m_MailScoreScratch, 8);
  AppendChild(parent, group);
  return CloseElement(group, depth, kSave, kLineBreak);
}

BOOL JobStore::UpdateDsfGroup(const Element& group) {
  if (!group) return FALSE;
  UpdateFields(group, kDsfResultFields, std::size(kDsfResultFields), &m_DsfResult);
  for (const Element& child : ChildrenOf(group)) {
    if (!JobStore::IsTag(NameOf(child), kMailScore)) continue;
    std::memcpy(m_MailScoreScratch, m_DsfResult.MAILSCORE, sizeof m_MailScoreScratch);
    UpdateLongItems(child, m_MailScoreScratch, 8);
  }
  return SaveFile();
}

// ---- "CCOA_ARR" in the group of the Canadian service ----

BOOL JobStore::OpenCcoaArray() {
  m_CcoaArray = nullptr;
  // The group name depends on the service id, so it is set before the lookup. It stays at 2 after
  // the call, on failure as well.
  m_nServiceId = kCanadianService;
  Element section = FindListSection(GetSectionName(kNcoaResult));
  Element group = section ? FindChild(section, GetResultGroupName()) : nullptr;
  if (!group) return FALSE;
  m_CcoaArray = FindChild(group, GetSectionName(kCcoaArray));
  ListOpened();
  // When the array is kept, TRUE is returned even if the group has none; m_CcoaArray is then null
  // and appending an item returns FALSE.
  if (!m_bReplaceCcoa) return TRUE;
  // Cleared here so that the result reflects only the saves made while replacing the array.
  m_bSaveFailed = false;
  if (m_CcoaArray) {
    Element removed;
    group->removeChild(m_CcoaArray, &removed);
    SaveFile();
  }
  // CloseCcoaArray closes the array at this depth. It stays 5 if nothing is appended, and the
  // first appended item changes it to 6.
  m_nItemDepth = 5;
  m_CcoaArray = CreateSection(kCcoaArray, group, 6);
  return m_CcoaArray && !m_bSaveFailed;
}

BOOL JobStore::AppendCcoaArrayItem() {
  if (!m_CcoaArray) return FALSE;
  m_nItemDepth = 6;
  Element item = AppendGroup(m_CcoaArray, kMoveDateItem, 7);
  AddFields(item, 7, kMoveDateFields, std::size(kMoveDateFields), &m_MoveDateItem);
  CloseElement(item, 7, !kSave, kLineBreak);
  // The first item is saved at once and later ones only marked as unsaved. Of three items, the
  // second and third reach the file when CloseCcoaArray runs, so that call must not be left out.
  return ItemAppended();
}

// The buffer is cleared before the lookup, so an index outside the array gives a zeroed item and
// FALSE. An item element without children also gives FALSE.
BOOL JobStore::ReadCcoaArrayItem(int32_t index) {
  std::memset(&m_MoveDateItem, 0, sizeof m_MoveDateItem);
  Element item = ElementChildAt(m_CcoaArray, index);
  if (!item) return FALSE;
  ReadFields(item, kMoveDateFields, std::size(kMoveDateFields), &m_MoveDateItem);
  return HasChildren(item);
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
