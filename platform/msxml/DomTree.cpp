/*
 * Owns a libxml2 document together with its parentless nodes, and hands out shared handles on
 * them. Linking takes a node out of the detached set and unlinking puts it in, so the destructor
 * frees each node once, either from the set or with the document. The handle map is only a cache
 * of weak pointers and keeps no handle alive.
 */
#include "DomTree.h"

#include <libxml/tree.h>

#include "IXMLDOMElement.h"
#include "IXMLDOMNode.h"
#include "IXMLDOMText.h"

namespace MSXML {
namespace detail {

DomTree::DomTree(xmlDocPtr document) : document_(document) {}

DomTree::~DomTree() {
  // Detached nodes may still use the document's name dictionary: free them first.
  for (xmlNodePtr node : detached_) xmlFreeNode(node);
  xmlFreeDoc(document_);
}

std::shared_ptr<IXMLDOMNode> DomTree::wrap(xmlNodePtr node) {
  if (!node) return nullptr;
  auto found = handles_.find(node);
  if (found != handles_.end()) {
    if (auto alive = found->second.lock()) return alive;
  }
  std::shared_ptr<IXMLDOMNode> handle;
  switch (node->type) {
    // shared_from_this needs the tree itself to be held by a shared_ptr.
    case XML_ELEMENT_NODE: handle.reset(new IXMLDOMElement(shared_from_this(), node)); break;
    case XML_TEXT_NODE: handle.reset(new IXMLDOMText(shared_from_this(), node)); break;
    default: handle.reset(new IXMLDOMNode(shared_from_this(), node)); break;
  }
  handles_[node] = handle;
  return handle;
}

void DomTree::forgetHandle(xmlNodePtr node) {
  auto found = handles_.find(node);
  // wrap may already have stored a new handle for this node; only an expired entry may go.
  if (found != handles_.end() && found->second.expired()) handles_.erase(found);
}

void DomTree::adoptDetached(xmlNodePtr node) { detached_.insert(node); }

void DomTree::linkChild(xmlNodePtr parent, xmlNodePtr node, xmlNodePtr ref) {
  detached_.erase(node);
  node->parent = parent;
  node->doc = document_;
  if (ref) {
    node->next = ref;
    node->prev = ref->prev;
    if (ref->prev)
      ref->prev->next = node;
    else
      parent->children = node;
    ref->prev = node;
  } else {
    node->next = nullptr;
    node->prev = parent->last;
    if (parent->last)
      parent->last->next = node;
    else
      parent->children = node;
    parent->last = node;
  }
}

void DomTree::unlinkChild(xmlNodePtr node) {
  xmlUnlinkNode(node);
  detached_.insert(node);
}

}  // namespace detail
}  // namespace MSXML
