// Where the transfer code meets the rest of the program: the program's folder (the transfer
// log lives there), the application's server-reachable flag, and the clock of the log's time
// stamps. Tests point each at their own, as JobStore::SetStoreFolder does for the store.
#pragma once

#include <cstdint>
#include <string>

#include "windows.h"

namespace TransferEnvironment {

// The folder of the running program, ending in its separator; any length. Empty when unknown.
std::string GetProgramFolder();
// Another folder for this process (tests, tools); empty restores the program's own.
void SetProgramFolder(LPCSTR folder);

// The application's flag: 1 once its start-up check found the status file. Every connection
// check starts from it.
BYTE GetServerReachable();
void SetServerReachable(BYTE reachable);

// The application's transfer mode from its start-up check: -1 when it found no Internet
// connection (the submit page then offers no upload).
int16_t GetTransferMode();
void SetTransferMode(int16_t mode);

// The local time of log lines; a test may put its own clock in (null restores the system's).
void GetLogTime(SYSTEMTIME* time);
void SetClock(void (*clock)(SYSTEMTIME* time));

}  // namespace TransferEnvironment
