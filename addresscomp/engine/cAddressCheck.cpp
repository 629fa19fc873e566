// cAddressCheck: construction and the data files (see cAddressCheck.h).
#include "cAddressCheck.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "CoderFunctions.h"
#include "TextTrim.h"

namespace {

// Opens the data files in a fixed order: the US data first, then SuiteLink, DPV with eLOT,
// RazidOzizuv, LACSLink and RBDI, and last the Canadian data. The steps share m_nInitializeStatus
// and m_initializeError, so the first failure decides what is reported and whether later steps
// run. DPV and RBDI must also match the date of the US data, each by its own rule. Once the files
// are open, Code passes each address to the coder with the engine's current options.
const char kNoErrorText[] = "No error.";
// The block at the end of dph.dte that holds its date: day at 80, month at 82, year at 84.
const long kDpvDateBlock = 4184;

// Characters [at, at + count) of the block read as a decimal number (0 when none).
int DecimalField(const std::vector<char>& block, size_t at, size_t count) {
  // Stops at the first character that is not a digit, so "7 " gives 7 but " 7" gives 0.
  int value = 0;
  for (size_t i = at; i < at + count && i < block.size(); ++i) {
    if (block[i] < '0' || block[i] > '9') break;
    value = value * 10 + (block[i] - '0');
  }
  return value;
}

// The year and month of a YYYY-MM text; false when it holds no such numbers.
bool ReadYearMonth(const char* text, int& year, int& month) {
  auto digits = [&](int from, int count, int& value) {
    value = 0;
    for (int i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      value = value * 10 + (text[i] - '0');
    }
    return true;
  };
  // The terminator check comes first, so the digit reads below cannot run past the end of a short
  // text. Position 4, the separator, may hold any character.
  for (int i = 0; i < 7; ++i)
    if (!text[i]) return false;
  return digits(0, 4, year) && digits(5, 2, month);
}

}  // namespace

cAddressCheck::cAddressCheck() {
  m_lacsLink.SetAddonTable(&m_lacsAddonTable);
  // Zeroed bytes make the text fields of these records empty strings, so getters that point into
  // them can run before the first address.
  std::memset(&m_address, 0, sizeof m_address);
  std::memset(&m_parsed, 0, sizeof m_parsed);
  std::memset(&m_inputParse, 0, sizeof m_inputParse);
  m_cass.Clear();
  m_bSuggestionApplied = false;
  m_suggestions.m_data.candidateRun = 0;
}

cAddressCheck::~cAddressCheck() = default;

void cAddressCheck::SetPathToCanadaFiles(const char* path) {
  // TrimBoth edits its buffer in place, so it gets a writable copy; the extra byte keeps the
  // terminator.
  std::vector<char> folder(Text(path), Text(path) + std::strlen(Text(path)) + 1);
  proclib::TrimBoth(folder.data());
  m_canadaFolder = folder.data();
}

// Works on local copies of the folders, so the fallbacks to the US folder never change what the
// path getters return. Where a failure turns m_bCassEnabled off, nothing here turns it on again.
int cAddressCheck::InitializeDataFiles() {
  // A folder given with a trailing backslash names the same folder as without it.
  auto normalized = [](std::string folder) {
    // "C:\data\" becomes "C:\data", while a lone "\" becomes empty and counts as not given.
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder.empty() ? std::string() : NormalizeDataFolder(folder.c_str());
  };
  std::string suiteLink = normalized(m_suiteLinkFolder), razidOzizuv = normalized(m_razidOzizuvFolder);
  std::string nationalFile = m_nationalFilePath, us = normalized(m_usFolder), canada = normalized(m_canadaFolder);
  std::string dpv = normalized(m_dpvFolder), lacsLink = normalized(m_lacsLinkFolder), rbdi = normalized(m_rbdiFolder);
  m_nInitializeStatus = kNoError;
  m_initializeError = kNoErrorText;
  m_nDpvStatus = 0;
  m_bSuiteLinkOpened = false;
  if (nationalFile.empty()) nationalFile = m_usFolder;

  if (!us.empty()) {
    m_nInitializeStatus = Initialize(nationalFile.c_str(), us.c_str(), "");
    // With CASS on, SuiteLink, DPV and LACSLink become required, so a folder left empty falls back
    // to the US one.
    if (m_bCassEnabled && suiteLink.empty()) suiteLink = us;
    if (!suiteLink.empty() && m_nInitializeStatus == kNoError) {
      m_bSuiteLinkOpened = true;
      if (!m_suiteLink.Open(suiteLink.c_str())) {
        m_initializeError = "Could not open SuiteLink database.";
        m_bSuiteLinkOpened = false;
        m_bCassEnabled = false;
        m_nInitializeStatus = kFileError;
        return m_nInitializeStatus;
      }
      m_bSuiteLinkMissing = false;
    }
    if (m_bCassEnabled && dpv.empty()) dpv = us;
    if (!dpv.empty()) {
      m_nDpvStatus = OpenDpvData(dpv);
      // A DPV failure ends the whole call: LACSLink, RBDI and the Canadian data are then not
      // opened.
      if (m_nDpvStatus != 1) {
        m_bCassEnabled = false;
        return m_nInitializeStatus;
      }
      m_bDpvMissing = false;
      m_bElotAvailable = m_elot.Open(dpv.c_str(), "");
    }
    if (!razidOzizuv.empty() && m_nInitializeStatus == kNoError) {
      m_bRazidOzizuvAvailable = m_razidOzizuv.Open((razidOzizuv + "vkRazidOzizuv.db").c_str());
      if (!m_bRazidOzizuvAvailable) {
        m_nInitializeStatus = kFileError;
        m_initializeError = "Could not open RazidOzizuv database.";
      }
    }
    if (m_bCassEnabled && lacsLink.empty()) lacsLink = us;
    if (!lacsLink.empty()) {
      m_bLacsLinkMissing = false;
      if (!m_lacsLink.Open(lacsLink.c_str())) {
        m_bLacsLinkMissing = true;
        // LACSLink is tried even after an earlier error, and that earlier error is the one kept.
        if (m_nInitializeStatus == kNoError) {
          m_nInitializeStatus = kFileError;
          m_bCassEnabled = false;
          m_initializeError = "Could not open LacsLink database.";
        }
      }
    }
    if (!rbdi.empty() && m_nInitializeStatus == kNoError) {
      if (!m_rbdi.Open(rbdi.c_str())) {
        m_nInitializeStatus = kFileError;
        m_initializeError = "Could not open the vkRBDI.dat file.";
        return m_nInitializeStatus;
      }
      if (!CheckRBDIDate()) {
        m_nInitializeStatus = 5;
        m_initializeError = "RBDI database date does not match US database date.";
      }
      // Files that open but fail the date check do not count as available.
      if (m_nInitializeStatus == kNoError) m_nRbdiAvailable = 1;
    }
  }

  if (!canada.empty()) {
    // With no US folder the status is still kNoError here, so Canadian data can be used alone.
    if (m_nInitializeStatus != kNoError) return m_nInitializeStatus;
    m_nInitializeStatus = m_canadian.Initialize(m_canadaFolder.c_str());
    m_initializeError = m_canadian.GetInitializeErrorString();
    if (m_nInitializeStatus == kNoError) m_bCanadianDataAvailable = true;
  }
  if (m_nInitializeStatus == kNoError) {
    m_canadianDataDate.clear();
    if (m_bCanadianDataAvailable) m_canadianDataDate = m_canadian.GetDatabaseDate();
    m_statement.SetErrorString(m_canadianDataDate.c_str());
  }
  return m_nInitializeStatus;
}

int cAddressCheck::OpenDpvData(const std::string& folder) {
  if (!m_pCoder || !m_pCoder->OpenDpv(folder.c_str())) {
    // An error already recorded by the US step is not overwritten; the return value still reports
    // the DPV result.
    if (m_nInitializeStatus == kNoError) {
      m_nInitializeStatus = kFileError;
      m_initializeError = std::string("DPV initialization: ") + Dpv().GetVersionText();
    }
    return 0;
  }
  std::string path;
  if (!folder.empty() && folder.back() == '/') {
    path = folder + "dph.dte";
  } else {
    path = folder;
    if (!path.empty() && path.back() == '\\') path.pop_back();
    path += "/dph.dte";
  }
  ReadDpvDataDate(path);
  // Day, month and year must all be equal; unlike RBDI, no difference is tolerated.
  if (m_nDpvMonth == m_nDataMonth && m_nDpvDay == m_nDataDay && m_nDpvYear == m_nDataYear) return 1;
  if (m_nInitializeStatus == kNoError) {
    m_nInitializeStatus = 5;
    m_initializeError = "DPV data tables are out of date";
  }
  return -5;
}

bool cAddressCheck::ReadDpvDataDate(const std::string& path) {
  m_nDpvMonth = m_nDpvDay = m_nDpvYear = -1;
  return ReadDpvDateFields(path);
}

bool cAddressCheck::ReadDpvDateFields(const std::string& path) {
  if (path.empty()) return false;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::vector<char> block(kDpvDateBlock, 0);
  // A file shorter than the block fails here, before any date member is changed.
  bool good = std::fseek(file, -kDpvDateBlock, SEEK_END) == 0 &&
              std::fread(block.data(), 1, block.size(), file) == block.size() && !std::ferror(file);
  std::fclose(file);
  if (!good) return false;
  // The characters "15032024" from position 80 give day 15, month 3 and year 2024.
  m_nDpvDay = DecimalField(block, 80, 2);
  m_nDpvMonth = DecimalField(block, 82, 2);
  m_nDpvYear = DecimalField(block, 84, 4);
  return true;
}

bool cAddressCheck::CheckRBDIDate() {
  // The RBDI data may be up to two months older or newer than the US data, across a year's end
  // too; data before 2005 are never accepted.
  const int kEarliestYear = 2005, kMonthsApart = 2;
  int year = 0, month = 0;
  // Counting in months handles the year's end: 2024-01 is 24289 and 2023-11 is 24287, two apart
  // and accepted, while 2023-10 is 24286 and refused.
  m_bRbdiDateAccepted = ReadYearMonth(m_rbdi.GetDataDate(), year, month) && year >= kEarliestYear &&
                        std::abs((year * 12 + month) - (m_nDataYear * 12 + m_nDataMonth)) <= kMonthsApart;
  return m_bRbdiDateAccepted;
}

void cAddressCheck::Code(AddressFieldsBlock& block, AddressWorkRecord& input) {
  // m_pCoder must be set before this runs. Callers choose only the block and the input record; the
  // rest comes from members, so an option changed between two calls applies from the next one.
  m_pCoder->CodeAddress(block, input, m_parsed, m_cass, m_nMatchThreshold, m_bEarlyWarning ? 1 : 0,
                        m_bDpvMissing ? 1 : 0, m_bCassEnabled ? 1 : 0, m_nStandardizationType, m_nSuiteParseMode,
                        m_nAliasMode);
}
