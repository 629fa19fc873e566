// The HTTP transfers against a local server: a package arrives byte for byte, the HEAD checks
// and the download probe pass, an archive downloads byte for byte, and the log tells each step;
// then the faults a transfer meets, operation by operation.
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "TransferTestSupport.h"

using testnet::TestHttpServer;
using transfertest::TransferTest;

namespace {

// Both UploadFile and DownloadFile check the connection before the transfer itself, so their
// expected logs start with this pair. The transfer's own connect step logs the same two lines
// again, which is why the pair appears twice in a row below.
const std::vector<std::string> kCheckLines = {"Connect to Internet", "Connect to Internet successful!!!"};

// A ".download" file left in the folder.
bool hasPartialFile(const std::string& folder) {
  // A folder that cannot be opened gives false, the same as a folder without such a file.
  bool found = false;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      // The length test comes first because size() - 9 would wrap round for a shorter name and
      // compare would then throw. A name that is just the nine characters ".download" does not
      // count; "1.qev.77.download" does.
      found |= name.size() > 9 && name.compare(name.size() - 9, 9, ".download") == 0;
    }
    closedir(dir);
  }
  return found;
}

// The first list is taken by value, so a shared constant such as kCheckLines stays as it was while
// the copy grows.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// Adds the local file and log helpers that the tests below share. The checks on logLines() compare
// the full list or its last line, so a test clears the log before the operation it wants to look
// at.
class HttpTransferTest : public TransferTest {
 protected:
  std::string writeLocal(const std::string& name, const std::string& bytes) {
    std::string path = folder_ + "/" + name;
    testnet::writeWholeFile(path, bytes);
    return path;
  }
  // The result of remove is ignored, so clearing is harmless when no log has been written yet.
  void clearLog() { remove((folder_ + "/vt_ftp.log").c_str()); }
};

TEST_F(HttpTransferTest, PackageUploadCheckProbeAndDownloadEndToEnd) {
  TestHttpServer server(TestHttpServer::Tls::Good, "127.0.0.1", transfertest::kServicePassword);
  useServer(server);
  // Both passes use the same local and remote name, so the second also shows that a stored package
  // is replaced by a shorter one. The announced length checked after the loop belongs to the first
  // pass, 10000 bytes.
  for (size_t size : {10000u, 4096u}) {
    SCOPED_TRACE(size);
    std::string bytes = transfertest::packageBytes(size);
    std::string local = writeLocal("VT12345.ZIP", bytes);
    clearLog();
    ASSERT_TRUE(transfer.UploadFile(local.c_str(), "VTUpload\\VT12345.ZIP"));
    EXPECT_EQ(server.stored("/VTUpload/VT12345.ZIP"), bytes);
    // The upload leaves the package size in the transfer object, and VerifyUpload compares the
    // server's copy with it. The check therefore has to follow the upload on the same object.
    EXPECT_EQ(transfer.m_nPackageSize, size);
    EXPECT_EQ(transfer.m_pWaitWindow, nullptr);
    // The full list is compared, so an extra, missing or reordered step fails. "Send successful"
    // is expected twice: once when the request has gone out and once after the body is written.
    EXPECT_EQ(logLines(), joined(kCheckLines, {"Connect to Internet", "Connect to Internet successful!!!",
                                               "Http Request - Connect setting - PUT",
                                               "Http Request - Connect setting - PUT successful!!!",
                                               "Http Request - Open request - PUT",
                                               "Http Request - Open request - PUT successful!!!", "Http Request - Send",
                                               "Http Request - Send successful!!!", "Http Request - Writing",
                                               "Http Request - Send successful!!!"}));
    clearLog();
    EXPECT_TRUE(transfer.VerifyUpload("VTUpload\\VT12345.ZIP"));
    EXPECT_EQ(transfer.m_bCheckFailed, 0);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Connect to Http - site: 127.0.0.1 successful!!!",
                                                    "Get info from VTUpload\\VT12345.ZIP",
                                                    "Http Request - HEAD successful!!!",
                                                    "Get info from VTUpload\\VT12345.ZIP successful!!!"}));
  }
  auto requests = server.requests();
  // An assertion rather than an expectation, because the lines below index the first three
  // requests: the connection check's HEAD on the folder, the PUT, and the HEAD of the upload
  // check. The agent strings tell which operation sent a request.
  ASSERT_GE(requests.size(), 3u);
  EXPECT_EQ(requests[0].method, "HEAD");
  EXPECT_EQ(requests[0].path, "/VTUpload");
  EXPECT_EQ(requests[1].method, "PUT");
  EXPECT_EQ(requests[1].agent, "HttpSendRequestEx");
  EXPECT_EQ(requests[1].announcedLength, "10000");
  EXPECT_EQ(requests[2].method, "HEAD");
  EXPECT_EQ(requests[2].agent, "Raveraro32");

  std::string archive = transfertest::packageBytes(123457);
  server.store("/VTDownload/12345.qev", archive);
  clearLog();
  // The probe takes the object with its folder, while DownloadFile below takes the bare name and
  // still reaches the same file under /VTDownload.
  EXPECT_TRUE(transfer.ProbeDownload("VTDownload\\12345.qev"));
  EXPECT_EQ(logLines().back(), "Get info from VTDownload\\12345.qev successful!!!");
  clearLog();
  std::string target = folder_ + "/12345.qev";
  // The size passed is 200000 although the archive has 123457 bytes. The download still succeeds,
  // so this argument is not an exact length that the body must match.
  ASSERT_TRUE(transfer.DownloadFile("12345.qev", target.c_str(), 200000));
  EXPECT_EQ(testnet::readWholeFile(target), archive);
  EXPECT_FALSE(hasPartialFile(folder_));
  EXPECT_EQ(logLines(), joined(kCheckLines, {"Connect to Internet", "Connect to Internet successful!!!",
                                             "Http Request - Connect setting - GET",
                                             "Http Request - Connect setting - GET successful!!!",
                                             "Http Request - Open Connection - Get",
                                             "Http Request - Open Connection - Get successful!!!",
                                             "Http Request - Send - Get Request",
                                             "Http Request - Send - Get Request successful!!!",
                                             "Http Request - Download file",
                                             "Http Request - Download file successful!!!"}));
  EXPECT_EQ(server.requests().back().agent, "HttpSendRequest");
}

TEST_F(HttpTransferTest, WaitTextAndPackageSizeFollowThePath) {
  TestHttpServer server;
  // A short folder, so that paths of exactly 70 and 71 characters can be made.
  char base[] = "/tmp/vtw-XXXXXX";
  ASSERT_NE(mkdtemp(base), nullptr);
  std::string folder = base;
  struct Case {
    size_t pathLength;
    const char* extension;
    bool showsWholePath;
    bool setsPackageSize;
  } cases[] = {{70, ".ZIP", true, true}, {71, ".ZIP", false, true}, {40, ".zip", true, true}, {40, ".ORD", true, false}};
  for (const Case& c : cases) {
    // Pads the name until the whole path has the wanted length; the 1 is the slash and the 4 the
    // extension. For 70 with a 15-character folder that gives 50 letters, since 15 + 1 + 50 + 4 =
    // 70.
    std::string name = std::string(c.pathLength - folder.size() - 1 - 4, 'n') + c.extension;
    std::string path = folder + "/" + name;
    ASSERT_EQ(path.size(), c.pathLength);
    testnet::writeWholeFile(path, "order text");
    HINTERNET session = InternetOpenA("t", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    // The handles are made by hand so that SendFileBody can be called alone, without the settings
    // and steps that PutFile would bring in.
    HINTERNET connection = InternetConnectA(session, "127.0.0.1", (INTERNET_PORT)server.port(), nullptr, nullptr,
                                            INTERNET_SERVICE_HTTP, 0, 0);
    HINTERNET request = HttpOpenRequestA(connection, "PUT", ("/VTUpload/" + name).c_str(), nullptr, nullptr, nullptr, 0, 0);
    // A marker value that differs from the file's 10 bytes, so an untouched size can be told from
    // one that was set.
    transfer.m_nPackageSize = 77;
    ASSERT_TRUE(transfer.SendFileBody(request, path.c_str()));
    // The wait window is still there when SendFileBody returns. Its text has to be read now,
    // before CloseHandles ends the request.
    ASSERT_NE(transfer.m_pWaitWindow, nullptr);
    char text[256] = {};
    GetDlgItemTextA(transfer.m_pWaitWindow->GetSafeHwnd(), 7611, text, sizeof text);
    EXPECT_EQ(std::string(text), "Uploading file " + (c.showsWholePath ? path : name) + " ...");
    EXPECT_EQ(transfer.m_nPackageSize, c.setsPackageSize ? 10u : 77u);
    transfer.CloseHandles(session, connection, request, true);
    // Each file is removed within its pass because the rmdir at the end succeeds only on an empty
    // folder.
    remove(path.c_str());
  }
  rmdir(folder.c_str());
}

TEST_F(HttpTransferTest, UploadCheckComparesTheServerCopyWithThePackage) {
  TestHttpServer server(TestHttpServer::Tls::Good);
  useServer(server);
  // The bodies have 11, 10 and 9 characters against a package size of 10. A server copy passes
  // when it is at least as long as the package, so 11 and 10 pass and 9 fails; a reply without a
  // length fails as well.
  server.setRules(R"([{"method": "HEAD", "path": "/VTUpload/larger.ZIP", "action": "status", "code": 200, "body": "12345678901"},
                      {"method": "HEAD", "path": "/VTUpload/equal.ZIP", "action": "status", "code": 200, "body": "1234567890"},
                      {"method": "HEAD", "path": "/VTUpload/shorter.ZIP", "action": "status", "code": 200, "body": "123456789"},
                      {"method": "HEAD", "path": "/VTUpload/nolength.ZIP", "action": "no_length"}])");
  struct Case {
    const char* object;
    bool result;
    const char* lastLine;
  } cases[] = {
      {"VTUpload\\larger.ZIP", true, "Get info from VTUpload\\larger.ZIP successful!!!"},
      {"VTUpload\\equal.ZIP", true, "Get info from VTUpload\\equal.ZIP successful!!!"},
      {"VTUpload\\shorter.ZIP", false, "Upload VTUpload\\shorter.ZIP failed..."},
      {"VTUpload\\nolength.ZIP", false, "Upload VTUpload\\nolength.ZIP failed..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // No upload runs in this test, so the size it would have left is set by hand. The flag is
    // reset too, so that a failure in one row cannot show up in the next.
    transfer.m_nPackageSize = 10;
    transfer.m_bCheckFailed = 0;
    clearLog();
    EXPECT_EQ(transfer.VerifyUpload(c.object), c.result);
    EXPECT_EQ(transfer.m_bCheckFailed, c.result ? 0 : 1);
    EXPECT_EQ(logLines().back(), c.lastLine);
  }
  // Without a package sent, a reply without length still passes; the probe never reads it.
  transfer.m_nPackageSize = 0;
  EXPECT_TRUE(transfer.VerifyUpload("VTUpload\\nolength.ZIP"));
  server.setRules(R"([{"method": "HEAD", "path": "/VTDownload/a.qev", "action": "no_length"}])");
  EXPECT_TRUE(transfer.ProbeDownload("VTDownload\\a.qev"));
}

// The faults a transfer meets; each row gives the result, the last log line and the message
// box of the upload, the upload check and the download.
struct Fault {
  const char* name;
  TestHttpServer::Tls tls;
  // When true, both addresses point at a port that refuses connections, and the row's server gets
  // no traffic.
  bool refused;
  const char* rules;  // "@ELSEWHERE@" stands for the second server's origin
  bool put;
  const char* putLast;
  // Null when the row announces no message box; the test then queues no answer and compares no
  // text.
  const char* putBox;
  bool verify;
  const char* verifyLast;
  // Separate from the result, because a failed check sets the flag only when the server did
  // answer: 404, 500, a redirect or a missing length. When no usable connection came about,
  // VerifyUpload returns false and the flag stays 0.
  bool verifyFlag;
  bool download;
  // Tells how far a download came: the "Get Request" failure means no reply arrived, the "Download
  // file" failure means a reply came but was refused or its body was cut.
  const char* downloadLast;
};
const char* const kSendFailed = "Http Request - Send failed...";
// The upload check's last line when it got no reply at all; kLookForFailed below is its line for a
// reply with an unwanted status.
const char* const kConnectFailed = "Connect to Http - site: Connect to VTUpload failed...";
const char* const kGetFailed = "Http Request - Send - Get Request failed...";
const char* const kDownloadFailed = "Http Request - Download file failed...";
const char* const kSent = "Http Request - Send successful!!!";
const char* const kLookForFailed = "Look for VTUpload\\VT1.ZIP failed...";
// Rows differ in how far the exchange gets. Without a connection the box carries the WinINet code:
// 12029 for a refused connection, 12045 for an unknown certificate authority, 12038 for a
// certificate with another host name. A rule limited to one method leaves the other operations
// working, so the cut GET fails only the download and the HEAD without a length only the upload
// check. The 401 row is the one that passes throughout, since the client answers the challenge.
const Fault kFaults[] = {
    {"refused connection", TestHttpServer::Tls::Good, true, "[]", false, kSendFailed,
     "Error on HttpSendRequestEx 12029 - 0 try\n", false, kConnectFailed, false, false, kGetFailed},
    {"time-out", TestHttpServer::Tls::Good, false,
     R"([{"prefix": "/VTUpload/VT1", "action": "stall", "seconds": 3},
         {"prefix": "/VTDownload/1.qev", "action": "stall", "seconds": 3}])",
     false, kSendFailed, nullptr, false, kConnectFailed, false, false, kGetFailed},
    {"404", TestHttpServer::Tls::Good, false,
     R"([{"prefix": "/VTUpload/VT1", "action": "status", "code": 404, "body": "<html>no</html>"},
         {"prefix": "/VTDownload/1.qev", "action": "status", "code": 404, "body": "<html>no</html>"}])",
     false, kSendFailed, nullptr, false, kLookForFailed, true, false, kDownloadFailed},
    {"500", TestHttpServer::Tls::Good, false,
     R"([{"prefix": "/VTUpload/VT1", "action": "status", "code": 500, "body": "error page"},
         {"prefix": "/VTDownload/1.qev", "action": "status", "code": 500, "body": "error page"}])",
     false, kSendFailed, nullptr, false, kLookForFailed, true, false, kDownloadFailed},
    {"body cut short", TestHttpServer::Tls::Good, false,
     R"([{"method": "GET", "prefix": "/VTDownload/1.qev", "action": "cut"}])", true, kSent, nullptr, true,
     "Get info from VTUpload\\VT1.ZIP successful!!!", false, false, kDownloadFailed},
    {"redirect to another server", TestHttpServer::Tls::Good, false,
     R"([{"prefix": "/VTUpload/VT1", "action": "redirect", "location": "@ELSEWHERE@/VTUpload/VT1.ZIP"},
         {"prefix": "/VTDownload/1.qev", "action": "redirect", "location": "@ELSEWHERE@/VTDownload/1.qev"}])",
     false, kSendFailed, nullptr, false, kLookForFailed, true, false, kDownloadFailed},
    {"untrusted CA", TestHttpServer::Tls::Untrusted, false, "[]", false, kSendFailed,
     "Error on HttpSendRequestEx 12045 - 0 try\n", false, kConnectFailed, false, false, kGetFailed},
    {"certificate for another host", TestHttpServer::Tls::OtherHost, false, "[]", false, kSendFailed,
     "Error on HttpSendRequestEx 12038 - 0 try\n", false, kConnectFailed, false, false, kGetFailed},
    {"401 challenge", TestHttpServer::Tls::Good, false,
     R"([{"prefix": "/VTUpload/VT1", "action": "challenge", "user": "quillondata\\VT32_USR"},
         {"prefix": "/VTDownload/1.qev", "action": "challenge", "user": "quillondata\\VT32_USR"}])",
     true, kSent, nullptr, true, "Get info from VTUpload\\VT1.ZIP successful!!!", false, true,
     "Http Request - Download file successful!!!"},
    {"HEAD without Content-Length", TestHttpServer::Tls::Good, false,
     R"([{"method": "HEAD", "prefix": "/VTUpload/VT1", "action": "no_length"}])", true, kSent, nullptr, false,
     "Upload VTUpload\\VT1.ZIP failed...", true, true, "Http Request - Download file successful!!!"},
};

// The parameter is an index into kFaults, not the row itself.
class TransferFaultTest : public HttpTransferTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(TransferFaultTest, EachOperationReportsTheFault) {
  // Must stay below the three seconds the time-out row stalls, or that row would get its reply
  // after all.
  setSetting(TransferSettings::kTimeout, 1000);
  const std::string package = transfertest::packageBytes(5000);
  const std::string archive = transfertest::packageBytes(3000);
  {
    const Fault& f = kFaults[GetParam()];
    SCOPED_TRACE(f.name);
    TestHttpServer server(f.tls, "127.0.0.1", transfertest::kServicePassword);
    // A different loopback address, so that a followed redirect would show up as a request here.
    TestHttpServer elsewhere(TestHttpServer::Tls::Good, "127.0.0.2");
    std::string rules = f.rules;
    // Replaces each marker, 11 characters long, until none is left; the redirect row holds two.
    // The origin put in does not contain the marker, so the search comes to an end.
    for (size_t at; (at = rules.find("@ELSEWHERE@")) != std::string::npos;) rules.replace(at, 11, elsewhere.origin());
    server.setRules(rules);
    // Stored for every row, so that one whose rules leave the GET alone can still download the
    // archive.
    server.store("/VTDownload/1.qev", archive);
    if (f.refused) {
      std::string address = "https://127.0.0.1:" + std::to_string(testnet::refusedPort());
      for (const char* name : {TransferSettings::kUploadAddress, TransferSettings::kDownloadAddress})
        setSetting(name, address);
    } else {
      useServer(server);
    }
    // A new object after the settings are in place, so no package size, flag or window from
    // earlier use reaches the calls below.
    transfer = InternetTransfer{};
    std::string local = writeLocal("VT1.ZIP", package);

    clearLog();
    // The box is announced before the call that raises it. The zero pending answers further down
    // show that an announced box really came.
    if (f.putBox) expectBox();
    EXPECT_EQ(transfer.PutFile(local.c_str(), "VTUpload\\VT1.ZIP"), f.put);
    EXPECT_EQ(logLines().back(), f.putLast);
    if (f.putBox) {
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes.back(), f.putBox);
    }
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    EXPECT_EQ(transfer.m_pWaitWindow, nullptr);

    clearLog();
    // Set by hand because the upload has failed in many rows. The size must not be zero, since a
    // reply without a length passes when no package was sent.
    transfer.m_nPackageSize = static_cast<uint32_t>(package.size());
    EXPECT_EQ(transfer.VerifyUpload("VTUpload\\VT1.ZIP"), f.verify);
    EXPECT_EQ(logLines().back(), f.verifyLast);
    EXPECT_EQ(transfer.m_bCheckFailed, f.verifyFlag ? 1 : 0);

    clearLog();
    std::string target = folder_ + "/1.qev";
    // The target exists beforehand, so a failed download can be shown to leave the old content
    // whole, not merely to leave no new file.
    testnet::writeWholeFile(target, "the archive the user already had");
    EXPECT_EQ(transfer.DownloadFile("1.qev", target.c_str(), 3000), f.download);
    EXPECT_EQ(logLines().back(), f.downloadLast);
    EXPECT_EQ(testnet::readWholeFile(target), f.download ? archive : "the archive the user already had");
    EXPECT_FALSE(hasPartialFile(folder_));
    EXPECT_EQ(transfer.m_pWaitWindow, nullptr);

    // Checked for every row: not even the redirect row may send a request to the second server.
    EXPECT_TRUE(elsewhere.requests().empty());
    if (std::string(f.name) == "401 challenge") {
      auto requests = server.requests();
      int unauthenticated = 0, authenticated = 0;
      for (const auto& r : requests) {
        // A user of "-" marks a request that carried no credentials. The conditional yields the
        // counter itself, so the increment goes to the chosen one.
        if (r.method == "PUT") (r.user == "-" ? unauthenticated : authenticated)++;
        if (r.user != "-") {
          // Both spellings mean one backslash: here C++ removes the escape, while in the raw rule
          // text the JSON parser does.
          EXPECT_EQ(r.user, "quillondata\\VT32_USR");
          EXPECT_EQ(r.password, "ok");
        }
      }
      // The first PUT goes out without credentials and is challenged, and exactly one more follows
      // with them. The stored package must then be complete, although its body was started twice.
      EXPECT_EQ(unauthenticated, 1);
      EXPECT_EQ(authenticated, 1);
      EXPECT_EQ(server.stored("/VTUpload/VT1.ZIP"), package);
    }
  }
}

// The end of the range is exclusive and taken from the table, so a new row in kFaults is run
// without a change here.
INSTANTIATE_TEST_SUITE_P(Faults, TransferFaultTest, ::testing::Range<size_t>(0, std::size(kFaults)));

TEST_F(HttpTransferTest, ChallengedUploadSendsTheBodyAgain) {
  TestHttpServer server(TestHttpServer::Tls::Good, "127.0.0.1", transfertest::kServicePassword);
  server.setRules(R"([{"method": "PUT", "prefix": "/VTUpload/", "action": "challenge", "user": "quillondata\\VT32_USR"}])");
  useServer(server);
  std::string local = writeLocal("VT2.ZIP", transfertest::packageBytes(9000));
  ASSERT_TRUE(transfer.PutFile(local.c_str(), "VTUpload\\VT2.ZIP"));
  auto lines = logLines();
  // Each pass over the body logs one "Writing" line: one for the challenged PUT and one for the
  // repeat. The rule covers only PUT.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Http Request - Writing"), 2);
}

TEST_F(HttpTransferTest, MissingSettingsAndRefusedNamesSendNothing) {
  TestHttpServer server;
  std::string local = writeLocal("VT3.ZIP", "zip");
  // No address has been set so far, so each call must stop with a box naming the setting it lacks,
  // the upload's first and the download's second.
  expectBox();
  EXPECT_FALSE(transfer.PutFile(local.c_str(), "VTUpload\\VT3.ZIP"));
  expectBox();
  EXPECT_FALSE(transfer.DownloadFile("3.qev", (folder_ + "/3.qev").c_str(), 10));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("\"Upload Address\""), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[1].find("\"Download Address\""), std::string::npos) << boxes[1];
  EXPECT_NE(access((folder_ + "/3.qev").c_str(), F_OK), 0);

  useServer(server);
  // An accepted object is one folder, one backslash and a plain name. These break that with a
  // parent folder, a forward slash, a second backslash, or a parent folder in first place.
  for (const char* object : {"VTUpload\\..\\VT3.ZIP", "VTUpload\\sub/VT3.ZIP", "VTUpload\\a\\b.ZIP", "..\\VT3.ZIP"}) {
    SCOPED_TRACE(object);
    expectBox();
    EXPECT_FALSE(transfer.PutFile(local.c_str(), object));
    EXPECT_NE(boxes.back().find("cannot be used"), std::string::npos);
  }
  expectBox();
  EXPECT_FALSE(transfer.DownloadFile("..\\x.qev", (folder_ + "/x.qev").c_str(), 10));
  // Has to stand before the accepted upload below, which does reach the server.
  EXPECT_TRUE(server.requests().empty());

  // A space and a # are allowed but must be escaped in the request: a bare # would start a
  // fragment and end the path early. The server decodes them, so the file is stored under its
  // plain name.
  ASSERT_TRUE(transfer.PutFile(local.c_str(), "VTUpload\\VT 3 #1.ZIP"));
  EXPECT_EQ(server.requests().back().path, "/VTUpload/VT%203%20%231.ZIP");
  EXPECT_EQ(server.stored("/VTUpload/VT 3 #1.ZIP"), "zip");
}

TEST_F(HttpTransferTest, PlainHttpToAnotherComputerIsRefusedBeforeAnythingConnects) {
  std::string local = writeLocal("VT4.ZIP", "zip");
  for (const char* address : {"http://192.0.2.7", "http://upload.example:8080/vt"}) {
    SCOPED_TRACE(address);
    setSetting(TransferSettings::kUploadAddress, address);
    setSetting(TransferSettings::kDownloadAddress, address);
    clearLog();
    // Emptied for each address, because the checks below read the boxes by position from 0.
    boxes.clear();
    for (int i = 0; i < 4; ++i) expectBox();
    EXPECT_FALSE(transfer.PutFile(local.c_str(), "VTUpload\\VT4.ZIP"));
    EXPECT_FALSE(transfer.VerifyUpload("VTUpload\\VT4.ZIP"));
    EXPECT_FALSE(transfer.ProbeDownload("VTDownload\\4.qev"));
    EXPECT_FALSE(transfer.DownloadFile("4.qev", (folder_ + "/4.qev").c_str(), 10));
    ASSERT_EQ(boxes.size(), 4u);
    for (size_t i = 0; i < boxes.size(); ++i) {
      // Boxes come in call order: the first two from PutFile and VerifyUpload, which use the
      // upload address, the last two from ProbeDownload and DownloadFile.
      const char* setting = i < 2 ? "\"Upload Address\"" : "\"Download Address\"";
      EXPECT_NE(boxes[i].find(setting), std::string::npos) << boxes[i];
      EXPECT_NE(boxes[i].find("https://"), std::string::npos) << boxes[i];
    }
    // Refused before the connection check or any step: nothing logged, nothing written.
    EXPECT_NE(access((folder_ + "/vt_ftp.log").c_str(), F_OK), 0);
    EXPECT_NE(access((folder_ + "/4.qev").c_str(), F_OK), 0);
  }
}

// A body without Content-Length is whole only when its end can be told from a cut.
TEST_F(HttpTransferTest, ADownloadWithoutALengthMustEndCleanly) {
  struct Case {
    const char* action;
    bool whole;
  } cases[] = {
      {"close_delimited", true},
      {"chunked", true},
      {"chunked_cut", false},
      {"unannounced_cut", false},
  };
  TestHttpServer server;
  useServer(server);
  std::string body;
  // Plain letters can stand in the JSON rule without escapes. Steps of 7 modulo 26 pass through
  // the whole alphabet before repeating (a, h, o, v, c), so lost or shifted bytes change the text.
  for (int i = 0; i < 3000; ++i) body += static_cast<char>('a' + (i * 7) % 26);
  std::string target = folder_ + "/5.qev";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    server.setRules(std::string(R"([{"method": "GET", "prefix": "/VTDownload/5.qev", "action": ")") + c.action +
                    R"(", "body": ")" + body + R"("}])");
    // Written anew for each row, since a whole download in the row before has replaced it.
    testnet::writeWholeFile(target, "the archive the user already had");
    clearLog();
    EXPECT_EQ(transfer.DownloadFile("5.qev", target.c_str(), 3000), c.whole);
    EXPECT_EQ(testnet::readWholeFile(target), c.whole ? body : "the archive the user already had");
    EXPECT_EQ(logLines().back(), c.whole ? "Http Request - Download file successful!!!" : kDownloadFailed);
    EXPECT_FALSE(hasPartialFile(folder_));
  }
}

// The time-out bounds a silence only; the deadline bounds a server that never goes quiet and
// never finishes. A file's deadline grows with its size, so a slow but steady one arrives.
TEST_F(HttpTransferTest, ATrickleEndsAtTheDeadlineAndASteadyFileArrives) {
  // Far longer than the 0.1 s between trickled bytes, so only the deadline can end these
  // transfers.
  setSetting(TransferSettings::kTimeout, 5000);
  setSetting(TransferSettings::kRequestDeadline, 1000);
  // Adds the size divided by this rate to the base second: 60 bytes get 1 + 1.2 = 2.2 s, 200 bytes
  // get 1 + 4 = 5 s.
  setSetting(TransferSettings::kFloorRate, 50);
  TestHttpServer server;
  useServer(server);
  server.setRules(R"([{"method": "GET", "prefix": "/VTDownload/6.qev", "action": "trickle", "interval": 0.1,
                       "body": ")" + std::string(60, 't') + R"("},
                      {"method": "GET", "prefix": "/VTDownload/7.qev", "action": "trickle", "interval": 0.005,
                       "body": ")" + std::string(200, 's') + R"("},
                      {"method": "HEAD", "prefix": "/VTUpload/VT6", "action": "trickle", "headers": true,
                       "interval": 0.1}])");
  std::string target = folder_ + "/6.qev";
  testnet::writeWholeFile(target, "the archive the user already had");
  clearLog();
  // 60 bytes at 10 a second (6 s) against 1 s plus 60 bytes at 50 a second.
  EXPECT_FALSE(transfer.DownloadFile("6.qev", target.c_str(), 60));
  EXPECT_EQ(logLines().back(), kDownloadFailed);
  EXPECT_EQ(testnet::readWholeFile(target), "the archive the user already had");
  EXPECT_FALSE(hasPartialFile(folder_));

  clearLog();
  transfer.m_nPackageSize = 3;
  // A HEAD carries no file whose size could extend its time, so the base deadline of one second
  // applies while the reply's headers trickle in.
  EXPECT_FALSE(transfer.VerifyUpload("VTUpload\\VT6.ZIP"));

  // 200 bytes at 200 a second at most: past the small requests' 1 s, within the file's 5 s.
  target = folder_ + "/7.qev";
  EXPECT_TRUE(transfer.DownloadFile("7.qev", target.c_str(), 200));
  EXPECT_EQ(testnet::readWholeFile(target), std::string(200, 's'));
}

TEST_F(HttpTransferTest, MissingPackageIsReported) {
  TestHttpServer server;
  useServer(server);
  expectBox();
  EXPECT_FALSE(transfer.PutFile((folder_ + "/absent.ZIP").c_str(), "VTUpload\\absent.ZIP"));
  EXPECT_EQ(boxes.back(), "Could NOT open ZIP file for Http to Quillon Data Corp.");
  // The last log line is the same as for a failed connection; the box is what tells that the local
  // file was missing.
  EXPECT_EQ(logLines().back(), "Http Request - Send failed...");
}

TEST_F(HttpTransferTest, DownloadIntoAFolderThatCannotBeWritten) {
  TestHttpServer server;
  useServer(server);
  server.store("/VTDownload/4.qev", "archive");
  expectBox();
  // A folder that does not exist fails for any user, root included, which a folder without write
  // permission would not.
  EXPECT_FALSE(transfer.DownloadFile("4.qev", (folder_ + "/no/such/folder/4.qev").c_str(), 10));
  EXPECT_EQ(boxes.back(), "Could NOT open ZIP file for download from Http server");
}

TEST_F(HttpTransferTest, FullDiskDuringDownloadKeepsTheOldArchive) {
  TestHttpServer server;
  useServer(server);
  server.store("/VTDownload/5.qev", transfertest::packageBytes(200000));
  std::string target = folder_ + "/5.qev";
  testnet::writeWholeFile(target, "old archive");
  expectBox();
  // A file-size limit stands for the full disk; the server runs in its own process.
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored, the write returns an error that the download can handle.
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit limited = saved;
  // Only the soft limit is lowered, so the process may raise it again afterwards. 50000 lies well
  // below the 200000 bytes to be written, so the failure comes in the middle of the body.
  limited.rlim_cur = 50000;
  setrlimit(RLIMIT_FSIZE, &limited);
  // The result is kept and checked later, so that the limit, which holds for every file this
  // process writes, is lifted before anything else is done.
  bool result = transfer.DownloadFile("5.qev", target.c_str(), 200000);
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(result);
  // The message names the file the user asked for, not the partial file on which the write failed.
  EXPECT_EQ(boxes.back(), "Could NOT write file " + target + " for download from Http server");
  EXPECT_EQ(testnet::readWholeFile(target), "old archive");
  EXPECT_FALSE(hasPartialFile(folder_));
  EXPECT_EQ(logLines().back(), "Http Request - Download file failed...");
}

TEST_F(HttpTransferTest, LinksAlreadyOnDiskAreNeverWrittenThrough) {
  TestHttpServer server;
  useServer(server);
  server.store("/VTDownload/6.qev", "new archive");
  std::string victim = folder_ + "/victim.txt";
  testnet::writeWholeFile(victim, "precious");
  std::string target = folder_ + "/6.qev";
  // The name the download uses for its partial file, built from the target and the process id. It
  // can be foreseen here because the download runs in this same process.
  std::string partial = target + "." + std::to_string(GetCurrentProcessId()) + ".download";
  ASSERT_EQ(symlink(victim.c_str(), partial.c_str()), 0);
  ASSERT_TRUE(transfer.DownloadFile("6.qev", target.c_str(), 100));
  EXPECT_EQ(testnet::readWholeFile(target), "new archive");
  // Had the download opened the existing link and written to it, the new archive's bytes would be
  // in this file.
  EXPECT_EQ(testnet::readWholeFile(victim), "precious");
  // The planted link has a ".download" name too, so this also fails if it is still there, for
  // instance because the download used a different partial name than the one built above.
  EXPECT_FALSE(hasPartialFile(folder_));
}
