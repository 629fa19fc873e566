// IXMLDOMDocument: the MSXML 3 DOM document (DOMDocument30) with its default settings.
//
// Loading: the whole text is parsed before load answers (the document is never asynchronous).
// White-space-only text is dropped unless preserveWhiteSpace is set or xml:space="preserve"
// is in force. The XML declaration becomes the document's first child, a processing
// instruction named "xml", as MSXML shows it. No DTD or external entity is fetched and no
// network is used. After a failed load the document is empty.
//
// Saving: the document is written as UTF-8, each top-level node followed by "\r\n". Text is
// escaped so that it reads back as it was given: '&', '<' and '>' as entities, a carriage
// return inside text as "&#13;" (white-space-only layout text is written as it is), and a
// character XML cannot hold as U+FFFD, so a saved document always parses again. When the
// declaration names an encoding other than UTF-8, characters above 127 in text and attribute
// values are written as character references, which every ASCII-based encoding reads alike.
// A save writes a temporary file beside the target and renames it over the target, so the
// target is either the old file or the whole new one, never a torn one.
//
// Paths are the program's paths (Windows-1252 characters), found through the Win32 layer's
// path rule.
//
// Not here: asynchronous loading, validation, XSLT, XPath, schema caches, saving to streams.
#pragma once

#include <memory>
#include <string>

#include "IXMLDOMElement.h"
#include "IXMLDOMNode.h"
#include "IXMLDOMNodeList.h"
#include "IXMLDOMParseError.h"
#include "IXMLDOMText.h"

namespace MSXML {

class IXMLDOMDocument;
using IXMLDOMDocumentPtr = std::shared_ptr<IXMLDOMDocument>;

class IXMLDOMDocument : public IXMLDOMNode {
 public:
  // Stands for CoCreateInstance of the version 3.0 document class: a new, empty document.
  static HRESULT CreateInstance(IXMLDOMDocumentPtr* document);

  // S_OK and true when the file was read and is well-formed; S_FALSE and false otherwise
  // (get_parseError says why).
  HRESULT load(const std::u16string& path, bool* isSuccessful);
  HRESULT loadXML(const std::u16string& xml, bool* isSuccessful);
  // S_OK, or the failure (a Win32 error as HRESULT) with the target untouched.
  HRESULT save(const std::u16string& path);

  HRESULT get_documentElement(IXMLDOMElementPtr* rootElement);
  // E_FAIL for a name that is not an XML name.
  HRESULT createElement(const std::u16string& tagName, IXMLDOMElementPtr* element);
  HRESULT createTextNode(const std::u16string& data, IXMLDOMTextPtr* text);

  HRESULT get_parseError(IXMLDOMParseErrorPtr* errorObj) const;
  HRESULT get_preserveWhiteSpace(bool* isPreserving) const;
  HRESULT put_preserveWhiteSpace(bool isPreserving);

 private:
  IXMLDOMDocument();
  HRESULT parse(std::string bytes, bool textIsUnicode, bool* isSuccessful);

  bool preserveWhiteSpace_ = false;
  IXMLDOMParseErrorPtr parseError_;
};

}  // namespace MSXML
