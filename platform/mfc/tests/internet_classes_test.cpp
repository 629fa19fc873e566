// The framework's internet classes: requests through CHttpFile, and failures as
// CInternetException with the internet error and a text that names no credential.
#include <gtest/gtest.h>

#include "../../wininet/tests/support/test_http_server.h"
#include "afxinet.h"

// Sends a request over TLS to a local test server and reads back its status, a header and the
// body, then provokes a refused connection and a malformed host name. A session creates the
// connection and the connection creates the request file; the caller deletes both, the file first.
// SendRequest has to come before the reads of status, header and body.
TEST(InternetClasses, RequestStatusHeadersAndBody) {
  testnet::TestHttpServer server(testnet::TestHttpServer::Tls::Good);
  server.store("/VTStatus/vtstatus.txt", "status file");
  CInternetSession session("ClassesTest");
  const std::string& ca = testnet::certificates().trustedCa;
  ASSERT_TRUE(session.SetOption(INTERNET_OPTION_TRUST_STORE, (LPVOID)ca.c_str(), (DWORD)ca.size()));
  ASSERT_TRUE(session.SetOption(INTERNET_OPTION_RECEIVE_TIMEOUT, 5000));
  CHttpConnection* connection =
      session.GetHttpConnection("127.0.0.1", INTERNET_FLAG_SECURE, (INTERNET_PORT)server.port(), "u", "p");
  CHttpFile* file = connection->OpenRequest(CHttpConnection::HTTP_VERB_GET, "/VTStatus/vtstatus.txt");
  EXPECT_TRUE(file->SendRequest());
  DWORD status = 0;
  EXPECT_TRUE(file->QueryInfoStatusCode(status));
  EXPECT_EQ(status, 200u);
  CString length;
  EXPECT_TRUE(file->QueryInfo(HTTP_QUERY_CONTENT_LENGTH, length));
  // The header is fetched as text; "status file" is 11 characters long.
  EXPECT_STREQ((LPCSTR)length, "11");
  char body[64] = {};
  EXPECT_EQ(file->Read(body, sizeof body), 11u);
  EXPECT_STREQ(body, "status file");
  // A read of zero bytes marks the end of the body.
  EXPECT_EQ(file->Read(body, sizeof body), 0u);
  file->Close();
  delete file;
  connection->Close();
  delete connection;
  session.Close();
}

TEST(InternetClasses, FailuresThrowInternetExceptions) {
  CInternetSession session("ClassesTest");
  CHttpConnection* connection =
      session.GetHttpConnection("127.0.0.1", (INTERNET_PORT)testnet::refusedPort(), "user", "s3cret-pw");
  CHttpFile* file = connection->OpenRequest("HEAD", "/x");
  DWORD error = 0;
  char text[256] = {};
  try {
    file->SendRequest();
  } catch (CInternetException* e) {
    // Copied out before Delete releases the exception; if nothing is thrown, error stays 0 and the
    // check below fails.
    error = e->m_dwError;
    e->GetErrorMessage(text, sizeof text);
    e->Delete();
  }
  EXPECT_EQ(error, (DWORD)ERROR_INTERNET_CANNOT_CONNECT);
  // An exact match, so it also proves that neither the user name nor the password given above gets
  // into the message.
  EXPECT_STREQ(text, "The attempt to connect to the server failed.");
  delete file;
  delete connection;

  bool thrown = false;
  try {
    // The blank and the slash make the host name invalid, and the exception comes from this call,
    // before there is a request to send.
    session.GetHttpConnection("bad host/name");
  } catch (CInternetException* e) {
    thrown = e->m_dwError == ERROR_INTERNET_INVALID_URL;
    e->Delete();
  }
  EXPECT_TRUE(thrown);
}
