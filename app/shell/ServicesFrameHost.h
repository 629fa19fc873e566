// The program's side of the services screens: their host (the maker's web host from the
// deployment texts, the start-up's connection outcome, help pages through the main window's
// opener) and the browser control's link opener (CHyperLink::OpenLink). Installed once at
// start-up, before the services frame shows its first screen.
#pragma once

void InstallServicesScreenHost();
