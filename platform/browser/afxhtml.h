// The framework's HTML view, as "afxhtml.h" offers it.
#pragma once

#include "CHtmlView.h"
#include "afxwin.h"
