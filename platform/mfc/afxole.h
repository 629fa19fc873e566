// The framework's OLE support, as "afxole.h" offers it.
#pragma once

#include "afxdisp.h"
