// The internet layer against a real local server: streamed uploads, downloads, the header
// queries, and the faults a transfer meets (refused, stalled, untrusted or misnamed peers,
// redirects elsewhere, challenges, replies cut short).
#include <gtest/gtest.h>

#include <string>

#include "support/test_http_server.h"
#include "wininet.h"

using testnet::TestHttpServer;

namespace {

// Drives the internet API against local servers and checks three things: the results of the calls,
// the last error, and what the server recorded. Handles owns the three handles of one exchange and
// closes them child first: request, connection, session. Most tests fill it with open(), send
// either directly or through streamPut, and fetch the reply with statusOf and readAll. The helpers
// leave the last error for the test to read straight after the failing step.
struct Handles {
  HINTERNET session = nullptr, connection = nullptr, request = nullptr;
  ~Handles() {
    if (request) InternetCloseHandle(request);
    if (connection) InternetCloseHandle(connection);
    if (session) InternetCloseHandle(session);
  }
};

// Opens session, connection and request; https when `secure`.
void open(Handles& h, const TestHttpServer& server, const char* verb, const char* object, bool secure,
          const char* user = nullptr, const char* password = nullptr, DWORD timeoutMs = 5000) {
  h.session = InternetOpenA("WinInetTest", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  ASSERT_NE(h.session, nullptr);
  // Options are set on the session before the children exist, and the connection and request
  // inherit them.
  InternetSetOptionA(h.session, INTERNET_OPTION_CONNECT_TIMEOUT, &timeoutMs, sizeof timeoutMs);
  InternetSetOptionA(h.session, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeoutMs, sizeof timeoutMs);
  const std::string& ca = testnet::certificates().trustedCa;
  // The trust store is a path, passed with its length and without the terminating null.
  ASSERT_TRUE(InternetSetOptionA(h.session, INTERNET_OPTION_TRUST_STORE, (LPVOID)ca.c_str(), (DWORD)ca.size()));
  h.connection = InternetConnectA(h.session, server.address().c_str(), (INTERNET_PORT)server.port(), user, password,
                                  INTERNET_SERVICE_HTTP, 0, 1);
  ASSERT_NE(h.connection, nullptr);
  h.request = HttpOpenRequestA(h.connection, verb, object, nullptr, nullptr, nullptr,
                               secure ? INTERNET_FLAG_SECURE : 0, 1);
  ASSERT_NE(h.request, nullptr);
}

// The number flag makes the query write a DWORD instead of text. If the query fails, the
// expectation is reported and 0 is returned, so the caller's comparison fails too.
DWORD statusOf(HINTERNET request) {
  DWORD status = 0, length = sizeof status;
  EXPECT_TRUE(HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &length, nullptr));
  return status;
}

// A successful read of zero bytes marks the end of the body; a false return is a failure. The
// bytes received before a failure are still returned, which lets a test check how much came
// through.
std::string readAll(HINTERNET request, bool* ok) {
  std::string body;
  char block[4096];
  DWORD got = 0;
  *ok = true;
  for (;;) {
    if (!InternetReadFile(request, block, sizeof block, &got)) {
      *ok = false;
      break;
    }
    if (got == 0) break;
    body.append(block, got);
  }
  return body;
}

// Streams `body` in 4096-byte blocks; returns the error of the step that failed, or 0.
DWORD streamPut(HINTERNET request, const std::string& body) {
  INTERNET_BUFFERSA buffers{};
  buffers.dwStructSize = sizeof buffers;
  // The total is announced before the first block, so it has to match what the loop writes.
  buffers.dwBufferTotal = (DWORD)body.size();
  if (!HttpSendRequestExA(request, &buffers, nullptr, 0, 1)) return GetLastError();
  // 4097 bytes go out as blocks of 4096 and 1. An empty body skips the loop and still runs the
  // begin and end calls.
  for (size_t at = 0; at < body.size(); at += 4096) {
    DWORD n = (DWORD)std::min<size_t>(4096, body.size() - at), written = 0;
    if (!InternetWriteFile(request, body.data() + at, n, &written)) return GetLastError();
    EXPECT_EQ(written, n);
  }
  // Ends the body and takes in the server's answer, so a failure can still show up after every
  // block was accepted.
  if (!HttpEndRequestA(request, nullptr, 0, 1)) return GetLastError();
  return 0;
}

// The term i / 251 breaks the 256-byte period of i * 131: byte 0 is 0, byte 256 is 1 and byte 4096
// is 16. Repeated or swapped blocks therefore change the content and are caught by a comparison.
std::string patternBytes(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = (char)((i * 131 + i / 251) & 0xFF);
  return bytes;
}

}  // namespace

TEST(WinInetTransfer, StreamedPutArrivesByteForByteAndGetReadsItBack) {
  TestHttpServer server(TestHttpServer::Tls::Good);
  // The sizes sit around the 4096-byte block: nothing, one byte, exactly one block, one byte over,
  // and 300000, which takes 74 writes with 992 bytes in the last.
  for (size_t size : {0u, 1u, 4096u, 4097u, 300000u}) {
    SCOPED_TRACE(size);
    std::string body = patternBytes(size);
    {
      // The inner scope closes the upload's handles before the stored file is compared.
      Handles h;
      open(h, server, "PUT", "/VTUpload/VT12345.ZIP", true);
      ASSERT_EQ(streamPut(h.request, body), 0u);
      EXPECT_EQ(statusOf(h.request), 201u);
    }
    // Looks at the file on disk before downloading it, so an upload error is not mistaken for a
    // download error.
    EXPECT_EQ(server.stored("/VTUpload/VT12345.ZIP"), body);
    Handles h;
    open(h, server, "GET", "/VTUpload/VT12345.ZIP", true);
    ASSERT_TRUE(HttpSendRequestA(h.request, nullptr, 0, nullptr, 0));
    EXPECT_EQ(statusOf(h.request), 200u);
    bool ok = false;
    EXPECT_EQ(readAll(h.request, &ok), body);
    EXPECT_TRUE(ok);
  }
}

TEST(WinInetTransfer, HeadReportsLengthOrHeaderNotFound) {
  TestHttpServer server;
  server.store("/VTDownload/a.qev", std::string(1234, 'q'));
  server.setRules(R"([{"method": "HEAD", "path": "/nolength", "action": "no_length"}])");
  Handles h;
  open(h, server, "HEAD", "/VTDownload/a.qev", false);
  ASSERT_TRUE(HttpSendRequestA(h.request, nullptr, 0, nullptr, 0));
  char text[32];
  DWORD length = sizeof text;
  ASSERT_TRUE(HttpQueryInfoA(h.request, HTTP_QUERY_CONTENT_LENGTH, text, &length, nullptr));
  EXPECT_STREQ(text, "1234");
  // On success the length excludes the terminating null, 4 for "1234"; when the buffer is too
  // small it is the size needed including the null, 5.
  EXPECT_EQ(length, 4u);
  length = 2;
  EXPECT_FALSE(HttpQueryInfoA(h.request, HTTP_QUERY_CONTENT_LENGTH, text, &length, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(length, 5u);

  Handles none;
  open(none, server, "HEAD", "/nolength", false);
  ASSERT_TRUE(HttpSendRequestA(none.request, nullptr, 0, nullptr, 0));
  // The length is both input and output and was changed by the calls above, so it is set again
  // before reuse.
  length = sizeof text;
  // A reply without the header must give an error, not a length of zero.
  EXPECT_FALSE(HttpQueryInfoA(none.request, HTTP_QUERY_CONTENT_LENGTH, text, &length, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_HTTP_HEADER_NOT_FOUND);
}

// Each case makes one fault happen during the send and expects its own error code. The two
// certificate cases differ in a single respect each, issuer or name, so their errors cannot stand
// in for one another.
TEST(WinInetTransfer, ConnectionFaultsMapToInternetErrors) {
  struct Case {
    const char* name;
    TestHttpServer::Tls tls;
    bool refused;
    const char* rules;
    DWORD sendError;
  } cases[] = {
      {"refused", TestHttpServer::Tls::None, true, "[]", ERROR_INTERNET_CANNOT_CONNECT},
      {"stalled", TestHttpServer::Tls::None, false, R"([{"path": "/x", "action": "stall", "seconds": 4}])",
       ERROR_INTERNET_TIMEOUT},
      {"untrusted CA", TestHttpServer::Tls::Untrusted, false, "[]", ERROR_INTERNET_INVALID_CA},
      {"other host name", TestHttpServer::Tls::OtherHost, false, "[]", ERROR_INTERNET_SEC_CERT_CN_INVALID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHttpServer server(c.tls);
    server.setRules(c.rules);
    Handles h;
    h.session = InternetOpenA("WinInetTest", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    // One second is well below the four-second stall, so the stalled case has to end through the
    // client's timeout. The three-second limit checked below leaves room for slow machines yet
    // still ends before the stall does.
    DWORD timeout = 1000;
    InternetSetOptionA(h.session, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, sizeof timeout);
    InternetSetOptionA(h.session, INTERNET_OPTION_CONNECT_TIMEOUT, &timeout, sizeof timeout);
    const std::string& ca = testnet::certificates().trustedCa;
    InternetSetOptionA(h.session, INTERNET_OPTION_TRUST_STORE, (LPVOID)ca.c_str(), (DWORD)ca.size());
    // The refused case has a running server too, but connects to a port without a listener.
    int port = c.refused ? testnet::refusedPort() : server.port();
    h.connection = InternetConnectA(h.session, "127.0.0.1", (INTERNET_PORT)port, nullptr, nullptr,
                                    INTERNET_SERVICE_HTTP, 0, 1);
    h.request = HttpOpenRequestA(h.connection, "GET", "/x", nullptr, nullptr, nullptr,
                                 c.tls == TestHttpServer::Tls::None ? 0 : INTERNET_FLAG_SECURE, 1);
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(HttpSendRequestA(h.request, nullptr, 0, nullptr, 0));
    EXPECT_EQ(GetLastError(), c.sendError);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    // A failed request has no reply to query.
    DWORD status = 0, length = sizeof status;
    EXPECT_FALSE(HttpQueryInfoA(h.request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &length, nullptr));
  }
}

TEST(WinInetTransfer, BodyCutShortFailsTheRead) {
  TestHttpServer server;
  server.setRules(R"([{"path": "/cut", "action": "cut"}])");
  Handles h;
  open(h, server, "GET", "/cut", false);
  ASSERT_TRUE(HttpSendRequestA(h.request, nullptr, 0, nullptr, 0));
  bool ok = true;
  // The headers arrive whole, so the send succeeds and the fault appears while reading. The 500
  // bytes received before the cut are kept, and the error tells a broken body from a finished one.
  std::string body = readAll(h.request, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INTERNET_CONNECTION_RESET);
  EXPECT_EQ(body.size(), 500u);
}

// Data keeps trickling in, so the 5000 ms receive timeout from open() is not what stops the first
// pass; the deadline for the whole request is.
TEST(WinInetTransfer, TheDeadlineEndsATrickleAndAWiderOneOnTheRequestLetsItFinish) {
  TestHttpServer server;
  server.setRules(R"([{"path": "/slow", "action": "trickle", "interval": 0.05, "body": "0123456789012345678901234567890123456789"}])");
  for (bool widened : {false, true}) {
    SCOPED_TRACE(widened ? "widened after the headers" : "the session's deadline");
    Handles h;
    open(h, server, "GET", "/slow", false);
    DWORD deadline = 500, asked = 0, size = sizeof asked;
    ASSERT_TRUE(InternetSetOptionA(h.session, INTERNET_OPTION_REQUEST_DEADLINE, &deadline, sizeof deadline));
    // The session's deadline was set after open() had created the request, so this also shows that
    // later changes to the parent reach an existing child.
    ASSERT_TRUE(InternetQueryOptionA(h.request, INTERNET_OPTION_REQUEST_DEADLINE, &asked, &size));
    EXPECT_EQ(asked, 500u);  // inherited from the session
    ASSERT_TRUE(HttpSendRequestA(h.request, nullptr, 0, nullptr, 0));
    if (widened) {
      deadline = 60000;
      // Set once the headers are in, so the new value must take effect on an exchange already
      // under way, and the request's own value must win over the session's 500 ms.
      ASSERT_TRUE(InternetSetOptionA(h.request, INTERNET_OPTION_REQUEST_DEADLINE, &deadline, sizeof deadline));
    }
    bool ok = true;
    std::string body = readAll(h.request, &ok);
    EXPECT_EQ(ok, widened);
    if (!widened) {
      EXPECT_EQ(GetLastError(), (DWORD)ERROR_INTERNET_TIMEOUT);
    }
    // One comparison serves both passes: all 40 characters when widened, any other count when the
    // deadline struck.
    EXPECT_EQ(body.size() == 40, widened) << body.size();
  }
}

TEST(WinInetTransfer, VersionAndTransferEncodingAreAnswered) {
  TestHttpServer server;
  server.setRules(R"([{"path": "/chunked", "action": "chunked", "body": "abcdef"}])");
  Handles h;
  open(h, server, "GET", "/chunked", false);
  ASSERT_TRUE(HttpSendRequestA(h.request, nullptr, 0, nullptr, 0));
  char text[64];
  DWORD size = sizeof text;
  ASSERT_TRUE(HttpQueryInfoA(h.request, HTTP_QUERY_VERSION, text, &size, nullptr));
  EXPECT_STREQ(text, "HTTP/1.1");
  size = sizeof text;
  ASSERT_TRUE(HttpQueryInfoA(h.request, HTTP_QUERY_TRANSFER_ENCODING, text, &size, nullptr));
  EXPECT_STREQ(text, "chunked");
  bool ok = false;
  // The body comes back without the chunk sizes, although the transfer encoding header is still
  // reported.
  EXPECT_EQ(readAll(h.request, &ok), "abcdef");
  EXPECT_TRUE(ok);
}

// A redirect within the same origin is followed; one that leads to another origin is handed to the
// caller as the reply.
TEST(WinInetTransfer, RedirectsStayOnTheirOrigin) {
  TestHttpServer server(TestHttpServer::Tls::Good);
  TestHttpServer elsewhere(TestHttpServer::Tls::Good, "127.0.0.2");
  server.store("/VTDownload/moved.qev", "moved body");
  server.setRules("[{\"path\": \"/here\", \"action\": \"redirect\", \"location\": \"/VTDownload/moved.qev\"},"
                  " {\"path\": \"/away\", \"action\": \"redirect\", \"location\": \"" + elsewhere.origin() +
                  "/VTDownload/moved.qev\"}]");
  {
    Handles h;
    open(h, server, "GET", "/here", true, "user", "secret");
    ASSERT_TRUE(HttpSendRequestA(h.request, nullptr, 0, nullptr, 0));
    EXPECT_EQ(statusOf(h.request), 200u);
    bool ok = false;
    EXPECT_EQ(readAll(h.request, &ok), "moved body");
  }
  {
    Handles h;
    open(h, server, "GET", "/away", true, "user", "secret");
    ASSERT_TRUE(HttpSendRequestA(h.request, nullptr, 0, nullptr, 0));
    // The 302 itself is the result here, and the send still counts as successful.
    EXPECT_EQ(statusOf(h.request), 302u);
  }
  // With no request recorded, the user name and password given to open() cannot have reached the
  // other server either.
  EXPECT_TRUE(elsewhere.requests().empty());
}

TEST(WinInetTransfer, CredentialsGoOnlyOverHttpsAfterAChallenge) {
  const std::string password = "pw-for-challenge";
  TestHttpServer secure(TestHttpServer::Tls::Good, "127.0.0.1", password);
  secure.setRules(R"([{"method": "PUT", "prefix": "/VTUpload/", "action": "challenge", "user": "vt\\user"}])");
  Handles h;
  open(h, secure, "PUT", "/VTUpload/p.zip", true, "vt\\user", password.c_str());
  std::string body = patternBytes(5000);
  // The first attempt goes out without credentials and is challenged. The body was streamed, so
  // the caller is asked to send it again from the start.
  EXPECT_EQ(streamPut(h.request, body), (DWORD)ERROR_INTERNET_FORCE_RETRY);
  // The same request handle is reused; this time the credentials go along and the upload is
  // stored.
  EXPECT_EQ(streamPut(h.request, body), 0u);
  EXPECT_EQ(statusOf(h.request), 201u);
  EXPECT_EQ(secure.stored("/VTUpload/p.zip"), body);
  auto requests = secure.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].user, "-");
  EXPECT_EQ(requests[1].user, "vt\\user");
  EXPECT_EQ(requests[1].password, "ok");

  TestHttpServer plain(TestHttpServer::Tls::None, "127.0.0.1", password);
  plain.setRules(R"([{"prefix": "/", "action": "challenge", "user": "vt\\user"}])");
  Handles p;
  open(p, plain, "PUT", "/VTUpload/p.zip", false, "vt\\user", password.c_str());
  // Over plain HTTP the challenge does not lead to a retry: the upload ends normally and the 401
  // is left for the caller to read.
  EXPECT_EQ(streamPut(p.request, body), 0u);
  EXPECT_EQ(statusOf(p.request), 401u);
  for (const auto& r : plain.requests()) EXPECT_EQ(r.user, "-");
}

// The name gains a leading slash, the space becomes %20 and the backslash %5C. The existing %41
// stays as it is; encoding its percent sign again would name a different object.
TEST(WinInetTransfer, ObjectNamesAreSentAsValidTargets) {
  TestHttpServer server;
  Handles h;
  open(h, server, "HEAD", "VTUpload/a b\\c%41.zip", false);
  ASSERT_TRUE(HttpSendRequestA(h.request, nullptr, 0, nullptr, 0));
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/VTUpload/a%20b%5Cc%41.zip");
}

TEST(WinInetHandles, StaleAndWrongHandlesAreRefused) {
  HINTERNET session = InternetOpenA("x", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  ASSERT_NE(session, nullptr);
  // A live handle of the wrong kind, a session where a connection is needed, gets a different
  // error from a closed handle.
  EXPECT_EQ(HttpOpenRequestA(session, "GET", "/", nullptr, nullptr, nullptr, 0, 1), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
  EXPECT_TRUE(InternetCloseHandle(session));
  // Closing twice fails cleanly with an error, and the closed handle is refused as a parent as
  // well.
  EXPECT_FALSE(InternetCloseHandle(session));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  EXPECT_EQ(InternetConnectA(session, "h", 80, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 1), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

TEST(WinInetHandles, ConnectedStateFollowsTheTestSetting) {
  DWORD flags = 0;
  wininet::setConnectedState(wininet::ConnectedState::Offline);
  EXPECT_FALSE(InternetGetConnectedState(&flags, 0));
  EXPECT_EQ(flags, (DWORD)INTERNET_CONNECTION_OFFLINE);
  wininet::setConnectedState(wininet::ConnectedState::Online);
  EXPECT_TRUE(InternetGetConnectedState(&flags, 0));
  EXPECT_TRUE(flags & INTERNET_CONNECTION_LAN);
  // The setting outlives this test, so it ends by going back to the host's own state.
  wininet::setConnectedState(wininet::ConnectedState::Host);
  InternetGetConnectedState(&flags, 0);  // the host's answer; either is right
}

// Even a session opened as direct goes through the proxy named in the environment. A second test
// server plays the proxy and answers by itself without forwarding.
TEST(WinInetTransfer, DirectSessionsStillHonourTheEnvironmentsProxy) {
  TestHttpServer proxy;
  TestHttpServer target(TestHttpServer::Tls::None, "127.0.0.2");
  // Must follow the two constructors, because each of them sets the no_proxy variables that would
  // exempt 127.0.0.2.
  setenv("http_proxy", proxy.origin().c_str(), 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  {
    Handles h;
    h.session = InternetOpenA("WinInetTest", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    h.connection = InternetConnectA(h.session, "127.0.0.2", (INTERNET_PORT)target.port(), nullptr, nullptr,
                                    INTERNET_SERVICE_HTTP, 0, 1);
    h.request = HttpOpenRequestA(h.connection, "GET", "/VTDownload/1.qev", nullptr, nullptr, nullptr, 0, 1);
    EXPECT_TRUE(HttpSendRequestA(h.request, nullptr, 0, nullptr, 0));
  }
  // Removes the proxy and exempts the local addresses again, so later tests reach their servers
  // directly.
  unsetenv("http_proxy");
  setenv("no_proxy", "127.0.0.1,127.0.0.2,localhost", 1);
  auto through = proxy.requests();
  ASSERT_EQ(through.size(), 1u);
  // A proxy receives the full URL in the request line, where an origin server gets just the path;
  // this form shows that the client knew it was talking to a proxy.
  EXPECT_EQ(through[0].path, "http://127.0.0.2:" + std::to_string(target.port()) + "/VTDownload/1.qev");
  EXPECT_TRUE(target.requests().empty());
}
