// (being written)
#pragma once

#include "win32_types.h"
#include "winerror.h"
