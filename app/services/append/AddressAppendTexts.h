// The address append service's fixed texts, read from the program's string table (the
// service's resource script); an id the table lacks gives the empty text.
#pragma once

#include <string>

#include "address_append.h"
#include "windows.h"

std::string AddressAppendText(UINT id);
