// One HTTP exchange over libcurl, driven by the caller's thread: the request goes out, the body
// (when there is one) is handed over block by block, the reply's headers are collected and its
// body is read block by block. libcurl's pause mechanism keeps at most one block of the request
// body and a bounded amount of the reply body in memory.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "win32_types.h"

typedef void CURL;
typedef void CURLM;
typedef void CURLSH;
struct curl_slist;

namespace wininet {

// The network connections and TLS sessions the exchanges of one HTTP connection share.
class ExchangeGroup {
 public:
  ExchangeGroup();
  ~ExchangeGroup();
  ExchangeGroup(const ExchangeGroup&) = delete;
  ExchangeGroup& operator=(const ExchangeGroup&) = delete;
  CURLSH* share() const { return share_; }

 private:
  CURLSH* share_;
};

struct ExchangeSetup {
  std::string url;
  std::string verb = "GET";
  bool headOnly = false;
  // A streamed body of this many bytes (HttpSendRequestEx); otherwise `body` is sent whole.
  bool streamBody = false;
  uint64_t streamLength = 0;
  std::string body;
  std::vector<std::string> headers;  // "Name: value"
  std::string agent;
  std::string proxy;                 // empty: the environment's
  std::optional<std::pair<std::string, std::string>> basicCredentials;
  DWORD connectTimeoutMs = 60000;
  DWORD receiveTimeoutMs = 30000;
  DWORD deadlineMs = 0;              // the whole exchange, from start(); 0: none
  std::string trustStore;            // empty: the system's
};

class HttpExchange {
 public:
  explicit HttpExchange(std::shared_ptr<ExchangeGroup> group);
  ~HttpExchange();
  HttpExchange(const HttpExchange&) = delete;
  HttpExchange& operator=(const HttpExchange&) = delete;

  // Each returns 0 or an ERROR_INTERNET_* code.
  // Sends the request; waits for the reply's headers, or, for a streamed body, until the
  // server is ready to take it.
  DWORD start(const ExchangeSetup& setup);
  // Hands over the next block of a streamed body and waits until it has gone out.
  DWORD write(const void* data, size_t size);
  // After the last block: waits for the reply's headers.
  DWORD finish();
  // Up to `size` bytes of the reply body; 0 bytes at its end.
  DWORD read(void* buffer, size_t size, size_t* received);

  // Moves the end of the whole exchange to `milliseconds` after its start (0: none).
  void setDeadline(DWORD milliseconds) { deadlineMs_ = milliseconds; }

  bool headersComplete() const { return headersComplete_; }
  uint64_t bytesStreamed() const { return supplied_; }
  int status() const { return status_; }
  const std::string& statusText() const { return statusText_; }
  // The reply's protocol, as its status line gives it ("HTTP/1.1").
  const std::string& version() const { return version_; }
  const std::string& rawHeaders() const { return rawHeaders_; }
  // The value of the first header of that name (any case), when present.
  std::optional<std::string> header(const std::string& name) const;
  // The absolute address a 3xx reply points at; empty when none.
  std::string redirectUrl() const;

 private:
  static size_t onHeader(char* data, size_t size, size_t count, void* self);
  static size_t onBody(char* data, size_t size, size_t count, void* self);
  static size_t onRequestBody(char* data, size_t size, size_t count, void* self);
  // Runs the transfer until `ready` holds or it ends; 0, or the error that ended it.
  template <typename Ready>
  DWORD drive(Ready ready);
  DWORD endError() const;
  void noteActivity() { lastActivity_ = std::chrono::steady_clock::now(); }

  std::shared_ptr<ExchangeGroup> group_;
  CURL* easy_ = nullptr;
  CURLM* multi_ = nullptr;
  struct curl_slist* headerList_ = nullptr;
  char errorBuffer_[256] = {};

  bool done_ = false;
  int curlResult_ = 0;
  DWORD abortError_ = 0;
  std::chrono::steady_clock::time_point lastActivity_;
  bool anyActivity_ = false;
  DWORD connectTimeoutMs_ = 0;
  DWORD receiveTimeoutMs_ = 0;
  DWORD deadlineMs_ = 0;
  std::chrono::steady_clock::time_point startedAt_;

  bool streamBody_ = false;
  uint64_t streamLength_ = 0;
  uint64_t supplied_ = 0;
  std::string pending_;  // request body bytes not yet taken by libcurl
  size_t pendingOffset_ = 0;
  bool bodyRequested_ = false;
  bool readPaused_ = false;

  int status_ = 0;
  std::string statusText_;
  std::string version_;
  std::string rawHeaders_;
  std::vector<std::pair<std::string, std::string>> headers_;
  bool headersComplete_ = false;

  std::string replyBody_;
  size_t replyOffset_ = 0;
  bool writePaused_ = false;
};

// The ERROR_INTERNET_* code for a libcurl result and its error text.
DWORD internetErrorOf(int curlCode, const char* errorText);

}  // namespace wininet
