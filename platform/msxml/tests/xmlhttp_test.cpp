// The XML HTTP request object against a local server: posts, replies of any status, and the
// addresses it refuses.
#include <gtest/gtest.h>

#include "../../wininet/tests/support/test_http_server.h"
#include "msxml2.h"
#include "wininet.h"

using MSXML::IXMLHttpRequest;
using MSXML::IXMLHttpRequestPtr;

namespace {

// The trust store is a process-wide option and must be set before the first https request to the
// test server. A failed ASSERT leaves this helper only, not the test.
void trustTestAuthority() {
  const std::string& ca = testnet::certificates().trustedCa;
  ASSERT_TRUE(InternetSetOptionA(nullptr, INTERNET_OPTION_TRUST_STORE, (LPVOID)ca.c_str(), (DWORD)ca.size()));
}

// Widens byte by byte without decoding UTF-8, so it is right for ASCII text only.
std::u16string utf16(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

TEST(XmlHttpRequest, PostsAndReadsTheReplyOfAnyStatus) {
  trustTestAuthority();
  testnet::TestHttpServer server(testnet::TestHttpServer::Tls::Good);
  server.setRules(R"([{"method": "POST", "path": "/kr8/versionxxx.asp", "action": "status", "code": 200,
                       "body": "<VersionInfo><VersionNumber1>7</VersionNumber1></VersionInfo>"},
                      {"method": "POST", "path": "/broken", "action": "status", "code": 500, "body": "oops"}])");
  struct Case {
    const char* path;
    LONG status;
    const char* text;
  } cases[] = {
      {"/kr8/versionxxx.asp", 200, "<VersionInfo><VersionNumber1>7</VersionNumber1></VersionInfo>"},
      {"/broken", 500, "oops"},
  };
  // Each case takes a new request object, since E_PENDING is expected before the first reply.
  // Status 500 still gives S_OK from send: an HTTP error is a reply, not a failed request.
  for (const Case& c : cases) {
    IXMLHttpRequestPtr request;
    ASSERT_EQ(IXMLHttpRequest::CreateInstance(&request), S_OK);
    LONG status = 0;
    EXPECT_EQ(request->get_status(&status), E_PENDING);
    ASSERT_EQ(request->open(u"POST", utf16(server.origin() + c.path)), S_OK);
    ASSERT_EQ(request->send(u"<?xml version=\"1.0\"?><VersionInfo/>"), S_OK);
    EXPECT_EQ(request->get_status(&status), S_OK);
    EXPECT_EQ(status, c.status);
    std::u16string text;
    EXPECT_EQ(request->get_responseText(&text), S_OK);
    EXPECT_EQ(text, utf16(c.text));
  }
  auto received = server.requests();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].method, "POST");
  // The XML declaration has 21 characters and <VersionInfo/> has 14, all ASCII, so the UTF-8 body
  // is 35 bytes.
  EXPECT_EQ(received[0].bodyLength, 35);
}

TEST(XmlHttpRequest, RefusesWhatItCannotSendSafely) {
  IXMLHttpRequestPtr request;
  ASSERT_EQ(IXMLHttpRequest::CreateInstance(&request), S_OK);
  EXPECT_EQ(request->open(u"POST", u"https://user:pw@example.com/x"), E_INVALIDARG);
  EXPECT_EQ(request->open(u"POST", u"ftp://example.com/x"), HRESULT_FROM_WIN32(ERROR_INTERNET_UNRECOGNIZED_SCHEME));
  EXPECT_EQ(request->open(u"POST", u"https://example.com/x", true), E_NOTIMPL);
  // None of the three refused calls to open leaves a request behind that send could use.
  EXPECT_EQ(request->send(u""), E_FAIL);

  ASSERT_EQ(request->open(u"GET", utf16("http://127.0.0.1:" + std::to_string(testnet::refusedPort()) + "/")), S_OK);
  EXPECT_EQ(request->send(), HRESULT_FROM_WIN32(ERROR_INTERNET_CANNOT_CONNECT));
  LONG status = 0;
  // A failed connection yields no reply, so the status stays pending instead of reading as 0.
  EXPECT_EQ(request->get_status(&status), E_PENDING);
}
