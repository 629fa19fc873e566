// Replies of the service as a local server sends them, plain and over TLS, and what the
// client makes of each: the status and the values of the response.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EnhancementServiceClient.h"
#include "ServiceTestSupport.h"

using testnet::TestHttpServer;

namespace {

using Children = std::vector<std::pair<std::string, std::string>>;

// A business record's children in table order (some of them), as the service writes them.
const Children kBusinessChildren = {
    {"Rec_No", "17"},          {"Company", "Caf\xc3\xa9 &amp; Bar"}, {"Phone", "5551234"},
    {"NAICS", "722511"},       {"TimeTake", "12"},                   {"MatchType", "3"},
    {"MatchScore", "87.5"},    {"MatchStatus", "true"},
};

// The closing tag takes the name up to its first space, so a name may carry attributes: "Fax
// xmlns:i=... i:nil=..." opens with everything and closes as "</Fax>". Without a space find gives
// npos and substr keeps the whole name. Names and values go in unescaped, so a caller passes
// finished markup such as "&amp;" or "<Deep>x</Deep>".
std::string elements(const Children& children, const std::string& prefix = "") {
  std::string text;
  for (const auto& [name, value] : children) {
    std::string tag = name.substr(0, name.find(' '));
    text += "<" + prefix + name + ">" + value + "</" + prefix + tag + ">";
  }
  return text;
}

// The record goes in as it stands, below a default namespace, so its unprefixed children belong to
// the service's namespace. Nothing is checked here, which lets the malformed case pass a broken
// record through the same wrapper.
std::string businessResponse(const std::string& record) {
  return servicetest::envelope("<BusAppServiceResponse xmlns=\"http://tempuri.org/\"><BusAppServiceResult>" + record +
                               "</BusAppServiceResult></BusAppServiceResponse>");
}

const std::string kFault = servicetest::envelope(
    "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Server was unable to process request.</faultstring>"
    "</soap:Fault>");

// The texts are expected in the single-byte form the client hands out: the UTF-8 pair C3 A9 comes
// back as the one byte E9, and "&amp;" as "&". A failed ASSERT leaves just this helper; the
// calling test goes on with its next step.
void expectFullRecord(const _ns1__BusAppServiceResponse& response) {
  ASSERT_NE(response.BusAppServiceResult, nullptr);
  const ns1__BusAppDataStruct& r = *response.BusAppServiceResult;
  ASSERT_NE(r.Company, nullptr);
  EXPECT_STREQ(r.Rec_No, "17");
  EXPECT_STREQ(r.Company, "Caf\xe9 & Bar");
  EXPECT_STREQ(r.Phone, "5551234");
  EXPECT_STREQ(r.NAICS, "722511");
  // Holds for two kinds of input: records that have no Fax element, and the one whose Fax carries
  // the nil marker. Both have to end as a null pointer, not as a text of length zero.
  EXPECT_EQ(r.Fax, nullptr);
  EXPECT_EQ(r.TimeTake, 12);
  EXPECT_EQ(r.MatchType, 3);
  // 87.5 has an exact binary form, so the comparison does not depend on how the client rounds.
  EXPECT_DOUBLE_EQ(r.MatchScore, 87.5);
  EXPECT_TRUE(r.MatchStatus);
}

}  // namespace

TEST(Replies, BusinessCasesGiveTheirStatusAndValues) {
  // Puts MatchStatus first and Rec_No last, to show that the reader finds children by name and not
  // by position, even in strict mode.
  Children reversed = kBusinessChildren;
  std::reverse(reversed.begin(), reversed.end());
  // A nil marker of another schema-instance namespace reads as a null text.
  Children withUnknown = {{"Extra", "<Deep>x</Deep>"},
                          {"Rec_No", "17"},
                          {"Rec_No", "99"},
                          {"Fax xmlns:i=\"http://www.w3.org/1999/XMLSchema-instance\" i:nil=\"true\"", ""}};
  // Starts at the second child because the list already holds two Rec_No elements, 17 and 99.
  // expectFullRecord wants 17, so the first of the repeated elements counts. Extra, with an
  // element nested in it, has to be skipped as a whole.
  withUnknown.insert(withUnknown.end(), kBusinessChildren.begin() + 1, kBusinessChildren.end());
  // Leaves out the last child, which is MatchStatus. The cases built on this list name that
  // element, so it has to stay last in kBusinessChildren.
  Children noStatus(kBusinessChildren.begin(), kBusinessChildren.end() - 1);
  // 1100 * 1024 is 1,126,400 characters for the one Company element, which has to stay above the
  // client's reply limit for the size case to mean anything.
  const std::string kBig(1100 * 1024, ' ');
  const std::string kNone;

  // One reply and what must come of it. The HTTP code and the body go to the server, strict goes
  // to the context before the call, and status is the value the proxy method has to return.
  struct Case {
    const char* name;
    int code;
    std::string body;
    bool strict;
    int status;
    // Looks at the response and the context after the call. It may be null where the status says
    // enough, so the loop tests it before calling it.
    std::function<void(const _ns1__BusAppServiceResponse&, const SoapContext&)> check;
  } cases[] = {
      {"table order", 200, businessResponse(elements(kBusinessChildren)), true, SoapOk,
       [](auto& response, auto&) { expectFullRecord(response); }},
      {"reverse order", 200, businessResponse(elements(reversed)), true, SoapOk,
       [](auto& response, auto&) { expectFullRecord(response); }},
      {"unknown and repeated elements", 200, businessResponse(elements(withUnknown)), true, SoapOk,
       [](auto& response, auto&) { expectFullRecord(response); }},
      {"other prefixes, a SOAP 1.2 envelope, a header", 200,
       "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Header><h:x xmlns:h=\"urn:h\"/></e:Header>"
       "<e:Body><q:BusAppServiceResponse xmlns:q=\"http://tempuri.org/\"><q:BusAppServiceResult>" +
           elements(kBusinessChildren, "q:") + "</q:BusAppServiceResult></q:BusAppServiceResponse></e:Body></e:Envelope>",
       true, SoapOk, [](auto& response, auto&) { expectFullRecord(response); }},
      {"elements of another namespace are not the service's", 200,
       servicetest::envelope("<BusAppServiceResponse xmlns=\"http://tempuri.org/\"><BusAppServiceResult>"
                             "<Company xmlns=\"urn:other\">X</Company><Company>Y</Company><TimeTake>1</TimeTake>"
                             "<MatchType>1</MatchType><MatchScore>1</MatchScore><MatchStatus>1</MatchStatus>"
                             "</BusAppServiceResult></BusAppServiceResponse>"),
       true, SoapOk,
       [](auto& response, auto&) {
         // The Company of the foreign namespace comes first. Since the first of repeated elements
         // wins, reading "Y" proves that the foreign one was not counted at all, rather than
         // overwritten later.
         ASSERT_NE(response.BusAppServiceResult, nullptr);
         EXPECT_STREQ(response.BusAppServiceResult->Company, "Y");
       }},
      {"no MatchStatus, strict", 200, businessResponse(elements(noStatus)), true, SoapOccurrenceError,
       [](auto&, auto& context) { EXPECT_NE(context.detail.find("ns1:MatchStatus"), std::string::npos); }},
      {"no MatchStatus, normal", 200, businessResponse(elements(noStatus)), false, SoapOk,
       [](auto& response, auto&) {
         // In normal mode a missing required element is no error: the flag stays false, and the
         // children that did arrive, such as MatchType 3, are still delivered.
         ASSERT_NE(response.BusAppServiceResult, nullptr);
         EXPECT_FALSE(response.BusAppServiceResult->MatchStatus);
         EXPECT_EQ(response.BusAppServiceResult->MatchType, 3);
       }},
      {"a number that is not one", 200,
       businessResponse(elements({{"TimeTake", "12x"}, {"MatchType", "1"}, {"MatchScore", "1"}, {"MatchStatus", "1"}})),
       false, SoapValueError, [](auto&, auto& context) { EXPECT_NE(context.detail.find("12x"), std::string::npos); }},
      {"an empty response", 200, servicetest::envelope("<BusAppServiceResponse xmlns=\"http://tempuri.org/\"/>"), true,
       SoapOk, [](auto& response, auto&) { EXPECT_EQ(response.BusAppServiceResult, nullptr); }},
      {"SOAP 1.1 fault", 200, kFault, true, SoapFault,
       [](auto& response, auto& context) {
         // A fault is recognised by the body, even under HTTP 200. No record is made, and the
         // fault's code and text go to the context, the code with its prefix as sent.
         EXPECT_EQ(response.BusAppServiceResult, nullptr);
         EXPECT_EQ(context.faultCode, "soap:Server");
         EXPECT_EQ(context.faultString, "Server was unable to process request.");
       }},
      {"HTTP 500 carrying a fault", 500, kFault, true, SoapFault,
       [](auto& response, auto& context) {
         // A fault in the body takes precedence over the HTTP error, so the result is SoapFault
         // and not SoapHttpError. The HTTP code is kept beside it in the context.
         EXPECT_EQ(response.BusAppServiceResult, nullptr);
         EXPECT_EQ(context.httpStatus, 500);
       }},
      {"HTTP 500 without a fault", 500, "<html>error</html>", true, SoapHttpError,
       [](auto&, auto& context) { EXPECT_EQ(context.httpStatus, 500); }},
      {"HTTP 404", 404, "<html>not found</html>", true, SoapHttpError,
       [](auto&, auto& context) { EXPECT_EQ(context.httpStatus, 404); }},
      {"another element in the body", 200, servicetest::envelope("<Other xmlns=\"http://tempuri.org/\"/>"), true,
       SoapTagMismatch, nullptr},
      {"not an envelope", 200, "<html><body>hello</body></html>", true, SoapTagMismatch, nullptr},
      {"malformed XML", 200, businessResponse("<Company>unclosed</BusAppServiceResult>"), true, SoapSyntaxError,
       nullptr},
      {"a document type with entities", 200,
       "<!DOCTYPE a [<!ENTITY x \"xxxxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;&x;&x;&x;&x;\">]>" +
           businessResponse("<Company>&y;</Company>"),
       true, SoapSyntaxError,
       [](auto& response, auto& context) {
         // With expansion, y would grow to eight times ten characters, 80 in all. The reply has to
         // be refused because of the document type itself, which the detail names, and no record
         // may come out of it.
         EXPECT_EQ(response.BusAppServiceResult, nullptr);
         EXPECT_NE(context.detail.find("document type"), std::string::npos);
       }},
      {"an external entity", 200,
       "<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + businessResponse("<Company>&x;</Company>"), true,
       SoapSyntaxError, nullptr},
      {"a reply over the size limit", 200, businessResponse("<Company>" + kBig + "</Company>"), true,
       SoapReplyTooLong,
       // Refused on its announced length, before any of it is read.
       [](auto&, auto& context) { EXPECT_NE(context.detail.find("announces"), std::string::npos); }},
  };
  // One server and one proxy go through the whole table, so a call must not inherit the error of
  // the one before. The strict case without MatchStatus fails, for instance, and the normal case
  // right after it has to return SoapOk on the same context.
  TestHttpServer server;
  std::string endpoint = servicetest::endpointOf(server);
  QEV_WSSoap proxy(endpoint.c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The answer has to be in place before the call, because the call sends its request and reads
    // the reply in one go.
    servicetest::answer(server, c.code, c.body);
    proxy.context->strictXml = c.strict;
    // The request merely points at the record, so the record is declared first and outlives it. A
    // fresh response for each case keeps the null checks from seeing a result of an earlier one.
    ns1__BusAppDataStruct record;
    _ns1__BusAppService request;
    request.dataStru = &record;
    _ns1__BusAppServiceResponse response;
    // The detail is printed just when the status differs, and then tells what the client objected
    // to.
    EXPECT_EQ(proxy.BusAppService(&request, &response), c.status) << proxy.context->detail;
    if (c.check) c.check(response, *proxy.context);
  }
  // As many requests as cases: a refused reply does not make the client ask again, and a case
  // cannot pass without having reached the server.
  EXPECT_EQ(server.requests().size(), std::size(cases));
}

// Sends the same five children in both orders through one strict proxy and expects equal values.
// City is not among them and has to stay null.
TEST(Replies, ConsumerRecordInReverseOrderReadsAsInTableOrder) {
  const Children children = {{"Rec_No", "5"}, {"FullName", "Ren\xc3\xa9 M\xc3\xbcller"}, {"OwnRent", "O"},
                             {"incomeInd", "B"}, {"PMB", "12"}};
  Children reversed(children.rbegin(), children.rend());
  TestHttpServer server;
  std::string endpoint = servicetest::endpointOf(server);
  QEV_WSSoap proxy(endpoint.c_str());
  proxy.context->strictXml = true;
  for (const Children* order : std::vector<const Children*>{&children, &reversed}) {
    servicetest::answer(server, 200,
                        servicetest::envelope("<ConsEnhanceServiceResponse xmlns=\"http://tempuri.org/\">"
                                              "<ConsEnhanceServiceResult>" +
                                              elements(*order) + "</ConsEnhanceServiceResult></ConsEnhanceServiceResponse>"));
    _ns1__ConsEnhanceService request;
    _ns1__ConsEnhanceServiceResponse response;
    // An ASSERT, because the lines below read through the result pointer, which a failed call need
    // not have set.
    ASSERT_EQ(proxy.ConsEnhanceService(&request, &response), SoapOk) << proxy.context->detail;
    const ns1__ConsEnhanceDataStruct* r = response.ConsEnhanceServiceResult;
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->Rec_No, "5");
    // Both accented letters shrink from two bytes to one: C3 A9 to E9, and C3 BC to FC. The escape
    // \xfc ends by itself before "ller", since "l" is not a hexadecimal digit.
    EXPECT_STREQ(r->FullName, "Ren\xe9 M\xfcller");
    EXPECT_STREQ(r->OwnRent, "O");
    EXPECT_STREQ(r->incomeInd, "B");
    EXPECT_STREQ(r->PMB, "12");
    EXPECT_EQ(r->City, nullptr);
  }
}

// Failures below the SOAP level. A reply that breaks off, a connection that yields nothing, and a
// certificate that does not fit have to be told apart by the returned status, and none may leave a
// record behind.
TEST(Replies, TransportFaultsHaveTheirOwnStatus) {
  TestHttpServer cut;
  cut.setRules(R"([{"path": "/QEV_WS/QEV_WS.asmx", "action": "cut"}])");
  TestHttpServer stalled;
  // Four seconds of silence against the client's timeout of 1000 ms set in the loop, so the client
  // gives up well before the server would go on. Bringing the two numbers close together would
  // make the case depend on timing.
  stalled.setRules(R"([{"path": "/QEV_WS/QEV_WS.asmx", "action": "stall", "seconds": 4}])");
  TestHttpServer untrusted(TestHttpServer::Tls::Untrusted);
  TestHttpServer otherHost(TestHttpServer::Tls::OtherHost);
  std::string refused = "http://127.0.0.1:" + std::to_string(testnet::refusedPort()) + servicetest::kPath;
  // The detail is a text that has to occur somewhere in the context's detail, not the full
  // message.
  struct Case {
    const char* name;
    std::string endpoint;
    int status;
    const char* detail;
  } cases[] = {
      {"a reply cut short", servicetest::endpointOf(cut), SoapEndOfFile, ""},
      {"a refused connection", refused, SoapTransportError, ""},
      {"a server that does not answer", servicetest::endpointOf(stalled), SoapTransportError, ""},
      {"an untrusted certificate", servicetest::endpointOf(untrusted), SoapCertificateError, ""},
      {"a certificate for another host", servicetest::endpointOf(otherHost), SoapCertificateError, ""},
      {"plain http to another machine", "http://192.0.2.1/QEV_WS/QEV_WS.asmx", SoapTransportError, "https"},
      {"an address with credentials", "https://user:pw@127.0.0.1/QEV_WS/QEV_WS.asmx", SoapTransportError, ""},
      {"another scheme", "ftp://127.0.0.1/QEV_WS/QEV_WS.asmx", SoapTransportError, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The endpoint is handed over at construction, so each case needs a proxy of its own, with
    // trust store and timeout set anew.
    QEV_WSSoap proxy(c.endpoint.c_str());
    // With the test authority in the trust store, the untrusted server is turned down although the
    // client has something to check certificates against.
    proxy.context->trustStore = testnet::certificates().trustedCa;
    proxy.context->timeoutMs = 1000;
    _ns1__BusAppService request;
    _ns1__BusAppServiceResponse response;
    EXPECT_EQ(proxy.BusAppService(&request, &response), c.status) << proxy.context->detail;
    // For plain http to another machine the detail has to mention https. That tells a refusal
    // because of the scheme from a mere failure to connect, as both return SoapTransportError.
    EXPECT_NE(proxy.context->detail.find(c.detail), std::string::npos) << proxy.context->detail;
    EXPECT_EQ(response.BusAppServiceResult, nullptr);
  }
  // The certificate has to be judged before anything is sent: the request carries the record's
  // data, and it must not reach a server that fails the check.
  EXPECT_TRUE(untrusted.requests().empty());
}

// Makes the business call through the holder class, whose own members serve as request, record and
// response. The first reply gives status zero and true; the second, a fault under HTTP 500, gives
// false.
TEST(Replies, HolderBusinessCallOverTlsAnswersTrueOnlyForStatusZero) {
  TestHttpServer server(TestHttpServer::Tls::Good);
  std::string endpoint = servicetest::endpointOf(server);
  EnhancementServiceClient client(endpoint.c_str());
  ASSERT_NE(client.m_pProxy, nullptr);
  client.m_pProxy->context->trustStore = testnet::certificates().trustedCa;
  client.m_nServiceType = 4;
  // The field is a plain char pointer, hence the cast. The literal outlives both calls, but
  // nothing may write through this pointer.
  client.m_pBusAppDataStruct->Company = const_cast<char*>("Quillon");

  servicetest::answer(server, 200, businessResponse(elements(kBusinessChildren)));
  EXPECT_TRUE(client.BusAppService()) << client.m_pProxy->context->detail;
  expectFullRecord(*client.m_pBusAppServiceResponse);
  // After the call the request object is tied to the context of the proxy that sent it.
  EXPECT_EQ(client.m_pBusAppService->soap, client.m_pProxy->context);

  servicetest::answer(server, 500, kFault);
  // The second call reuses the response object of the first and the test clears nothing in
  // between. The null result below therefore shows that a failed call does not leave the earlier
  // record to be taken for a new one.
  EXPECT_FALSE(client.BusAppService());
  EXPECT_EQ(client.m_pBusAppServiceResponse->BusAppServiceResult, nullptr);

  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NE(requests[0].postedBody.find("<ns1:Company>Quillon</ns1:Company>"), std::string::npos);
  // The 4 set as m_nServiceType above has travelled into the request's servType.
  EXPECT_NE(requests[0].postedBody.find("<ns1:servType>4</ns1:servType>"), std::string::npos);
}
