#include "IXMLDOMNode.h"

#include <libxml/tree.h>

#include "DomText.h"
#include "DomTree.h"
#include "DomWriter.h"
#include "IXMLDOMNodeList.h"
#include "text_tools.h"

namespace MSXML {

namespace {

// An entity's text is taken, but not that of entities it refers to in turn: nested entities
// could make a small text expand without bound.
void collectText(xmlNodePtr node, std::string& out, bool insideEntity = false) {
  for (xmlNodePtr child = node->children; child; child = child->next) {
    switch (child->type) {
      case XML_TEXT_NODE:
      case XML_CDATA_SECTION_NODE:
        if (child->content) out += reinterpret_cast<const char*>(child->content);
        break;
      case XML_ELEMENT_NODE: collectText(child, out, insideEntity); break;
      case XML_ENTITY_REF_NODE:
        if (!insideEntity) collectText(child, out, true);
        break;
      case XML_ENTITY_DECL: collectText(child, out, insideEntity); break;
      default: break;
    }
  }
}

bool canHoldChildren(xmlNodePtr node) { return node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_NODE; }

bool canBeChild(xmlNodePtr node) {
  switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_ENTITY_REF_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return true;
    default: return false;
  }
}

bool isAncestorOrSelf(xmlNodePtr candidate, xmlNodePtr node) {
  for (xmlNodePtr p = node; p; p = p->parent) {
    if (p == candidate) return true;
  }
  return false;
}

bool hasElementChild(xmlNodePtr node, xmlNodePtr except) {
  for (xmlNodePtr child = node->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE && child != except) return true;
  }
  return false;
}

}  // namespace

IXMLDOMNode::IXMLDOMNode(std::shared_ptr<detail::DomTree> tree, _xmlNode* node) : tree_(std::move(tree)), node_(node) {}

IXMLDOMNode::~IXMLDOMNode() {
  if (tree_ && node_ && node_->type != XML_DOCUMENT_NODE) tree_->forgetHandle(node_);
}

HRESULT IXMLDOMNode::get_nodeName(std::u16string* name) const {
  if (!name) return E_INVALIDARG;
  switch (node_->type) {
    case XML_ELEMENT_NODE: {
      std::string qualified;
      if (node_->ns && node_->ns->prefix) {
        qualified = reinterpret_cast<const char*>(node_->ns->prefix);
        qualified += ':';
      }
      qualified += reinterpret_cast<const char*>(node_->name);
      *name = DomText::fromUtf8(qualified);
      break;
    }
    case XML_TEXT_NODE: *name = u"#text"; break;
    case XML_CDATA_SECTION_NODE: *name = u"#cdata-section"; break;
    case XML_COMMENT_NODE: *name = u"#comment"; break;
    case XML_DOCUMENT_NODE: *name = u"#document"; break;
    default: *name = DomText::fromXml(node_->name); break;
  }
  return S_OK;
}

HRESULT IXMLDOMNode::get_text(std::u16string* text) const {
  if (!text) return E_INVALIDARG;
  std::string utf8;
  bool isTextNode = node_->type == XML_TEXT_NODE;
  if (isTextNode || node_->type == XML_CDATA_SECTION_NODE || node_->type == XML_COMMENT_NODE ||
      node_->type == XML_PI_NODE) {
    if (node_->content) utf8 = reinterpret_cast<const char*>(node_->content);
  } else {
    collectText(node_, utf8);
  }
  bool normalize = isTextNode || node_->type == XML_ELEMENT_NODE || node_->type == XML_DOCUMENT_NODE;
  if (normalize && !tree_->preserveWhiteSpace && xmlNodeGetSpacePreserve(node_) != 1) utf8 = win32::trimmed(utf8, win32::kWhiteSpace);
  *text = DomText::fromUtf8(utf8);
  return text->empty() ? S_FALSE : S_OK;
}

HRESULT IXMLDOMNode::put_text(const std::u16string& text) {
  std::string utf8 = DomText::toUtf8(text);
  if (canHoldChildren(node_)) {
    if (node_->type == XML_DOCUMENT_NODE) return E_FAIL;
    while (node_->children) tree_->unlinkChild(node_->children);
    if (!utf8.empty()) {
      xmlNodePtr textNode = xmlNewDocText(tree_->document(), DomText::asXml(utf8));
      if (!textNode) return E_OUTOFMEMORY;
      tree_->linkChild(node_, textNode, nullptr);
    }
    return S_OK;
  }
  xmlNodeSetContent(node_, DomText::asXml(utf8));
  return S_OK;
}

HRESULT IXMLDOMNode::get_xml(std::u16string* xml) const {
  if (!xml) return E_INVALIDARG;
  *xml =
      DomText::fromUtf8(node_->type == XML_DOCUMENT_NODE ? detail::writeDocument(reinterpret_cast<xmlDocPtr>(node_), {})
                                                         : detail::writeNode(node_, {}));
  return S_OK;
}

HRESULT IXMLDOMNode::get_childNodes(IXMLDOMNodeListPtr* childList) {
  if (!childList) return E_INVALIDARG;
  *childList = std::make_shared<IXMLDOMNodeList>(shared_from_this());
  return S_OK;
}

HRESULT IXMLDOMNode::hasChildNodes(bool* hasChild) const {
  if (!hasChild) return E_INVALIDARG;
  *hasChild = node_->children != nullptr;
  return *hasChild ? S_OK : S_FALSE;
}

HRESULT IXMLDOMNode::appendChild(const IXMLDOMNodePtr& newChild, IXMLDOMNodePtr* outNewChild) {
  return insertBefore(newChild, nullptr, outNewChild);
}

HRESULT IXMLDOMNode::insertBefore(const IXMLDOMNodePtr& newChild, const IXMLDOMNodePtr& refChild,
                                  IXMLDOMNodePtr* outNewChild) {
  if (outNewChild) outNewChild->reset();
  if (!newChild || newChild->tree_ != tree_) return E_INVALIDARG;
  if (refChild && (refChild->tree_ != tree_ || refChild->node_->parent != node_)) return E_INVALIDARG;
  xmlNodePtr child = newChild->node_;
  if (!canHoldChildren(node_) || !canBeChild(child) || isAncestorOrSelf(child, node_)) return E_FAIL;
  if (node_->type == XML_DOCUMENT_NODE) {
    // A document holds markup only, and one root element.
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE || child->type == XML_ENTITY_REF_NODE)
      return E_FAIL;
    if (child->type == XML_ELEMENT_NODE && hasElementChild(node_, child)) return E_FAIL;
  }
  if (refChild && refChild->node_ == child) {
    if (outNewChild) *outNewChild = newChild;
    return S_OK;
  }
  if (child->parent) tree_->unlinkChild(child);
  tree_->linkChild(node_, child, refChild ? refChild->node_ : nullptr);
  if (outNewChild) *outNewChild = newChild;
  return S_OK;
}

HRESULT IXMLDOMNode::removeChild(const IXMLDOMNodePtr& child, IXMLDOMNodePtr* outOldChild) {
  if (outOldChild) outOldChild->reset();
  if (!child || child->tree_ != tree_ || child->node_->parent != node_) return E_INVALIDARG;
  tree_->unlinkChild(child->node_);
  if (outOldChild) *outOldChild = child;
  return S_OK;
}

}  // namespace MSXML
