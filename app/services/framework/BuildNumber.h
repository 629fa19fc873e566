// The program's build number: the value the update check compares, the About box shows and the
// service orders and job records carry. It is kept here, below every reader, so that each of
// them reads the one number.
#pragma once

constexpr int kProgramBuild = 4501;

int GetBuildNumber();
