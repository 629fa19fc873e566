// cAddressCheck: the engine of the address check. Over the base's records and coder it holds the
// readers of the US add-on data (SuiteLink, LACSLink, DPV, eLOT, RBDI, RazidOzizuv), the
// suggestion engine's data block, the CASS summary and the Canadian Statement of Accuracy.
//
// A client sets the folders and options (CASSEnable before InitializeDataFiles), calls
// InitializeDataFiles once, then for each address ClearProperties, the input setters,
// VerifyAddress, the getters and GetResults. Every text handed out stays valid until the same
// getter (or a setter) runs again. Every copy into a record field, result text or saved input is
// cut to its width; numbers are read the same in every locale. Nothing throws.
#pragma once

#include <cstdint>
#include <string>

#include "CassSummaryRecord.h"
#include "PendingCoderServices.h"
#include "SteLink.h"
#include "cAddressCheckBase.h"
#include "cDpvLookup.h"
#include "cElotLookup.h"
#include "cRazidOzizuv.h"
#include "cRbdiLookup.h"
#include "cStatementOfAccuracy.h"
#include "cSuggestionEngine.h"

// Holds the settings, lookups and result texts for checking US and Canadian addresses. The path
// setters only store text, and InitializeDataFiles later turns it into open files and availability
// flags. Coding goes through the private Code, which hands the coder the stored options together
// with m_parsed and m_cass. Many getters return pointers into member strings or records, so what
// they show changes when the engine works on the next address. Canadian route service, lock box
// and delivery installation values live in m_canadian, not in the US records.
class cAddressCheck : public cAddressCheckBase {
 public:
  // The mode is stored as a plain int and starts at 0, which is kSuiteSeparate.
  enum SuiteParseMode { kSuiteSeparate = 0, kCombineSuite = 1 };
  // kMatchThreshold is the starting value of m_nMatchThreshold, which goes to the coder with every
  // Code call.
  enum { kMatchThreshold = 30, kMemoryReportSize = 4096 };
  // The texts of the CASS summary (CassSummaryRecord::texts), by index.
  enum CassText {
    // These numbers are positions in CassSummaryRecord::texts, so renumbering one moves its text
    // to another slot. Index 8 has no name here.
    kCertifiedCompany = 0, kSoftware = 1, kConfiguration = 2, kProcessorName = 3, kDateProcessed = 4,
    kDatabaseDate = 5, kListName = 6, kNumberOfLists = 7, kZip4Period = 9, kDpbcPeriod = 10,
    kFiveDigitPeriod = 11, kCarrierRoutePeriod = 12, kElotPeriod = 13, kMailerName = 14, kMailerCompany = 15,
    kMailerAddress = 16, kMailerCity = 17, kMailerState = 18, kMailerZip = 19
  };

  cAddressCheck();
  ~cAddressCheck() override;

  // Data files.
  int InitializeDataFiles();
  // Returns 1 when the tables open and their date equals that of the US data, 0 when they do not
  // open, and -5 when the dates differ. InitializeDataFiles goes on only after a 1.
  int OpenDpvData(const std::string& folder);
  // Sets the three date members to -1 before reading, so a failed read cannot leave the date of an
  // earlier file in place.
  bool ReadDpvDataDate(const std::string& path);
  // Changes the date members only after the whole block has been read; on false they keep their
  // values. Call ReadDpvDataDate when an old date must not survive.
  bool ReadDpvDateFields(const std::string& path);
  // Reads the date from m_rbdi, so the RBDI file has to be opened first. The answer is also kept
  // in m_bRbdiDateAccepted.
  bool CheckRBDIDate();
  // An empty US folder makes InitializeDataFiles skip all the US data, including add-ons whose own
  // folders are set. As with the other path setters, null counts as empty and a new value matters
  // only at the next InitializeDataFiles.
  void SetPathToUSFiles(const char* path) { m_usFolder = Text(path); }
  // Unlike the other path setters, this one trims the text at both ends before storing it.
  void SetPathToCanadaFiles(const char* path);
  // Left empty, this means the US folder when CASS is on and no DPV data when it is off. The eLOT
  // data are opened from the same folder.
  void SetPathToDPVFiles(const char* path) { m_dpvFolder = Text(path); }
  void SetPathToLACSLinkDataFiles(const char* path) { m_lacsLinkFolder = Text(path); }
  void SetPathToSuiteLinkDataFiles(const char* path) { m_suiteLinkFolder = Text(path); }
  // There is no fallback to the US folder for this one or for RBDI, even with CASS on: an empty
  // folder leaves the add-on closed without an error.
  void SetPathToRazidOzizuvDataFiles(const char* path) { m_razidOzizuvFolder = Text(path); }
  void SetPathToRBDIFiles(const char* path) { m_rbdiFolder = Text(path); }
  // When empty, the US folder is passed to Initialize in its place.
  void SetPathToKR8DATFile(const char* path) { m_nationalFilePath = Text(path); }
  const char* GetPathToUSFiles() const { return m_usFolder.c_str(); }
  const char* GetPathToCanadaFiles() const { return m_canadaFolder.c_str(); }
  const char* GetPathToDPVFiles() const { return m_dpvFolder.c_str(); }
  const char* GetPathToLACSLinkDataFiles() const { return m_lacsLinkFolder.c_str(); }
  const char* GetPathToSuiteLinkDataFiles() const { return m_suiteLinkFolder.c_str(); }
  const char* GetPathToRazidOzizuvDataFiles() const { return m_razidOzizuvFolder.c_str(); }
  const char* GetPathToRBDIFiles() const { return m_rbdiFolder.c_str(); }
  const char* GetPathToKR8DATFile() const { return m_nationalFilePath.c_str(); }

  // Inputs.
  void SetCompany(const char* value);
  void SetLastName(const char* value);
  void SetAddress(const char* value);
  void SetAddress2(const char* value);
  void SetSuite(const char* value);
  void SetCity(const char* value);
  void SetState(const char* value);
  void SetZip(const char* value);
  void SetPlus4(const char* value);
  void SetUrbanization(const char* value);
  void SetCountryCode(const char* value);
  void SetLastLine(const char* value);
  void SetParsedAddressRange(const char* value);
  void SetParsedPreDirection(const char* value);
  void SetParsedStreetName(const char* value);
  void SetParsedSuffix(const char* value);
  void SetParsedPostDirection(const char* value);
  void SetParsedSuiteName(const char* value);
  void SetParsedSuiteRange(const char* value);
  // Goes straight to the Canadian engine and is read back from there by GetParsedRouteService;
  // m_parsed is not touched. The two setters below work the same way.
  void SetParsedRouteService(const char* value) { m_canadian.SetParsedRouteService(Text(value)); }
  void SetParsedLockBox(const char* value) { m_canadian.SetParsedLockBox(Text(value)); }
  void SetParsedDeliveryInstallation(const char* value) { m_canadian.SetParsedDeliveryInstallation(Text(value)); }

  // Outputs.
  const char* GetCompany();
  const char* GetLastName() { return m_lastNameText.c_str(); }
  const char* GetAddress();
  const char* GetAddress2();
  const char* GetSuite();
  const char* GetCity();
  const char* GetCityAbbreviation();
  const char* GetState();
  const char* GetZip();
  const char* GetPlus4();
  const char* GetCarrierRoute();
  const char* GetDeliveryPointCode();
  const char* GetDeliveryPointCheckDigit();
  const char* GetCountyName();
  const char* GetCountyFips();
  const char* GetUrbanization();
  const char* GetCongressionalDistrict();
  const char* GetPrivateMailbox();
  const char* GetTimeZone();
  const char* GetTimeZoneCode();
  const char* GetErrorCode();
  const char* GetErrorString();
  const char* GetStatusCode();
  const char* GetAddressTypeCode();
  const char* GetAddressTypeString();
  const char* GetLacs();
  const char* GetZipType();
  const char* GetCMRA();
  const char* GetAS16Flag();
  const char* GetAS17Flag();
  const char* GetFalseTable();
  // Clears the flag on the delivery-point checker itself, so it also affects anyone holding the
  // reference from GetDpvChecker.
  void ClearFalseTable() { Dpv().ClearFalsePositiveFlag(); }
  const char* GetEWSFlag();
  const char* GetDefaultFlagIndicator();
  // Before any result is set this returns a single space, not an empty text, and so do the return
  // codes, DPV footnotes and suite status below. The address key and country code start out empty.
  const char* GetLACSLinkIndicator() const { return m_lacsLinkIndicator.c_str(); }
  const char* GetLACSLinkReturnCode() const { return m_lacsLinkReturnCode.c_str(); }
  const char* GetSuiteLinkReturnCode() const { return m_suiteLinkReturnCode.c_str(); }
  const char* GetDPVFootnotes() const { return m_dpvFootnotes.c_str(); }
  const char* GetSuiteStatus() const { return m_suiteStatus.c_str(); }
  const char* GetAddressKey() const { return m_addressKey.c_str(); }
  const char* GetCountryCode() const { return m_countryOutput.c_str(); }
  // Points directly into m_parsed, the record that Code passes to the coder, so copy the text if
  // it is needed after the next address.
  const char* GetParsedAddressRange() const { return m_parsed.AddressRange; }
  const char* GetParsedPreDirection() const { return m_parsed.PreDirection; }
  const char* GetParsedStreetName() const { return m_parsed.StreetName; }
  const char* GetParsedPostDirection() const { return m_parsed.PostDirection; }
  const char* GetParsedSuiteName() const { return m_parsed.SuiteName; }
  const char* GetParsedSuiteRange() const { return m_parsed.SuiteRange; }
  const char* GetParsedSuffix();
  const char* GetParsedGarbage();
  const char* GetParsedPrivateMailboxName();
  const char* GetParsedPrivateMailboxNumber();
  const char* GetParsedRouteService() const { return m_canadian.GetParsedRouteService(); }
  const char* GetParsedLockBox() const { return m_canadian.GetParsedLockBox(); }
  const char* GetParsedDeliveryInstallation() const { return m_canadian.GetParsedDeliveryInstallation(); }
  const char* GetELotNumber();
  const char* GetELotOrder();
  const char* GetRBDI();
  const char* GetCanadianDatabaseDate();
  const char* GetRBDIDatabaseDate();

  // Options.
  int DisableAddressSwapping(bool flag);
  void EnableEarlyWarningSystem(bool flag) { m_bEarlyWarning = flag; }
  // Only the low byte counts: 1 and 257 both store 1, while 256 stores 0 and leaves the option
  // off.
  void SetDPVLoadToRam(int value) { m_bDpvLoadToRam = (unsigned char)(value & 0xFF); }
  void SetCASSEnable(int value);
  bool GetCASSEnable() const { return m_bCassEnabled; }
  // Any value other than 0 turns this on, negative ones included.
  void SetUsePreferredCityNames(int value) { m_bUsePreferredCityNames = value != 0; }
  // Stored without a range check and handed to the coder as it is at the next Code call; the suite
  // parse and alias modes behave alike.
  void SetStandardizationType(int value) { m_nStandardizationType = value; }
  void SetSuiteParseMode(int value) { m_nSuiteParseMode = value; }
  void SetAliasMode(int value) { m_nAliasMode = value; }
  // Kept by the Canadian engine, not here, so it has no part in the options that Code passes on.
  void SetDiacriticsMode(int value) { m_canadian.SetDiacriticsMode(value); }
  void SetReserved(const char* key, const char* value);
  const char* GetReserved(const char* key);
  // The limit is stored in the suggestion engine's own data, so a change made through
  // GetSuggestionEngine shows up here.
  double GetSuggestionsLimit() const { return m_suggestions.m_dTimeLimit; }
  bool IsAddressSwappingAllowed() const { return m_bAddressSwapping; }
  bool IsEarlyWarningOn() const { return m_bEarlyWarning; }
  bool IsDpvLoadToRamOn() const { return m_bDpvLoadToRam != 0; }

  // Counters and the CASS form.
  int32_t GetCassCounter(CassSummaryRecord::Counter counter) const { return m_cass.counters[counter]; }
  void SetCassText(int index, const char* value);
  // The index is not checked, so it must be a valid position in the texts array; the CassText
  // names supply such positions.
  const char* GetCassText(int index) const { return m_cass.texts[index]; }
  void CollectCassStruct();
  void ClearCassSummary() { m_cass.Clear(); }
  const char* GetCASSForm();
  bool SaveCASSForm(const char* path);
  // Clears the summary record behind the form; the text held in m_cassForm is left alone.
  void ResetCASSForm() { ClearCassSummary(); }
  cStatementOfAccuracy& GetStatementOfAccuracy() { return m_statement; }

  // Verification and results.
  bool VerifyAddress();
  void ClearProperties();
  int VerifyCanadian();
  void CopyCanadianResults();
  void ClearResultsKeepInputs();
  const char* GetResults();
  void AddChangeCodes();
  void AddSuggestionCodes();
  int FindSuggestion();
  bool FindSuggestionNext();
  // Takes its targets as parameters, so a suggestion can be written somewhere other than the
  // engine's working record; the overload below supplies the engine's own.
  void ApplySuggestion(const SuggestionRecord* suggestion, AddressFieldsRecord* record, std::string* outputs);
  // The same into the working record and the engine's own texts.
  void ApplySuggestion(const SuggestionRecord* suggestion) { ApplySuggestion(suggestion, &m_address.record, m_outputs); }
  // Returns a new text and leaves the engine unchanged, so the caller has to store the result.
  std::string AppendSuggestionCodes(const std::string& text) const;
  void CopyInputLastLine();
  int IsCanadianInput(const char* country, const char* lastLine, const char* state, const char* postalCode);
  void CopyInputsToCanadian();
  static void CopyTrimmed(char* destination, size_t width, const char* text);

  // This and the next three accessors hand out the engine's own members: changes made through them
  // act on the engine, and the references must not outlive it.
  cSuggestionEngine& GetSuggestionEngine() { return m_suggestions; }
  cDpvLookup& GetDpvChecker() { return Dpv(); }
  cRazidOzizuv& GetRazidOzizuv() { return m_razidOzizuv; }
  cRbdiLookup& GetRbdiLookup() { return m_rbdi; }
  bool IsSuggestionApplied() const { return m_bSuggestionApplied; }
  // Gives -1, as do the day and year, until a DPV date has been read.
  int GetDpvDataMonth() const { return m_nDpvMonth; }
  int GetDpvDataDay() const { return m_nDpvDay; }
  int GetDpvDataYear() const { return m_nDpvYear; }
  // Starts true and turns false in InitializeDataFiles only when OpenDpvData returned 1, so tables
  // that are present but out of date still count as missing.
  bool IsDpvMissing() const { return m_bDpvMissing; }
  bool IsLacsLinkMissing() const { return m_bLacsLinkMissing; }
  bool IsSuiteLinkMissing() const { return m_bSuiteLinkMissing; }
  bool IsRazidOzizuvAvailable() const { return m_bRazidOzizuvAvailable; }
  bool IsCanadianDataAvailable() const { return m_bCanadianDataAvailable; }
  // True only after the RBDI file has opened and its date has passed CheckRBDIDate.
  bool IsRbdiAvailable() const { return m_nRbdiAvailable != 0; }
  // The eLOT data are opened only after DPV has been accepted, so this stays false when DPV fails
  // on the first initialization. An eLOT file that does not open sets no error.
  bool IsElotAvailable() const { return m_bElotAvailable; }

 private:
  // Lets callers pass null for a text: std::string and std::strlen must not be given a null
  // pointer.
  static const char* Text(const char* value) { return value ? value : ""; }
  // The delivery-point checker, the engine's own until the coder holds one.
  cDpvLookup& Dpv() { return m_dpv; }
  const cDpvLookup& Dpv() const { return m_dpv; }
  CodingOptions Options() const;
  void Code(AddressFieldsBlock& block, AddressWorkRecord& input);
  void ComputeELot();
  void SwapAddressLines(const AddressWorkRecord& parsedBeforeCoding, const AddressWorkRecord& parsedAfterSecondPass,
                        const std::string& inputAddress, const std::string& inputAddress2);
  void ApplySuiteLink(AddressWorkRecord& scratch);
  void ApplyRazidOzizuv(AddressWorkRecord& scratch);
  void ApplyLacsLink();
  void ApplyDpv(bool& verified);
  void TakeBackCodedCount(const AddressFieldsRecord& coded);
  void InsertDpvResultCodes();
  void InsertResultCodesWithoutDpv();
  void InsertAddressMissingCode();
  bool CityIsMissing() const;
  std::string MemoryReport() const;
  std::string ReservedCanadianValue(const std::string& key, bool& found);

  SteLink m_suiteLink;
  cLacsLink m_lacsLink;
  cLacsAddonTable m_lacsAddonTable;
  cRbdiLookup m_rbdi;
  cElotLookup m_elot;
  cDpvLookup m_dpv;
  bool m_bSuggestionApplied = false;
  cSuggestionEngine m_suggestions;
  cRazidOzizuv m_razidOzizuv;
  std::string m_rdiCountText, m_elotCountText, m_steLinkCountText;
  std::string m_suiteLinkFolder, m_razidOzizuvFolder, m_nationalFilePath, m_usFolder, m_canadaFolder, m_dpvFolder,
      m_lacsLinkFolder, m_rbdiFolder;
  // The single spaces are what the matching getters return until a result replaces them.
  std::string m_suiteLinkReturnCode = " ", m_dpvFootnotes = " ", m_suiteStatus = " ", m_cmra = " ", m_as17 = " ",
              m_as16 = " ", m_lacsLinkReturnCode = " ", m_lacsLinkIndicator = " ";
  std::string m_razidOzizuvCode, m_countryInput, m_countryOutput, m_canadianPostalCode, m_reservedResult, m_elotNumber,
      m_elotOrder, m_addressKey;
  std::string m_companyText, m_lastNameText, m_zipInput;
  bool m_bCanadianPostalCodeGiven = false;
  bool m_bSuiteLinkMissing = true;
  // Reset at the start of each InitializeDataFiles and left true only if the SuiteLink files
  // opened.
  bool m_bSuiteLinkOpened = false;
  bool m_bRazidOzizuvAvailable = false;
  bool m_bLacsLinkMissing = true;
  bool m_bDpvMissing = true;
  bool m_bCanadianResult = false;
  bool m_bAddressSwapping = true;
  unsigned char m_bDpvLoadToRam = 0;
  bool m_bEarlyWarning = false;
  bool m_bCanadianDataAvailable = false;
  bool m_bElotComputed = false;
  // No calendar date contains -1, so unread DPV data cannot pass for data that match the US date.
  int m_nDpvMonth = -1, m_nDpvDay = -1, m_nDpvYear = -1;
  int m_nMatchThreshold = kMatchThreshold;
  int m_nRbdiAvailable = 0;
  bool m_bElotAvailable = false;
  std::string m_memoryReport;
  // The same record goes into every coding call, so the summary belongs to the engine and not to
  // one address; ClearCassSummary starts it afresh.
  CassSummaryRecord m_cass;
  // Receives the Canadian data date from InitializeDataFiles through SetErrorString, or an empty
  // text when no Canadian data are open.
  cStatementOfAccuracy m_statement;
  int m_nCanadianVerifyResult = 0;
  int m_nStandardizationType = 0;
  int m_nSuiteParseMode = 0;
  int m_nAliasMode = 0;
  std::string m_cassForm;
};
