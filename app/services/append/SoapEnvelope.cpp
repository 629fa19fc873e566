/*
 * Wraps a message in its SOAP envelope and unwraps the reply. Writing must go envelope start, body
 * start, message, body end, envelope end, and the same sequence serves both the counting and the
 * sending pass. On the way back SoapReceiveEnvelope parses the reply and leaves context->element
 * on the Body's content, where either a message reader or SoapReceiveFault carries on.
 */
#include "SoapEnvelope.h"

#include <libxml/tree.h>

#include <string>

#include "stringapi.h"
#include "TextKit.h"

namespace {

// May return `node` itself; it steps over the white space and comments between elements. Null in
// gives null out.
xmlNode* firstElement(xmlNode* node) {
  while (node && node->type != XML_ELEMENT_NODE) node = node->next;
  return node;
}

xmlNode* nextElement(xmlNode* node) { return firstElement(node ? node->next : nullptr); }

// Looks at direct children only, and the first match wins.
xmlNode* childNamed(SoapContext* context, xmlNode* parent, const char* qualifiedName) {
  for (xmlNode* child = firstElement(parent->children); child; child = nextElement(child))
    if (context->Matches(child, qualifiedName)) return child;
  return nullptr;
}

// The text of a child element, or an empty text.
std::string childText(SoapContext* context, xmlNode* parent, const char* qualifiedName) {
  xmlNode* child = childNamed(context, parent, qualifiedName);
  if (!child) return std::string();
  // libxml2 returns an allocated copy, which has to go back through xmlFree.
  xmlChar* content = xmlNodeGetContent(child);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return win32::utf8To1252(textkit::Trimmed(text, textkit::kXmlWhiteSpace));
}

}  // namespace

void SoapSendEnvelopeStart(SoapContext* context) {
  context->Send("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  std::string attributes;
  // The tags are written with fixed prefixes, so the table must be installed by now and hold
  // SOAP-ENV; otherwise the envelope would use an undeclared prefix.
  for (const SoapNamespace& entry : context->namespaces)
    attributes += SoapAttribute(("xmlns:" + entry.prefix).c_str(), entry.written);
  if (!context->encodingStyle.empty()) attributes += SoapAttribute("SOAP-ENV:encodingStyle", context->encodingStyle);
  context->SendStartTag("SOAP-ENV:Envelope", attributes);
}

void SoapSendBodyStart(SoapContext* context) { context->SendStartTag("SOAP-ENV:Body"); }
void SoapSendBodyEnd(SoapContext* context) { context->SendEndTag("SOAP-ENV:Body"); }
void SoapSendEnvelopeEnd(SoapContext* context) {
  context->SendEndTag("SOAP-ENV:Envelope");
  // Sends the last partial block; without it the end of the message would stay in the context's
  // buffer.
  context->Flush();
}

int SoapReceiveEnvelope(SoapContext* context) {
  if (context->ParseReply() != SoapOk) return context->error;
  xmlNode* envelope = context->element;
  if (!context->Matches(envelope, "SOAP-ENV:Envelope"))
    return context->Fail(SoapTagMismatch, "the reply is not a SOAP envelope");
  xmlNode* body = childNamed(context, envelope, "SOAP-ENV:Body");
  if (!body) return context->Fail(SoapTagMismatch, "the reply's envelope has no Body");
  // An empty Body still returns SoapOk. The null element then makes the next reader,
  // SoapInElements or SoapReceiveFault, report SoapTagMismatch.
  context->element = firstElement(body->children);
  return SoapOk;
}

int SoapReceiveFault(SoapContext* context) {
  xmlNode* fault = context->element;
  if (!context->Matches(fault, "SOAP-ENV:Fault")) {
    std::string found = fault ? reinterpret_cast<const char*>(fault->name) : "nothing";
    return context->Fail(SoapTagMismatch, "the reply's Body holds " + found + ", not the answer");
  }
  // These names carry no prefix because SOAP 1.1 puts a fault's children in no namespace.
  context->faultCode = childText(context, fault, "faultcode");
  context->faultString = childText(context, fault, "faultstring");
  // Only when both 1.1 fields are empty is the 1.2 form tried, where the code and the text sit one
  // level deeper.
  if (context->faultCode.empty() && context->faultString.empty()) {
    if (xmlNode* code = childNamed(context, fault, "SOAP-ENV:Code"))
      context->faultCode = childText(context, code, "SOAP-ENV:Value");
    if (xmlNode* reason = childNamed(context, fault, "SOAP-ENV:Reason"))
      context->faultString = childText(context, reason, "SOAP-ENV:Text");
  }
  // A fault that was read correctly also ends as an error, so callers tell it from other failures
  // by the SoapFault status.
  return context->Fail(SoapFault, context->faultCode + ": " + context->faultString);
}
