// CString: the framework's narrow text, bytes of Windows-1252, with the member set of the 4.2
// framework (search, slicing, trimming, case, Format with Windows argument widths, buffers).
//
// The text is kept in a std::string; GetBuffer hands out its storage and ReleaseBuffer takes
// the length back, so code that fills the buffer through C calls works as written.
// Format arguments: %s expects a `const char*` (pass `(LPCTSTR)text` for a CString, as the
// framework always asked); %ld/%lu/%lx are 32-bit LONG/DWORD, %I64d 64-bit, as on Windows.
// Deliberately absent: the wide and multibyte variants (beyond converting OLE strings),
// copy-on-write sharing.
#pragma once

#include <cstdarg>
#include <string>

#include "AfxDefs.h"
#include "wtypes.h"


class CString {
 public:
  CString() = default;
  CString(const CString& other) = default;
  CString(CString&& other) noexcept = default;
  CString(LPCSTR text);                      // NULL gives an empty text
  CString(LPCSTR text, int length);
  CString(const unsigned char* text);
  CString(char ch, int repeat = 1);
  CString(const std::string& text) : m_text(text) {}
  // A UTF-16 text (an OLE string) in Windows-1252; characters 1252 lacks become '?'.
  CString(LPCOLESTR text);
  ~CString() = default;

  CString& operator=(const CString& other) = default;
  CString& operator=(CString&& other) noexcept = default;
  CString& operator=(LPCSTR text);
  CString& operator=(char ch);
  CString& operator=(const unsigned char* text);

  int GetLength() const { return static_cast<int>(m_text.size()); }
  BOOL IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  char GetAt(int index) const;
  char operator[](int index) const { return GetAt(index); }
  void SetAt(int index, char ch);
  operator LPCSTR() const { return m_text.c_str(); }
  LPCSTR GetString() const { return m_text.c_str(); }
  const std::string& str() const { return m_text; }

  CString& operator+=(const CString& text);
  CString& operator+=(LPCSTR text);
  CString& operator+=(char ch);
  friend CString operator+(const CString& a, const CString& b);
  friend CString operator+(const CString& a, LPCSTR b);
  friend CString operator+(LPCSTR a, const CString& b);
  friend CString operator+(const CString& a, char b);
  friend CString operator+(char a, const CString& b);

  // Byte-wise comparison (the C library's strcmp), and the case-blind form that folds
  // Windows-1252 letters.
  int Compare(LPCSTR text) const;
  int CompareNoCase(LPCSTR text) const;
  int Collate(LPCSTR text) const { return Compare(text); }
  int CollateNoCase(LPCSTR text) const { return CompareNoCase(text); }

  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString SpanIncluding(LPCSTR charSet) const;
  CString SpanExcluding(LPCSTR charSet) const;

  void MakeUpper();
  void MakeLower();
  void MakeReverse();
  int Replace(char oldChar, char newChar);
  int Replace(LPCSTR oldText, LPCSTR newText);
  int Remove(char ch);
  int Insert(int index, char ch);
  int Insert(int index, LPCSTR text);
  int Delete(int index, int count = 1);

  void TrimLeft();
  void TrimLeft(char target);
  void TrimLeft(LPCSTR targets);
  void TrimRight();
  void TrimRight(char target);
  void TrimRight(LPCSTR targets);

  int Find(char ch) const { return Find(ch, 0); }
  int Find(char ch, int start) const;
  int Find(LPCSTR text) const { return Find(text, 0); }
  int Find(LPCSTR text, int start) const;
  int ReverseFind(char ch) const;
  int FindOneOf(LPCSTR charSet) const;

  void Format(LPCSTR format, ...);
  void FormatV(LPCSTR format, va_list args);
  BOOL LoadString(UINT id);
  // A new BSTR with the text in UTF-16; the caller frees it with SysFreeString.
  BSTR AllocSysString() const;
  BSTR SetSysString(BSTR* target) const;

  LPSTR GetBuffer(int minLength);
  LPSTR GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  LPSTR LockBuffer() { return &m_text[0]; }
  void UnlockBuffer() {}
  void FreeExtra() { m_text.shrink_to_fit(); }

 private:
  std::string m_text;
};

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, LPCSTR b);
bool operator==(LPCSTR a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, LPCSTR b);
bool operator!=(LPCSTR a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, LPCSTR b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, LPCSTR b);
bool operator<=(const CString& a, const CString& b);
bool operator>=(const CString& a, const CString& b);

// The printf engine with Windows widths, shared by CString::Format and the time formatters.
namespace afx {
std::string formatWindows(LPCSTR format, va_list args);
}
