#include "IXMLHttpRequest.h"

#include <strings.h>

#include <cstring>

#include "DomText.h"
#include "wininet.h"

namespace MSXML {
namespace {

struct InternetHandle {
  HINTERNET handle = nullptr;
  ~InternetHandle() {
    if (handle) InternetCloseHandle(handle);
  }
};

HRESULT lastInternetError() {
  DWORD error = GetLastError();
  return HRESULT_FROM_WIN32(error ? error : ERROR_INTERNET_INTERNAL_ERROR);
}

// Reads "scheme://host[:port][/target]"; false for anything else.
bool splitUrl(const std::string& url, bool& secure, std::string& host, WORD& port, std::string& target,
              HRESULT& error) {
  error = E_INVALIDARG;
  size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return false;
  std::string scheme = url.substr(0, schemeEnd);
  if (strcasecmp(scheme.c_str(), "https") == 0) {
    secure = true;
  } else if (strcasecmp(scheme.c_str(), "http") == 0) {
    secure = false;
  } else {
    error = HRESULT_FROM_WIN32(ERROR_INTERNET_UNRECOGNIZED_SCHEME);
    return false;
  }
  size_t authorityStart = schemeEnd + 3;
  size_t authorityEnd = url.find_first_of("/?#", authorityStart);
  std::string authority = url.substr(authorityStart, authorityEnd == std::string::npos ? std::string::npos
                                                                                       : authorityEnd - authorityStart);
  if (authority.empty() || authority.find('@') != std::string::npos) return false;
  target = authorityEnd == std::string::npos ? "/" : url.substr(authorityEnd);
  size_t hashAt = target.find('#');
  if (hashAt != std::string::npos) target.erase(hashAt);
  if (target.empty() || target[0] != '/') target = "/" + target;
  port = secure ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
  size_t colon = authority.rfind(':');
  size_t bracket = authority.rfind(']');
  if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) {
    std::string digits = authority.substr(colon + 1);
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    unsigned long number = strtoul(digits.c_str(), nullptr, 10);
    if (number == 0 || number > 65535) return false;
    port = static_cast<WORD>(number);
    authority.erase(colon);
  }
  if (authority.size() > 2 && authority.front() == '[' && authority.back() == ']')
    authority = authority.substr(1, authority.size() - 2);
  host = authority;
  return !host.empty();
}

}  // namespace

HRESULT IXMLHttpRequest::CreateInstance(IXMLHttpRequestPtr* request) {
  if (!request) return E_POINTER;
  request->reset(new IXMLHttpRequest());
  return S_OK;
}

IXMLHttpRequest::~IXMLHttpRequest() = default;

void IXMLHttpRequest::reset() {
  readyState_ = 0;
  headers_.clear();
  status_ = 0;
  statusText_.clear();
  responseHeaders_.clear();
  response_.clear();
}

HRESULT IXMLHttpRequest::open(const std::u16string& method, const std::u16string& url, bool async,
                              const std::u16string& user, const std::u16string& password) {
  if (async) return E_NOTIMPL;
  reset();
  std::string verb = DomText::toUtf8(method);
  for (char& c : verb) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return E_INVALIDARG;
  }
  if (verb.empty()) return E_INVALIDARG;
  HRESULT error = S_OK;
  if (!splitUrl(DomText::toUtf8(url), secure_, host_, port_, target_, error)) return error;
  method_ = verb;
  user_ = DomText::toUtf8(user);
  password_ = DomText::toUtf8(password);
  readyState_ = 1;
  return S_OK;
}

HRESULT IXMLHttpRequest::setRequestHeader(const std::u16string& header, const std::u16string& value) {
  if (readyState_ != 1) return E_FAIL;
  std::string name = DomText::toUtf8(header);
  std::string text = DomText::toUtf8(value);
  if (name.empty() || name.find_first_of(":\r\n") != std::string::npos || text.find_first_of("\r\n") != std::string::npos)
    return E_INVALIDARG;
  headers_ += name + ": " + text + "\r\n";
  return S_OK;
}

HRESULT IXMLHttpRequest::send(const std::u16string& body) {
  if (readyState_ != 1) return E_FAIL;
  InternetHandle session, connection, request;
  session.handle = InternetOpenA("Mozilla/4.0 (compatible; MSXML 3.0)", INTERNET_OPEN_TYPE_PRECONFIG, nullptr,
                                 nullptr, 0);
  if (!session.handle) return lastInternetError();
  connection.handle = InternetConnectA(session.handle, host_.c_str(), port_, user_.empty() ? nullptr : user_.c_str(),
                                       password_.empty() ? nullptr : password_.c_str(), INTERNET_SERVICE_HTTP, 0, 1);
  if (!connection.handle) return lastInternetError();
  request.handle = HttpOpenRequestA(connection.handle, method_.c_str(), target_.c_str(), nullptr, nullptr, nullptr,
                                    (secure_ ? INTERNET_FLAG_SECURE : 0) | INTERNET_FLAG_NO_CACHE_WRITE, 1);
  if (!request.handle) return lastInternetError();
  std::string data = DomText::toUtf8(body);
  std::string headers = headers_;
  if (!data.empty() && strcasestr(headers.c_str(), "content-type:") == nullptr)
    headers += "Content-Type: text/plain; charset=UTF-8\r\n";
  if (!HttpSendRequestA(request.handle, headers.c_str(), static_cast<DWORD>(headers.size()),
                        data.empty() ? nullptr : data.data(), static_cast<DWORD>(data.size())))
    return lastInternetError();

  DWORD status = 0, length = sizeof status;
  if (!HttpQueryInfoA(request.handle, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &length, nullptr))
    return lastInternetError();
  auto queryText = [&](DWORD level) {
    DWORD size = 0;
    char probe[1];
    if (HttpQueryInfoA(request.handle, level, probe, &size, nullptr) || GetLastError() != ERROR_INSUFFICIENT_BUFFER)
      return std::string();
    std::string text(size, '\0');
    if (!HttpQueryInfoA(request.handle, level, text.data(), &size, nullptr)) return std::string();
    text.resize(size);
    return text;
  };
  std::string reply;
  char block[8192];
  for (;;) {
    DWORD got = 0;
    if (!InternetReadFile(request.handle, block, sizeof block, &got)) return lastInternetError();
    if (got == 0) break;
    reply.append(block, got);
  }
  status_ = static_cast<LONG>(status);
  statusText_ = queryText(HTTP_QUERY_STATUS_TEXT);
  responseHeaders_ = queryText(HTTP_QUERY_RAW_HEADERS_CRLF);
  response_ = std::move(reply);
  readyState_ = 4;
  return S_OK;
}

HRESULT IXMLHttpRequest::abort() {
  reset();
  return S_OK;
}

HRESULT IXMLHttpRequest::get_status(LONG* status) const {
  if (!status) return E_POINTER;
  if (readyState_ != 4) return E_PENDING;
  *status = status_;
  return S_OK;
}

HRESULT IXMLHttpRequest::get_statusText(std::u16string* text) const {
  if (!text) return E_POINTER;
  if (readyState_ != 4) return E_PENDING;
  *text = DomText::fromUtf8(statusText_);
  return S_OK;
}

HRESULT IXMLHttpRequest::get_responseText(std::u16string* text) const {
  if (!text) return E_POINTER;
  if (readyState_ != 4) return E_PENDING;
  std::string body = response_;
  if (body.compare(0, 3, "\xEF\xBB\xBF") == 0) body.erase(0, 3);
  *text = DomText::fromUtf8(body);
  return S_OK;
}

HRESULT IXMLHttpRequest::get_getAllResponseHeaders(std::u16string* headers) const {
  if (!headers) return E_POINTER;
  if (readyState_ != 4) return E_PENDING;
  *headers = DomText::fromUtf8(responseHeaders_);
  return S_OK;
}

HRESULT IXMLHttpRequest::get_readyState(LONG* state) const {
  if (!state) return E_POINTER;
  *state = readyState_;
  return S_OK;
}

}  // namespace MSXML
