// The requests the client writes, judged by xmllint against the service's schema, as the
// server received them, and the exact form of the smallest one.
#include <gtest/gtest.h>

#include <string>

#include "QEV_WSStubs.h"
#include "ServiceTestSupport.h"
#include "SoapEnvelope.h"

using testnet::TestHttpServer;

namespace {

// The request as the stubs write it, captured without a connection.
std::string written(SoapContext* context, const SoapObject& request, const char* tag) {
  // The sink given to BeginSend collects the pieces instead of a connection. It refers to this
  // local text, so it serves this one message, and the next call begins with a sink of its own.
  // The start and end calls have to nest around Put as they do here, or the text is no well-formed
  // envelope.
  std::string out;
  context->BeginSend([&out](const char* data, size_t size) {
    out.append(data, size);
    return true;
  });
  SoapSendEnvelopeStart(context);
  SoapSendBodyStart(context);
  request.Put(context, tag);
  SoapSendBodyEnd(context);
  SoapSendEnvelopeEnd(context);
  return out;
}

}  // namespace

// Null pointers are left out of the message, while the numbers and the flag are held by value and
// have no null state. That is why TimeTake, MatchType, MatchScore and MatchStatus appear even in
// an untouched record, with 0 and false.
TEST(Requests, AllNullBusinessRecordWritesOnlyTheFourRequiredElements) {
  QEV_WSSoap proxy;
  ns1__BusAppDataStruct record;
  _ns1__BusAppService request;
  request.dataStru = &record;
  request.servType = 7;
  std::string text = written(proxy.context, request, "ns1:BusAppService");
  EXPECT_NE(text.find("<SOAP-ENV:Body><ns1:BusAppService><ns1:dataStru><ns1:TimeTake>0</ns1:TimeTake>"
                      "<ns1:MatchType>0</ns1:MatchType><ns1:MatchScore>0</ns1:MatchScore>"
                      "<ns1:MatchStatus>false</ns1:MatchStatus></ns1:dataStru><ns1:servType>7</ns1:servType>"
                      "</ns1:BusAppService></SOAP-ENV:Body></SOAP-ENV:Envelope>"),
            std::string::npos)
      << text;
  EXPECT_EQ(servicetest::schemaErrors(text), "");

  // A null record writes no child at all.
  _ns1__ConsEnhanceService empty;
  EXPECT_NE(written(proxy.context, empty, "ns1:ConsEnhanceService").find("<ns1:ConsEnhanceService></ns1:ConsEnhanceService>"),
            std::string::npos);
}

TEST(Requests, TextsTravelAsEscapedUtf8AndNumbersInFull) {
  QEV_WSSoap proxy;
  ns1__BusAppDataStruct record;
  // Each character stands for one rule, as the expected text below shows. The byte E9 becomes C3
  // A9, quotes stay as they are within element text, and &, < and > are escaped. The carriage
  // return is written as &#13;, since an XML parser would turn a bare one into a line feed. The
  // byte 01 is not allowed in XML 1.0 and becomes a question mark.
  record.Company = const_cast<char*>("Caf\xe9 \"A&B\" <Co>\r\n\x01");
  // 0.1 has no exact binary form. The writer has to find the short text 0.1 and not spell out the
  // digits of the nearest double.
  record.MatchScore = 0.1;
  // The smallest 32-bit value, written as a difference because 2147483648 does not fit an int and
  // so cannot simply be negated.
  record.MatchType = -2147483647 - 1;
  _ns1__ClearBusAppDataStruct request;
  request.dataStru = &record;
  std::string text = written(proxy.context, request, "ns1:ClearBusAppDataStruct");
  EXPECT_NE(text.find("<ns1:Company>Caf\xc3\xa9 \"A&amp;B\" &lt;Co&gt;&#13;\n?</ns1:Company>"), std::string::npos) << text;
  EXPECT_NE(text.find("<ns1:MatchScore>0.1</ns1:MatchScore>"), std::string::npos);
  EXPECT_NE(text.find("<ns1:MatchType>-2147483648</ns1:MatchType>"), std::string::npos);
  EXPECT_EQ(servicetest::schemaErrors(text), "");
}

// Two records serve four requests, the business one for both business operations and the consumer
// one for the other two. The calls run in the order of the actions array, so that requests[i]
// belongs to actions[i].
TEST(Requests, EveryOperationPostsASchemaValidRequestWithItsAction) {
  TestHttpServer server;
  servicetest::answer(server, 200, "not read");
  std::string endpoint = servicetest::endpointOf(server);
  QEV_WSSoap proxy(endpoint.c_str());

  // The requests below hold pointers to these records, which therefore have to live until the last
  // call is done.
  ns1__BusAppDataStruct business;
  business.Rec_No = const_cast<char*>("1");
  business.Company = const_cast<char*>("Quillon & Sons");
  business.NAICS_Desc = const_cast<char*>("");
  business.TimeTake = 12;
  business.MatchScore = 99.5;
  business.MatchStatus = true;
  ns1__ConsEnhanceDataStruct consumer;
  consumer.Rec_No = const_cast<char*>("2");
  consumer.FullName = const_cast<char*>("Ren\xe9 M\xfcller");
  consumer.PMB = const_cast<char*>("12");

  _ns1__BusAppService busApp;
  busApp.dataStru = &business;
  busApp.servType = 3;
  _ns1__ConsEnhanceService consEnhance;
  consEnhance.dataStru = &consumer;
  _ns1__ClearBusAppDataStruct clearBusApp;
  clearBusApp.dataStru = &business;
  _ns1__ClearConsEnhanceDataStruct clearConsEnhance;
  clearConsEnhance.dataStru = &consumer;

  // No response object: each call sends its request and reads nothing (the reply would not parse).
  EXPECT_EQ(proxy.BusAppService(&busApp, nullptr), SoapOk);
  EXPECT_EQ(proxy.ConsEnhanceService(&consEnhance, nullptr), SoapOk);
  EXPECT_EQ(proxy.ClearBusAppDataStruct(&clearBusApp, nullptr), SoapOk);
  EXPECT_EQ(proxy.ClearConsEnhanceDataStruct(&clearConsEnhance, nullptr), SoapOk);

  const char* actions[] = {"BusAppService", "ConsEnhanceService", "ClearBusAppDataStruct", "ClearConsEnhanceDataStruct"};
  auto requests = server.requests();
  // Ends the test if a request is missing, because the loop below indexes four of them.
  ASSERT_EQ(requests.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(actions[i]);
    const auto& r = requests[i];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, servicetest::kPath);
    // The header value is the target namespace followed by the operation's name, with the double
    // quotes being part of the value.
    EXPECT_EQ(r.soapAction, std::string("\"") + servicetest::kTarget + actions[i] + "\"");
    EXPECT_EQ(r.contentType, "text/xml; charset=utf-8");
    // The length has to be counted after escaping and conversion: "&" grows to five bytes and E9
    // to two. A count of the original characters would announce too little.
    EXPECT_EQ(r.announcedLength, std::to_string(r.bodyLength));
    EXPECT_EQ(r.postedBody.find("xsi:type"), std::string::npos);
    // Null fields are left out, not marked as nil. The search covers the whole body, so the test
    // data must not contain these three letters either.
    EXPECT_EQ(r.postedBody.find("nil"), std::string::npos);
    // Both records set Rec_No, so it has to follow the opening of dataStru directly, as the first
    // child.
    EXPECT_NE(r.postedBody.find(std::string("<ns1:") + actions[i] + "><ns1:dataStru><ns1:Rec_No>"), std::string::npos);
    EXPECT_EQ(servicetest::schemaErrors(r.postedBody), "");
  }
  EXPECT_NE(requests[0].postedBody.find("<ns1:NAICS_Desc></ns1:NAICS_Desc><ns1:TimeTake>12</ns1:TimeTake>"),
            std::string::npos);
  EXPECT_NE(requests[0].postedBody.find("<ns1:servType>3</ns1:servType>"), std::string::npos);
}

TEST(Requests, NullEndpointPostsToTheServicePathOfTheConfiguredAddress) {
  TestHttpServer server;
  servicetest::answer(server, 200, "");
  QEV_WSSoap proxy;
  EXPECT_EQ(proxy.context->DefaultEndpoint(), "http://localhost/QEV_WS/QEV_WS.asmx");
  // Set after the proxy was made and still effective, so a proxy without an endpoint works out its
  // address at the time of the call, from this value and the fixed service path.
  proxy.context->serviceAddress = server.origin();
  _ns1__BusAppService request;
  EXPECT_EQ(proxy.BusAppService(&request, nullptr), SoapOk);
  // A stub given its own action sends that one.
  EXPECT_EQ(SoapCallBusAppService(proxy.context, nullptr, "urn:other", &request, nullptr), SoapOk);
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/QEV_WS/QEV_WS.asmx");
  EXPECT_EQ(requests[0].soapAction, "\"http://tempuri.org/BusAppService\"");
  EXPECT_EQ(requests[1].soapAction, "\"urn:other\"");
}

// The status is the same for the four operations, with or without a response object. It comes back
// before any connection is made, as the server's empty request list shows.
TEST(Requests, AProxyWithoutAContextAnswers15AndSendsNothing) {
  TestHttpServer server;
  std::string endpoint = servicetest::endpointOf(server);
  QEV_WSSoap proxy(endpoint.c_str());
  delete proxy.context;
  // The proxy recognises a missing context by the null pointer. After the delete alone it would go
  // on using freed memory.
  proxy.context = nullptr;
  _ns1__BusAppService busApp;
  _ns1__BusAppServiceResponse busAppResponse;
  _ns1__ConsEnhanceService consEnhance;
  _ns1__ClearBusAppDataStruct clearBusApp;
  _ns1__ClearConsEnhanceDataStruct clearConsEnhance;
  EXPECT_EQ(proxy.BusAppService(&busApp, &busAppResponse), 15);
  EXPECT_EQ(proxy.ConsEnhanceService(&consEnhance, nullptr), 15);
  EXPECT_EQ(proxy.ClearBusAppDataStruct(&clearBusApp, nullptr), 15);
  EXPECT_EQ(proxy.ClearConsEnhanceDataStruct(&clearConsEnhance, nullptr), 15);
  EXPECT_TRUE(server.requests().empty());
}

TEST(Types, DispatchMakesReadsAndWritesEachClassByItsSchemaName) {
  QEV_WSSoap proxy;
  SoapContext* context = proxy.context;
  EXPECT_STREQ(SoapTypeName(SoapTypeBoolean), "xsd:boolean");
  EXPECT_STREQ(SoapTypeName(SoapTypeByte), "xsd:byte");
  EXPECT_EQ(SoapNewObject(SoapTypeInt), nullptr);  // a value type is no class
  // Relies on the class types being numbered without gaps between these two. A class added inside
  // the range is covered by itself, provided it has a name that leads back to its number and can
  // be created.
  for (int type = SoapTypeBusAppDataStruct; type <= SoapTypeClearConsEnhanceDataStructResponse; ++type) {
    SCOPED_TRACE(SoapTypeName(type));
    EXPECT_EQ(SoapTypeOfName(SoapTypeName(type)), type);
    SoapObject* object = SoapNewObject(type);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->SoapType(), type);
    // What SoapNewObject makes belongs to the caller, who gives it back here.
    SoapDeleteObject(object);
  }

  // The reply is set by hand, as if received, and has to be parsed before SoapGetElement can look
  // into it. Its default namespace is the one behind ns1, so the unprefixed r is found as "ns1:r".
  context->reply = "<r xmlns='http://tempuri.org/'><FullName>Ann</FullName><PMB>7</PMB></r>";
  ASSERT_EQ(context->ParseReply(), SoapOk);
  auto* record =
      static_cast<ns1__ConsEnhanceDataStruct*>(SoapGetElement(context, "ns1:ConsEnhanceDataStruct", "ns1:r"));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->soap, context);
  EXPECT_STREQ(record->FullName, "Ann");
  EXPECT_STREQ(record->PMB, "7");
  std::string out;
  context->BeginSend([&out](const char* data, size_t size) {
    out.append(data, size);
    return true;
  });
  EXPECT_EQ(SoapPutElement(context, record, "ns1:r"), SoapOk);
  // No envelope end follows here to complete the message, so whatever is still buffered has to be
  // pushed to the sink before the text is compared.
  context->Flush();
  EXPECT_EQ(out, "<ns1:r><ns1:FullName>Ann</ns1:FullName><ns1:PMB>7</ns1:PMB></ns1:r>");

  // A type name that is not known gives null, and the reason is left in the context's error.
  EXPECT_EQ(SoapGetElement(context, "ns1:NoSuchType", "ns1:r"), nullptr);
  EXPECT_EQ(context->error, SoapTagMismatch);
}
