// The program-wide sections of the job store, under "SYSTEM_OPT": "DLG_INFO", "BILLING",
// "PAYMENT" and "CURR_FILE". Each record is described by one tag table; the readers and the
// two writers (create for a new section, update for one that holds its fields) follow it.
#include <cstring>
#include <iterator>

#include "JobStore.h"
#include "winpath.h"

namespace {

using Kind = StoreFieldKind;

const StoreField kDialogLayoutFields[] = {
    STORE_FIELD(DialogLayout, CH_HI, Kind::Short),      STORE_FIELD(DialogLayout, CH_WIDE, Kind::Short),
    STORE_FIELD(DialogLayout, DLG_WIDE, Kind::Short),   STORE_FIELD(DialogLayout, DLG_LENGTH, Kind::Short),
    STORE_FIELD(DialogLayout, FMT_FR_TOP, Kind::Short), STORE_FIELD(DialogLayout, FMT_B_HI, Kind::Short),
    STORE_FIELD(DialogLayout, FMT_B_TOP, Kind::Short),  STORE_FIELD(DialogLayout, BMP_HI, Kind::Short),
};

const StoreField kBillingFields[] = {
    STORE_FIELD(BillingRecord, COMPANY, Kind::Text), STORE_FIELD(BillingRecord, NAME, Kind::Text),
    STORE_FIELD(BillingRecord, ADDRESS, Kind::Text), STORE_FIELD(BillingRecord, CITY, Kind::Text),
    STORE_FIELD(BillingRecord, STATE, Kind::Text),   STORE_FIELD(BillingRecord, ZIPCODE, Kind::Text),
    STORE_FIELD(BillingRecord, EMAIL, Kind::Text),   STORE_FIELD(BillingRecord, CUST_NO, Kind::Text),
    STORE_FIELD(BillingRecord, PHONE, Kind::Text),   STORE_FIELD(BillingRecord, FAX, Kind::Text),
};

// The encoded card number is never stored: its element is written empty and never updated.
const StoreField kPaymentFields[] = {
    STORE_FIELD(PaymentRecord, S_H_COST, Kind::Double),
    STORE_FIELD(PaymentRecord, METHOD, Kind::Short),
    STORE_FIELD(PaymentRecord, SHIPPING, Kind::Short),
    STORE_FIELD(PaymentRecord, SH_DESC, Kind::Text),
    STORE_FIELD(PaymentRecord, PO_NO, Kind::Text),
    STORE_FIELD(PaymentRecord, CC_NO_DISPLAY, Kind::Text),
    STORE_FIELD(PaymentRecord, CC_NO_CODE, Kind::UnstoredText),
    STORE_FIELD(PaymentRecord, EXP_DATE, Kind::Text),
    STORE_FIELD(PaymentRecord, NAME, Kind::Text),
    STORE_FIELD(PaymentRecord, ZIPCODE, Kind::Text),
    STORE_FIELD(PaymentRecord, COMNENT, Kind::Text),
};

const StoreField kCurrentFileFields[] = {
    STORE_FIELD(CurrentFileRecord, NO_FILE, Kind::Short),
    STORE_FIELD(CurrentFileRecord, FILENAME, Kind::Text),
};

template <typename T>
T valueAt(const void* record, const StoreField& field) {
  T value;
  std::memcpy(&value, static_cast<const char*>(record) + field.offset, sizeof value);
  return value;
}

template <typename T>
void storeAt(void* record, const StoreField& field, T value) {
  std::memcpy(static_cast<char*>(record) + field.offset, &value, sizeof value);
}

const char* textAt(const void* record, const StoreField& field) {
  return static_cast<const char*>(record) + field.offset;
}

// A stored text longer than its field is cut to the field's width, terminator included.
void copyText(void* record, const StoreField& field, const std::string& text) {
  char* target = static_cast<char*>(record) + field.offset;
  size_t length = text.size() < field.width ? text.size() : field.width - 1;
  std::memcpy(target, text.data(), length);
  std::memset(target + length, 0, field.width - length);
}

// The field's value as element text, terminated within the field even if the record is not.
std::string fieldText(const void* record, const StoreField& field) {
  const char* text = textAt(record, field);
  return std::string(text, strnlen(text, field.width));
}

}  // namespace

// ---- Table-driven readers and writers ----

BOOL JobStore::ReadFields(const Element& section, const StoreField* fields, size_t count, void* record) {
  if (!section) return FALSE;
  for (const Element& child : ChildrenOf(section)) {
    std::string name = NameOf(child);
    for (size_t f = 0; f < count; ++f) {
      const StoreField& field = fields[f];
      if (win32::compareNoCase1252(name.c_str(), field.tag) != 0) continue;
      std::string text = TextOf(child);
      switch (field.kind) {
        case Kind::Flag8: storeAt<uint8_t>(record, field, ParseBool(text.c_str()) ? 1 : 0); break;
        case Kind::Flag16: storeAt<int16_t>(record, field, ParseBool(text.c_str()) ? 1 : 0); break;
        case Kind::Short: storeAt<int16_t>(record, field, ParseShort(text.c_str())); break;
        case Kind::Long:
        case Kind::LongAsJobNumber: storeAt<int32_t>(record, field, ParseLong(text.c_str())); break;
        case Kind::WholeShort: storeAt<int16_t>(record, field, ParseWholeShort(text.c_str())); break;
        case Kind::WholeLong: storeAt<int32_t>(record, field, ParseWholeLong(text.c_str())); break;
        case Kind::Double:
        case Kind::JobNumber: storeAt<double>(record, field, ParseDouble(text.c_str())); break;
        case Kind::Text:
        case Kind::UnstoredText: copyText(record, field, text); break;
      }
    }
  }
  return TRUE;
}

void JobStore::AddFields(const Element& section, int depth, const StoreField* fields, size_t count,
                         const void* record) {
  for (size_t f = 0; f < count; ++f) {
    const StoreField& field = fields[f];
    switch (field.kind) {
      case Kind::Flag8:
        AddTextElement(field.tag, BoolText(valueAt<uint8_t>(record, field)).c_str(), depth, section);
        break;
      case Kind::Flag16:
        AddTextElement(field.tag, BoolText(valueAt<int16_t>(record, field)).c_str(), depth, section);
        break;
      case Kind::Short: AddShortElement(field.tag, valueAt<int16_t>(record, field), depth, section); break;
      case Kind::Long:
      case Kind::WholeLong: AddLongElement(field.tag, valueAt<int32_t>(record, field), depth, section); break;
      case Kind::WholeShort: AddJobNumberElement(field.tag, valueAt<int16_t>(record, field), depth, section); break;
      case Kind::LongAsJobNumber:
        AddJobNumberElement(field.tag, valueAt<int32_t>(record, field), depth, section);
        break;
      case Kind::Double: AddDoubleElement(field.tag, valueAt<double>(record, field), depth, section); break;
      case Kind::JobNumber: AddJobNumberElement(field.tag, valueAt<double>(record, field), depth, section); break;
      case Kind::Text: AddTextElement(field.tag, fieldText(record, field).c_str(), depth, section); break;
      case Kind::UnstoredText: AddTextElement(field.tag, "", depth, section); break;
    }
  }
}

void JobStore::UpdateFields(const Element& section, const StoreField* fields, size_t count, const void* record) {
  for (const Element& child : ChildrenOf(section)) {
    std::string name = NameOf(child);
    for (size_t f = 0; f < count; ++f) {
      const StoreField& field = fields[f];
      if (win32::compareNoCase1252(name.c_str(), field.tag) != 0) continue;
      switch (field.kind) {
        case Kind::Flag8: SetBoolText(child, valueAt<uint8_t>(record, field)); break;
        case Kind::Flag16: SetBoolText(child, valueAt<int16_t>(record, field)); break;
        case Kind::Short: SetShortText(child, valueAt<int16_t>(record, field)); break;
        case Kind::Long:
        case Kind::WholeLong: SetLongText(child, valueAt<int32_t>(record, field)); break;
        case Kind::WholeShort: SetJobNumberText(child, valueAt<int16_t>(record, field)); break;
        case Kind::LongAsJobNumber: SetJobNumberText(child, valueAt<int32_t>(record, field)); break;
        case Kind::Double: SetDoubleText(child, valueAt<double>(record, field)); break;
        case Kind::JobNumber: SetJobNumberText(child, valueAt<double>(record, field)); break;
        case Kind::Text: SetText(child, fieldText(record, field).c_str()); break;
        case Kind::UnstoredText: break;
      }
    }
  }
}

// ---- Tag tables ----

LPCSTR JobStore::GetDialogLayoutTag(int i) { return kDialogLayoutFields[i].tag; }
LPCSTR JobStore::GetBillingTag(int i) { return kBillingFields[i].tag; }
LPCSTR JobStore::GetPaymentTag(int i) { return kPaymentFields[i].tag; }
LPCSTR JobStore::GetCurrentFileTag(int i) { return kCurrentFileFields[i].tag; }

// ---- "DLG_INFO", "BILLING", "PAYMENT" ----

BOOL JobStore::ReadSystemRecord(short type, const StoreField* fields, size_t count, void* record, size_t size) {
  std::memset(record, 0, size);
  return ReadFields(FindSystemSection(GetSectionName(type)), fields, count, record);
}

BOOL JobStore::CreateRecord(const Element& section, int depth, const StoreField* fields, size_t count,
                            const void* record) {
  if (!section) return FALSE;
  AddFields(section, depth, fields, count, record);
  return CloseElement(section, depth, kSave, kLineBreak);
}

BOOL JobStore::UpdateRecord(const Element& section, const StoreField* fields, size_t count, const void* record) {
  if (!HasChildren(section)) return FALSE;
  UpdateFields(section, fields, count, record);
  SaveFile();
  return TRUE;
}

BOOL JobStore::ReadDialogInfo() {
  return ReadSystemRecord(kDialogInfo, kDialogLayoutFields, std::size(kDialogLayoutFields), &m_DialogLayout,
                          sizeof m_DialogLayout);
}
BOOL JobStore::CreateDialogInfo(const Element& section, int depth) {
  return CreateRecord(section, depth, kDialogLayoutFields, std::size(kDialogLayoutFields), &m_DialogLayout);
}
BOOL JobStore::UpdateDialogInfo(const Element& section) {
  return UpdateRecord(section, kDialogLayoutFields, std::size(kDialogLayoutFields), &m_DialogLayout);
}

BOOL JobStore::ReadBilling() {
  return ReadSystemRecord(kBilling, kBillingFields, std::size(kBillingFields), &m_Billing, sizeof m_Billing);
}
BOOL JobStore::CreateBilling(const Element& section, int depth) {
  return CreateRecord(section, depth, kBillingFields, std::size(kBillingFields), &m_Billing);
}
BOOL JobStore::UpdateBilling(const Element& section) {
  return UpdateRecord(section, kBillingFields, std::size(kBillingFields), &m_Billing);
}

BOOL JobStore::ReadPayment() {
  return ReadSystemRecord(kPayment, kPaymentFields, std::size(kPaymentFields), &m_Payment, sizeof m_Payment);
}
BOOL JobStore::CreatePayment(const Element& section, int depth) {
  return CreateRecord(section, depth, kPaymentFields, std::size(kPaymentFields), &m_Payment);
}
BOOL JobStore::UpdatePayment(const Element& section) {
  return UpdateRecord(section, kPaymentFields, std::size(kPaymentFields), &m_Payment);
}

// ---- "CURR_FILE": the count is raised once, when the section is first written ----

BOOL JobStore::ReadCurrentFile() {
  std::memset(&m_CurrentFile, 0, sizeof m_CurrentFile);
  Element section = FindSystemSection(GetSectionName(kCurrentFile));
  if (!section) return FALSE;
  if (Element count = FindChild(section, "NO_FILE")) m_CurrentFile.NO_FILE = ParseShort(TextOf(count).c_str());
  if (Element name = FindChild(section, "FILENAME")) copyText(&m_CurrentFile, kCurrentFileFields[1], TextOf(name));
  return TRUE;
}

BOOL JobStore::CreateCurrentFile(const Element& section, int depth) {
  if (!section) return FALSE;
  if (FindChild(section, "NO_FILE")) return TRUE;
  if (m_CurrentFile.FILENAME[0]) m_CurrentFile.NO_FILE = static_cast<int16_t>(m_CurrentFile.NO_FILE + 1);
  AddFields(section, depth, kCurrentFileFields, std::size(kCurrentFileFields), &m_CurrentFile);
  return CloseElement(section, depth, kSave, kLineBreak);
}

BOOL JobStore::UpdateCurrentFile(const Element& section) {
  if (Element count = FindChild(section, "NO_FILE")) SetShortText(count, m_CurrentFile.NO_FILE);
  if (Element name = FindChild(section, "FILENAME"))
    SetText(name, fieldText(&m_CurrentFile, kCurrentFileFields[1]).c_str());
  SaveFile();
  return TRUE;
}
