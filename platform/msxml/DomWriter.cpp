/*
 * Turns a libxml2 node or document into UTF-8 markup by walking the tree and appending to one
 * string. Both entry points go through appendNode, which chooses the form by node type and
 * recurses through appendElement and appendChildren. Attribute values, and text that is more than
 * white space, pass through appendEscaped; names, comments and processing instructions are copied
 * unchanged.
 */
#include "DomWriter.h"

#include <libxml/tree.h>

#include <cstring>

namespace MSXML {
namespace detail {

namespace {

const char* text(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

// Decodes one UTF-8 character at s[i] and advances i. libxml2 holds valid UTF-8; a broken
// sequence reads as 0, which no text may hold, so the caller replaces it.
char32_t nextCharacter(const unsigned char* s, size_t length, size_t& i) {
  unsigned char lead = s[i];
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  // The lead byte tells how many bytes follow, 0xE2 for example two. A stray continuation byte
  // (0x80 to 0xBF) gives 0 and is rejected below, as is a sequence cut off by the end. Rejection
  // skips one byte only, so decoding resumes at the next.
  size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (extra == 0 || i + extra >= length) {
    ++i;
    return 0;
  }
  // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
  // further bytes. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
  char32_t c = lead & (0x3F >> extra);
  for (size_t k = 1; k <= extra; ++k) {
    if ((s[i + k] & 0xC0) != 0x80) {
      ++i;
      return 0;
    }
    c = (c << 6) | (s[i + k] & 0x3F);
  }
  i += extra + 1;
  return c;
}

bool isXmlCharacter(char32_t c) {
  // The characters XML 1.0 allows. Zero is not among them, so a broken sequence is replaced just
  // like a forbidden control character.
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

void appendCharacterReference(std::string& out, char32_t c) {
  out += "&#";
  // The number is decimal: U+20AC becomes 8364.
  out += std::to_string(static_cast<unsigned long>(c));
  out += ';';
}

enum class Context { Text, Attribute };

// Escapes character data so that a parser gives back exactly these characters.
void appendEscaped(std::string& out, const xmlChar* value, Context context, const DomWriterOptions& options) {
  const auto* s = reinterpret_cast<const unsigned char*>(text(value));
  size_t length = std::strlen(reinterpret_cast<const char*>(s));
  size_t i = 0;
  while (i < length) {
    size_t start = i;
    char32_t c = nextCharacter(s, length, i);
    bool replaced = !isXmlCharacter(c);
    if (replaced) c = 0xFFFD;
    switch (c) {
      case '&': out += "&amp;"; continue;
      case '<': out += "&lt;"; continue;
      case '>': out += "&gt;"; continue;
      // A parser turns a raw CR (and CR LF) into LF: only a reference keeps it.
      case '\r': out += "&#13;"; continue;
      default: break;
    }
    // A parser normalises a raw tab or line feed in an attribute value to a space; a reference
    // survives.
    if (context == Context::Attribute && (c == '"' || c == '\t' || c == '\n')) {
      if (c == '"')
        out += "&quot;";
      else
        appendCharacterReference(out, c);
      continue;
    }
    // Tested before the replacement case, so with asciiText even U+FFFD is written as a reference
    // and not as its three raw bytes.
    if (c >= 0x80 && options.asciiText) {
      appendCharacterReference(out, c);
    } else if (replaced) {
      out += "\xEF\xBF\xBD";
    } else {
      out.append(reinterpret_cast<const char*>(s + start), i - start);
    }
  }
}

bool isWhiteSpaceOnly(const xmlChar* value) {
  // Null and empty values count as white space too.
  for (const xmlChar* p = value; p && *p; ++p) {
    if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') return false;
  }
  return true;
}

void appendQualifiedName(std::string& out, xmlNsPtr ns, const xmlChar* name) {
  if (ns && ns->prefix) {
    out += text(ns->prefix);
    out += ':';
  }
  out += text(name);
}

void appendNode(std::string& out, xmlNodePtr node, const DomWriterOptions& options);

void appendChildren(std::string& out, xmlNodePtr parent, const DomWriterOptions& options) {
  for (xmlNodePtr child = parent->children; child; child = child->next) appendNode(out, child, options);
}

void appendElement(std::string& out, xmlNodePtr element, const DomWriterOptions& options) {
  out += '<';
  appendQualifiedName(out, element->ns, element->name);
  // libxml2 keeps namespace declarations apart from the attributes, so they need a loop of their
  // own. A null href is written as an empty value.
  for (xmlNsPtr ns = element->nsDef; ns; ns = ns->next) {
    out += ns->prefix ? " xmlns:" : " xmlns";
    if (ns->prefix) out += text(ns->prefix);
    out += "=\"";
    appendEscaped(out, ns->href, Context::Attribute, options);
    out += '"';
  }
  for (xmlAttrPtr attribute = element->properties; attribute; attribute = attribute->next) {
    out += ' ';
    appendQualifiedName(out, attribute->ns, attribute->name);
    out += "=\"";
    // An attribute's value is a list of nodes; entity references in it are written back by name,
    // not expanded.
    for (xmlNodePtr part = attribute->children; part; part = part->next) {
      if (part->type == XML_TEXT_NODE) {
        appendEscaped(out, part->content, Context::Attribute, options);
      } else if (part->type == XML_ENTITY_REF_NODE) {
        out += '&';
        out += text(part->name);
        out += ';';
      }
    }
    out += '"';
  }
  if (!element->children) {
    out += "/>";
    return;
  }
  out += '>';
  appendChildren(out, element, options);
  out += "</";
  appendQualifiedName(out, element->ns, element->name);
  out += '>';
}

void appendCdata(std::string& out, const xmlChar* value) {
  // "]]>" cannot stand inside one section: it is split over two.
  std::string data = text(value);
  out += "<![CDATA[";
  size_t from = 0;
  // Resuming at + 2 leaves the ">" to the next section: for "a]]>b" the first holds "a]]" and the
  // second ">b".
  for (size_t at; (at = data.find("]]>", from)) != std::string::npos; from = at + 2) {
    out.append(data, from, at + 2 - from);
    out += "]]><![CDATA[";
  }
  out.append(data, from, std::string::npos);
  out += "]]>";
}

void appendDocumentType(std::string& out, xmlNodePtr node) {
  xmlBufferPtr buffer = xmlBufferCreate();
  if (!buffer) return;
  xmlNodeDump(buffer, node->doc, node, 0, 0);
  out += text(xmlBufferContent(buffer));
  xmlBufferFree(buffer);
}

void appendNode(std::string& out, xmlNodePtr node, const DomWriterOptions& options) {
  switch (node->type) {
    case XML_ELEMENT_NODE: appendElement(out, node, options); break;
    case XML_TEXT_NODE:
      // Layout between elements skips the escaping, which would turn the CR of each line break
      // into a reference.
      if (isWhiteSpaceOnly(node->content))
        out += text(node->content);
      else
        appendEscaped(out, node->content, Context::Text, options);
      break;
    case XML_CDATA_SECTION_NODE: appendCdata(out, node->content); break;
    case XML_ENTITY_REF_NODE:
      out += '&';
      out += text(node->name);
      out += ';';
      break;
    case XML_COMMENT_NODE:
      out += "<!--";
      out += text(node->content);
      out += "-->";
      break;
    case XML_PI_NODE:
      out += "<?";
      out += text(node->name);
      if (node->content && *node->content) {
        out += ' ';
        out += text(node->content);
      }
      out += "?>";
      break;
    case XML_DTD_NODE: appendDocumentType(out, node); break;
    case XML_DOCUMENT_NODE: appendChildren(out, node, options); break;
    default: break;
  }
}

}  // namespace

std::string writeNode(xmlNodePtr node, const DomWriterOptions& options) {
  std::string out;
  if (node) appendNode(out, node, options);
  return out;
}

std::string writeDocument(xmlDocPtr document, const DomWriterOptions& options) {
  std::string out;
  // The document must not be null here, whereas writeNode gives an empty string for a null node.
  for (xmlNodePtr child = document->children; child; child = child->next) {
    appendNode(out, child, options);
    out += "\r\n";
  }
  return out;
}

}  // namespace detail
}  // namespace MSXML
