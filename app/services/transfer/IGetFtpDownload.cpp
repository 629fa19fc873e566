#include "IGetFtpDownload.h"

#include <strings.h>

#include <cstring>

#include "msxml2.h"
#include "objbase.h"

namespace {

constexpr int kBstrLimit = 259;

// COM is initialised for exactly one call.
struct ComScope {
  ComScope() { CoInitialize(nullptr); }
  ~ComScope() { CoUninitialize(); }
};

std::u16string fromBstr(BSTR text) { return text ? std::u16string(text, SysStringLen(text)) : std::u16string(); }

// A reply text in the program's narrow code page, cut to fit a text field.
void copyNarrow(const std::u16string& text, char* field) {
  int length = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()),
                                   field, static_cast<int>(IGetFtpDownload::kTextSize - 1), nullptr, nullptr);
  if (length <= 0) {
    // Longer than the field: convert whole, then cut.
    int needed = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()),
                                     nullptr, 0, nullptr, nullptr);
    std::string whole(needed > 0 ? needed : 0, '\0');
    if (needed > 0)
      WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()),
                          whole.data(), needed, nullptr, nullptr);
    length = static_cast<int>(std::min(whole.size(), IGetFtpDownload::kTextSize - 1));
    memcpy(field, whole.data(), length);
  }
  field[length] = '\0';
}

void copyOut(const char* field, LPSTR out) {
  strncpy(out, field, IGetFtpDownload::kTextSize - 1);
  out[IGetFtpDownload::kTextSize - 1] = '\0';
}

}  // namespace

BSTR IGetFtpDownload::MakeBstr(LPCSTR text) {
  std::string narrow = text ? text : "";
  if (narrow.size() > kBstrLimit) narrow.resize(kBstrLimit);
  OLECHAR wide[kBstrLimit + 1] = {};
  int length = MultiByteToWideChar(CP_ACP, 0, narrow.c_str(), static_cast<int>(narrow.size()),
                                   reinterpret_cast<LPWSTR>(wide), kBstrLimit);
  return SysAllocStringLen(wide, length > 0 ? static_cast<UINT>(length) : 0);
}

bool IGetFtpDownload::QueryUpdateInfo(LPCSTR requestText, LPCSTR url) {
  m_szFileSize[0] = m_szFtpDownload[0] = m_szVersionNumber1[0] = m_szVersionNumber2[0] = '\0';
  std::u16string reply;
  if (!PostRequest(url, requestText, &reply)) return false;
  return ParseReply(reply);
}

bool IGetFtpDownload::PostRequest(LPCSTR url, LPCSTR body, std::u16string* reply) {
  // The reply decides whether an update is offered: it must come from the real version page.
  if (!url || strncasecmp(url, "https://", 8) != 0) return false;
  // A longer address would be cut by MakeBstr and ask another page.
  if (strlen(url) > kBstrLimit) return false;
  ComScope com;
  MSXML::IXMLHttpRequestPtr request;
  if (FAILED(MSXML::IXMLHttpRequest::CreateInstance(&request))) return false;
  BSTR method = MakeBstr("POST");
  BSTR address = MakeBstr(url);
  HRESULT hr = request->open(fromBstr(method), fromBstr(address), false);
  SysFreeString(method);
  SysFreeString(address);
  if (FAILED(hr)) return false;
  // The request body is the whole text (it is longer than a system string of MakeBstr).
  std::string narrow = body ? body : "";
  std::u16string text(narrow.size(), u'\0');
  int length = MultiByteToWideChar(CP_ACP, 0, narrow.c_str(), static_cast<int>(narrow.size()),
                                   reinterpret_cast<LPWSTR>(text.data()), static_cast<int>(text.size()));
  text.resize(length > 0 ? length : 0);
  if (FAILED(request->send(text))) return false;
  LONG status = 0;
  if (FAILED(request->get_status(&status)) || status != 200) return false;
  return SUCCEEDED(request->get_responseText(reply));
}

bool IGetFtpDownload::ParseReply(const std::u16string& reply) {
  ComScope com;
  MSXML::IXMLDOMDocumentPtr document;
  if (FAILED(MSXML::IXMLDOMDocument::CreateInstance(&document))) return false;
  bool loaded = false;
  document->loadXML(reply, &loaded);
  MSXML::IXMLDOMElementPtr root;
  if (!loaded || FAILED(document->get_documentElement(&root)) || !root) return true;
  MSXML::IXMLDOMNodeListPtr children;
  if (FAILED(root->get_childNodes(&children)) || !children) return true;
  using Field = char (IGetFtpDownload::*)[kTextSize];
  static const struct {
    const char16_t* name;
    Field field;
  } kElements[] = {
      {u"FTPDownload", &IGetFtpDownload::m_szFtpDownload},
      {u"Filesize", &IGetFtpDownload::m_szFileSize},
      {u"VersionNumber1", &IGetFtpDownload::m_szVersionNumber1},
      {u"VersionNumber2", &IGetFtpDownload::m_szVersionNumber2},
  };
  LONG count = 0;
  children->get_length(&count);
  for (LONG i = 0; i < count; ++i) {
    MSXML::IXMLDOMNodePtr node;
    if (FAILED(children->get_item(i, &node)) || !node) continue;
    std::u16string name, text;
    node->get_nodeName(&name);
    // Names match exactly; a later element of the same name wins.
    for (const auto& element : kElements) {
      if (name != element.name) continue;
      node->get_text(&text);
      copyNarrow(text, this->*element.field);
    }
  }
  return true;
}

void IGetFtpDownload::GetFtpDownload(LPSTR out) const { copyOut(m_szFtpDownload, out); }
void IGetFtpDownload::GetFileSize(LPSTR out) const { copyOut(m_szFileSize, out); }
void IGetFtpDownload::GetVersionNumber1(LPSTR out) const { copyOut(m_szVersionNumber1, out); }
void IGetFtpDownload::GetVersionNumber2(LPSTR out) const { copyOut(m_szVersionNumber2, out); }

void IGetFtpDownload::GetDownloadPath(LPSTR out) const {
  const char* slash = strchr(m_szFtpDownload, '/');
  copyOut(slash ? slash + 1 : "", out);
}

void IGetFtpDownload::GetFtpHostName(LPSTR out) const {
  std::string location = m_szFtpDownload;
  std::string host = location.substr(0, location.find('/'));
  size_t dot = host.find('.');
  copyOut(dot == std::string::npos ? "" : ("ftp." + host.substr(dot + 1)).c_str(), out);
}
