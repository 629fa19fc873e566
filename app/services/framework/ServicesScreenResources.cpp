#include "ServicesScreenResources.h"

#include <mutex>

#include "services_screens_resources.h"

void RegisterServicesScreenResources() {
  static std::once_flag registered;
  std::call_once(registered, [] { register_services_screens_resources(); });
}
