/*
 * Carries the state of one SOAP exchange from the first byte written to the last text read. The
 * output helpers escape their text and hand it to Send, which either counts it or buffers it for
 * the sink. ParseReply turns the received bytes into a libxml2 tree, and Matches, TextOf and IsNil
 * read that tree through the namespace table. BeginMessage comes first, then BeginCount or
 * BeginSend before output, and a last Flush after it. The first error of a message stays and stops
 * further sending.
 */
#include "SoapContext.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <cstring>
#include <mutex>

#include "EnhancementServiceSettings.h"
#include "QEV_WSTypes.h"
#include "SoapObject.h"
#include "stringapi.h"
#include "wininet.h"

namespace {

// Whether `text` matches `pattern`, where '*' stands for any run of characters.
bool wildcardMatch(const char* pattern, const char* text) {
  // A mismatch goes back to the last '*' and lets it swallow one more character. With "a*c"
  // against "abcc", the 'c' first fails on 'b', then matches the third character; the pattern is
  // then used up with text left, so the star takes that character too and the last 'c' matches.
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*text) {
    if (*pattern == '*') {
      star = pattern++;
      resume = text;
    } else if (*pattern == *text) {
      ++pattern;
      ++text;
    } else if (star) {
      pattern = star + 1;
      text = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == '\0';
}

// A carriage return goes out as a character reference because an XML parser turns a literal one
// into a line feed. Quotes need escaping only inside an attribute.
void escapeInto(std::string& out, std::string_view utf8, bool attribute) {
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      case '\r': out += "&#13;"; break;
      // The cast keeps UTF-8 bytes from 0x80 up out of the test: where char is signed they are
      // negative and would all become '?'.
      default:
        // XML 1.0 cannot carry the other control characters at all.
        out += static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' ? '?' : c;
    }
  }
}

// A document type declaration would bring entity declarations: the parse stops at once.
void refuseDoctype(void* parser, const xmlChar*, const xmlChar*, const xmlChar*) {
  // libxml2 passes the parser context as the callback's user data; its _private points at the
  // sawDoctype flag of ParseReply, which picks the error text by it.
  auto* context = static_cast<xmlParserCtxtPtr>(parser);
  *static_cast<bool*>(context->_private) = true;
  xmlStopParser(context);
}

// The fill level that triggers a flush, not a limit on block size: a single 20000-byte text
// reaches the sink in one call.
constexpr size_t kSendBlock = 16384;

}  // namespace

SoapContext::SoapContext() {
  // The libxml2 set-up is process-wide, so it runs once even when several threads create contexts
  // at the same time.
  static std::once_flag once;
  std::call_once(once, [] { xmlInitParser(); });
  EnhancementServiceSettings settings = EnhancementServiceSettings::Load();
  serviceAddress = settings.serviceAddress;
  targetNamespace = settings.targetNamespace;
  trustStore = settings.trustStore;
  timeoutMs = settings.timeoutMs;
}

SoapContext::~SoapContext() {
  CloseConnection();
  DeleteObjects();
  FreeTemporaryData();
}

// Returns the error that is kept, which may differ from `status`. When a sink refuses bytes after
// recording its own precise error, the general message Flush adds afterwards is dropped here.
int SoapContext::Fail(int status, const std::string& why) {
  if (error == SoapOk) {
    error = status;
    detail = why;
  }
  return error;
}

int SoapContext::Replace(int status, const std::string& why) {
  error = SoapOk;
  return Fail(status, why);
}

// Objects and texts from earlier replies survive this call; DeleteObjects and FreeTemporaryData
// release them. `element` is cleared along with the tree because it points into it.
void SoapContext::BeginMessage() {
  error = SoapOk;
  httpStatus = 0;
  faultCode.clear();
  faultString.clear();
  detail.clear();
  reply.clear();
  element = nullptr;
  if (document_) xmlFreeDoc(document_);
  document_ = nullptr;
}

std::string SoapContext::NamespaceOf(const std::string& prefix) const {
  for (const SoapNamespace& entry : namespaces)
    if (entry.prefix == prefix) return entry.written;
  return std::string();
}

std::string SoapContext::DefaultEndpoint() const {
  std::string address = serviceAddress;
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address + EnhancementServiceSettings::kServicePath;
}

void SoapContext::BeginCount() {
  counting = true;
  count = 0;
  pending_.clear();
}

void SoapContext::BeginSend(std::function<bool(const char*, size_t)> to) {
  counting = false;
  count = 0;
  pending_.clear();
  sink = std::move(to);
}

void SoapContext::Send(std::string_view bytes) {
  // Counted before the early return, so a counting pass and a sending pass over the same message
  // reach the same total, which SoapHttpPost compares.
  count += bytes.size();
  if (counting || error) return;
  pending_.append(bytes);
  if (pending_.size() >= kSendBlock) Flush();
}

// Send calls this only once a block is full, so the writer must call it at the end for the
// remainder. While counting it succeeds without touching the sink.
bool SoapContext::Flush() {
  if (counting || error) return !error;
  if (!pending_.empty() && (!sink || !sink(pending_.data(), pending_.size()))) {
    Fail(SoapTransportError, "the request could not be sent");
    return false;
  }
  pending_.clear();
  return true;
}

void SoapContext::SendStartTag(const char* tag, const std::string& attributes) {
  std::string text = "<";
  text += tag;
  text += attributes;
  text += '>';
  Send(text);
}

void SoapContext::SendEndTag(const char* tag) {
  std::string text = "</";
  text += tag;
  text += '>';
  Send(text);
}

void SoapContext::SendText(const char* text) {
  std::string escaped;
  // Converts before escaping. SendElement skips the conversion, so its value must already be
  // UTF-8; the ASCII numbers and booleans of the element writer are.
  escapeInto(escaped, win32::utf8From1252(text), false);
  Send(escaped);
}

void SoapContext::SendElement(const char* tag, std::string_view value) {
  SendStartTag(tag);
  std::string escaped;
  escapeInto(escaped, value, false);
  Send(escaped);
  SendEndTag(tag);
}

std::string SoapAttribute(const char* name, const std::string& value) {
  std::string text = " ";
  text += name;
  text += "=\"";
  escapeInto(text, value, true);
  return text + "\"";
}

int SoapContext::ParseReply() {
  if (document_) xmlFreeDoc(document_);
  document_ = nullptr;
  element = nullptr;
  // libxml2 takes the size as an int, so maxReplyLength has to stay below 2 GiB if a caller raises
  // it.
  xmlParserCtxtPtr parser = xmlCreateMemoryParserCtxt(reply.data(), static_cast<int>(reply.size()));
  if (!parser) return Fail(SoapOutOfMemory, "no parser for the reply");
  bool sawDoctype = false;
  parser->_private = &sawDoctype;
  // The last two options only keep libxml2 from printing its messages; the text is still in
  // lastError for `why` below.
  xmlCtxtUseOptions(parser, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  // Set after the options so that this handler is the one in force. libxml2 calls it on meeting
  // the DOCTYPE, before it reads the declarations inside.
  parser->sax->internalSubset = refuseDoctype;
  parser->sax->externalSubset = nullptr;
  xmlParseDocument(parser);
  bool wellFormed = parser->wellFormed && !sawDoctype;
  // Copied into a string now, because lastError belongs to the parser and goes away with it.
  std::string why = sawDoctype ? "the reply carries a document type declaration"
                               : parser->lastError.message ? parser->lastError.message : "the reply is not XML";
  while (!why.empty() && why.back() == '\n') why.pop_back();
  // xmlFreeParserCtxt does not free the tree, so it is taken over here. Even a malformed reply can
  // leave a partial tree, which is freed before the failure is returned.
  xmlDocPtr document = parser->myDoc;
  parser->myDoc = nullptr;
  xmlFreeParserCtxt(parser);
  if (!wellFormed || !document) {
    if (document) xmlFreeDoc(document);
    return Fail(SoapSyntaxError, why);
  }
  document_ = document;
  element = xmlDocGetRootElement(document_);
  return SoapOk;
}

// The prefix in `qualifiedName` is looked up in the context's table, while the prefix used in the
// reply plays no part: only the namespace address and the local name count.
bool SoapContext::Matches(const xmlNode* node, const char* qualifiedName) const {
  if (!node || node->type != XML_ELEMENT_NODE) return false;
  const char* colon = strchr(qualifiedName, ':');
  const char* local = colon ? colon + 1 : qualifiedName;
  if (strcmp(reinterpret_cast<const char*>(node->name), local) != 0) return false;
  if (!colon) return !node->ns || !node->ns->href || !*node->ns->href;
  return NamespaceAccepted(node->ns, std::string(qualifiedName, colon));
}

bool SoapContext::NamespaceAccepted(const xmlNs* ns, const std::string& prefix) const {
  if (!ns || !ns->href) return false;
  const char* href = reinterpret_cast<const char*>(ns->href);
  // The first entry with the prefix decides; a later entry with the same prefix is not consulted.
  for (const SoapNamespace& entry : namespaces)
    if (entry.prefix == prefix)
      return entry.written == href || (!entry.accepted.empty() && wildcardMatch(entry.accepted.c_str(), href));
  return false;
}

char* SoapContext::TextOf(const xmlNode* node) {
  std::string utf8;
  // A text can be split over several nodes, for example around a comment or a CDATA section, so
  // the pieces are joined. An empty element gives an empty text, not null.
  for (const xmlNode* child = node->children; child; child = child->next) {
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
      if (child->content) utf8 += reinterpret_cast<const char*>(child->content);
    } else if (child->type == XML_ELEMENT_NODE) {
      Fail(SoapValueError, std::string(reinterpret_cast<const char*>(node->name)) + " holds elements, not a text");
      return nullptr;
    }
  }
  return KeepText(win32::utf8To1252(utf8));
}

bool SoapContext::IsNil(const xmlNode* node) const {
  for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
    if (strcmp(reinterpret_cast<const char*>(attribute->name), "nil") != 0 || !NamespaceAccepted(attribute->ns, "xsi"))
      continue;
    // libxml2 keeps an attribute's value in a child text node, and xsi:nil="" has none; that
    // counts as false.
    const xmlNode* value = attribute->children;
    const char* text = value && value->content ? reinterpret_cast<const char*>(value->content) : "";
    return strcmp(text, "true") == 0 || strcmp(text, "1") == 0;
  }
  return false;
}

// The returned pointer is borrowed and stays valid while objects_ grows, since only the owning
// pointers move. Defaults are set before anyone reads into the object, so members without an
// element in the reply hold null, 0 or false.
SoapObject* SoapContext::Instantiate(int type) {
  std::unique_ptr<SoapObject> object(SoapNewObject(type));
  if (!object) {
    Fail(SoapOutOfMemory, "no memory for a message object");
    return nullptr;
  }
  object->SetDefaults(this);
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

char* SoapContext::KeepText(const std::string& text) {
  // The nothrow form turns a failed allocation into SoapOutOfMemory instead of an exception; the
  // extra byte holds the terminating zero.
  std::unique_ptr<char[]> copy(new (std::nothrow) char[text.size() + 1]);
  if (!copy) {
    Fail(SoapOutOfMemory, "no memory for a text of the reply");
    return nullptr;
  }
  memcpy(copy.get(), text.c_str(), text.size() + 1);
  texts_.push_back(std::move(copy));
  return texts_.back().get();
}

void SoapContext::DeleteObjects() { objects_.clear(); }

// Invalidates the pointers that KeepText and TextOf returned, so message objects still in use lose
// their texts.
void SoapContext::FreeTemporaryData() {
  texts_.clear();
  reply.clear();
  reply.shrink_to_fit();
  element = nullptr;
  if (document_) xmlFreeDoc(document_);
  document_ = nullptr;
}

void SoapContext::CloseConnection() {
  // Closes from the innermost handle outwards, as the request hangs on the connection and the
  // connection on the session. Nulling each one makes a repeated call do nothing.
  for (HINTERNET* handle : {&request, &connection, &session}) {
    if (*handle) InternetCloseHandle(*handle);
    *handle = nullptr;
  }
}
