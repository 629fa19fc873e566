// The framework's OLE pieces, as "afxdisp.h" offers them: OLE start-up, the OLE exception and
// the automation date.
#pragma once

#include "afx.h"
#include "COleException.h"
#include "oleauto.h"
