// The program's build number: the value the update check compares, the About box shows and the
// service orders and job records carry.
#pragma once

int GetBuildNumber();
