/*
 * Answers questions about a service id from constant tables and builds job objects from the
 * answers. When an options selection is given, the requested id first passes through the group
 * table, which may swap it for the level picked there; the resulting id then selects the job
 * class, and the maker registered for that class in ServicesBase builds the object. Without a
 * selection, as in the results mode, the requested id is used directly. The functions keep no
 * state of their own between calls.
 */
#include "ServiceFactory.h"

#include <cstring>

namespace {

struct ServiceRow {
  const char* jobClass;
  const char* helpGroup;
};

// A row's position is its service id, so inserting or removing a row in the middle shifts the
// meaning of every later id.
const ServiceRow kServices[] = {
    {"Serv_NCOA", "Serv_Group1"},          {"Serv_NCOA", "Serv_Group1"},       // 0, 1
    {"Serv_NCOA", "Serv_Group1"},          {"Serv_NCOA", "Serv_Group1"},       // 2, 3
    {"Serv_NCOA", "Serv_Group3"},          {"Serv_Bus_PhApp", "Serv_Group3"},  // 4, 5
    {"Serv_Res_PhApp", "Serv_Group3"},     {"Serv_Bus_PhApp", "Serv_Group3"},  // 6, 7
    {"Serv_Bus_PhApp", "Serv_Group3"},     {"Serv_DSF", "Serv_Group2"},        // 8, 9
    {"Serv_NCOA", "Serv_Group2"},          {"Serv_NCOA", "Serv_Group2"},       // 10, 11
    {"Serv_AddrApp", "Serv_Group4"},       {"Serv_BusSic", "Serv_Group5"},     // 12, 13
    {"Serv_Consum_En", "Serv_Group6"},     {"Serv_CASS_Data_App", "Serv_Group2"},  // 14, 15
    {"Serv_DupChk", "Serv_Group7"},        {"Serv_DupChk", "Serv_Group7"},     // 16, 17
    {"Serv_PhoneChk", "Serv_Group8"},      {"Serv_PhoneChk", "Serv_Group8"},   // 18, 19
    {"Serv_PhoneChk", "Serv_Group8"},      {"Serv_PhoneChk", "Serv_Group8"},   // 20, 21
    {"Serv_NCOA", "Serv_Group1"},          {"Serv_NCOA", "Serv_Group1"},       // 22, 23
};
static_assert(sizeof(kServices) / sizeof(kServices[0]) == 24, "ids 0-23");

struct GroupRow {
  int16_t requested;
  const char* optionsPage;
  int16_t ServiceSelection::*levelField;  // null: the requested id stays the service
};

// Searched by the requested id, not by position. An id without a row, such as 10, gets the
// caller's fallback; the row for 22 is there so that its page name is empty instead of
// "Serv_NCOA_Opt".
const GroupRow kGroups[] = {
    {0, "Serv_NCOA_Opt", &ServiceSelection::NCOA_OPT},
    {5, "Serv_PhoneApp_Opt", &ServiceSelection::PHAPP_OPT},
    {9, "Serv_DSF_Opt", &ServiceSelection::AC_OPT},
    {12, "Serv_AddrApp_Opt", nullptr},
    {13, "Serv_BusSic_Opt", nullptr},
    {14, "Serv_Consum_En_Opt", nullptr},
    {17, "Serv_DupChk_Opt", &ServiceSelection::DUP_OPT},
    {21, "Serv_PhoneChk_Opt", &ServiceSelection::PHCHK_OPT},
    {22, "", nullptr},
};

const GroupRow* GroupOf(int16_t requested) {
  for (const GroupRow& row : kGroups)
    if (row.requested == requested) return &row;
  return nullptr;
}

struct TopicRow {
  int16_t page;
  const char* topic;
};

const TopicRow kTopics[] = {{1, "ContactInfo"},    {2, "PaymentMethod"}, {3, "FormatDBase"}, {5, "SubmitFile"},
                            {7, "RetrieveUDFile"}, {8, "FormatOpt"},     {13, "Results"},    {14, "AddFld"},
                            {16, "OrdForm"},       {17, "AckForm"}};

// Guards the direct indexing of kServices, so its upper bound has to change together with the
// table's size.
bool IsServiceId(int16_t id) { return id >= 0 && id <= 23; }

bool IsOneOf(int16_t id, std::initializer_list<int16_t> ids) {
  for (int16_t each : ids)
    if (each == id) return true;
  return false;
}

}  // namespace

const char* ServiceFactory::JobClassOf(int16_t serviceId) {
  return IsServiceId(serviceId) ? kServices[serviceId].jobClass : "Serv_NCOA";
}

const char* ServiceFactory::HelpGroupOf(int16_t serviceId) {
  return IsServiceId(serviceId) ? kServices[serviceId].helpGroup : "Serv_Group1";
}

const char* ServiceFactory::OptionsPageOf(int16_t requestedService) {
  const GroupRow* group = GroupOf(requestedService);
  return group ? group->optionsPage : "Serv_NCOA_Opt";
}

int16_t ServiceFactory::ChosenLevel(int16_t requestedService, const ServiceSelection& selection) {
  const GroupRow* group = GroupOf(requestedService);
  // Requesting 9 with AC_OPT at 15 gives 15, while 12 has a row but a null level field and stays
  // 12.
  if (!group || !group->levelField) return requestedService;
  return selection.*(group->levelField);
}

uint8_t ServiceFactory::WalkSequenceFlag(int16_t serviceId, const ServiceSelection* options,
                                         const JobRecord& jobRecord) {
  if (!IsOneOf(serviceId, {9, 10, 11})) return 0;
  // A given selection decides even when its flag is 0; the job record counts only when there is no
  // selection.
  return options ? options->WALKSEQ : jobRecord.WALKSEQ;
}

std::unique_ptr<ServicesBase> ServiceFactory::CreateServiceObject(int16_t serviceId, CWnd* owner,
                                                                  const ServiceSelection* options,
                                                                  const JobRecord& viewJobRecord) {
  int16_t chosen = options ? ChosenLevel(serviceId, *options) : serviceId;
  // The class follows the chosen level: level 15 of address correction is another class than 9.
  std::unique_ptr<ServicesBase> job = ServicesBase::Make(JobClassOf(chosen), owner);
  if (!job) return nullptr;
  job->m_nServiceId = chosen;
  job->m_nAdvancedFormat = 0;
  // The flag follows the chosen level, not the requested id: 9 turned into 15 gets 0, because 15
  // is outside 9-11.
  job->m_bWalkSequence = WalkSequenceFlag(chosen, options, viewJobRecord);
  return job;
}

std::unique_ptr<ServicesBase> ServiceFactory::ShowResultsMode(int16_t requestedService, CWnd* owner,
                                                              FileObject* list, int16_t& page) {
  // The stored record is read through the job, which does not exist yet, so a zeroed record is
  // passed and the flag starts at 0 until it is worked out again below.
  JobRecord none = {};
  std::unique_ptr<ServicesBase> job = CreateServiceObject(requestedService, owner, nullptr, none);
  if (!job) return nullptr;
  // The list has to be set first, because the base's LoadJobRecord opens its store with m_pList.
  job->m_pList = list;
  job->LoadJobRecord();
  job->m_nServiceId = requestedService;
  job->m_bWalkSequence = WalkSequenceFlag(requestedService, nullptr, job->GetJobRecord());
  // Results are loaded before the page is created, since a results page fixes its counts when it
  // is laid out.
  job->LoadResults();
  job->CreateResultsPage();
  if (IsServiceId(requestedService)) page = 13;
  return job;
}

const char* ServiceFactory::HelpTopic(int16_t page, int16_t currentService, bool levelChosen,
                                      int16_t requestedService) {
  if (page == 0) return HelpGroupOf(levelChosen ? currentService : requestedService);
  for (const TopicRow& row : kTopics)
    if (row.page == page) return row.topic;
  return "";
}

bool ServiceFactory::IsChangeOfAddress(int16_t serviceId) {
  // Membership does not follow the job class: 9 is a "Serv_DSF" job and belongs, 22 is a
  // "Serv_NCOA" job and does not.
  return IsOneOf(serviceId, {0, 1, 2, 3, 4, 9, 10, 11, 23});
}

bool ServiceFactory::HasHtmlSummary(int16_t serviceId) { return IsOneOf(serviceId, {0, 4, 22, 23}); }

bool ServiceFactory::ShowsPricingNote(int16_t serviceId, int32_t recordCount) {
  // The limit itself is excluded: for service 4, 100000 records give false and 100001 give true.
  if (IsOneOf(serviceId, {4, 6})) return recordCount > 100000;
  if (IsOneOf(serviceId, {5, 7, 8})) return recordCount > 300000;
  return false;
}
