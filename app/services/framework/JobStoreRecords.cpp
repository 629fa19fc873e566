// The one reader and the writers of every record the job store keeps, following its layout
// (StoreField.h): its fields, its numbered arrays and its nested groups. A section, a result
// group and a list item are all written and read here; what differs between them is only
// where their element is and how deep it stands.
#include <cstdio>
#include <cstring>

#include "JobStore.h"
#include "winpath.h"

namespace {

using Kind = StoreFieldKind;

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

// A stored text longer than its field is cut to the field's width, terminator included.
void copyText(void* record, const StoreField& field, const std::string& text) {
  char* target = static_cast<char*>(record) + field.offset;
  size_t length = text.size() < field.width ? text.size() : field.width - 1;
  std::memcpy(target, text.data(), length);
  std::memset(target + length, 0, field.width - length);
}

// The field's value as element text, terminated within the field even if the record is not.
std::string fieldText(const void* record, const StoreField& field) {
  const char* text = static_cast<const char*>(record) + field.offset;
  return std::string(text, strnlen(text, field.width));
}

int32_t* valuesOf(void* record, const StoreArray& array) {
  return reinterpret_cast<int32_t*>(static_cast<char*>(record) + array.offset);
}

const int32_t* valuesOf(const void* record, const StoreArray& array) {
  return reinterpret_cast<const int32_t*>(static_cast<const char*>(record) + array.offset);
}

void* at(void* record, size_t offset) { return static_cast<char*>(record) + offset; }
const void* at(const void* record, size_t offset) { return static_cast<const char*>(record) + offset; }

// The nested group of the layout that an element of that name holds, leading or trailing.
const StoreGroup* groupNamed(const StoreRecord& layout, const std::string& name) {
  for (size_t g = 0; g < layout.leadingGroupCount; ++g) {
    if (JobStore::IsTag(name, layout.leadingGroups[g].tag)) return &layout.leadingGroups[g];
  }
  for (size_t g = 0; g < layout.trailingGroupCount; ++g) {
    if (JobStore::IsTag(name, layout.trailingGroups[g].tag)) return &layout.trailingGroups[g];
  }
  return nullptr;
}

}  // namespace

// ---- Fields ----

BOOL JobStore::ReadFields(const Element& element, const StoreField* fields, size_t count, void* record) {
  if (!element) return FALSE;
  for (const Element& child : ChildrenOf(element)) {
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

void JobStore::AddFields(const Element& element, int depth, const StoreField* fields, size_t count,
                         const void* record) {
  for (size_t f = 0; f < count; ++f) {
    const StoreField& field = fields[f];
    switch (field.kind) {
      case Kind::Flag8:
        AddTextElement(field.tag, BoolText(valueAt<uint8_t>(record, field)).c_str(), depth, element);
        break;
      case Kind::Flag16:
        AddTextElement(field.tag, BoolText(valueAt<int16_t>(record, field)).c_str(), depth, element);
        break;
      case Kind::Short: AddShortElement(field.tag, valueAt<int16_t>(record, field), depth, element); break;
      case Kind::Long:
      case Kind::WholeLong: AddLongElement(field.tag, valueAt<int32_t>(record, field), depth, element); break;
      case Kind::WholeShort: AddJobNumberElement(field.tag, valueAt<int16_t>(record, field), depth, element); break;
      case Kind::LongAsJobNumber:
        AddJobNumberElement(field.tag, valueAt<int32_t>(record, field), depth, element);
        break;
      case Kind::Double: AddDoubleElement(field.tag, valueAt<double>(record, field), depth, element); break;
      case Kind::JobNumber: AddJobNumberElement(field.tag, valueAt<double>(record, field), depth, element); break;
      case Kind::Text: AddTextElement(field.tag, fieldText(record, field).c_str(), depth, element); break;
      case Kind::UnstoredText: AddTextElement(field.tag, "", depth, element); break;
    }
  }
}

void JobStore::UpdateFields(const Element& element, const StoreField* fields, size_t count, const void* record) {
  for (const Element& child : ChildrenOf(element)) {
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

// ---- Whole records ----

std::string JobStore::ArrayItemTag(const StoreArray& array, int number) {
  char tag[40];
  std::snprintf(tag, sizeof tag, array.itemFormat, number);
  return tag;
}

// Array items are taken by position: surplus items are neither read nor written, and positions
// without an item keep what the record held (zero after a read's clearing).
BOOL JobStore::ReadRecord(const Element& element, const StoreRecord& layout, void* record) {
  if (!element) return FALSE;
  for (const Element& child : ChildrenOf(element)) {
    std::string name = NameOf(child);
    for (size_t a = 0; a < layout.arrayCount; ++a) {
      const StoreArray& array = layout.arrays[a];
      if (IsTag(name, array.tag)) ReadLongItems(child, valuesOf(record, array), array.count);
    }
    if (const StoreGroup* group = groupNamed(layout, name)) {
      std::memset(at(record, group->offset), 0, group->size);
      ReadRecord(child, *group->record, at(record, group->offset));
    }
  }
  return ReadFields(element, layout.fields, layout.fieldCount, record);
}

// Leading groups and arrays stand one level deeper than the fields' depth; each part closes
// with its own line break and indent.
void JobStore::AddRecordParts(const Element& element, int depth, const StoreRecord& layout, const void* record) {
  for (size_t g = 0; g < layout.leadingGroupCount; ++g) {
    const StoreGroup& group = layout.leadingGroups[g];
    AddGroup(element, group.tag, depth + 1, *group.record, at(record, group.offset), !kSave);
  }
  AddFields(element, depth, layout.fields, layout.fieldCount, record);
  for (size_t a = 0; a < layout.arrayCount; ++a) {
    const StoreArray& array = layout.arrays[a];
    Element values = AppendGroup(element, array.tag, depth + 1);
    if (!values) continue;
    const int32_t* items = valuesOf(record, array);
    for (int i = 0; i < array.count; ++i) AddLongElement(ArrayItemTag(array, i).c_str(), items[i], depth + 1, values);
    CloseElement(values, depth + 1, kSave, kLineBreak);
  }
  for (size_t g = 0; g < layout.trailingGroupCount; ++g) {
    const StoreGroup& group = layout.trailingGroups[g];
    AddGroup(element, group.tag, depth + 1, *group.record, at(record, group.offset), kSave);
  }
}

JobStore::Element JobStore::AddGroup(const Element& parent, LPCSTR tag, int depth, const StoreRecord& layout,
                                     const void* record, bool save) {
  Element group = AppendGroup(parent, tag, depth);
  if (!group) return nullptr;
  AddRecordParts(group, depth, layout, record);
  CloseElement(group, depth, save, kLineBreak);
  return group;
}

void JobStore::UpdateRecord(const Element& element, const StoreRecord& layout, const void* record) {
  UpdateFields(element, layout.fields, layout.fieldCount, record);
  for (const Element& child : ChildrenOf(element)) {
    std::string name = NameOf(child);
    for (size_t a = 0; a < layout.arrayCount; ++a) {
      if (IsTag(name, layout.arrays[a].tag))
        UpdateLongItems(child, valuesOf(record, layout.arrays[a]), layout.arrays[a].count);
    }
    if (const StoreGroup* group = groupNamed(layout, name))
      UpdateRecord(child, *group->record, at(record, group->offset));
  }
}

// ---- List items ----

BOOL JobStore::AppendItem(const Element& list, LPCSTR tag, int depth, const StoreRecord& layout, const void* record) {
  if (!AddGroup(list, tag, depth, layout, record, !kSave)) return FALSE;
  return ItemAppended();
}

// An item that is not there leaves the record as it was.
BOOL JobStore::ReadItem(const Element& item, const StoreRecord& layout, void* record, size_t size) {
  if (!item) return FALSE;
  std::memset(record, 0, size);
  return ReadRecord(item, layout, record);
}
