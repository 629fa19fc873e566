// SoapContext: the runtime context of the data-enhancement web-service client, a small SOAP 1.1
// runtime of its own on libxml2 and the internet layer. It holds what one exchange needs:
// - its settings (the service's address and target namespace, the trust store, the time-out,
//   the largest reply it reads) and its modes (literal encoding, strict XML);
// - the namespace table that element names are matched against;
// - the output of a message, counted first (the content length) and then streamed out;
// - the reply, parsed once into a tree that the readers walk by namespace and local name;
// - everything the readers allocate (texts and message objects), freed with the context;
// - the outcome of the last call: status, HTTP status, fault code and text, a detail text.
// Not here: SOAP encoding (multi-reference graphs, arrays), headers with content, attachments,
// keep-alive between calls, SOAP 1.2 requests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SoapStatus.h"
#include "windows.h"

typedef void* HINTERNET;
struct _xmlDoc;
struct _xmlNode;
struct _xmlNs;

class SoapObject;

// One prefix of the namespace table: the namespace written, and a pattern ('*' stands for any
// run of characters) that is also taken on input; an empty pattern accepts nothing else.
struct SoapNamespace {
  std::string prefix;
  std::string written;
  std::string accepted;
};

class SoapContext {
 public:
  // Reads the settings (EnhancementServiceSettings); no namespace table yet.
  SoapContext();
  ~SoapContext();
  SoapContext(const SoapContext&) = delete;
  SoapContext& operator=(const SoapContext&) = delete;

  // Settings and modes; a caller may change them before a call.
  std::string serviceAddress;   // "scheme://host[:port]" of the default endpoint
  std::string targetNamespace;  // the namespace of prefix ns1 when the table is installed
  std::string trustStore;       // empty: the system's
  DWORD timeoutMs = 30000;
  size_t maxReplyLength = 1024 * 1024;
  bool strictXml = false;       // a missing required element fails the read
  std::string encodingStyle;    // empty: literal
  std::vector<SoapNamespace> namespaces;

  // Outcome of the last call.
  int error = SoapOk;
  long httpStatus = 0;
  std::string faultCode, faultString;
  std::string detail;  // what failed, for a message

  // Sets the error (the first one of a message stays) and its detail; returns the error.
  int Fail(int status, const std::string& why);
  // Sets the error whatever came before: a later step knows better what went wrong.
  int Replace(int status, const std::string& why);
  // Clears the outcome and the last reply for a new message.
  void BeginMessage();
  // The namespace written for a prefix; empty when the table has none.
  std::string NamespaceOf(const std::string& prefix) const;
  // The default endpoint: the service address and the service's path.
  std::string DefaultEndpoint() const;

  // Output. Counting only counts; otherwise every byte goes to the sink.
  bool counting = false;
  uint64_t count = 0;
  std::function<bool(const char* data, size_t size)> sink;
  void BeginCount();
  void BeginSend(std::function<bool(const char* data, size_t size)> to);
  void Send(std::string_view bytes);
  // Sends what is buffered; false when the sink refused it.
  bool Flush();
  void SendStartTag(const char* tag, const std::string& attributes = std::string());
  void SendEndTag(const char* tag);
  // A 1252 text as UTF-8 character data.
  void SendText(const char* text);
  void SendElement(const char* tag, std::string_view value);

  // Input. `element` is the element the next reader reads.
  std::string reply;
  _xmlNode* element = nullptr;
  // Parses `reply` without DTDs, entities or network access; SoapSyntaxError when it cannot.
  int ParseReply();
  // Whether a node is the element "prefix:local" of the table (a name without a prefix: an
  // element in no namespace).
  bool Matches(const _xmlNode* node, const char* qualifiedName) const;
  bool NamespaceAccepted(const _xmlNs* ns, const std::string& prefix) const;
  // The text of an element as a 1252 text owned by the context; null with SoapValueError when
  // the element holds elements.
  char* TextOf(const _xmlNode* node);
  // Whether an element carries xsi:nil="true".
  bool IsNil(const _xmlNode* node) const;

  // Objects and texts the readers make belong to the context.
  SoapObject* Instantiate(int type);
  char* KeepText(const std::string& text);
  void DeleteObjects();
  void FreeTemporaryData();

  // The connection of the current call.
  HINTERNET session = nullptr, connection = nullptr, request = nullptr;
  void CloseConnection();

 private:
  std::string pending_;
  std::vector<std::unique_ptr<SoapObject>> objects_;
  std::vector<std::unique_ptr<char[]>> texts_;
  _xmlDoc* document_ = nullptr;
};

// ` name="value"`, the value escaped for an attribute.
std::string SoapAttribute(const char* name, const std::string& value);
