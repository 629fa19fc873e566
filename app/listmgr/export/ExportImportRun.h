// The record work of the export and list-format import, one record a call, with no window of
// its own: the progress screen dBExportImportProc chains the calls through posted messages,
// and a benchmark or test can drive them directly.
//
// Export writes a temporary file beside the chosen one and renames it over that file only when
// every record was written; a cancel or a failed write removes it, so an older file at the
// target stays as it was. The list, its settings file and its memo file are refused as
// targets. Import appends the other file's records to the list: dBase-family and ADO sources
// by field name (memo texts copied), delimited sources by position, fixed-length sources by
// the list's field widths. A value the list's field refuses stays blank and is counted; a
// record the list does not take or a failed write ends the run with a message.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ExportNthOptions.h"
#include "FieldDescriptor.h"
#include "RandomRecordOrder.h"

class FileObject;
class FieldList;
class SortKit;

class ExportImportRun {
 public:
  enum Mode : int16_t { kImportMode = 3, kExportMode = 4 };
  enum ImportKind : int32_t {
    kNoImportKind = -1,
    kImportByName = 0,
    kImportCommaByPosition = 1,
    kImportTabByPosition = 2,
    kImportFixedByOffset = 3,
  };
  static constexpr uint16_t kNoSourceField = 0xFFFF;
  // The walk-sequence sort key: the ZIP, the carrier route and the walk sequence, then the
  // record's index in digits, which the sorted key hands back; the key's other bytes are zero
  // and take no part in the order.
  static constexpr int32_t kSortKeyLength = 80;
  static constexpr int32_t kKeyZipWidth = 5;
  static constexpr int32_t kKeyRouteWidth = 4;
  static constexpr int32_t kKeyWalkWidth = 4;
  static constexpr int32_t kKeyIndexOffset = kKeyZipWidth + kKeyRouteWidth + kKeyWalkWidth;
  static constexpr int32_t kKeyIndexDigits = 20;
  static constexpr int32_t kKeyOrderedLength = kKeyIndexOffset + kKeyIndexDigits;
  static_assert(kKeyOrderedLength <= kSortKeyLength, "the ordered part fits the sort key");

  ExportImportRun();
  ~ExportImportRun();
  ExportImportRun(const ExportImportRun&) = delete;
  ExportImportRun& operator=(const ExportImportRun&) = delete;

  // Creates the export's (temporary) output with the descriptors, sized as an export writes
  // them; false with the reason in GetFailure. sourceFields, when given, holds the list field
  // of each descriptor; without it each descriptor takes the list field of its (cut) name.
  bool SetupSelectiveExport(FileObject& list, const ExportNthOptions& options, const FieldDescriptor* descriptors,
                            int32_t count, const int16_t* sourceFields = nullptr);
  // Opens the import file and chooses how its fields reach the list's; false when it does not
  // open.
  bool SetupImport(FileObject& list, const char* path);

  // Counts, the gauge's total and untrimmed reading for the rest of the run.
  void Begin();

  // Walk-sequence order: the sort phase sends one key a call (false at the end of the list or
  // when the sort refuses a key, GetFailure then says so); EndSorting starts the export phase.
  bool StartSorting();
  bool SendSortKey();
  void EndSorting();

  // One record; false ends the run (the end, or a failure when GetFailure is not empty).
  bool ProcessRecord();

  // Ends the run. An export that ran to its end replaces the target with its output; a
  // stopped or failed one removes its output. A completed import closes the list, opens it
  // again and puts its field map back; a stopped one leaves the list open as it is.
  // False when the end itself failed (GetFailure says why).
  bool Finish(bool stopped);

  // The standard form of a descriptor for the export's output: lengths within what the
  // formats hold, N/F decimals at most length - 2, the name cut to 11 characters (a dBase
  // output's to 10, a repeated one ending in a number).
  static FieldDescriptor ExportDescriptor(const FieldDescriptor& field);
  // The walk-sequence key of one record: ZIP zero-filled to 5, carrier route and walk sequence
  // right-aligned in 4, the record index in 20 digits; blanks and punctuation removed first.
  static std::string WalkSequenceKey(const char* zip, const char* route, const char* walk, int32_t index);
  // The sort engine's command for a work folder; a folder that would read as further options
  // (one holding " -") is replaced by the temporary folder.
  static std::string SortCommand(const char* listPath);
  // Where an export to target is written until it is complete; a further attempt gives a
  // further name beside it.
  static std::string TemporaryPathFor(const char* target, int32_t attempt = 0);

  Mode GetMode() const { return m_nMode; }
  bool IsExport() const { return m_nMode == kExportMode; }
  bool IsWalkSequence() const { return IsExport() && m_options.selection == kSelectWalkSequence; }
  ImportKind GetImportKind() const { return m_nImportKind; }
  bool ShowsPercent() const {
    return m_nMode == kImportMode &&
           (m_nImportKind == kImportCommaByPosition || m_nImportKind == kImportTabByPosition);
  }
  int32_t GetPercent();
  int32_t GetTotal() const { return m_nTotal; }
  int32_t GetProcessed() const { return m_nProcessed; }
  int32_t GetExported() const { return m_nExported; }
  int32_t GetMatched() const { return m_nMatched; }
  int32_t GetRefusedValues() const { return m_nRefusedValues; }
  int32_t GetOutputSubtype() const { return m_nOutputSubtype; }
  const ExportNthOptions& GetOptions() const { return m_options; }
  const std::string& GetFailure() const { return m_failure; }
  const std::vector<FieldDescriptor>& GetDescriptors() const { return m_descriptors; }
  const uint16_t* GetImportMap() const { return m_importMap; }

 private:
  bool Fail(const std::string& message);
  bool ExportNext(bool& write);
  bool ImportNext(bool& write);
  bool NextSortedRecord(int32_t& record);
  bool CopyExportFields();
  bool CopyImportFields();
  // The value of the source field (memo texts whole, cut to limit); false when unreadable.
  bool ReadValue(FileObject& file, int16_t index, std::string& value, size_t limit);
  // Writes one value; a refused value is counted and left blank, a failed write fails.
  bool WriteValue(FileObject& file, int16_t index, const char* value);
  bool IsTableFile(FileObject& file);
  bool RefusesTarget(const char* target);
  bool ClaimTemporary();
  void RemoveOutput();
  bool ReplaceTarget();

  Mode m_nMode = kExportMode;
  ExportNthOptions m_options{};
  std::vector<FieldDescriptor> m_descriptors;  // count + 1, the last zeroed
  std::vector<int16_t> m_exportSource;         // list field of each output field, -1 none
  std::unique_ptr<SortKit> m_pSortKit;
  FileObject* m_pList = nullptr;
  std::unique_ptr<FileObject> m_pOther;  // export: the output; import: the import file
  FileObject* m_pSource = nullptr;
  FileObject* m_pTarget = nullptr;
  FieldList* m_pFieldList = nullptr;
  uint16_t m_importMap[256];
  std::string m_otherPath;     // export: the chosen target; import: the import file
  std::string m_temporaryPath;  // export: where the output is written
  bool m_bOutputMemo = false;   // export: a memo file beside the output is ours
  std::string m_listPath;
  ImportKind m_nImportKind = kNoImportKind;
  int32_t m_nOutputSubtype = 0;
  int32_t m_nMatched = 0;
  int32_t m_nSourceFieldCount = 0;
  int32_t m_nTargetFieldCount = 0;
  int32_t m_nTotal = 0;
  int32_t m_nProcessed = 0;
  int32_t m_nNthCounter = 0;
  int32_t m_nRandomTaken = 0;
  int32_t m_nExported = 0;
  int32_t m_nRefusedValues = 0;
  RandomRecordOrder m_order;
  std::string m_failure;
};
