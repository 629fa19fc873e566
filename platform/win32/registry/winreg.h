// The Windows registry: keys, values and the predefined roots, persisted in text stores.
//
// Roots: HKEY_CURRENT_USER lives in the user's store, HKEY_LOCAL_MACHINE in the machine's store.
// HKEY_CLASSES_ROOT is HKEY_LOCAL_MACHINE\SOFTWARE\Classes. (Windows shows a merged view of the
// user's and the machine's classes there; this layer has only the machine's half, which is where
// registration writes.) HKEY_USERS is not offered; opening under it fails with
// ERROR_INVALID_HANDLE.
//
// Stores: the user's store is $XDG_CONFIG_HOME/vantrel/user.reg ($XDG_CONFIG_HOME defaults to
// ~/.config); the machine's store is machine.reg in the folder of the running program. When the
// environment variable VANTREL_REGISTRY names a folder, the stores are <folder>/user and
// <folder>/machine instead (tests use this). Every change is written through at once: the store
// is written to a temporary file in its folder and renamed over the old one, so a crash never
// leaves a torn store. A change is a read-modify-write under an exclusive flock on "<store>.lock",
// and the store is re-read whenever its file changed since this process last read it, so two
// processes writing at once lose nothing. RegFlushKey has nothing left to do.
//
// Store format (plain text, one item a line, Windows-1252 bytes; any byte outside printable
// ASCII, and '%', '"', '[' and ']', are written as %HH):
//   ; comment
//   [Software\Quillon Data\Vantrel]        a key, by its full path from the root
//   @ sz "text%00"                          the key's default value
//   "Count" dword 0x0000000a                a REG_DWORD of four bytes
//   "Data" binary "%01%02"                  other types: sz, expand_sz, binary, multi_sz, or the
//   "Odd" 0x00000009 "..."                  type number; the data are the raw value bytes
// Values follow their key's line. Subkeys enumerate in the order of their upper-case names (as
// the NT registry keeps them); values in the order they were first set.
//
// Names of keys and values are case-insensitive (Windows-1252 case rules) and keep the case they
// were created with. RegDeleteKeyA refuses a key that has subkeys with ERROR_ACCESS_DENIED, as
// Windows NT does (Windows 9x deleted the whole tree); RegDeleteTreeA and SHDeleteKeyA delete a
// tree. Not done: security (access masks are accepted and ignored), key classes (always empty),
// last-write times (reported as zero), volatile keys, change notification, remote registries,
// the WOW64 views.
#pragma once

#include "win32_types.h"
#include "winerror.h"

typedef DWORD REGSAM;
typedef LONG LSTATUS;

#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)((LONG)0x80000000))
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)((LONG)0x80000001))
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)((LONG)0x80000002))
#define HKEY_USERS ((HKEY)(ULONG_PTR)((LONG)0x80000003))

#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4
#define REG_DWORD_LITTLE_ENDIAN 4
#define REG_DWORD_BIG_ENDIAN 5
#define REG_LINK 6
#define REG_MULTI_SZ 7
#define REG_QWORD 11

#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_NOTIFY 0x0010
#define KEY_CREATE_LINK 0x0020
#define KEY_WOW64_64KEY 0x0100
#define KEY_WOW64_32KEY 0x0200
#define KEY_READ 0x20019
#define KEY_WRITE 0x20006
#define KEY_EXECUTE 0x20019
#define KEY_ALL_ACCESS 0xF003F

#define REG_OPTION_RESERVED 0x00000000
#define REG_OPTION_NON_VOLATILE 0x00000000
#define REG_OPTION_VOLATILE 0x00000001
#define REG_CREATED_NEW_KEY 0x00000001
#define REG_OPENED_EXISTING_KEY 0x00000002

extern "C" {
LONG RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD Reserved, LPSTR lpClass, DWORD dwOptions, REGSAM samDesired,
                     const SECURITY_ATTRIBUTES* lpSecurityAttributes, PHKEY phkResult, LPDWORD lpdwDisposition);
LONG RegCreateKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult);
LONG RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult);
LONG RegOpenKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult);
LONG RegCloseKey(HKEY hKey);
LONG RegFlushKey(HKEY hKey);

LONG RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData, DWORD cbData);
// Sets the default value of the subkey (created when missing); dwType must be REG_SZ and the
// text's length is taken from the text, as on Windows.
LONG RegSetValueA(HKEY hKey, LPCSTR lpSubKey, DWORD dwType, LPCSTR lpData, DWORD cbData);
LONG RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                      LPDWORD lpcbData);
// The default value of the subkey; an unset default value reads as the empty text.
LONG RegQueryValueA(HKEY hKey, LPCSTR lpSubKey, LPSTR lpData, PLONG lpcbData);

LONG RegEnumKeyExA(HKEY hKey, DWORD dwIndex, LPSTR lpName, LPDWORD lpcchName, LPDWORD lpReserved, LPSTR lpClass,
                   LPDWORD lpcchClass, PFILETIME lpftLastWriteTime);
LONG RegEnumKeyA(HKEY hKey, DWORD dwIndex, LPSTR lpName, DWORD cchName);
LONG RegEnumValueA(HKEY hKey, DWORD dwIndex, LPSTR lpValueName, LPDWORD lpcchValueName, LPDWORD lpReserved,
                   LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData);
LONG RegQueryInfoKeyA(HKEY hKey, LPSTR lpClass, LPDWORD lpcchClass, LPDWORD lpReserved, LPDWORD lpcSubKeys,
                      LPDWORD lpcbMaxSubKeyLen, LPDWORD lpcbMaxClassLen, LPDWORD lpcValues,
                      LPDWORD lpcbMaxValueNameLen, LPDWORD lpcbMaxValueLen, LPDWORD lpcbSecurityDescriptor,
                      PFILETIME lpftLastWriteTime);

LONG RegDeleteKeyA(HKEY hKey, LPCSTR lpSubKey);
LONG RegDeleteValueA(HKEY hKey, LPCSTR lpValueName);
// With a subkey: deletes it and everything below it. With NULL: empties hKey (its values and
// subkeys) and keeps the key itself.
LONG RegDeleteTreeA(HKEY hKey, LPCSTR lpSubKey);
// The shell's recursive delete: the subkey and everything below it.
LONG SHDeleteKeyA(HKEY hKey, LPCSTR pszSubKey);
}
