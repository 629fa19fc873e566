// The address component's Parse coclass as the program binds to it: the identifiers and the
// IParse interface come from the component's own contract header.
#pragma once

#include "LocivexContract.h"

// Creates the coclass in process; null when it is not registered or cannot be made (COM must
// be initialised on the thread).
IParse* CreateParseObject();
