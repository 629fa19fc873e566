// The work of converting a delimited text list into a FoxPro 2.x table, one record per step:
// a measuring pass finds the longest value of every column, a writing pass puts every record
// into a table whose character fields are exactly that wide. A column holding a value longer
// than a character field can take becomes a memo field with the whole texts.
//
// The table is written under a temporary name beside the target and renamed into place only
// when every record is in it: a cancel or a failure leaves no table, and a file that was at the
// target stays as it was. The dialog that drives it posts itself one message per step and
// shows the figures that each step reports.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FieldDescriptor.h"

class CSVObject;
class xBaseObject;

class TextToDbfConversion {
 public:
  enum class State { Measuring, Writing, Done, Cancelled, Failed };
  static constexpr int32_t kFoxProSubtype = 6;
  static constexpr int32_t kMaxCharacterWidth = 254;
  static constexpr int32_t kMemoWidth = 10;

  // What one step asks the dialog to show.
  struct Progress {
    bool gaugeMoved = false;
    int32_t gaugePosition = 0;
    bool recordShown = false;  // the record number is shown on even counts
    int32_t recordNumber = 0;
  };

  TextToDbfConversion();
  ~TextToDbfConversion();
  TextToDbfConversion(const TextToDbfConversion&) = delete;
  TextToDbfConversion& operator=(const TextToDbfConversion&) = delete;

  // Opens the source for the measuring pass; false (with the message) when it cannot be read
  // or when the target is the source itself.
  bool Start(const char* sourcePath, const char* targetPath);
  // One record of the current pass (the step that ends the measuring also starts the writing).
  State Step(Progress& progress);
  // The user confirmed the cancel question: the next step ends the run.
  void Cancel() { m_bCancel = true; }

  State GetState() const { return m_state; }
  // 1 while measuring, 0 while writing.
  int32_t GetPhase() const { return m_state == State::Measuring ? 1 : 0; }
  int32_t GetRecordCount() const { return m_nRecordCount; }
  int32_t GetCurrentRecord() const { return m_nCurrentRecord; }
  int32_t GetProgressStep() const { return m_nProgressStep; }
  // The gauge's range: 0-100 while measuring, 1 to the record count while writing.
  int32_t GetGaugeLow() const { return GetPhase() ? 0 : 1; }
  int32_t GetGaugeHigh() const { return GetPhase() ? 100 : m_nRecordCount; }
  const std::vector<int16_t>& GetColumnWidths() const { return m_widths; }
  const std::vector<FieldDescriptor>& GetDescriptors() const { return m_descriptors; }
  // The message of a failure, for a box titled "Error" with the stop icon.
  const std::string& GetMessage() const { return m_message; }

 private:
  State Measure(Progress& progress);
  State BeginWriting();
  State Write(Progress& progress);
  State Finish();
  State Fail(const std::string& message);
  State EndCancelled();
  void ShowRecordNumber(Progress& progress) const;
  void DiscardTable();
  std::string TemporaryTablePath() const;

  std::unique_ptr<CSVObject> m_pReader;
  std::unique_ptr<xBaseObject> m_pTarget;
  State m_state = State::Measuring;
  bool m_bCancel = false;
  std::vector<int16_t> m_widths;
  std::vector<bool> m_memoColumns;
  std::vector<FieldDescriptor> m_descriptors;
  std::string m_sourcePath;
  std::string m_targetPath;
  std::string m_temporaryPath;
  int32_t m_nRecordCount = 0;
  int32_t m_nCurrentRecord = 0;
  int32_t m_nProgressStep = 1;
  int32_t m_nLastPercent = 0;
  std::string m_message;
};
