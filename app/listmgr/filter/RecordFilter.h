// The record filter of one open list: field conditions joined by AND and OR that decide,
// record by record, whether the current record of the bound list passes.
//
// The list document owns one; its main FileObject borrows it, asks it on every sequential
// read, loads it when the list opens and saves it when the list closes, in the stream
// "FilterOptions" of the sub-storage "ListOptions" of the list's settings file (a 16-bit
// on-flag, then the 269-byte conditions). OR binds tighter than AND and equal operators group
// from the left, as stored filters expect. Conditions that do not form a filter (a first
// connector other than 0, a later one other than AND or OR, a value without its terminator)
// are refused whole, wherever they come from. The filter shows no messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FilterConditionFields.h"
#include "RecordFilterBase.h"

class CDC;
class CWnd;
class FileObject;
class ParameterObject;

class RecordFilter : public RecordFilterBase {
 public:
  // Pseudo fields in place of a list field id.
  static constexpr int32_t kRecordNumberField = -2;   // "RECORD NO", 1-based
  static constexpr int32_t kDeletedRecordsField = -3;  // "DELETED RECORDS"
  // Operator codes.
  enum Operator : int32_t {
    kLess = 0,
    kLessOrEqual = 1,
    kNotEqual = 2,
    kEqual = 3,
    kGreater = 4,
    kGreaterOrEqual = 5,
    kContains = 6,
    kIsBlank = 7,
  };
  // Connectors: how a condition joins the one before it.
  static constexpr int32_t kNoConnector = 0, kAnd = 1, kOr = 2;
  static constexpr const char* kSubStorage = "ListOptions";
  static constexpr const char* kStream = "FilterOptions";

  RecordFilter();
  ~RecordFilter() override;
  RecordFilter(const RecordFilter&) = delete;
  RecordFilter& operator=(const RecordFilter&) = delete;

  void Attach(FileObject* file) override;
  void AttachAndReset(FileObject* file) override;
  // No conditions.
  void Reset();
  bool SetOn(uint8_t on);
  uint8_t IsOn() const { return m_nOn; }
  bool SetConditions(std::vector<FilterCondition> conditions) override;
  // Appends a copy of every condition; the caller's vector is not emptied first.
  void GetConditions(std::vector<FilterCondition>& conditions) override;
  bool Accepts() override;
  bool SaveFilterOptions() override;
  bool LoadFilterOptions() override;
  // "Filter is On" in the dialog's control while the filter is on, else an empty text.
  void ShowState(CWnd* dialog, int controlId) const;
  // Red text for the window when it is the control with that id (from a colour handler).
  void ColorStateLabel(CDC* dc, CWnd* window, int controlId) const;

  // Whether the conditions form a filter: connector 0 first, AND or OR after it, every value
  // terminated within its area.
  static bool IsWellFormed(const std::vector<FilterCondition>& conditions);

 private:
  // One condition with what every record's evaluation needs worked out once.
  struct PreparedCondition {
    FilterConditionFields fields;
    std::string loweredValue;
    int32_t recordNumber = 0;   // the value read as an integer, for RECORD NO
    float number = 0;           // the value read as a number and narrowed, for N and F fields
    bool wantsDeleted = false;  // for DELETED RECORDS: the value is TRUE
  };
  // An operand (a condition's index) or an operator (connector AND or OR) in postfix order.
  struct PostfixEntry {
    int32_t connector;  // 0 for an operand
    int32_t condition;
    // Where this entry starts the right operand of an operator: that operator's position,
    // so that the operand is skipped when the left one already decides; else -1.
    int32_t decidingOperator = -1;
  };

  // Takes well-formed conditions and builds everything evaluation needs.
  void Install(std::vector<FilterCondition> conditions);
  void BuildPostfix();
  void PushOperator(int16_t code);
  void NoteRightOperands();
  bool EvaluateCondition(const PreparedCondition& condition);
  bool CompareText(const PreparedCondition& condition, const char* text) const;
  bool CompareNumber(const PreparedCondition& condition, const char* text) const;
  // The field's value of the current record, trimmed on both sides, into a 257-byte area.
  void ReadFieldValue(int32_t id, char type, char* area);

  FileObject* m_pFile = nullptr;
  ParameterObject* m_pParameters = nullptr;
  std::vector<FilterCondition> m_conditions;
  std::vector<PreparedCondition> m_prepared;
  std::vector<PostfixEntry> m_postfix;
  std::vector<int16_t> m_operatorStack;
  std::vector<bool> m_valueStack;
  uint8_t m_nOn = 0;
};
