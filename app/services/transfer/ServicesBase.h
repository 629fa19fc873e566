// ServicesBase: the per-job object of the services wizard. One object of a service class
// derived from it lives for a whole wizard run; its virtual operations are the contract
// between the wizard and the service families. The base holds what every job shares: the list,
// the job record, the billing and payment records, the update counters and the message that
// pages show. The owner is used only as a window (parent of controls, client size).
//
// The format, report and add-fields-page slots come with their screens; the job-table, price,
// payment and update operations with their own parts of the job object.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "AddFieldItem.h"
#include "BillingRecord.h"
#include "DupCheckRecords.h"
#include "JobRecord.h"
#include "PaymentRecord.h"
#include "PhoneCheckRecords.h"

#include "PriceTable.h"
#include "Serv_Combo_Box.h"
#include "Serv_MyEdit.h"
#include "afxcmn.h"
#include "afxwin.h"
#include "ServiceReportPage.h"

class AddFieldsPage;
class CWnd;
class CDC;
class MainDBFFormat;
class Serv_Format_Base;
class Serv_MainFixedFormat;
class CPrintInfo;
class FileObject;
class MatchKeyMaker;
class ReportPainter;
class Serv_FixedFormatObject;

// One column of the job table.
struct JobFieldEntry {
  uint32_t serviceFieldId;
  char columnName[30];
  char value[260];
  int16_t listOffset;
  uint8_t inputFlag;  // 1: the value comes from the list; 0: the service fills it
};

class ServicesBase {
 public:
  static constexpr int kMaxFieldEntries = 150;
  static constexpr int kMessageSize = 1000;

  explicit ServicesBase(CWnd* owner);
  virtual ~ServicesBase();
  ServicesBase(const ServicesBase&) = delete;
  ServicesBase& operator=(const ServicesBase&) = delete;

  // Job objects are made by the class name of the service table; each service class registers
  // its maker once. Answers null when no maker of that name is registered.
  using Maker = std::function<std::unique_ptr<ServicesBase>(CWnd* owner)>;
  // Answers the maker it replaced (empty when there was none), so a stand-in can put it back.
  static Maker RegisterMaker(const std::string& className, Maker maker);
  static void UnregisterMaker(const std::string& className);
  static bool HasMaker(const std::string& className);
  static std::unique_ptr<ServicesBase> Make(const std::string& className, CWnd* owner);

  // The virtual operations, in slot order; the services override them.
  virtual bool IsFieldEntryComplete(int16_t entry);                         // 0
  // Writes the order instruction beside the job table with the payment line masked, and its
  // copy without payment details; the order the package carries, with the full payment line,
  // stays in memory only (GetPackageOrderText). False, with the message set, on failure.
  virtual bool WriteOrderFile();                                            // 2
  virtual void LoadServicePrice();                                          // 3
  virtual void OnPriceChanged(int32_t) {}                                   // 4
  // The payment line into out (size bytes). With mask the card number shows its last four
  // digits only; without, the full line exists only while the job holds the number in memory:
  // false and an empty line otherwise (a purchase order needs no number).
  virtual bool FormatPaymentLine(bool mask, char* out, size_t size);       // 5
  virtual void FormatCardHolderLine(char* out, size_t size);               // 6
  // The stored payment, then the remembered card's display fields over it.
  virtual void LoadPayment();                                               // 7
  virtual bool CreateJobTable();                                            // 8
  virtual void CloseJobTable();                                             // 9
  virtual bool AppendJobRecord();                                           // 10
  virtual bool HasExportedRecords() { return m_JobRecord.PROCESSED > 0; }   // 11
  virtual bool GetTrimmedFieldValue(int16_t entry);                         // 12
  // Fills column entry of the job table's current record for list record index recordIndex;
  // false, with the message set, when the job table refuses the value.
  virtual bool FillJobField(int32_t recordIndex, int16_t entry);           // 13
  virtual void SaveJobRecord();                                             // 14
  // Draws a job number that no file beside the list and no other list's association uses and
  // fills the job record; false, with the message set, when no free number was found.
  virtual bool MakeJobFileNames();                                          // 15
  virtual void AddKeyFields();                                              // 16
  virtual void DefineJobFields() {}                                         // 17
  virtual void DeleteJobTable();                                            // 18
  virtual void ResetJobFields();                                            // 19
  virtual void AddAddressFields();                                          // 20
  virtual void AddCityStateZipFields();                                     // 21
  virtual void AddNameFields();                                             // 22
  virtual void AddZip4Fields();                                             // 23
  virtual void AddMoveFields();                                             // 24
  virtual void AddDsfFields();                                              // 25
  virtual void AddOutputField(int32_t serviceFieldId, uint8_t inputFlag);   // 26
  virtual bool CheckInputFields(int32_t) { return false; }                  // 27
  virtual bool CheckOutputFields() { return false; }                        // 28
  // Opens the returned update table and the sorted key file; false with the message set.
  virtual bool OpenUpdateFile();                                            // 29
  // Matches and applies the next batch of at most 20 update records; true when more remain.
  virtual bool ReadMatchedUpdateRecord();                                   // 30
  virtual bool CheckUpdateOptions() { return true; }                        // 31
  virtual void UpdateNextRecord(int32_t) {}                                 // 32
  virtual void CloseUpdateProcess() {}                                      // 33
  virtual void CreateUpdateProcess() {}                                     // 34
  virtual void ShowUpdateTime() {}                                          // 35
  virtual void CheckFieldSizes() {}                                         // 37
  virtual void CreateSecondResultsPage() {}                                 // 39
  virtual void OnUpdateFinished() {}                                        // 40
  virtual int FindUpdateField(int32_t serviceFieldId);                      // 41
  virtual double GetResultJobNumber() { return 0.0; }                       // 42
  virtual void PrintReportSummary(CDC*) {}                                  // 43
  virtual void PrintReportDetail(CDC*) {}                                   // 44
  virtual void ShowResultsPage() {}                                         // 45
  virtual void CreateResultsPage() {}                                       // 46
  virtual void DestroyResultsPage() {}                                      // 47
  virtual void LoadBillingInfo();                                           // 50: program-wide billing
  virtual void LoadJobRecord();                                             // 51: the list's job record
  virtual void LoadResults() {}                                             // 52
  virtual void PrintReportTitle(CDC*) {}                                    // 60
  virtual void PrintReportPage(CDC*, void*) {}                              // 61
  virtual void CreateFormatPages() {}                                       // 66
  virtual void DestroyFormatPages() {}                                      // 67
  virtual void OnFormatCommand(int32_t) {}                                  // 68
  virtual void RefreshFormatPage() {}                                       // 73
  virtual bool CheckCityStateZipUpdate() { return false; }                  // 76
  virtual bool CheckUpdateFields() { return true; }                         // 90

  // The field-mapping page (page 3): the format editor of the list's class with the service's
  // page above it (ServicesBaseFormat.cpp). Record-editor lists are file classes 2, 6 and 7,
  // fixed-editor lists 3 and 4; other classes get no editor.
  virtual void CreateFormatFieldsFrame();                                   // 62
  // Writes the mapping into the list's settings file; false, with the message set, when it
  // could not be written (the page then stays).
  virtual bool SaveFormat();                                                // 63
  virtual void CreateFormatEditor();                                        // 64
  virtual void DestroyFormatEditor();                                       // 65
  virtual void OnFormatListKey(NMHDR* notice);                              // 69
  virtual void CopyFormat();                                                // 70
  virtual void AutoFormat();                                                // 71
  virtual bool WriteListFieldList();                                        // 74
  virtual bool IsFormatModified();                                          // 75
  virtual void CreateRecordFormatEditor();                                  // 77
  virtual void ShowFormatRecord(bool refresh);                              // 78
  virtual void OnFixedPositionCommand(int32_t controlId);                   // 79
  virtual void CreateFixedFormatEditor();                                   // 80
  virtual void ShowFixedFormatListing();                                    // 81
  virtual void OnRecordLengthChanged();                                     // 82
  virtual void OnStartChanged();                                            // 83
  virtual void OnLengthChanged();                                           // 84
  virtual void OnStartLeft();                                               // 85
  virtual void OnLengthLeft();                                              // 86
  virtual void OnStopLeft();                                                // 87
  virtual void OnStopChanged();                                             // 88
  // Page Up or Page Down in the listing: -2 when the key was used, -1 otherwise.
  virtual int OnListingKey(UINT key);                                       // 89
  void ShowFormatPageBanner();
  // Clears the mapping and reads the stored record length and field list back.
  bool ReloadStoredFormat();
  void DestroyFormatNote();
  void ShowNextRecord();
  void ShowPreviousRecord();
  // The key the editors pick the service's format entries by, from the service id and the
  // advanced-format flag.
  int16_t GetFormatKey() const;
  static int16_t FormatKeyOf(int16_t serviceId, bool advanced);
  Serv_Format_Base* GetFormatPage() const { return m_pFormatPage.get(); }
  MainDBFFormat* GetRecordEditor() const { return m_pRecordEditor.get(); }
  Serv_MainFixedFormat* GetFixedEditor() const { return m_pFixedEditor.get(); }
  Serv_Combo_Box& GetListing() { return m_Listing; }

  // The add-fields page (page 14) of the update road.
  void CreateAddFieldsPage();
  void DestroyAddFieldsPage();
  void SyncAddFieldCheck();
  AddFieldsPage* GetAddFieldsPage() const { return m_pAddFieldsPage.get(); }
  // The add-fields page's checked items into the job (CollectFieldsToAdd); false: none.
  virtual bool CollectChosenFields();
  // Prints page info->m_nCurPage of the service's report (slot 58; ServicesBaseReport.cpp).
  virtual void PrintReport(CDC*, CPrintInfo*);
  // The service's HTML report block for the summary page, ending with its closing body tag:
  // the change-of-address block for 0, 4, 22 and 23, the address correction block for 15, ""
  // for a service without one.
  virtual std::string HtmlReportBlock(int16_t serviceId);
  // Whether the update that was applied is kept in the list: a service whose guarded merge was
  // undone answers false with its message set, and nothing of the run is recorded.
  virtual bool IsUpdateCommitted() { return true; }
  // A job whose update writes the list only through its guarded merge: the key stage leaves
  // the list's fields alone, and the update gives each record its default mail score in the
  // merge's copy, so that a failed run leaves the list as it was.
  virtual bool KeepsListUntilMerge() const { return false; }
  // Closes the update table and the key index the update read.
  void CloseUpdateFile();

  // The order instruction as the job package carries it, from the last WriteOrderFile until
  // ClearPackageOrderText (which wipes it); it is never written to a file in the clear.
  const std::string& GetPackageOrderText() const { return m_sPackageOrderText; }
  void ClearPackageOrderText();
  // False when the last CloseJobTable could not write the job table whole.
  bool IsJobTableWhole() const { return m_bJobTableWriteFailed == 0; }
  // The list's stored options of the duplicate and phone checks into the job; false when the
  // store cannot be read.
  bool LoadDupCheckOptions();
  bool LoadPhoneCheckOptions();
  const DupCheckOptions& GetDupCheckOptions() const { return m_DupCheckOptions; }

  // The checked items among the add-fields page's items 0 to lastIndex, in the page's order, at
  // most 30; false, with the count -1, when none is checked.
  bool CollectFieldsToAdd(const AddFieldItem* items, int32_t lastIndex);
  int16_t GetFieldsToAddCount() const { return m_nFieldsToAdd; }
  const AddFieldItem& GetFieldToAdd(int16_t i) const { return m_FieldsToAdd[i]; }
  static constexpr int kMaxFieldsToAdd = 30;

  // The remembered card of "User Id Section", masked, into payment; a card-number code of an
  // earlier release found under "User Id" is turned into its masked form and removed. False
  // when no card is remembered.
  static bool LoadRememberedCard(PaymentRecord& payment);
  // The card number entered for the current order, kept in memory only.
  void SetCardNumber(const char* digits);
  void ClearCardNumber();
  const PaymentRecord& GetPayment() const { return m_Payment; }
  PaymentRecord& PaymentRef() { return m_Payment; }
  // The card-number code: eight characters per digit, the marker and the digit's four bits.
  static constexpr char kCardGroupMarker[] = "1001";
  static void DecodeCardNumber(const char* code, char* out, size_t size);
  static int DecodeCardGroup(const char* group);
  static int GroupToDigit(const char* bits);

  // Notes the list's path under the job's five-character key in "PARCELON.INI".
  void RecordAssociatedFile();
  // The wizard's warning before the order: false, with the message, when the Address field
  // may be too short for a full address.
  bool CheckAddressFieldLength(char* message, size_t size);
  void UpdateMappingModes();
  // The draw of a job number for a service; tests give their own.
  using JobNumberDraw = std::function<double(int16_t serviceId)>;
  void SetJobNumberDraw(JobNumberDraw draw) { m_drawJobNumber = std::move(draw); }
  static double DrawJobNumber(int16_t serviceId);
  static bool IsChangeOfAddressJob(int16_t serviceId);

  FileObject* GetJobTable() const { return m_pJobTable.get(); }
  FileObject* GetUpdateTable() const { return m_pUpdateTable.get(); }
  int32_t GetUpdateRecordCount() const { return m_nUpdateRecordCount; }
  int32_t GetCurrentUpdateRecord() const { return m_nCurrentUpdateRecord; }
  int32_t GetUpdateStep() const { return m_nUpdateStep; }
  int32_t GetReturnedRecord() const { return m_nReturnedRecord; }
  // Update records that matched no list record (not near enough, not in the key file).
  int32_t GetUnmatchedCount() const { return m_nUnmatched; }
  bool HasMatchError() const { return m_bMatchError != 0; }
  MatchKeyMaker* GetMatchKeyMaker() const { return m_pMatchKeyMaker.get(); }
  int16_t GetEntryCount() const { return m_nEntryCount; }
  const JobFieldEntry& GetEntry(int16_t i) const { return m_Entries[i]; }
  int16_t GetNameMode() const { return m_nNameMode; }
  int16_t GetCityStateZipMode() const { return m_nCityStateZipMode; }
  int32_t GetAppendedRecords() const { return m_nAppendedRecords; }
  const PriceRecord& GetPriceRecord() const { return m_PriceRecord; }

  // What the wizard sets directly.
  FileObject* m_pList = nullptr;
  int16_t m_nServiceId = 0;
  int16_t m_nServiceSubOption = 0;
  uint8_t m_bDoNotCallExempt = 0;
  uint8_t m_bServiceOption = 0;
  int32_t m_nAdvancedFormat = 0;
  uint8_t m_bWalkSequence = 0;
  uint8_t m_bPrintDetailedReport = 1;
  uint8_t m_bCopyArmed = 1;
  int16_t m_nDetailPageCount = 0;
  int32_t m_nWizardCounter = 0;
  int32_t m_nKeyIndexShortfall = 0;
  int32_t m_nLetterZipCount = 0;
  char m_szUpdateTablePath[260] = {};
  char m_szKeyFilePath[260] = {};

  // ---- The printed service report and its header rows (ServicesBaseReport.cpp) ----
  // Coordinates are 0.01 inch; the report's line position counts downwards from the page's top
  // and lines are drawn at its negation, as the low-English mapping mode counts y upwards.
  // The list's file name as the report header shows it (slot 1): see ReportPainter::ShortFileName.
  virtual LPCSTR GetReportFileName(LPCSTR path, BOOL fullName);
  virtual void SelectReportFont(CDC* dc, int16_t kind);                                      // 53
  virtual void DrawReportBox(CDC* dc, int left, int top, int right, int bottom, int penWidth);  // 54
  // Draws text centred on x = 400 at the line position and moves the position down (slot 55).
  virtual void DrawReportTitle(CDC* dc, LPCSTR text);
  // The order variant's header row (slot 56) and the service variant's (slot 57) into out
  // (260 characters); a row outside 0 to 6 leaves out as it is.
  virtual void PrintReportHeader(int16_t row, char* out);
  virtual void PrintServiceHeader(int16_t row, char* out);
  virtual void DrawReportRule(CDC* dc, const RECT& rect, int penWidth);                      // 59
  // The next row of the service header into out (260 characters); false, the row count back
  // at 0, after the seventh.
  bool NextHeaderRow(char* out);
  // A service family's report page of that kind for one printed page; none in the base.
  virtual std::unique_ptr<ServiceReportPage> MakeReportPage(ServiceReportPage::Kind, CDC*, CPrintInfo*) {
    return nullptr;
  }
  // The consumer enhancement's detail pages belong to its family.
  virtual void PrintConsumerEnhancementDetail(CDC*, CPrintInfo*) {}
  int16_t GetReportLinePos() const { return m_nReportLinePos; }
  int16_t GetReportLeftMargin() const { return m_nLeftMargin; }
  void SetReportLinePos(int16_t position) { m_nReportLinePos = position; }
  void ResetReportHeaderRow() { m_nHeaderRow = 0; }
  bool IsReportLevelShown() const { return m_bLevelFlag != 0; }

 protected:
  void PrintProductBanner(CDC* dc);
  void PrintSummaryPage(CDC* dc);
  void PrintAddressCorrectionPage(CDC* dc, CPrintInfo* info);
  void PrintDupCheckPage(CDC* dc, CPrintInfo* info);
  void PrintPhoneCheckPage(CDC* dc, CPrintInfo* info);
  // A check family's page: its title on page 1, then its detail part of the page.
  void PrintCheckReportPage(CDC* dc, CPrintInfo* info, ServiceReportPage::Kind kind);
  void PrintCassPage(CDC* dc, CPrintInfo* info);
  void PrintWalkSequencePage(CDC* dc);
  void PrintBureauTextPage(CDC* dc);
  void PrintHeaderBlock(CDC* dc);
  // Draws each line of a text file at the left margin, the position advancing by the line's
  // height plus lineGap; a file that cannot be opened draws nothing.
  void PrintTextFileLines(CDC* dc, const std::string& path, int lineGap);
  // The name of the bureau's text file beside the update archive; "" when there is none.
  std::string BureauTextPath();

  CRect m_rcPrintArea;
  int16_t m_nLeftMargin = 0;
  int16_t m_nReportLinePos = 0;
  int16_t m_nHeaderRow = 0;
  int16_t m_nPageMargin = 0;
  uint8_t m_bLevelFlag = 0;
  // ---- end of the printed service report ----

 public:
  CWnd* GetOwner() const { return m_pOwner; }
  int16_t GetClientWidth() const { return m_nClientWidth; }
  int16_t GetClientHeight() const { return m_nClientHeight; }
  int16_t GetSuiteEntryIndex() const { return m_nSuiteEntry; }
  const JobRecord& GetJobRecord() const { return m_JobRecord; }
  JobRecord& JobRecordRef() { return m_JobRecord; }
  const BillingRecord& GetBillingRecord() const { return m_Billing; }
  const char* GetMessage() const { return m_szMessage; }
  // Sets the message that pages show, cut to its 1000 characters.
  void SetMessage(const char* text);

 protected:
  void ExportStreetAddress(int16_t entry, bool& ok);
  void SplitLastLineEntry(int16_t entry);
  void BuildFullName(char* output, size_t size);
  void StripPhoneEntry(int16_t entry, bool& ok);
  void BuildSuiteText(char* suite, size_t size, const char* mailboxName, const char* mailboxNumber);
  void ReadListSuite(char* suite, size_t size);
  bool PutJobField(int16_t entry, const char* value);
  int32_t ColumnWidth(const JobFieldEntry& entry) const;
  bool JobNumberInUse(double jobNumber) const;
  void FormatJobFileNames();
  struct KeyIndexEntry {
    char key[12];  // 10 characters, then zero bytes
    int32_t recordIndex;
  };
  static_assert(sizeof(KeyIndexEntry) == 16, "the sorted key file's 16-byte entry");
  enum class MatchForm { Code, Address };
  bool ReadKeyEntry(int32_t index, KeyIndexEntry& entry);
  int32_t KeyEntryCount() const;
  bool FindListRecord();
  bool MatchUpdateRecord(MatchForm form);
  bool FindKey(const char* key, int32_t& position);
  bool ChooseNearestRecord(const char* key, int32_t position, int32_t& record);
  void SetMatchError(int which);

  CWnd* m_pOwner;
  std::unique_ptr<FileObject> m_pJobTable;
  std::unique_ptr<FileObject> m_pUpdateTable;
  std::unique_ptr<MatchKeyMaker> m_pMatchKeyMaker;
  std::unique_ptr<ReportPainter> m_pReportPainter;
  std::unique_ptr<FILE, int (*)(FILE*)> m_pKeyFile{nullptr, fclose};
  uint8_t m_bKeyFound = 0;
  uint8_t m_bMatchError = 0;
  int32_t m_nUnmatched = 0;
  JobNumberDraw m_drawJobNumber;
  PriceRecord m_PriceRecord = {};
  int16_t m_nNameMode = 0;
  int16_t m_nCityStateZipMode = 0;
  DupCheckOptions m_DupCheckOptions = {};
  PhoneCheckOptions m_PhoneCheckOptions = {};
  JobFieldEntry m_Entries[kMaxFieldEntries] = {};
  uint8_t m_FieldAdded[120] = {};
  uint8_t m_bAlreadyUpdated = 0;
  int16_t m_nClientWidth = 0;
  int16_t m_nClientHeight = 0;
  int16_t m_nSuiteEntry = -1;
  int16_t m_nEntryCount = 0;
  int32_t m_nAppendedRecords = 0;
  int32_t m_nReturnedRecord = -1;
  int32_t m_nUpdateStep = 1;
  int32_t m_nRecordCountDifference = 0;
  int32_t m_nCurrentUpdateRecord = 0;
  int32_t m_nUpdateRecordCount = 0;
  BillingRecord m_Billing = {};
  PaymentRecord m_Payment = {};
  JobRecord m_JobRecord = {};
  char m_szMessage[kMessageSize + 1] = {};
  char m_szCardNumber[30] = {};
  AddFieldItem m_FieldsToAdd[kMaxFieldsToAdd] = {};
  int16_t m_nFieldsToAdd = -1;
  std::string m_sPackageOrderText;
  uint8_t m_bJobTableWriteFailed = 0;

  // The field-mapping page and the add-fields page (ServicesBaseFormat.cpp).
  void DestroyFormatControls();
  void MeasureSystemFont(CWnd* owner);
  void CreateRecordButtons(const CRect& beside);
  void CreateLabelledEdit(int index, const char* label, UINT labelId, UINT editId, int& left, int top);
  Serv_FixedFormatObject* m_pFixedFormat = nullptr;  // the fixed editor as the sample edit reads it
  std::unique_ptr<MainDBFFormat> m_pRecordEditor;
  std::unique_ptr<Serv_MainFixedFormat> m_pFixedEditor;
  std::unique_ptr<Serv_Format_Base> m_pFormatPage;
  std::unique_ptr<AddFieldsPage> m_pAddFieldsPage;
  int16_t m_nCharHeight = 16;
  int16_t m_nCharWidth = 8;
  int16_t m_nBannerHeight = 0;
  CBitmap m_BannerBitmap, m_PreviousBitmap, m_NextBitmap;
  CButton m_FormatFrame, m_PreviousButton, m_NextButton;
  CListCtrl m_FieldListControl;
  Serv_MyEdit m_SampleEdit;
  Serv_Combo_Box m_Listing;
  CStatic m_PageStatics[8];  // the eighth is the banner
  CEdit m_PageEdits[4];
};
