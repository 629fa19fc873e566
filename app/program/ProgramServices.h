// The service families vt32 offers: each family registers the makers of its job classes and
// options pages under the class names of the service table. RegisterProgramResources calls it,
// so main and every test of the program's screens offer the same services.
#pragma once

void RegisterProgramServices();
