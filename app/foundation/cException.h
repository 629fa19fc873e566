// The error value that the file class and the external sort throw, copied by value.
//
// Three texts say what failed (a file name, or the failing class and the file it was working
// on) and a code says how. It is deliberately not derived from std::exception: callers catch it
// by its own type, as the rest of the program expects.
#pragma once

#include <cstdint>

class cException {
 public:
  // The codes this program raises.
  enum Code : int32_t {
    kCannotOpenFile = 1,     // first text: the file name
    kSpillWriteFailed = 35,  // first text: "cQuillonSort"; second: the spill file's name
    kSpillReadFailed = 36,   // first text: "cQuillonSort"; second: the spill file's name
  };

  static constexpr int kTextCapacity = 292;  // 291 characters and the terminator

  // Any text may be null and is then empty; longer texts are cut to 291 characters.
  cException(int32_t code, const char* first = nullptr, const char* second = nullptr,
             const char* third = nullptr);

  int32_t GetCode() const { return m_nCode; }
  const char* GetFirstText() const { return m_szFirst; }
  const char* GetSecondText() const { return m_szSecond; }
  const char* GetThirdText() const { return m_szThird; }

 private:
  char m_szFirst[kTextCapacity];
  char m_szSecond[kTextCapacity];
  char m_szThird[kTextCapacity];
  int32_t m_nCode;
};
