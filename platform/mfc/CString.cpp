/*
 * Implements a byte string on top of std::string, with int lengths and indexes and with null
 * pointers mostly taken as empty text. Case changes, case-blind comparison and conversion to and
 * from UTF-16 go through the Windows-1252 helpers, so one char is one character. Most methods
 * finish in a single call; GetBuffer and GetBufferSetLength instead hand out the storage itself,
 * and ReleaseBuffer then settles the length after the caller has written to it.
 */
#include "CString.h"

#include "winpath.h"

#include <algorithm>
#include <cstring>

#include "oleauto.h"
#include "stringapi.h"
#include "text_tools.h"

CString::CString(LPCSTR text) {
  if (text != nullptr) m_text = text;
}

CString::CString(LPCSTR text, int length) {
  // Copies by count, not up to a terminator, so the text may contain NUL bytes; a length of 0 or
  // less gives an empty string.
  if (text != nullptr && length > 0) m_text.assign(text, static_cast<size_t>(length));
}

CString::CString(LPCOLESTR text) {
  if (text != nullptr) m_text = win32::narrow1252(std::u16string_view(text));
}

CString::CString(const unsigned char* text) : CString(reinterpret_cast<LPCSTR>(text)) {}

CString::CString(char ch, int repeat) {
  if (repeat > 0) m_text.assign(static_cast<size_t>(repeat), ch);
}

CString& CString::operator=(LPCSTR text) {
  if (text == nullptr)
    m_text.clear();
  else
    m_text = std::string(text);  // the text may point into this string
  return *this;
}

CString& CString::operator=(char ch) {
  m_text.assign(1, ch);
  return *this;
}

CString& CString::operator=(const unsigned char* text) { return *this = reinterpret_cast<LPCSTR>(text); }

char CString::GetAt(int index) const {
  ASSERT(index >= 0 && index < GetLength());
  // The range is checked again after the ASSERT, so a bad index yields '\0' even where ASSERT
  // compiles to nothing.
  return index >= 0 && index < GetLength() ? m_text[static_cast<size_t>(index)] : '\0';
}

void CString::SetAt(int index, char ch) {
  ASSERT(index >= 0 && index < GetLength());
  if (index >= 0 && index < GetLength()) m_text[static_cast<size_t>(index)] = ch;
}

CString& CString::operator+=(const CString& text) {
  m_text += text.m_text;
  return *this;
}

CString& CString::operator+=(LPCSTR text) {
  // The temporary copy keeps the source intact if the append reallocates while text points into
  // this string.
  if (text != nullptr) m_text += std::string(text);
  return *this;
}

CString& CString::operator+=(char ch) {
  m_text += ch;
  return *this;
}

CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
CString operator+(const CString& a, LPCSTR b) { return CString(a.m_text + (b ? b : "")); }
CString operator+(LPCSTR a, const CString& b) { return CString((a ? a : "") + b.m_text); }
CString operator+(const CString& a, char b) { return CString(a.m_text + b); }
CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.m_text); }

// Compares as C strings, so bytes after an embedded NUL do not count, and null compares like "".
int CString::Compare(LPCSTR text) const { return std::strcmp(m_text.c_str(), text ? text : ""); }

int CString::CompareNoCase(LPCSTR text) const {
  int order = win32::compareNoCase1252(m_text.c_str(), text ? text : "");
  // Reduces the helper's result to -1, 0 or 1, so callers may test for exact values.
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

CString CString::Mid(int first) const { return Mid(first, GetLength() - first); }

// Out-of-range arguments are clamped instead of refused: on "abcdef", Mid(4, 10) gives "ef" and
// Mid(-2, 3) gives "abc", the count not being shortened for the negative start.
CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count < 0) count = 0;
  if (first >= GetLength()) return CString();
  // Comparing with the remaining length avoids first + count, which could overflow for a huge
  // count.
  if (count > GetLength() - first) count = GetLength() - first;
  return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
  if (count < 0) count = 0;
  if (count >= GetLength()) return *this;
  return Mid(GetLength() - count, count);
}

// The set is a list of characters, not a prefix: "aabc" with "ba" gives "aab". A null or empty set
// gives an empty string here and, in SpanExcluding, the text up to its first NUL.
CString CString::SpanIncluding(LPCSTR charSet) const {
  return Left(static_cast<int>(std::strspn(m_text.c_str(), charSet ? charSet : "")));
}

CString CString::SpanExcluding(LPCSTR charSet) const {
  return Left(static_cast<int>(std::strcspn(m_text.c_str(), charSet ? charSet : "")));
}

void CString::MakeUpper() {
  for (char& c : m_text) c = win32::toUpper1252(c);
}

void CString::MakeLower() {
  for (char& c : m_text) c = win32::toLower1252(c);
}

void CString::MakeReverse() { std::reverse(m_text.begin(), m_text.end()); }

int CString::Replace(char oldChar, char newChar) {
  int count = 0;
  // Nothing would change, so the count is 0 even if the character occurs.
  if (oldChar == newChar) return 0;
  for (char& c : m_text)
    if (c == oldChar) {
      c = newChar;
      ++count;
    }
  return count;
}

int CString::Replace(LPCSTR oldText, LPCSTR newText) {
  if (oldText == nullptr || *oldText == '\0') return 0;
  const std::string from(oldText), to(newText ? newText : "");
  std::string result;
  int count = 0;
  size_t at = 0;
  // The search resumes behind each match in the old text, so inserted text is never matched again:
  // replacing "aa" by "b" in "aaa" gives "ba" and a count of 1, and replacing "a" by "aa" still
  // ends.
  for (size_t hit; (hit = m_text.find(from, at)) != std::string::npos; at = hit + from.size()) {
    result.append(m_text, at, hit - at).append(to);
    ++count;
  }
  if (count == 0) return 0;
  // Adds the tail behind the last match.
  result.append(m_text, at, std::string::npos);
  m_text.swap(result);
  return count;
}

int CString::Remove(char ch) {
  size_t before = m_text.size();
  // std::remove only moves the kept characters forward; the erase cuts off the leftover end.
  m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
  return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, char ch) { return Insert(index, std::string(1, ch).c_str()); }

// Returns the new length, not a position. An index outside the string is moved to the nearer end,
// so a large one appends.
int CString::Insert(int index, LPCSTR text) {
  if (index < 0) index = 0;
  if (index > GetLength()) index = GetLength();
  m_text.insert(static_cast<size_t>(index), text ? text : "");
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  // erase stops at the end of the string by itself: Delete(2, 100) on "abcd" leaves "ab".
  if (count > 0 && index < GetLength()) m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}

// The default trims cut what the C library calls white space.
void CString::TrimLeft() { m_text = win32::trimmedLeft(m_text, win32::kCWhiteSpace); }
// The view has length 1 because a single char has no terminator behind it.
void CString::TrimLeft(char target) { m_text = win32::trimmedLeft(m_text, std::string_view(&target, 1)); }
void CString::TrimLeft(LPCSTR targets) { m_text = win32::trimmedLeft(m_text, targets ? targets : ""); }
void CString::TrimRight() { m_text = win32::trimmedRight(m_text, win32::kCWhiteSpace); }
void CString::TrimRight(char target) { m_text = win32::trimmedRight(m_text, std::string_view(&target, 1)); }
void CString::TrimRight(LPCSTR targets) { m_text = win32::trimmedRight(m_text, targets ? targets : ""); }

int CString::Find(char ch, int start) const {
  if (start < 0) start = 0;
  // A start at or past the end finds nothing, while a negative one searches from the beginning.
  if (start >= GetLength()) return -1;
  size_t at = m_text.find(ch, static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(LPCSTR text, int start) const {
  // Differs from the char overload: a negative start fails, and a start equal to the length is
  // allowed, where an empty text is found.
  if (text == nullptr || start < 0 || start > GetLength()) return -1;
  size_t at = m_text.find(text, static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
  size_t at = m_text.rfind(ch);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(LPCSTR charSet) const {
  size_t at = m_text.find_first_of(charSet ? charSet : "");
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

void CString::Format(LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

// The result is complete before it replaces m_text, so an argument may point into this string's
// old text.
void CString::FormatV(LPCSTR format, va_list args) { m_text = afx::formatWindows(format, args); }

BOOL CString::LoadString(UINT id) {
  char buffer[4096];
  // Text that does not fit in the buffer is cut to 4095 characters plus the terminator.
  int length = ::LoadStringA(nullptr, id, buffer, sizeof buffer);
  if (length <= 0) {
    m_text.clear();
    return FALSE;
  }
  m_text.assign(buffer, static_cast<size_t>(length));
  return TRUE;
}

// Grows the string but never shrinks it. Until ReleaseBuffer is called, GetLength reports the
// enlarged size: "abc" after GetBuffer(260) has length 260. The pointer holds until the string is
// next resized or reassigned.
LPSTR CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) {
    size_t length = m_text.size();
    m_text.resize(static_cast<size_t>(minLength));
    // Keeps the old length readable as a C string until ReleaseBuffer.
    if (length < m_text.size()) m_text[length] = '\0';
  }
  return &m_text[0];
}

LPSTR CString::GetBufferSetLength(int length) {
  // Here the length is final at once; added characters are NUL until the caller writes them.
  m_text.resize(static_cast<size_t>(length < 0 ? 0 : length));
  return &m_text[0];
}

// A negative length means up to the first NUL, which needs the caller to have left a terminated
// text. A given length can shorten the string but not extend it past the buffer obtained.
void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0)
    newLength = static_cast<int>(std::strlen(m_text.c_str()));
  else if (newLength > GetLength())
    newLength = GetLength();
  m_text.resize(static_cast<size_t>(newLength));
}

// Two CString objects compare over their full length, embedded NULs included; the overloads with a
// plain pointer go through Compare and stop at the first NUL.
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, LPCSTR b) { return a.Compare(b) == 0; }
bool operator==(LPCSTR a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, LPCSTR b) { return !(a == b); }
bool operator!=(LPCSTR a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
bool operator<(const CString& a, LPCSTR b) { return a.Compare(b) < 0; }
bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
bool operator>(const CString& a, LPCSTR b) { return a.Compare(b) > 0; }
bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }

BSTR CString::AllocSysString() const {
  std::u16string wide = win32::widen1252(std::string_view(m_text));
  // The length is passed explicitly, so embedded NULs survive. The caller owns the result and
  // frees it with SysFreeString.
  return ::SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// The reallocation releases the string that target held, so target must hold a valid BSTR or null
// on entry, and older copies of that pointer are dead afterwards. The returned value is the same
// BSTR, not a second one to free.
BSTR CString::SetSysString(BSTR* target) const {
  std::u16string wide = win32::widen1252(std::string_view(m_text));
  ::SysReAllocStringLen(target, wide.data(), static_cast<UINT>(wide.size()));
  return *target;
}
