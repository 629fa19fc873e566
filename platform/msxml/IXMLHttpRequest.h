// IXMLHttpRequest: the MSXML 3 XML HTTP request object (XMLHTTPRequest), synchronous, on the
// internet layer (wininet.h). Same form as the DOM: held by std::shared_ptr, texts as UTF-16,
// HRESULT results.
//
// The body goes out as UTF-8; the reply text is read as UTF-8 (the charset MSXML takes when the
// reply names none). http and https addresses only; an address that carries a user name or
// password is refused (E_INVALIDARG), so a credential never appears in an address; a user and
// password given to open travel only over https (the internet layer's rule). Certificates,
// proxies, redirects and time-outs are those of the internet layer and its process-wide
// options.
//
// Not here: asynchronous requests (open with async refuses with E_NOTIMPL), responseXML,
// responseBody, responseStream, events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "windows.h"

namespace MSXML {

class IXMLHttpRequest;
using IXMLHttpRequestPtr = std::shared_ptr<IXMLHttpRequest>;

class IXMLHttpRequest {
 public:
  // Stands for CoCreateInstance of the version 3.0 XMLHTTP class.
  static HRESULT CreateInstance(IXMLHttpRequestPtr* request);
  ~IXMLHttpRequest();
  IXMLHttpRequest(const IXMLHttpRequest&) = delete;
  IXMLHttpRequest& operator=(const IXMLHttpRequest&) = delete;

  HRESULT open(const std::u16string& method, const std::u16string& url, bool async = false,
               const std::u16string& user = std::u16string(), const std::u16string& password = std::u16string());
  HRESULT setRequestHeader(const std::u16string& header, const std::u16string& value);
  // Sends the request and reads the whole reply; a failure is the internet error as HRESULT.
  HRESULT send(const std::u16string& body = std::u16string());
  HRESULT abort();

  // E_PENDING until a reply has come.
  HRESULT get_status(LONG* status) const;
  HRESULT get_statusText(std::u16string* text) const;
  HRESULT get_responseText(std::u16string* text) const;
  HRESULT get_getAllResponseHeaders(std::u16string* headers) const;
  // 0 new, 1 opened, 4 completed.
  HRESULT get_readyState(LONG* state) const;

 private:
  IXMLHttpRequest() = default;
  void reset();

  LONG readyState_ = 0;
  std::string method_;
  bool secure_ = false;
  std::string host_;
  WORD port_ = 0;
  std::string target_;
  std::string user_, password_;
  std::string headers_;
  LONG status_ = 0;
  std::string statusText_;
  std::string responseHeaders_;
  std::string response_;
};

}  // namespace MSXML
