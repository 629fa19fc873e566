// Everything vt32 registers before its application object starts: the resource scripts of the
// shell, the list manager, the list files and the services (dialog templates, menus, tool bars,
// strings, bitmaps). main calls it, and so does every test that shows one of the program's
// screens, so that no test can pass on a screen the program could not make.
//
// It also registers the service families (ProgramServices.h). Registering again replaces each
// script's set and each maker, so a second call changes nothing.
#pragma once

void RegisterProgramResources();
