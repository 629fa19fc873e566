/*
 * Converts the list in two passes over one reader, driven by repeated calls of Step after a
 * successful Start. Measure gathers column widths and the record count; BeginWriting turns them
 * into field descriptors and creates the temporary table. Write then copies one record per step,
 * and Finish has the swap journal put the table in the target's place. Step stores the state these
 * return and does no more work once the run is done, cancelled or failed. Fail and EndCancelled
 * both go through DiscardTable, which removes the unfinished table.
 */
#include "TextToDbfConversion.h"

#include <cstdio>
#include <cstring>

#include "CSVObject.h"
#include "ListSwapJournal.h"
#include "SameFile.h"
#include "windows.h"
#include "xBaseObject.h"

namespace {

constexpr int16_t kTabSubtype = 15;

constexpr const char kRunName[] = "conversion";

std::string RecordMessage(const char* verb, int32_t record) {
  char text[80];
  std::snprintf(text, sizeof text, "Can Not %s Record '%u' \n Stop Converting", verb, unsigned(record));
  return text;
}

// The memo file the table library keeps beside a FoxPro table.
std::string MemoPathOf(const std::string& tablePath) {
  size_t slash = tablePath.find_last_of("\\/");
  size_t dot = tablePath.find_last_of('.');
  // A dot counts as an extension only behind the last separator: "a.b\list" becomes
  // "a.b\list.fpt". The extension's first letter sets the case, so "LIST.DBF" becomes "LIST.FPT".
  bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  std::string stem = hasExtension ? tablePath.substr(0, dot) : tablePath;
  bool upper = hasExtension && dot + 1 < tablePath.size() && tablePath[dot + 1] >= 'A' && tablePath[dot + 1] <= 'Z';
  return stem + (upper ? ".FPT" : ".fpt");
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

TextToDbfConversion::TextToDbfConversion() = default;

TextToDbfConversion::~TextToDbfConversion() {
  // The state is Measuring even before Start; DiscardTable then finds neither table nor path and
  // does nothing.
  if (m_state == State::Measuring || m_state == State::Writing) DiscardTable();
}

bool TextToDbfConversion::Start(const char* sourcePath, const char* targetPath) {
  m_sourcePath = sourcePath ? sourcePath : "";
  m_targetPath = targetPath ? targetPath : "";
  if (m_targetPath.empty() || IsSameFile(m_sourcePath.c_str(), m_targetPath.c_str()) || m_sourcePath == m_targetPath) {
    Fail("The list cannot be converted into itself.");
    return false;
  }
  m_pReader = std::make_unique<CSVObject>();
  if (!m_pReader->Open(m_sourcePath.c_str())) {
    Fail(RecordMessage("Read", 1));
    return false;
  }
  m_pReader->SetDelimiter(m_pReader->GetFileSubtype() == kTabSubtype ? '\t' : ',');
  const int16_t columns = m_pReader->GetFieldCount();
  // Widths start at 1, so a column that is empty in every record still gets a field of width 1.
  m_widths.assign(size_t(columns), 1);
  m_memoColumns.assign(size_t(columns), false);
  m_pReader->Reset();
  m_state = State::Measuring;
  return true;
}

TextToDbfConversion::State TextToDbfConversion::Step(Progress& progress) {
  progress = Progress();
  switch (m_state) {
    case State::Measuring:
      return m_state = Measure(progress);
    case State::Writing:
      return m_state = Write(progress);
    default:
      return m_state;
  }
}

void TextToDbfConversion::ShowRecordNumber(Progress& progress) const {
  if (m_nCurrentRecord % 2 == 0) {
    progress.recordShown = true;
    progress.recordNumber = m_nCurrentRecord;
  }
}

TextToDbfConversion::State TextToDbfConversion::Measure(Progress& progress) {
  // A cancel takes effect at the start of a step, so a record in progress is finished first.
  if (m_bCancel) return EndCancelled();
  if (!m_pReader->ReadNext()) return BeginWriting();
  std::string value;
  for (int16_t k = 1; k <= int16_t(m_widths.size()); ++k) {
    // The counter holds the records already done, so the failing one is one higher.
    if (!m_pReader->GetFieldText(k, value)) return Fail(RecordMessage("Read", m_nCurrentRecord + 1));
    size_t column = size_t(k - 1);
    // A value of 254 bytes still fits a character field; 255 makes the column a memo for good,
    // whatever its other values. The narrowing below cannot overflow, as longer values never reach
    // it.
    if (value.size() > size_t(kMaxCharacterWidth)) {
      m_memoColumns[column] = true;
    } else if (int16_t(value.size()) > m_widths[column]) {
      m_widths[column] = int16_t(value.size());
    }
  }
  ++m_nRecordCount;
  ++m_nCurrentRecord;
  // The text reader's position is a byte offset and its record count the file's length.
  const int64_t length = m_pReader->GetRecordCount();
  // The product is taken in 64 bits: at byte 30000000 of 60000000 it is 3000000000, too big for 32
  // bits, and gives 50 percent. An empty length counts as 100.
  const int32_t percent = length > 0 ? int32_t(int64_t(m_pReader->GetCurrentIndex()) * 100 / length) : 100;
  if (percent > m_nLastPercent) {
    m_nLastPercent = percent;
    progress.gaugeMoved = true;
    progress.gaugePosition = percent;
  }
  ShowRecordNumber(progress);
  return State::Measuring;
}

std::string TextToDbfConversion::TemporaryTablePath() const {
  // A name of its own in the target's folder, made so that nothing already there (a link
  // among them) is ever written through; its memo file must not exist either.
  size_t slash = m_targetPath.find_last_of("\\/");
  // Using the target's own folder keeps the later rename on one volume. The trailing separator is
  // kept; a bare file name means the current folder.
  std::string folder = slash == std::string::npos ? std::string(".") : m_targetPath.substr(0, slash + 1);
  char path[MAX_PATH] = {};
  // With the number 0 Windows picks an unused name and creates an empty file under it, which
  // claims the name. That file must be deleted again when the name is not used.
  if (!GetTempFileNameA(folder.c_str(), "~VT", 0, path)) return std::string();
  if (Exists(MemoPathOf(path))) {
    DeleteFileA(path);
    return std::string();
  }
  return path;
}

TextToDbfConversion::State TextToDbfConversion::BeginWriting() {
  // With 250 records the step is 2, so the gauge moves on every second record; up to 100 records
  // it stays at 1 and is never zero as a divisor.
  if (m_nRecordCount > 100) m_nProgressStep = m_nRecordCount / 100;
  m_nCurrentRecord = 0;
  m_pReader->Reset();
  const size_t columns = m_widths.size();
  // One descriptor more than there are columns stays blank at the end; the count given to Create
  // leaves it out.
  m_descriptors.assign(columns + 1, FieldDescriptor{});
  for (size_t k = 0; k < columns; ++k) {
    FieldDescriptor& field = m_descriptors[k];
    std::snprintf(field.name, sizeof field.name, "FIELD%u", unsigned(k + 1));
    field.type = m_memoColumns[k] ? 'M' : 'C';
    field.length = m_memoColumns[k] ? kMemoWidth : m_widths[k];
    field.decimals = 0;
  }
  m_temporaryPath = TemporaryTablePath();
  m_pTarget = std::make_unique<xBaseObject>();
  std::string unnoted;
  // Both names are noted in the journal before the table is created. If that fails, the claimed
  // file is deleted and the emptied path leads to the failure below.
  if (!m_temporaryPath.empty() &&
      !ListSwapJournal::NoteNewFiles(m_targetPath, kRunName, {m_temporaryPath, MemoPathOf(m_temporaryPath)}, unnoted)) {
    DeleteFileA(m_temporaryPath.c_str());
    m_temporaryPath.clear();
  }
  // The temporary name already exists as an empty file, hence the flag that lets Create replace
  // it.
  if (m_temporaryPath.empty() || !m_pTarget->Create(m_temporaryPath.c_str(), m_descriptors.data(), int32_t(columns),
                                                    kFoxProSubtype | kReplaceClaimedName)) {
    m_pReader->Close();
    return Fail("File could not be created");
  }
  return State::Writing;
}

TextToDbfConversion::State TextToDbfConversion::Write(Progress& progress) {
  if (m_bCancel) return EndCancelled();
  if (!m_pReader->ReadNext()) return Finish();
  if (!m_pTarget->AppendBlankRecord()) return Fail(RecordMessage("Write", m_nCurrentRecord + 1));
  std::string value;
  for (int16_t k = 1; k <= int16_t(m_widths.size()); ++k) {
    size_t column = size_t(k - 1);
    // The reader counts columns from 1 and the table from 0. A failed read of the source is
    // reported here as a write failure too.
    bool stored = m_pReader->GetFieldText(k, value) &&
                  (m_memoColumns[column] ? m_pTarget->PutMemoText(int16_t(k - 1), value)
                                         : m_pTarget->PutField(int16_t(k - 1), value.c_str()));
    if (!stored) return Fail(RecordMessage("Write", m_nCurrentRecord + 1));
  }
  ++m_nCurrentRecord;
  if (m_nCurrentRecord % m_nProgressStep == 0) {
    progress.gaugeMoved = true;
    progress.gaugePosition = m_nCurrentRecord;
  }
  ShowRecordNumber(progress);
  return State::Writing;
}

TextToDbfConversion::State TextToDbfConversion::Finish() {
  m_pReader->Close();
  bool anyMemo = false;
  for (bool memo : m_memoColumns) anyMemo = anyMemo || memo;
  // The table must be closed before the journal moves its file.
  if (!m_pTarget->Close()) return Fail("File could not be created");
  m_pTarget.reset();
  std::string error;
  // Without memo columns the plan gets an empty path for the new memo file.
  const ListSwapPlan plan = ListSwapJournal::ReplacePairPlan(kRunName, m_targetPath, MemoPathOf(m_targetPath),
                                                             m_temporaryPath, anyMemo ? MemoPathOf(m_temporaryPath) : "");
  if (!ListSwapJournal::Run(m_targetPath, plan, error)) return Fail("File could not be created");
  m_temporaryPath.clear();  // the new table is the target now
  return State::Done;
}

TextToDbfConversion::State TextToDbfConversion::Fail(const std::string& message) {
  m_message = message;
  if (m_pReader) m_pReader->Close();
  DiscardTable();
  // Set here because Start does not use the returned state; EndCancelled leaves that to Step, its
  // only route.
  m_state = State::Failed;
  return m_state;
}

TextToDbfConversion::State TextToDbfConversion::EndCancelled() {
  m_pReader->Close();
  DiscardTable();
  return State::Cancelled;
}

void TextToDbfConversion::DiscardTable() {
  if (m_pTarget) {
    // Closed first, because an open file could not be deleted.
    m_pTarget->Close();
    m_pTarget.reset();
  }
  // An empty path means that nothing was claimed or that the table is already the target, so there
  // is nothing to delete or to end in the journal.
  if (m_temporaryPath.empty()) return;
  for (const std::string& path : {m_temporaryPath, MemoPathOf(m_temporaryPath)})
    if (Exists(path)) DeleteFileA(path.c_str());
  m_temporaryPath.clear();
  // Ended only after the deletes, so the journal's note lasts as long as the files may exist.
  ListSwapJournal::End(m_targetPath);
}
