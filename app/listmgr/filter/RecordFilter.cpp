#include "RecordFilter.h"

#include <algorithm>
#include <cstring>

#include "AsciiClass.h"
#include "DecimalText.h"
#include "FileObject.h"
#include "ParameterObject.h"
#include "StorageException.h"
#include "TextKit.h"
#include "UtilityObject.h"
#include "afxwin.h"

namespace {

constexpr size_t kValueAreaSize = 257;
constexpr int32_t kLongestFieldRead = 256;

bool EqualsIgnoringCase(const char* text, const char* expected) {
  for (; *text && *expected; ++text, ++expected)
    if (ascii::toLower(*text) != ascii::toLower(*expected)) return false;
  return *text == *expected;
}

// Operators 0-5 on two ordered values.
template <class T>
bool CompareOrdered(int32_t op, T left, T right) {
  switch (op) {
    case RecordFilter::kLess: return left < right;
    case RecordFilter::kLessOrEqual: return left <= right;
    case RecordFilter::kNotEqual: return left != right;
    case RecordFilter::kEqual: return left == right;
    case RecordFilter::kGreater: return left > right;
    case RecordFilter::kGreaterOrEqual: return left >= right;
    default: return false;
  }
}

// Leaves the settings file at its root storage again after a failure, whatever is open.
void CloseQuietly(ParameterObject& parameters, bool streamOpen, bool deleteStream) {
  try {
    if (streamOpen) parameters.CloseStream();
    if (deleteStream) parameters.DeleteStream(RecordFilter::kStream);
  } catch (const StorageException&) {
  }
  try {
    parameters.CloseSubStorage();
  } catch (const StorageException&) {
  }
}

}  // namespace

RecordFilter::RecordFilter() = default;

RecordFilter::~RecordFilter() = default;

void RecordFilter::Attach(FileObject* file) {
  m_pFile = file;
  m_pParameters = file ? file->GetParameters() : nullptr;
}

void RecordFilter::AttachAndReset(FileObject* file) {
  Attach(file);
  Reset();
}

void RecordFilter::Reset() {
  m_conditions.clear();
  m_prepared.clear();
  m_postfix.clear();
}

bool RecordFilter::SetOn(uint8_t on) {
  m_nOn = on;
  return true;
}

bool RecordFilter::IsWellFormed(const std::vector<FilterCondition>& conditions) {
  for (size_t i = 0; i < conditions.size(); ++i) {
    const FilterConditionFields fields = ReadConditionFields(conditions[i]);
    if (i == 0 ? fields.connector != kNoConnector : fields.connector != kAnd && fields.connector != kOr)
      return false;
    if (!std::memchr(fields.value, 0, sizeof fields.value)) return false;
  }
  return true;
}

bool RecordFilter::SetConditions(std::vector<FilterCondition> conditions) {
  if (!IsWellFormed(conditions)) return false;
  Install(std::move(conditions));
  return true;
}

void RecordFilter::GetConditions(std::vector<FilterCondition>& conditions) {
  conditions.insert(conditions.end(), m_conditions.begin(), m_conditions.end());
}

void RecordFilter::Install(std::vector<FilterCondition> conditions) {
  Reset();
  m_conditions = std::move(conditions);
  m_prepared.reserve(m_conditions.size());
  for (const FilterCondition& condition : m_conditions) {
    PreparedCondition prepared;
    prepared.fields = ReadConditionFields(condition);
    const char* value = prepared.fields.value;
    prepared.loweredValue = value;
    for (char& c : prepared.loweredValue) c = ascii::toLower(c);
    prepared.recordNumber = DecimalText::ReadInteger(value);
    prepared.number = float(DecimalText::ReadNumber(value));
    char trimmed[sizeof prepared.fields.value];
    std::memcpy(trimmed, value, sizeof trimmed);
    textkit::TrimBlanks(trimmed);
    prepared.wantsDeleted = EqualsIgnoringCase(trimmed, "TRUE");
    m_prepared.push_back(std::move(prepared));
  }
  BuildPostfix();
}

void RecordFilter::BuildPostfix() {
  m_postfix.clear();
  // A single condition is evaluated directly.
  if (m_prepared.size() < 2) return;
  m_operatorStack.clear();
  for (size_t i = 0; i < m_prepared.size(); ++i) {
    int32_t connector = m_prepared[i].fields.connector;
    if (connector == kAnd || connector == kOr) PushOperator(int16_t(connector));
    m_postfix.push_back({kNoConnector, int32_t(i)});
  }
  while (!m_operatorStack.empty()) {
    m_postfix.push_back({m_operatorStack.back(), -1});
    m_operatorStack.pop_back();
  }
  NoteRightOperands();
}

void RecordFilter::NoteRightOperands() {
  // The start of every subexpression, on a stack as the postfix list builds them up. An
  // operator's right operand is the subexpression just before it; only one operator has it.
  std::vector<int32_t> starts;
  for (int32_t at = 0; at < int32_t(m_postfix.size()); ++at) {
    if (m_postfix[size_t(at)].connector == kNoConnector) {
      starts.push_back(at);
      continue;
    }
    if (starts.size() < 2) return;  // cannot happen for well-formed conditions
    const int32_t rightStart = starts.back();
    starts.pop_back();
    m_postfix[size_t(rightStart)].decidingOperator = at;
  }
}

void RecordFilter::PushOperator(int16_t code) {
  // An operator of the same or a higher code on the stack is applied first: OR (2) binds
  // tighter than AND (1), and equal operators group from the left.
  while (!m_operatorStack.empty() && m_operatorStack.back() >= code) {
    m_postfix.push_back({m_operatorStack.back(), -1});
    m_operatorStack.pop_back();
  }
  m_operatorStack.push_back(code);
}

bool RecordFilter::Accepts() {
  if (!m_nOn || m_prepared.empty()) return true;
  if (!m_pFile) return false;
  if (m_postfix.empty()) return EvaluateCondition(m_prepared[0]);
  // A record past the list's end as it is now (not as it was at the last reset: records
  // appended since then are judged like the others).
  if (m_pFile->GetCurrentIndex() >= m_pFile->GetRecordCount()) return false;
  // Conditions have no effects, so a right operand that cannot change its operator's result
  // (false AND ..., true OR ...) is skipped: the left value stands as the result.
  m_valueStack.clear();
  for (size_t at = 0; at < m_postfix.size(); ++at) {
    const PostfixEntry& entry = m_postfix[at];
    if (entry.decidingOperator >= 0) {
      if (m_valueStack.empty()) return false;
      const bool left = m_valueStack.back();
      if (m_postfix[size_t(entry.decidingOperator)].connector == kAnd ? !left : left) {
        at = size_t(entry.decidingOperator);
        continue;
      }
    }
    if (entry.connector == kNoConnector) {
      m_valueStack.push_back(EvaluateCondition(m_prepared[size_t(entry.condition)]));
      continue;
    }
    // Well-formed conditions always leave two values here; anything else is no filter.
    if (m_valueStack.size() < 2) return false;
    bool a = m_valueStack.back();
    m_valueStack.pop_back();
    bool b = m_valueStack.back();
    m_valueStack.back() = entry.connector == kAnd ? (a && b) : (a || b);
  }
  return !m_valueStack.empty() && m_valueStack.back();
}

bool RecordFilter::EvaluateCondition(const PreparedCondition& condition) {
  const int32_t field = condition.fields.field;
  if (field == kRecordNumberField)
    return CompareOrdered<int64_t>(condition.fields.op, int64_t(m_pFile->GetCurrentIndex()) + 1,
                                   condition.recordNumber);
  if (field == kDeletedRecordsField) return m_pFile->IsRecordDeleted() == condition.wantsDeleted;
  const char type = m_pFile->GetMappedFieldType(field);
  const bool text = type == 'C' || type == 'D' || type == 'L' || type == 'M';
  if (!text && type != 'N' && type != 'F') return false;
  char value[kValueAreaSize];
  ReadFieldValue(field, type, value);
  return text ? CompareText(condition, value) : CompareNumber(condition, value);
}

void RecordFilter::ReadFieldValue(int32_t id, char type, char* area) {
  area[0] = '\0';
  if (type == 'D') {
    // A date reads as "MM/DD/YYYY", longer than the field's stored eight bytes: a read cut at
    // the field length would lose the year.
    if (!m_pFile->GetMappedField(id, area)) area[0] = '\0';
    area[kValueAreaSize - 1] = '\0';
  } else {
    // The read fills the area up to the length with the value and zeros; a failed read is
    // an empty value.
    int32_t length = std::min(m_pFile->GetMappedFieldLength(id), kLongestFieldRead);
    if (length <= 0 || !m_pFile->GetMappedFieldFixed(id, area, length)) length = 0;
    area[length] = '\0';
  }
  textkit::TrimBlanks(area);
}

bool RecordFilter::CompareText(const PreparedCondition& condition, const char* text) const {
  const FilterConditionFields& fields = condition.fields;
  char lowered[kValueAreaSize];
  std::strcpy(lowered, text);
  UtilityObject::ToLower(lowered);
  const char* value = condition.loweredValue.c_str();
  switch (fields.op) {
    case kContains: return std::strstr(lowered, value) != nullptr;
    case kIsBlank: return *lowered == '\0';
    default: break;
  }
  int order = fields.wholeWord == 1 ? std::strcmp(lowered, value)
                                    : std::strncmp(lowered, value, condition.loweredValue.size());
  return CompareOrdered(fields.op, order, 0);
}

bool RecordFilter::CompareNumber(const PreparedCondition& condition, const char* text) const {
  return CompareOrdered(condition.fields.op, float(DecimalText::ReadNumber(text)), condition.number);
}

bool RecordFilter::SaveFilterOptions() {
  if (!m_pParameters) return false;
  ParameterObject& parameters = *m_pParameters;
  bool inSubStorage = false, streamOpen = false;
  try {
    if (!parameters.OpenSubStorage(kSubStorage)) return false;
    inSubStorage = true;
    if (parameters.HasStream(kStream)) {
      if (!parameters.DeleteStream(kStream)) {
        CloseQuietly(parameters, false, false);
        return false;
      }
      // The old stream is gone; without conditions none is written in its place.
      if (m_conditions.empty()) {
        inSubStorage = false;
        parameters.CloseSubStorage();
        return false;
      }
    }
    if (!parameters.CreateStream(kStream)) {
      CloseQuietly(parameters, false, false);
      return false;
    }
    streamOpen = true;
    const uint16_t flag = m_nOn;
    bool written = parameters.Write(&flag, sizeof flag);
    for (size_t i = 0; written && i < m_conditions.size(); ++i)
      written = parameters.Write(m_conditions[i].image, sizeof m_conditions[i].image);
    if (!written) {
      CloseQuietly(parameters, true, true);
      return false;
    }
    streamOpen = false;
    if (!parameters.CloseStream()) {
      CloseQuietly(parameters, false, false);
      return false;
    }
    inSubStorage = false;
    return parameters.CloseSubStorage();
  } catch (const StorageException&) {
    if (inSubStorage) CloseQuietly(parameters, streamOpen, streamOpen);
    return false;
  }
}

bool RecordFilter::LoadFilterOptions() {
  Reset();
  m_nOn = 0;
  if (!m_pParameters) return false;
  ParameterObject& parameters = *m_pParameters;
  bool inSubStorage = false, streamOpen = false;
  std::vector<FilterCondition> loaded;
  uint16_t flag = 0;
  try {
    if (!parameters.OpenSubStorage(kSubStorage)) return false;
    inSubStorage = true;
    if (!parameters.HasStream(kStream) || !parameters.OpenStream(kStream)) {
      CloseQuietly(parameters, false, false);
      return false;
    }
    streamOpen = true;
    uint64_t size = parameters.GetContainer().GetStreamSize();
    if (size < sizeof flag || !parameters.Read(&flag, sizeof flag)) {
      CloseQuietly(parameters, true, false);
      return false;
    }
    // Whole records only: a half record at the end ends the conditions, like a zero record.
    static const FilterCondition kZero{};
    for (uint64_t left = size - sizeof flag; left >= sizeof(FilterCondition); left -= sizeof(FilterCondition)) {
      FilterCondition condition;
      if (!parameters.Read(condition.image, sizeof condition.image)) break;
      if (std::memcmp(condition.image, kZero.image, sizeof kZero.image) == 0) break;
      loaded.push_back(condition);
    }
    streamOpen = false;
    if (!parameters.CloseStream()) {
      CloseQuietly(parameters, false, false);
      return false;
    }
    inSubStorage = false;
    if (!parameters.CloseSubStorage()) return false;
  } catch (const StorageException&) {
    if (inSubStorage) CloseQuietly(parameters, streamOpen, false);
    return false;
  }
  // A stream that does not hold a filter is refused whole: the filter stays off and empty.
  if (!IsWellFormed(loaded)) return false;
  Install(std::move(loaded));
  m_nOn = flag == 1 ? 1 : 0;
  return true;
}

void RecordFilter::ShowState(CWnd* dialog, int controlId) const {
  if (dialog) dialog->SetDlgItemText(controlId, m_nOn == 1 ? "Filter is On" : "");
}

void RecordFilter::ColorStateLabel(CDC* dc, CWnd* window, int controlId) const {
  if (dc && window && window->GetDlgCtrlID() == controlId) dc->SetTextColor(RGB(255, 0, 0));
}
