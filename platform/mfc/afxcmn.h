// The framework's wrappers of the common controls, as "afxcmn.h" offers them.
#pragma once

#include "afxwin.h"
#include "AfxCommonControls.h"
