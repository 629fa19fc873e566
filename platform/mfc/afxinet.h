// The framework's internet classes, as "afxinet.h" offers them.
#pragma once

#include "afx.h"
#include "CInternetException.h"
#include "CInternetSession.h"
#include "wininet.h"
