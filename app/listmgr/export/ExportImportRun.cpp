/*
 * Copies records one at a time, either from a list into a new export file or from another file
 * into the list. A caller runs one of the two setups, then Begin, then ProcessRecord until it
 * returns false, then Finish; a walk sequence export also needs StartSorting, SendSortKey until
 * false and EndSorting before its first record. False from a step means the end or a failure, and
 * m_failure tells them apart. An export is written under a temporary name and takes the target's
 * place in Finish, so a stopped or failed run leaves the old target alone. An import appends
 * straight to the list, which Finish then closes and opens again.
 */
#include "ExportImportRun.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FieldList.h"
#include "FileErrorText.h"
#include "FileObject.h"
#include "KeyText.h"
#include "ListSwapJournal.h"
#include "ParameterObject.h"
#include "PathFunctions.h"
#include "RecordFilterBase.h"
#include "SameFile.h"
#include "SortKit.h"
#include "kr8db32.h"
#include "windows.h"
#include "xBaseObject.h"

namespace {

constexpr int32_t kFixedPlainSubtype = 12;
constexpr int32_t kFixedLinesSubtype = 13;
constexpr int32_t kDelimitedSubtype = 14;
constexpr int32_t kTabSubtype = 15;
constexpr int32_t kZipField = 7, kRouteField = 8, kWalkField = 54;
constexpr size_t kValueLimit = 254;  // what a list field takes
constexpr int kMappedValueSize = 259;

const char kCreateFailed[] = "Export file could not be created";
constexpr const char kExportRunName[] = "export";

// The creation failure, and why when the error code says it plainly.
std::string CreateFailedText(DWORD error, const std::string& target) {
  size_t slash = target.find_last_of("/\\");
  std::string advice = FileErrorText(error, slash == std::string::npos ? std::string() : target.substr(0, slash));
  return advice.empty() ? std::string(kCreateFailed) : std::string(kCreateFailed) + ":\n" + advice;
}
const char kOpenFailed[] = "Can't open import file";
const char kTargetIsList[] = "The list, its settings file and its memo file cannot be export files.";
const char kExportWriteFailed[] = "\nThe export file could not be written.\nNothing was exported.";
const char kImportAppendFailed[] = "\nThe list did not take another record.\nThe import stopped.";
const char kImportWriteFailed[] = "\nA record could not be written into the list.\nThe import stopped.";
const char kSortFailed[] = "\nThe records could not be sorted.\nNothing was exported.";

// Comma and tab files share one subtype; the setup tells them apart by the delimiter it sets. For
// the "all files" choice the extension decides, and 0 means no format is known, which the setup
// refuses.
int32_t SubtypeOfFileType(int16_t type, const char* path) {
  if (type == kExportAllFiles) type = ExportTypeOfExtension(path);
  switch (type) {
    case kExportDbase: return 1;
    case kExportComma:
    case kExportTab: return kDelimitedSubtype;
    case kExportFixed: return kFixedLinesSubtype;
    default: return 0;
  }
}

bool IsTabType(int16_t type, const char* path) {
  return type == kExportTab || (type == kExportAllFiles && ExportTypeOfExtension(path) == kExportTab);
}

// The memo file the table library keeps beside a dBase III table.
std::string MemoPathOf(const std::string& table) {
  size_t slash = table.find_last_of("/\\");
  size_t dot = table.find_last_of('.');
  // A dot before the last slash belongs to a folder name: "/a.b/list" has no extension and gives
  // "/a.b/list.dbt". The case follows the first letter of the extension, so "LIST.DBF" gives
  // "LIST.DBT".
  bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  std::string stem = hasExtension ? table.substr(0, dot) : table;
  bool upper = hasExtension && dot + 1 < table.size() && table[dot + 1] >= 'A' && table[dot + 1] <= 'Z';
  return stem + (upper ? ".DBT" : ".dbt");
}

std::string CutName(const char* name) { return std::string(name ? name : "").substr(0, 11); }

constexpr size_t kTableNameLength = 10;  // what a dBase table's field name holds

// Looks only at the entries before the given one, which already have their final names.
bool NameTaken(const std::vector<FieldDescriptor>& fields, size_t before, const std::string& name) {
  for (size_t j = 0; j < before; ++j)
    if (strcasecmp(fields[j].name, name.c_str()) == 0) return true;
  return false;
}

// A dBase table holds names of at most 10 characters and no two alike (in any case), and
// list fields equal in their first characters would give it two fields of one name, of which
// readers find only the first. A repeated name keeps its start and ends in a number instead
// ("CUSTOMER_N", "CUSTOMER_2").
void MakeTableNamesUnique(std::vector<FieldDescriptor>& fields, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    std::string name = std::string(fields[i].name).substr(0, kTableNameLength);
    for (int number = 2; NameTaken(fields, i, name); ++number) {
      std::string digits = std::to_string(number);
      // The start gets shorter as the number grows, so the name never exceeds 10 characters: 9 are
      // kept before "2", 8 before "10".
      name = std::string(fields[i].name).substr(0, kTableNameLength - digits.size()) + digits;
    }
    // Cleared first, because the new name can be shorter than the old one and would leave its tail
    // behind.
    std::memset(fields[i].name, 0, sizeof fields[i].name);
    std::memcpy(fields[i].name, name.data(), name.size());
  }
}

// Through the layer's path rules, so a name that differs only in case finds the file.
bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

// The map needs a mark of its own for "no source", since 0 is a valid source field.
ExportImportRun::ExportImportRun() { std::fill(std::begin(m_importMap), std::end(m_importMap), kNoSourceField); }

ExportImportRun::~ExportImportRun() {
  // Begin switched trimming off. For an export this is where it is switched on again, as Finish
  // does so only for an import; the list must therefore outlive the run.
  if (m_pSource) m_pSource->SetTrimFields();
  // A run dropped before its end keeps nothing of an export.
  if (IsExport() && m_pOther) {
    m_pOther->Close();
    m_pOther.reset();
    RemoveOutput();
  }
}

// Returns false so that a caller can record the reason and give up in one statement. A later
// failure replaces the earlier text.
bool ExportImportRun::Fail(const std::string& message) {
  m_failure = message;
  return false;
}

// Fits a field to the widths a dBase table allows. A numeric field is held to 19 characters and 15
// decimals, and its decimals to two less than its length, which leaves room for a digit and the
// point: length 5 with 4 decimals becomes 5 with 3, and length 1 gets none. The name is cut so
// that its terminator stays.
FieldDescriptor ExportImportRun::ExportDescriptor(const FieldDescriptor& field) {
  FieldDescriptor out{};
  std::memcpy(out.name, field.name, strnlen(field.name, sizeof out.name - 1));
  out.type = field.type;
  switch (char(field.type)) {
    case 'C': out.length = std::min(field.length, 254); break;
    case 'D': out.length = 8; break;
    case 'F':
    case 'N':
      out.length = std::min(field.length, 19);
      out.decimals = std::max(0, std::min({field.decimals, 15, out.length - 2}));
      break;
    case 'L': out.length = 1; break;
    case 'M': out.length = 10; break;
    default:
      out.length = field.length;
      out.decimals = field.decimals;
  }
  return out;
}

// The name stays in the target's folder and keeps its extension. For "/out/list.dbf" and process
// 4711 the first attempt gives "/out/list~4711.dbf" and attempt 2 gives "/out/list~4711-2.dbf".
std::string ExportImportRun::TemporaryPathFor(const char* target, int32_t attempt) {
  std::string path = target ? target : "";
  size_t slash = path.find_last_of("/\\");
  size_t dot = path.find_last_of('.');
  bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  std::string stem = hasExtension ? path.substr(0, dot) : path;
  std::string extension = hasExtension ? path.substr(dot) : std::string();
  // A stem of its own, so that the output's memo file never lands on another file's.
  std::string number = std::to_string(::getpid());
  if (attempt > 0) number += "-" + std::to_string(attempt);
  return stem + "~" + number + extension;
}

namespace {

// Creates the file only where nothing is, not even a link, so the output never writes through
// a file or link that was there before.
bool CreateNew(const std::string& path) {
  HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(file);
  return true;
}

}  // namespace

bool ExportImportRun::ClaimTemporary() {
  // The output's name and its memo file's are both taken as new files: whatever a killed run
  // or anyone else left at a name is kept, and the next name is tried.
  for (int32_t attempt = 0; attempt < 100; ++attempt) {
    std::string path = TemporaryPathFor(m_otherPath.c_str(), attempt);
    if (!CreateNew(path)) {
      // Only a name already in use is worth another attempt; any other error would meet the next
      // name as well.
      if (::GetLastError() == ERROR_FILE_EXISTS) continue;
      return false;
    }
    if (CreateNew(MemoPathOf(path))) {
      std::string unnoted;
      // Both names are noted in the journal before any data goes into them. If that fails, the two
      // empty files are removed and the claim fails.
      if (!ListSwapJournal::NoteNewFiles(m_otherPath, kExportRunName, {path, MemoPathOf(path)}, unnoted)) {
        ::DeleteFileA(MemoPathOf(path).c_str());
        ::DeleteFileA(path.c_str());
        return false;
      }
      m_temporaryPath = path;
      m_bOutputMemo = true;
      return true;
    }
    DWORD error = ::GetLastError();
    ::DeleteFileA(path.c_str());
    if (error != ERROR_FILE_EXISTS) return false;
  }
  return false;
}

bool ExportImportRun::RefusesTarget(const char* target) {
  // A target that does not exist yet cannot be one of the list's own files.
  if (!Exists(target)) return false;
  const char* listPath = m_pList->GetFileName();
  if (listPath && (IsSameFile(target, listPath) || IsSameFile(target, MemoPathOf(listPath).c_str()))) return true;
  if (listPath) {
    std::string foxMemo = MemoPathOf(listPath);
    // MemoPathOf ends in "DBT" or "dbt", so the last three characters can be exchanged: the list
    // "LIST.DBF" is also checked against "LIST.FPT".
    foxMemo.replace(foxMemo.size() - 3, 3, foxMemo[foxMemo.size() - 3] == 'D' ? "FPT" : "fpt");
    if (IsSameFile(target, foxMemo.c_str())) return true;
  }
  ParameterObject* settings = m_pList->GetParameters();
  return settings && IsSameFile(target, settings->GetPath());
}

bool ExportImportRun::SetupSelectiveExport(FileObject& list, const ExportNthOptions& options,
                                           const FieldDescriptor* descriptors, int32_t count,
                                           const int16_t* sourceFields) {
  m_nMode = kExportMode;
  m_pList = m_pSource = &list;
  m_nExported = m_nRandomTaken = 0;
  m_nTotal = list.GetRecordCount();
  m_options = options;
  m_options.path[sizeof m_options.path - 1] = 0;
  m_otherPath = m_options.path;
  // One entry more than there are fields: the last stays zeroed and closes the array, and
  // CopyExportFields leaves it out of its count.
  m_descriptors.assign(size_t(std::max(count, 0)) + 1, FieldDescriptor{});
  m_exportSource.assign(size_t(std::max(count, 0)), -1);
  for (int32_t i = 0; i < count; ++i) {
    m_descriptors[size_t(i)] = ExportDescriptor(descriptors[i]);
    // Given source fields are taken by index, and one out of range stays -1, which exports an
    // empty value. Without them the first list field with the same first 11 characters is used,
    // compared with case.
    if (sourceFields) {
      int16_t f = sourceFields[i];
      if (f >= 0 && f < list.GetFieldCount()) m_exportSource[size_t(i)] = f;
      continue;
    }
    std::string name = CutName(descriptors[i].name);
    for (int16_t f = 0; f < list.GetFieldCount(); ++f) {
      if (CutName(list.GetFieldName(f)) == name) {
        m_exportSource[size_t(i)] = f;
        break;
      }
    }
  }
  m_nOutputSubtype = SubtypeOfFileType(m_options.fileType, m_options.path);
  // Done after the sources are matched, and on the run's own copies, so a renamed output column
  // still draws from the right list field.
  if (m_nOutputSubtype == 1) MakeTableNamesUnique(m_descriptors, size_t(std::max(count, 0)));
  if (m_nOutputSubtype == 0 || m_otherPath.empty()) return Fail(kCreateFailed);
  if (RefusesTarget(m_options.path)) return Fail(kTargetIsList);
  if (!ClaimTemporary()) return Fail(CreateFailedText(::GetLastError(), m_otherPath));
  auto output = std::make_unique<FileObject>();
  // ClaimTemporary has already created this file, hence the flag that lets Create take over an
  // existing name.
  if (!output->Create(m_temporaryPath.c_str(), m_descriptors.data(), count, m_nOutputSubtype | kReplaceClaimedName)) {
    // Read before the cleanup, whose own calls could change the error code.
    DWORD error = ::GetLastError();
    output->Close();
    RemoveOutput();
    return Fail(CreateFailedText(error, m_otherPath));
  }
  // Only a dBase output with a memo field writes a memo file; the claim on that name goes.
  bool memoField = false;
  for (int32_t i = 0; i < count; ++i) memoField = memoField || m_descriptors[size_t(i)].type == 'M';
  if (m_nOutputSubtype != 1 || !memoField) {
    ::DeleteFileA(MemoPathOf(m_temporaryPath).c_str());
    m_bOutputMemo = false;
  }
  if (m_nOutputSubtype == kDelimitedSubtype) output->SetDelimiter(IsTabType(m_options.fileType, m_options.path) ? '\t' : ',');
  m_pOther = std::move(output);
  m_pTarget = m_pOther.get();
  if (m_options.selection == kSelectRandom) m_order.Build(m_nTotal);
  return true;
}

bool ExportImportRun::SetupImport(FileObject& list, const char* path) {
  m_nMode = kImportMode;
  m_pList = m_pTarget = &list;
  // Path and field list are kept because Finish closes the list and needs both to open it again.
  m_listPath = list.GetFileName() ? list.GetFileName() : "";
  m_pFieldList = list.GetFieldList();
  m_nMatched = 0;
  m_otherPath = path ? path : "";
  auto source = std::make_unique<FileObject>();
  if (!source->Open(m_otherPath.c_str())) return Fail(kOpenFailed);
  std::fill(std::begin(m_importMap), std::end(m_importMap), kNoSourceField);
  int32_t subtype = source->GetFileSubtype();
  // These subtypes have named fields, so list and source are paired by name; the other kinds pair
  // by offset or by position.
  if ((subtype >= 1 && subtype <= 10) || (subtype >= 20 && subtype <= 23)) {
    m_nImportKind = kImportByName;
    int16_t listFields = std::min<int16_t>(list.GetFieldCount(), 256);
    for (int16_t i = 0; i < listFields; ++i) {
      // Field names come in an area the next name overwrites: each is copied first.
      const char* listName = list.GetFieldName(i);
      std::string name = listName ? listName : "";
      for (int16_t s = 0; !name.empty() && s < source->GetFieldCount(); ++s) {
        const char* other = source->GetFieldName(s);
        // Case is ignored and the first source field of that name wins. m_nMatched counts the list
        // fields that found a partner; with none, Begin ends the import before it reads anything.
        if (other && strcasecmp(name.c_str(), other) == 0) {
          m_importMap[i] = uint16_t(s);
          ++m_nMatched;
          break;
        }
      }
    }
  } else if (subtype == kFixedPlainSubtype || subtype == kFixedLinesSubtype) {
    m_nImportKind = kImportFixedByOffset;
  } else if (subtype == kDelimitedSubtype) {
    m_nImportKind = kImportCommaByPosition;
    source->SetDelimiter(',');
  } else if (subtype == kTabSubtype) {
    m_nImportKind = kImportTabByPosition;
    source->SetDelimiter('\t');
  }
  m_pOther = std::move(source);
  m_pSource = m_pOther.get();
  return true;
}

void ExportImportRun::Begin() {
  m_nProcessed = m_nNthCounter = 0;
  m_pSource->Reset();
  m_nSourceFieldCount = m_pSource->GetFieldCount();
  m_pTarget->Reset();
  m_nTargetFieldCount = m_pTarget->GetFieldCount();
  // With a percent display the total is 100 and not a record count, so it cannot serve to find the
  // end of such a source.
  m_nTotal = ShowsPercent() ? 100 : m_pSource->GetRecordCount();
  if (m_nMode == kImportMode && (m_nImportKind == kNoImportKind || (m_nImportKind == kImportByName && m_nMatched == 0)))
    m_nProcessed = m_nTotal;  // nothing matches: nothing is read
  m_pSource->ClearTrimFields();
}

int32_t ExportImportRun::GetPercent() {
  int32_t count = m_pSource->GetRecordCount();
  if (count <= 0) return 0;
  // Multiplied in 64 bits: record 30,000,000 of 40,000,000 gives 3,000,000,000 on the way to 75,
  // more than 32 bits hold.
  return int32_t(int64_t(m_pSource->GetCurrentIndex()) * 100 / count);
}

// Builds the text the sort orders records by: ZIP, route, walk and then the record index. The
// index settles ties in list order and lets NextSortedRecord find the record again. A null part
// counts as blank.
std::string ExportImportRun::WalkSequenceKey(const char* zip, const char* route, const char* walk, int32_t index) {
  char parts[3][kMappedValueSize + 1] = {};
  const char* values[3] = {zip, route, walk};
  for (int i = 0; i < 3; ++i) StripBlanks(values[i] ? values[i] : "", parts[i], sizeof parts[i]);
  // The ZIP's first characters, right-aligned with '0' fill (a three-digit ZIP sorts as if it
  // had its two leading zeros); route and walk right-aligned with blanks.
  std::string zipPart(parts[0], std::min<size_t>(std::strlen(parts[0]), kKeyZipWidth));
  zipPart.insert(0, kKeyZipWidth - zipPart.size(), '0');
  char key[kSortKeyLength + 1];
  // The same number serves as width and precision, so a short route or walk is padded on the left
  // and a long one is cut. Each part thus keeps its columns, on which the sort's column range and
  // the reading of the index rely.
  std::snprintf(key, sizeof key, "%s%*.*s%*.*s%0*ld", zipPart.c_str(), int(kKeyRouteWidth), int(kKeyRouteWidth),
                parts[1], int(kKeyWalkWidth), int(kKeyWalkWidth), parts[2], int(kKeyIndexDigits), long(index));
  return key;
}

// The sort works in the list's own folder. The command is one line in which " -" begins an option,
// so a folder such as "/data/mail -old" would break it; the system's temporary folder is used
// then, and "/tmp" if that has the same trouble or cannot be had.
std::string ExportImportRun::SortCommand(const char* listPath) {
  char folder[MAX_PATH + 1] = {};
  std::strncpy(folder, listPath ? listPath : "", MAX_PATH);
  StripLastPathPart(folder);
  std::string work = GetShortPath(folder);
  if (work.empty()) work = folder;  // no short form: the folder as it is
  if (work.empty()) work = ".";
  if (work.find(" -") != std::string::npos) {
    char temporary[MAX_PATH + 1] = {};
    DWORD length = GetTempPathA(sizeof temporary, temporary);
    work = length > 0 && length < sizeof temporary ? temporary : "/tmp";
    if (work.find(" -") != std::string::npos) work = "/tmp";
  }
  // The sort orders the key's columns up to the end of the record index.
  return "-m 500 -q -w " + work + " -k ' ' '0'-'9' 'A'-'Z' 'a'-'z' -r -c 0-" + std::to_string(kKeyOrderedLength - 1);
}

// Needs the setup to have run, as it uses the list's path and the source. The source is rewound so
// that SendSortKey begins with the first record.
bool ExportImportRun::StartSorting() {
  m_pSortKit = std::make_unique<SortKit>(this);
  if (!m_pSortKit->SetCommand(SortCommand(m_pList->GetFileName()).c_str(), kSortKeyLength)) return Fail(kSortFailed);
  m_nProcessed = 0;
  m_pSource->Reset();
  return true;
}

// Sends the key of one record and is called until it returns false. ReadNext applies the filter,
// so refused records do not reach the sort.
bool ExportImportRun::SendSortKey() {
  if (!m_pSource->ReadNext()) return false;
  char zip[kMappedValueSize + 1] = {}, route[kMappedValueSize + 1] = {}, walk[kMappedValueSize + 1] = {};
  m_pSource->GetMappedFieldFixed(kZipField, zip, kMappedValueSize);
  m_pSource->GetMappedFieldFixed(kRouteField, route, kMappedValueSize);
  m_pSource->GetMappedFieldFixed(kWalkField, walk, kMappedValueSize);
  // The key is a block of fixed length, filled with zeros behind the text and not necessarily
  // terminated.
  char key[kSortKeyLength] = {};
  std::string text = WalkSequenceKey(zip, route, walk, m_pSource->GetCurrentIndex());
  std::memcpy(key, text.data(), std::min(text.size(), sizeof key));
  if (!m_pSortKit->CallPutStep(key)) return Fail(kSortFailed);
  ++m_nProcessed;
  return true;
}

void ExportImportRun::EndSorting() {
  // The counter has counted keys up to here and counts exported records from now on. Left as it
  // was, NextSortedRecord could take the run for finished at once.
  m_nProcessed = 0;
  m_pSource->Reset();
}

bool ExportImportRun::NextSortedRecord(int32_t& record) {
  if (m_nProcessed >= m_nTotal || !m_pSortKit) return false;
  BYTE* sorted = nullptr;
  if (!m_pSortKit->CallGetStep(&sorted) || !sorted) {
    // No key can mean the end or a broken sort; the status decides, so that a failure is not taken
    // for a complete export.
    if (m_pSortKit->GetStatus() != SortKit::kNoError) return Fail(kSortFailed);
    return false;
  }
  // The digits are copied out because nothing ends them inside the key. Base 10 is given outright,
  // so leading zeros do not make the number octal.
  char digits[kKeyIndexDigits + 1] = {};
  std::memcpy(digits, sorted + kKeyIndexOffset, kKeyIndexDigits);
  record = int32_t(std::strtol(digits, nullptr, 10));
  return true;
}

// Returns false when there is no further record; write says whether the record just taken goes
// into the output.
bool ExportImportRun::ExportNext(bool& write) {
  switch (m_options.selection) {
    case kSelectEveryNth:
      if (!m_pSource->ReadNext()) return false;
      ++m_nNthCounter;
      // With n = 3 the records counted 3, 6 and 9 are written. The counter runs over the records
      // ReadNext delivers, so filtered ones do not count, and n = 0 writes nothing instead of
      // dividing by zero.
      write = m_options.n > 0 && m_nNthCounter % m_options.n == 0;
      return true;
    case kSelectRandom: {
      if (m_nRandomTaken >= m_options.randomCount || m_order.AtEnd()) return false;
      int32_t record = m_order.Next();
      // ReadRecord goes straight to a record, so the filter has to be asked here. A refused record
      // does not count towards the number wanted; another is drawn until the order runs out.
      write = m_pSource->ReadRecord(record) && (!m_pSource->GetFilter() || m_pSource->GetFilter()->Accepts());
      if (write) ++m_nRandomTaken;
      return true;
    }
    case kSelectWalkSequence: {
      int32_t record = 0;
      if (!NextSortedRecord(record)) return false;
      write = m_pSource->ReadRecord(record) && (!m_pSource->GetFilter() || m_pSource->GetFilter()->Accepts());
      return true;
    }
    default:
      if (!m_pSource->ReadNext()) return false;
      return true;
  }
}

bool ExportImportRun::ImportNext(bool& write) {
  // Separated files are read in sequence until they end. The other kinds are read by number, with
  // m_nProcessed as the index of the next record.
  if (m_nImportKind == kImportCommaByPosition || m_nImportKind == kImportTabByPosition) return m_pSource->ReadNext();
  if (m_nProcessed >= m_nTotal) return false;
  // An unreadable source record is not imported.
  write = m_pSource->ReadRecord(m_nProcessed);
  return true;
}

bool ExportImportRun::ProcessRecord() {
  bool write = true;
  if (!(IsExport() ? ExportNext(write) : ImportNext(write))) return false;
  // Skipped records count too: the progress needs it, and ImportNext would otherwise read the same
  // record for ever.
  ++m_nProcessed;
  if (!write) return true;
  // The record is appended blank first, so a field that the copy passes over simply stays blank.
  if (!m_pTarget->AppendBlankRecord()) return Fail(IsExport() ? kExportWriteFailed : kImportAppendFailed);
  if (!(IsExport() ? CopyExportFields() : CopyImportFields())) return false;
  if (IsExport()) ++m_nExported;
  return true;
}

// A file without a format gives false as well. The static casts to xBaseObject below rely on this
// test having been made.
bool ExportImportRun::IsTableFile(FileObject& file) { return dynamic_cast<xBaseObject*>(file.GetFormat()) != nullptr; }

bool ExportImportRun::ReadValue(FileObject& file, int16_t index, std::string& value, size_t limit) {
  value.clear();
  // Memo text can be longer than the fixed area, so for a table it is fetched into the string; the
  // limit then cuts either kind.
  if (file.GetFieldType(index) == 'M' && IsTableFile(file)) {
    if (!static_cast<xBaseObject*>(file.GetFormat())->GetMemoText(index, value)) return false;
  } else {
    char area[256] = {};
    if (!file.GetField(index, area)) return false;
    value = area;
  }
  if (value.size() > limit) value.resize(limit);
  return true;
}

bool ExportImportRun::WriteValue(FileObject& file, int16_t index, const char* value) {
  if (file.PutField(index, value)) return true;
  // A value the table refuses as invalid costs just that field: it is counted and the run goes on.
  // Any other error ends the run.
  if (IsTableFile(file) && file.GetErrorCode() == DBERR_INVALID_VALUE) {
    ++m_nRefusedValues;
    return true;
  }
  return Fail(IsExport() ? kExportWriteFailed : kImportWriteFailed);
}

bool ExportImportRun::CopyExportFields() {
  bool tableOutput = m_nOutputSubtype != kDelimitedSubtype && m_nOutputSubtype != kFixedLinesSubtype;
  std::string value;
  for (size_t i = 0; i + 1 < m_descriptors.size(); ++i) {
    int16_t source = m_exportSource[i];
    const FieldDescriptor& field = m_descriptors[i];
    if (source < 0) {
      if (!WriteValue(*m_pTarget, int16_t(i), "")) return false;
      continue;
    }
    // Between two tables the memo is copied directly, without the length limit below.
    if (field.type == 'M' && tableOutput && IsTableFile(*m_pSource)) {
      if (!m_pTarget->CopyMemoField(*m_pSource, source, int16_t(i))) return Fail(kExportWriteFailed);
      continue;
    }
    // A delimited line takes the memo's whole text; a fixed-length field only its width.
    size_t limit = m_nOutputSubtype == kDelimitedSubtype ? std::string::npos : size_t(std::max(field.length, 0));
    if (field.type != 'M') {
      // The common case without a copy: the value straight from the list's area.
      char area[256] = {};
      m_pSource->GetField(source, area);
      // A field of length 30 is cut at area[30]. The delimited limit is larger than the area, so
      // nothing is cut there.
      if (limit < sizeof area) area[limit] = 0;
      if (!WriteValue(*m_pTarget, int16_t(i), area)) return false;
      continue;
    }
    // A memo that cannot be read is exported empty and does not stop the run.
    if (!ReadValue(*m_pSource, source, value, limit)) value.clear();
    if (!WriteValue(*m_pTarget, int16_t(i), value.c_str())) return false;
  }
  return true;
}

// Fills the record just appended to the list, field by field. A continue inside the switch goes on
// to the next field and leaves this one blank.
bool ExportImportRun::CopyImportFields() {
  std::string value;
  int32_t used = 0;
  int32_t sourceLength = m_pSource->GetRecordLength();
  for (int16_t i = 0; i < m_nTargetFieldCount && i < 256; ++i) {
    switch (m_nImportKind) {
      case kImportByName: {
        if (m_importMap[i] == kNoSourceField) continue;
        int16_t source = int16_t(m_importMap[i]);
        if (m_pTarget->GetFieldType(i) == 'M' && m_pSource->GetFieldType(source) == 'M' && IsTableFile(*m_pSource) &&
            IsTableFile(*m_pTarget)) {
          if (!m_pTarget->CopyMemoField(*m_pSource, source, i)) return Fail(kImportWriteFailed);
          continue;
        }
        if (!ReadValue(*m_pSource, source, value, kValueLimit)) continue;
        break;
      }
      case kImportCommaByPosition:
      case kImportTabByPosition:
        if (i >= m_nSourceFieldCount) continue;
        if (!ReadValue(*m_pSource, int16_t(i + 1), value, kValueLimit)) continue;
        break;
      case kImportFixedByOffset: {
        int32_t width = m_pTarget->GetFieldLength(i);
        // The source record is cut into pieces by the list's field widths, one after the other.
        // With widths 10, 20 and 5 and a record of 25 bytes, the first field takes 10, the second
        // the remaining 15 and the third nothing.
        int32_t remaining = sourceLength - used;
        int32_t piece = remaining > width ? width : remaining;
        if (piece <= 0) continue;
        std::string area(size_t(piece) + 1, '\0');
        m_pSource->GetFieldAtOffset(used, &area[0], piece);
        // Moves on even when the piece turns out empty, or the fields after it would be read from
        // the wrong offset.
        used += piece;
        value = area.c_str();
        // The line end of a fixed-length line is no part of any field.
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
        if (value.empty()) continue;
        break;
      }
      default:
        return true;
    }
    if (!WriteValue(*m_pTarget, i, value.c_str())) return false;
  }
  return true;
}

// Expects the output to be closed. Clearing the path makes a second call do nothing, so Finish and
// the destructor can both come here; the memo's name is derived from that path and must be used
// before.
void ExportImportRun::RemoveOutput() {
  if (m_temporaryPath.empty()) return;
  ::DeleteFileA(m_temporaryPath.c_str());
  if (m_bOutputMemo) ::DeleteFileA(MemoPathOf(m_temporaryPath).c_str());
  m_temporaryPath.clear();
  ListSwapJournal::End(m_otherPath);
}

bool ExportImportRun::ReplaceTarget() {
  const std::string memo = MemoPathOf(m_temporaryPath);
  // The claim on the memo name does not prove that the file is still there, so it is looked for
  // before it enters the plan.
  const bool hasMemo = m_bOutputMemo && Exists(memo);
  std::string error;
  const ListSwapPlan plan = ListSwapJournal::ReplacePairPlan(kExportRunName, m_otherPath, MemoPathOf(m_otherPath),
                                                             m_temporaryPath, hasMemo ? memo : "");
  if (ListSwapJournal::Run(m_otherPath, plan, error)) return true;
  RemoveOutput();
  return Fail(kExportWriteFailed);
}

// Ends the run, whether complete, failed or stopped by the user. A stop without a failure returns
// true, though an export then leaves no file.
bool ExportImportRun::Finish(bool stopped) {
  m_pSortKit.reset();
  if (IsExport()) {
    // Closed before the swap, and the result counts: an output that does not close properly must
    // not replace the target.
    bool closed = m_pOther ? m_pOther->Close() : false;
    m_pOther.reset();
    m_pTarget = nullptr;
    if (stopped || !m_failure.empty() || !closed) {
      RemoveOutput();
      if (!stopped && m_failure.empty()) return Fail(kExportWriteFailed);
      return m_failure.empty();
    }
    bool replaced = ReplaceTarget();
    // The files are no longer this run's, so the path is forgotten and a later RemoveOutput finds
    // nothing to delete.
    m_temporaryPath.clear();
    return replaced;
  }
  m_pSource->SetTrimFields();
  m_pOther->Close();
  m_pOther.reset();
  // The source went with m_pOther; a pointer left here would be used by the destructor.
  m_pSource = nullptr;
  // A stopped import keeps the records appended so far and leaves the list open as it is.
  if (stopped) return m_failure.empty();
  m_pList->Close();
  bool reopened = m_pList->Open(m_listPath.c_str());
  // The field list from before the import is set on the reopened list again.
  if (reopened && m_pFieldList) m_pList->SetFieldList(m_pFieldList);
  if (!reopened) return Fail("\nThe list could not be opened again.");
  return m_failure.empty();
}
