// The outside sort engine: five entry points that the program imports by ordinal.
//
//   ordinal 1  PsortCreate    a run handle, or 0 on failure
//   ordinal 2  PsortDestroy   releases the run: memory, work files
//   ordinal 3  PsortStart     0 when the command is accepted
//   ordinal 4  PsortSend      0 when the record was taken; length 0 with no record ends input
//   ordinal 5  PsortRetrieve  the next record in key order, in the engine's own memory
//
// A run takes records of any length, keeps up to its memory option of them in memory, and
// writes each full memory load as a sorted run file into its work folder; the output merges
// the runs. Records come back exactly once each, ordered by the unsigned bytes of their key
// columns (a record shorter than the columns has a shorter key, which sorts first), and
// records with equal keys come back in the order they were sent.
//
// Command options (blanks between them; anything else is refused):
//   -m <n>       memory for records in kilobytes (default 1024)
//   -q           quiet: the engine never writes to the console anyway
//   -w <folder>  folder for the work files, in Windows or host form; it must exist. It runs to
//                the next option, so blanks in it need no quotes (double quotes are allowed)
//   -k <chars>   the characters that occur in keys: 'c' or 'c'-'d' items. Accepted and checked
//                for form; the key order is the byte order whatever the list says
//   -r           compare key bytes as raw unsigned bytes: the engine's only, and default, order
//   -c <a>-<b>   the key columns, byte positions a to b from 0 (default: the whole record)
//
// Memory and files beyond the option: runs are merged 16 at a time while input still arrives,
// each merge reading its runs through 64 KB buffers, and a finished run keeps no file open; so
// a run holds at most 17 descriptors and about 1.1 MB more than the option, whatever its size.
// Not provided: descending order, several key fields, numeric or case-blind keys.
#pragma once

#include "windows.h"

#ifdef __cplusplus
extern "C" {
#endif

// Results of PsortStart, PsortSend and PsortDestroy besides 0 (success).
#define PSORT_ERROR_HANDLE 1   // not a run handle of this engine
#define PSORT_ERROR_COMMAND 2  // the command text is malformed
#define PSORT_ERROR_FOLDER 3   // the work folder does not exist
#define PSORT_ERROR_STATE 4    // the call does not fit the run's phase
#define PSORT_ERROR_IO 5       // a work file could not be written or read

HANDLE PsortCreate(DWORD reserved1, DWORD reserved2);
int PsortDestroy(HANDLE run);
int PsortStart(HANDLE run, LONG reserved1, LONG reserved2, LPCSTR command);
int PsortSend(HANDLE run, DWORD length, LPCVOID record);
// On success *length is the record's length and *record its address, valid until the next
// call for this run; *length 0 means no more records (or a failed run).
int PsortRetrieve(HANDLE run, DWORD* length, LPCVOID* record);

#ifdef __cplusplus
}
#endif
