// The connection check: the probe of the status host, the advice when off line, and the
// application's flag that spares the probe.
#include "TransferTestSupport.h"

using testnet::TestHttpServer;
using transfertest::TransferTest;

namespace {

// Compared as a whole string, so the double spaces and the closing blank lines matter. The retry
// question, where there is one, follows directly after them.
const char kAdvice[] =
    "No Internet connection found.\n\nMany features in Vantrel, including help screens, require a connection to the "
    "Internet to function properly.  While not necessary, it is highly recommended that you connect to the Internet "
    "before continuing.\n\n";

}  // namespace

TEST_F(TransferTest, ProbeFindsTheStatusFileWithTheProbeAccount) {
  TestHttpServer server(TestHttpServer::Tls::Good, "127.0.0.1", transfertest::kProbePassword);
  server.store("/VTStatus/vtstatus.txt", std::string(25000, 's'));
  // The server asks for credentials first, so the probe takes two requests: one that is challenged
  // and one that names the account. The checks below therefore look at the second, requests[1].
  server.setRules(R"([{"path": "/VTStatus/vtstatus.txt", "action": "challenge", "user": "quillondata\\VT_Start"}])");
  useServer(server);
  // With the flag at 1 CheckConnection would succeed without asking the host, and there would be
  // no requests to examine.
  TransferEnvironment::SetServerReachable(0);
  EXPECT_TRUE(transfer.CheckConnection());
  EXPECT_EQ(transfer.m_bServerVerified, 1);
  // The probe closes the log once it has found the file.
  EXPECT_EQ(logLines(), (std::vector<std::string>{"Connect to Internet", "Connect to Internet successful!!!",
                                                  "Look for vtstatus.txt", "Look for vtstatus.txt successful!!!"}));
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].method, "GET");
  EXPECT_EQ(requests[1].path, "/VTStatus/vtstatus.txt");
  EXPECT_EQ(requests[1].agent, "Raveraro32");
  EXPECT_EQ(requests[1].user, "quillondata\\VT_Start");
  EXPECT_EQ(requests[1].password, "ok");
}

// Any HTTP answer counts as a connection, even 404 or 500. A refused certificate or a stall gives
// false and the advice box, and a missing status address gives false without a box.
TEST_F(TransferTest, CheckOutcomesByCase) {
  struct Case {
    const char* name;
    BYTE reachable;
    TestHttpServer::Tls tls;
    const char* rules;
    // False runs the case with no status address in the registry.
    bool statusSet;
    bool result;
    // Zero for the untrusted certificate as well, since the handshake fails before a request is
    // sent.
    size_t requests;  // what the status host saw
    bool adviceBox;   // the advice without the retry question
    const char* lastLine;
  } cases[] = {
      {"flag already 1", 1, TestHttpServer::Tls::Good, "[]", true, true, 0, false, "Connect to Internet successful!!!"},
      {"status host answers 404", 0, TestHttpServer::Tls::Good, "[]", true, true, 1, false,
       "Look for vtstatus.txt successful!!!"},
      {"status host answers 500", 0, TestHttpServer::Tls::Good,
       R"([{"prefix": "/", "action": "status", "code": 500}])", true, true, 1, false,
       "Look for vtstatus.txt successful!!!"},
      {"no status address", 0, TestHttpServer::Tls::Good, "[]", false, false, 0, false,
       "Look for vtstatus.txt failed..."},
      {"untrusted certificate", 0, TestHttpServer::Tls::Untrusted, "[]", true, false, 0, true, "Look for vtstatus.txt"},
      {"stalled status host", 0, TestHttpServer::Tls::Good,
       R"([{"prefix": "/", "action": "stall", "seconds": 3}])", true, false, 1, true, "Look for vtstatus.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHttpServer server(c.tls);
    server.setRules(c.rules);
    if (c.statusSet) {
      setSetting(TransferSettings::kStatusAddress, server.origin());
    } else {
      // Deleting the key drops the address left by the previous case, but the other settings go
      // with it. The trust store is therefore written again, and the timeout must be set after
      // this point.
      RegDeleteKeyA(HKEY_CURRENT_USER, TransferSettings::kKeyPath);
      setSetting(TransferSettings::kTrustStore, testnet::certificates().trustedCa);
    }
    // Has to run out before the 3 seconds of the stalled host, or that case would get its answer.
    setSetting(TransferSettings::kTimeout, 1000);
    TransferEnvironment::SetServerReachable(c.reachable);
    if (c.adviceBox) expectBox();
    // A fresh object and no log file, so the verified flag and the last log line can come from
    // this case alone.
    transfer = InternetTransfer{};
    remove((folder_ + "/vt_ftp.log").c_str());
    EXPECT_EQ(transfer.CheckConnection(), c.result);
    EXPECT_EQ(transfer.m_bServerVerified, c.result ? 1 : 0);
    EXPECT_EQ(server.requests().size(), c.requests);
    EXPECT_EQ(logLines().back(), c.lastLine);
    if (c.adviceBox) {
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes.back(), kAdvice);
    }
    // A prepared answer still waiting would mean that the advice box did not appear.
    EXPECT_EQ(driver.pendingAnswers(), 0u);
  }
}

// Each Yes checks the connection again and No gives up: three answers make three boxes and three
// "failed" lines under a single opening line. The probe is not reached, so the server sees
// nothing.
TEST_F(TransferTest, OffLineAnsweredYesYesNo) {
  TestHttpServer server(TestHttpServer::Tls::Good);
  useServer(server);
  wininet::setConnectedState(wininet::ConnectedState::Offline);
  for (int answer : {IDYES, IDYES, IDNO}) expectBox(answer);
  EXPECT_FALSE(transfer.CheckConnection());
  ASSERT_EQ(boxes.size(), 3u);
  for (const std::string& box : boxes) EXPECT_EQ(box, std::string(kAdvice) + "Would you like to retry?\n\n");
  EXPECT_EQ(logLines(), (std::vector<std::string>{"Connect to Internet", "Connect to Internet failed...",
                                                  "Connect to Internet failed...", "Connect to Internet failed..."}));
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(TransferTest, OffLineThenOnLineAfterYes) {
  TestHttpServer server(TestHttpServer::Tls::Good);
  useServer(server);
  wininet::setConnectedState(wininet::ConnectedState::Offline);
  driver.answerNextMessageBox([this](const uitest::DialogInfo& box) {
    boxes.push_back(box.text);
    // The connection comes back while the box is open, before Yes is returned, so the retry
    // already finds it. One box is then enough.
    wininet::setConnectedState(wininet::ConnectedState::Online);
    return IDYES;
  });
  EXPECT_TRUE(transfer.CheckConnection());
  EXPECT_EQ(boxes.size(), 1u);
}

// For kinds 1 and 2 the box holds no advice text. The second argument adds the retry question, and
// with it Yes makes the call return true; without the question the result here is false.
TEST_F(TransferTest, AdviceKindsOtherThanNoConnectionStartEmpty) {
  expectBox();
  EXPECT_FALSE(transfer.ShowConnectionAdvice(2, false));
  expectBox(IDYES);
  EXPECT_TRUE(transfer.ShowConnectionAdvice(1, true));
  EXPECT_EQ(boxes, (std::vector<std::string>{"", "Would you like to retry?\n\n"}));
}
