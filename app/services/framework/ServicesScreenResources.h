// Makes the services screens' forms, the download confirmation and the file selection's
// banner known to the resource loaders (once a process; every screen calls it when made).
#pragma once

void RegisterServicesScreenResources();
