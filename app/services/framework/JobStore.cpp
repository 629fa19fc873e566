/*
 * Loads the store into a DOM document, finds or creates the elements that hold the system's and
 * the current list's sections, and writes the whole document back after changes. Open comes first:
 * it clears the old state, loads the file, makes sure both top-level elements exist and then
 * selects the list's entry. The finding, creating and updating helpers all work on that one
 * document and accept a null element, so a failed lookup passes quietly through a chain of calls.
 * Record values go in and out through the text forms at the end.
 */
#include "JobStore.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "libloader.h"
#include "stringapi.h"
#include "winpath.h"

namespace {

// Open compares a path's file part with its own upper-case literal of this name, so the two must
// change together.
const char kStoreFileName[] = "VT_DAT.xml";

unsigned long& fileSaveCount() {
  static unsigned long count = 0;
  return count;
}

// One folder for the whole process, shared by every store object. It is read again at each
// GetStorePath call, and SaveFile makes such a call, so a change between Open and a save moves the
// file that is written.
std::string& storeFolderOverride() {
  static std::string folder;
  return folder;
}

// Element texts are the program's Windows-1252 texts. A C1 control character (U+0080 to
// U+009F) reads as the byte of the same value: stores of earlier releases held each byte as the
// character of that code, and their texts read back as they were written. Any other character
// that 1252 cannot hold reads as '?'.
std::u16string toDocument(LPCSTR text) { return win32::widen1252(text ? text : ""); }

// Gives one byte for each UTF-16 unit. The euro sign shows both paths: U+20AC goes through
// narrow1252, while U+0080 from an earlier store keeps its low byte, and both arrive as byte 0x80.
std::string fromDocument(const std::u16string& document) {
  std::string text;
  text.reserve(document.size());
  for (char16_t c : document) {
    char byte = static_cast<char>(c);
    bool earlierByte = c >= 0x80 && c <= 0x9F;
    if (!earlierByte && !win32::narrow1252(c, byte)) byte = '?';
    text += byte;
  }
  return text;
}

// Used for element names and for list paths alike, so an entry is found whatever the case its path
// was typed in.
bool sameName(const std::string& a, LPCSTR b) { return win32::compareNoCase1252(a.c_str(), b) == 0; }

// The file name and extension of a path, as _splitpath would give them.
std::string fileNameOf(const char* path) {
  const char* name = path;
  for (const char* p = path; *p; ++p) {
    // Each separator moves the start behind it, so the last one decides: "C:\lists\a.csv" gives
    // "a.csv" and "C:\lists\" gives an empty name, which Open refuses.
    if (*p == '\\' || *p == '/' || *p == ':') name = p + 1;
  }
  return name;
}

}  // namespace

// The record buffers have no initialisers of their own; Forget is what zeroes them.
JobStore::JobStore() { Forget(); }

JobStore::~JobStore() {
  // Items of a list that nothing ended yet are written now, as each append would have.
  if (m_bItemsUnsaved) SaveFile();
}

std::string JobStore::GetStorePath() {
  std::string folder = storeFolderOverride();
  if (folder.empty()) {
    char program[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(NULL, program, MAX_PATH);
    // A length equal to the buffer size means the path was cut off, so it counts as a failure just
    // like 0. Callers see an empty path.
    if (length == 0 || length >= MAX_PATH) return std::string();
    folder.assign(program, length);
    size_t cut = folder.find_last_of("\\/");
    // Drops the program's name together with the separator before it; the lines below put one
    // back. "C:\App\prog.exe" becomes "C:\App" and then "C:\App\VT_DAT.xml".
    folder.erase(cut == std::string::npos ? 0 : cut);
  }
  char last = folder.empty() ? '\0' : folder.back();
  // A folder given with a closing separator keeps it. Otherwise the style follows the folder: a
  // backslash if it holds one already, else a slash.
  if (last != '\\' && last != '/') folder += folder.find('\\') != std::string::npos ? '\\' : '/';
  return folder + kStoreFileName;
}

void JobStore::SetStoreFolder(LPCSTR folder) { storeFolderOverride() = folder ? folder : ""; }

// Returns the store to its state before loading. The service id, the selectors, the replace flags
// and m_bSaveFailed are left alone, so choices made before Open still hold after it. The records
// are cleared bytewise, so they must stay plain data without strings or other owning members.
void JobStore::Forget() {
  m_pDocument.reset();
  m_SystemOptions = m_FileOptions = m_ListOptions = nullptr;
  m_BusSicArray = m_NaicsArray = m_CcoaArray = m_DupCheckList = m_AreaCodeGroupList = m_ReportLinesGroup = nullptr;
  m_strOpenError.clear();
  std::memset(&m_DialogLayout, 0, sizeof m_DialogLayout);
  std::memset(&m_Billing, 0, sizeof m_Billing);
  std::memset(&m_Payment, 0, sizeof m_Payment);
  std::memset(&m_CurrentFile, 0, sizeof m_CurrentFile);
  m_DupCheckReadItems.reset();
  m_nDupCheckReadCount = 0;
  m_nDupCheckReadPosition = 0;
  m_nDupCheckCurrentItem = -1;
  m_bItemsUnsaved = m_bFirstItemSaved = m_bLastSaveFailed = false;
  auto clear = [](auto& record) { std::memset(&record, 0, sizeof record); };
  clear(m_JobRecord);
  // Not zero like the other buffers: -1 is also the member's initial value.
  m_nCurrentUpdate = -1;
  clear(m_ServiceSelection);
  clear(m_UpdateOptions);
  clear(m_NcoaResult);
  clear(m_DsfResult);
  clear(m_MoveDateItem);
  clear(m_PhoneAppendResult);
  clear(m_AddrAppResult);
  clear(m_CassAppResult);
  clear(m_BusSicResult);
  clear(m_CodeCountItem);
  clear(m_ConsEnResult);
  clear(m_ReportLine);
  clear(m_ConsEnReportSize);
  clear(m_DupCheckOptions);
  clear(m_DupCheckResult);
  clear(m_DupCheckPageBreak);
  clear(m_DupCheckErrorItem);
  clear(m_PhoneCheckOptions);
  clear(m_PhoneCheckResult);
  m_nPhoneCheckGroupCount = 0;
  clear(m_AreaCodeGroupItem);
}

unsigned long JobStore::GetFileSaveCount() { return fileSaveCount(); }

// ---- Opening and saving ----

BOOL JobStore::Open(LPCSTR path) {
  Forget();
  std::string storePath = GetStorePath();
  if (storePath.empty()) {
    m_strOpenError = "The program's folder cannot be found.";
    return win32::fail(ERROR_PATH_NOT_FOUND);
  }
  MSXML::IXMLDOMDocumentPtr document;
  if (FAILED(MSXML::IXMLDOMDocument::CreateInstance(&document))) return win32::fail(ERROR_NOT_ENOUGH_MEMORY);
  bool loaded = false;
  // The flag, not the returned code, decides whether the load worked; the details are then taken
  // from the parse error.
  document->load(toDocument(storePath.c_str()), &loaded);
  if (!loaded) {
    // The file is left exactly as it is: with no document nothing can ever be saved over it.
    MSXML::IXMLDOMParseErrorPtr error;
    document->get_parseError(&error);
    LONG code = 0, line = 0;
    std::u16string reason;
    error->get_errorCode(&code);
    error->get_reason(&reason);
    error->get_line(&line);
    // A Win32 facility means that the file could not be read, and the low 16 bits are the system's
    // error: 0x80070002 gives 2, ERROR_FILE_NOT_FOUND. Any other code is reported as
    // ERROR_INVALID_DATA.
    bool missing = HRESULT_FACILITY(code) == FACILITY_WIN32;
    m_strOpenError = storePath + (missing ? ": " : ": not well-formed: ") + win32::narrow1252(reason);
    if (line > 0) m_strOpenError += " (line " + std::to_string(line) + ")";
    return win32::fail(missing ? DWORD(HRESULT_CODE(code)) : DWORD(ERROR_INVALID_DATA));
  }
  // Assigned only after a good load, because SaveFile takes a null document as the sign that it
  // must not write.
  m_pDocument = document;

  // The root is the document's element, whatever its name. (It follows the declaration in the
  // delivered file; a comment put before it by hand, or a missing declaration, must not make
  // the whole store unusable.)
  MSXML::IXMLDOMElementPtr rootElement;
  m_pDocument->get_documentElement(&rootElement);
  Element root = rootElement;
  if (!root) {
    m_strOpenError = storePath + ": no root element";
    // Dropped again for the same reason: without a document SaveFile refuses, and the file keeps
    // its content.
    m_pDocument.reset();
    return win32::fail(ERROR_INVALID_DATA);
  }

  for (const Element& child : ChildrenOf(root)) {
    std::string name = NameOf(child);
    if (sameName(name, "SYSTEM_OPT"))
      m_SystemOptions = child;
    else if (sameName(name, "FILE_OPT"))
      m_FileOptions = child;
  }
  // A store lacking either top-level element gets it here and is saved at once, before any list is
  // looked at. Closing the root at depth 0 adds just a line break, which puts its end tag on a
  // line of its own.
  if (!m_SystemOptions) {
    AppendText("\r\n", root);
    AppendText("\t", root);
    m_SystemOptions = AppendChild(root, CreateElement("SYSTEM_OPT", ""));
    CloseElement(root, 0, kSave, kLineBreak);
  }
  if (!m_FileOptions) {
    // Needs no line break of its own when the element above was just created, since closing the
    // root there left one.
    AppendText("\t", root);
    m_FileOptions = AppendChild(root, CreateElement("FILE_OPT", ""));
    CloseElement(root, 0, kSave, kLineBreak);
  }

  // The store stays loaded when this returns FALSE; only the list's element is missing, so system
  // sections can still be used.
  if (!path || !*path) return FALSE;
  std::string fileName = fileNameOf(path);
  if (fileName.empty()) return FALSE;
  if (sameName(fileName, "VT_DAT.XML")) return TRUE;
  return SelectListEntry(path);
}

// Two flags record a failure. m_bLastSaveFailed follows the latest save, while m_bSaveFailed stays
// set until a caller clears it, so an operation made of several saves can clear it first and test
// it once at the end.
BOOL JobStore::SaveFile() {
  if (!m_pDocument) {
    m_bSaveFailed = m_bLastSaveFailed = true;
    return FALSE;
  }
  // Counts attempts, including those that fail below, but not calls without a document.
  ++fileSaveCount();
  HRESULT result = m_pDocument->save(toDocument(GetStorePath().c_str()));
  if (FAILED(result)) {
    m_bSaveFailed = m_bLastSaveFailed = true;
    SetLastError(HRESULT_FACILITY(result) == FACILITY_WIN32 ? DWORD(HRESULT_CODE(result)) : DWORD(ERROR_WRITE_FAULT));
    return FALSE;
  }
  // The whole document has been written, so items waiting in an open list went with it.
  m_bLastSaveFailed = m_bItemsUnsaved = false;
  return TRUE;
}

// The first entry whose name matches wins, and MatchListEntry sets m_ListOptions as it matches.
// Without a match a new entry is appended and saved.
BOOL JobStore::SelectListEntry(LPCSTR path) {
  if (!m_FileOptions) return FALSE;
  for (const Element& entry : ChildrenOf(m_FileOptions)) {
    if (sameName(NameOf(entry), "FILE") && MatchListEntry(entry, path)) return TRUE;
  }
  CreateListEntry(m_FileOptions, path, 2);
  return TRUE;
}

BOOL JobStore::MatchListEntry(const Element& entry, LPCSTR path) {
  Element name, options;
  for (const Element& child : ChildrenOf(entry)) {
    std::string childName = NameOf(child);
    if (sameName(childName, "NAME"))
      name = child;
    else if (sameName(childName, "OPTIONS"))
      options = child;
  }
  // The stored name is compared with the full path, not just the file part, so files of the same
  // name in two folders have separate entries.
  if (!name || !sameName(TextOf(name), path)) return FALSE;
  // Only the matching entry's own "OPTIONS" is the list's: an entry that lacks one gets one,
  // rather than the list's sections going into another list's entry.
  m_ListOptions = options ? options : CreateSection(kOptions, entry, 4);
  return TRUE;
}

BOOL JobStore::CreateListEntry(const Element& parent, LPCSTR path, int depth) {
  if (!path || !*path) return TRUE;
  // With depth 2 from SelectListEntry, d is 3: "FILE" stands behind three tabs, its "NAME" and
  // "OPTIONS" behind four, and the parent's end tag behind two.
  int d = depth + 1;
  AppendIndent(parent, Indent(d), kLineBreak);
  Element entry = AppendChild(parent, CreateElement("FILE", ""));
  AddTextElement("NAME", path, d, entry);
  Element options = CreateSection(kOptions, entry, d + 1);
  CloseElement(options, d, kSave, kLineBreak);
  CloseElement(entry, d, kSave, kLineBreak);
  CloseElement(parent, d - 1, kSave, kLineBreak);
  // Set only once the entry is complete; from here on the list's sections are looked up in it.
  m_ListOptions = options;
  SaveFile();
  return TRUE;
}

BOOL JobStore::RemoveSection(short type) {
  if (type < 0 || type >= kSectionCount) return FALSE;
  bool system = IsSystemSection(type);
  const Element& parent = system ? m_SystemOptions : m_ListOptions;
  Element section = FindSection(type);
  // A section that is not there counts as removed, and nothing is saved.
  if (!section) return TRUE;
  Element removed;
  parent->removeChild(section, &removed);
  // Cleared so that the result speaks for this save alone and not for an earlier failure.
  m_bSaveFailed = false;
  SaveFile();
  return !m_bSaveFailed;
}

// ---- Finding ----

JobStore::Element JobStore::FindSystemSection(LPCSTR name) const { return FindChild(m_SystemOptions, name); }

JobStore::Element JobStore::FindListSection(LPCSTR name) const { return FindChild(m_ListOptions, name); }

// Returns the first match among direct children only; deeper elements are not searched.
JobStore::Element JobStore::FindChild(const Element& parent, LPCSTR name) const {
  if (!parent) return nullptr;
  for (const Element& child : ChildrenOf(parent)) {
    if (sameName(NameOf(child), name)) return child;
  }
  return nullptr;
}

// Layout text counts as a child too: an element made with empty text has none, but has one as soon
// as CloseElement has added its line break.
BOOL JobStore::HasChildren(const Element& element) const {
  bool has = false;
  if (element) element->hasChildNodes(&has);
  return has;
}

// ---- Creating and laying out ----

std::vector<JobStore::Element> JobStore::ChildrenOf(const Element& parent) const {
  // The nodes are copied into a vector, so a caller may add to or remove from the parent while it
  // walks them. Text nodes are included; their node name "#text" matches no tag, which is how the
  // loops above pass over them.
  std::vector<Element> children;
  if (!parent) return children;
  MSXML::IXMLDOMNodeListPtr list;
  parent->get_childNodes(&list);
  LONG length = 0;
  list->get_length(&length);
  for (LONG i = 0; i < length; ++i) {
    Element child;
    list->get_item(i, &child);
    children.push_back(child);
  }
  return children;
}

JobStore::Element JobStore::AppendChild(const Element& parent, const Element& child) {
  // Lets the result of CreateElement be passed straight in, even when it is null.
  if (!parent || !child) return nullptr;
  Element appended;
  parent->appendChild(child, &appended);
  return appended;
}

JobStore::Element JobStore::CreateElement(LPCSTR tag, LPCSTR text) {
  if (!m_pDocument) return nullptr;
  MSXML::IXMLDOMElementPtr element;
  if (FAILED(m_pDocument->createElement(toDocument(tag), &element))) return nullptr;
  // Empty text is left out, so the new element starts without any child node.
  if (text && *text) element->put_text(toDocument(text));
  return element;
}

void JobStore::AppendText(LPCSTR text, const Element& parent) {
  if (!parent || !m_pDocument) return;
  MSXML::IXMLDOMTextPtr node;
  if (SUCCEEDED(m_pDocument->createTextNode(toDocument(text), &node))) AppendChild(parent, node);
}

std::string JobStore::Indent(int n) { return std::string(n > 0 ? size_t(n) : 0, '\t'); }

void JobStore::AppendIndent(const Element& parent, const std::string& indentText, bool lineBreak) {
  if (!parent) return;
  // One text node: the file holds the same characters, and long lists make fewer nodes.
  std::string text = lineBreak ? "\r\n" + indentText : indentText;
  if (!text.empty()) AppendText(text.c_str(), parent);
}

// False only for a null element; a failed save shows in the save flags, not in this result.
BOOL JobStore::CloseElement(const Element& element, int depth, bool save, bool lineBreak) {
  if (!element) return FALSE;
  // A kept array is still being filled: it is closed when it is written anew.
  if ((element == m_BusSicArray && !m_bReplaceBusSic) || (element == m_CcoaArray && !m_bReplaceCcoa)) return TRUE;
  AppendIndent(element, Indent(depth), lineBreak);
  if (save) SaveFile();
  return TRUE;
}

// The depth is that of the section itself. For depth 4 the parent receives a line break and four
// tabs, the section, then a line break and three tabs for its own end tag. The section comes back
// empty and still open: the caller fills it and then calls CloseElement.
JobStore::Element JobStore::CreateSection(short type, const Element& parent, int depth) {
  if (!parent || type < 0 || type >= kSectionCount) return nullptr;
  AppendIndent(parent, Indent(depth), kLineBreak);
  Element section = AppendChild(parent, CreateElement(GetSectionName(type), ""));
  AppendIndent(parent, Indent(depth - 1), kLineBreak);
  SaveFile();
  return section;
}

// Here depth is the parent's, so the new element is indented one tab further. Nothing is saved;
// that is left to the call that closes the parent. A null parent means there is nothing to write
// and counts as success.
BOOL JobStore::AddTextElement(LPCSTR tag, LPCSTR text, int depth, const Element& parent) {
  if (!parent) return TRUE;
  AppendIndent(parent, Indent(depth + 1), kLineBreak);
  AppendChild(parent, CreateElement(tag, text));
  return TRUE;
}

BOOL JobStore::AddShortElement(LPCSTR tag, int16_t value, int depth, const Element& parent) {
  return AddTextElement(tag, ShortText(value).c_str(), depth, parent);
}

BOOL JobStore::AddLongElement(LPCSTR tag, int32_t value, int depth, const Element& parent) {
  return AddTextElement(tag, LongText(value).c_str(), depth, parent);
}

BOOL JobStore::AddDoubleElement(LPCSTR tag, double value, int depth, const Element& parent) {
  return AddTextElement(tag, DoubleText(value).c_str(), depth, parent);
}

BOOL JobStore::AddJobNumberElement(LPCSTR tag, double value, int depth, const Element& parent) {
  return AddTextElement(tag, JobNumberText(value).c_str(), depth, parent);
}

// ---- Updating ----

BOOL JobStore::SetText(const Element& element, LPCSTR text) {
  // put_text replaces everything inside the element, child elements included, so it suits only
  // elements that hold a plain value. The caller does the saving.
  if (element) element->put_text(toDocument(text));
  return TRUE;
}

BOOL JobStore::SetBoolText(const Element& element, int value) { return SetText(element, BoolText(value).c_str()); }

BOOL JobStore::SetShortText(const Element& element, int16_t value) {
  return SetText(element, ShortText(value).c_str());
}

BOOL JobStore::SetLongText(const Element& element, int32_t value) { return SetText(element, LongText(value).c_str()); }

BOOL JobStore::SetDoubleText(const Element& element, double value) {
  return SetText(element, DoubleText(value).c_str());
}

BOOL JobStore::SetJobNumberText(const Element& element, double value) {
  return SetText(element, JobNumberText(value).c_str());
}

// ---- Text forms ----

std::string JobStore::BoolText(int flag) { return flag == 1 ? "1" : "0"; }

std::string JobStore::ShortText(int16_t value) { return std::to_string(value); }

std::string JobStore::LongText(int32_t value) { return std::to_string(value); }

std::string JobStore::DoubleText(double value) {
  // Room for the longest double: 309 digits, a sign and two decimals take 313 characters.
  char text[400];
  // Eight characters wide, padded with spaces on the left: 12.5 becomes "   12.50". ParseDouble
  // reads this back because strtod skips leading spaces.
  std::snprintf(text, sizeof text, "%8.2f", value);
  return text;
}

std::string JobStore::JobNumberText(double value) {
  char text[400];
  // Ten digits filled with zeros and no decimals: 12345 becomes "0000012345". A longer number is
  // written whole.
  std::snprintf(text, sizeof text, "%010.0f", value);
  return text;
}

// Exactly the text BoolText writes for true; " 1" or "true" read as false.
bool JobStore::ParseBool(LPCSTR text) { return text && std::strcmp(text, "1") == 0; }

// Reads up to the first character that is no digit, so "12abc" gives 12 and an empty text 0.
// Larger values stop at the limits: "3000000000" gives 2147483647.
int32_t JobStore::ParseLong(LPCSTR text) {
  long long value = text ? std::strtoll(text, nullptr, 10) : 0;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// Keeps the low 16 bits instead of stopping at the limits: "70000" gives 4464.
int16_t JobStore::ParseShort(LPCSTR text) { return static_cast<int16_t>(ParseLong(text)); }

double JobStore::ParseDouble(LPCSTR text) { return text ? std::strtod(text, nullptr) : 0.0; }

int32_t JobStore::ParseWholeLong(LPCSTR text) {
  double value = ParseDouble(text);
  // The range is tested before the cast, since converting a double that does not fit is undefined.
  // The limits lie one beyond the 32-bit range so that a fraction at the edge is still cut:
  // 2147483647.9 gives 2147483647.
  if (!std::isfinite(value) || value <= double(INT32_MIN) - 1.0 || value >= double(INT32_MAX) + 1.0) return 0;
  return static_cast<int32_t>(value);
}

int16_t JobStore::ParseWholeShort(LPCSTR text) { return static_cast<int16_t>(ParseWholeLong(text)); }

// A null node gives an empty name, which matches no tag.
std::string JobStore::NameOf(const Element& node) const {
  std::u16string name;
  if (node) node->get_nodeName(&name);
  return fromDocument(name);
}

// For an element with children this is the joined text of everything below it, so it is meant for
// elements that hold a single value.
std::string JobStore::TextOf(const Element& node) const {
  std::u16string text;
  if (node) node->get_text(&text);
  return fromDocument(text);
}
