// libFuzzer target: a table and its memo file from arbitrary bytes, read through the library's
// interface (every field of every record, every memo), then the memo-write oracle: one record
// gets a new memo, and after the table is opened again that memo reads as written and every
// memo that read before reads the same.
//
// Input: byte 0 chooses the memo file (bit 0: ".fpt", else ".dbt") and the record to write
// (the other bits); bytes 1-2 the table's length (little-endian); then the table's bytes and
// the memo file's bytes.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FuzzScratch.h"
#include "kr8db32.h"

namespace {

constexpr int32_t kMostRecords = 200;

struct MemoRead {
  int32_t status;
  std::string text;
};
using MemoKey = std::pair<int32_t, int32_t>;  // record, field

// Every memo of the first records, by record and field; reads every other field on the way.
std::map<MemoKey, MemoRead> readTable(int32_t handle, int32_t& records, std::vector<int32_t>& memoFields) {
  std::map<MemoKey, MemoRead> memos;
  DBRecordInfo info{};
  records = 0;
  memoFields.clear();
  if (_DBGetRecordInfo(handle, &info) < 0 || _DBGetRecordCount(handle, &records) < 0) return memos;
  if (records > kMostRecords) records = kMostRecords;
  std::vector<DBFieldDescription> fields(size_t(info.fieldCount > 0 ? info.fieldCount : 0));
  int32_t longest = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    _DBGetFieldDescription(handle, int32_t(i), &fields[i]);
    if (fields[i].type == 'M') memoFields.push_back(int32_t(i));
    if (fields[i].length > longest) longest = fields[i].length;
  }
  // One area for every field: a table may name two fields alike, and a read by name answers
  // the value of whichever field the library takes the name for.
  std::vector<char> area(DBValueAreaSize(longest));
  char name[12];
  for (int32_t n = 1; n <= records; ++n) {
    if (_DBGetRecord(handle, n) < 0) continue;
    _DBIsRecordDeleted(handle);
    for (size_t i = 0; i < fields.size(); ++i) {
      // Asking the field's name by its position first makes the read by name take this field,
      // so its value fits its own length, whatever other field shares the name.
      if (_DBGetFieldName(handle, name, int32_t(i)) < 0) continue;
      for (auto read : {_DBGetNamedStr, _DBGetNamedData}) {
        int32_t length = read(handle, name, area.data());
        if (length >= 0 && size_t(length) >= DBValueAreaSize(fields[i].length)) abort();  // another field's value
      }
    }
    for (int32_t field : memoFields) {
      MemoRead read{_DBGetMemo(handle, field, nullptr, 0), std::string()};
      if (read.status > 0) {
        read.text.resize(size_t(read.status) + 1);
        _DBGetMemo(handle, field, &read.text[0], read.status + 1);
        read.text.resize(size_t(read.status));
      }
      memos[{n, field}] = read;
    }
  }
  return memos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const bool foxPro = data[0] & 1;
  const size_t tableLength = size_t(data[1]) | size_t(data[2]) << 8;
  if (3 + tableLength > size) return 0;
  static bool initialised = (_SCInitialize(20, 3), _SCSetLockRetryCount(0), true);
  (void)initialised;
  const FuzzScratch& scratch = FuzzScratch::holding("t.dbf", data + 3, tableLength);
  const std::string table = scratch.file("t.dbf");
  scratch.write(foxPro ? "t.fpt" : "t.dbt", data + 3 + tableLength, size - 3 - tableLength);

  int32_t handle = 0;
  _DBOpenFile(&handle, table.c_str(), DB_OPEN_BASE + 6);
  if (handle <= 0) return 0;
  int32_t records = 0;
  std::vector<int32_t> memoFields;
  std::map<MemoKey, MemoRead> before = readTable(handle, records, memoFields);
  if (records == 0 || memoFields.empty()) {
    _DBCloseFile(handle);
    return 0;
  }
  // The oracle: a new memo for one record.
  const int32_t record = 1 + int32_t(data[0] >> 1) % records;
  const int32_t field = memoFields.front();
  const std::string text = "memo written by the fuzz target " + std::to_string(size) + std::string(size % 700, 'm');
  bool written = _DBGetRecord(handle, record) >= 0 && _DBPutMemo(handle, field, text.data(), int32_t(text.size())) >= 0;
  int32_t number = record;
  written = written && _DBPutRecord(handle, &number, DB_REWRITE_RECORD) >= 0;
  _DBCloseFile(handle);

  handle = 0;
  _DBOpenFile(&handle, table.c_str(), DB_OPEN_BASE + 6);
  if (handle <= 0) abort();  // it opened before the write
  int32_t recordsAfter = 0;
  std::map<MemoKey, MemoRead> after = readTable(handle, recordsAfter, memoFields);
  _DBCloseFile(handle);
  for (const auto& [key, read] : before) {
    const MemoRead& now = after[key];
    if (written && key == MemoKey{record, field}) {
      if (now.status < 0 || now.text != text) abort();  // the memo just written is lost
    } else if (read.status >= 0 && (now.status != read.status || now.text != read.text)) {
      abort();  // another memo changed
    }
  }
  return 0;
}
