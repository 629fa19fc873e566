// The libxml2 tree behind one loaded (or new) document, and who owns which node.
//
// A document's nodes live in one xmlDoc. The DOM lets a program hold a node that is in no tree
// (made by createElement, or taken out by removeChild) and put it back later, so such detached
// nodes are kept in a list of the tree and freed with it unless they are linked again. Nothing
// is freed before the tree goes: a handle on a node stays valid as long as the handle lives.
//
// Each node has at most one handle object at a time, so two handles on the same node compare
// equal as COM interface pointers of the same object would.
//
// Linking is done here by hand instead of with xmlAddChild, which merges adjacent text nodes
// and frees the one it was given: the DOM keeps every text node it was handed.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct _xmlDoc;
struct _xmlNode;

namespace MSXML {

class IXMLDOMNode;

namespace detail {

class DomTree : public std::enable_shared_from_this<DomTree> {
 public:
  // Takes ownership of the document.
  explicit DomTree(_xmlDoc* document);
  ~DomTree();
  DomTree(const DomTree&) = delete;
  DomTree& operator=(const DomTree&) = delete;

  _xmlDoc* document() const { return document_; }

  // The handle of a node of this tree; the same object while any handle on it lives.
  std::shared_ptr<IXMLDOMNode> wrap(_xmlNode* node);
  void forgetHandle(_xmlNode* node);

  // A node of this tree that has no parent (new or removed): freed with the tree.
  void adoptDetached(_xmlNode* node);
  // Links node as a child of parent before ref (at the end for no ref); node must have no parent.
  void linkChild(_xmlNode* parent, _xmlNode* node, _xmlNode* ref);
  // Takes node out of its parent; it becomes detached.
  void unlinkChild(_xmlNode* node);

  // Whether text keeps its leading and trailing white space (the document's preserveWhiteSpace).
  bool preserveWhiteSpace = false;
  // The encoding the declaration of the loaded text names ("" when it names none).
  std::string declaredEncoding;

 private:
  _xmlDoc* document_;
  std::unordered_set<_xmlNode*> detached_;
  std::unordered_map<_xmlNode*, std::weak_ptr<IXMLDOMNode>> handles_;
};

}  // namespace detail
}  // namespace MSXML
