// The framework's basic classes, as "afx.h" offers them: objects and run-time classes,
// exceptions, texts, collections, geometry, times and files.
#pragma once

#include "AfxDefs.h"
#include "AfxColl.h"
#include "AfxGeometry.h"
#include "CException.h"
#include "CFile.h"
#include "CFileException.h"
#include "CObject.h"
#include "COleDateTime.h"
#include "CStdioFile.h"
#include "CString.h"
#include "CTime.h"
#include "CWaitCursor.h"
