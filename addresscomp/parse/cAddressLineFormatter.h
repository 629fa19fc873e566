// cAddressLineFormatter: a parsed record written back as lines: the delivery line, the standard
// line and the box line with the unit text beside them, in mixed case through the caller's
// casing, the Spanish street types spelled out, private mailboxes other than PMB and # moved to
// Garbage. It holds no state of a line: the address type and the pre-parsed mode come with each
// call. Every output is cut to its buffer; the record's fields keep their widths.
#pragma once

#include <functional>

#include "AddressWorkRecord.h"

class cAddressLineFormatter {
 public:
  // Writes a text in mixed case, in place within its size.
  using Casing = std::function<void(char* text, int size)>;

  explicit cAddressLineFormatter(Casing casing);

  void FormatDeliveryLine(char* line, int lineSize, AddressWorkRecord& record, int addressType);
  void FormatStandardLine(char* line, int lineSize, char* unit, int unitSize, AddressWorkRecord& record, int form,
                          const char* state, bool preParsed);
  void FormatBoxLine(char* line, int lineSize, char* unit, int unitSize, AddressWorkRecord& record, int form,
                     bool preParsed);
  void FormatLineByType(char* line, int lineSize, char* unit, int unitSize, AddressWorkRecord& record,
                        int addressType, bool preParsed);

 private:
  void CaseField(char* field, int size);
  void StreetForm(char* line, int lineSize, AddressWorkRecord& record, const char* inputLine);
  void UnitText(char* unit, int unitSize, AddressWorkRecord& record);
  void ApplyPmbRule(AddressWorkRecord& record);

  Casing m_casing;
};
