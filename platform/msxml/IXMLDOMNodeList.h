// IXMLDOMNodeList: the live list of a node's children (childNodes), read by position.
// No iteration (nextNode, reset): the program reads by index.
#pragma once

#include "IXMLDOMNode.h"

namespace MSXML {

class IXMLDOMNodeList {
 public:
  explicit IXMLDOMNodeList(IXMLDOMNodePtr owner);

  HRESULT get_length(LONG* listLength) const;
  // S_FALSE and a null node for an index outside 0 .. length - 1.
  HRESULT get_item(LONG index, IXMLDOMNodePtr* listItem) const;

 private:
  IXMLDOMNodePtr owner_;
};

}  // namespace MSXML
