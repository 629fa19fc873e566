// Where the export and import screens are started: the list's Database commands and the finish
// screen open them through these, so that each caller is one line.
#pragma once

#include <cstdint>

#include "afxwin.h"

// The screens' dialog templates, registered once a process.
void EnsureExportImportResources();
// After an import into a table list: how many values the list's fields refused and left blank.
// Nothing is shown when there were none.
void ShowRefusedValuesMessage(int32_t refused);
// The export options screen in current's place: fresh (all records, no field chosen) when
// opened from a menu or the finish screen; returnToFinish sends it back to the finish screen.
CView* OpenExportScreen(CView* current, uint8_t returnToFinish);
// The export options screen back from the filter builder: the options saved on the way there
// are restored, and returnToFinish is the flag the builder was handed.
CView* ReturnToExportScreen(CView* current, uint8_t returnToFinish);
// The import screen in current's place.
CView* OpenImportScreen(CView* current);
