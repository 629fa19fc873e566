/*
 * Opens the export and import screens in place of the current view. Each opener registers the
 * dialog templates, creates its screen and shows it if that succeeded; otherwise the caller gets
 * null. Opening afresh and coming back from the filter builder share one path and differ in the
 * fresh-start flag.
 */
#include "ExportImportScreens.h"

#include <cstdio>
#include <mutex>

#include "AbortMsgBox.h"
#include "ExportNthRecordOption.h"
#include "ListScreenFlow.h"
#include "dBMgrImport.h"
#include "listmgr_export_resources.h"

void EnsureExportImportResources() {
  static std::once_flag registered;
  // Once a call has completed, later ones do nothing; if the registration throws, the next call
  // tries again.
  std::call_once(registered, [] { register_listmgr_export_resources(); });
}

void ShowRefusedValuesMessage(int32_t refused) {
  if (refused <= 0) return;
  char text[160];
  std::snprintf(text, sizeof text, "\n%ld values did not suit their list fields\nand were left blank.", long(refused));
  ShowAbortMsg(text, "Message");
}

namespace {

CView* ShowExportScreen(CView* current, uint8_t freshStart, uint8_t returnToFinish) {
  EnsureExportImportResources();
  auto* screen = dynamic_cast<ExportNthRecordOption*>(CreateListScreen(current, RUNTIME_CLASS(ExportNthRecordOption)));
  if (!screen) return nullptr;
  // Both flags go in before the screen is shown, because its first update chooses between fresh
  // and saved options.
  screen->SetOpenedFromMenu(freshStart);
  screen->SetReturnToFinish(returnToFinish);
  ShowListScreen(current, screen);
  return screen;
}

}  // namespace

CView* OpenExportScreen(CView* current, uint8_t returnToFinish) { return ShowExportScreen(current, 1, returnToFinish); }

CView* ReturnToExportScreen(CView* current, uint8_t returnToFinish) {
  return ShowExportScreen(current, 0, returnToFinish);
}

CView* OpenImportScreen(CView* current) {
  EnsureExportImportResources();
  CView* screen = CreateListScreen(current, RUNTIME_CLASS(dBMgrImport));
  if (screen) ShowListScreen(current, screen);
  return screen;
}
