// A stand-in for the address component's Parse coclass, loaded as "FakeParse.dll"
// (bin/libFakeParse.so): it answers the parts of a line from a table of known lines, and splits
// any other line by a small rule (first word the range, "Apt"/"Ste" + word the suite, "PMB" +
// word the private mailbox, a known last word the suffix, the rest the street name).
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "IParse.h"
#include "stringapi.h"

namespace {

struct Parts {
  // The known-line table fills these nine strings by position, so changing their order here moves
  // that table's values into other fields without a compile error.
  std::string range, preDirection, streetName, suffix, postDirection, suiteName, suiteNumber, mailboxName,
      mailboxNumber;
};

struct KnownLine {
  // Compared with ==, so case and spacing count: "77 elm st 4" misses the table and goes through
  // the word rule.
  const char* line;
  Parts parts;
};

// The rule would split these lines differently. It sets no direction, so "12 N Central Avda" would
// get the street name "N Central", and "77 Elm St 4" would keep "Elm St 4" whole because its last
// word is no suffix.
const KnownLine kKnownLines[] = {
    {"77 Elm St 4", {"77", "", "Elm", "St", "", "", "4", "", ""}},
    {"12 N Central Avda", {"12", "N", "Central", "Avda", "", "", "", "", ""}},
    {"500 Pine Clle Ste 9", {"500", "", "Pine", "CLLE", "", "Ste", "9", "", ""}},
    {"9 Oak Rd SW", {"9", "", "Oak", "Rd", "SW", "", "", "", ""}},
};

// Matched without regard to case, and tried on the last street word alone. The part keeps the
// spelling of the line, not the one listed here.
const char* const kSuffixes[] = {"St", "Rd", "Ave", "Ln", "Dr", "Ct", "Blvd", "Way", "Avda", "Pso"};

bool SameNoCase(const std::string& a, const char* b) { return lstrcmpiA(a.c_str(), b) == 0; }

// The table wins over the rule. Otherwise the line is cut into words, the words are shared out in
// one pass, and the suffix is taken off the street words last, once suite and mailbox words are
// out of the way.
Parts SplitByRule(const std::string& line) {
  for (const KnownLine& known : kKnownLines)
    if (line == known.line) return known.parts;
  std::vector<std::string> words;
  for (size_t at = 0; at < line.size();) {
    size_t end = line.find(' ', at);
    if (end == std::string::npos) end = line.size();
    // Skips the empty piece between two neighbouring spaces, so a run of spaces counts as one
    // separator.
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  Parts parts;
  std::vector<std::string> street;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i == 0) {
      // The first word becomes the range whatever it is: "Main St" gives range "Main" and street
      // name "St".
      parts.range = words[i];
    } else if ((SameNoCase(words[i], "Apt") || SameNoCase(words[i], "Ste")) && i + 1 < words.size()) {
      // Reached when a word follows the keyword; a trailing "Apt" goes to the street words
      // instead. A second suite pair in the line overwrites the first.
      parts.suiteName = words[i];
      // The increment consumes the number, so the next turn of the loop does not also add it to
      // the street.
      parts.suiteNumber = words[++i];
    } else if (SameNoCase(words[i], "PMB") && i + 1 < words.size()) {
      parts.mailboxName = words[i];
      parts.mailboxNumber = words[++i];
    } else {
      street.push_back(words[i]);
    }
  }
  // A single street word is kept as the name even if it is a suffix: "10 Way" has street name
  // "Way" and no suffix, while "10 Main Way" gives "Main" and "Way".
  if (street.size() > 1)
    for (const char* suffix : kSuffixes)
      if (SameNoCase(street.back(), suffix)) {
        parts.suffix = street.back();
        street.pop_back();
        break;
      }
  for (const std::string& word : street) parts.streetName += (parts.streetName.empty() ? "" : " ") + word;
  return parts;
}

// Each text getter ends here. The BSTR is newly allocated for every call and belongs to the
// caller, who frees it with SysFreeString.
HRESULT Give(const std::string& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = SysAllocString(win32::widen1252(text.c_str()).c_str());
  return S_OK;
}

// Counts live FakeParse objects through their constructor and destructor; DllCanUnloadNow answers
// from it. The static factory is not counted.
std::atomic<long> g_objects{0};

class FakeParse : public IParse {
 public:
  FakeParse() { ++g_objects; }
  virtual ~FakeParse() { --g_objects; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (IsEqualGUID(riid, IID_IUnknown) || IsEqualGUID(riid, IID_IDispatch) || IsEqualGUID(riid, IID_IParse)) {
      *ppv = static_cast<IParse*>(this);
      // The pointer handed out carries its own reference, which the caller must release.
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is copied first because the object, and references_ with it, is gone after the
    // delete.
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  // IDispatch can be queried, but calls by name are refused, so a client has to call through the
  // IParse vtable.
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  STDMETHOD(get_Range)(BSTR* p) override { return Give(parts_.range, p); }
  STDMETHOD(get_PreDirection)(BSTR* p) override { return Give(parts_.preDirection, p); }
  STDMETHOD(get_StreetName)(BSTR* p) override { return Give(parts_.streetName, p); }
  STDMETHOD(get_Suffix)(BSTR* p) override { return Give(parts_.suffix, p); }
  STDMETHOD(get_PostDirection)(BSTR* p) override { return Give(parts_.postDirection, p); }
  STDMETHOD(get_SuiteName)(BSTR* p) override { return Give(parts_.suiteName, p); }
  STDMETHOD(get_SuiteNumber)(BSTR* p) override { return Give(parts_.suiteNumber, p); }
  STDMETHOD(get_Garbage)(BSTR* p) override { return Give("", p); }
  STDMETHOD(Parse)(BSTR line, LONG* result) override {
    // A null BSTR is taken as an empty line. The length comes from the BSTR itself, not from a
    // search for the terminator.
    std::string text = line ? win32::narrow1252(std::u16string_view(line, SysStringLen(line))) : std::string();
    // Replaces all parts at once, so nothing of the previous line remains, and the getters
    // describe the last line parsed.
    parts_ = SplitByRule(text);
    if (result) *result = 1;
    return S_OK;
  }
  // Reports zero and leaves parts_ alone, so the getters still answer for the line given to Parse.
  STDMETHOD(ParseNext)(LONG* result) override {
    if (result) *result = 0;
    return S_OK;
  }
  STDMETHOD(GetBuildNumber)(BSTR* p) override { return Give("fake", p); }
  STDMETHOD(get_PrivateMailboxName)(BSTR* p) override { return Give(parts_.mailboxName, p); }
  STDMETHOD(get_PrivateMailboxNumber)(BSTR* p) override { return Give(parts_.mailboxNumber, p); }
  STDMETHOD(LastLineParse)(BSTR) override { return S_OK; }
  STDMETHOD(get_City)(BSTR* p) override { return Give("", p); }
  STDMETHOD(get_State)(BSTR* p) override { return Give("", p); }
  STDMETHOD(get_Zip)(BSTR* p) override { return Give("", p); }
  STDMETHOD(get_Plus4)(BSTR* p) override { return Give("", p); }
  STDMETHOD(Initialize)(VARIANT, LONG* result) override {
    if (result) *result = 0;
    return S_OK;
  }
  STDMETHOD(get_ParseRule)(LONG* result) override {
    if (result) *result = 0;
    return S_OK;
  }
  // Canadian lines get the same table and rule, with no handling of their own.
  STDMETHOD(ParseCanadian)(BSTR line, LONG* result) override { return Parse(line, result); }
  STDMETHOD(get_RouteService)(BSTR* p) override { return Give("", p); }
  STDMETHOD(get_LockBox)(BSTR* p) override { return Give("", p); }
  STDMETHOD(get_DeliveryInstallation)(BSTR* p) override { return Give("", p); }

 private:
  // Starts at one for the creator; CreateInstance gives that reference back once QueryInterface
  // has taken its own.
  std::atomic<ULONG> references_{1};
  Parts parts_;
};

class Factory : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (IsEqualGUID(riid, IID_IUnknown) || IsEqualGUID(riid, IID_IClassFactory)) {
      *ppv = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  // The factory is a static object, so the counts are fixed and Release deletes nothing.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    FakeParse* object = new FakeParse;
    HRESULT hr = object->QueryInterface(riid, ppv);
    // After a successful query the count falls from 2 to 1 and the caller owns the object. After a
    // refused interface it falls from 1 to 0, which deletes the object here.
    object->Release();
    return hr;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
} g_factory;

}  // namespace

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  if (!IsEqualGUID(rclsid, CLSID_Parse)) return CLASS_E_CLASSNOTAVAILABLE;
  return g_factory.QueryInterface(riid, ppv);
}

STDAPI DllCanUnloadNow() { return g_objects == 0 ? S_OK : S_FALSE; }
