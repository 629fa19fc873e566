// The service identifier table and the wizard's factories: which job class and options page a
// service has, which level of a requested group becomes the current service, the walk-sequence
// rule, the help topics and the start of the results mode. The wizard view calls these.
#pragma once

#include <cstdint>
#include <memory>

#include "JobRecord.h"
#include "ServiceSelection.h"
#include "ServicesBase.h"

class CWnd;
class FileObject;

class ServiceFactory {
 public:
  // The job class of a service; "Serv_NCOA" for an id outside 0-23.
  static const char* JobClassOf(int16_t serviceId);
  // The help group of a service ("Serv_Group1"...); that of "Serv_NCOA"'s group outside 0-23.
  static const char* HelpGroupOf(int16_t serviceId);
  // The options page of a requested group; "" for 22 (no page); "Serv_NCOA_Opt" for any other.
  static const char* OptionsPageOf(int16_t requestedService);
  // The service the options page's selection makes of the requested one (unchanged for groups
  // without a level field).
  static int16_t ChosenLevel(int16_t requestedService, const ServiceSelection& selection);
  // The walk-sequence flag of a job: for 9-11 from the options page's selection when there is
  // one, else from the given job record; 0 for every other service.
  static uint8_t WalkSequenceFlag(int16_t serviceId, const ServiceSelection* options, const JobRecord& jobRecord);

  // Makes the job object of the service: its class from the table, the service id, the chosen
  // level when an options page's selection is given, advanced format 0 and the walk-sequence
  // flag. Null when the service's class has no registered maker.
  static std::unique_ptr<ServicesBase> CreateServiceObject(int16_t serviceId, CWnd* owner,
                                                           const ServiceSelection* options,
                                                           const JobRecord& viewJobRecord);
  // The results mode: the job of the requested service over the list, its stored job record
  // (which also gives the walk-sequence flag), its results and results page. page becomes 13
  // for services 0-23 and is left alone otherwise. Null when no job object could be made.
  static std::unique_ptr<ServicesBase> ShowResultsMode(int16_t requestedService, CWnd* owner, FileObject* list,
                                                       int16_t& page);

  // The help topic of a wizard page: page 0 the help group of the current service, or of the
  // requested one while no level has been chosen; "" for pages without a topic.
  static const char* HelpTopic(int16_t page, int16_t currentService, bool levelChosen, int16_t requestedService);

  static bool IsChangeOfAddress(int16_t serviceId);
  static bool HasHtmlSummary(int16_t serviceId);
  static bool ShowsPricingNote(int16_t serviceId, int32_t recordCount);
};
