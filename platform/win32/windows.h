// The Windows platform as the program and the components see it: one include for all of it.
#pragma once

#include "win32_types.h"
#include "winerror.h"
#include "kernel_object.h"
#include "fileapi.h"
#include "crt.h"
#include "timeapi.h"
#include "synchapi.h"
#include "stringapi.h"
#include "processenv.h"
#include "memoryapi.h"
#include "libloader.h"
#include "profileapi.h"
#include "winreg.h"
#include "winuser.h"
#include "wingdi.h"
#include "shellapi.h"
