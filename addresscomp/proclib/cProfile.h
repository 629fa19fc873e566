// cProfile: the interface of an INI-style settings file ("[Section]" lines followed by
// "key=value" lines) with typed getters and setters.
//
// The hexadecimal, rectangle and list forms are built here on the string getter and setter
// of the implementation (cLargeProfile). A rectangle's text lists top, left, bottom, right.
// List format letters: C text, I unsigned 32-bit, X 32-bit hexadecimal, L unsigned 64-bit,
// Y 64-bit hexadecimal, D double, F float (passed as a double to SetList, as varargs do).
// Every letter of a list takes one destination pointer, also when its value is empty (an
// empty value leaves a numeric destination unchanged). It does not know about files.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>

#include "windows.h"

namespace proclib {

class cProfile {
 public:
  enum { kHexBufferSize = 64, kListBufferSize = 4096 };

  explicit cProfile(const char* path);
  cProfile(const cProfile&) = delete;
  cProfile& operator=(const cProfile&) = delete;
  virtual ~cProfile();

  virtual bool IsReadOnly() = 0;
  virtual bool SelectSection(const char* name) = 0;
  virtual bool GetSectionName(int index, char* buffer, int size) = 0;
  virtual bool GetKeyName(int index, char* buffer, int size) = 0;
  virtual int GetInt(const char* key, int defaultValue) = 0;
  virtual double GetDouble(const char* key, double defaultValue) = 0;
  // The buffer always ends in a NUL within size bytes.
  virtual bool GetString(const char* key, char* buffer, int size, const char* defaultValue) = 0;
  virtual uint32_t GetHex(const char* key, uint32_t defaultValue);
  virtual bool GetRect(const char* key, RECT* rect);
  virtual bool GetList(const char* key, const char* format, ...);
  virtual bool SetInt(const char* key, int value) = 0;
  virtual bool SetDouble(const char* key, double value) = 0;
  virtual bool SetString(const char* key, const char* value) = 0;
  virtual bool SetHex(const char* key, uint32_t value, int width);
  virtual bool SetRect(const char* key, const RECT* rect);
  virtual bool SetList(const char* key, const char* format, ...);
  virtual bool DeleteSection(const char* name) = 0;
  virtual bool DeleteKey(const char* key) = 0;
  virtual void ParseRect(RECT* rect, const char* text);
  virtual void ParseList(const char* text, const char* format, ...);

  const char* GetPath() const { return m_path.c_str(); }

 protected:
  static void ParseListV(const char* text, const char* format, va_list destinations);

  std::string m_path;
};

}  // namespace proclib
