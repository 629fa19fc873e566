/*
 * Keeps one locale number per thread, 1033 until that thread sets another; 0 is refused and other
 * values are stored unchecked.
 */
#include "stringapi.h"

namespace {

constexpr LCID kUnitedStatesEnglish = 1033;
thread_local LCID threadLocale = kUnitedStatesEnglish;

}  // namespace

LCID GetSystemDefaultLCID(void) { return kUnitedStatesEnglish; }

LCID GetThreadLocale(void) { return threadLocale; }

BOOL SetThreadLocale(LCID Locale) {
  if (Locale == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  threadLocale = Locale;
  return TRUE;
}
