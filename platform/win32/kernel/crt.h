// The Microsoft C runtime names the program calls, with that runtime's behaviour.
//
// - Paths go through the path rule (winpath.h); _access and _unlink honour the read-only
//   attribute (no write bit) the way the Windows runtime does, also when running as root.
// - _stricmp/_strnicmp compare by Windows-1252 case rules, folding to lower case as the
//   Windows runtime does (so '_' sorts before letters).
// - struct _stat is the host's struct stat, filled by _stat/_fstat, except that st_ctime is
//   the creation (birth) time where the file system keeps one, as on Windows.
// - rand/srand: the Windows runtime's generator, seed * 214013 + 2531011 with draws of
//   (seed >> 16) & 0x7FFF (RAND_MAX 32767), one seed per thread starting at 1. The program's
//   code sees them through function-like macros `rand()` and `srand(s)` defined here, after
//   <cstdlib>, <stdlib.h> and <algorithm> are included, so the standard library's own
//   declarations and uses of rand (processed already, behind their include guards) are left
//   alone. Code that writes `std::rand()` after this header will not compile; unqualified
//   `rand()` is the Windows one. Files that do not include this header get the host's rand.
// - _setmaxstdio raises the process's descriptor limit; there is no separate stream limit.
// Not provided: the runtime's other names (_open, _read, _findfirst, ...) until a caller needs
// them.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdlib.h>

#include "win32_types.h"
#include "winerror.h"

#define _S_IFMT S_IFMT
#define _S_IFDIR S_IFDIR
#define _S_IFREG S_IFREG
#define _S_IREAD S_IRUSR
#define _S_IWRITE S_IWUSR

// The Windows runtime's stat record: the host's, so that its st_* fields read as usual.
struct _stat : public ::stat {};

extern "C" {
int _access(const char* path, int mode);
int _stat(const char* path, struct _stat* buffer);
int _fstat(int descriptor, struct _stat* buffer);
int _unlink(const char* path);
int _stricmp(const char* a, const char* b);
int _strnicmp(const char* a, const char* b, size_t count);
void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext);
void _makepath(char* path, const char* drive, const char* dir, const char* fname, const char* ext);
// A new unique file name (not created) in the temporary folder, else in `dir`; free() it.
char* _tempnam(const char* dir, const char* prefix);
int _setmaxstdio(int newMaximum);
}

inline unsigned long long _strtoui64(const char* text, char** end, int base) { return strtoull(text, end, base); }
inline long long _strtoi64(const char* text, char** end, int base) { return strtoll(text, end, base); }
inline int _fileno(FILE* stream) { return fileno(stream); }
inline int stricmp(const char* a, const char* b) { return _stricmp(a, b); }
inline int strnicmp(const char* a, const char* b, size_t count) { return _strnicmp(a, b, count); }

namespace win32 {
int windowsRand();
void windowsSrand(unsigned int seed);
}  // namespace win32

#undef RAND_MAX
#define RAND_MAX 0x7FFF
#define rand() win32::windowsRand()
#define srand(seed) win32::windowsSrand(seed)
