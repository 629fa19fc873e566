// IXMLDOMText: a text node, as createTextNode makes it. Nothing beyond what every node offers.
#pragma once

#include "IXMLDOMNode.h"

namespace MSXML {

class IXMLDOMText : public IXMLDOMNode {
 private:
  friend class detail::DomTree;
  using IXMLDOMNode::IXMLDOMNode;
};
using IXMLDOMTextPtr = std::shared_ptr<IXMLDOMText>;

}  // namespace MSXML
