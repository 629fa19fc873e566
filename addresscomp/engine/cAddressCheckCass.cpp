// cAddressCheck: the CASS summary texts, the CASS form, the Reserved keys and the memory report
// (see cAddressCheck.h).
#include <strings.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "CanadianHandOff.h"
#include "CassFormTemplate.h"
#include "StrFunctions.h"
#include "cAddressCheck.h"

namespace {

typedef CassSummaryRecord Cass;

const char kNotAvailablePage[] =
    "<html><body>The CASS 3553 form is currently not available.  You must process your mailing with the "
    "SetCASSEnable flag set to \x93true\x94.  Please refer to the help documentation for more information about "
    "enabling this option.</body></html>";

// tm_mon counts from 0 and tm_year from 1900, hence the two additions; the year prints with all
// its digits because %02d sets only a least width.
std::string DateText(const std::tm& date) {
  char text[48];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.tm_mon + 1, date.tm_mday, date.tm_year + 1900);
  return text;
}

// Today and the day `days` later, the later day found through the calendar.
std::string Period(const std::tm& today, int days) {
  // Day 20 plus 90 makes tm_mday 110, which mktime carries over into the right month and year.
  // With tm_isdst at -1 mktime works out daylight saving for the later day; a flag kept from today
  // could shift the hour and, near midnight, the date.
  std::tm later = today;
  later.tm_mday += days;
  later.tm_isdst = -1;
  std::mktime(&later);
  return DateText(today) + " | " + DateText(later);
}

// The value of a "Name: value kB" line of /proc/self/status, in bytes; 0 when absent.
unsigned long long StatusBytes(const std::string& status, const char* name) {
  // The leading newline and the colon make the search match a whole name at the start of a line.
  // Both are skipped by the + 2 below. A value of 2048 kB comes back as 2097152.
  size_t at = status.find(std::string("\n") + name + ":");
  if (at == std::string::npos) return 0;
  return std::strtoull(status.c_str() + at + std::strlen(name) + 2, nullptr, 10) * 1024ull;
}

// Read as a stream to its end because files under /proc report no useful size. The newline put in
// front lets StatusBytes find the first line as well. An unreadable file yields just that newline,
// which the callers turn into 0.
std::string ReadWhole(const char* path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return "\n" + text.str();
}

// The minor and major page faults of /proc/self/stat (fields 10 and 12, after the command name).
long PageFaults() {
  std::string stat = ReadWhole("/proc/self/stat");
  // The command name stands in parentheses and may itself hold blanks or parentheses, so fields
  // can be counted reliably only after the last closing one.
  size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  long minor = 0, major = 0;
  // The first field after the name is number 3, the process state. Field 11, the minor faults of
  // child processes, is passed over.
  for (int i = 3; fields >> field; ++i) {
    if (i == 10) minor = std::atol(field.c_str());
    if (i == 12) {
      major = std::atol(field.c_str());
      break;
    }
  }
  return minor + major;
}

// Only the first letter counts, in either case, so "true", "Yes" and "t" all switch on. For a
// null, empty or other value the result is false and the output is left untouched, so the caller's
// setting stays as it was.
bool SwitchValue(const char* value, bool& on) {
  char c = value ? char(std::toupper((unsigned char)value[0])) : '\0';
  if (c == 'T' || c == 'Y') return on = true, true;
  if (c == 'F' || c == 'N') return on = false, true;
  return false;
}

}  // namespace

// Refreshes the texts that depend on the day or the data; GetCASSForm runs it itself, while
// GetReserved does so only for the key "CollectCassStruct". The mailer, list and processor texts
// are not touched.
void cAddressCheck::CollectCassStruct() {
  std::time_t now = std::time(nullptr);
  std::tm today = *std::localtime(&now);
  // A company name set earlier through SetCassText is kept; the texts below are overwritten on
  // each call, whatever was set.
  if (m_cass.texts[kCertifiedCompany].IsEmpty()) m_cass.texts[kCertifiedCompany] = "QuillonData";
  m_cass.texts[kSoftware] = "Locivex ver 9.10.00.N";
  m_cass.texts[kDateProcessed] = DateText(today).c_str();
  char databaseDate[48];
  // While the data date members are still -1 this prints "-1/-1/-1".
  std::snprintf(databaseDate, sizeof databaseDate, "%02d/%02d/%02d", m_nDataMonth, m_nDataDay, m_nDataYear);
  m_cass.texts[kDatabaseDate] = databaseDate;
  m_cass.texts[kNumberOfLists] = "1";
  m_cass.texts[kZip4Period] = Period(today, 180).c_str();
  m_cass.texts[kDpbcPeriod] = Period(today, 180).c_str();
  m_cass.texts[kFiveDigitPeriod] = Period(today, 365).c_str();
  m_cass.texts[kCarrierRoutePeriod] = Period(today, 90).c_str();
  m_cass.texts[kElotPeriod] = Period(today, 90).c_str();
}

// Joins the template lines, refreshes the summary texts and then puts the values in place of the
// placeholders. The returned pointer refers to m_cassForm and holds until the form is built again.
const char* cAddressCheck::GetCASSForm() {
  proclib::cString form;
  for (size_t i = 0; i < kCassFormLineCount; ++i) {
    form.Append(kCassFormLines[i]);
    form.Append("\n");
  }
  // Must run before the replacement table is built, since the table copies the texts as they stand
  // at that moment.
  CollectCassStruct();
  auto text = [&](int index) { return m_cass.texts[index].GetText(); };
  auto counter = [&](Cass::Counter which) { return std::to_string(m_cass.counters[which]); };
  struct Replacement {
    const char* placeholder;
    std::string value;
  };
  // State and ZIP bring their own separators, so a missing one leaves no stray comma or double
  // blank: without a state the ZIP follows the city after one blank.
  std::string cityStateZip = text(kMailerCity);
  if (*text(kMailerState)) cityStateZip += std::string(", ") + text(kMailerState);
  if (*text(kMailerZip)) cityStateZip += std::string(" ") + text(kMailerZip);
  const Replacement replacements[] = {
      {"CERTIFIED_COMPANY_NAME", text(kCertifiedCompany)}, {"KR8Version", text(kSoftware)},
      {"B2a_Field", text(kDateProcessed)},   {"B2b_Field", text(kDateProcessed)},
      {"B2d_Field", text(kDateProcessed)},   {"B3a_Field", text(kDatabaseDate)},
      {"B3b_Field", text(kDatabaseDate)},    {"B3d_Field", text(kDatabaseDate)},
      {"B6_Field", counter(Cass::kRecordsVerified)},
      {"ProcessorName_Field", text(kProcessorName)}, {"ListName_Field", text(kListName)},
      {"Ca1_Field", counter(Cass::kZip4Coded)},      {"Cc1_Field", counter(Cass::kDeliveryPointCoded)},
      {"Cd1_Field", counter(Cass::kFiveDigitCoded)}, {"Ce1_Field", counter(Cass::kCarrierRouteCoded)},
      {"Cf1_Field", counter(Cass::kElotCoded)},
      {"Ca2_Field", text(kZip4Period)},      {"Cc2_Field", text(kDpbcPeriod)},
      {"Cd2_Field", text(kFiveDigitPeriod)}, {"Ce2_Field", text(kCarrierRoutePeriod)},
      {"Cf2_Field", text(kElotPeriod)},
      {"MailingName_Field", text(kMailerName)}, {"MailingCompany_Field", text(kMailerCompany)},
      {"MailingAddress_Field", text(kMailerAddress)}, {"MailingCityStateZip_Field", cityStateZip},
      {"HRD_Field", counter(Cass::kHighRiseDefault)}, {"HRE_Field", counter(Cass::kHighRiseExact)},
      {"RRD_Field", counter(Cass::kRuralRouteDefault)}, {"RRE_Field", counter(Cass::kRuralRouteExact)},
      {"LACS_Field", counter(Cass::kLacsConverted)}, {"EWS_Field", counter(Cass::kEarlyWarning)},
      {"DPV_Field", counter(Cass::kDpvConfirmed)},   {"RDI_Field", counter(Cass::kResidentialIndicator)},
      {"STELink_Field", counter(Cass::kSuiteLinkMatched)},
  };
  for (const Replacement& replacement : replacements) form.Replace(replacement.placeholder, replacement.value.c_str());
  m_cassForm = form.GetText();
  return m_cassForm.c_str();
}

// Writes the form, or a page saying it is not available when CASS was not enabled; writing that
// page also counts as success. False means an empty path, a file that could not be opened or a
// failed write.
bool cAddressCheck::SaveCASSForm(const char* path) {
  if (!path || !*path) return false;
  // Opening for writing empties an existing file at once, before the form is built.
  FILE* file = std::fopen(path, "w");
  if (!file) return false;
  std::string content = m_bCassEnabled ? std::string(GetCASSForm()) : std::string(kNotAvailablePage);
  bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  // fclose stands first in the condition so that the file is closed even after a short write. Its
  // result matters too, because buffered data may reach the disk only here, and a full disk then
  // shows up only here.
  written = std::fclose(file) == 0 && written;
  // A short write leaves no partial form behind.
  if (!written) std::remove(path);
  return written;
}

// Keys are compared without regard to case. SwitchValue runs only when its key matched; a value it
// does not recognise falls through the remaining tests and changes nothing. Unknown keys are
// ignored in the same way.
void cAddressCheck::SetReserved(const char* key, const char* value) {
  key = Text(key);
  bool on = false;
  if (!strcasecmp(key, "DisableAddressSwapping") && SwitchValue(value, on)) {
    DisableAddressSwapping(on);
  } else if (!strcasecmp(key, "EnableEarlyWarningSystem") && SwitchValue(value, on)) {
    m_bEarlyWarning = on;
  } else if (!strcasecmp(key, "EnableDPVLoadToRam") && SwitchValue(value, on)) {
    m_bDpvLoadToRam = on;
  } else if (!strcasecmp(key, "CanadaLVRReplace") && SwitchValue(value, on)) {
    m_canadian.SetLVRReplace(on);
  } else if (!strcasecmp(key, "DisableCanadianSuiteStandardization") && SwitchValue(value, on)) {
    m_canadian.DisableSuiteStandardization(on);
  } else if (!strcasecmp(key, "SuggestionsLimit")) {
    const char* text = Text(value);
    while (*text == ' ' || *text == '\t') ++text;
    double seconds = 0;
    // from_chars does not skip blanks, hence the loop above, and does not follow the locale, so
    // the decimal sign is a point everywhere. Text after the number is ignored: "2.5s" sets 2.5.
    // Zero, negative or unreadable values, and one with a leading plus sign, keep the old limit.
    std::from_chars_result read = std::from_chars(text, text + std::strlen(text), seconds);
    if (read.ec == std::errc() && seconds > 0) m_suggestions.m_dTimeLimit = seconds;
  }
}

// Tries the key in a fixed order: RBDI lookups, the Canadian verifier, the CASS texts, the counts
// and the memory report, and last the coder. Answers from the Canadian verifier,
// "CollectCassStruct" and the coder share m_reservedResult, so each of them replaces the one
// before.
const char* cAddressCheck::GetReserved(const char* key) {
  key = Text(key);
  if (std::strncmp(key, "RBDI", 4) == 0) {
    m_rbdiText.clear();
    // Four letters, five ZIP digits, four add-on digits and two delivery point digits:
    // "RBDI12345678901" is read as 12345, 6789 and 01.
    const size_t kKeyLength = 15;
    bool digits = std::strlen(key) == kKeyLength;
    // With a wrong length the loop does not start, so it cannot read beyond the end of a short
    // key.
    for (size_t i = 4; digits && i < kKeyLength; ++i) digits = key[i] >= '0' && key[i] <= '9';
    if (m_rbdiFolder.empty() || !digits) return m_rbdiText.c_str();
    std::string zip(key + 4, 5), addon(key + 9, 4), point(key + 13, 2);
    m_rbdiText = std::string(1, m_rbdi.Lookup(zip.c_str(), addon.c_str(), point.c_str()));
    return m_rbdiText.c_str();
  }
  if (canadian_handoff::ReservedValue(m_canadian, key, m_nCanadianVerifyResult, m_reservedResult))
    return m_reservedResult.c_str();
  struct TextKey {
    const char* key;
    int text;
  };
  // These keys return the texts as last stored; ask for "CollectCassStruct" first to have today's
  // dates in them.
  static const TextKey kTextKeys[] = {
      {"CertifiedCompany", kCertifiedCompany}, {"CassVersion", kSoftware},     {"CurrentDate", kDateProcessed},
      {"DBDate", kDatabaseDate},               {"NumLists", kNumberOfLists},   {"Zip4Period", kZip4Period},
      {"DPBCPeriod", kDpbcPeriod},             {"FiveDigitPeriod", kFiveDigitPeriod},
      {"CRRTPeriod", kCarrierRoutePeriod},     {"LotPeriod", kElotPeriod},
  };
  for (const TextKey& row : kTextKeys)
    if (!strcasecmp(key, row.key)) return m_cass.texts[row.text].GetText();
  if (!strcasecmp(key, "Configuration")) {
    m_cass.texts[kConfiguration] = "STD";
    return m_cass.texts[kConfiguration].GetText();
  }
  if (!strcasecmp(key, "CollectCassStruct")) {
    CollectCassStruct();
    m_reservedResult.clear();
    return m_reservedResult.c_str();
  }
  // Each count has its own text member, so a pointer to one stays good while the others are read.
  if (!strcasecmp(key, "RDICount")) {
    m_rdiCountText = std::to_string(m_cass.counters[Cass::kResidentialIndicator]);
    return m_rdiCountText.c_str();
  }
  if (!strcasecmp(key, "SteLinkCount")) {
    m_steLinkCountText = std::to_string(m_cass.counters[Cass::kSuiteLinkMatched]);
    return m_steLinkCountText.c_str();
  }
  if (!strcasecmp(key, "eLotCount")) {
    m_elotCountText = std::to_string(m_cass.counters[Cass::kElotCoded]);
    return m_elotCountText.c_str();
  }
  if (!strcasecmp(key, "memory")) {
    m_memoryReport = MemoryReport();
    return m_memoryReport.c_str();
  }
  m_reservedResult = m_pCoder ? CoderReservedValue(*m_pCoder, key) : std::string();
  return m_reservedResult.c_str();
}

// The machine's and this process's memory figures, as the system reports them: physical memory
// and swap from sysinfo, the address space from the process's mapped size, the counters from
// /proc/self. The pool quotas have no counterpart here and read 0.
std::string cAddressCheck::MemoryReport() const {
  const unsigned long long kMebibyte = 1ull << 20;
  // Gives 134217728 MB as the total; the free figure is this less the process's mapped size.
  const unsigned long long kAddressSpace = 1ull << 47;
  // Zeroed so that a failed sysinfo call yields zeros; the unit then falls back to 1 and the load
  // to 0, without a division by zero.
  struct sysinfo machine = {};
  sysinfo(&machine);
  unsigned long long unit = machine.mem_unit ? machine.mem_unit : 1;
  unsigned long long totalPhysical = machine.totalram * unit, freePhysical = machine.freeram * unit;
  unsigned long long totalSwap = machine.totalswap * unit, freeSwap = machine.freeswap * unit;
  std::string status = ReadWhole("/proc/self/status");
  unsigned long long mapped = StatusBytes(status, "VmSize");
  unsigned long long workingSet = StatusBytes(status, "VmRSS"), peakWorkingSet = StatusBytes(status, "VmHWM");
  // swapped is declared first because privateBytes, the anonymous resident memory plus what was
  // swapped out, already uses it.
  unsigned long long swapped = StatusBytes(status, "VmSwap"), privateBytes = StatusBytes(status, "RssAnon") + swapped;
  // With 16 GB in total and 4 GB free this gives 75.
  long load = totalPhysical ? long((totalPhysical - freePhysical) * 100 / totalPhysical) : 0;
  char report[kMemoryReportSize];
  int length = std::snprintf(
      report, sizeof report,
      "mach_free_physical=%lluMB; mach_total_physical=%lluMB; mach_free_paging=%lluMB; mach_total_paging=%lluMB; "
      "mach_free_virtual=%lluMB; mach_total_virtual=%lluMB; mach_load_pct=%ld%%; proc_id=%ld; proc_page_faults=%ld; "
      "proc_working_set=%ldMB; proc_peak_working_set=%ldMB; proc_quota_paged_pool=%ldMB; "
      "proc_quota_peak_paged_pool=%ldMB; proc_quota_nonpaged_pool=%ldMB; proc_quota_peak_nonpaged_pool=%ldMB; "
      "proc_pagefile=%ldMB; proc_peak_pagefile=%ldMB; proc_private_usage=%ldMB; ",
      freePhysical / kMebibyte, totalPhysical / kMebibyte, freeSwap / kMebibyte, totalSwap / kMebibyte,
      (kAddressSpace - mapped) / kMebibyte, kAddressSpace / kMebibyte, load, long(getpid()), PageFaults(),
      long(workingSet / kMebibyte), long(peakWorkingSet / kMebibyte), 0L, 0L, 0L, 0L, long(swapped / kMebibyte),
      long(swapped / kMebibyte), long(privateBytes / kMebibyte));
  // snprintf returns the length the full text would have had, so a cut report must be limited to
  // what the buffer holds; a negative result gives an empty text.
  std::string text(report, length > 0 ? std::min<size_t>(size_t(length), sizeof report - 1) : 0);
  const char* mode = std::getenv("DUZARI_SERVERMODE");
  bool sticky = mode && *mode && proclib::ContainsWordNoCase(mode, "sticky");
  // Drops the blank after the last semicolon, so the sticky_mode entry follows it directly. The
  // test is needed because pop_back on an empty string is undefined.
  if (!text.empty()) text.pop_back();
  text += sticky ? "sticky_mode=on; " : "sticky_mode=off; ";
  // The added entry can push the text over the limit again, so it is cut a second time.
  if (text.size() > kMemoryReportSize - 1) text.resize(kMemoryReportSize - 1);
  return text;
}
