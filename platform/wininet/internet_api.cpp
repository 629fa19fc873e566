// The WinInet calls: handles, options, requests and header queries.
#include <strings.h>

#include <cstring>
#include <mutex>

#include "internet_objects.h"
#include "handle_table.h"
#include "text_tools.h"

namespace wininet {
namespace {

win32::HandleTable<InternetObject>& handles() {
  static win32::HandleTable<InternetObject> table;
  return table;
}

HINTERNET addHandle(std::shared_ptr<InternetObject> object) {
  return reinterpret_cast<HINTERNET>(handles().add(std::move(object)));
}

template <typename T>
std::shared_ptr<T> lookup(HINTERNET handle) {
  auto object = std::dynamic_pointer_cast<T>(handles().find(reinterpret_cast<uintptr_t>(handle)));
  if (!object) SetLastError(handles().find(reinterpret_cast<uintptr_t>(handle)) ? ERROR_INTERNET_INCORRECT_HANDLE_TYPE
                                                                                 : ERROR_INVALID_HANDLE);
  return object;
}

std::mutex& processOptionsMutex() {
  static std::mutex mutex;
  return mutex;
}

bool isSecure(const HttpRequest& request) {
  return ((request.flags | request.connection->flags) & INTERNET_FLAG_SECURE) != 0;
}

std::string hostForUrl(const std::string& server) {
  return server.find(':') != std::string::npos && server[0] != '[' ? "[" + server + "]" : server;
}

int portOf(const HttpRequest& request) {
  INTERNET_PORT port = request.connection->port;
  if (port != INTERNET_INVALID_PORT_NUMBER) return port;
  return isSecure(request) ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
}

std::string originOf(const HttpRequest& request) {
  return std::string(isSecure(request) ? "https://" : "http://") + hostForUrl(request.connection->server) + ":" +
         std::to_string(portOf(request));
}

// The request target as sent: a leading '/', and every byte a URL cannot hold as it is
// percent-encoded ('%' itself is kept, so an already encoded path stays as it was).
std::string requestTarget(const char* object) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string text = object && *object ? object : "/";
  std::string target = text[0] == '/' ? "" : "/";
  for (unsigned char c : text) {
    bool plain = c > 0x20 && c < 0x7F && !strchr("\"<>\\^`{|}", c);
    if (plain) {
      target += static_cast<char>(c);
    } else {
      target += '%';
      target += kHex[c >> 4];
      target += kHex[c & 15];
    }
  }
  return target;
}

std::vector<std::string> headerLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = win32::trimmedRight(std::string_view(text).substr(start, end - start), " \r");
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string headersText(LPCSTR headers, DWORD length) {
  if (!headers) return std::string();
  return length == static_cast<DWORD>(-1) ? std::string(headers) : std::string(headers, length);
}

std::optional<std::pair<std::string, std::string>> credentialsOf(const HttpRequest& request) {
  auto user = inheritedOption(&request, &OptionSet::userName);
  if (!user || user->empty()) return std::nullopt;
  auto password = inheritedOption(&request, &OptionSet::password);
  return std::make_pair(*user, password.value_or(std::string()));
}

ExchangeSetup setupFor(const HttpRequest& request, const std::string& target, bool sendCredentials) {
  ExchangeSetup setup;
  setup.url = originOf(request) + target;
  setup.verb = request.verb;
  setup.headOnly = request.verb == "HEAD";
  setup.headers = headerLines(request.extraHeaders);
  setup.agent = inheritedOption(&request, &OptionSet::agent).value_or(request.connection->session->agent);
  setup.proxy = request.connection->session->proxy;
  setup.connectTimeoutMs = inheritedOption(&request, &OptionSet::connectTimeout).value_or(60000);
  setup.receiveTimeoutMs = inheritedOption(&request, &OptionSet::receiveTimeout).value_or(30000);
  setup.deadlineMs = inheritedOption(&request, &OptionSet::requestDeadline).value_or(0);
  setup.trustStore = inheritedOption(&request, &OptionSet::trustStore).value_or(std::string());
  // Credentials never travel in the clear.
  if (sendCredentials && isSecure(request)) setup.basicCredentials = credentialsOf(request);
  return setup;
}

bool sendsCredentialsAtOnce(const HttpRequest& request) {
  return request.connection->basicChallengeSeen && !(request.flags & INTERNET_FLAG_NO_AUTH);
}

// A 401 that asks for Basic credentials this request could give (over https).
bool answerableChallenge(const HttpRequest& request, const HttpExchange& exchange) {
  if (exchange.status() != HTTP_STATUS_DENIED || !isSecure(request) || (request.flags & INTERNET_FLAG_NO_AUTH))
    return false;
  if (!credentialsOf(request)) return false;
  auto challenge = exchange.header("WWW-Authenticate");
  return challenge && strncasecmp(challenge->c_str(), "Basic", 5) == 0;
}

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// The path of a redirect target when it lies on the request's own scheme, host and port.
std::optional<std::string> sameOriginTarget(const HttpRequest& request, const std::string& location) {
  std::string origin = originOf(request);
  std::string defaultOrigin = std::string(isSecure(request) ? "https://" : "http://") +
                              hostForUrl(request.connection->server);
  for (const std::string& prefix : {origin, defaultOrigin}) {
    if (strncasecmp(location.c_str(), prefix.c_str(), prefix.size()) != 0) continue;
    std::string rest = location.substr(prefix.size());
    if (prefix == defaultOrigin && portOf(request) != (isSecure(request) ? 443 : 80)) continue;
    if (rest.empty()) return std::string("/");
    if (rest[0] == '/') return rest;
  }
  return std::nullopt;
}

BOOL failWith(DWORD error) {
  SetLastError(error);
  return FALSE;
}

BOOL copyText(const std::string& text, LPVOID buffer, LPDWORD length) {
  if (!length) return failWith(ERROR_INVALID_PARAMETER);
  if (!buffer || *length < text.size() + 1) {
    *length = static_cast<DWORD>(text.size() + 1);
    return failWith(ERROR_INSUFFICIENT_BUFFER);
  }
  memcpy(buffer, text.c_str(), text.size() + 1);
  *length = static_cast<DWORD>(text.size());
  return TRUE;
}

}  // namespace

const OptionSet& processOptions() { return mutableProcessOptions(); }

OptionSet& mutableProcessOptions() {
  static OptionSet options;
  return options;
}

}  // namespace wininet

using namespace wininet;

extern "C" {

HINTERNET InternetOpenA(LPCSTR lpszAgent, DWORD dwAccessType, LPCSTR lpszProxy, LPCSTR, DWORD dwFlags) {
  if (dwFlags & INTERNET_FLAG_ASYNC) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  auto session = std::make_shared<InternetSession>();
  session->agent = lpszAgent ? lpszAgent : "";
  if (dwAccessType == INTERNET_OPEN_TYPE_PROXY && lpszProxy) session->proxy = lpszProxy;
  return addHandle(session);
}

HINTERNET InternetConnectA(HINTERNET hInternet, LPCSTR lpszServerName, INTERNET_PORT nServerPort,
                           LPCSTR lpszUserName, LPCSTR lpszPassword, DWORD dwService, DWORD dwFlags, DWORD_PTR) {
  auto session = lookup<InternetSession>(hInternet);
  if (!session) return nullptr;
  if (dwService != INTERNET_SERVICE_HTTP) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  if (!lpszServerName || !*lpszServerName || strpbrk(lpszServerName, "/@ \\")) {
    SetLastError(ERROR_INTERNET_INVALID_URL);
    return nullptr;
  }
  auto connection = std::make_shared<InternetConnection>();
  connection->session = session;
  connection->server = lpszServerName;
  connection->port = nServerPort;
  connection->flags = dwFlags;
  if (lpszUserName && *lpszUserName) connection->options.userName = std::string(lpszUserName);
  if (lpszPassword && *lpszPassword) connection->options.password = std::string(lpszPassword);
  return addHandle(connection);
}

BOOL InternetCloseHandle(HINTERNET hInternet) {
  if (!handles().remove(reinterpret_cast<uintptr_t>(hInternet))) return failWith(ERROR_INVALID_HANDLE);
  return TRUE;
}

BOOL InternetSetOptionA(HINTERNET hInternet, DWORD dwOption, LPVOID lpBuffer, DWORD dwBufferLength) {
  std::shared_ptr<InternetObject> object;
  if (hInternet) {
    object = lookup<InternetObject>(hInternet);
    if (!object) return FALSE;
  }
  std::unique_lock<std::mutex> lock(processOptionsMutex(), std::defer_lock);
  if (!object) lock.lock();
  OptionSet& options = object ? object->options : mutableProcessOptions();
  auto number = [&](std::optional<DWORD>& target) {
    if (!lpBuffer || dwBufferLength < sizeof(DWORD)) return failWith(ERROR_INTERNET_BAD_OPTION_LENGTH);
    DWORD value;
    memcpy(&value, lpBuffer, sizeof value);
    target = value;
    return TRUE;
  };
  auto text = [&](std::optional<std::string>& target) {
    if (!lpBuffer) {
      target.reset();
      return TRUE;
    }
    const char* chars = static_cast<const char*>(lpBuffer);
    target = std::string(chars, strnlen(chars, dwBufferLength ? dwBufferLength : strlen(chars)));
    return TRUE;
  };
  switch (dwOption) {
    case INTERNET_OPTION_CONNECT_TIMEOUT:
      return number(options.connectTimeout);
    case INTERNET_OPTION_RECEIVE_TIMEOUT:
    case INTERNET_OPTION_DATA_RECEIVE_TIMEOUT:
      return number(options.receiveTimeout);
    case INTERNET_OPTION_SEND_TIMEOUT:
    case INTERNET_OPTION_DATA_SEND_TIMEOUT:
      return number(options.sendTimeout);
    case INTERNET_OPTION_CONNECT_RETRIES:
      return number(options.connectRetries);
    case INTERNET_OPTION_USERNAME:
      if (!object) return failWith(ERROR_INTERNET_INVALID_OPTION);
      return text(options.userName);
    case INTERNET_OPTION_PASSWORD:
      if (!object) return failWith(ERROR_INTERNET_INVALID_OPTION);
      return text(options.password);
    case INTERNET_OPTION_USER_AGENT:
      return text(options.agent);
    case INTERNET_OPTION_TRUST_STORE:
      return text(options.trustStore);
    case INTERNET_OPTION_REQUEST_DEADLINE: {
      if (!number(options.requestDeadline)) return FALSE;
      auto request = std::dynamic_pointer_cast<HttpRequest>(object);
      if (request && request->exchange) request->exchange->setDeadline(*options.requestDeadline);
      return TRUE;
    }
    default:
      return failWith(ERROR_INTERNET_INVALID_OPTION);
  }
}

BOOL InternetQueryOptionA(HINTERNET hInternet, DWORD dwOption, LPVOID lpBuffer, LPDWORD lpdwBufferLength) {
  if (!lpdwBufferLength) return failWith(ERROR_INVALID_PARAMETER);
  std::shared_ptr<InternetObject> object;
  if (hInternet) {
    object = lookup<InternetObject>(hInternet);
    if (!object) return FALSE;
  }
  auto number = [&](DWORD value) {
    if (!lpBuffer || *lpdwBufferLength < sizeof(DWORD)) {
      *lpdwBufferLength = sizeof(DWORD);
      return failWith(ERROR_INSUFFICIENT_BUFFER);
    }
    memcpy(lpBuffer, &value, sizeof value);
    *lpdwBufferLength = sizeof(DWORD);
    return TRUE;
  };
  const InternetObject* start = object.get();
  switch (dwOption) {
    case INTERNET_OPTION_CONNECT_TIMEOUT:
      return number(inheritedOption(start, &OptionSet::connectTimeout).value_or(60000));
    case INTERNET_OPTION_RECEIVE_TIMEOUT:
    case INTERNET_OPTION_DATA_RECEIVE_TIMEOUT:
      return number(inheritedOption(start, &OptionSet::receiveTimeout).value_or(30000));
    case INTERNET_OPTION_SEND_TIMEOUT:
    case INTERNET_OPTION_DATA_SEND_TIMEOUT:
      return number(inheritedOption(start, &OptionSet::sendTimeout).value_or(30000));
    case INTERNET_OPTION_CONNECT_RETRIES:
      return number(inheritedOption(start, &OptionSet::connectRetries).value_or(5));
    case INTERNET_OPTION_REQUEST_DEADLINE:
      return number(inheritedOption(start, &OptionSet::requestDeadline).value_or(0));
    case INTERNET_OPTION_HANDLE_TYPE:
      if (!object) return failWith(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
      return number(object->handleType());
    case INTERNET_OPTION_USERNAME:
      if (!object) return failWith(ERROR_INTERNET_INVALID_OPTION);
      return copyText(inheritedOption(start, &OptionSet::userName).value_or(std::string()), lpBuffer,
                      lpdwBufferLength);
    case INTERNET_OPTION_TRUST_STORE:
      return copyText(inheritedOption(start, &OptionSet::trustStore).value_or(std::string()), lpBuffer,
                      lpdwBufferLength);
    default:
      // A password is never handed back.
      return failWith(ERROR_INTERNET_INVALID_OPTION);
  }
}

HINTERNET HttpOpenRequestA(HINTERNET hConnect, LPCSTR lpszVerb, LPCSTR lpszObjectName, LPCSTR, LPCSTR,
                           LPCSTR*, DWORD dwFlags, DWORD_PTR) {
  auto connection = lookup<InternetConnection>(hConnect);
  if (!connection) return nullptr;
  auto request = std::make_shared<HttpRequest>();
  request->connection = connection;
  request->verb = lpszVerb && *lpszVerb ? lpszVerb : "GET";
  for (char c : request->verb) {
    if (c < 'A' || c > 'Z') {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
  }
  request->object = requestTarget(lpszObjectName);
  request->flags = dwFlags;
  return addHandle(request);
}

BOOL HttpAddRequestHeadersA(HINTERNET hRequest, LPCSTR lpszHeaders, DWORD dwHeadersLength, DWORD) {
  auto request = lookup<HttpRequest>(hRequest);
  if (!request) return FALSE;
  std::string text = headersText(lpszHeaders, dwHeadersLength);
  for (const std::string& line : headerLines(text)) {
    if (line.find(':') == std::string::npos) return failWith(ERROR_HTTP_INVALID_HEADER);
    request->extraHeaders += line + "\r\n";
  }
  return TRUE;
}

BOOL HttpSendRequestA(HINTERNET hRequest, LPCSTR lpszHeaders, DWORD dwHeadersLength, LPVOID lpOptional,
                      DWORD dwOptionalLength) {
  auto request = lookup<HttpRequest>(hRequest);
  if (!request) return FALSE;
  std::string saved = request->extraHeaders;
  request->extraHeaders += headersText(lpszHeaders, dwHeadersLength) + "\r\n";
  std::string body = lpOptional ? std::string(static_cast<const char*>(lpOptional), dwOptionalLength) : "";
  std::string target = request->object;
  bool credentials = sendsCredentialsAtOnce(*request);
  DWORD error = 0;
  for (int attempt = 0; attempt < 10; ++attempt) {
    ExchangeSetup setup = setupFor(*request, target, credentials);
    setup.body = body;
    request->exchange = std::make_unique<HttpExchange>(request->connection->group);
    error = request->exchange->start(setup);
    if (error) break;
    if (!credentials && answerableChallenge(*request, *request->exchange)) {
      request->connection->basicChallengeSeen = true;
      credentials = true;
      continue;
    }
    if (isRedirect(request->exchange->status()) && !(request->flags & INTERNET_FLAG_NO_AUTO_REDIRECT)) {
      auto next = sameOriginTarget(*request, request->exchange->redirectUrl());
      if (next) {
        target = *next;
        if (request->exchange->status() == 303 && request->verb != "HEAD") body.clear();
        continue;
      }
    }
    break;
  }
  request->extraHeaders = saved;
  if (error) {
    request->exchange.reset();
    return failWith(error);
  }
  return TRUE;
}

BOOL HttpSendRequestExA(HINTERNET hRequest, LPINTERNET_BUFFERSA lpBuffersIn, LPINTERNET_BUFFERSA, DWORD,
                        DWORD_PTR) {
  auto request = lookup<HttpRequest>(hRequest);
  if (!request) return FALSE;
  ExchangeSetup setup = setupFor(*request, request->object, sendsCredentialsAtOnce(*request));
  setup.streamBody = true;
  if (lpBuffersIn) {
    setup.streamLength = lpBuffersIn->dwBufferTotal;
    std::string extra = headersText(lpBuffersIn->lpcszHeader, lpBuffersIn->dwHeadersLength);
    for (const std::string& line : headerLines(extra)) setup.headers.push_back(line);
  }
  request->exchange = std::make_unique<HttpExchange>(request->connection->group);
  DWORD error = request->exchange->start(setup);
  if (!error && lpBuffersIn && lpBuffersIn->lpvBuffer && lpBuffersIn->dwBufferLength)
    error = request->exchange->write(lpBuffersIn->lpvBuffer, lpBuffersIn->dwBufferLength);
  if (error) {
    request->exchange.reset();
    return failWith(error);
  }
  return TRUE;
}

BOOL InternetWriteFile(HINTERNET hFile, LPCVOID lpBuffer, DWORD dwNumberOfBytesToWrite,
                       LPDWORD lpdwNumberOfBytesWritten) {
  if (lpdwNumberOfBytesWritten) *lpdwNumberOfBytesWritten = 0;
  auto request = lookup<HttpRequest>(hFile);
  if (!request) return FALSE;
  if (!request->exchange) return failWith(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
  if (!lpBuffer && dwNumberOfBytesToWrite) return failWith(ERROR_INVALID_PARAMETER);
  DWORD error = request->exchange->write(lpBuffer, dwNumberOfBytesToWrite);
  if (error) return failWith(error);
  if (lpdwNumberOfBytesWritten) *lpdwNumberOfBytesWritten = dwNumberOfBytesToWrite;
  return TRUE;
}

BOOL HttpEndRequestA(HINTERNET hRequest, LPINTERNET_BUFFERSA, DWORD, DWORD_PTR) {
  auto request = lookup<HttpRequest>(hRequest);
  if (!request) return FALSE;
  if (!request->exchange) return failWith(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
  DWORD error = request->exchange->finish();
  if (error) return failWith(error);
  // The caller sends the body once more; that pass carries the credentials.
  if (!sendsCredentialsAtOnce(*request) && answerableChallenge(*request, *request->exchange)) {
    request->connection->basicChallengeSeen = true;
    return failWith(ERROR_INTERNET_FORCE_RETRY);
  }
  return TRUE;
}

BOOL InternetReadFile(HINTERNET hFile, LPVOID lpBuffer, DWORD dwNumberOfBytesToRead, LPDWORD lpdwNumberOfBytesRead) {
  if (!lpdwNumberOfBytesRead) return failWith(ERROR_INVALID_PARAMETER);
  *lpdwNumberOfBytesRead = 0;
  auto request = lookup<HttpRequest>(hFile);
  if (!request) return FALSE;
  if (!request->exchange || !request->exchange->headersComplete())
    return failWith(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
  if (!lpBuffer && dwNumberOfBytesToRead) return failWith(ERROR_INVALID_PARAMETER);
  size_t received = 0;
  DWORD error = request->exchange->read(lpBuffer, dwNumberOfBytesToRead, &received);
  if (error) return failWith(error);
  *lpdwNumberOfBytesRead = static_cast<DWORD>(received);
  return TRUE;
}

BOOL HttpQueryInfoA(HINTERNET hRequest, DWORD dwInfoLevel, LPVOID lpBuffer, LPDWORD lpdwBufferLength,
                    LPDWORD lpdwIndex) {
  auto request = lookup<HttpRequest>(hRequest);
  if (!request) return FALSE;
  if (!lpdwBufferLength) return failWith(ERROR_INVALID_PARAMETER);
  if (!request->exchange || !request->exchange->headersComplete())
    return failWith(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
  const HttpExchange& exchange = *request->exchange;
  DWORD level = dwInfoLevel & HTTP_QUERY_HEADER_MASK;
  std::optional<std::string> value;
  static const struct {
    DWORD level;
    const char* name;
  } kHeaderNames[] = {
      {HTTP_QUERY_MIME_VERSION, "MIME-Version"}, {HTTP_QUERY_CONTENT_TYPE, "Content-Type"},
      {HTTP_QUERY_CONTENT_LENGTH, "Content-Length"}, {HTTP_QUERY_DATE, "Date"},
      {HTTP_QUERY_CONNECTION, "Connection"}, {HTTP_QUERY_LOCATION, "Location"},
      {HTTP_QUERY_SERVER, "Server"}, {HTTP_QUERY_WWW_AUTHENTICATE, "WWW-Authenticate"},
      {HTTP_QUERY_TRANSFER_ENCODING, "Transfer-Encoding"},
  };
  if (level == HTTP_QUERY_STATUS_CODE) {
    value = std::to_string(exchange.status());
  } else if (level == HTTP_QUERY_VERSION) {
    value = exchange.version();
  } else if (level == HTTP_QUERY_STATUS_TEXT) {
    value = exchange.statusText();
  } else if (level == HTTP_QUERY_RAW_HEADERS_CRLF) {
    value = exchange.rawHeaders();
  } else if (level == HTTP_QUERY_CUSTOM) {
    if (!lpBuffer) return failWith(ERROR_INVALID_PARAMETER);
    value = exchange.header(std::string(static_cast<const char*>(lpBuffer)));
  } else {
    bool known = false;
    for (const auto& entry : kHeaderNames) {
      if (entry.level != level) continue;
      value = exchange.header(entry.name);
      known = true;
    }
    if (!known) return failWith(ERROR_INTERNET_INVALID_OPTION);
  }
  if (lpdwIndex && *lpdwIndex > 0) value.reset();
  if (!value) return failWith(ERROR_HTTP_HEADER_NOT_FOUND);
  if (lpdwIndex) ++*lpdwIndex;
  if (dwInfoLevel & HTTP_QUERY_FLAG_NUMBER) {
    if (!lpBuffer || *lpdwBufferLength < sizeof(DWORD)) {
      *lpdwBufferLength = sizeof(DWORD);
      return failWith(ERROR_INSUFFICIENT_BUFFER);
    }
    DWORD number = static_cast<DWORD>(strtoul(value->c_str(), nullptr, 10));
    memcpy(lpBuffer, &number, sizeof number);
    *lpdwBufferLength = sizeof(DWORD);
    return TRUE;
  }
  return copyText(*value, lpBuffer, lpdwBufferLength);
}

}  // extern "C"
