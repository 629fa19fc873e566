// The collection templates, as "afxtempl.h" offers them.
#pragma once

#include "afx.h"
