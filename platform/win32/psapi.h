// The Windows header of this name: its declarations are part of the layer's windows.h.
#pragma once

#include "windows.h"
