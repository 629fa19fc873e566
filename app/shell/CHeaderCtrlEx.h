// The header of the program's list control; it adds nothing to the framework's header.
#pragma once

#include "afxcmn.h"

class CHeaderCtrlEx : public CHeaderCtrl {};
