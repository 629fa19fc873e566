// The system clocks and the local-time conversions, on clock_gettime and localtime_r.
#include <ctime>

#include "timeapi.h"

namespace {

constexpr int64_t kTicksPerSecond = int64_t(win32::kFileTimeTicksPerSecond);

// Offset of local time from UTC, in seconds, at a Unix moment.
int64_t localOffsetAt(int64_t unixSeconds) {
  const time_t moment = time_t(unixSeconds);
  struct tm local;
  if (!localtime_r(&moment, &local)) return 0;
  return local.tm_gmtoff;
}

int64_t unixSecondsOf(uint64_t ticks) {
  const int64_t relative = int64_t(ticks) - int64_t(win32::kFileTimeUnixEpoch);
  return relative >= 0 ? relative / kTicksPerSecond : -((-relative + kTicksPerSecond - 1) / kTicksPerSecond);
}

// A FILETIME moved by a local offset; false when it leaves the FILETIME range.
bool shiftTicks(uint64_t ticks, int64_t offsetSeconds, uint64_t& shifted) {
  int64_t result;
  if (ticks > uint64_t(INT64_MAX) || __builtin_add_overflow(int64_t(ticks), offsetSeconds * kTicksPerSecond, &result) ||
      result < 0)
    return false;
  shifted = uint64_t(result);
  return true;
}

int64_t clockMilliseconds(clockid_t clock) {
  struct timespec now;
  clock_gettime(clock, &now);
  return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

extern "C" void GetSystemTimeAsFileTime(LPFILETIME lpSystemTimeAsFileTime) {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  *lpSystemTimeAsFileTime = win32::fileTimeFromUnixTime(now.tv_sec, now.tv_nsec);
}

extern "C" void GetSystemTime(LPSYSTEMTIME lpSystemTime) {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  FileTimeToSystemTime(&now, lpSystemTime);
}

extern "C" void GetLocalTime(LPSYSTEMTIME lpSystemTime) {
  FILETIME now, local;
  GetSystemTimeAsFileTime(&now);
  FileTimeToLocalFileTime(&now, &local);
  FileTimeToSystemTime(&local, lpSystemTime);
}

extern "C" BOOL FileTimeToLocalFileTime(const FILETIME* lpFileTime, LPFILETIME lpLocalFileTime) {
  if (!lpFileTime || !lpLocalFileTime) return win32::fail(ERROR_INVALID_PARAMETER);
  const uint64_t ticks = win32::fileTimeTicks(*lpFileTime);
  uint64_t local;
  if (ticks > uint64_t(INT64_MAX) || !shiftTicks(ticks, localOffsetAt(unixSecondsOf(ticks)), local))
    return win32::fail(ERROR_INVALID_PARAMETER);
  *lpLocalFileTime = win32::fileTimeFromTicks(local);
  return TRUE;
}

extern "C" BOOL LocalFileTimeToFileTime(const FILETIME* lpLocalFileTime, LPFILETIME lpFileTime) {
  if (!lpLocalFileTime || !lpFileTime) return win32::fail(ERROR_INVALID_PARAMETER);
  const uint64_t local = win32::fileTimeTicks(*lpLocalFileTime);
  if (local > uint64_t(INT64_MAX)) return win32::fail(ERROR_INVALID_PARAMETER);
  // The offset depends on the UTC moment being sought, u + offset(u) = local. Two candidates
  // cover every case: the offset at the local reading taken as UTC, and the offset at the moment
  // that first candidate gives. Where both fit (the hour after clocks go back) the larger offset
  // gives the earlier, first occurrence; where neither fits (the hour skipped) the smaller one,
  // the offset before the change, is taken.
  const int64_t localSeconds = unixSecondsOf(local);
  const int64_t first = localOffsetAt(localSeconds);
  const int64_t second = localOffsetAt(localSeconds - first);
  const bool firstFits = second == first;
  const bool secondFits = localOffsetAt(localSeconds - second) == second;
  int64_t offset;
  if (firstFits && secondFits)
    offset = first > second ? first : second;
  else if (firstFits || secondFits)
    offset = firstFits ? first : second;
  else
    offset = first < second ? first : second;
  uint64_t utc;
  if (!shiftTicks(local, -offset, utc)) return win32::fail(ERROR_INVALID_PARAMETER);
  *lpFileTime = win32::fileTimeFromTicks(utc);
  return TRUE;
}

extern "C" ULONGLONG GetTickCount64(void) { return ULONGLONG(clockMilliseconds(CLOCK_BOOTTIME)); }
extern "C" DWORD GetTickCount(void) { return DWORD(GetTickCount64()); }
extern "C" DWORD timeGetTime(void) { return DWORD(GetTickCount64()); }

// The performance counter ticks in 100 ns, the resolution Windows reports on current machines.
extern "C" BOOL QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency) {
  if (!lpFrequency) return win32::fail(ERROR_NOACCESS);
  lpFrequency->QuadPart = kTicksPerSecond;
  return TRUE;
}

extern "C" BOOL QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount) {
  if (!lpPerformanceCount) return win32::fail(ERROR_NOACCESS);
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  lpPerformanceCount->QuadPart = int64_t(now.tv_sec) * kTicksPerSecond + now.tv_nsec / 100;
  return TRUE;
}
