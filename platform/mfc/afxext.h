// The framework's extensions, as "afxext.h" offers them: control bars (tool bar, status bar)
// and the extended views.
#pragma once

#include "afxwin.h"
#include "CControlBar.h"
