/*
 * Hands out the header's constant through a call compiled here.
 */
#include "BuildNumber.h"

int GetBuildNumber() { return kProgramBuild; }
