// The XML DOM as the program includes it.
#pragma once

#include "IXMLDOMDocument.h"
#include "IXMLHttpRequest.h"
