// What the client tests share: the test server answering the service's path, replies built as
// envelopes, and the schema check of a request by xmllint.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "QEV_WSSoap.h"
#include "test_http_server.h"

namespace servicetest {

// Every test process reads and writes a registry of its own, made before any test runs, so
// that the settings one case writes never reach another (nor the defaults the others expect).
inline const bool kOwnRegistry = [] {
  setenv("VANTREL_REGISTRY", testnet::makeTemporaryFolder("registry").c_str(), 1);
  return true;
}();

constexpr const char kPath[] = "/QEV_WS/QEV_WS.asmx";
constexpr const char kSoap11[] = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char kTarget[] = "http://tempuri.org/";

// A reply envelope around `body`.
inline std::string envelope(const std::string& body, const std::string& envelopeNamespace = kSoap11) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"" + envelopeNamespace +
         "\"><soap:Body>" + body + "</soap:Body></soap:Envelope>";
}

inline std::string jsonText(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x80) {
      char escaped[8];
      snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// The server answers the service's path with this status and body (bytes taken as Latin-1,
// so UTF-8 goes through byte for byte).
inline void answer(testnet::TestHttpServer& server, int code, const std::string& body) {
  server.setRules("[{\"method\": \"POST\", \"path\": \"" + std::string(kPath) +
                  "\", \"action\": \"status\", \"code\": " + std::to_string(code) + ", \"body\": " + jsonText(body) +
                  ", \"headers\": {\"Content-Type\": \"text/xml; charset=utf-8\"}}]");
}

inline std::string endpointOf(const testnet::TestHttpServer& server) { return server.origin() + kPath; }

// xmllint's verdict on a request against the service's schema: empty when it validates.
inline std::string schemaErrors(const std::string& document) {
  static const std::string folder = testnet::makeTemporaryFolder("requests");
  static int serial = 0;
  std::string file = folder + "/request" + std::to_string(++serial) + ".xml";
  testnet::writeWholeFile(file, document);
  std::string report = file + ".report";
  std::string command = "xmllint --noout --schema '" + std::string(VANTREL_TEST_DATA) + "/QEV_WS.xsd' '" + file +
                        "' >'" + report + "' 2>&1";
  int result = system(command.c_str());
  if (result == 0) return std::string();
  std::string text = testnet::readWholeFile(report);
  return text.empty() ? "xmllint did not run (is the libxml2-utils package installed?)" : text;
}

}  // namespace servicetest
