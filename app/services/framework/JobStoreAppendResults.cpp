// "PHAPP_RESULT" (one group per phone or fax append service), "ADDRAPP_RESULT" and
// "CASSAPP_RESULT" (their fields directly in the section).
#include <cstring>
#include <iterator>

#include "JobStore.h"

namespace {

using Kind = StoreFieldKind;

const StoreField kPhoneAppendFields[] = {
    STORE_FIELD(PhoneAppendResult, JOB_SN, Kind::JobNumber),   STORE_FIELD(PhoneAppendResult, IN_LIST, Kind::Long),
    STORE_FIELD(PhoneAppendResult, PROCESSED, Kind::Long),     STORE_FIELD(PhoneAppendResult, COMPRESSED, Kind::Long),
    STORE_FIELD(PhoneAppendResult, UNMATCH_ORIG, Kind::Long),  STORE_FIELD(PhoneAppendResult, PH_APPEND, Kind::Long),
    STORE_FIELD(PhoneAppendResult, FAX_APPEND, Kind::Long),
};

const StoreField kAddrAppFields[] = {
    STORE_FIELD(AddrAppResult, JOB_SN, Kind::JobNumber),  STORE_FIELD(AddrAppResult, IN_LIST, Kind::Long),
    STORE_FIELD(AddrAppResult, COMPRESSED, Kind::Long),   STORE_FIELD(AddrAppResult, PROCESSED, Kind::Long),
    STORE_FIELD(AddrAppResult, UNMATCH_ORIG, Kind::Long), STORE_FIELD(AddrAppResult, ADDR_APP, Kind::Long),
};

// Record and file order.
const StoreField kCassAppFields[] = {
    STORE_FIELD(CassAppResult, UD_FNAME, Kind::Text),       STORE_FIELD(CassAppResult, STRUCT_VERS, Kind::Text),
    STORE_FIELD(CassAppResult, JOB_SN, Kind::JobNumber),    STORE_FIELD(CassAppResult, IN_LIST, Kind::Long),
    STORE_FIELD(CassAppResult, COMPRESSED, Kind::Long),     STORE_FIELD(CassAppResult, PROCESSED, Kind::Long),
    STORE_FIELD(CassAppResult, UNMATCH_ORIG, Kind::Long),   STORE_FIELD(CassAppResult, T_9_DIGIT_CD, Kind::Long),
    STORE_FIELD(CassAppResult, T_5_DIGIT_CD, Kind::Long),   STORE_FIELD(CassAppResult, ADDRCHK_ERR, Kind::Long),
    STORE_FIELD(CassAppResult, TOTAL_LACS, Kind::Long),
};

}  // namespace

LPCSTR JobStore::GetPhoneAppendResultTag(int i) { return kPhoneAppendFields[i].tag; }
LPCSTR JobStore::GetAddrAppResultTag(int i) { return kAddrAppFields[i].tag; }
// The table lists the two texts last, though the section holds them first.
LPCSTR JobStore::GetCassAppResultTag(int i) { return kCassAppFields[(i + 2) % int(std::size(kCassAppFields))].tag; }

// ---- "PHAPP_RESULT" ----

BOOL JobStore::ReadPhoneAppendResult() {
  std::memset(&m_PhoneAppendResult, 0, sizeof m_PhoneAppendResult);
  Element section = FindListSection(GetSectionName(kPhoneAppendResult));
  LPCSTR groupName = GetResultGroupName();
  if (!HasChildren(section) || !groupName) return FALSE;
  Element group = FindChild(section, groupName);
  if (!group) return FALSE;
  return ReadPhoneAppendGroup(group);
}

BOOL JobStore::ReadPhoneAppendGroup(const Element& group) {
  return ReadFields(group, kPhoneAppendFields, std::size(kPhoneAppendFields), &m_PhoneAppendResult);
}

BOOL JobStore::WritePhoneAppendResult(const Element& section, int depth) {
  LPCSTR groupName = GetResultGroupName();
  if (!section || !groupName) return FALSE;
  if (Element group = FindChild(section, groupName)) return UpdatePhoneAppendGroup(group);
  CreatePhoneAppendGroup(section, depth + 1);
  return CloseElement(section, depth, kSave, kLineBreak);
}

BOOL JobStore::CreatePhoneAppendGroup(const Element& parent, int depth) {
  Element group = AppendGroup(parent, GetResultGroupName(), depth);
  if (!group) return FALSE;
  AddFields(group, depth, kPhoneAppendFields, std::size(kPhoneAppendFields), &m_PhoneAppendResult);
  return CloseElement(group, depth, kSave, kLineBreak);
}

BOOL JobStore::UpdatePhoneAppendGroup(const Element& group) {
  if (!group) return FALSE;
  UpdateFields(group, kPhoneAppendFields, std::size(kPhoneAppendFields), &m_PhoneAppendResult);
  return SaveFile();
}

// ---- "ADDRAPP_RESULT" and "CASSAPP_RESULT" ----

BOOL JobStore::ReadAddrAppResult() {
  std::memset(&m_AddrAppResult, 0, sizeof m_AddrAppResult);
  return ReadFields(FindListSection(GetSectionName(kAddrAppResult)), kAddrAppFields, std::size(kAddrAppFields),
                    &m_AddrAppResult);
}

BOOL JobStore::CreateAddrAppResult(const Element& section, int depth) {
  return CreateRecord(section, depth, kAddrAppFields, std::size(kAddrAppFields), &m_AddrAppResult);
}

BOOL JobStore::UpdateAddrAppResult(const Element& section) {
  return UpdateRecord(section, kAddrAppFields, std::size(kAddrAppFields), &m_AddrAppResult);
}

BOOL JobStore::ReadCassAppResult() {
  std::memset(&m_CassAppResult, 0, sizeof m_CassAppResult);
  return ReadFields(FindListSection(GetSectionName(kCassAppResult)), kCassAppFields, std::size(kCassAppFields),
                    &m_CassAppResult);
}

BOOL JobStore::CreateCassAppResult(const Element& section, int depth) {
  return CreateRecord(section, depth, kCassAppFields, std::size(kCassAppFields), &m_CassAppResult);
}

BOOL JobStore::UpdateCassAppResult(const Element& section) {
  return UpdateRecord(section, kCassAppFields, std::size(kCassAppFields), &m_CassAppResult);
}
