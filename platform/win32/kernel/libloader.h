// Dynamic libraries: LoadLibraryA, GetProcAddress, FreeLibrary, GetModuleHandleA,
// GetModuleFileNameA, on dlopen.
//
// A module name "Name.dll" (any case of ".dll"; a name without an extension gets ".dll" as on
// Windows) names the shared library "libName.so" in the folder of the running program. An
// absolute path is loaded as that path; when the file as named does not exist and it ends in
// ".dll", "lib<stem>.so" in the same folder is loaded instead. A relative path with folders is
// taken relative to the program's folder. Libraries are always opened by absolute path, never
// through the dynamic linker's search path, so no other library of the same name can be picked
// up. Loading the same library again returns the same HMODULE and counts a reference.
//
// HMODULE values are handles of the kernel handle table, checked on every use; the program
// itself is the module GetModuleHandleA(NULL) returns. GetProcAddress finds names the library
// exports itself (not those of the libraries it depends on). Ordinals (a "name" whose high
// bits are zero) resolve through the table a library may export as
// `extern "C" const VantrelOrdinalExport vantrel_ordinal_exports[]`, ended by an entry with
// ordinal 0; without that table an ordinal lookup fails with ERROR_PROC_NOT_FOUND.
// A missing library fails with ERROR_MOD_NOT_FOUND, a file that is no loadable library with
// ERROR_BAD_EXE_FORMAT. Module file names are host paths (with '/'). Not done: DllMain and its notifications,
// resources inside modules, LoadLibraryEx flags.
#pragma once

#include <string>

#include "win32_types.h"
#include "winerror.h"

typedef INT_PTR (*FARPROC)();

struct VantrelOrdinalExport {
  WORD ordinal;
  const char* name;
};

#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)

extern "C" {
HMODULE LoadLibraryA(LPCSTR lpLibFileName);
BOOL FreeLibrary(HMODULE hLibModule);
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
HMODULE GetModuleHandleA(LPCSTR lpModuleName);
// NULL names the running program (/proc/self/exe). On a short buffer the path is cut to
// nSize - 1 characters plus the terminator, nSize is returned and the last error is
// ERROR_INSUFFICIENT_BUFFER, as on Windows.
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);
}

namespace win32 {

// The folder of the running program, without a trailing '/'.
std::string programFolder();

// The shared library file that LoadLibraryA(name) opens, with the program in `programDir`.
std::string moduleFileFor(const std::string& moduleName, const std::string& programDir);

}  // namespace win32
