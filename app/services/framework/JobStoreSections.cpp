// Every section of the job store as one entry: its record buffer, the layout of the record and
// where it stands (the fields in the section, or in a group named by the service id), or the
// section's own reader and writers where a selector chooses among several parts. SaveSection
// and ReadSection follow the entry.
#include <cassert>
#include <cstdio>
#include <cstring>

#include "JobStore.h"
#include "JobStoreLayouts.h"

namespace {

// A list's first file name raises the count once, when the section is first written.
void countNewFile(JobStore& store) {
  CurrentFileRecord& record = store.CurrentFileBuffer();
  if (record.FILENAME[0]) record.NO_FILE = static_cast<int16_t>(record.NO_FILE + 1);
}

// A new job section always carries these two texts, whatever the record holds.
void markNewJob(JobStore& store) {
  JobRecord& record = store.JobRecordBuffer();
  std::memcpy(record.SERV_TYPE, "S", 2);
  std::memset(record.FILLER, 0, sizeof record.FILLER);
  std::memcpy(record.FILLER, "Filler", 6);
}

}  // namespace

#define BUFFER(member) [](JobStore& store) -> void* { return &store.member; }, sizeof(JobStore::member)
#define RECORD(placement, layout, member, needsChildren) \
  placement, &storelayout::layout, BUFFER(member), needsChildren
#define OWN_WRITERS nullptr, nullptr, nullptr, nullptr

const JobStore::SectionEntry JobStore::kSectionEntries[] = {
    {kDialogInfo, RECORD(Placement::kFields, kDialogLayout, m_DialogLayout, false), OWN_WRITERS},
    {kBilling, RECORD(Placement::kFields, kBilling, m_Billing, false), OWN_WRITERS},
    {kPayment, RECORD(Placement::kFields, kPayment, m_Payment, false), OWN_WRITERS},
    {kCurrentFile, RECORD(Placement::kFields, kCurrentFile, m_CurrentFile, false), &countNewFile,
     &JobStore::ReadCurrentFileSection, nullptr, &JobStore::UpdateCurrentFile},
    {kJobRecord, RECORD(Placement::kFields, kJobRecord, m_JobRecord, true), &markNewJob, nullptr, nullptr, nullptr},
    {kUpdateOptions, RECORD(Placement::kFields, kUpdateOptions, m_UpdateOptions, false), OWN_WRITERS},
    {kServiceSelection, RECORD(Placement::kFields, kServiceSelection, m_ServiceSelection, true), OWN_WRITERS},
    {kDupCheckOptions, RECORD(Placement::kFields, kDupCheckOptions, m_DupCheckOptions, true), OWN_WRITERS},
    {kPhoneCheckOptions, RECORD(Placement::kFields, kPhoneCheckOptions, m_PhoneCheckOptions, false), OWN_WRITERS},
    {kCassAppResult, RECORD(Placement::kFields, kCassAppResult, m_CassAppResult, false), OWN_WRITERS},
    {kAddrAppResult, RECORD(Placement::kFields, kAddrAppResult, m_AddrAppResult, false), OWN_WRITERS},
    {kBusSicResult, RECORD(Placement::kFields, kBusSicResult, m_BusSicResult, true), nullptr, nullptr,
     &JobStore::CreateBusSicResult, &JobStore::UpdateBusSicResult},
    {kPhoneAppendResult, RECORD(Placement::kResultGroup, kPhoneAppendResult, m_PhoneAppendResult, false),
     OWN_WRITERS},
    {kDsfResult, RECORD(Placement::kResultGroup, kDsfResult, m_DsfResult, false), OWN_WRITERS},
    {kNcoaResult, RECORD(Placement::kResultGroup, kNcoaResult, m_NcoaResult, false), OWN_WRITERS},
    {kCurrentUpdate, Placement::kOwn, nullptr, nullptr, 0, false, nullptr, &JobStore::ReadCurrentUpdate,
     &JobStore::WriteCurrentUpdate, nullptr},
    {kDupCheckResult, Placement::kOwn, nullptr, nullptr, 0, false, nullptr, &JobStore::ReadDupCheckResult,
     &JobStore::WriteDupCheckResult, nullptr},
    {kPhoneCheckResult, Placement::kOwn, nullptr, nullptr, 0, false, nullptr, &JobStore::ReadPhoneCheckResult,
     &JobStore::CreatePhoneCheckResult, &JobStore::UpdatePhoneCheckResult},
    {kConsEnResult, Placement::kOwn, nullptr, nullptr, 0, false, nullptr, &JobStore::ReadConsEnResult,
     &JobStore::AddConsEnResult, &JobStore::UpdateConsEnResult},
};

#undef OWN_WRITERS
#undef RECORD
#undef BUFFER

const JobStore::SectionEntry* JobStore::EntryOf(short type) {
  for (const SectionEntry& entry : kSectionEntries) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

JobStore::Element JobStore::FindSection(short type) const {
  LPCSTR name = GetSectionName(type);
  return IsSystemSection(type) ? FindSystemSection(name) : FindListSection(name);
}

bool JobStore::IsSystemSection(short type) { return (type >= kDialogInfo && type <= kPayment) || type == kCurrentFile; }

// ---- Reading ----

BOOL JobStore::ReadSection(short type) {
  const SectionEntry* entry = EntryOf(type);
  if (!entry) return FALSE;
  if (entry->read) return (this->*entry->read)();
  // Every entry without its own reader has a record the generic reader fills.
  assert(entry->layout && entry->buffer);
  void* record = entry->buffer(*this);
  std::memset(record, 0, entry->size);
  Element section = FindSection(type);
  if (entry->placement == Placement::kResultGroup) {
    LPCSTR groupName = GetResultGroupName();
    if (!HasChildren(section) || !groupName) return FALSE;
    section = FindChild(section, groupName);
  } else if (entry->needsChildren && !HasChildren(section)) {
    return FALSE;
  }
  return ReadRecord(section, *entry->layout, record);
}

// ---- Writing ----

BOOL JobStore::SaveSection(short type) {
  if (type < 0 || type >= kSectionCount) return FALSE;
  if (!m_pDocument) return FALSE;
  // A section of groups is never given an element without a name.
  if (!RequiredGroupName(type)) return FALSE;
  m_bSaveFailed = false;
  bool system = IsSystemSection(type);
  int depth = system ? 2 : 4;
  Element section = FindSection(type);
  bool create = true;
  if (!section)
    section = CreateSection(type, system ? m_SystemOptions : m_ListOptions, depth);
  else
    create = !HasChildren(section);
  if (!section) return !m_bSaveFailed;
  // A section type without an entry stays as the empty element.
  if (const SectionEntry* entry = EntryOf(type)) WriteSection(*entry, section, depth, create);
  return !m_bSaveFailed;
}

// A new (or empty) section gets the record written into it; one that holds its fields has them
// updated in place. A section kept in result groups writes into the group of the service id.
void JobStore::WriteSection(const SectionEntry& entry, const Element& section, int depth, bool create) {
  if (!create && entry.update) {
    (this->*entry.update)(section);
    return;
  }
  if (entry.create) {
    (this->*entry.create)(section, depth);
    return;
  }
  assert(entry.layout && entry.buffer);
  const void* record = entry.buffer(*this);
  if (entry.placement == Placement::kResultGroup) {
    LPCSTR groupName = GetResultGroupName();
    if (!groupName) return;
    if (Element group = FindChild(section, groupName)) {
      UpdateRecord(group, *entry.layout, record);
      SaveFile();
      return;
    }
    AddGroup(section, groupName, depth + 1, *entry.layout, record, kSave);
    CloseElement(section, depth, kSave, kLineBreak);
  } else if (create) {
    if (entry.prepareNew) entry.prepareNew(*this);
    AddRecordParts(section, depth, *entry.layout, record);
    CloseElement(section, depth, kSave, kLineBreak);
  } else {
    UpdateRecord(section, *entry.layout, record);
    SaveFile();
  }
}

// ---- "CURR_FILE": of two elements of one name, the first is read and updated ----

BOOL JobStore::ReadCurrentFileSection() {
  std::memset(&m_CurrentFile, 0, sizeof m_CurrentFile);
  Element section = FindSection(kCurrentFile);
  if (!section) return FALSE;
  if (Element count = FindChild(section, "NO_FILE")) m_CurrentFile.NO_FILE = ParseShort(TextOf(count).c_str());
  if (Element name = FindChild(section, "FILENAME"))
    std::snprintf(m_CurrentFile.FILENAME, sizeof m_CurrentFile.FILENAME, "%s", TextOf(name).c_str());
  return TRUE;
}

BOOL JobStore::UpdateCurrentFile(const Element& section) {
  if (Element count = FindChild(section, "NO_FILE")) SetShortText(count, m_CurrentFile.NO_FILE);
  if (Element name = FindChild(section, "FILENAME")) {
    size_t length = strnlen(m_CurrentFile.FILENAME, sizeof m_CurrentFile.FILENAME);
    SetText(name, std::string(m_CurrentFile.FILENAME, length).c_str());
  }
  SaveFile();
  return TRUE;
}

// ---- "CURR_UPDATE": one group per service group, holding "PROC_TYPE" ----

BOOL JobStore::ReadCurrentUpdate() {
  m_nCurrentUpdate = -1;
  Element section = FindListSection(GetSectionName(kCurrentUpdate));
  if (!section) return FALSE;
  LPCSTR group = GetServiceGroupName();
  if (!group) return TRUE;
  for (const Element& child : ChildrenOf(section)) {
    if (!JobStore::IsTag(NameOf(child), group)) continue;
    if (Element value = ElementChildAt(child, 0)) m_nCurrentUpdate = ParseShort(TextOf(value).c_str());
    break;
  }
  return TRUE;
}

BOOL JobStore::WriteCurrentUpdate(const Element& section, int depth) {
  LPCSTR groupName = GetServiceGroupName();
  if (!section || !groupName) return FALSE;
  std::string value = ShortText(m_nCurrentUpdate);
  Element group = HasChildren(section) ? FindChild(section, groupName) : nullptr;
  if (group) {
    if (Element first = ElementChildAt(group, 0)) SetText(first, value.c_str());
    return SaveFile();
  }
  group = AppendGroup(section, groupName, depth + 1);
  AddTextElement("PROC_TYPE", value.c_str(), depth + 1, group);
  CloseElement(group, depth + 1, !kSave, kLineBreak);
  return CloseElement(section, depth, kSave, kLineBreak);
}
