#include "IXMLDOMNodeList.h"

#include <libxml/tree.h>

#include "DomTree.h"

namespace MSXML {

IXMLDOMNodeList::IXMLDOMNodeList(IXMLDOMNodePtr owner) : owner_(std::move(owner)) {}

HRESULT IXMLDOMNodeList::get_length(LONG* listLength) const {
  if (!listLength) return E_INVALIDARG;
  LONG count = 0;
  for (xmlNodePtr child = owner_->node_->children; child; child = child->next) ++count;
  *listLength = count;
  return S_OK;
}

HRESULT IXMLDOMNodeList::get_item(LONG index, IXMLDOMNodePtr* listItem) const {
  if (!listItem) return E_INVALIDARG;
  listItem->reset();
  if (index < 0) return S_FALSE;
  xmlNodePtr child = owner_->node_->children;
  for (LONG i = 0; child && i < index; ++i) child = child->next;
  if (!child) return S_FALSE;
  *listItem = owner_->tree_->wrap(child);
  return S_OK;
}

}  // namespace MSXML
