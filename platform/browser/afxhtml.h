// The framework's HTML view, as "afxhtml.h" offers it.
#pragma once

#include "afxwin.h"
#include "CHtmlView.h"
