/*
 * Walks a table of registration functions, one for each resource script, and then registers the
 * service families, so that one call prepares both. A further script needs its header among the
 * includes and its function in the table.
 */
#include "ProgramResources.h"

#include "ProgramServices.h"

#include "consumer_enhancement_resources.h"
#include "listfile_table_chooser_resources.h"
#include "listmgr_browse_resources.h"
#include "listmgr_export_resources.h"
#include "listmgr_filter_resources.h"
#include "listmgr_finish_resources.h"
#include "listmgr_pack_resources.h"
#include "listmgr_structure_resources.h"
#include "services_format_resources.h"
#include "business_append_resources.h"
#include "order_pages_resources.h"
#include "phone_append_resources.h"
#include "printed_forms_resources.h"
#include "quality_services_resources.h"
#include "address_append_resources.h"
#include "services_screens_resources.h"
#include "services_wait_resources.h"
#include "services_wizard_resources.h"
#include "shared_controls_resources.h"
#include "text_conversion_resources.h"
#include "vt32_shell_resources.h"

void RegisterProgramResources() {
  using Registration = void (*)(HINSTANCE);
  // The entries share one signature, so they can be called through a single pointer type.
  // Including a header registers nothing by itself: a script left out of this table would compile,
  // but its dialogs and strings would not be registered here.
  static const Registration kScripts[] = {
      register_shared_controls_resources,  register_vt32_shell_resources,
      register_listmgr_browse_resources,   register_listmgr_structure_resources,
      register_listmgr_pack_resources,     register_listmgr_filter_resources,
      register_listmgr_export_resources,   register_listmgr_finish_resources,
      register_listfile_table_chooser_resources, register_text_conversion_resources,
      register_services_wait_resources,    register_services_screens_resources,
      register_services_wizard_resources,
      register_services_format_resources,
      register_order_pages_resources,
      register_printed_forms_resources,
      register_quality_services_resources,
      register_business_append_resources,
      register_address_append_resources,
      register_phone_append_resources,
      register_consumer_enhancement_resources,
  };
  // The scripts are registered in table order, each with a null instance handle, and before the
  // services.
  for (Registration registerScript : kScripts) registerScript(nullptr);
  RegisterProgramServices();
}
