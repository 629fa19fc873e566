// Dispatch tables: argument kinds the component interfaces use (text defaults, optional
// VARIANTs left out, out-arguments by reference, a retval after them) and the errors of
// late-bound calls.
#include <gtest/gtest.h>

#include <string>

#include "ole2.h"
#include "stringapi.h"

namespace {

// Calls a small interface through Invoke, as a late-bound caller would, and checks how the
// dispatch table turns DISPPARAMS into typed C++ calls. Shape forwards GetIDsOfNames and Invoke to
// the table for IShape, and the table calls back into Shape's own methods. Describe and Corners
// report what they received through their results, so the tests can see which argument ended up
// where.
DEFINE_GUID(IID_IShape, 0x1F2E3D4C, 0x5B6A, 0x4978, 0x86, 0x95, 0xA4, 0xB3, 0xC2, 0xD1, 0xE0, 0xF0);

struct IShape : public IDispatch {
  STDMETHOD(Describe)(VARIANT path, VARIANT mode, BSTR* text) = 0;
  STDMETHOD(Corners)(BSTR name, VARIANT* low, VARIANT* high, LONG* count) = 0;
  STDMETHOD(put_Scale)(double scale) = 0;
  STDMETHOD(get_Scale)(double* scale) = 0;
};
// Comes before Shape, whose methods look the table up; the entries follow after the class.
DECLARE_DISPATCH_TABLE(IShape);

class Shape final : public IShape {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  // The tests keep Shape on the stack, so the count is fixed and Release must never delete it.
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    // The pointer is null, so only its type can pick the table; Invoke below passes the object
    // separately as this.
    return vantrelDispatchTable(static_cast<IShape*>(nullptr)).GetIDsOfNames(names, count, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* exception, UINT* argErr) override {
    return vantrelDispatchTable(static_cast<IShape*>(nullptr)).Invoke(this, id, flags, params, result, exception, argErr);
  }

  // "<path>|<mode>", with an omitted VARIANT shown as "missing".
  HRESULT STDMETHODCALLTYPE Describe(VARIANT path, VARIANT mode, BSTR* text) override {
    std::u16string out = show(path) + u"|" + show(mode);
    *text = SysAllocStringLen(out.data(), static_cast<UINT>(out.size()));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Corners(BSTR name, VARIANT* low, VARIANT* high, LONG* count) override {
    // Frees what the caller's VARIANT held before it is overwritten, which requires the VARIANT to
    // be initialised on entry.
    VariantClear(low);
    low->vt = VT_I4;
    // The negated length, -3 for "abc", shows both that name arrived and that low was not swapped
    // with high.
    low->lVal = -static_cast<LONG>(SysStringLen(name));
    VariantClear(high);
    high->vt = VT_BSTR;
    high->bstrVal = SysAllocString(name);
    *count = 2;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Scale(double scale) override { return scale_ = scale, S_OK; }
  HRESULT STDMETHODCALLTYPE get_Scale(double* scale) override { return *scale = scale_, S_OK; }

 private:
  static std::u16string show(const VARIANT& v) {
    // An optional argument left out arrives as VT_ERROR with DISP_E_PARAMNOTFOUND, so it is
    // recognised before any conversion to text is tried.
    if (v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND) return u"missing";
    VARIANT text;
    VariantInit(&text);
    // Converts into a separate VARIANT, so the argument itself stays as it was; the integer 5
    // becomes "5".
    if (FAILED(VariantChangeType(&text, &v, 0, VT_BSTR))) return u"?";
    std::u16string out(text.bstrVal, SysStringLen(text.bstrVal));
    VariantClear(&text);
    return out;
  }
  double scale_ = 1;
};

// The first number of each entry is the DISPID the tests pass to Invoke. put_Scale and get_Scale
// share 3 and are told apart by the call's flags. Only Describe has defaults, one for each of its
// two VARIANTs.
BEGIN_DISPATCH_TABLE(IShape)
com::dispatchMethod<&IShape::Describe>(1, "Describe",
                                       {com::DispatchDefault::text("C:\\Caf\xE9"), com::DispatchDefault::omitted()}),
com::dispatchMethod<&IShape::Corners>(2, "Corners"),
com::dispatchPut<&IShape::put_Scale>(3, "Scale"),
com::dispatchGet<&IShape::get_Scale>(3, "Scale"),
END_DISPATCH_TABLE()

VARIANT integer(LONG value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

TEST(DispatchTable, OmittedArgumentsGetTheirDefaults) {
  Shape shape;
  struct Case {
    UINT given;
    std::u16string expected;
  };
  const Case cases[] = {{0, u"C:\\Caf\u00E9|missing"}, {1, u"5|missing"}, {2, u"5|6"}};
  for (const Case& c : cases) {
    VARIANT args[2] = {integer(6), integer(5)};  // last argument first
    // With one argument the array has to start at args[1], so that 5 is the path and the mode is
    // missing: "5|missing". Starting at args[0] would pass 6 instead. With none given, the count
    // of 0 makes both defaults apply.
    DISPPARAMS params = {c.given == 1 ? &args[1] : args, nullptr, c.given, 0};
    VARIANT result;
    ASSERT_EQ(shape.Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr), S_OK);
    ASSERT_EQ(result.vt, VT_BSTR);
    EXPECT_EQ(std::u16string(result.bstrVal), c.expected) << c.given;
    VariantClear(&result);
  }
}

TEST(DispatchTable, OutArgumentsByReferenceAndRetval) {
  Shape shape;
  VARIANT low, high;
  VariantInit(&low);
  VariantInit(&high);
  VARIANT args[3];
  VariantInit(&args[0]);
  // In reversed order args[0] is high, args[1] is low and args[2] is name. Being references, the
  // first two let Corners write straight into the test's own VARIANTs.
  args[0].vt = VT_BYREF | VT_VARIANT;
  args[0].pvarVal = &high;
  VariantInit(&args[1]);
  args[1].vt = VT_BYREF | VT_VARIANT;
  args[1].pvarVal = &low;
  VariantInit(&args[2]);
  args[2].vt = VT_BSTR;
  args[2].bstrVal = SysAllocString(u"abc");
  DISPPARAMS params = {args, nullptr, 3, 0};
  VARIANT result;
  ASSERT_EQ(shape.Invoke(2, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr), S_OK);
  // Three arguments were given for four parameters: the last one, count, comes back as the call's
  // result.
  EXPECT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, 2);
  EXPECT_EQ(low.vt, VT_I4);
  EXPECT_EQ(low.lVal, -3);
  ASSERT_EQ(high.vt, VT_BSTR);
  EXPECT_EQ(std::u16string(high.bstrVal), u"abc");
  VariantClear(&high);
  // Out-arguments given by value: the call still runs, their values are dropped.
  VariantClear(&args[0]);
  // Clearing a VT_BYREF VARIANT leaves its target alone and makes it VT_EMPTY, so both
  // out-arguments now go in as plain values. The name in args[2] is kept for the second call and
  // freed after it.
  VariantClear(&args[1]);
  ASSERT_EQ(shape.Invoke(2, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), S_OK);
  VariantClear(&args[2]);
}

TEST(DispatchTable, PropertiesAndCallErrors) {
  Shape shape;
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BSTR;
  value.bstrVal = SysAllocString(u"2.5");
  // A property put marks its value as a named argument with this id, hence the one argument and
  // one name in put. The text "2.5" must be converted to the double that put_Scale takes.
  DISPID putId = DISPID_PROPERTYPUT;
  DISPPARAMS put = {&value, &putId, 1, 1};
  EXPECT_EQ(shape.Invoke(3, IID_NULL, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr), S_OK);
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  VARIANT result;
  ASSERT_EQ(shape.Invoke(3, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.vt, VT_R8);
  // 2.5 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(result.dblVal, 2.5);
  // The get is no method.
  EXPECT_EQ(shape.Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), DISP_E_MEMBERNOTFOUND);
  // Named arguments other than the put's value are not supported.
  DISPID named = 0;
  DISPPARAMS withName = {&value, &named, 1, 1};
  EXPECT_EQ(shape.Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &withName, &result, nullptr, nullptr), DISP_E_NONAMEDARGS);
  VariantClear(&value);

  LPOLESTR names[] = {const_cast<LPOLESTR>(u"corners"), const_cast<LPOLESTR>(u"name")};
  DISPID ids[2];
  // The first name is the member, matched regardless of case; the second is a parameter name,
  // which is not resolved. The call as a whole fails, yet ids[0] is still filled in.
  EXPECT_EQ(shape.GetIDsOfNames(IID_NULL, names, 2, 0, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], 2);
  EXPECT_EQ(ids[1], DISPID_UNKNOWN);
}

}  // namespace
