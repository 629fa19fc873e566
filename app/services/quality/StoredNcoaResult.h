// The change-of-address result a list keeps for a service id (ids 0-4, 10, 11, 22, 23 and 34,
// the last processed copy); all zero for another id or when none is stored.
#pragma once

#include <cstdint>

#include "NcoaResult.h"

class FileObject;

NcoaResult LoadStoredNcoaResult(FileObject* list, int16_t serviceId);
