// The update-information query: what it keeps of a reply, and the replies it does not read.
#include "IGetFtpDownload.h"
#include "TransferTestSupport.h"

using testnet::TestHttpServer;
using transfertest::TransferTest;

namespace {

// The cases below fill this by position, so the order of the members matters. The last two are
// worked out from the download text, not sent as elements of their own.
struct Texts {
  std::string download, size, version1, version2, path, ftpHost;
};

// One buffer serves all six getters, and each text is copied out before the next call overwrites
// it. A getter that left the buffer alone would show up here as the text before it.
Texts textsOf(const IGetFtpDownload& query) {
  char buffer[IGetFtpDownload::kTextSize];
  Texts t;
  query.GetFtpDownload(buffer);
  t.download = buffer;
  query.GetFileSize(buffer);
  t.size = buffer;
  query.GetVersionNumber1(buffer);
  t.version1 = buffer;
  query.GetVersionNumber2(buffer);
  t.version2 = buffer;
  query.GetDownloadPath(buffer);
  t.path = buffer;
  query.GetFtpHostName(buffer);
  t.ftpHost = buffer;
  return t;
}

// Widens byte by byte, which gives the right UTF-16 for ASCII replies only.
std::u16string utf16(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

// Root names are free, child names must match in case, and the last of two equal elements wins.
// The path is what follows the first slash, and the FTP host swaps the first label for "ftp":
// hostonly.example.com gives ftp.example.com, while nodots has no label to swap and gives an empty
// host.
TEST(UpdateInfoReply, KeepsTheFourTextsOfTheRootsChildren) {
  struct Case {
    const char* reply;
    Texts expected;
  } cases[] = {
      {"<VersionInfo><VersionNumber1>7</VersionNumber1></VersionInfo>", {"", "", "7", "", "", ""}},
      {"<?xml version=\"1.0\"?><Reply><FTPDownload>downloads.quillondata.com/setup/VT32Setup.exe</FTPDownload>"
       "<Filesize>1234</Filesize><VersionNumber1>6.0.1</VersionNumber1><VersionNumber2>4510</VersionNumber2>"
       "<Other>x</Other></Reply>",
       {"downloads.quillondata.com/setup/VT32Setup.exe", "1234", "6.0.1", "4510", "setup/VT32Setup.exe",
        "ftp.quillondata.com"}},
      {"<R><FTPDownload>hostonly.example.com</FTPDownload></R>", {"hostonly.example.com", "", "", "", "", "ftp.example.com"}},
      {"<R><FTPDownload>nodots/setup.exe</FTPDownload></R>", {"nodots/setup.exe", "", "", "", "setup.exe", ""}},
      {"<R><versionnumber1>9</versionnumber1><VERSIONNUMBER2>9</VERSIONNUMBER2></R>", {"", "", "", "", "", ""}},
      {"<R><VersionNumber1>1</VersionNumber1><VersionNumber1>2</VersionNumber1></R>", {"", "", "2", "", "", ""}},
      {"not xml at all", {"", "", "", "", "", ""}},
      {"", {"", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    IGetFtpDownload query;
    // True even for text that is not XML and for an empty reply: those simply leave all the texts
    // empty.
    EXPECT_TRUE(query.ParseReply(utf16(c.reply)));
    Texts t = textsOf(query);
    EXPECT_EQ(t.download, c.expected.download);
    EXPECT_EQ(t.size, c.expected.size);
    EXPECT_EQ(t.version1, c.expected.version1);
    EXPECT_EQ(t.version2, c.expected.version2);
    EXPECT_EQ(t.path, c.expected.path);
    EXPECT_EQ(t.ftpHost, c.expected.ftpHost);
  }
}

TEST(UpdateInfoReply, LongTextsAreCutToTheirFields) {
  IGetFtpDownload query;
  std::string longText(2000, 'v');
  ASSERT_TRUE(query.ParseReply(utf16("<R><VersionNumber1>" + longText + "</VersionNumber1></R>")));
  // Of 2000 characters 511 are kept, while the BSTR made below from the same text is cut at 259.
  EXPECT_EQ(textsOf(query).version1, std::string(511, 'v'));
  BSTR text = IGetFtpDownload::MakeBstr(longText.c_str());
  EXPECT_EQ(SysStringLen(text), 259u);
  SysFreeString(text);
}

TEST_F(TransferTest, QueryPostsToAnHttpsPageAndReadsOnlyStatus200) {
  TestHttpServer server(TestHttpServer::Tls::Good);
  server.setRules(R"([{"method": "POST", "path": "/kr8/versionxxx.asp", "action": "status", "code": 200,
                       "body": "<VersionInfo><VersionNumber1>6.0.1</VersionNumber1></VersionInfo>"},
                      {"method": "POST", "path": "/kr8/broken.asp", "action": "status", "code": 500,
                       "body": "<VersionInfo><VersionNumber1>9.9.9</VersionNumber1></VersionInfo>"}])");
  // Set on the null handle, so it holds for the whole process, and before the first query, whose
  // TLS handshake needs this authority.
  InternetSetOptionA(nullptr, INTERNET_OPTION_TRUST_STORE, (LPVOID)testnet::certificates().trustedCa.c_str(),
                     (DWORD)testnet::certificates().trustedCa.size());
  const char* request = "<?xml version=\"1.0\"?><VersionInfo><Product>VantrelSetup</Product></VersionInfo>";
  IGetFtpDownload query;
  EXPECT_TRUE(query.QueryUpdateInfo(request, (server.origin() + "/kr8/versionxxx.asp").c_str()));
  EXPECT_EQ(textsOf(query).version1, "6.0.1");
  // The body is well formed and carries 9.9.9, so only the status can reject it. The same object
  // is used again to show that a failed query also drops the 6.0.1 it held.
  EXPECT_FALSE(query.QueryUpdateInfo(request, (server.origin() + "/kr8/broken.asp").c_str()));
  EXPECT_EQ(textsOf(query).version1, "");

  TestHttpServer plain;
  // This server would answer any POST with 200, so the failure and the empty request list together
  // show that a plain HTTP address is refused before anything is sent.
  plain.setRules(R"([{"method": "POST", "prefix": "/", "action": "status", "code": 200, "body": "<R/>"}])");
  EXPECT_FALSE(query.QueryUpdateInfo(request, (plain.origin() + "/kr8/versionxxx.asp").c_str()));
  EXPECT_TRUE(plain.requests().empty());
  // One request for each of the two queries: the 500 reply is not retried.
  EXPECT_EQ(server.requests().size(), 2u);
}
