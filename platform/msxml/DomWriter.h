// Markup of a node or a whole document, as the DOM's save and xml write it.
//
// The writer is the layer's own rather than libxml2's because the file must come out as the
// program laid it out: line breaks are "\r\n" text written raw, empty elements are "<a/>", and
// text reads back exactly (see IXMLDOMDocument.h for the escaping rules).
#pragma once

#include <string>

struct _xmlDoc;
struct _xmlNode;

namespace MSXML {
namespace detail {

struct DomWriterOptions {
  // Characters above 127 in text and attribute values as character references.
  bool asciiText = false;
};

// UTF-8 markup of one node and its descendants.
std::string writeNode(_xmlNode* node, const DomWriterOptions& options);
// UTF-8 markup of the document: each top-level node followed by "\r\n".
std::string writeDocument(_xmlDoc* document, const DomWriterOptions& options);

}  // namespace detail
}  // namespace MSXML
