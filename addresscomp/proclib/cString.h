// cString: the reference-counted, copy-on-write narrow (Windows-1252) text of both components.
//
// The object is one pointer to the text; a 24-byte header lies directly before it in the same
// malloc'ed block (capacity + 25 bytes). A string is in plain mode, where assignment copies the
// text, or its buffer is shareable: assigning a shareable string shares its buffer (an
// interlocked increment) and every write to a shareable buffer holds the buffer's spin lock from
// preparing the buffer to the end of the write, so strings on different threads may share and
// release one buffer. Taking and dropping a reference are both interlocked operations.
// Empty plain strings point at one static empty text, which is never written or freed.
// Errors are thrown as StrException (StrException.h) with a copy of the string.
//
// Format takes each argument with the width its conversion names on this platform: %d %i %u
// %x %X %o %c and their h and l forms take 32 bits (l is the 32-bit LONG of the program's
// code), %lld %I64d and the like 64 bits, %Id and %p pointer width, %e %f %g doubles, %s a
// narrow text, %S a wide (UTF-16) text, %! a pointer to a cString. A "*" takes an int.
#pragma once

#include <cstdint>

#include "win32_types.h"

namespace proclib {

struct cStringHeader {
  LONG m_nLock;          // spin lock of a shareable buffer, 0 when free
  DWORD m_dwOwnerThread; // thread that allocated the buffer (informational)
  LONG m_nRefs;          // strings that use the buffer
  DWORD m_dwFlags;       // kShareable
  LONG m_nCapacity;      // characters before the NUL: always a size with its five low bits set
  LONG m_nLength;        // characters in use
  enum : DWORD { kShareable = 1 };
};
static_assert(sizeof(cStringHeader) == 24, "the header before the text is 24 bytes");

class cString {
 public:
  cString(const char* text = nullptr, int reserve = 0, bool shareable = false);
  cString(const cString& other);  // always a plain copy of the text
  ~cString();
  cString& operator=(const cString& other) {
    Assign(other);
    return *this;
  }
  cString& operator=(const char* text) {
    AssignText(text);
    return *this;
  }

  static cString FromChar(char c);
  static cString Concat(const cString& a, const cString& b);
  static cString ConcatText(const cString& a, const char* text);

  // Construction, assignment and release
  void InitBytes(const char* text, int length, int reserve, bool shareable);
  void CopyConstruct(const cString& other);
  static void ReleaseIndirect(char** text);
  void SetText(const char* text);
  void AssignText(const char* text) { SetText(text); }
  char* ShareFrom(const cString& other);
  void Assign(const cString& other);
  void MakeShareable();

  // Reading
  const char* GetText() const { return m_pszText; }
  operator const char*() const { return m_pszText; }
  int GetLength() const { return Header()->m_nLength; }
  int GetCapacity() const { return Header()->m_nCapacity; }
  bool IsEmpty() const { return GetLength() == 0; }
  bool IsShareable() const { return (Header()->m_dwFlags & cStringHeader::kShareable) != 0; }
  char LastChar() const;
  bool Equals(const cString& other) const;
  bool EqualsText(const char* text) const;
  bool NotEqualsText(const char* text) const { return !EqualsText(text); }
  int Find(const char* text, int start = 0) const;
  int FindNoCase(const char* text, int start = 0) const;
  int FindChar(char c, int start = 0) const;
  int ReverseFindChar(char c, int start = -1) const;
  cString Mid(int start, int count) const;
  cString Left(int n) const { return Mid(0, n); }
  cString Right(int n) const;
  cString Tokenize(const char* delimiters, int& position) const;

  // Changing the content
  void AppendChar(char c);
  void AppendBytes(const char* bytes, int count);
  void Append(const char* text);
  void AppendN(const char* text, int count);
  void AppendString(const cString& other) { AppendBytes(other.m_pszText, other.GetLength()); }
  void Truncate(int n);
  void Empty();
  void DropLeft(int n);
  void DropRight(int n);
  void Delete(int position, int count);
  void Insert(const char* text, int position, int count = -1);
  cString& TrimLeft(const char* set = nullptr);
  cString& TrimRight(const char* set = nullptr);
  cString& Trim(const char* set = nullptr);
  void ChangeCase(bool upper);
  int Remove(char c);
  void ReplaceAt(int position, int count, const char* text);
  int Replace(const char* find, const char* replacement, bool ignoreCase = false);
  char* GetBuffer();
  void ReleaseBuffer(int length = -1);
  char* Reserve(int n);
  cString& Format(const char* format, ...);

  [[noreturn]] void Throw(int code) const;

 private:
  class WriteAccess;

  cStringHeader* Header() const { return reinterpret_cast<cStringHeader*>(m_pszText) - 1; }
  bool IsSharedEmpty() const;
  void TakePrivateEmpty(int reserve);
  void ReplaceContent(const char* bytes, int length);

  char* m_pszText;
};

// Byte-wise (unsigned) comparisons giving -1, 0 or 1.
int CompareBytes(const void* a, const void* b, int count);
int StrCompare(const char* a, const char* b);

}  // namespace proclib
