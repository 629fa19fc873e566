// How every member of the component's four interfaces crosses the COM boundary: BSTR texts
// narrowed to Windows-1252 and widened back into new BSTRs, VARIANT arguments copied and
// converted (the caller's variant never changes), and an engine's initialisation status turned
// into a LocivexErrorCodes value.
#pragma once

#include <string>

#include "LocivexContract.h"

namespace locivex {

// A null BSTR is the empty text.
std::string NarrowText(BSTR text);
// A new BSTR the caller owns; null when text is null (or the allocation fails).
BSTR WidenText(const char* text);

// A text result: a new BSTR of text into *result (null for no text); E_POINTER without a result.
HRESULT GiveText(const char* text, BSTR* result);
// A whole-number or flag result.
HRESULT GiveNumber(LONG value, LONG* result);

// One VARIANT argument converted to a narrow text for the length of a call. A variant that does
// not convert, an omitted one and a null BSTR give no text.
class VariantText {
 public:
  explicit VariantText(const VARIANT& given);
  bool present() const { return present_; }
  // Null when no text was given.
  const char* get() const { return present_ ? text_.c_str() : nullptr; }
  // The empty text when none was given (for engines that need a text).
  const char* orEmpty() const { return text_.c_str(); }

 private:
  bool present_ = false;
  std::string text_;
};

// A VARIANT converted to a flag or a number; one that does not convert counts as false or 0.
bool VariantFlag(const VARIANT& given);
double VariantNumber(const VARIANT& given);
// The value field read as a 16-bit integer, not converted: non-zero is true.
bool VariantWordFlag(const VARIANT& given);

// Which Initialize member maps the status: the address check's two members name the KR8 data
// file and test the DPV initialisation text, the street and ZIP members do not.
enum class InitializeMember { kAddressCheck, kStreetOrZipData };
LocivexErrorCodes MapInitializeStatus(int status, const char* errorText, InitializeMember member);

// The automation date of a calendar date at midnight; -1 when it is no valid date.
DATE DateOf(int year, int month, int day);
// A date text read with the user's default locale, date part only: 0 for a text that is no
// date, -1 for any other failure.
DATE DateFromText(const char* text);

}  // namespace locivex
