// cAddressLineParser: splits one US delivery line into the parsed fields of an
// AddressWorkRecord. The street processor is asked first; when it accepts no reading the parser
// cuts the line into tokens itself, tries its own patterns of the box, route, general-delivery,
// grid and military forms, and gives the remaining tokens their roles by fixed rules. It also
// holds the word tables (unit words, directionals, Spanish street types; the suffixes are the
// suffix table's, cStreetSuffixTable.h), and writes a parsed record back as a standardised line
// through the line formatter (cAddressLineFormatter.h).
//
// Every text stays within its buffer: a line is read to kLineLimit characters and kMaxTokens
// tokens (the rest goes to Garbage as far as it fits), a token holds kTokenLimit characters, a
// split that finds no free slot leaves its token whole, and every record field is cut to its
// width.
#pragma once

#include <cstdint>
#include <memory>

#include "AddressWorkRecord.h"
#include "cStreetSuffixTable.h"
#include "cString.h"

class cAddressLineFormatter;
class cCaseProcessor;
class cStreetProcessor;

class cAddressLineParser {
 public:
  enum {
    kMaxTokens = 20,
    kTokenBytes = 76,
    kTokenLimit = kTokenBytes - 1,
    kLineLimit = 254,
    kMaxSuffixEntries = cStreetSuffixTable::kMaxSuffixEntries,
    kSuffixSpellingBytes = cStreetSuffixTable::kSuffixSpellingBytes,
  };
  enum AddressType {
    kStreetAddress = 0,
    kPoBox = 1,
    kRuralRoute = 2,
    kGridAddress = 3,
    kRoute = 4,
    kHighwayContract = 5,
    kGeneralDelivery = 6,
    kMilitary = 7,
  };
  // Line forms of FormatStandardLine and FormatBoxLine.
  enum LineForm { kFormStreetNameOnly = 1, kFormPoBox = 4, kFormRoute = 5, kFormStreet = 6, kFormByStreetName = 11 };

  explicit cAddressLineParser(bool loadSuffixFile);
  ~cAddressLineParser();
  cAddressLineParser(const cAddressLineParser&) = delete;
  cAddressLineParser& operator=(const cAddressLineParser&) = delete;

  int Initialize(const char* dataFolder);
  // The line (NUL-terminated, writable) gets the period clean-up in place.
  void ParseAddressLine(char* line, AddressWorkRecord& record, const char* state);
  bool ParseNextAlternative(AddressWorkRecord& record);
  bool NextPatternPass(AddressWorkRecord& record);
  void CaseText(char* text, int size);

  // Formatters (each takes the sizes of its output buffers), through the line formatter
  // (cAddressLineFormatter.h) with this line's address type and mode.
  void FormatDeliveryLine(char* line, int lineSize, AddressWorkRecord& record);
  void FormatStandardLine(char* line, int lineSize, char* unit, int unitSize, AddressWorkRecord& record,
                          int form, const char* state);
  void FormatBoxLine(char* line, int lineSize, char* unit, int unitSize, AddressWorkRecord& record, int form);
  void FormatLineByType(char* line, int lineSize, char* unit, int unitSize, AddressWorkRecord& record);

  int GetAddressType() const { return m_nAddressType; }
  int GetParseRule() const { return m_nParseRule; }
  int GetErrorCode() const { return m_nErrorCode; }
  bool IsPreParsed() const { return m_bPreParsed != 0; }
  void SetPreParsed(bool on) { m_bPreParsed = on ? 1 : 0; }
  bool IsParsedByStreetProcessor() const { return m_bParsedByStreetProcessor != 0; }
  // The street processor's pattern text of the last parse: its class string, a blank and its
  // role string; empty before the first parse and when the processor gave no reading.
  const char* GetPatternText() const;

  // Word tables. Words are NUL-terminated upper-case texts of up to kTokenLimit characters,
  // changed in place.
  // The suffix words, through the suffix table (a Spanish street type of the line stops the
  // standardising).
  bool IsStreetSuffix(const char* word) const { return m_suffixes.IsStreetSuffix(word); }
  bool FindSuffixCode(const char* word, int32_t& code) const { return m_suffixes.FindSuffixCode(word, code); }
  bool FindSuffixAbbreviationByCode(char* word, int32_t code) const {
    return m_suffixes.FindSuffixAbbreviationByCode(word, code);
  }
  void StandardizeSuffix(char* word) const {
    if (!m_bSpanishStreetType) m_suffixes.StandardizeSuffix(word);
  }
  void AbbreviateSuffixWord(char* word) const { m_suffixes.AbbreviateSuffixWord(word); }
  void SpellOutSuffix(char* word) const { m_suffixes.SpellOutSuffix(word); }
  void AbbreviateUnitWord(char* word) const;
  bool IsDirectional(const char* word) const;
  void AbbreviateDirectional(char* word);
  void ExpandDirectional(char* word) const;
  bool AbbreviateSpanishStreetType(char* word);
  bool IsUnitWordPrefix(const char* word) const;
  bool SplitTrailingDirectional(char* word, char* directional) const;
  int GetSuffixFileCount() const { return m_suffixes.GetSuffixFileCount(); }
  bool LoadSuffixFile() { return m_suffixes.LoadSuffixFile(m_dataFolder); }

  // The own patterns and token parser alone, without asking the street processor.
  void ParseOwnLine(char* line, AddressWorkRecord& record, const char* state);
  // Parts of the own road, reachable for the callers' tests.
  void Reset(char* line, AddressWorkRecord& record);
  void Tokenize();
  void SetSpanishMode(bool on) { m_bSpanishMode = on ? 1 : 0; }
  int MatchPoBoxText(const char* text);
  int MatchSpecialForms();
  int MatchMilitary(const char* line);
  void AssignRoles();
  void CopyResult(AddressWorkRecord& record);
  void CopyTokensToResult();
  int GetTokenCount() const { return m_nTokenCount; }
  const char* GetTokenText(int n) const { return m_tokens[n].text; }
  int GetTokenClass(int n) const { return m_tokens[n].tokenClass; }
  int GetTokenRole(int n) const { return m_tokens[n].role; }

 private:
  struct TokenSlot {
    char text[kTokenBytes];
    uint8_t tokenClass;
    uint8_t role;
  };
  static_assert(sizeof(TokenSlot) == 78, "a token slot is 78 bytes");
  static_assert(int(cStreetSuffixTable::kWordBytes) == int(kTokenBytes), "a suffix word fills a token");

  void BuildProcessors(const char* folder);
  void ParseOwn(AddressWorkRecord& record, const char* state);
  void CopyStreetProcessorParts(AddressWorkRecord& record);

  // Token parser.
  void CleanLinePeriods(char* line);
  void ClassifyToken(int n);
  int AddToken(const char* text, int tokenClass, int role = 0);
  int FindRole(int role) const;
  int FindRoleAfter(int role, int position) const;
  int HasClassFrom(int tokenClass, int position) const;
  bool SplitUnitPrefix(int n);
  bool SplitPmbPrefix(int n);
  int FindStreetStart();
  void AssignRolesBeforeStart(int s);
  void AssignRolesAfterStart(int s);
  bool SplitHouseNumberSuffix();
  bool PromoteUnitNumber();

  // Own patterns.
  int MatchGridAddress();
  int MatchPoBox(int first, int last, const char* text);
  int MatchRuralRoute(int first, int last, const char* text);
  int MatchRoute(int first, int last, const char* text);
  int MatchHighwayContract(int first, int last, const char* text);
  int MatchGeneralDelivery(int first, int last, const char* text);
  void AssignRolesBeforeRoute(int first);
  void AssignRolesAfterRoute(int n);
  void AppendRouteNumber(int first, int last, const char* text, int prefixLength, const char* routeText);


  std::unique_ptr<cStreetProcessor> m_pStreetProcessor;
  std::unique_ptr<cCaseProcessor> m_pCaseProcessor;
  std::unique_ptr<cAddressLineFormatter> m_pFormatter;
  int32_t m_nErrorCode;
  uint8_t m_bLoadSuffixFile;
  uint8_t m_bSuffixFileLoaded;
  uint8_t m_bSuffixFileFailed;
  proclib::cString m_line;
  TokenSlot m_tokens[kMaxTokens];
  TokenSlot m_result[kMaxTokens];
  TokenSlot m_saved[kMaxTokens];
  int32_t m_nTokenCount;
  int32_t m_nSavedTokenCount;
  int32_t m_nAddressType;
  int32_t m_nPassCounter;
  int32_t m_nPassCallCounter;
  uint8_t m_bSpanishMode;
  uint8_t m_bSpanishDirectional;
  uint8_t m_bSpanishStreetType;
  uint8_t m_bPoBox;
  uint8_t m_bUrbanizationGiven;
  uint8_t m_bParsedByStreetProcessor;
  uint8_t m_bPreParsed;
  int32_t m_nParseRule;
  cStreetSuffixTable m_suffixes;
  proclib::cString m_dataFolder;
  char m_szOverflow[kLineLimit + 1];  // words past the last token slot, for Garbage
};

// Free helpers of the word tables.
bool ExpandSpanishStreetType(char* word);
bool StartsWithUnitDesignator(const char* text);
void StandardizeStreetWords(char* text, int size);
