// One HTTP exchange over libcurl's multi interface, driven from the calling thread.
#include "http_exchange.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "wininet.h"
#include "text_tools.h"

namespace wininet {
namespace {

// Reply bytes held before libcurl is told to wait for the reader.
constexpr size_t kReplyBufferLimit = 256 * 1024;

// libcurl's global setup is to run once per process, and call_once also holds back other threads
// until it has finished. Later calls cost next to nothing, so both the group and start() make one.
void initialiseCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// Exchanges of one group reuse each other's connections, TLS sessions and name lookups. No lock
// callbacks are set on the share, so exchanges of the same group must not run on two threads at
// once.
ExchangeGroup::ExchangeGroup() {
  initialiseCurl();
  share_ = curl_share_init();
  curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
  curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
}

ExchangeGroup::~ExchangeGroup() { curl_share_cleanup(share_); }

HttpExchange::HttpExchange(std::shared_ptr<ExchangeGroup> group) : group_(std::move(group)) {}

// The easy handle leaves the multi handle before either is cleaned up, and the header list goes
// last because libcurl uses it without copying. group_ is released after this body, so the share
// outlives the handle that uses it.
HttpExchange::~HttpExchange() {
  if (multi_ && easy_) curl_multi_remove_handle(multi_, easy_);
  if (easy_) curl_easy_cleanup(easy_);
  if (multi_) curl_multi_cleanup(multi_);
  if (headerList_) curl_slist_free_all(headerList_);
}

DWORD HttpExchange::start(const ExchangeSetup& setup) {
  initialiseCurl();
  easy_ = curl_easy_init();
  multi_ = curl_multi_init();
  // Whichever handle was created stays in its member, and the destructor frees it.
  if (!easy_ || !multi_) return ERROR_INTERNET_INTERNAL_ERROR;
  streamBody_ = setup.streamBody;
  streamLength_ = setup.streamLength;
  connectTimeoutMs_ = setup.connectTimeoutMs;
  receiveTimeoutMs_ = setup.receiveTimeoutMs;
  deadlineMs_ = setup.deadlineMs;
  startedAt_ = std::chrono::steady_clock::now();

  curl_easy_setopt(easy_, CURLOPT_SHARE, group_->share());
  curl_easy_setopt(easy_, CURLOPT_URL, setup.url.c_str());
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  // libcurl keeps this buffer's address, as it keeps `this` for the callbacks below, so the object
  // must stay at one address while the exchange lives.
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, (long)CURL_HTTP_VERSION_1_1);
  // Redirects are left to the caller, who gets the target from redirectUrl().
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 makes libcurl require that the certificate's name matches the host.
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!setup.trustStore.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, setup.trustStore.c_str());
  if (!setup.proxy.empty()) curl_easy_setopt(easy_, CURLOPT_PROXY, setup.proxy.c_str());
  if (!setup.agent.empty()) curl_easy_setopt(easy_, CURLOPT_USERAGENT, setup.agent.c_str());
  if (setup.connectTimeoutMs) curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, (long)setup.connectTimeoutMs);
  if (setup.basicCredentials) {
    curl_easy_setopt(easy_, CURLOPT_HTTPAUTH, (long)CURLAUTH_BASIC);
    curl_easy_setopt(easy_, CURLOPT_USERNAME, setup.basicCredentials->first.c_str());
    curl_easy_setopt(easy_, CURLOPT_PASSWORD, setup.basicCredentials->second.c_str());
  }

  // The body goes out as it comes, without waiting for a 100 Continue.
  headerList_ = curl_slist_append(headerList_, "Expect:");
  for (const std::string& line : setup.headers) headerList_ = curl_slist_append(headerList_, line.c_str());
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);

  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpExchange::onHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpExchange::onBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);

  if (setup.headOnly) {
    curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
  } else if (setup.streamBody) {
    // An upload goes out as PUT by default, so another verb replaces just the word in the request
    // line. The length given here is what write() and finish() hold the caller to.
    curl_easy_setopt(easy_, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy_, CURLOPT_INFILESIZE_LARGE, (curl_off_t)setup.streamLength);
    curl_easy_setopt(easy_, CURLOPT_READFUNCTION, &HttpExchange::onRequestBody);
    curl_easy_setopt(easy_, CURLOPT_READDATA, this);
    if (setup.verb != "PUT") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, setup.verb.c_str());
  } else if (!setup.body.empty() || setup.verb == "POST") {
    // The size has to be set before the copy, or libcurl would measure the body with strlen and
    // cut binary data at its first zero byte. An empty POST takes this branch too, so that it
    // still goes out as a POST with no content.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, (curl_off_t)setup.body.size());
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, setup.body.c_str());
    if (setup.verb != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, setup.verb.c_str());
  } else if (setup.verb != "GET") {
    curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, setup.verb.c_str());
  }

  noteActivity();
  // While this is false, drive() adds the connect time-out to the stall limit.
  anyActivity_ = false;
  if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) return ERROR_INTERNET_INTERNAL_ERROR;
  if (streamBody_) {
    // An empty body is never asked for; its errors show when the request ends.
    if (streamLength_ == 0) return 0;
    // Returns once libcurl asks for body bytes, which means the connection stands and write() can
    // begin. An exchange that ends before then reports its error here.
    DWORD error = drive([this] { return bodyRequested_; });
    return error;
  }
  DWORD error = drive([this] { return headersComplete_; });
  if (error) return error;
  return headersComplete_ ? 0 : endError();
}

DWORD HttpExchange::write(const void* data, size_t size) {
  if (!easy_ || !streamBody_) return ERROR_INTERNET_INCORRECT_HANDLE_STATE;
  if (done_) return endError();  // a server that answered early takes no more body
  // The length was announced in the request, so the blocks may not exceed it: with 10 announced,
  // blocks of 6 and 4 pass and one more byte is refused.
  if (supplied_ + size > streamLength_) return ERROR_INTERNET_INCORRECT_HANDLE_STATE;
  // Replacing the old block loses nothing, because a successful write() returns after libcurl has
  // taken all of it. The copy is in place before the pause is lifted, since reading may then
  // resume.
  pending_.assign(static_cast<const char*>(data), size);
  pendingOffset_ = 0;
  supplied_ += size;
  if (readPaused_) {
    readPaused_ = false;
    curl_easy_pause(easy_, CURLPAUSE_CONT);
  }
  return drive([this] { return pendingOffset_ >= pending_.size(); });
}

DWORD HttpExchange::finish() {
  if (!easy_ || !streamBody_) return ERROR_INTERNET_INCORRECT_HANDLE_STATE;
  // A short body is refused, as the server would go on waiting for the rest. If the exchange is
  // already over, the call goes on to report its outcome.
  if (supplied_ < streamLength_ && !done_) return ERROR_INTERNET_INCORRECT_HANDLE_STATE;
  if (readPaused_) {
    readPaused_ = false;
    curl_easy_pause(easy_, CURLPAUSE_CONT);
  }
  DWORD error = drive([this] { return headersComplete_; });
  if (error) return error;
  return headersComplete_ ? 0 : endError();
}

// A result of 0 with *received at 0 means the reply has ended. A size of 0 gives the same answer
// while bytes are waiting, so callers should ask for at least one.
DWORD HttpExchange::read(void* buffer, size_t size, size_t* received) {
  *received = 0;
  if (!easy_) return ERROR_INTERNET_INCORRECT_HANDLE_STATE;
  DWORD error = drive([this] { return replyOffset_ < replyBody_.size(); });
  size_t available = replyBody_.size() - replyOffset_;
  if (available == 0) return error ? error : endError();
  size_t n = std::min(size, available);
  memcpy(buffer, replyBody_.data() + replyOffset_, n);
  replyOffset_ += n;
  *received = n;
  // Storage is reset when the reader has caught up; until then the bytes already read stay at the
  // front of the string, and replyOffset_ skips them.
  if (replyOffset_ == replyBody_.size()) {
    replyBody_.clear();
    replyOffset_ = 0;
  }
  if (writePaused_ && replyBody_.size() - replyOffset_ < kReplyBufferLimit) {
    // The flag is cleared before the pause is lifted because libcurl may call onBody from inside
    // curl_easy_pause, and onBody may set it again.
    writePaused_ = false;
    curl_easy_pause(easy_, CURLPAUSE_CONT);
  }
  return 0;
}

// Runs the transfer on the caller's thread until ready() holds or the exchange ends. Readiness is
// tested before done_, so bytes that arrive together with the end are still handed out. A result
// of 0 can also mean a clean end, so callers check their condition again.
template <typename Ready>
DWORD HttpExchange::drive(Ready ready) {
  for (;;) {
    if (ready()) return 0;
    if (done_) return endError();
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg == CURLMSG_DONE) {
        done_ = true;
        curlResult_ = message->data.result;
      }
    }
    if (ready()) return 0;
    if (done_) return endError();
    // A stall of the receive time-out ends the exchange; until the request has gone out the
    // connect time-out counts too.
    if (!anyActivity_) {
      // A pretransfer time above zero shows that connecting is over and the request is about to
      // go. The stall clock restarts there, so connecting doesn't use up the receive time-out.
      curl_off_t sentAt = 0;
      if (curl_easy_getinfo(easy_, CURLINFO_PRETRANSFER_TIME_T, &sentAt) == CURLE_OK && sentAt > 0) {
        anyActivity_ = true;
        noteActivity();
      }
    }
    // With a receive time-out of 30000 and a connect time-out of 10000, the limit is 40 seconds
    // until the request goes out and 30 after that. A receive time-out of 0 turns the stall check
    // off.
    auto limit = std::chrono::milliseconds(receiveTimeoutMs_ + (anyActivity_ ? 0 : connectTimeoutMs_));
    auto now = std::chrono::steady_clock::now();
    // The stall limit alone lets a server that sends a byte now and then hold the exchange for
    // ever; the deadline bounds it whole.
    bool stalled = receiveTimeoutMs_ && now - lastActivity_ > limit;
    bool late = deadlineMs_ && now - startedAt_ > std::chrono::milliseconds(deadlineMs_);
    if (stalled || late) {
      curl_multi_remove_handle(multi_, easy_);
      done_ = true;
      abortError_ = ERROR_INTERNET_TIMEOUT;
      return abortError_;
    }
    // Paused reading waits for the caller: nothing to poll for then.
    curl_multi_poll(multi_, nullptr, 0, 20, nullptr);
  }
}

DWORD HttpExchange::endError() const {
  // An abort comes first because the handle was removed before libcurl could report a result,
  // which leaves curlResult_ without the reason.
  if (abortError_) return abortError_;
  if (curlResult_ != CURLE_OK) return internetErrorOf(curlResult_, errorBuffer_);
  return 0;
}

// Names match without regard to case, and when a header is repeated the first one is returned.
std::optional<std::string> HttpExchange::header(const std::string& name) const {
  for (const auto& entry : headers_)
    if (strcasecmp(entry.first.c_str(), name.c_str()) == 0) return entry.second;
  return std::nullopt;
}

std::string HttpExchange::redirectUrl() const {
  char* url = nullptr;
  if (easy_ && curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &url) == CURLE_OK && url) return url;
  return std::string();
}

size_t HttpExchange::onHeader(char* data, size_t size, size_t count, void* self) {
  auto* exchange = static_cast<HttpExchange*>(self);
  size_t length = size * count;
  // libcurl passes one header line at a time without a terminating zero, hence the explicit
  // length. Returning anything but that length would make it abort the transfer.
  std::string line(data, length);
  exchange->noteActivity();
  exchange->anyActivity_ = true;
  if (line.compare(0, 5, "HTTP/") == 0) {
    // A new reply (an interim 1xx reply, or the next after one) starts over.
    exchange->headers_.clear();
    exchange->rawHeaders_.clear();
    size_t space = line.find(' ');
    exchange->version_ = line.substr(0, space == std::string::npos ? line.size() : space);
    // "HTTP/1.1 404 Not Found" gives the version "HTTP/1.1", the status 404 and the text "Not
    // Found". A line without a space gives status 0 and no text.
    exchange->status_ = space == std::string::npos ? 0 : atoi(line.c_str() + space + 1);
    size_t textStart = space == std::string::npos ? std::string::npos : line.find(' ', space + 1);
    exchange->statusText_ = textStart == std::string::npos ? std::string() : win32::trimmed(line.substr(textStart + 1), win32::kWhiteSpace);
    exchange->rawHeaders_ += win32::trimmed(line, win32::kWhiteSpace) + "\r\n";
    return length;
  }
  if (win32::trimmed(line, win32::kWhiteSpace).empty()) {
    exchange->rawHeaders_ += "\r\n";
    // The blank line closes a header block, but an interim reply such as 100 does not count as the
    // answer; waiting goes on until a block with status 200 or above.
    if (exchange->status_ >= 200) exchange->headersComplete_ = true;
    return length;
  }
  exchange->rawHeaders_ += win32::trimmed(line, win32::kWhiteSpace) + "\r\n";
  size_t colon = line.find(':');
  if (colon != std::string::npos)
    exchange->headers_.emplace_back(win32::trimmed(line.substr(0, colon), win32::kWhiteSpace), win32::trimmed(line.substr(colon + 1), win32::kWhiteSpace));
  return length;
}

size_t HttpExchange::onBody(char* data, size_t size, size_t count, void* self) {
  auto* exchange = static_cast<HttpExchange*>(self);
  size_t length = size * count;
  exchange->noteActivity();
  exchange->anyActivity_ = true;
  // The limit is tested before the append, so unread bytes can pass it by part of one block. A
  // paused block is not consumed: libcurl delivers it again once read() lifts the pause.
  if (exchange->replyBody_.size() - exchange->replyOffset_ >= kReplyBufferLimit) {
    exchange->writePaused_ = true;
    return CURL_WRITEFUNC_PAUSE;
  }
  exchange->replyBody_.append(data, length);
  return length;
}

size_t HttpExchange::onRequestBody(char* data, size_t size, size_t count, void* self) {
  auto* exchange = static_cast<HttpExchange*>(self);
  exchange->bodyRequested_ = true;
  exchange->noteActivity();
  exchange->anyActivity_ = true;
  size_t available = exchange->pending_.size() - exchange->pendingOffset_;
  if (available == 0) {
    // Returning 0 tells libcurl that the body is complete, so it is done just when the whole
    // announced length has been supplied. Otherwise the pause holds the transfer until the next
    // write().
    if (exchange->supplied_ >= exchange->streamLength_) return 0;
    exchange->readPaused_ = true;
    return CURL_READFUNC_PAUSE;
  }
  size_t n = std::min(size * count, available);
  memcpy(data, exchange->pending_.data() + exchange->pendingOffset_, n);
  exchange->pendingOffset_ += n;
  return n;
}

DWORD internetErrorOf(int curlCode, const char* errorText) {
  std::string text = errorText ? errorText : "";
  switch (curlCode) {
    case CURLE_OK:
      return 0;
    case CURLE_UNSUPPORTED_PROTOCOL:
      return ERROR_INTERNET_UNRECOGNIZED_SCHEME;
    case CURLE_URL_MALFORMAT:
      return ERROR_INTERNET_INVALID_URL;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
      return ERROR_INTERNET_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT:
      return ERROR_INTERNET_CANNOT_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
      return ERROR_INTERNET_TIMEOUT;
    case CURLE_PEER_FAILED_VERIFICATION:
      // libcurl has one code for several certificate failures, so its message text decides. A name
      // mismatch is tested before the dates, and wording that fits neither becomes an unknown
      // authority.
      if (text.find("subject name") != std::string::npos || text.find("does not match") != std::string::npos)
        return ERROR_INTERNET_SEC_CERT_CN_INVALID;
      if (text.find("expired") != std::string::npos || text.find("not yet valid") != std::string::npos)
        return ERROR_INTERNET_SEC_CERT_DATE_INVALID;
      return ERROR_INTERNET_INVALID_CA;
    case CURLE_SSL_CACERT_BADFILE:
      return ERROR_INTERNET_INVALID_CA;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_USE_SSL_FAILED:
      return ERROR_INTERNET_SECURITY_CHANNEL_ERROR;
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
      return ERROR_HTTP_INVALID_SERVER_RESPONSE;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
      return ERROR_INTERNET_CONNECTION_RESET;
    case CURLE_ABORTED_BY_CALLBACK:
      return ERROR_INTERNET_OPERATION_CANCELLED;
    default:
      return ERROR_INTERNET_CONNECTION_ABORTED;
  }
}

}  // namespace wininet
