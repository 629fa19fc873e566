// Which pages of the services wizard may set or clear the check box of an output field: each
// page passes its page code, and a box is only ever changed on the pages its field belongs to.
#pragma once

#include <cstdint>

bool IsPageCodeAllowed(int32_t formatId, int32_t pageCode);
