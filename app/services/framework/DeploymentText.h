// The texts a site sets when it installs the program (the bureau's addresses, telephone,
// mailbox, web host, licensee data), kept in the program's string table.
#pragma once

#include <string>

#include "windows.h"

// The text of string `id` of the current resource handle; empty when the site set none.
std::string DeploymentText(UINT id);
