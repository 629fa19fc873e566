#include "ProgramServices.h"

#include "AddressAppendServices.h"
#include "BusinessAppendServices.h"
#include "PhoneAppendServices.h"
#include "ConsumerEnhancementServices.h"
#include "QualityServices.h"

// One line per family; a service whose family is not listed here answers "... is not available
// in this version yet." when the user asks for it.
void RegisterProgramServices() {
  RegisterQualityServices();
  RegisterBusinessAppendServices();
  RegisterAddressAppendServices();
  RegisterPhoneAppendServices();
  RegisterConsumerEnhancementServices();
}
