// VARIANT: the Windows layout, lifetime (clear, copy, by-reference copies) and
// VariantChangeType among text, booleans, integers, floating point, currency and dates.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "ole2.h"
#include "stringapi.h"

namespace {

// Exercises VARIANT from its memory layout through ownership to conversion, then arrays of texts.
// The small builders wrap one C++ value in a tagged VARIANT, so test tables can be written as
// literals; those made by text own a BSTR, which has to be cleared by whoever holds it. describe
// turns a VARIANT into a string, so that one expectation can compare and print results of
// different types.
VARIANT make(VARTYPE vt) {
  VARIANT v;
  VariantInit(&v);
  v.vt = vt;
  return v;
}
// The member pointer selects the union member to write. T is deduced from the pointer and the
// value, so the two must agree to compile; that vt matches the member is up to the caller.
template <class T>
VARIANT holding(VARTYPE vt, T VARIANT::*member, T value) {
  VARIANT v = make(vt);
  v.*member = value;
  return v;
}
VARIANT i4(LONG value) { return holding(VT_I4, &VARIANT::lVal, value); }
VARIANT i2(SHORT value) { return holding(VT_I2, &VARIANT::iVal, value); }
VARIANT ui1(BYTE value) { return holding(VT_UI1, &VARIANT::bVal, value); }
VARIANT ui4(ULONG value) { return holding(VT_UI4, &VARIANT::ulVal, value); }
VARIANT r8(double value) { return holding(VT_R8, &VARIANT::dblVal, value); }
VARIANT r4(float value) { return holding(VT_R4, &VARIANT::fltVal, value); }
VARIANT date(double value) { return holding(VT_DATE, &VARIANT::date, value); }
// VARIANT_TRUE is -1, with all sixteen bits set; storing a C++ true directly would give 1.
VARIANT boolean(bool value) { return holding(VT_BOOL, &VARIANT::boolVal, value ? VARIANT_TRUE : VARIANT_FALSE); }
VARIANT error(SCODE code) { return holding(VT_ERROR, &VARIANT::scode, code); }
// Currency is a 64-bit count of ten-thousandths, so -25000 stands for -2.5.
VARIANT currency(LONGLONG tenThousandths) {
  VARIANT v = make(VT_CY);
  v.cyVal.int64 = tenThousandths;
  return v;
}
// Text given in Windows-1252, as the program holds it.
VARIANT text(const char* narrow) {
  VARIANT v = make(VT_BSTR);
  std::u16string wide = win32::widen1252(narrow);
  // Passing the length keeps any embedded null characters, which a terminated copy would cut off.
  v.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  return v;
}
VARIANT nullText() { return make(VT_BSTR); }

// The type number or a type name goes with the numbers, so equal values of different types do not
// compare equal. std::to_string prints six decimals, which limits how fine a difference between
// floating-point results can show: -1.25 as VT_R8 gives "-1.250000 (vt 5)".
std::string describe(const VARIANT& v) {
  switch (v.vt) {
    case VT_BSTR:
      // A null BSTR is printed without quotes, which keeps it apart from an allocated string of
      // length 0.
      return v.bstrVal ? "\"" + win32::narrow1252(std::u16string_view(v.bstrVal, SysStringLen(v.bstrVal))) + "\""
                       : "null BSTR";
    // Types that share a case are read through one union member covering the same bytes: a date as
    // dblVal, a currency as llVal, a boolean as iVal.
    case VT_R8:
    case VT_DATE: return std::to_string(v.dblVal) + " (vt " + std::to_string(v.vt) + ")";
    case VT_R4: return std::to_string(v.fltVal) + " (R4)";
    case VT_I8:
    case VT_CY: return std::to_string(v.llVal) + " (vt " + std::to_string(v.vt) + ")";
    case VT_I2:
    case VT_BOOL: return std::to_string(v.iVal) + " (vt " + std::to_string(v.vt) + ")";
    case VT_UI1: return std::to_string(v.bVal) + " (UI1)";
    // Reads 32 bits as signed, so a VT_UI4 of 4000000000 would print as -294967296.
    default: return std::to_string(v.lVal) + " (vt " + std::to_string(v.vt) + ")";
  }
}

TEST(Variant, LayoutMatchesWindows) {
  // An 8-byte header is followed by a 16-byte union. Its largest member is a pair of pointers,
  // which puts pRecInfo at 8 + 8 = 16; these figures hold for 64-bit pointers.
  EXPECT_EQ(sizeof(VARIANT), 24u);
  EXPECT_EQ(offsetof(VARIANT, vt), 0u);
  EXPECT_EQ(offsetof(VARIANT, lVal), 8u);
  EXPECT_EQ(offsetof(VARIANT, pRecInfo), 16u);
  EXPECT_EQ(sizeof(DECIMAL), sizeof(VARIANT) - 8);
  VARIANT truth = boolean(true);
  // Copies the two raw bytes at offset 8, so the check does not depend on which union member is
  // named. The same bits read as -1 signed and 0xFFFF unsigned.
  int16_t asShort;
  std::memcpy(&asShort, reinterpret_cast<const char*>(&truth) + 8, 2);
  EXPECT_EQ(asShort, -1);
  EXPECT_EQ(truth.iVal, -1);
  EXPECT_EQ(truth.uiVal, 0xFFFF);
  // DECIMAL overlays the whole record: its reserved word is the VARTYPE.
  VARIANT number = make(VT_DECIMAL);
  // Sharing the bytes of vt means that DECIMAL starts at offset 0, not at 8 like the other values.
  EXPECT_EQ(number.decVal.wReserved, VT_DECIMAL);
}

TEST(Variant, ClearAndCopyOwnWhatTheyHold) {
  // The literal is split because a hexadecimal escape takes in as many hex digits as follow, and
  // the "a" after \xE9 is one.
  VARIANT original = text("Montr\xE9" "al");
  VARIANT copy;
  VariantInit(&copy);
  ASSERT_EQ(VariantCopy(&copy, &original), S_OK);
  EXPECT_NE(copy.bstrVal, original.bstrVal);
  EXPECT_EQ(describe(copy), describe(original));
  // The original is cleared before the copy is read again, so a copy that shared its buffer would
  // show up here.
  EXPECT_EQ(VariantClear(&original), S_OK);
  EXPECT_EQ(original.vt, VT_EMPTY);
  EXPECT_EQ(describe(copy), "\"Montr\xE9" "al\"");

  // A by-reference variant copies the value it refers to.
  BSTR referred = SysAllocString(u"by reference");
  VARIANT reference = make(VT_BYREF | VT_BSTR);
  reference.pbstrVal = &referred;
  VARIANT value;
  VariantInit(&value);
  ASSERT_EQ(VariantCopyInd(&value, &reference), S_OK);
  EXPECT_EQ(value.vt, VT_BSTR);
  EXPECT_NE(value.bstrVal, referred);
  EXPECT_EQ(VariantClear(&reference), S_OK);  // owns nothing
  // The test still owns this string. Had VariantClear followed the reference, it would now be
  // freed twice.
  SysFreeString(referred);
  VariantClear(&value);
  VariantClear(&copy);

  VARIANT junk = make(0x0FFF);
  // A tag that names no valid type has to be refused, not treated as one whose payload may be
  // released.
  EXPECT_EQ(VariantClear(&junk), DISP_E_BADVARTYPE);
}

TEST(Variant, ChangeTypeConvertsAsAutomationDoes) {
  struct Case {
    const char* label;
    VARIANT source;
    VARTYPE target;
    HRESULT result;
    // Rows that expect a failure leave this as {}, which is VT_EMPTY: it is not compared, and
    // clearing it does nothing.
    VARIANT expected;
    // Stands last with a default so that rows without special flags can leave it out.
    USHORT flags = 0;
  };
  // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2, and the text 7.5 to 8. For
  // currency, 1.23456 is 12345.6 ten-thousandths and becomes 12346. The float 0.1f is about
  // 0.1000000015 as a double, so it needs float precision to print as 0.1. The text 1/1/1900 is no
  // number but is a date, hence 2.0. A boolean becomes the text -1 unless VARIANT_ALPHABOOL asks
  // for a word. 3e6 lies beyond the last date, 2958465.
  Case cases[] = {
      {"integer to text", i4(-42), VT_BSTR, S_OK, text("-42")},
      {"double to text", r8(0.1), VT_BSTR, S_OK, text("0.1")},
      {"float to text", r4(0.1f), VT_BSTR, S_OK, text("0.1")},
      {"large double to text", r8(1e20), VT_BSTR, S_OK, text("1E+20")},
      {"half rounds to even down", r8(2.5), VT_I4, S_OK, i4(2)},
      {"half rounds to even up", r8(3.5), VT_I4, S_OK, i4(4)},
      {"negative half", r8(-2.5), VT_I4, S_OK, i4(-2)},
      {"double too large", r8(3e9), VT_I4, DISP_E_OVERFLOW, {}},
      {"byte overflow", i4(256), VT_UI1, DISP_E_OVERFLOW, {}},
      {"negative to unsigned", i4(-1), VT_UI4, DISP_E_OVERFLOW, {}},
      {"unsigned to integer", ui4(4000000000u), VT_I4, DISP_E_OVERFLOW, {}},
      {"byte to short", ui1(200), VT_I2, S_OK, i2(200)},
      {"text to integer", text(" 17 "), VT_I4, S_OK, i4(17)},
      {"text to double", text("-1.5e2"), VT_R8, S_OK, r8(-150)},
      {"text rounds into integer", text("7.5"), VT_I4, S_OK, i4(8)},
      {"empty text is no number", text(""), VT_I4, DISP_E_TYPEMISMATCH, {}},
      {"word is no number", text("many"), VT_I4, DISP_E_TYPEMISMATCH, {}},
      {"accented text is no number", text("\xC9t\xE9"), VT_R8, DISP_E_TYPEMISMATCH, {}},
      {"hex float is no number", text("0x10"), VT_I4, DISP_E_TYPEMISMATCH, {}},
      {"infinity is no number", text("inf"), VT_R8, DISP_E_TYPEMISMATCH, {}},
      {"null text is no number", nullText(), VT_I4, DISP_E_TYPEMISMATCH, {}},
      {"accented text stays text", text("Caf\xE9 \x80"), VT_BSTR, S_OK, text("Caf\xE9 \x80")},
      {"true text", text("true"), VT_BOOL, S_OK, boolean(true)},
      {"False text", text("False"), VT_BOOL, S_OK, boolean(false)},
      {"number text to boolean", text("-1"), VT_BOOL, S_OK, boolean(true)},
      {"integer to boolean", i4(5), VT_BOOL, S_OK, boolean(true)},
      {"zero to boolean", r8(0.0), VT_BOOL, S_OK, boolean(false)},
      {"VARIANT_TRUE to integer", boolean(true), VT_I4, S_OK, i4(-1)},
      {"VARIANT_TRUE to short", boolean(true), VT_I2, S_OK, i2(-1)},
      {"VARIANT_TRUE to text", boolean(true), VT_BSTR, S_OK, text("-1")},
      {"VARIANT_TRUE to alpha text", boolean(true), VT_BSTR, S_OK, text("True"), VARIANT_ALPHABOOL},
      {"VARIANT_FALSE to alpha text", boolean(false), VT_BSTR, S_OK, text("False"), VARIANT_ALPHABOOL},
      {"empty to integer", make(VT_EMPTY), VT_I4, S_OK, i4(0)},
      {"empty to text", make(VT_EMPTY), VT_BSTR, S_OK, text("")},
      {"null to integer", make(VT_NULL), VT_I4, DISP_E_TYPEMISMATCH, {}},
      {"missing argument to text", error(DISP_E_PARAMNOTFOUND), VT_BSTR, DISP_E_TYPEMISMATCH, {}},
      {"double to currency", r8(1.23456), VT_CY, S_OK, currency(12346)},
      {"currency to double", currency(-25000), VT_R8, S_OK, r8(-2.5)},
      {"date to text", date(2.5), VT_BSTR, S_OK, text("1/1/1900 12:00:00 PM")},
      {"date before 1899-12-30 to text", date(-1.25), VT_BSTR, S_OK, text("12/29/1899 6:00:00 AM")},
      {"midnight date to text", date(46016.0), VT_BSTR, S_OK, text("12/25/2025")},
      {"time alone to text", date(0.75), VT_BSTR, S_OK, text("6:00:00 PM")},
      {"text to date", text("12/25/2025"), VT_DATE, S_OK, date(46016.0)},
      {"iso text to date", text("1899-12-29 06:00"), VT_DATE, S_OK, date(-1.25)},
      {"impossible date text", text("2/30/2025"), VT_DATE, DISP_E_TYPEMISMATCH, {}},
      {"date to double", date(-1.25), VT_R8, S_OK, r8(-1.25)},
      {"integer to date", i4(2), VT_DATE, S_OK, date(2.0)},
      {"date out of range", r8(3e6), VT_DATE, DISP_E_OVERFLOW, {}},
      {"date text to number", text("1/1/1900"), VT_R8, S_OK, r8(2.0)},
  };
  // Iterates by reference because the rows own strings: the clearing below then empties the row
  // itself and leaves no stale pointer in the table.
  for (Case& c : cases) {
    VARIANT result;
    VariantInit(&result);
    HRESULT hr = VariantChangeType(&result, &c.source, c.flags, c.target);
    EXPECT_EQ(hr, c.result) << c.label;
    // A wrong result code has been reported already; comparing values then would just add a
    // misleading second failure.
    if (SUCCEEDED(hr) && SUCCEEDED(c.result)) {
      EXPECT_EQ(describe(result), describe(c.expected)) << c.label;
      EXPECT_EQ(result.vt, c.target) << c.label;
    }
    VariantClear(&result);
    VariantClear(&c.source);
    VariantClear(&c.expected);
  }
}

TEST(Variant, ChangeTypeInPlaceAndOnFailure) {
  VARIANT value = text("12.5");
  // Source and destination are one variant, so the text must be fully read before its string is
  // freed and the number takes its place.
  ASSERT_EQ(VariantChangeType(&value, &value, 0, VT_R8), S_OK);
  EXPECT_EQ(value.vt, VT_R8);
  EXPECT_EQ(value.dblVal, 12.5);
  // A failed conversion leaves the destination as it was.
  VARIANT word = text("twelve");
  EXPECT_EQ(VariantChangeType(&value, &word, 0, VT_I4), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(value.vt, VT_R8);
  // In place, clearing the destination before converting would destroy the source, so the text
  // must still be there after the failure.
  EXPECT_EQ(VariantChangeType(&word, &word, 0, VT_I4), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(describe(word), "\"twelve\"");
  VariantClear(&word);
  // A by-reference source converts from what it refers to; the caller's variant is untouched.
  LONG counted = 7;
  VARIANT reference = make(VT_BYREF | VT_I4);
  // The variant merely points at the local counted, so it owns nothing and needs no clearing.
  reference.plVal = &counted;
  VARIANT asText;
  VariantInit(&asText);
  ASSERT_EQ(VariantChangeType(&asText, &reference, 0, VT_BSTR), S_OK);
  EXPECT_EQ(describe(asText), "\"7\"");
  EXPECT_EQ(reference.vt, VT_BYREF | VT_I4);
  VariantClear(&asText);
}

TEST(SafeArray, VectorOfTextsOwnsItsElements) {
  // The arguments after the type are the lower bound and the element count, so the valid indexes
  // run from 1 to 1 + 3 - 1 = 3.
  SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 1, 3);
  ASSERT_NE(array, nullptr);
  LONG lower = 0, upper = 0;
  EXPECT_EQ(SafeArrayGetLBound(array, 1, &lower), S_OK);
  EXPECT_EQ(SafeArrayGetUBound(array, 1, &upper), S_OK);
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(upper, 3);
  BSTR given = SysAllocString(u"second");
  LONG index = 2;
  // For BSTR elements the string pointer itself is passed, not its address; SafeArrayGetElement
  // below does take an address.
  EXPECT_EQ(SafeArrayPutElement(array, &index, given), S_OK);
  SysFreeString(given);  // the array keeps its own copy
  index = 4;
  EXPECT_EQ(SafeArrayPutElement(array, &index, nullptr), DISP_E_BADINDEX);

  VARIANT holder = make(VT_ARRAY | VT_BSTR);
  // From here holder owns the array. Clearing holder destroys it, so array must not be used or
  // destroyed after that.
  holder.parray = array;
  VARIANT copy;
  VariantInit(&copy);
  ASSERT_EQ(VariantCopy(&copy, &holder), S_OK);
  EXPECT_EQ(VariantClear(&holder), S_OK);
  BSTR read = nullptr;
  index = 2;
  // The source array is gone by now, so finding the text shows that VariantCopy duplicated the
  // elements too. The string returned is a fresh copy that the caller frees.
  ASSERT_EQ(SafeArrayGetElement(copy.parray, &index, &read), S_OK);
  EXPECT_EQ(std::u16string(read), u"second");
  SysFreeString(read);
  void* data = nullptr;
  ASSERT_EQ(SafeArrayAccessData(copy.parray, &data), S_OK);
  // SafeArrayAccessData locks the array, and a locked array cannot be destroyed. The unlock has to
  // come before the final VariantClear, which destroys the array as well.
  EXPECT_EQ(SafeArrayDestroy(copy.parray), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(SafeArrayUnaccessData(copy.parray), S_OK);
  EXPECT_EQ(VariantClear(&copy), S_OK);
}

}  // namespace
