// Time of day, calendar conversions and the system clocks of the Windows platform.
//
// FILETIME counts 100-ns ticks since 1601-01-01 UTC. SYSTEMTIME is the broken-down calendar
// form (proleptic Gregorian, 1601-30827). DOS date and time are the FAT fields: date = day
// bits 0-4, month bits 5-8, year-1980 bits 9-15; time = seconds/2 bits 0-4, minutes bits 5-10,
// hours bits 11-15, so they cover 1980-01-01 to 2107-12-31 in two-second steps.
//
// Local time follows this system's TZ rules (localtime_r). Unlike Windows, which shifts every
// file time by the bias in force now, a conversion between UTC and local time uses the offset
// in force at the moment being converted, so a winter time stays right in summer. A local time
// that occurs twice (the hour after clocks go back) is taken in its first occurrence; one that
// does not occur (the hour skipped) is taken with the offset before the change.
//
// GetTickCount and timeGetTime count milliseconds since boot (suspend included) and wrap after
// 49.7 days as on Windows. Not provided: time-zone information records.
#pragma once

#include "win32_types.h"
#include "winerror.h"

#ifdef __cplusplus
extern "C" {
#endif

void GetSystemTime(LPSYSTEMTIME lpSystemTime);
void GetLocalTime(LPSYSTEMTIME lpSystemTime);
void GetSystemTimeAsFileTime(LPFILETIME lpSystemTimeAsFileTime);
BOOL FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime);
BOOL SystemTimeToFileTime(const SYSTEMTIME* lpSystemTime, LPFILETIME lpFileTime);
BOOL FileTimeToLocalFileTime(const FILETIME* lpFileTime, LPFILETIME lpLocalFileTime);
BOOL LocalFileTimeToFileTime(const FILETIME* lpLocalFileTime, LPFILETIME lpFileTime);
BOOL FileTimeToDosDateTime(const FILETIME* lpFileTime, LPWORD lpFatDate, LPWORD lpFatTime);
BOOL DosDateTimeToFileTime(WORD wFatDate, WORD wFatTime, LPFILETIME lpFileTime);
LONG CompareFileTime(const FILETIME* lpFileTime1, const FILETIME* lpFileTime2);

DWORD GetTickCount(void);
ULONGLONG GetTickCount64(void);
DWORD timeGetTime(void);
BOOL QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency);

#ifdef __cplusplus
}
#endif

namespace win32 {

// 100-ns ticks between 1601-01-01 and 1970-01-01.
constexpr uint64_t kFileTimeUnixEpoch = 116444736000000000ULL;
constexpr uint64_t kFileTimeTicksPerSecond = 10000000ULL;

inline uint64_t fileTimeTicks(const FILETIME& time) {
  return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}
inline FILETIME fileTimeFromTicks(uint64_t ticks) {
  FILETIME time;
  time.dwLowDateTime = DWORD(ticks);
  time.dwHighDateTime = DWORD(ticks >> 32);
  return time;
}

// Unix seconds and nanoseconds (as in struct timespec) to a FILETIME and back; the file layer
// uses these for stat times. Times before 1601 come out as 0.
FILETIME fileTimeFromUnixTime(int64_t seconds, int64_t nanoseconds);
// Whole Unix seconds of a FILETIME (rounded down) and the nanoseconds within the second.
void unixTimeFromFileTime(const FILETIME& time, int64_t& seconds, int64_t& nanoseconds);

}  // namespace win32
