// vkNameEngine: the object behind every vkName: options, the fields of one name, the six
// processors and the codes of the last call.
//
// Texts inside the engine are single-byte Latin-1. A caller that names another encoding
// (reserved key "EncodingType") has its inputs converted to Latin-1 and its outputs back.
// One engine is used by one thread at a time; the tables behind the processors are shared
// process-wide.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "NameRow.h"
#include "ProcLibNames.h"
#include "ConvertEncoding.h"
#include "cCharTables.h"

namespace namecomp {
class cNameProcessor;
class cGenderProcessor;
class cSalutationProcessor;
class cSuspiciousProcessor;
class cCaseNameProcessor;
class cCaseCompanyProcessor;
}  // namespace namecomp

class vkNameEngine {
 public:
  enum { kFieldSize = 4096 };
  // The primary hint of a new engine: ProbablyFull (3), the hint that suits a list written "First
  // Last" (see the README).
  enum { kDefaultPrimaryHint = 3 };
  enum Field {
    kFullName, kPrefix, kFirstName, kMiddleName, kLastName, kSuffix,
    kPrefix2, kFirstName2, kMiddleName2, kLastName2, kSuffix2,
    kGender, kGender2, kSalutation, kStatusCode, kErrorCode, kChangeCode, kResults, kDebugInfo, kCompany,
    kFieldCount
  };

  vkNameEngine();
  ~vkNameEngine();
  vkNameEngine(const vkNameEngine&) = delete;
  vkNameEngine& operator=(const vkNameEngine&) = delete;

  void SetPathToNameFiles(const char* path);
  int InitializeDataFiles();
  const char* GetInitializeErrorString() const;
  const char* GetBuildNumber() const { return "2149"; }
  const char* GetDatabaseDate() const { return m_databaseDate; }

  int SetPrimaryNameHint(int hint);
  int SetSecondaryNameHint(int hint);
  int SetMiddleNameLogic(int logic);
  int SetGenderPopulation(int population);
  int SetGenderAggression(int aggression);
  int SetFirstNameSpellingCorrection(int flag);
  int AddSalutation(int kind);
  void SetSalutationPrefix(const char* text);
  void SetSalutationSuffix(const char* text);
  void SetSalutationSlug(const char* text);
  void SetReserved(const char* key, const char* value);
  const char* GetReserved(const char* key) const;

  void SetField(Field field, const char* text);
  const char* GetField(Field field) const { return m_fields[field]; }
  void ClearProperties();

  int Parse();
  int Genderize();
  int Salutate();
  const char* StandardizeCompany(const char* text);

  const char* GetStatusCode();
  const char* GetErrorCode();
  const char* GetChangeCode();
  const char* GetResults();
  const char* GetDebugInfo(const char* key);

 private:
  bool Ready() const { return m_bReady; }
  void DeleteProcessors();
  // The encoding of this call's texts, from its input fields: the caller's EncodingType when set;
  // else UTF-8 when the inputs hold bytes above 0x7F and are all well-formed UTF-8 (a client
  // with a UTF-8 list that set nothing); else none, the texts being taken as they are.
  void ChooseEncoding(const Field* inputs, int count);
  // The converters of the call's encoding; false when one cannot be opened.
  bool OpenConverters();
  // Converts a field to Latin-1 in place; false (and the error bit set) when it fails.
  bool FieldToLatin1(Field field);
  void FieldFromLatin1(Field field);
  // Converts the fields in order; when one fails, those before it are converted back.
  bool FieldsToLatin1(const Field* fields, int count);
  void ForgetParseOutputs();
  bool HasSuspectBits() const { return (m_nResult >> 32) & 0xF; }
  // firstWordSearched: the parse's FirstName search of the given name's first word, or null.
  int GenderizePerson(Field prefix, size_t prefixLength, Field first, size_t firstLength, Field suffix, Field gender,
                      int changeBit, bool keepSuffix, const namecomp::cWordSearch* firstWordSearched);

  char m_fields[kFieldCount][kFieldSize];
  char m_dataPath[kFieldSize];
  char m_databaseDate[16];
  std::string m_salutationPrefix, m_salutationSuffix, m_salutationSlug;
  bool m_bEncodingSet;
  std::string m_encoding;
  const char* m_pCallEncoding = nullptr;  // ChooseEncoding's choice, null for none
  // The converters between m_pOpenEncoding and Latin-1, and whether they opened.
  namecomp::cEncodingConverter m_toLatin1, m_fromLatin1;
  const char* m_pOpenEncoding = nullptr;
  bool m_bConvertersOpen = false;
  std::string m_converted;  // the last conversion's text, which keeps its room

  int m_nPrimaryHint, m_nSecondaryHint, m_nMiddleNameLogic, m_nPopulation, m_nAggression;
  bool m_bSpellingCorrection;
  int m_salutationOrder[4];
  int m_nSalutationCount;

  uint32_t m_nChange;
  uint64_t m_nResult;
  bool m_bReady;
  int m_nStatus;

  namecomp::cCharTables m_charTables;
  // The first person's Prefix search of the prefix and FirstName search of the given name's
  // first word, for their casing, when the gender of a second person was asked after them.
  namecomp::cWordLookup m_firstPersonLookups[2];
  std::unique_ptr<namecomp::cCaseNameProcessor> m_caseName;
  std::unique_ptr<namecomp::cCaseCompanyProcessor> m_caseCompany;
  std::unique_ptr<namecomp::cNameProcessor> m_parser;
  std::unique_ptr<namecomp::cGenderProcessor> m_gender;
  std::unique_ptr<namecomp::cSalutationProcessor> m_salutation;
  std::unique_ptr<namecomp::cSuspiciousProcessor> m_suspicious;
};
