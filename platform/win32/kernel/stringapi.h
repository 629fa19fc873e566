// Code pages and the narrow-text helpers of the Windows platform.
//
// The ANSI code page of this system is Windows-1252 (GetACP), whatever the host locale says:
// narrow texts of the program are 1252 bytes, wide texts UTF-16. MultiByteToWideChar and
// WideCharToMultiByte convert 1252 (CP_ACP, CP_THREAD_ACP, 1252) and UTF-8 (CP_UTF8) with the
// Windows size rules: a source length of -1 includes the terminator, an output size of 0 asks
// for the size needed, a short buffer fails with ERROR_INSUFFICIENT_BUFFER. The five bytes
// 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the
// same value, as on Windows. A wide character 1252 cannot show becomes the default character
// ('?' unless given) with *lpUsedDefaultChar set; no "best fit" look-alikes are substituted.
// Invalid UTF-8 becomes U+FFFD, or fails with ERROR_NO_UNICODE_TRANSLATION under
// MB_ERR_INVALID_CHARS. Other code pages (the OEM one included) fail with ERROR_INVALID_PARAMETER.
//
// Case and character classes follow Windows-1252 as Windows does: the accented letters, the
// 0x8A/0x9A, 0x8C/0x9C, 0x8E/0x9E and 0x9F/0xFF pairs; 0xDF, 0xB5 and 0x83 have no capital in
// 1252 and stay as they are. lstrcmpA and lstrcmpiA compare byte-wise (lstrcmpiA after folding
// case), not in the linguistic order of Windows' CompareString.
#pragma once

#include <string>
#include <string_view>

#include "win32_types.h"
#include "winerror.h"

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_MACCP 2
#define CP_THREAD_ACP 3
#define CP_UTF7 65000
#define CP_UTF8 65001

#define MB_PRECOMPOSED 0x00000001
#define MB_COMPOSITE 0x00000002
#define MB_USEGLYPHCHARS 0x00000004
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_COMPOSITECHECK 0x00000200
#define WC_DISCARDNS 0x00000010
#define WC_SEPCHARS 0x00000020
#define WC_DEFAULTCHAR 0x00000040
#define WC_ERR_INVALID_CHARS 0x00000080
#define WC_NO_BEST_FIT_CHARS 0x00000400

#ifdef __cplusplus
extern "C" {
#endif

UINT GetACP(void);
UINT GetOEMCP(void);

// Locales. The system default is US English (1033). A thread starts in it and may be switched
// to another identifier and back, as a registration that must write its keys in one locale
// does; each thread keeps its own. Identifier 0 is refused (ERROR_INVALID_PARAMETER).
LCID GetSystemDefaultLCID(void);
LCID GetThreadLocale(void);
BOOL SetThreadLocale(LCID Locale);

int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte, LPWSTR lpWideCharStr,
                        int cchWideChar);
int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar, LPSTR lpMultiByteStr,
                        int cbMultiByte, LPCSTR lpDefaultChar, LPBOOL lpUsedDefaultChar);

// The string forms change the text in place and return it; a "pointer" whose high bits are
// zero is one character in the low word, and the changed character is returned the same way.
LPSTR CharUpperA(LPSTR lpsz);
LPSTR CharLowerA(LPSTR lpsz);
DWORD CharUpperBuffA(LPSTR lpsz, DWORD cchLength);
DWORD CharLowerBuffA(LPSTR lpsz, DWORD cchLength);
BOOL IsCharAlphaA(CHAR ch);
BOOL IsCharAlphaNumericA(CHAR ch);
BOOL IsCharUpperA(CHAR ch);
BOOL IsCharLowerA(CHAR ch);

int lstrlenA(LPCSTR lpString);
LPSTR lstrcpyA(LPSTR lpString1, LPCSTR lpString2);
// Copies at most iMaxLength - 1 bytes and always terminates.
LPSTR lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength);
LPSTR lstrcatA(LPSTR lpString1, LPCSTR lpString2);
int lstrcmpA(LPCSTR lpString1, LPCSTR lpString2);
int lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2);

#ifdef __cplusplus
}
#endif

#define CharUpper CharUpperA
#define CharLower CharLowerA
#define CharUpperBuff CharUpperBuffA
#define CharLowerBuff CharLowerBuffA
#define IsCharAlpha IsCharAlphaA
#define IsCharAlphaNumeric IsCharAlphaNumericA
#define IsCharUpper IsCharUpperA
#define IsCharLower IsCharLowerA
#define lstrlen lstrlenA
#define lstrcpy lstrcpyA
#define lstrcpyn lstrcpynA
#define lstrcat lstrcatA
#define lstrcmp lstrcmpA
#define lstrcmpi lstrcmpiA

namespace win32 {

// The UTF-16 code unit of a 1252 byte, and the 1252 byte of a UTF-16 code unit (false when
// 1252 has no such character).
char16_t widen1252(char byte);
bool narrow1252(char16_t unit, char& byte);

// Whole texts. narrow1252 writes '?' for what 1252 cannot show.
std::u16string widen1252(std::string_view text);
std::string narrow1252(std::u16string_view text);

// UTF-8 <-> 1252. utf8To1252 writes '?' for a character 1252 cannot show and for each invalid
// UTF-8 sequence; isRepresentable1252 tells whether a UTF-8 text converts without such losses.
std::string utf8From1252(std::string_view text);
std::string utf8To1252(std::string_view text);
bool isRepresentable1252(std::string_view utf8Text);

// A text of the host (environment, command line), taken as UTF-8 when it is valid UTF-8 and
// narrowed to 1252, else kept byte for byte. Its way back is utf8From1252.
std::string narrowFromHost(std::string_view hostText);

// UTF-8 <-> UTF-16; invalid input becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);
std::string utf8FromUtf16(std::u16string_view text);

// Windows-1252 case rules on one byte.
char toUpper1252(char byte);
char toLower1252(char byte);
bool isAlpha1252(char byte);
bool isUpper1252(char byte);
bool isLower1252(char byte);

}  // namespace win32
