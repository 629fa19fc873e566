// JobStore: the job store "VT_DAT.xml" loaded into an XML DOM document, its elements, the
// text forms of record fields and the writers that save every change at once. The one
// exception are the items appended to an open list (code lists, move dates, report lines,
// duplicate-check items, area-code groups): the first is saved at once, the others by the call
// that ends the list or by the store's end, so a long list is not rewritten item by item.
//
// The store file is always the one in the program's folder, found by its full path, whatever
// the current folder is. A save goes through the DOM's save, which writes a temporary file
// beside the store and renames it over the store, so the store is never torn or emptied; a
// failed save is reported. A store that cannot be loaded (missing, not well-formed) leaves the
// store empty and is never written: the file on disk stays as it was.
//
// Element texts are single-byte Windows-1252 texts on the program's side and UTF-16 in the
// document; every conversion happens here, at the seam, by Windows-1252 (the euro sign is
// U+20AC in the file). A character of the file that 1252 cannot hold reads as '?', except the C1
// controls, which read as the byte of the same value, as earlier releases wrote those bytes.
// Texts are written whole, however long; a stored text longer than its record field is cut to
// the field when read.
//
// Every section is one entry (JobStoreSections.cpp): its record buffer and the layout of its
// record (JobStoreTables.cpp), read and written by one generic reader and writer
// (JobStoreRecords.cpp); the sections whose parts a selector chooses have their own. A section
// kept in groups named by the service id or a selector is never written for an id or selector
// without a name. Not here: COM initialisation (the DOM is a plain object of the layer).
#pragma once

#include <string>
#include <vector>

#include "AppendResults.h"
#include "BillingRecord.h"
#include "BusSicResult.h"
#include "ConsEnResult.h"
#include "CurrentFileRecord.h"
#include "DialogLayout.h"
#include "DupCheckRecords.h"
#include "JobRecord.h"
#include "NcoaResult.h"
#include "PaymentRecord.h"
#include "PhoneCheckRecords.h"
#include "ServiceSelection.h"
#include "UpdateOptions.h"
#include "StoreField.h"
#include "msxml2.h"
#include "windows.h"

class JobStore {
 public:
  using Element = MSXML::IXMLDOMNodePtr;

  // Section types: the index into the section-name table.
  enum SectionType : short {
    kDialogInfo = 0,
    kContact = 1,
    kBilling = 2,
    kPayment = 3,
    kJobRecord = 4,
    kCurrentUpdate = 5,
    kUpdateOptions = 6,
    kServiceSelection = 7,
    kDupCheckOptions = 8,
    kDupCheckResult = 9,
    kBusSic = 10,
    kNaics = 11,
    kCassAppError = 12,
    kPhoneCheckOptions = 13,
    kUpdateArea = 14,
    kCassAppResult = 15,
    kAddrAppResult = 16,
    kBusSicResult = 17,
    kConsEnResult = 18,
    kConsumEnUpdate = 19,
    kConsumEnResult = 20,
    kDsfResult = 21,
    kPhoneCheckResult = 22,
    kPhoneAppendResult = 23,
    kNcoaResult = 24,
    kCurrentFile = 25,
    kBusSicArray = 26,
    kNaicsArray = 27,
    kCcoaArray = 28,
    kOptions = 29,
  };
  static constexpr short kSectionCount = 30;
  // The store always breaks lines around and saves after what it creates.
  static constexpr bool kSave = true;
  static constexpr bool kLineBreak = true;

  JobStore();
  ~JobStore();
  JobStore(const JobStore&) = delete;
  JobStore& operator=(const JobStore&) = delete;

  // The store file: "VT_DAT.xml" in the program's folder (or in the folder set below).
  static std::string GetStorePath();
  // Puts the store in another folder for this process (tests, tools); empty restores it.
  static void SetStoreFolder(LPCSTR folder);

  // Loads the store and selects (or creates) the list's entry for path. False when the store
  // cannot be loaded (the thread's last error says why: ERROR_FILE_NOT_FOUND, ERROR_INVALID_DATA
  // for a file that is not well-formed; GetOpenError has the parser's words), when path is
  // empty or names no file, and TRUE without an entry when its file part is "VT_DAT.xml".
  BOOL Open(LPCSTR path);
  const std::string& GetOpenError() const { return m_strOpenError; }
  // Writes the whole document to the store file; false when that failed or nothing is loaded.
  BOOL SaveFile();
  // Writes the record buffer of that type into its section. False when a save failed or the
  // store holds no document; TRUE when there is nothing to write it into (no list entry).
  BOOL SaveSection(short type);
  // Fills the record buffer of that type from its section (all zero where nothing is stored);
  // false when the section, or the group it is read from, is not there.
  BOOL ReadSection(short type);
  BOOL ReadBilling() { return ReadSection(kBilling); }
  BOOL ReadCurrentFile() { return ReadSection(kCurrentFile); }
  // Removes the section; false when the save after it failed.
  BOOL RemoveSection(short type);

  // Finding (names compare without regard to case).
  Element FindSystemSection(LPCSTR name) const;
  Element FindListSection(LPCSTR name) const;
  Element FindChild(const Element& parent, LPCSTR name) const;
  BOOL HasChildren(const Element& element) const;
  // Whether an element name is that tag (names compare without regard to case).
  static bool IsTag(const std::string& name, LPCSTR tag);

  // Creating and laying out.
  Element CreateElement(LPCSTR tag, LPCSTR text);
  void AppendText(LPCSTR text, const Element& parent);
  static std::string Indent(int n);
  void AppendIndent(const Element& parent, const std::string& indentText, bool lineBreak);
  BOOL CloseElement(const Element& element, int depth, bool save, bool lineBreak);
  Element CreateSection(short type, const Element& parent, int depth);
  BOOL AddTextElement(LPCSTR tag, LPCSTR text, int depth, const Element& parent);
  BOOL AddShortElement(LPCSTR tag, int16_t value, int depth, const Element& parent);
  BOOL AddLongElement(LPCSTR tag, int32_t value, int depth, const Element& parent);
  BOOL AddDoubleElement(LPCSTR tag, double value, int depth, const Element& parent);
  BOOL AddJobNumberElement(LPCSTR tag, double value, int depth, const Element& parent);

  // Updating.
  BOOL SetText(const Element& element, LPCSTR text);
  BOOL SetBoolText(const Element& element, int value);
  BOOL SetShortText(const Element& element, int16_t value);
  BOOL SetLongText(const Element& element, int32_t value);
  BOOL SetDoubleText(const Element& element, double value);
  BOOL SetJobNumberText(const Element& element, double value);

  // Text forms.
  static std::string BoolText(int flag);
  static std::string ShortText(int16_t value);
  static std::string LongText(int32_t value);
  static std::string DoubleText(double value);
  static std::string JobNumberText(double value);
  static bool ParseBool(LPCSTR text);
  static int16_t ParseShort(LPCSTR text);
  static int32_t ParseLong(LPCSTR text);
  static double ParseDouble(LPCSTR text);
  // A whole number read through a double: cut towards zero; a text that is no finite number
  // within 32 bits ("1e999", "nan") reads as 0. The short keeps the low 16 bits.
  static int32_t ParseWholeLong(LPCSTR text);
  static int16_t ParseWholeShort(LPCSTR text);
  // An element's name and text as the program's single-byte texts.
  std::string NameOf(const Element& node) const;
  std::string TextOf(const Element& node) const;

  // Names and tables.
  void SetServiceId(short id) { m_nServiceId = id; }
  short GetServiceId() const { return m_nServiceId; }
  LPCSTR GetResultGroupName() const;   // null for a service id without a result group
  LPCSTR GetServiceGroupName() const;  // null for a service id without a service group
  static LPCSTR GetSectionName(int i);
  static LPCSTR GetResultGroupTag(int i);
  static LPCSTR GetServiceGroupTag(int i);
  static LPCSTR GetDialogLayoutTag(int i);
  static LPCSTR GetBillingTag(int i);
  static LPCSTR GetPaymentTag(int i);
  static LPCSTR GetCurrentFileTag(int i);
  // The per-list tag tables; i is always within the table.
  static LPCSTR GetBusSicOptionTag(int i);
  static LPCSTR GetJobRecordTag(int i);
  static LPCSTR GetServiceInfoTag(int i);
  static LPCSTR GetSelectionTag(int i);
  static LPCSTR GetUpdateOptionTag(int i);
  static LPCSTR GetNcoaResultTag(int i);  // the 23 fields, "NIXIE_ARR", "MAILSCORE"
  static LPCSTR GetDsfResultTag(int i);   // the 16 fields, "MAILSCORE"
  static LPCSTR GetMoveDateItemTag(int i);
  static LPCSTR GetPhoneAppendResultTag(int i);
  static LPCSTR GetAddrAppResultTag(int i);
  static LPCSTR GetCassAppResultTag(int i);  // "JOB_SN" to "TOTAL_LACS", "UD_FNAME", "STRUCT_VERS"
  static LPCSTR GetBusSicResultTag(int i);
  static LPCSTR GetCodeCountItemTag(int i);
  static LPCSTR GetDupCheckOptionTag(int i);
  static LPCSTR GetDupCheckResultTag(int i);
  static LPCSTR GetPageBreakTag(int i);
  static LPCSTR GetDupCheckErrorTag(int i);
  static LPCSTR GetPhoneCheckOptionTag(int i);
  static LPCSTR GetPhoneCheckResultTag(int i);
  // The consumer-enhancement summary's counts by index, then each category's item number.
  static std::string GetConsEnResultTag(int index, int number);

  // The lists filled item by item inside a result (JobStoreCodeLists.cpp): the code lists by
  // their section type (kBusSicArray, kNaicsArray), and the move-date array.
  BOOL OpenCodeList(short type);
  BOOL AppendCodeListItem(short type);
  BOOL ReadCodeListItem(short type, int32_t index);
  BOOL CloseCodeList(short type);
  BOOL OpenCcoaArray();
  BOOL AppendCcoaArrayItem();
  BOOL ReadCcoaArrayItem(int32_t index);
  BOOL CloseCcoaArray();

  // Consumer-enhancement report lines (JobStoreConsEnResult.cpp); the selector: 0 the
  // summary, 1 the report.
  static LPCSTR GetConsEnReportGroupTag(int i);
  static LPCSTR GetReportLineTag(int i);
  void SetConsEnSelector(short selector) { m_nConsEnSelector = selector; }
  BOOL AppendReportLine();
  BOOL CloseReportLines();
  BOOL UpdateConsEnReportSize();
  BOOL ReadReportLine(int32_t number);

  // Duplicate-check lists (JobStoreDupCheck.cpp). The list selector: 0 the summary, 1 the
  // detail list, 2 the page-break list.
  void SetDupCheckSelector(short selector) { m_nDupCheckSelector = selector; }
  static LPCSTR GetDupCheckReportGroupTag(int i);
  BOOL RemoveDupCheckList();
  BOOL AppendDupCheckPageBreak();
  BOOL AppendDupCheckErrorItem();
  BOOL ReadDupCheckPageBreak();
  // Moves to the next detail item; the item is read from the list when it is asked for
  // (ReadCurrentDupCheckErrorItem), so passing the items before a page costs no reading.
  BOOL ReadDupCheckErrorItem();
  BOOL ReadCurrentDupCheckErrorItem();
  // The items of the list the last read opened (0: none).
  LONG GetDupCheckReadCount() const { return m_nDupCheckReadCount; }
  // Saves the items appended to the open list since the last save.
  BOOL CommitDupCheckItems();

  // Phone-check area-code groups (JobStorePhoneCheck.cpp). The selector: 0 the summary, 1 the
  // groups.
  void SetPhoneCheckSelector(short selector) { m_nPhoneCheckSelector = selector; }
  static LPCSTR GetPhoneCheckReportGroupTag(int i);
  BOOL AppendPhoneCheckGroupItem();
  BOOL ReadPhoneCheckGroupItem(int32_t index);
  BOOL ClosePhoneCheckGroupList();

  // Record buffers: readers fill them, writers write them.
  DialogLayout& DialogLayoutBuffer() { return m_DialogLayout; }
  BillingRecord& BillingBuffer() { return m_Billing; }
  PaymentRecord& PaymentBuffer() { return m_Payment; }
  CurrentFileRecord& CurrentFileBuffer() { return m_CurrentFile; }
  JobRecord& JobRecordBuffer() { return m_JobRecord; }
  int16_t& CurrentUpdateBuffer() { return m_nCurrentUpdate; }
  ServiceSelection& ServiceSelectionBuffer() { return m_ServiceSelection; }
  UpdateOptions& UpdateOptionsBuffer() { return m_UpdateOptions; }
  NcoaResult& NcoaResultBuffer() { return m_NcoaResult; }
  DsfResult& DsfResultBuffer() { return m_DsfResult; }
  MoveDateItem& MoveDateItemBuffer() { return m_MoveDateItem; }
  PhoneAppendResult& PhoneAppendResultBuffer() { return m_PhoneAppendResult; }
  AddrAppResult& AddrAppResultBuffer() { return m_AddrAppResult; }
  CassAppResult& CassAppResultBuffer() { return m_CassAppResult; }
  BusSicResult& BusSicResultBuffer() { return m_BusSicResult; }
  CodeCountItem& CodeCountItemBuffer() { return m_CodeCountItem; }
  ConsEnResult& ConsEnResultBuffer() { return m_ConsEnResult; }
  ReportLine& ReportLineBuffer() { return m_ReportLine; }
  ConsEnReportSize& ConsEnReportSizeBuffer() { return m_ConsEnReportSize; }
  DupCheckOptions& DupCheckOptionsBuffer() { return m_DupCheckOptions; }
  DupCheckResult& DupCheckResultBuffer() { return m_DupCheckResult; }
  DupCheckPageBreak& DupCheckPageBreakBuffer() { return m_DupCheckPageBreak; }
  DupCheckErrorItem& DupCheckErrorItemBuffer() { return m_DupCheckErrorItem; }
  PhoneCheckOptions& PhoneCheckOptionsBuffer() { return m_PhoneCheckOptions; }
  PhoneCheckResult& PhoneCheckResultBuffer() { return m_PhoneCheckResult; }
  int16_t& PhoneCheckGroupCountBuffer() { return m_nPhoneCheckGroupCount; }
  AreaCodeGroupItem& AreaCodeGroupItemBuffer() { return m_AreaCodeGroupItem; }

  void SetReplaceCcoaArray(bool replace) { m_bReplaceCcoa = replace; }
  void SetReplaceBusSicArray(bool replace) { m_bReplaceBusSic = replace; }
  void SetReplaceNaicsArray(bool replace) { m_bReplaceNaics = replace; }

  // Items appended to an open list are kept in the document and written by the call that
  // ends the list (or by the store's end): the bytes are those of a save after every item.
  BOOL SaveUnsavedItems();
  bool HasUnsavedItems() const { return m_bItemsUnsaved; }
  // Whole-file saves made by every store of this process (tests count them).
  static unsigned long GetFileSaveCount();

  // Open groups filled item by item, and the depth of their items.
  const Element& GetAreaCodeGroupList() const { return m_AreaCodeGroupList; }
  // The items of the area-code group list the last read opened, whatever its stored count says.
  int32_t AreaCodeGroupItemsPresent() const;
  const Element& GetReportLinesGroup() const { return m_ReportLinesGroup; }
  int16_t GetItemDepth() const { return m_nItemDepth; }

 private:
  BOOL SelectListEntry(LPCSTR path);
  BOOL MatchListEntry(const Element& entry, LPCSTR path);
  BOOL CreateListEntry(const Element& parent, LPCSTR path, int depth);
  Element AppendChild(const Element& parent, const Element& child);
  // The element's child nodes in document order (none for no element).
  std::vector<Element> ChildrenOf(const Element& parent) const;
  void Forget();
  static bool IsSystemSection(short type);
  // The group name a section of that type needs from the service id or selector, or "" when
  // the section has no groups; null when the id or selector names no group.
  LPCSTR RequiredGroupName(short type) const;
  // An element's children that are elements (the layout text between them left out).
  std::vector<Element> ElementChildrenOf(const Element& parent) const;
  Element ElementChildAt(const Element& parent, int32_t index) const;
  // Appends "\r\n", depth tabs and a new empty element named tag to parent.
  Element AppendGroup(const Element& parent, LPCSTR tag, int depth);
  void ReadLongItems(const Element& array, int32_t* values, int count);
  void UpdateLongItems(const Element& array, const int32_t* values, int count);
  // An item was appended to an open list: the first since the list was opened is saved at
  // once (so an unwritable store is known at the first item), later ones when the list ends.
  BOOL ItemAppended();
  void ListOpened() { m_bFirstItemSaved = false; }

  // One section: its type, where its record stands, the record's layout and buffer, whether
  // a read needs the section to hold something, what a new section sets first; or, for the
  // sections whose parts a selector chooses, their own reader and writers.
  enum class Placement { kFields, kResultGroup, kOwn };
  struct SectionEntry {
    short type;
    Placement placement;
    const StoreRecord* layout;
    void* (*buffer)(JobStore&);
    size_t size;
    bool needsChildren;
    void (*prepareNew)(JobStore&);
    BOOL (JobStore::*read)();
    BOOL (JobStore::*create)(const Element&, int);
    BOOL (JobStore::*update)(const Element&);
  };
  static const SectionEntry kSectionEntries[];
  static const SectionEntry* EntryOf(short type);
  Element FindSection(short type) const;
  void WriteSection(const SectionEntry& entry, const Element& section, int depth, bool create);

  // The generic halves (JobStoreRecords.cpp): fields by their table, whole records by their
  // layout, list items.
  BOOL ReadFields(const Element& element, const StoreField* fields, size_t count, void* record);
  void AddFields(const Element& element, int depth, const StoreField* fields, size_t count, const void* record);
  void UpdateFields(const Element& element, const StoreField* fields, size_t count, const void* record);
  static std::string ArrayItemTag(const StoreArray& array, int number);
  BOOL ReadRecord(const Element& element, const StoreRecord& layout, void* record);
  // The record's parts into an element: fields at depth, groups and arrays one deeper.
  void AddRecordParts(const Element& element, int depth, const StoreRecord& layout, const void* record);
  // A new group element at depth holding the record, closed (and saved when asked).
  Element AddGroup(const Element& parent, LPCSTR tag, int depth, const StoreRecord& layout, const void* record,
                   bool save);
  void UpdateRecord(const Element& element, const StoreRecord& layout, const void* record);
  BOOL AppendItem(const Element& list, LPCSTR tag, int depth, const StoreRecord& layout, const void* record);
  BOOL ReadItem(const Element& item, const StoreRecord& layout, void* record, size_t size);

  // The sections with their own reader and writers.
  BOOL ReadCurrentFileSection();
  BOOL UpdateCurrentFile(const Element& section);
  BOOL ReadCurrentUpdate();
  BOOL WriteCurrentUpdate(const Element& section, int depth);
  BOOL CreateBusSicResult(const Element& section, int depth);
  BOOL UpdateBusSicResult(const Element& section);
  BOOL ReadDupCheckResult();
  BOOL WriteDupCheckResult(const Element& section, int depth);
  BOOL ReadPhoneCheckResult();
  BOOL CreatePhoneCheckResult(const Element& section, int depth);
  BOOL UpdatePhoneCheckResult(const Element& section);
  BOOL ReadConsEnResult();
  BOOL AddConsEnResult(const Element& section, int depth);
  BOOL UpdateConsEnResult(const Element& section);
  BOOL AddConsEnReportGroup(const Element& parent, int depth);
  BOOL AddReportInfo(const Element& group, int depth);
  BOOL OpenReportLines(const Element& group, int depth);
  BOOL UpdateConsEnReportGroup(const Element& group);
  BOOL UpdateReportInfo(const Element& info);
  BOOL ReadConsEnReportGroup(const Element& group);
  BOOL ReadReportInfo(const Element& info);

  struct CodeList;
  static const CodeList kCodeLists[];
  static const CodeList& CodeListOf(short type);

  MSXML::IXMLDOMDocumentPtr m_pDocument;
  Element m_SystemOptions;  // "SYSTEM_OPT"
  Element m_FileOptions;    // "FILE_OPT"
  Element m_ListOptions;    // the current list's "OPTIONS"
  // The six open-element slots of the item lists.
  Element m_BusSicArray, m_NaicsArray, m_CcoaArray, m_DupCheckList, m_AreaCodeGroupList, m_ReportLinesGroup;
  int16_t m_nItemDepth = 0;
  short m_nServiceId = 0;
  short m_nDupCheckSelector = 0, m_nPhoneCheckSelector = 0, m_nConsEnSelector = 0;
  bool m_bReplaceCcoa = false, m_bReplaceBusSic = false, m_bReplaceNaics = false;
  // Set by a save that failed, so the operation that caused it can report it.
  bool m_bSaveFailed = false;
  bool m_bLastSaveFailed = false;
  bool m_bItemsUnsaved = false, m_bFirstItemSaved = false;
  // The duplicate-check list opened for reading: its items by position (as loaded, a list
  // holds nothing but its items), their number, the read position and the item moved to.
  MSXML::IXMLDOMNodeListPtr m_DupCheckReadItems;
  LONG m_nDupCheckReadCount = 0;
  int32_t m_nDupCheckReadPosition = 0, m_nDupCheckCurrentItem = -1;
  std::string m_strOpenError;

  DialogLayout m_DialogLayout;
  BillingRecord m_Billing;
  PaymentRecord m_Payment;
  CurrentFileRecord m_CurrentFile;
  JobRecord m_JobRecord;
  int16_t m_nCurrentUpdate = -1;
  ServiceSelection m_ServiceSelection;
  UpdateOptions m_UpdateOptions;
  NcoaResult m_NcoaResult;
  DsfResult m_DsfResult;
  MoveDateItem m_MoveDateItem;
  PhoneAppendResult m_PhoneAppendResult;
  AddrAppResult m_AddrAppResult;
  CassAppResult m_CassAppResult;
  BusSicResult m_BusSicResult;
  CodeCountItem m_CodeCountItem;
  ConsEnResult m_ConsEnResult;
  ReportLine m_ReportLine;
  ConsEnReportSize m_ConsEnReportSize;
  DupCheckOptions m_DupCheckOptions;
  DupCheckResult m_DupCheckResult;
  DupCheckPageBreak m_DupCheckPageBreak;
  DupCheckErrorItem m_DupCheckErrorItem;
  PhoneCheckOptions m_PhoneCheckOptions;
  PhoneCheckResult m_PhoneCheckResult;
  int16_t m_nPhoneCheckGroupCount = 0;
  AreaCodeGroupItem m_AreaCodeGroupItem;
};
