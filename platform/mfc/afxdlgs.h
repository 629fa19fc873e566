// The framework's common dialogs and property sheets, as "afxdlgs.h" offers them.
#pragma once

#include "afxwin.h"
#include "CFileDialog.h"
#include "CPrintDialog.h"
#include "CPropertySheet.h"
