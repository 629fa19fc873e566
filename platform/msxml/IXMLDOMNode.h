// IXMLDOMNode: one node of an XML DOM document (MSXML 3), over libxml2.
//
// The members carry the MSXML names and HRESULT results of the raw COM interface, so the
// program's DOM code reads as it does on Windows. Until the COM layer exists the interface is
// COM-free, and deliberately small:
//   - a node is held by std::shared_ptr (IXMLDOMNodePtr) instead of AddRef/Release;
//   - texts are std::u16string (the BSTR's UTF-16) and flags are bool (for VARIANT_BOOL);
//   - a missing node is a null pointer (for a VARIANT holding no node).
// Only the members the program calls exist: names, texts and markup of nodes, their child
// lists, and adding and removing children. There are no attributes, node types, parent or
// sibling links, XPath (selectSingleNode) or events.
//
// Text: get_text is the text of the node and its descendants (comments and processing
// instructions excluded). Unless the document preserves white space, the leading and trailing
// white space of the result is dropped, as MSXML does by default.
#pragma once

#include <memory>
#include <string>

#include "windows.h"

struct _xmlNode;

namespace MSXML {

namespace detail {
class DomTree;
}

class IXMLDOMNode;
class IXMLDOMNodeList;
using IXMLDOMNodePtr = std::shared_ptr<IXMLDOMNode>;
using IXMLDOMNodeListPtr = std::shared_ptr<IXMLDOMNodeList>;

class IXMLDOMNode : public std::enable_shared_from_this<IXMLDOMNode> {
 public:
  virtual ~IXMLDOMNode();
  IXMLDOMNode(const IXMLDOMNode&) = delete;
  IXMLDOMNode& operator=(const IXMLDOMNode&) = delete;

  // "#text", "#comment", "#cdata-section", "#document", an element's qualified name, a
  // processing instruction's target.
  HRESULT get_nodeName(std::u16string* name) const;
  // S_FALSE with an empty text when there is none.
  HRESULT get_text(std::u16string* text) const;
  // An element's children are replaced by one text node (none for an empty text).
  HRESULT put_text(const std::u16string& text);
  // The node's markup.
  HRESULT get_xml(std::u16string* xml) const;

  // A live list: it always shows the node's current children.
  HRESULT get_childNodes(IXMLDOMNodeListPtr* childList);
  HRESULT hasChildNodes(bool* hasChild) const;

  // A node that already has a parent is moved. E_INVALIDARG for a node of another document,
  // E_FAIL for a child this node cannot hold (text in the document, a second root element,
  // an ancestor of this node).
  HRESULT appendChild(const IXMLDOMNodePtr& newChild, IXMLDOMNodePtr* outNewChild);
  // refChild null appends; otherwise it must be a child of this node (else E_INVALIDARG).
  HRESULT insertBefore(const IXMLDOMNodePtr& newChild, const IXMLDOMNodePtr& refChild, IXMLDOMNodePtr* outNewChild);
  // child must be a child of this node (else E_INVALIDARG); it stays usable afterwards.
  HRESULT removeChild(const IXMLDOMNodePtr& child, IXMLDOMNodePtr* outOldChild);

 protected:
  friend class detail::DomTree;
  friend class IXMLDOMNodeList;
  friend class IXMLDOMDocument;
  IXMLDOMNode(std::shared_ptr<detail::DomTree> tree, _xmlNode* node);

  std::shared_ptr<detail::DomTree> tree_;
  _xmlNode* node_;
};

}  // namespace MSXML
