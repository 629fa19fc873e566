// cString: buffers, copy on write, editing and searching (see cString.h; Format is in
// cStringFormat.cpp).
#include "cString.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "StrException.h"
#include "windows.h"

namespace proclib {

namespace {

struct SharedEmptyText {
  cStringHeader header;
  char text[4];
};
static_assert(offsetof(SharedEmptyText, text) == sizeof(cStringHeader), "the text follows the header");

// Every empty plain string points here; it is recognised by its address and never written.
SharedEmptyText g_sharedEmpty = {};

char* sharedEmptyText() { return g_sharedEmpty.text; }

int roundCapacity(int size) { return size | 0x1F; }

char* textOf(cStringHeader* header) { return reinterpret_cast<char*>(header + 1); }

cStringHeader* allocateBuffer(int capacity, bool shareable) {
  auto* header = static_cast<cStringHeader*>(std::malloc(size_t(capacity) + sizeof(cStringHeader) + 1));
  if (!header) throw std::bad_alloc();
  header->m_nLock = 0;
  header->m_dwOwnerThread = GetCurrentThreadId();
  header->m_nRefs = 1;
  header->m_dwFlags = shareable ? DWORD(cStringHeader::kShareable) : DWORD(0);
  header->m_nCapacity = capacity;
  header->m_nLength = 0;
  textOf(header)[0] = '\0';
  return header;
}

bool isSharedEmpty(const cStringHeader* header) { return header == &g_sharedEmpty.header; }

LONG currentRefs(cStringHeader* header) { return InterlockedCompareExchange(&header->m_nRefs, 0, 0); }

void lockBuffer(cStringHeader* header) {
  while (InterlockedIncrement(&header->m_nLock) != 1) {
    InterlockedDecrement(&header->m_nLock);
    Sleep(0);
  }
}

void unlockBuffer(cStringHeader* header) { InterlockedDecrement(&header->m_nLock); }

// Drops one reference; the last one frees the buffer. Interlocked, so strings on different
// threads may release one buffer at the same time.
void releaseBuffer(cStringHeader* header) {
  if (isSharedEmpty(header)) return;
  if (InterlockedDecrement(&header->m_nRefs) == 0) std::free(header);
}

bool inBuffer(const cString& string, const char* text) {
  const char* begin = string.GetText();
  return text >= begin && text <= begin + string.GetCapacity();
}

const char* const kDefaultTrimSet = " \t\r\n";

bool inSet(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

}  // namespace

// Prepares the string's buffer for one write and finishes the write when it goes out of scope.
// After construction the string owns a buffer of at least the wanted capacity that nobody else
// uses; a shareable buffer that was written in place is locked until the end of the write.
class cString::WriteAccess {
 public:
  WriteAccess(cString& string, int wantedCapacity, bool keepContent) {
    cStringHeader* header = string.Header();
    bool empty = isSharedEmpty(header);
    m_shareable = !empty && (header->m_dwFlags & cStringHeader::kShareable);
    if (m_shareable) lockBuffer(header);
    if (!empty && currentRefs(header) == 1 && header->m_nCapacity >= wantedCapacity) {
      m_lockedInPlace = m_shareable ? header : nullptr;
      return;
    }
    cStringHeader* fresh =
        allocateBuffer(roundCapacity(std::max(wantedCapacity, header->m_nLength)), m_shareable);
    if (keepContent) {
      std::memcpy(textOf(fresh), string.m_pszText, size_t(header->m_nLength) + 1);
      fresh->m_nLength = header->m_nLength;
    }
    string.m_pszText = textOf(fresh);
    m_replaced = empty ? nullptr : header;
  }

  ~WriteAccess() {
    if (m_lockedInPlace) unlockBuffer(m_lockedInPlace);
    if (m_replaced) {
      // The lock goes before the reference: once the reference is gone, another holder may free
      // the buffer at any moment.
      if (m_shareable) unlockBuffer(m_replaced);
      releaseBuffer(m_replaced);
    }
  }

  WriteAccess(const WriteAccess&) = delete;
  WriteAccess& operator=(const WriteAccess&) = delete;

 private:
  bool m_shareable = false;
  cStringHeader* m_lockedInPlace = nullptr;
  cStringHeader* m_replaced = nullptr;
};

// Construction, assignment and release

cString::cString(const char* text, int reserve, bool shareable) : m_pszText(sharedEmptyText()) {
  if (!text) text = "";
  InitBytes(text, int(std::strlen(text)), reserve, shareable);
}

cString::cString(const cString& other) : m_pszText(sharedEmptyText()) { CopyConstruct(other); }

cString::~cString() { ReleaseIndirect(&m_pszText); }

void cString::ReleaseIndirect(char** text) {
  releaseBuffer(reinterpret_cast<cStringHeader*>(*text) - 1);
  *text = sharedEmptyText();
}

bool cString::IsSharedEmpty() const { return isSharedEmpty(Header()); }

void cString::InitBytes(const char* text, int length, int reserve, bool shareable) {
  length = std::max(length, 0);
  reserve = std::max(reserve, 0);
  // The new buffer is filled before the old one goes, so the text may come from the old one.
  char* old = m_pszText;
  if (length == 0 && reserve == 0) {
    m_pszText = shareable ? textOf(allocateBuffer(roundCapacity(0), true)) : sharedEmptyText();
  } else {
    cStringHeader* header = allocateBuffer(roundCapacity(std::max(length, reserve)), shareable);
    std::memcpy(textOf(header), text, size_t(length));
    textOf(header)[length] = '\0';
    header->m_nLength = length;
    m_pszText = textOf(header);
  }
  ReleaseIndirect(&old);
}

void cString::TakePrivateEmpty(int reserve) {
  m_pszText = textOf(allocateBuffer(roundCapacity(std::max(reserve, 0)), true));
}

cString cString::FromChar(char c) {
  cString result;
  if (c) result.InitBytes(&c, 1, 0, false);
  return result;
}

void cString::CopyConstruct(const cString& other) {
  if (&other == this) return;
  InitBytes(other.m_pszText, other.GetLength(), 0, false);
}

void cString::ReplaceContent(const char* bytes, int length) {
  WriteAccess access(*this, roundCapacity(length), false);
  std::memmove(m_pszText, bytes, size_t(length));
  m_pszText[length] = '\0';
  Header()->m_nLength = length;
}

void cString::SetText(const char* text) {
  if (!text || !*text) {
    releaseBuffer(Header());
    TakePrivateEmpty(0);
    return;
  }
  ReplaceContent(text, int(std::strlen(text)));
}

char* cString::ShareFrom(const cString& other) {
  if (m_pszText == other.m_pszText) return m_pszText;
  if (other.GetLength() > 0) {
    if (other.IsShareable()) {
      InterlockedIncrement(&other.Header()->m_nRefs);
      releaseBuffer(Header());
      m_pszText = other.m_pszText;
    } else {
      ReplaceContent(other.m_pszText, other.GetLength());
    }
    return m_pszText;
  }
  releaseBuffer(Header());
  m_pszText = sharedEmptyText();
  return m_pszText;
}

void cString::Assign(const cString& other) {
  bool wasShareable = IsShareable();
  m_pszText = ShareFrom(other);
  if (wasShareable) MakeShareable();
}

void cString::MakeShareable() {
  if (IsSharedEmpty()) {
    TakePrivateEmpty(0);
  } else if (IsShareable()) {
    WriteAccess access(*this, 0, true);
  } else {
    // A plain buffer is never shared, so the flag can change in place.
    Header()->m_dwFlags |= cStringHeader::kShareable;
  }
}

cString cString::Concat(const cString& a, const cString& b) {
  cString result(nullptr, a.GetLength() + b.GetLength(), true);
  result.AppendString(a);
  result.AppendString(b);
  return result;
}

cString cString::ConcatText(const cString& a, const char* text) {
  int textLength = text ? int(std::strlen(text)) : 0;
  cString result(nullptr, a.GetLength() + textLength, true);
  result.AppendString(a);
  result.AppendBytes(text, textLength);
  return result;
}

void cString::Throw(int code) const { throw StrException(*this, code); }

// Changing the content

void cString::AppendChar(char c) { AppendBytes(&c, 1); }

void cString::AppendBytes(const char* bytes, int count) {
  if (count <= 0 || !bytes) return;
  int length = GetLength();
  WriteAccess access(*this, roundCapacity(length + count), true);
  std::memmove(m_pszText + length, bytes, size_t(count));
  m_pszText[length + count] = '\0';
  Header()->m_nLength = length + count;
}

void cString::Append(const char* text) {
  if (text) AppendBytes(text, int(std::strlen(text)));
}

void cString::AppendN(const char* text, int count) {
  if (!text) return;
  if (count == -1) {
    Append(text);
    return;
  }
  if (count > 0) AppendBytes(text, int(strnlen(text, size_t(count))));
}

void cString::Truncate(int n) {
  if (n < 0 || n >= GetLength()) return;
  WriteAccess access(*this, 0, true);
  m_pszText[n] = '\0';
  Header()->m_nLength = n;
}

void cString::Empty() {
  if (IsSharedEmpty()) return;
  WriteAccess access(*this, 0, false);
  m_pszText[0] = '\0';
  Header()->m_nLength = 0;
}

void cString::DropLeft(int n) {
  int length = GetLength();
  if (n <= 0) return;
  if (n >= length) {
    Empty();
    return;
  }
  WriteAccess access(*this, 0, true);
  std::memmove(m_pszText, m_pszText + n, size_t(length - n) + 1);
  Header()->m_nLength = length - n;
}

void cString::DropRight(int n) {
  int length = GetLength();
  if (n <= 0) return;
  if (n >= length) {
    Empty();
    return;
  }
  Truncate(length - n);
}

void cString::Delete(int position, int count) {
  int length = GetLength();
  if (position < 0 || position >= length || count <= 0) return;
  count = std::min(count, length - position);
  WriteAccess access(*this, 0, true);
  std::memmove(m_pszText + position, m_pszText + position + count, size_t(length - position - count) + 1);
  Header()->m_nLength = length - count;
}

void cString::Insert(const char* text, int position, int count) {
  if (!text || !*text) return;
  int length = GetLength();
  if (position < 0 || position > length) Throw(2);
  int insertLength = int(std::strlen(text));
  if (count != -1 && count < insertLength) insertLength = count;
  if (insertLength <= 0) return;
  std::string copy;
  if (inBuffer(*this, text)) {
    copy.assign(text, size_t(insertLength));
    text = copy.c_str();
  }
  WriteAccess access(*this, roundCapacity(length + insertLength), true);
  std::memmove(m_pszText + position + insertLength, m_pszText + position, size_t(length - position) + 1);
  std::memcpy(m_pszText + position, text, size_t(insertLength));
  Header()->m_nLength = length + insertLength;
}

cString& cString::TrimLeft(const char* set) {
  if (!set) set = kDefaultTrimSet;
  int skip = 0;
  while (skip < GetLength() && inSet(m_pszText[skip], set)) ++skip;
  DropLeft(skip);
  return *this;
}

cString& cString::TrimRight(const char* set) {
  if (!set) set = kDefaultTrimSet;
  int end = GetLength();
  while (end > 0 && inSet(m_pszText[end - 1], set)) --end;
  Truncate(end);
  return *this;
}

cString& cString::Trim(const char* set) {
  TrimRight(set);
  return TrimLeft(set);
}

void cString::ChangeCase(bool upper) {
  int length = GetLength();
  if (length == 0) return;
  char small[128];
  std::string large;
  char* copy = small;
  if (length + 1 > int(sizeof small)) {
    large.resize(size_t(length) + 1);
    copy = large.data();
  }
  std::memcpy(copy, m_pszText, size_t(length) + 1);
  if (upper)
    CharUpperBuffA(copy, DWORD(length));
  else
    CharLowerBuffA(copy, DWORD(length));
  if (std::memcmp(copy, m_pszText, size_t(length)) == 0) return;
  WriteAccess access(*this, 0, true);
  std::memcpy(m_pszText, copy, size_t(length));
}

int cString::Remove(char c) {
  if (c == '\0') Throw(7);
  int length = GetLength();
  int found = int(std::count(m_pszText, m_pszText + length, c));
  if (found == 0) return 0;
  WriteAccess access(*this, 0, true);
  char* end = std::remove(m_pszText, m_pszText + length, c);
  *end = '\0';
  Header()->m_nLength = length - found;
  return found;
}

void cString::ReplaceAt(int position, int count, const char* text) {
  if (!text) text = "";
  if (count <= 0 || position < 0 || position + count > GetLength()) Throw(2);
  int textLength = int(std::strlen(text));
  if (textLength == count) {
    std::string copy(text);
    WriteAccess access(*this, 0, true);
    std::memcpy(m_pszText + position, copy.data(), size_t(count));
    return;
  }
  std::string copy(text);
  Delete(position, count);
  Insert(copy.c_str(), position);
}

int cString::Replace(const char* find, const char* replacement, bool ignoreCase) {
  if (!find || !*find) Throw(3);
  if (!replacement) replacement = "";
  cString haystack(*this);
  cString needle(find);
  if (ignoreCase) {
    haystack.ChangeCase(false);
    needle.ChangeCase(false);
  }
  std::string_view searched(haystack.GetText(), size_t(haystack.GetLength()));
  std::string_view wanted(needle.GetText(), size_t(needle.GetLength()));
  std::string result;
  int replaced = 0;
  size_t position = 0;
  for (size_t at; (at = searched.find(wanted, position)) != std::string_view::npos; position = at + wanted.size()) {
    result.append(m_pszText + position, at - position);
    result.append(replacement);
    ++replaced;
  }
  if (replaced == 0) return 0;
  result.append(m_pszText + position, size_t(GetLength()) - position);
  ReplaceContent(result.data(), int(result.size()));
  return replaced;
}

char* cString::GetBuffer() {
  WriteAccess access(*this, 0, true);
  return m_pszText;
}

void cString::ReleaseBuffer(int length) {
  if (IsSharedEmpty()) return;
  WriteAccess access(*this, 0, true);
  int capacity = GetCapacity();
  // The text written directly can never be longer than the buffer.
  int newLength = length < 0 ? int(strnlen(m_pszText, size_t(capacity))) : std::min(length, capacity);
  m_pszText[newLength] = '\0';
  Header()->m_nLength = newLength;
}

char* cString::Reserve(int n) {
  WriteAccess access(*this, roundCapacity(std::max(n, 0)), true);
  return m_pszText;
}

// Reading and searching

char cString::LastChar() const {
  int length = GetLength();
  return length ? m_pszText[length - 1] : '\0';
}

bool cString::Equals(const cString& other) const {
  return GetLength() == other.GetLength() && std::memcmp(m_pszText, other.m_pszText, size_t(GetLength())) == 0;
}

bool cString::EqualsText(const char* text) const {
  if (!text) text = "";
  size_t length = std::strlen(text);
  return size_t(GetLength()) == length && std::memcmp(m_pszText, text, length) == 0;
}

int cString::Find(const char* text, int start) const {
  if (!text || !*text || start < 0) return -1;
  std::string_view searched(m_pszText, size_t(GetLength()));
  size_t at = searched.find(text, size_t(start));
  return at == std::string_view::npos ? -1 : int(at);
}

int cString::FindNoCase(const char* text, int start) const {
  if (!text || !*text) return -1;
  cString haystack(*this);
  cString needle(text);
  haystack.ChangeCase(false);
  needle.ChangeCase(false);
  return haystack.Find(needle.GetText(), start);
}

int cString::FindChar(char c, int start) const {
  int length = GetLength();
  if (start < 0 || start > length) Throw(2);
  const void* at = std::memchr(m_pszText + start, c, size_t(length - start));
  return at ? int(static_cast<const char*>(at) - m_pszText) : -1;
}

int cString::ReverseFindChar(char c, int start) const {
  int length = GetLength();
  if (start == -1)
    start = length - 1;
  else if (start < 0 || start >= length)
    Throw(2);
  for (int i = start; i >= 0; --i)
    if (m_pszText[i] == c) return i;
  return -1;
}

cString cString::Mid(int start, int count) const {
  cString result;
  int length = GetLength();
  if (length == 0 || start < 0 || count <= 0 || start >= length) return result;
  result.InitBytes(m_pszText + start, std::min(count, length - start), 0, false);
  return result;
}

cString cString::Right(int n) const {
  int length = GetLength();
  if (n <= 0) return cString();
  if (n >= length) return Mid(0, length);
  return Mid(length - n, n);
}

cString cString::Tokenize(const char* delimiters, int& position) const {
  if (!delimiters) delimiters = "";
  int length = GetLength();
  if (position < 0 || position >= length) {
    position = -1;
    return cString();
  }
  int start = position;
  while (start < length && inSet(m_pszText[start], delimiters)) ++start;
  if (start >= length) {
    position = -1;
    return cString();
  }
  int end = start;
  while (end < length && !inSet(m_pszText[end], delimiters)) ++end;
  position = end >= length ? -1 : end;
  return Mid(start, end - start);
}

int CompareBytes(const void* a, const void* b, int count) {
  if (count <= 0) return 0;
  int result = std::memcmp(a, b, size_t(count));
  return (result > 0) - (result < 0);
}

int StrCompare(const char* a, const char* b) {
  int result = std::strcmp(a, b);
  return (result > 0) - (result < 0);
}

}  // namespace proclib
