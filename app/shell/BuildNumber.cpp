/*
 * Passes on the build number that the update check holds.
 */
#include "BuildNumber.h"

#include "UpdateCheck.h"

int GetBuildNumber() { return UpdateCheck::kInstalledBuild; }
