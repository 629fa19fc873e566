#include "TableLayout.h"

#include <cctype>
#include <cstring>
#include <ctime>

#include "TableError.h"

namespace tablelib {
namespace {

// Version bytes of the dBase family that the library reads.
bool IsKnownVersion(uint8_t version) {
  switch (version) {
    case 0x02: case 0x03: case 0x04: case 0x05: case 0x30: case 0x31: case 0x32:
    case 0x43: case 0x63: case 0x83: case 0x8B: case 0x8E: case 0xCB: case 0xF5: case 0xFB:
      return true;
    default:
      return false;
  }
}

bool IsVisualFoxPro(uint8_t version) { return version == 0x30 || version == 0x31 || version == 0x32; }

// The variants by type code. FoxBase and Clipper keep dBase III+ memo files; the ACT and
// GoldMine tables keep 0x03 with a dBase IV style memo file, as those programs do.
struct VariantRow {
  int32_t typeCode;
  CreateVariant variant;
};
const VariantRow kVariants[] = {
    {1, {0x03, 0x83, MemoStyle::DbaseIII, false, false}},   // dBase III+
    {2, {0x03, 0x8B, MemoStyle::DbaseIV, false, false}},    // dBase IV
    {3, {0x03, 0x8B, MemoStyle::DbaseIV, false, false}},    // dBase V
    {4, {0x03, 0x83, MemoStyle::DbaseIII, false, false}},   // FoxBase
    {5, {0x03, 0xF5, MemoStyle::FoxPro, false, true}},      // FoxPro 1.x
    {6, {0x03, 0xF5, MemoStyle::FoxPro, false, true}},      // FoxPro 2.x
    {7, {0x30, 0x30, MemoStyle::FoxPro, true, false}},      // FoxPro 3.x / 5.x
    {8, {0x03, 0x83, MemoStyle::DbaseIII, false, true}},    // Clipper 87
    {9, {0x03, 0x83, MemoStyle::DbaseIII, false, true}},    // Clipper 5.x
    {10, {0x03, 0x03, MemoStyle::DbaseIV, false, false}},   // ACT / GoldMine
};

// The service result sets name fields with an inner blank ("SIC DESC"), which dBase readers
// take; a blank at either end would be lost by every reader that trims names.
bool ValidFieldName(const char* name, size_t length) {
  if (length == 0 || length > size_t(kMaxFieldNameLength)) return false;
  if (name[0] == ' ' || name[length - 1] == ' ') return false;
  for (size_t i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < ' ' || c == 0x7F) return false;
  }
  return true;
}

// The field descriptors end with the terminator where the header's length says: as its last
// byte, before a Visual FoxPro table's backlink, or followed by nothing but zeros (writers that
// pad the header).
bool TerminatorWhereTheHeaderEnds(const uint8_t* bytes, size_t terminator, size_t headerLength, bool visualFoxPro) {
  if (terminator >= headerLength || bytes[terminator] != kHeaderTerminator) return false;
  const size_t after = terminator + 1;
  if (after == headerLength) return true;
  if (visualFoxPro && after + size_t(kVisualFoxProBacklink) == headerLength) return true;
  for (size_t at = after; at < headerLength; ++at)
    if (bytes[at] != 0) return false;
  return true;
}

}  // namespace

int32_t ParseTableHeader(const uint8_t* bytes, size_t available, uint64_t fileSize, TableLayout& layout) {
  if (available < sizeof(TableHeaderRecord)) return DBERR_CORRUPT_HEADER;
  TableHeaderRecord header;
  std::memcpy(&header, bytes, sizeof header);
  if (!IsKnownVersion(header.version)) return DBERR_NOT_A_TABLE;
  layout = TableLayout();
  layout.version = header.version;
  layout.headerLength = header.headerLength;
  layout.recordLength = header.recordLength;
  if (layout.headerLength < int32_t(sizeof header) + 1 || uint64_t(layout.headerLength) > fileSize ||
      size_t(layout.headerLength) > available || layout.recordLength < 2)
    return DBERR_CORRUPT_HEADER;
  // A missing end-of-file byte is tolerated. A file that ends inside its last record (a short
  // copy, a crash) is cut short: the records it holds whole are the table's. A count beyond a
  // file that ends on a record's boundary (or its end-of-file byte), or past more than its last
  // record, is no header of this file: other files (a text beginning with "0") read as one.
  if (header.recordCount > uint32_t(INT32_MAX)) return DBERR_CORRUPT_HEADER;
  const uint64_t dataBytes = fileSize - uint64_t(layout.headerLength);
  const uint64_t wholeRecords = dataBytes / uint64_t(layout.recordLength);
  const uint64_t partialBytes = dataBytes % uint64_t(layout.recordLength);
  if (wholeRecords < header.recordCount && (partialBytes < 2 || header.recordCount - wholeRecords > 1))
    return DBERR_CORRUPT_HEADER;
  layout.cutShort = wholeRecords < header.recordCount;
  layout.recordCount = int32_t(layout.cutShort ? wholeRecords : header.recordCount);

  int32_t offset = 1;
  size_t at = sizeof header;
  for (; at < size_t(layout.headerLength) && bytes[at] != kHeaderTerminator; at += sizeof(FieldDescriptorRecord)) {
    if (at + sizeof(FieldDescriptorRecord) > size_t(layout.headerLength)) return DBERR_CORRUPT_HEADER;
    FieldDescriptorRecord record;
    std::memcpy(&record, bytes + at, sizeof record);
    FieldLayout field;
    std::memcpy(field.name, record.name, sizeof record.name);
    field.name[11] = 0;
    field.type = static_cast<char>(std::toupper(static_cast<unsigned char>(record.type)));
    field.length = record.length;
    field.decimals = record.decimals;
    if (field.type == 'C') {
      field.length |= int32_t(record.decimals) << 8;
      field.decimals = 0;
    }
    if (field.length <= 0 || offset + field.length > layout.recordLength) return DBERR_CORRUPT_HEADER;
    field.offset = offset;
    field.binaryMemo = field.isMemo() && field.length == 4;
    layout.hasMemoFields = layout.hasMemoFields || field.isMemo();
    offset += field.length;
    layout.fields.push_back(field);
  }
  if (layout.fields.empty()) return DBERR_CORRUPT_HEADER;
  if (!TerminatorWhereTheHeaderEnds(bytes, at, size_t(layout.headerLength), IsVisualFoxPro(header.version)))
    return DBERR_CORRUPT_HEADER;
  return 0;
}

MemoStyle MemoStyleOf(uint8_t version, bool hasMemoFields) {
  if (!hasMemoFields) return MemoStyle::None;
  if (version == 0x83 || version == 0xFB) return MemoStyle::DbaseIII;
  if (version == 0xF5 || IsVisualFoxPro(version)) return MemoStyle::FoxPro;
  return MemoStyle::DbaseIV;
}

bool CreateVariantOf(int32_t typeCode, CreateVariant& variant) {
  for (const VariantRow& row : kVariants)
    if (row.typeCode == typeCode) {
      variant = row.variant;
      return true;
    }
  return false;
}

int32_t BuildTableHeader(const DBFieldDescription* fields, int32_t fieldCount, const CreateVariant& variant,
                         std::vector<uint8_t>& header, bool& hasMemoFields) {
  if (!fields || fieldCount <= 0) return DBERR_INVALID_DEFINITION;
  const int32_t maxFields = (0xFFFF - 32 - 1 - (variant.visualFoxPro ? kVisualFoxProBacklink : 0)) / 32;
  if (fieldCount > maxFields) return DBERR_INVALID_DEFINITION;

  std::vector<FieldDescriptorRecord> records(static_cast<size_t>(fieldCount));
  int32_t recordLength = 1;
  hasMemoFields = false;
  for (int32_t i = 0; i < fieldCount; ++i) {
    const DBFieldDescription& field = fields[i];
    size_t nameLength = strnlen(field.name, sizeof field.name);
    if (!ValidFieldName(field.name, nameLength)) return DBERR_INVALID_DEFINITION;
    for (int32_t j = 0; j < i; ++j)
      if (strncmp(records[size_t(j)].name, field.name, sizeof records[0].name) == 0 &&
          strnlen(records[size_t(j)].name, sizeof records[0].name) == nameLength)
        return DBERR_INVALID_DEFINITION;
    FieldDescriptorRecord& record = records[size_t(i)];
    std::memset(&record, 0, sizeof record);
    std::memcpy(record.name, field.name, nameLength);
    char type = static_cast<char>(std::toupper(field.type & 0xFF));
    int32_t length = field.length;
    int32_t decimals = 0;
    switch (type) {
      case 'C': {
        const int32_t maxLength = variant.wideCharacterFields ? 0xFFFF : 254;
        if (length < 1 || length > maxLength) return DBERR_INVALID_DEFINITION;
        break;
      }
      case 'N':
      case 'F':
        decimals = field.decimals;
        if (length < 1 || length > 32 || decimals < 0 || decimals >= length)
          return DBERR_INVALID_DEFINITION;
        break;
      case 'D': length = 8; break;
      case 'L': length = 1; break;
      case 'M':
        // Visual FoxPro keeps a 4-byte binary block number, the others 10 digits.
        length = variant.visualFoxPro ? 4 : 10;
        hasMemoFields = true;
        break;
      default:
        return DBERR_INVALID_DEFINITION;
    }
    record.type = type;
    record.displacement = variant.visualFoxPro ? uint32_t(recordLength) : 0;
    record.length = uint8_t(length & 0xFF);
    record.decimals = uint8_t(type == 'C' ? (length >> 8) : decimals);
    recordLength += length;
    if (recordLength > 0xFFFF) return DBERR_INVALID_DEFINITION;
  }

  const size_t headerLength = sizeof(TableHeaderRecord) + records.size() * sizeof(FieldDescriptorRecord) + 1 +
                              (variant.visualFoxPro ? kVisualFoxProBacklink : 0);
  TableHeaderRecord top;
  std::memset(&top, 0, sizeof top);
  top.version = hasMemoFields ? variant.memoVersion : variant.plainVersion;
  StampLastUpdate(top);
  top.recordCount = 0;
  top.headerLength = uint16_t(headerLength);
  top.recordLength = uint16_t(recordLength);
  top.tableFlags = variant.visualFoxPro && hasMemoFields ? 0x02 : 0x00;
  top.codePage = kCodePageWindows1252;

  header.assign(headerLength, 0);
  std::memcpy(header.data(), &top, sizeof top);
  std::memcpy(header.data() + sizeof top, records.data(), records.size() * sizeof(FieldDescriptorRecord));
  header[sizeof top + records.size() * sizeof(FieldDescriptorRecord)] = kHeaderTerminator;
  return 0;
}

void StampLastUpdate(TableHeaderRecord& header) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  header.updateYear = uint8_t(local.tm_year);  // years since 1900, as the format counts them
  header.updateMonth = uint8_t(local.tm_mon + 1);
  header.updateDay = uint8_t(local.tm_mday);
}

}  // namespace tablelib
