// CComBSTR: an owned BSTR. Narrow texts are widened through Windows-1252 (the ANSI code page
// of this system). A default-constructed CComBSTR holds the null BSTR.
#pragma once

#include <memory>
#include <string>

#include "ole2.h"
#include "stringapi.h"

namespace ATL {

class CComBSTR {
 public:
  BSTR m_str = nullptr;

  CComBSTR() = default;
  explicit CComBSTR(int nSize) : m_str(SysAllocStringLen(nullptr, static_cast<UINT>(nSize))) {}
  CComBSTR(int nSize, LPCOLESTR sz) : m_str(SysAllocStringLen(sz, static_cast<UINT>(nSize))) {}
  CComBSTR(LPCOLESTR pSrc) : m_str(pSrc ? SysAllocString(pSrc) : nullptr) {}
  CComBSTR(LPCSTR pSrc) {
    if (pSrc) assignNarrow(pSrc);
  }
  CComBSTR(const CComBSTR& src) : m_str(src.Copy()) {}
  CComBSTR(CComBSTR&& src) noexcept : m_str(src.m_str) { src.m_str = nullptr; }
  ~CComBSTR() { SysFreeString(m_str); }

  CComBSTR& operator=(const CComBSTR& src) {
    if (this != std::addressof(src)) {
      BSTR copy = src.Copy();
      SysFreeString(m_str);
      m_str = copy;
    }
    return *this;
  }
  CComBSTR& operator=(CComBSTR&& src) noexcept {
    if (this != std::addressof(src)) {
      SysFreeString(m_str);
      m_str = src.m_str;
      src.m_str = nullptr;
    }
    return *this;
  }
  CComBSTR& operator=(LPCOLESTR pSrc) {
    BSTR copy = pSrc ? SysAllocString(pSrc) : nullptr;
    SysFreeString(m_str);
    m_str = copy;
    return *this;
  }
  CComBSTR& operator=(LPCSTR pSrc) {
    Empty();
    if (pSrc) assignNarrow(pSrc);
    return *this;
  }

  operator BSTR() const { return m_str; }
  BSTR* operator&() { return &m_str; }
  bool operator!() const { return m_str == nullptr; }
  unsigned int Length() const { return SysStringLen(m_str); }
  unsigned int ByteLength() const { return SysStringByteLen(m_str); }
  BSTR Copy() const { return m_str ? SysAllocStringByteLen(reinterpret_cast<LPCSTR>(m_str), SysStringByteLen(m_str)) : nullptr; }
  HRESULT CopyTo(BSTR* pbstr) const {
    if (!pbstr) return E_POINTER;
    *pbstr = Copy();
    return (*pbstr || !m_str) ? S_OK : E_OUTOFMEMORY;
  }
  void Attach(BSTR src) {
    if (m_str != src) {
      SysFreeString(m_str);
      m_str = src;
    }
  }
  BSTR Detach() {
    BSTR s = m_str;
    m_str = nullptr;
    return s;
  }
  void Empty() {
    SysFreeString(m_str);
    m_str = nullptr;
  }
  HRESULT Append(LPCOLESTR lpsz, int nLen) {
    if (!lpsz || nLen <= 0) return S_OK;
    UINT length = Length();
    BSTR joined = SysAllocStringLen(nullptr, length + static_cast<UINT>(nLen));
    if (!joined) return E_OUTOFMEMORY;
    if (m_str) std::char_traits<OLECHAR>::copy(joined, m_str, length);
    std::char_traits<OLECHAR>::copy(joined + length, lpsz, static_cast<size_t>(nLen));
    SysFreeString(m_str);
    m_str = joined;
    return S_OK;
  }
  HRESULT Append(LPCOLESTR lpsz) { return lpsz ? Append(lpsz, static_cast<int>(std::char_traits<OLECHAR>::length(lpsz))) : S_OK; }
  HRESULT Append(LPCSTR lpsz) {
    std::u16string wide = win32::widen1252(lpsz ? lpsz : "");
    return Append(wide.data(), static_cast<int>(wide.size()));
  }
  HRESULT Append(const CComBSTR& other) { return Append(other.m_str, static_cast<int>(other.Length())); }
  CComBSTR& operator+=(const CComBSTR& other) {
    Append(other);
    return *this;
  }
  CComBSTR& operator+=(LPCOLESTR other) {
    Append(other);
    return *this;
  }
  bool operator==(const CComBSTR& other) const {
    return Length() == other.Length() &&
           std::char_traits<OLECHAR>::compare(m_str ? m_str : u"", other.m_str ? other.m_str : u"", Length()) == 0;
  }
  bool operator!=(const CComBSTR& other) const { return !(*this == other); }
  // The text as Windows-1252.
  std::string narrow() const { return win32::narrow1252(std::u16string_view(m_str ? m_str : u"", Length())); }

 private:
  void assignNarrow(LPCSTR text) {
    std::u16string wide = win32::widen1252(text);
    m_str = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  }
};

}  // namespace ATL
