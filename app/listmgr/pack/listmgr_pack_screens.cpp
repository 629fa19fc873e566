/*
 * Registers the pack screens' resources once, however many screens ask for it.
 */
#include "listmgr_pack_screens.h"

#include <mutex>

#include "listmgr_pack_resources.h"

void RegisterPackScreenResources() {
  static std::once_flag registered;
  std::call_once(registered, [] { register_listmgr_pack_resources(); });
}
