// IXMLDOMElement: an element node. The program only uses what every node offers; the type
// exists so that createElement and documentElement hand out what MSXML hands out.
#pragma once

#include "IXMLDOMNode.h"

namespace MSXML {

class IXMLDOMElement : public IXMLDOMNode {
 private:
  friend class detail::DomTree;
  using IXMLDOMNode::IXMLDOMNode;
};
using IXMLDOMElementPtr = std::shared_ptr<IXMLDOMElement>;

}  // namespace MSXML
