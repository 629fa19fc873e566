// Serv_FixedFormatObject: the output-format editor of fixed-length text lists (file classes 3
// and 4) on the services' field-mapping page. It shows one sample record in the read-only edit
// 133, turns a selection of it or the typed positions (edits 196 Start Pos, 197 Stop Pos, 198
// Length; 195 Rec Length) into the mapped offset and length of a list field, refuses too short
// selections, asks before taking over positions other fields hold, checks the record length
// and lists the mapped fields in the listing combo box (199).
//
// Positions: Start Pos is 1-based, Stop Pos the 1-based last position, Length = Stop - Start
// + 1. A mapping never reaches past the usable record (the record length, less the line end
// of class 4), and the sample is always read into a buffer of the current record length. A
// field that begins at position 1 may be defined by typed positions alone.
#pragma once

#include <cstdint>
#include <string>

#include "FormatOptionObject2.h"

class CWnd;
class FileObject;
class FormatObject;
class Serv_Combo_Box;

class Serv_FixedFormatObject : public FormatOptionObject2 {
 public:
  enum : int { kRecordLengthEdit = 195, kStartEdit = 196, kStopEdit = 197, kLengthEdit = 198,
               kRecordNumberStatic = 200, kSampleEdit = 133, kListingHeading = 201, kListing = 199 };
  static constexpr int32_t kMaxMappedLength = 254;
  static constexpr int32_t kPlainSampleLength = 4096;
  static constexpr int32_t kMaxTypedRecordLength = 4095;
  static constexpr UINT kPageUp = 0x21, kPageDown = 0x22;

  Serv_FixedFormatObject(FileObject* list, FormatListBase* formatList);
  ~Serv_FixedFormatObject() override;

  virtual bool AcceptsFormat(int32_t) { return true; }                                   // 5
  // False, with the button shown as it is or unchecked and the reason told, when no field can
  // be defined yet: the record length is too short for the mapping, or not entered.
  virtual bool CheckBeforeAssign(int32_t controlId, CWnd* view, int32_t formatKey);      // 6

  // The listing the editor fills (the job's combo box 199).
  void BindListing(Serv_Combo_Box* listing) { m_pListing = listing; }
  void InitRecordLength(CWnd* view);
  void ShowSampleRecord(CWnd* view);
  // Page Up or Page Down: the previous or next record once the record length passes; true
  // for those two keys.
  bool StepRecord(UINT key, CWnd* view, int32_t formatKey);
  bool DefineFieldFromSelection(int32_t controlId, CWnd* view, int32_t formatKey);
  void ListMappedFields(CWnd* view, int32_t formatKey);
  bool ValidateRecordLength(CWnd* view);
  void WriteListingHeading(CWnd* view);

  // The change handlers of the position edits; nothing while the editor writes them itself.
  void OnStartChanged(CWnd* view);
  void OnStopChanged(CWnd* view);
  void OnLengthChanged(CWnd* view);
  void CheckPositions(CWnd* view);
  void OnRecordLengthChanged(CWnd* view);
  // The sample edit's selection [start, end) into the position edits.
  void ShowSelection(CWnd* view, int start, int end);
  bool IsUpdating() const { return m_bUpdating != 0; }

  int32_t GetUsableLength();
  int32_t GetSampleLength() const { return m_nSampleLength; }
  const std::string& GetSampleText() const { return m_sText; }

 protected:
  struct Positions {
    int32_t start;   // zero-based, -1 when Start Pos is empty
    int32_t stop;
    int32_t length;
  };
  Positions ReadPositions(CWnd* view);
  void SetEditText(CWnd* view, int id, const char* text);
  void SetEditNumber(CWnd* view, int id, int32_t value);
  void SelectSample(CWnd* view, int start, int end);
  // Length from Start and Stop, or Stop from Start and Length, with the sample selection; false
  // when the positions do not give it.
  bool ShowLengthFromStop(CWnd* view, const Positions& p);
  bool ShowStopFromLength(CWnd* view, const Positions& p);
  void DefineField(FormatObject& entry, CWnd* view, int32_t formatKey, const Positions& typed, int selStart,
                   int selLength);
  bool ReadCurrentAt(int32_t offset, int32_t length, std::string& text);
  const char* CaptionOf(int32_t fieldId) const;

  FileObject* m_pList;
  std::string m_sText;
  std::string m_Buffer;  // the current record, as long as the record length
  uint8_t m_bUpdating = 0;
  int32_t m_nSampleLength = 0;
  Serv_Combo_Box* m_pListing = nullptr;
};
