/*
 * Opens the export and import screens in place of the current view, once their resources are
 * registered. Both functions answer the new view, or null when it could not be made.
 */
#include "ExportImportScreens.h"

#include <mutex>

#include "ExportNthRecordOption.h"
#include "ListScreenSwap.h"
#include "dBMgrImport.h"
#include "listmgr_export_resources.h"

void EnsureExportImportResources() {
  static std::once_flag registered;
  std::call_once(registered, [] { register_listmgr_export_resources(); });
}

CView* OpenExportScreen(CView* current, uint8_t returnToFinish) {
  EnsureExportImportResources();
  auto* screen = dynamic_cast<ExportNthRecordOption*>(CreateListScreen(current, RUNTIME_CLASS(ExportNthRecordOption)));
  if (!screen) return nullptr;
  screen->SetOpenedFromMenu(1);
  // Both flags are set before the screen is shown, so it never appears without them.
  screen->SetReturnToFinish(returnToFinish);
  ShowListScreen(current, screen);
  return screen;
}

CView* OpenImportScreen(CView* current) {
  EnsureExportImportResources();
  CView* screen = CreateListScreen(current, RUNTIME_CLASS(dBMgrImport));
  if (screen) ShowListScreen(current, screen);
  return screen;
}
