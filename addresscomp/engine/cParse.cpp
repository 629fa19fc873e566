// cParse (see cParse.h).
#include "cParse.h"

#include <cctype>
#include <cstring>
#include <string>

#include "cAddressLineParser.h"
#include "cCanadianLastLine.h"
#include "cCanadianStreetProcessor.h"

namespace {

// Copies text into a fixed field, cut to fit with its terminator.
template <size_t N>
void CopyField(char (&field)[N], const char* text) {
  size_t length = strnlen(text, N - 1);
  std::memcpy(field, text, length);
  field[length] = '\0';
}

std::string UpperCased(std::string text) {
  for (char& c : text) c = static_cast<char>(cCanadianStreetProcessor::UpperChar(static_cast<unsigned char>(c)));
  return text;
}

std::string Cut(const char* text, size_t limit) {
  const char* value = text ? text : "";
  return std::string(value, strnlen(value, limit));
}

}  // namespace

cParse::cParse()
    : m_pCanadianProcessor(std::make_unique<cCanadianStreetProcessor>()),
      m_pCanadianLastLine(std::make_unique<cCanadianLastLine>()) {}

cParse::~cParse() = default;

int cParse::Initialize(const char* folder) {
  const char* where = folder ? folder : "";
  if (m_pCoder) m_pCoder->InitializeParser(where);
  m_pCanadianProcessor = std::make_unique<cCanadianStreetProcessor>();
  m_pCanadianProcessor->Initialize(where);
  m_pCanadianLastLine = std::make_unique<cCanadianLastLine>();
  int result = m_pCanadianLastLine->Initialize(where);
  m_bCanadianTablesReady = true;
  return result;
}

void cParse::EnsureCanadianTables() {
  if (m_bCanadianTablesReady) return;
  m_pCanadianProcessor->Initialize("");
  m_pCanadianLastLine->Initialize("");
  m_bCanadianTablesReady = true;
}

void cParse::Parse(const char* line) {
  m_bLastParseCanadian = false;
  m_parsed = AddressWorkRecord{};
  // Lines of 255 characters or more keep their first 254.
  std::string text = Cut(line, kParseLineLimit + 1);
  if (text.size() > kParseLineLimit) text.resize(kParseLineLimit);
  if (!m_pCoder) return;
  m_pCoder->ParseAddressLine(text.c_str(), m_parsed);
  MixedCaseParsedComponents();
}

bool cParse::ParseNext() {
  if (m_bLastParseCanadian) {
    if (!m_pCanadianProcessor->ParseNext()) return false;
    CopyCanadianParts();
    return true;
  }
  if (!m_pCoder || !m_pCoder->ParseNextAlternative(m_parsed)) return false;
  MixedCaseParsedComponents();
  return true;
}

void cParse::LastLineParse(const char* line) {
  EnsureCanadianTables();
  std::string text = Cut(line, kCanadianLineLimit);
  m_pCanadianLastLine->Clear();
  m_pCanadianLastLine->Parse(UpperCased(text).c_str(), 1);
  if (!m_pCanadianLastLine->LooksCanadian()) {
    ParseLastLine(text.c_str());
    return;
  }
  char city[cCanadianLastLine::kTextSize];
  CopyField(city, m_pCanadianLastLine->GetMunicipality());
  m_pCanadianProcessor->CaseName(city, sizeof city);
  m_lastLineCity = city;
  m_lastLineState = m_pCanadianLastLine->GetProvince();
  m_lastLineZip = m_pCanadianLastLine->GetPostalCode();
}

void cParse::ParseCanadian(const char* line) {
  EnsureCanadianTables();
  m_pCanadianProcessor->Reset();
  char folded[kCanadianLineLimit + 1];
  CopyField(folded, Cut(line, kCanadianLineLimit).c_str());
  cCanadianStreetProcessor::FoldAccents(folded);
  m_pCanadianProcessor->SetLine(UpperCased(folded).c_str());
  m_pCanadianProcessor->ParseNext();
  CopyCanadianParts();
  m_bLastParseCanadian = true;
}

void cParse::CopyCanadianParts() {
  m_canadianParts = CanadianParsePartRecord{};
  CanadianAddressRecord& record = m_canadianParts.parts;
  const CanadianParts& parts = m_pCanadianProcessor->GetParts();
  auto cased = [this](auto& field) { m_pCanadianProcessor->CaseName(field, sizeof field); };
  // The civic number keeps room for the fraction FormatParts appends.
  size_t civicLength = strnlen(parts.civicNumber, 6);
  std::memcpy(record.Range, parts.civicNumber, civicLength);
  record.Range[civicLength] = '\0';
  CopyField(record.RangeSuffix, parts.civicSuffix);
  CopyField(record.StreetName, parts.streetName);
  cased(record.StreetName);
  CopyField(record.StreetType, parts.streetType);
  cased(record.StreetType);
  CopyField(record.StreetDirection, parts.direction);
  CopyField(record.SuiteName, parts.suiteDesignator);
  cased(record.SuiteName);
  CopyField(record.SuiteNumber, parts.suiteNumber);
  cased(record.SuiteNumber);
  CopyField(record.RouteServiceName, parts.routeType);
  cased(record.RouteServiceName);
  CopyField(record.RouteServiceNumber, parts.routeNumber);
  CopyField(record.LockBoxNumber, parts.lockBoxNumber[0] ? parts.lockBoxNumber : parts.routeBoxNumber);
  CopyField(record.DeliveryInstallationType, parts.lockBoxType);
  CopyField(record.DeliveryInstallationQualifier, parts.installationName);
  CopyField(m_canadianParts.Remainder, parts.extraInformation);
  cased(m_canadianParts.Remainder);
  cCanadianStreetProcessor::FormatParts(record);

  m_parsed = AddressWorkRecord{};
  CopyField(m_parsed.PostDirection, record.StreetDirection);
  CopyField(m_parsed.SuiteName, record.SuiteName);
  CopyField(m_parsed.SuiteRange, record.SuiteNumber);
  CopyField(m_parsed.AddressRange, record.Range);
  CopyField(m_parsed.Suffix, record.StreetType);
  CopyField(m_parsed.StreetName, record.StreetName);
  CopyField(m_parsed.Garbage, m_canadianParts.Remainder);
  cased(record.ParsedLockBox);
}

int cParse::GetParseRule() {
  cAddressLineParser* parser = m_pCoder ? m_pCoder->GetParser() : nullptr;
  return parser ? parser->GetParseRule() : 1;
}
