// vkName: every method forwards to one operation of its engine.
#include "vkName.h"

#include "vkNameEngine.h"


vkName::vkName() : m_pEngine(new vkNameEngine) {}
vkName::~vkName() { delete m_pEngine; }

void vkName::SetPathToNameFiles(const char* path) { m_pEngine->SetPathToNameFiles(path); }
vkName::ProgramStatus vkName::InitializeDataFiles() { return ProgramStatus(m_pEngine->InitializeDataFiles()); }
const char* vkName::GetInitializeErrorString() { return m_pEngine->GetInitializeErrorString(); }
const char* vkName::GetBuildNumber() { return m_pEngine->GetBuildNumber(); }
const char* vkName::GetDatabaseDate() { return m_pEngine->GetDatabaseDate(); }

int vkName::SetPrimaryNameHint(NameHints hint) { return m_pEngine->SetPrimaryNameHint(hint); }
int vkName::SetSecondaryNameHint(NameHints hint) { return m_pEngine->SetSecondaryNameHint(hint); }
int vkName::SetMiddleNameLogic(MiddleNameLogic logic) { return m_pEngine->SetMiddleNameLogic(logic); }
int vkName::SetFirstNameSpellingCorrection(int flag) { return m_pEngine->SetFirstNameSpellingCorrection(flag); }
int vkName::SetGenderPopulation(Population population) { return m_pEngine->SetGenderPopulation(population); }
int vkName::SetGenderAggression(Aggression aggression) { return m_pEngine->SetGenderAggression(aggression); }
int vkName::AddSalutation(Salutations salutation) { return m_pEngine->AddSalutation(salutation); }
void vkName::SetSalutationPrefix(const char* text) { m_pEngine->SetSalutationPrefix(text); }
void vkName::SetSalutationSuffix(const char* text) { m_pEngine->SetSalutationSuffix(text); }
void vkName::SetSalutationSlug(const char* text) { m_pEngine->SetSalutationSlug(text); }
void vkName::ClearProperties() { m_pEngine->ClearProperties(); }

void vkName::SetFullName(const char* text) { m_pEngine->SetField(vkNameEngine::kFullName, text); }
void vkName::SetPrefix(const char* text) { m_pEngine->SetField(vkNameEngine::kPrefix, text); }
void vkName::SetPrefix2(const char* text) { m_pEngine->SetField(vkNameEngine::kPrefix2, text); }
void vkName::SetFirstName(const char* text) { m_pEngine->SetField(vkNameEngine::kFirstName, text); }
void vkName::SetFirstName2(const char* text) { m_pEngine->SetField(vkNameEngine::kFirstName2, text); }
void vkName::SetMiddleName(const char* text) { m_pEngine->SetField(vkNameEngine::kMiddleName, text); }
void vkName::SetMiddleName2(const char* text) { m_pEngine->SetField(vkNameEngine::kMiddleName2, text); }
void vkName::SetLastName(const char* text) { m_pEngine->SetField(vkNameEngine::kLastName, text); }
void vkName::SetLastName2(const char* text) { m_pEngine->SetField(vkNameEngine::kLastName2, text); }
void vkName::SetSuffix(const char* text) { m_pEngine->SetField(vkNameEngine::kSuffix, text); }
void vkName::SetSuffix2(const char* text) { m_pEngine->SetField(vkNameEngine::kSuffix2, text); }

int vkName::Parse() { return m_pEngine->Parse(); }
int vkName::Genderize() { return m_pEngine->Genderize(); }
int vkName::Salutate() { return m_pEngine->Salutate(); }

const char* vkName::GetStatusCode() { return m_pEngine->GetStatusCode(); }
const char* vkName::GetErrorCode() { return m_pEngine->GetErrorCode(); }
const char* vkName::GetChangeCode() { return m_pEngine->GetChangeCode(); }
const char* vkName::GetResults() { return m_pEngine->GetResults(); }
const char* vkName::GetDebugInfo(const char* key) { return m_pEngine->GetDebugInfo(key); }

const char* vkName::GetPrefix() { return m_pEngine->GetField(vkNameEngine::kPrefix); }
const char* vkName::GetPrefix2() { return m_pEngine->GetField(vkNameEngine::kPrefix2); }
const char* vkName::GetFirstName() { return m_pEngine->GetField(vkNameEngine::kFirstName); }
const char* vkName::GetFirstName2() { return m_pEngine->GetField(vkNameEngine::kFirstName2); }
const char* vkName::GetMiddleName() { return m_pEngine->GetField(vkNameEngine::kMiddleName); }
const char* vkName::GetMiddleName2() { return m_pEngine->GetField(vkNameEngine::kMiddleName2); }
const char* vkName::GetLastName() { return m_pEngine->GetField(vkNameEngine::kLastName); }
const char* vkName::GetLastName2() { return m_pEngine->GetField(vkNameEngine::kLastName2); }
const char* vkName::GetSuffix() { return m_pEngine->GetField(vkNameEngine::kSuffix); }
const char* vkName::GetSuffix2() { return m_pEngine->GetField(vkNameEngine::kSuffix2); }
const char* vkName::GetGender() { return m_pEngine->GetField(vkNameEngine::kGender); }
const char* vkName::GetGender2() { return m_pEngine->GetField(vkNameEngine::kGender2); }
const char* vkName::GetSalutation() { return m_pEngine->GetField(vkNameEngine::kSalutation); }

const char* vkName::StandardizeCompany(const char* company) { return m_pEngine->StandardizeCompany(company); }
void vkName::SetReserved(const char* key, const char* value) { m_pEngine->SetReserved(key, value); }
const char* vkName::GetReserved(const char* key) { return m_pEngine->GetReserved(key); }
