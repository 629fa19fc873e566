/*
 * Reads records of a catalogued table through a subfile handle and cuts them into fields, with one
 * path for fixed-length records and one for variable-length lines. A read puts the bytes in the
 * caller's buffer; the field functions then work on that buffer alone and never touch the handle.
 * Variable lines store no field positions, so both field functions walk the line from its start
 * with a cursor, through one shared step that checks each length before anything is copied.
 */
#include "CanadaTableFile.h"

#include <cstdio>
#include <cstring>

namespace {

// The extent of one kind-3 field inside its line. False when the field's length byte is out of
// its range or the field runs past the line; `badLength` then holds the length read.
struct FieldExtent {
  size_t offset;
  size_t length;
};

// The cursor moves only on success and then never passes recordLength, so the subtraction in the
// length check cannot wrap. A counted field "3ABC" at cursor 0 gives offset 1, length 3 and cursor
// 4.
bool NextField(const FieldDescriptor& field, const char* record, size_t recordLength, size_t* cursor,
               FieldExtent* extent, int* badLength) {
  *badLength = 0;
  size_t offset = *cursor;
  size_t length;
  if (IsCountedField(field)) {
    if (offset >= recordLength) {
      *badLength = -1;
      return false;
    }
    int count = static_cast<unsigned char>(record[offset]) - '0';
    if (count < 0 || count > field.width) {
      *badLength = count;
      return false;
    }
    ++offset;
    length = size_t(count);
  } else {
    length = size_t(field.width);
  }
  if (length > recordLength - offset) {
    *badLength = int(length);
    return false;
  }
  extent->offset = offset;
  extent->length = length;
  *cursor = offset + length;
  return true;
}

// The record's line without its line feed.
size_t LineLength(const char* record) {
  size_t length = std::strlen(record);
  if (length > 0 && record[length - 1] == '\n') --length;
  return length;
}

void CopyBounded(char* out, size_t outSize, const char* from, size_t length) {
  if (outSize == 0) return;
  if (length > outSize - 1) length = outSize - 1;
  std::memcpy(out, from, length);
  out[length] = '\0';
}

}  // namespace

int TableReadRecord(SubfileHandle* handle, const TableDescriptor* descriptor, long recordNumber, char* buffer,
                    size_t bufferSize) {
  if (!handle || !descriptor || !buffer || bufferSize == 0 || recordNumber < 0) return -1;
  if (descriptor->kind == kTableFixed) {
    // A buffer shorter than the record takes just the record's beginning, and no null is added.
    // With 80-byte records, record 3 starts at byte 160.
    size_t length = bufferSize < size_t(descriptor->recordLength) ? bufferSize : size_t(descriptor->recordLength);
    if (recordNumber > 0 && ContainerSeek(handle, int64_t(recordNumber - 1) * descriptor->recordLength, 0) != 0) {
      std::fputs("positioning for table read\n", stderr);
      return -1;
    }
    return ContainerRead(buffer, 1, length, handle) == length ? 0 : -1;
  }
  if (descriptor->kind == kTableVariable) {
    int granularity = descriptor->granularity > 0 ? descriptor->granularity : 1;
    // Number 0 is refused here, unlike for fixed records. With granularity 4, record 3 starts at
    // byte 8.
    if (recordNumber < 1 || ContainerSeek(handle, int64_t(recordNumber - 1) * granularity, 0) != 0) {
      std::fputs("positioning for table read\n", stderr);
      return -1;
    }
    int limit = bufferSize > 0x7FFFFFFF ? 0x7FFFFFFF : int(bufferSize);
    return ContainerGets(buffer, limit, handle) ? 0 : -1;
  }
  return 0;
}

int TableGetField(const TableDescriptor* descriptor, int field, const char* record, char* out, size_t outSize) {
  if (!descriptor || !record || !out || outSize == 0 || field < 0 || field >= TableFieldCount(descriptor)) return -1;
  if (descriptor->kind == kTableFixed) {
    const FieldDescriptor& wanted = descriptor->fields[field];
    // A fixed field is refused, not cut, when out lacks room for its width and the null. Position
    // 5 with width 3 copies the bytes at offsets 4 to 6.
    if (outSize < size_t(wanted.width) + 1) return -1;
    if (size_t(wanted.position - 1 + wanted.width) > size_t(descriptor->recordLength)) return -1;
    std::memcpy(out, record + wanted.position - 1, size_t(wanted.width));
    out[wanted.width] = '\0';
    return 0;
  }
  size_t recordLength = LineLength(record);
  size_t cursor = 0;
  FieldExtent extent{};
  int badLength = 0;
  // Field 2 is reached by stepping over fields 0 and 1, so a fault in an earlier field fails this
  // call too.
  for (int i = 0; i <= field; ++i)
    if (!NextField(descriptor->fields[i], record, recordLength, &cursor, &extent, &badLength)) return -1;
  CopyBounded(out, outSize, record + extent.offset, extent.length);
  return 0;
}

int TableSplitRecord(const TableDescriptor* descriptor, const char* record, char** outs, int lastField,
                     size_t outSize) {
  if (!descriptor || !record || !outs || outSize == 0 || descriptor->kind != kTableVariable) return 0;
  int last = TableFieldCount(descriptor) - 1;
  if (lastField < last) last = lastField;
  // Emptied first, so that the fields after a fault come back as empty strings and not as the
  // caller's old text.
  for (int i = 0; i <= last; ++i) outs[i][0] = '\0';
  size_t recordLength = LineLength(record);
  size_t cursor = 0;
  for (int i = 0; i <= last; ++i) {
    FieldExtent extent{};
    int badLength = 0;
    if (!NextField(descriptor->fields[i], record, recordLength, &cursor, &extent, &badLength)) {
      std::fprintf(stderr, "bad length byte=%d tbl=%s elem=%s\n", badLength, descriptor->name,
                   descriptor->fields[i].name);
      break;
    }
    CopyBounded(outs[i], outSize, record + extent.offset, extent.length);
  }
  return 0;
}
