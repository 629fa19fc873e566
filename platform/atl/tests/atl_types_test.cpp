// CComBSTR, CComVariant and CComPtr: the conversions and ownership callers rely on.
#include <gtest/gtest.h>

#include <string>

#include "atlbase.h"

namespace {

TEST(CComBSTR, NarrowTextIsWindows1252) {
  struct Case {
    const char* narrow;
    std::u16string wide;
  };
  const Case cases[] = {
      {"Montr\xE9" "al", u"Montr\u00E9al"},
      {"\xC0 la cr\xE8me br\xFBl\xE9" "e", u"\u00C0 la cr\u00E8me br\u00FBl\u00E9e"},
      {"\x80 5", u"\u20AC 5"},
      {"", u""},
  };
  for (const Case& c : cases) {
    CComBSTR text(c.narrow);
    ASSERT_NE(text.m_str, nullptr);
    EXPECT_EQ(std::u16string(text.m_str, text.Length()), c.wide);
    EXPECT_EQ(text.narrow(), c.narrow);
  }
  CComBSTR none;
  EXPECT_EQ(none.m_str, nullptr);
  EXPECT_EQ(none.Length(), 0u);
  EXPECT_EQ(none.narrow(), "");
  EXPECT_EQ(CComBSTR(static_cast<LPCSTR>(nullptr)).m_str, nullptr);
  EXPECT_TRUE(none == CComBSTR(u""));  // both are the empty text
}

TEST(CComBSTR, CopiesAppendsAndHandsOver) {
  CComBSTR first(u"Parse");
  CComBSTR second = first;
  EXPECT_NE(first.m_str, second.m_str);
  second += u" Class";
  EXPECT_EQ(std::u16string(second.m_str), u"Parse Class");
  EXPECT_EQ(std::u16string(first.m_str), u"Parse");
  second.Append("\xE9");
  EXPECT_EQ(second.Length(), 12u);
  BSTR handed = second.Detach();
  EXPECT_EQ(second.m_str, nullptr);
  SysFreeString(handed);
  CComBSTR out;
  EXPECT_EQ(first.CopyTo(&out), S_OK);
  EXPECT_TRUE(out == first);
}

TEST(CComVariant, ConstructionGivesTheWindowsTypes) {
  EXPECT_EQ(CComVariant(true).vt, VT_BOOL);
  EXPECT_EQ(CComVariant(true).boolVal, VARIANT_TRUE);
  EXPECT_EQ(CComVariant(LONG(5)).vt, VT_I4);
  EXPECT_EQ(CComVariant(2.5).vt, VT_R8);
  CComVariant text("Caf\xE9");
  ASSERT_EQ(text.vt, VT_BSTR);
  EXPECT_EQ(std::u16string(text.bstrVal), u"Caf\u00E9");
  CComVariant copy = text;
  EXPECT_NE(copy.bstrVal, text.bstrVal);
  EXPECT_TRUE(copy == text);
  EXPECT_EQ(copy.ChangeType(VT_I4), DISP_E_TYPEMISMATCH);
  CComVariant number("42");
  EXPECT_EQ(number.ChangeType(VT_I4), S_OK);
  EXPECT_EQ(number.lVal, 42);
  number = 7.25;
  EXPECT_EQ(number.vt, VT_R8);
}

class Counted : public IUnknown {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!IsEqualGUID(riid, IID_IUnknown)) return *ppv = nullptr, E_NOINTERFACE;
    *ppv = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
  ULONG references = 1;
};

TEST(CComPtr, CountsReferences) {
  Counted object;
  {
    CComPtr<IUnknown> first(&object);
    EXPECT_EQ(object.references, 2u);
    CComPtr<IUnknown> second = first;
    EXPECT_EQ(object.references, 3u);
    CComQIPtr<IUnknown> asked(static_cast<IUnknown*>(&object));
    EXPECT_EQ(object.references, 4u);
    second.Release();
    EXPECT_EQ(object.references, 3u);
  }
  EXPECT_EQ(object.references, 1u);
}

}  // namespace

namespace {

TEST(AtlConversion, TextsLiveToTheEndOfTheScope) {
  USES_CONVERSION;
  LPOLESTR wide = A2OLE("Qu\xE9" "bec");
  LPSTR narrow = OLE2A(u"Z\u00FCrich \u20AC");
  EXPECT_EQ(std::u16string(wide), u"Qu\u00E9bec");
  EXPECT_STREQ(narrow, "Z\xFCrich \x80");
  EXPECT_EQ(W2A(static_cast<LPCOLESTR>(nullptr)), nullptr);
  BSTR text = A2BSTR("\xC9t\xE9");
  EXPECT_EQ(SysStringLen(text), 3u);
  SysFreeString(text);
}

}  // namespace
