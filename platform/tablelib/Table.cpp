#include "Table.h"

#include <sys/stat.h>
#include <strings.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "FieldText.h"
#include "RangeLock.h"
#include "kr8db32.h"
#include "winpath.h"

namespace tablelib {
namespace {

constexpr size_t kWindowBytes = 64 * 1024;
constexpr size_t kPendingBytes = 64 * 1024;
constexpr size_t kMaxHeaderBytes = 0xFFFF;

}  // namespace

int32_t Table::Open(const char* path, int32_t mode, std::unique_ptr<Table>& table) {
  table.reset();
  if (!path || !*path) return DBERR_INVALID_ARGUMENT;
  if (mode != DB_OPEN_PROBE && (mode & 0xFF) == 0) return DBERR_NOT_A_TABLE;
  std::unique_ptr<Table> opened(new Table());
  opened->hostPath_ = win32::hostPath(path);
  if (opened->hostPath_.empty()) return DBERR_OPEN_FAILED;
  opened->fd_ = FileDescriptor(::open(opened->hostPath_.c_str(), O_RDONLY | O_CLOEXEC));
  if (!opened->fd_.valid()) return DBERR_OPEN_FAILED;
  struct stat status {};
  if (fstat(opened->fd_.get(), &status) != 0 || !S_ISREG(status.st_mode)) return DBERR_OPEN_FAILED;

  // A writer appends its records and then raises the header's count, both under the header's
  // lock: read between the two, the count would run past the file's length and the table
  // would look cut short. The shared lock keeps the length and the header of one moment.
  RangeLock headerLock(opened->fd_.get(), 0, sizeof(TableHeaderRecord), RangeLock::Kind::Shared);
  if (int32_t locked = headerLock.acquire(LockRetries())) return locked;
  if (fstat(opened->fd_.get(), &status) != 0) return DBERR_OPEN_FAILED;
  const uint64_t fileSize = uint64_t(status.st_size);
  std::vector<uint8_t> header(size_t(fileSize < kMaxHeaderBytes ? fileSize : kMaxHeaderBytes));
  size_t got = header.empty() ? 0 : opened->fd_.readUpTo(header.data(), header.size(), 0);
  headerLock.release();
  if (got < sizeof(TableHeaderRecord)) return DBERR_CORRUPT_HEADER;
  if (int32_t status = ParseTableHeader(header.data(), got, fileSize, opened->layout_)) return status;
  std::memcpy(&opened->header_, header.data(), sizeof opened->header_);

  opened->recordCount_ = opened->recordsOnDisk_ = opened->layout_.recordCount;
  opened->buffer_.assign(size_t(opened->layout_.recordLength), ' ');
  opened->ClearBuffer();

  int32_t result = 0;
  const MemoStyle style = MemoStyleOf(opened->layout_.version, opened->layout_.hasMemoFields);
  if (style != MemoStyle::None) {
    // ACT and GoldMine tables (0x03 with memo fields) may keep either memo file.
    result = opened->memo_.Open(win32::hostPath(MemoFile::PathFor(path, style).c_str()), style);
    if (result == DBERR_MEMO_MISSING && opened->layout_.version == 0x03)
      result = opened->memo_.Open(win32::hostPath(MemoFile::PathFor(path, MemoStyle::FoxPro).c_str()), MemoStyle::FoxPro);
    if (result != 0 && result != DBERR_MEMO_MISSING) return result;
    // A memo written now would start a new memo file under the records' old block numbers.
    opened->memoMissing_ = result == DBERR_MEMO_MISSING;
  }
  if (opened->layout_.cutShort) result = DBERR_TABLE_CUT_SHORT;
  table = std::move(opened);
  return result;
}

int32_t Table::Create(const char* path, const DBFieldDescription* fields, int32_t fieldCount, int32_t typeCode) {
  if (!path || !*path) return DBERR_INVALID_ARGUMENT;
  const bool replace = (typeCode & DB_CREATE_REPLACE) != 0;
  CreateVariant variant;
  if (!CreateVariantOf(typeCode & ~DB_CREATE_REPLACE, variant)) return DBERR_INVALID_ARGUMENT;
  std::vector<uint8_t> header;
  bool hasMemoFields = false;
  if (int32_t status = BuildTableHeader(fields, fieldCount, variant, header, hasMemoFields)) return status;
  header.push_back(kEndOfFile);

  const std::string host = win32::hostPathForNewName(path);
  if (host.empty()) return DBERR_CREATE_FAILED;
  FileDescriptor fd(::open(host.c_str(), CreateFlags(replace), 0666));
  if (!fd.valid()) return DBERR_CREATE_FAILED;
  const MemoStyle style = variant.memoStyle;
  bool made = !hasMemoFields ||
              MemoFile::Create(win32::hostPathForNewName(MemoFile::PathFor(path, style).c_str()), style, replace) == 0;
  made = made && fd.writeAt(header.data(), header.size(), 0);
  // A table this call made new goes again when its memo file could not be made beside it.
  if (!made && !replace) ::unlink(host.c_str());
  return made ? 0 : DBERR_CREATE_FAILED;
}

Table::~Table() { Flush(); }

int32_t Table::MakeWritable() {
  if (writable_) return 0;
  if (memoMissing_) return DBERR_READ_ONLY;
  FileDescriptor fd(::open(hostPath_.c_str(), O_RDWR | O_CLOEXEC));
  if (!fd.valid()) return DBERR_READ_ONLY;
  fd_ = std::move(fd);
  writable_ = true;
  return 0;
}

int32_t Table::FieldIndex(const char* name) const {
  if (!name) return -1;
  const auto& fields = layout_.fields;
  if (nameHint_ >= 0 && size_t(nameHint_) < fields.size() && std::strcmp(fields[size_t(nameHint_)].name, name) == 0)
    return nameHint_;
  for (size_t i = 0; i < fields.size(); ++i)
    if (std::strcmp(fields[i].name, name) == 0) return int32_t(i);
  for (size_t i = 0; i < fields.size(); ++i)
    if (strcasecmp(fields[i].name, name) == 0) return int32_t(i);
  return -1;
}

int32_t Table::LoadRecord(int32_t number, uint8_t* destination) {
  const size_t length = size_t(layout_.recordLength);
  if (pendingCount_ && number >= pendingFirst_ && number < pendingFirst_ + pendingCount_) {
    std::memcpy(destination, pending_.data() + size_t(number - pendingFirst_) * length, length);
    return 0;
  }
  if (!(windowCount_ && number >= windowFirst_ && number < windowFirst_ + windowCount_)) {
    int32_t count = int32_t(kWindowBytes / length);
    if (count < 1) count = 1;
    if (count > recordsOnDisk_ - number + 1) count = recordsOnDisk_ - number + 1;
    if (count < 1) return DBERR_READ_FAILED;
    window_.resize(size_t(count) * length);
    windowCount_ = 0;
    size_t got = fd_.readUpTo(window_.data(), window_.size(), RecordOffset(number));
    if (got < length) return DBERR_READ_FAILED;
    windowFirst_ = number;
    windowCount_ = int32_t(got / length);
  }
  std::memcpy(destination, window_.data() + size_t(number - windowFirst_) * length, length);
  return 0;
}

int32_t Table::ReadRecord(int32_t number) {
  if (number > recordCount_) {
    endOfFile_ = true;
    return DBERR_END_OF_FILE;
  }
  if (number < 1) return DBERR_RECORD_RANGE;
  if (int32_t status = LoadRecord(number, buffer_.data())) return status;
  current_ = number;
  endOfFile_ = false;
  return 0;
}

int32_t Table::GetText(int32_t index, char* output, bool dateAsInterface) const {
  if (index < 0 || size_t(index) >= layout_.fields.size() || !output) return DBERR_FIELD_NOT_FOUND;
  const FieldLayout& field = layout_.fields[size_t(index)];
  const uint8_t* stored = buffer_.data() + field.offset;
  size_t length = dateAsInterface && field.type == 'D' && field.length == 8 ? DateToInterface(stored, output)
                                                                            : DecodeStoredText(field, stored, output);
  return int32_t(length);
}

int32_t Table::PutText(int32_t index, const char* value) {
  if (index < 0 || size_t(index) >= layout_.fields.size()) return DBERR_FIELD_NOT_FOUND;
  const FieldLayout& field = layout_.fields[size_t(index)];
  if (field.isMemo()) return DBERR_INVALID_VALUE;
  // Encoded aside first, so a refused value leaves the buffer as it was.
  std::vector<uint8_t> stored(size_t(field.length));
  if (int32_t status = EncodeFieldText(field, value, stored.data())) return status;
  std::memcpy(buffer_.data() + field.offset, stored.data(), stored.size());
  return 0;
}

void Table::ClearBuffer() {
  buffer_[0] = kActiveMark;
  for (const FieldLayout& field : layout_.fields) BlankField(field, buffer_.data() + field.offset);
}

int32_t Table::PutRecord(int32_t& number, int32_t flag) {
  if (flag == DB_APPEND_RECORD) {
    if (recordCount_ == INT32_MAX) return DBERR_WRITE_FAILED;
    int32_t next = recordCount_ + 1;
    if (int32_t status = StoreRecord(next, buffer_.data())) return status;
    number = current_ = next;
    return 0;
  }
  if (flag != DB_REWRITE_RECORD) return DBERR_INVALID_ARGUMENT;
  if (number < 1 || number > recordCount_) return DBERR_RECORD_RANGE;
  if (int32_t status = StoreRecord(number, buffer_.data())) return status;
  current_ = number;
  return 0;
}

int32_t Table::SetMark(int32_t number, bool deleted) {
  if (number < 1 || number > recordCount_) return DBERR_RECORD_RANGE;
  std::vector<uint8_t> record(buffer_.size());
  if (int32_t status = LoadRecord(number, record.data())) return status;
  record[0] = deleted ? kDeletedMark : kActiveMark;
  if (int32_t status = StoreRecord(number, record.data())) return status;
  if (number == current_) buffer_[0] = record[0];
  return 0;
}

int32_t Table::StoreRecord(int32_t number, const uint8_t* source) {
  if (int32_t status = MakeWritable()) return status;
  const size_t length = size_t(layout_.recordLength);
  if (number <= recordsOnDisk_) return WriteThrough(number, source);
  if (pendingCount_ && number >= pendingFirst_ && number < pendingFirst_ + pendingCount_) {
    std::memcpy(pending_.data() + size_t(number - pendingFirst_) * length, source, length);
    return 0;
  }
  // Only the next record can be appended: every record beyond the file's count is gathered.
  if (number != recordCount_ + 1) return DBERR_RECORD_RANGE;
  // What is gathered goes first, so that a failed write never leaves this record half taken.
  if (pendingCount_ && pending_.size() + length > kPendingBytes)
    if (int32_t status = Flush()) return status;
  if (pendingCount_ == 0) pendingFirst_ = number;
  pending_.insert(pending_.end(), source, source + length);
  ++pendingCount_;
  recordCount_ = number;
  return 0;
}

int32_t Table::WriteThrough(int32_t number, const uint8_t* source) {
  const size_t length = size_t(layout_.recordLength);
  RangeLock lock(fd_.get(), RecordOffset(number), length);
  if (int32_t status = lock.acquire(LockRetries())) return status;
  if (!fd_.writeAt(source, length, RecordOffset(number))) return DBERR_WRITE_FAILED;
  lock.release();
  if (windowCount_ && number >= windowFirst_ && number < windowFirst_ + windowCount_)
    std::memcpy(window_.data() + size_t(number - windowFirst_) * length, source, length);
  RangeLock headerLock(fd_.get(), 0, sizeof(TableHeaderRecord));
  if (int32_t status = headerLock.acquire(LockRetries())) return status;
  int32_t inFile = 0;
  if (int32_t status = RecordsInFile(inFile)) return status;
  return UpdateHeader(inFile > recordsOnDisk_ ? inFile : recordsOnDisk_);
}

int32_t Table::RecordsInFile(int32_t& count) const {
  uint32_t stored = 0;
  if (!fd_.readAt(&stored, sizeof stored, offsetof(TableHeaderRecord, recordCount))) return DBERR_READ_FAILED;
  const int64_t size = fd_.size();
  if (size < 0) return DBERR_READ_FAILED;
  const uint64_t header = uint64_t(layout_.headerLength);
  const uint64_t whole = uint64_t(size) > header ? (uint64_t(size) - header) / uint64_t(layout_.recordLength) : 0;
  uint64_t records = stored < whole ? stored : whole;
  count = int32_t(records < uint64_t(INT32_MAX) ? records : uint64_t(INT32_MAX));
  return 0;
}

int32_t Table::Flush() {
  if (pendingCount_ == 0) return 0;
  if (int32_t status = MakeWritable()) return status;
  RangeLock headerLock(fd_.get(), 0, sizeof(TableHeaderRecord));
  if (int32_t status = headerLock.acquire(LockRetries())) return status;
  // Another program may have appended since this table last read the count: the gathered
  // records go after whatever the file holds now, never over it.
  int32_t inFile = 0;
  if (int32_t status = RecordsInFile(inFile)) return status;
  const int32_t first = (inFile > recordsOnDisk_ ? inFile : recordsOnDisk_) + 1;
  if (first > INT32_MAX - pendingCount_ + 1) return DBERR_WRITE_FAILED;
  if (first != pendingFirst_) {
    if (current_ >= pendingFirst_) current_ += first - pendingFirst_;
    pendingFirst_ = first;
    recordCount_ = first + pendingCount_ - 1;
  }
  const uint64_t offset = RecordOffset(pendingFirst_);
  RangeLock dataLock(fd_.get(), offset, pending_.size() + 1);
  if (int32_t status = dataLock.acquire(LockRetries())) return status;
  pending_.push_back(kEndOfFile);
  bool written = fd_.writeAt(pending_.data(), pending_.size(), offset);
  pending_.pop_back();
  if (!written) return DBERR_WRITE_FAILED;
  recordsOnDisk_ = recordCount_;
  if (int32_t status = UpdateHeader(recordsOnDisk_)) return status;
  pending_.clear();
  pendingCount_ = 0;
  windowCount_ = 0;
  return 0;
}

int32_t Table::UpdateHeader(int32_t recordCount) {
  TableHeaderRecord updated = header_;
  StampLastUpdate(updated);
  updated.recordCount = uint32_t(recordCount);
  if (std::memcmp(&updated, &header_, sizeof updated) == 0) return 0;
  // Date and record count are bytes 1 to 7.
  if (!fd_.writeAt(reinterpret_cast<const uint8_t*>(&updated) + 1, 7, 1)) return DBERR_WRITE_FAILED;
  header_ = updated;
  return 0;
}

int32_t Table::LastUpdate(char* text, int32_t format) const {
  if (!text) return DBERR_INVALID_ARGUMENT;
  const int year = 1900 + header_.updateYear;
  switch (format) {
    case DB_DATE_SHORT: std::snprintf(text, 11, "%02d/%02d/%02d", header_.updateMonth % 100, header_.updateDay % 100, year % 100); break;
    case DB_DATE_STORED: std::snprintf(text, 11, "%04d%02d%02d", year, header_.updateMonth % 100, header_.updateDay % 100); break;
    case DB_DATE_LONG: std::snprintf(text, 11, "%02d/%02d/%04d", header_.updateMonth % 100, header_.updateDay % 100, year); break;
    default: return DBERR_INVALID_ARGUMENT;
  }
  return 0;
}

const FieldLayout* Table::MemoField(int32_t index) const {
  if (index < 0 || size_t(index) >= layout_.fields.size()) return nullptr;
  const FieldLayout& field = layout_.fields[size_t(index)];
  return field.isMemo() ? &field : nullptr;
}

int32_t Table::GetMemo(int32_t index, std::string& text) const {
  text.clear();
  const FieldLayout* field = MemoField(index);
  if (!field) return index < 0 || size_t(index) >= layout_.fields.size() ? DBERR_FIELD_NOT_FOUND : DBERR_NOT_A_MEMO;
  uint32_t block = 0;
  if (!ReadMemoBlock(*field, buffer_.data() + field->offset, block)) return DBERR_MEMO_CORRUPT;
  if (block == 0) return 0;
  return memo_.Read(block, text);
}

int32_t Table::PutMemo(int32_t index, const char* data, size_t length) {
  const FieldLayout* field = MemoField(index);
  if (!field) return index < 0 || size_t(index) >= layout_.fields.size() ? DBERR_FIELD_NOT_FOUND : DBERR_NOT_A_MEMO;
  uint32_t block = 0;
  if (length > 0) {
    if (!data) return DBERR_INVALID_ARGUMENT;
    if (int32_t status = memo_.Write(data, length, LargestMemoBlock(*field), block, LockRetries())) return status;
  }
  return StoreMemoBlock(*field, block, buffer_.data() + field->offset) ? 0 : DBERR_MEMO_FIELD_NARROW;
}

}  // namespace tablelib
