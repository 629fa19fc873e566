// Dispatch without type libraries: a compact table per interface names each member, its
// DISPID, its kind (method, property get, property put), and the defaults of its optional
// arguments; GetIDsOfNames and Invoke work from it and call the member through the vtable.
//
// A table is written once, next to the interface's implementation:
//
//   BEGIN_DISPATCH_TABLE(IParse)
//     com::dispatchMethod<&IParse::Parse>(1, "Parse"),
//     com::dispatchGet<&IParse::get_Range>(2, "Range"),
//     com::dispatchPut<&IParse::put_Range>(2, "Range"),
//     com::dispatchMethod<&IParse::Initialize>(19, "Initialize", {com::DispatchDefault::text("")}),
//   END_DISPATCH_TABLE()
//
// and declared after the interface with DECLARE_DISPATCH_TABLE(IParse), so that
// IDispatchImpl<IParse, ...> (atl/) finds it. The argument and result types come from the
// member's own signature:
//   - in: BSTR, VARIANT, the integer and enumeration types, float, double, IDispatch*,
//     IUnknown*; each argument is converted with VariantChangeType (DISP_E_TYPEMISMATCH and
//     the argument's position on failure). VARIANT arguments arrive as given (by-reference
//     variants dereferenced), an omitted optional VARIANT without a default as VT_ERROR with
//     DISP_E_PARAMNOTFOUND, as Automation passes it.
//   - out: a pointer argument that is not last is an out argument; the caller passes it by
//     reference (VT_BYREF) or not at all.
//   - retval: the last argument of a method or get, when it is a pointer, is the result.
//     Integers of up to 32 bits come back as VT_I4 (16-bit ones as VT_I2), 64-bit ones as
//     VT_I8; so interfaces use LONG for the Windows 32-bit long.
// Defaults belong to the last arguments before the retval: n defaults make the last n
// arguments optional. They matter to late-bound callers only; a vtable caller passes every
// argument. A failing member result comes back as DISP_E_EXCEPTION with the result in
// EXCEPINFO::scode and the thread's error information, if any, as source and description.
// Not done: named arguments other than DISPID_PROPERTYPUT, parameter names in GetIDsOfNames,
// arrays as arguments.
#pragma once

#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "oaidl.h"
#include "oleauto.h"

namespace com {

// The value an omitted optional argument receives.
struct DispatchDefault {
  enum Kind { kMissing, kInteger, kReal, kText, kBoolean } kind = kMissing;
  LONG integerValue = 0;
  double realValue = 0;
  const char* textValue = "";  // Windows-1252

  static DispatchDefault omitted() { return DispatchDefault{}; }
  static DispatchDefault number(LONG value) { return DispatchDefault{kInteger, value, 0, ""}; }
  static DispatchDefault floating(double value) { return DispatchDefault{kReal, 0, value, ""}; }
  static DispatchDefault text(const char* value) { return DispatchDefault{kText, 0, 0, value}; }
  static DispatchDefault flag(bool value) { return DispatchDefault{kBoolean, value ? -1 : 0, 0, ""}; }

  // A VARIANT the caller then owns (VariantClear).
  HRESULT fill(VARIANT& out) const;
};

// What a generated call reports: conversion failures name the argument (first = 0).
struct DispatchOutcome {
  HRESULT conversion = S_OK;
  UINT badArgument = 0;
  HRESULT result = S_OK;  // the member's own HRESULT
};

// Calls one member: `args` holds parameterCount variants, first argument first.
using DispatchThunk = DispatchOutcome (*)(IDispatch* self, VARIANT* args, VARIANT* result);

struct DispatchMember {
  DISPID dispid;
  const char* name;
  WORD kind;  // DISPATCH_METHOD, DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT or DISPATCH_PROPERTYPUTREF
  UINT parameterCount;  // without the retval
  std::vector<DispatchDefault> defaults;  // for the last defaults.size() parameters
  DispatchThunk call;
};

class DispatchTable {
 public:
  explicit DispatchTable(std::vector<DispatchMember> members);

  const std::vector<DispatchMember>& members() const { return members_; }
  HRESULT GetIDsOfNames(LPOLESTR* rgszNames, UINT cNames, DISPID* rgDispId) const;
  HRESULT Invoke(IDispatch* self, DISPID dispIdMember, WORD wFlags, DISPPARAMS* pDispParams, VARIANT* pVarResult,
                 EXCEPINFO* pExcepInfo, UINT* puArgErr) const;

 private:
  const DispatchMember* find(DISPID dispid, WORD flags) const;

  std::vector<DispatchMember> members_;
};

namespace dispatch_detail {

template <class T>
using Plain = std::remove_cv_t<std::remove_reference_t<T>>;

// The VARTYPE an integer, floating-point or enumeration type travels as.
template <class T>
constexpr VARTYPE scalarType() {
  if constexpr (std::is_enum_v<T>) {
    return VT_I4;
  } else if constexpr (std::is_floating_point_v<T>) {
    return sizeof(T) == sizeof(float) ? VT_R4 : VT_R8;
  } else if constexpr (sizeof(T) == 8) {
    return std::is_signed_v<T> ? VT_I8 : VT_UI8;
  } else if constexpr (sizeof(T) == 2) {
    return std::is_signed_v<T> ? VT_I2 : VT_UI2;
  } else if constexpr (sizeof(T) == 1) {
    return std::is_signed_v<T> ? VT_I1 : VT_UI1;
  } else {
    return std::is_signed_v<T> ? VT_I4 : VT_UI4;
  }
}

template <class T>
T scalarFrom(const VARIANT& v) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(v.lVal);
  } else if constexpr (std::is_floating_point_v<T>) {
    if constexpr (sizeof(T) == sizeof(float)) return v.fltVal;
    else return static_cast<T>(v.dblVal);
  } else if constexpr (sizeof(T) == 8) {
    return static_cast<T>(v.llVal);
  } else if constexpr (sizeof(T) == 2) {
    return static_cast<T>(v.iVal);
  } else if constexpr (sizeof(T) == 1) {
    return static_cast<T>(v.bVal);
  } else {
    return static_cast<T>(v.lVal);
  }
}

template <class T>
void scalarInto(T value, VARIANT& v) {
  VariantInit(&v);
  v.vt = scalarType<T>();
  if constexpr (std::is_enum_v<T>) {
    v.lVal = static_cast<LONG>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    if constexpr (sizeof(T) == sizeof(float)) v.fltVal = value;
    else v.dblVal = static_cast<double>(value);
  } else if constexpr (sizeof(T) == 8) {
    v.llVal = static_cast<LONGLONG>(value);
  } else if constexpr (sizeof(T) == 2) {
    v.iVal = static_cast<SHORT>(value);
  } else if constexpr (sizeof(T) == 1) {
    v.bVal = static_cast<BYTE>(value);
  } else {
    v.lVal = static_cast<LONG>(value);
  }
}

// Holds one converted in-argument for the length of the call.
template <class T, class = void>
struct InArgument;

template <>
struct InArgument<BSTR> {
  VARIANT held;
  InArgument() { VariantInit(&held); }
  ~InArgument() { VariantClear(&held); }
  HRESULT load(const VARIANT& given) {
    // A missing VARIANT slot here means "no text" for a BSTR parameter.
    if (given.vt == VT_ERROR && given.scode == DISP_E_PARAMNOTFOUND) return DISP_E_PARAMNOTOPTIONAL;
    return VariantChangeType(&held, &given, 0, VT_BSTR);
  }
  BSTR get() { return held.bstrVal; }
};

template <>
struct InArgument<LPCOLESTR> : InArgument<BSTR> {};

template <>
struct InArgument<VARIANT> {
  VARIANT held;
  InArgument() { VariantInit(&held); }
  ~InArgument() { VariantClear(&held); }
  HRESULT load(const VARIANT& given) { return VariantCopyInd(&held, &given); }
  VARIANT get() { return held; }
};

template <class T>
struct InArgument<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
  VARIANT held;
  InArgument() { VariantInit(&held); }
  HRESULT load(const VARIANT& given) { return VariantChangeType(&held, &given, 0, scalarType<T>()); }
  T get() { return scalarFrom<T>(held); }
};

template <class T>
struct InArgument<T*, std::enable_if_t<std::is_base_of_v<IUnknown, T>>> {
  VARIANT held;
  InArgument() { VariantInit(&held); }
  ~InArgument() { VariantClear(&held); }
  HRESULT load(const VARIANT& given) {
    return VariantChangeType(&held, &given, 0, std::is_same_v<T, IUnknown> ? VT_UNKNOWN : VT_DISPATCH);
  }
  T* get() { return static_cast<T*>(held.punkVal); }
};

// An out argument (a pointer that is not the result): the caller's by-reference slot when it
// gave one of the right type, otherwise a local slot whose value is dropped.
template <class T>
struct OutArgument {
  T local{};
  T* target = &local;
  ~OutArgument() { release(); }
  HRESULT load(const VARIANT& given) {
    if (given.vt == (VT_BYREF | byrefType())) target = static_cast<T*>(given.byref);
    return S_OK;
  }
  T* get() { return target; }
  static constexpr VARTYPE byrefType() {
    if constexpr (std::is_same_v<T, VARIANT>) return VT_VARIANT;
    else if constexpr (std::is_same_v<T, BSTR>) return VT_BSTR;
    else if constexpr (std::is_pointer_v<T>) return std::is_same_v<T, IUnknown*> ? VT_UNKNOWN : VT_DISPATCH;
    else return scalarType<T>();
  }
  void release() {
    if constexpr (std::is_same_v<T, VARIANT>) VariantClear(&local);
    else if constexpr (std::is_same_v<T, BSTR>) SysFreeString(local);
    else if constexpr (std::is_pointer_v<T>) {
      if (local) local->Release();
    }
  }
};

// The retval: a local value handed to the member, then moved into the caller's result.
template <class T>
struct ResultSlot {
  T value{};
  T* get() { return &value; }
  void deliver(VARIANT* result) {
    if (!result) {
      OutArgument<T> drop;
      drop.local = value;
      return;
    }
    if constexpr (std::is_same_v<T, VARIANT>) {
      *result = value;
    } else if constexpr (std::is_same_v<T, BSTR>) {
      VariantInit(result);
      result->vt = VT_BSTR;
      result->bstrVal = value;
    } else if constexpr (std::is_pointer_v<T>) {
      VariantInit(result);
      result->vt = std::is_same_v<T, IUnknown*> ? VT_UNKNOWN : VT_DISPATCH;
      result->punkVal = value;
    } else {
      scalarInto<T>(value, *result);
    }
  }
};

template <class Slot>
struct IsResultSlot : std::false_type {};
template <class T>
struct IsResultSlot<ResultSlot<T>> : std::true_type {};

template <class Method>
struct MemberTraits;
template <class I, class... A>
struct MemberTraits<HRESULT (STDMETHODCALLTYPE I::*)(A...)> {
  using Interface = I;
  static constexpr size_t arity = sizeof...(A);
  template <size_t N>
  using Arg = Plain<std::tuple_element_t<N, std::tuple<A...>>>;
};

// A pointer argument that refers to the caller's storage: not a text (BSTR is a value that
// happens to be a pointer) and not an interface passed in.
template <class T>
constexpr bool isReference() {
  using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
  return std::is_pointer_v<T> && !std::is_same_v<Pointee, OLECHAR> && !std::is_base_of_v<IUnknown, Pointee>;
}

template <class Method, WORD Kind>
constexpr bool hasRetval() {
  using Traits = MemberTraits<Method>;
  if constexpr (Kind == DISPATCH_PROPERTYPUT || Kind == DISPATCH_PROPERTYPUTREF || Traits::arity == 0) {
    return false;
  } else {
    using Last = typename Traits::template Arg<Traits::arity - 1>;
    return isReference<Last>();
  }
}

template <class Method, WORD Kind, size_t N>
struct SlotFor {
  using Traits = MemberTraits<Method>;
  using Arg = typename Traits::template Arg<N>;
  static constexpr bool isResult = hasRetval<Method, Kind>() && N == Traits::arity - 1;
  static constexpr bool isOut = !isResult && isReference<Arg>();
  using type = std::conditional_t<isResult, ResultSlot<std::remove_pointer_t<Arg>>,
                                  std::conditional_t<isOut, OutArgument<std::remove_pointer_t<Arg>>, InArgument<Arg>>>;
};

template <auto Method, WORD Kind, size_t... N>
DispatchOutcome callMember(IDispatch* self, VARIANT* args, VARIANT* result, std::index_sequence<N...>) {
  using Traits = MemberTraits<decltype(Method)>;
  using Interface = typename Traits::Interface;
  std::tuple<typename SlotFor<decltype(Method), Kind, N>::type...> slots;
  DispatchOutcome outcome;
  // Unused only for a member without arguments, whose fold below expands to nothing.
  [[maybe_unused]] auto load = [&](auto& slot, size_t index) {
    using Slot = std::remove_reference_t<decltype(slot)>;
    if constexpr (!IsResultSlot<Slot>::value) {
      if (FAILED(outcome.conversion)) return;
      HRESULT hr = slot.load(args[index]);
      if (FAILED(hr)) {
        outcome.conversion = hr == DISP_E_PARAMNOTOPTIONAL ? hr : DISP_E_TYPEMISMATCH;
        outcome.badArgument = static_cast<UINT>(index);
      }
    }
  };
  (load(std::get<N>(slots), N), ...);
  if (FAILED(outcome.conversion)) return outcome;
  Interface* object = static_cast<Interface*>(self);
  outcome.result = (object->*Method)(std::get<N>(slots).get()...);
  if constexpr (hasRetval<decltype(Method), Kind>()) {
    auto& slot = std::get<sizeof...(N) - 1>(slots);
    if (SUCCEEDED(outcome.result)) {
      slot.deliver(result);
    } else {
      // A failing member may still have set its result; drop it.
      slot.deliver(nullptr);
    }
  }
  return outcome;
}

template <auto Method, WORD Kind>
DispatchOutcome thunk(IDispatch* self, VARIANT* args, VARIANT* result) {
  using Traits = MemberTraits<decltype(Method)>;
  return callMember<Method, Kind>(self, args, result, std::make_index_sequence<Traits::arity>{});
}

template <auto Method, WORD Kind>
DispatchMember member(DISPID dispid, const char* name, std::initializer_list<DispatchDefault> defaults) {
  using Traits = MemberTraits<decltype(Method)>;
  UINT parameters = static_cast<UINT>(Traits::arity - (hasRetval<decltype(Method), Kind>() ? 1 : 0));
  return DispatchMember{dispid, name, Kind, parameters, std::vector<DispatchDefault>(defaults), &thunk<Method, Kind>};
}

}  // namespace dispatch_detail

template <auto Method>
DispatchMember dispatchMethod(DISPID dispid, const char* name, std::initializer_list<DispatchDefault> defaults = {}) {
  return dispatch_detail::member<Method, DISPATCH_METHOD>(dispid, name, defaults);
}
template <auto Method>
DispatchMember dispatchGet(DISPID dispid, const char* name, std::initializer_list<DispatchDefault> defaults = {}) {
  return dispatch_detail::member<Method, DISPATCH_PROPERTYGET>(dispid, name, defaults);
}
template <auto Method>
DispatchMember dispatchPut(DISPID dispid, const char* name) {
  return dispatch_detail::member<Method, DISPATCH_PROPERTYPUT>(dispid, name, {});
}
template <auto Method>
DispatchMember dispatchPutRef(DISPID dispid, const char* name) {
  return dispatch_detail::member<Method, DISPATCH_PROPERTYPUTREF>(dispid, name, {});
}

}  // namespace com

// The table of an interface is found by overload on a typed null pointer.
#define DECLARE_DISPATCH_TABLE(Interface) const ::com::DispatchTable& vantrelDispatchTable(Interface*)
#define BEGIN_DISPATCH_TABLE(Interface)                              \
  const ::com::DispatchTable& vantrelDispatchTable(Interface*) {     \
    static const ::com::DispatchTable table(std::vector<::com::DispatchMember>{
#define END_DISPATCH_TABLE() \
  });                        \
  return table;              \
  }
