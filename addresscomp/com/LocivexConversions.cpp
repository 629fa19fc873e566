// The member conventions (see LocivexConversions.h).
#include "LocivexConversions.h"

#include <cstring>

#include "atlbase.h"

namespace locivex {

// Converts values between COM types and the plain texts, flags and numbers the engines use, and
// reduces an initialisation result to one error code. The VARIANT helpers, except VariantWordFlag,
// convert into a local copy, take the value out and clear the copy, so conversion failures become
// defaults and not errors. BSTRs made for results pass to the caller.
std::string NarrowText(BSTR text) {
  if (!text) return std::string();
  // SysStringLen supplies the stored length, so conversion does not depend on finding a
  // terminator.
  return ATL::CComBSTR(static_cast<int>(SysStringLen(text)), text).narrow();
}

BSTR WidenText(const char* text) {
  if (!text) return nullptr;
  // Detach gives up ownership; otherwise the temporary's destructor would free the BSTR being
  // returned.
  return ATL::CComBSTR(text).Detach();
}

HRESULT GiveText(const char* text, BSTR* result) {
  if (!result) return E_POINTER;
  *result = WidenText(text);
  return S_OK;
}

HRESULT GiveNumber(LONG value, LONG* result) {
  if (!result) return E_POINTER;
  *result = value;
  return S_OK;
}

VariantText::VariantText(const VARIANT& given) {
  VARIANT copy;
  VariantInit(&copy);
  if (SUCCEEDED(VariantChangeType(&copy, &given, 0, VT_BSTR)) && copy.vt == VT_BSTR && copy.bstrVal) {
    present_ = true;
    text_ = NarrowText(copy.bstrVal);
  }
  // Frees the converted BSTR, which is safe to do now because text_ holds its own narrow copy.
  VariantClear(&copy);
}

bool VariantFlag(const VARIANT& given) {
  VARIANT copy;
  VariantInit(&copy);
  // Automation's true is -1, so the test is for non-zero, not for 1.
  bool flag = SUCCEEDED(VariantChangeType(&copy, &given, 0, VT_BOOL)) && copy.vt == VT_BOOL && copy.boolVal != 0;
  VariantClear(&copy);
  return flag;
}

double VariantNumber(const VARIANT& given) {
  VARIANT copy;
  VariantInit(&copy);
  double value = 0;
  if (SUCCEEDED(VariantChangeType(&copy, &given, 0, VT_R8)) && copy.vt == VT_R8) value = copy.dblVal;
  VariantClear(&copy);
  return value;
}

// Only 16 bits count: on a little-endian machine a VT_I4 of 65536 reads as 0, so false.
bool VariantWordFlag(const VARIANT& given) { return given.iVal != 0; }

LocivexErrorCodes MapInitializeStatus(int status, const char* errorText, InitializeMember member) {
  const char* text = errorText ? errorText : "";
  auto has = [text](const char* keyword) { return std::strstr(text, keyword) != nullptr; };
  bool addressCheck = member == InitializeMember::kAddressCheck;
  switch (status) {
    case 0:
    case 6:
      return NoError;
    case 2:
      return ErrorMemoryAllocation;
    case 4:
      return ErrorOldFileFound;
    case 3: {
      // Every keyword found sets the result: the last one in this order wins. A status-3
      // failure whose text names none is still a failure.
      struct Keyword {
        const char* text;
        LocivexErrorCodes code;
      };
      // For street data, a text naming both LacsLink and duZari.dat first gives LacsDataTable,
      // then ErrorNationalFile, which is returned.
      const Keyword keywords[] = {
          {"LacsLink", LacsDataTable},
          {"duZari.dat", addressCheck ? ErrorKR8DATFile : ErrorNationalFile},
          {"duZari.nat or duZari.str", ErrorNationalFile},
          {"REGIONAL.DAT", ErrorRegionalFile},
          {"vkRBDI.dat", ErrorRBDI},
          {"match US", ErrorRBDIvsUS},
          {"SuiteLink", SteLinkDataTable},
          {"RazidOzizuv", RazidOzizuvDataTable},
          {"vkCanada3.db", ErrorCanadaFile},
          {"DPV data", DPVDataTable},
      };
      LocivexErrorCodes result = ErrorUnknown;
      for (const Keyword& keyword : keywords)
        if (has(keyword.text)) result = keyword.code;
      // Runs after the loop, so for the address check it overrides any keyword.
      if (addressCheck && has("DPV initialization")) result = DPVDataTable;
      return result;
    }
    case 5: {
      LocivexErrorCodes result = ErrorUnknown;
      if (has("DPV")) result = DPVDataTable;
      if (has("RBDI database")) result = ErrorRBDIvsUS;
      return result;
    }
    default:
      return ErrorUnknown;
  }
}

DATE DateOf(int year, int month, int day) {
  UDATE calendar = {};
  calendar.st.wYear = static_cast<WORD>(year);
  calendar.st.wMonth = static_cast<WORD>(month);
  calendar.st.wDay = static_cast<WORD>(day);
  // Tests the original integers, because the WORD casts wrap: 67556 would become 2020.
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return -1;
  DATE date = 0;
  if (FAILED(VarDateFromUdate(&calendar, 0, &date))) return -1;
  return date;
}

DATE DateFromText(const char* text) {
  BSTR wide = WidenText(text ? text : "");
  DATE date = 0;
  HRESULT hr = VarDateFromStr(wide, LOCALE_USER_DEFAULT, VAR_DATEVALUEONLY, &date);
  SysFreeString(wide);
  if (SUCCEEDED(hr)) return date;
  return hr == DISP_E_TYPEMISMATCH ? 0 : -1;
}

}  // namespace locivex
