#include "DelimetedObject.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "CSVLineFormat.h"

namespace {

size_t CountQuotes(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '"')); }

}  // namespace

DelimetedObject::DelimetedObject() = default;

DelimetedObject::~DelimetedObject() = default;

int16_t DelimetedObject::CountFields(const std::string& record, char delimiter) {
  bool inside = false;
  int32_t separators = 0;
  for (char c : record) {
    if (c == '"')
      inside = !inside;
    else if (!inside && c == delimiter)
      ++separators;
  }
  return int16_t(std::min<int32_t>(separators + 1, std::numeric_limits<int16_t>::max()));
}

bool DelimetedObject::ReadWholeRecord(std::string& record) {
  if (!ReadLine(record)) return false;
  size_t quotes = CountQuotes(record);
  std::string more;
  while (quotes % 2 == 1) {
    if (!ReadLine(more)) {
      if (HasFailedRead()) return false;
      // A quote left open at the end of the file: the record is what there is.
      SetEndOfFile(0);
      break;
    }
    quotes += CountQuotes(more);
    record += more;
  }
  return true;
}

int16_t DelimetedObject::OpenRead(const char* path) {
  // Opening closes a file already open, which puts the delimiter back to ','.
  const char delimiter = GetDelimiter();
  if (!OpenFile(path, "r")) return 0;
  SetDelimiter(delimiter);
  std::string first;
  if (!ReadWholeRecord(first) && HasFailedRead()) {
    CloseFile();
    SetError(kReadFailed);
    return 0;
  }
  if (AllocFields(CountFields(first, delimiter)) != 1) {
    CloseFile();
    SetError(kOutOfMemory);
    return kOutOfMemory;
  }
  // The first record is read again as the first record, without a byte order mark.
  Seek(TextStart(first), kFromStart);
  SetEndOfFile(0);
  return 1;
}

bool DelimetedObject::ReadRecord() {
  if (!ReadWholeRecord(m_line)) return false;
  NoteRecordRead(m_line.size());
  const char delimiter = GetDelimiter();
  CSVLineFormat::TrimLineEnd(m_line, delimiter);
  // One place more than the fields counted: a longer record's surplus lands there, unused.
  const int16_t count = GetFieldCount();
  m_values.assign(size_t(count) + 1, std::string());
  CSVLineFormat::SplitFields(m_line, delimiter, m_values);
  for (int16_t i = 0; i < count; ++i) {
    TextFieldSlot* slot = Slot(i);
    const std::string& value = m_values[size_t(i)];
    slot->text = value.empty() ? nullptr : value.c_str();
    slot->width = uint16_t(std::min<size_t>(value.size(), std::numeric_limits<uint16_t>::max()));
  }
  return true;
}

const char* DelimetedObject::GetField(int16_t index) {
  const TextFieldSlot* slot = GetFieldSlot(index);
  if (!slot || !slot->text) return CopyFieldText(nullptr, 0);
  const std::string& value = m_values[size_t(index)];
  return CopyFieldText(value.data(), value.size());
}

int16_t DelimetedObject::PutField(int16_t index, const char* text, char /*type*/) {
  if (index > 0) m_pendingLine += GetDelimiter();
  m_pendingLine += '"';
  for (const char* c = text ? text : ""; *c; ++c) {
    m_pendingLine += *c;
    if (*c == '"') m_pendingLine += '"';
  }
  m_pendingLine += '"';
  return 1;
}
