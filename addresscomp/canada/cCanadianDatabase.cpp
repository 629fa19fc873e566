/*
 * Opens the tables of one container and answers questions about municipalities, provinces, postal
 * codes and street names from them. A lookup searches an index, which places the table object on a
 * record, and then walks the further matches with NextMatch; it therefore moves the current record
 * of a table that other lookups of the same object share. Open has to succeed first. Special
 * street names and the cross-reference keys are held once for the whole process behind a lock,
 * while the tables, the match list and the translation cache belong to each object.
 */
#include "cCanadianDatabase.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "CanadianMatchDecoder.h"
#include "CanadianText.h"
#include "StrFunctions.h"
#include "TextTrim.h"
#include "cCanadianStreetProcessor.h"

namespace {

struct TableFile {
  const char* subfile;
  const char* catalogueName;
};
// The position in this list is the table's number: the constructor, Open and TableOf all index by
// it. A new row must therefore keep step with the Table enumeration and with the code string in
// TableOf.
const TableFile kTableFiles[cCanadianDatabase::kTableCount] = {
    {"street-addr.dat", "Street Address"},         {"route-gd.dat", "Route and GD"},
    {"lockbox-addr.dat", "Lock Box Address"},      {"routeservice-addr.dat", "Route Service Address"},
    {"general-delivery.dat", "General Delivery"},  {"building-name.dat", "Building Name"},
    {"lvr-street.dat", "LVR Name Street"},         {"govt-street.dat", "Govt Name Street"},
    {"lvr-lockbox.dat", "LVR Name Lockbox"},       {"govt-lockbox.dat", "Govt Name Lockbox"},
    {"gd-name.dat", "General Delivery Name"},      {"muni-xref.dat", "Municipality Xref"},
    {"street-xref.dat", "Street Xref"},            {"accent-supplement.dat", "Accent Supplement"},
    {"unique-munis.dat", "Unique Municipalities"},
};

const char* const kProvinces[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "QC", "SK", "YT"};
const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const char kLettersAndDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The process-wide name tables: filled once under their lock, read-only afterwards.
struct SpecialName {
  char special[31];
  char street[31];
};
// Two characters of province, up to 30 of municipality and the terminator make the 33 bytes, so
// OTTAWA in Ontario is held as "ONOTTAWA".
typedef std::array<char, 33> CrossReferenceKey;  // province and municipality, terminated
std::mutex g_nameTablesLock;
std::vector<SpecialName> g_specialNames;
std::vector<CrossReferenceKey> g_crossReferenceKeys;
int g_nameTableBuilds = 0;

// The text, cut to what the zero-terminated field of `size` bytes holds.
void CopyText(char* out, size_t size, const char* text) {
  // A null target is simply skipped, which lets callers of FindUniqueMunicipality pass nullptr for
  // an abbreviation they do not want.
  if (!out || size == 0) return;
  const size_t length = text ? strnlen(text, size - 1) : 0;
  if (length) std::memcpy(out, text, length);
  out[length] = '\0';
}

// A field of the current record by its catalogue name; empty when it cannot be read.
std::string Field(cDataTable& table, const char* name) {
  char text[128] = "";
  int index = TableFieldIndex(table.GetDescriptor(), name);
  if (index >= 0) table.GetField(index, text, sizeof(text));
  return text;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string KeepOnly(const char* text, const char* set) {
  char buffer[256];
  CopyText(buffer, sizeof(buffer), text);
  proclib::StrKeepChars(buffer, set);
  return buffer;
}

// Gives the spelling used in keys of the unique municipalities index, without blanks, periods,
// hyphens and apostrophes: "ST. JOHN'S" becomes "STJOHNS". A name must go through here before it
// is compared with a part of such a key.
std::string LookupName(const char* name) {
  char buffer[64];
  CopyText(buffer, sizeof(buffer), name);
  proclib::StrRemoveChars(buffer, " .-'");
  return buffer;
}

// Cross-reference keys and special names compare byte by byte, as unsigned bytes.
int CompareBytes(const char* a, const char* b) {
  int order = std::strcmp(a, b);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

cCanadianDatabase::cCanadianDatabase() {
  // The cleared cache cannot pass for an answered question, since TranslateStreetName refuses an
  // empty municipality before it compares.
  std::memset(&m_cache, 0, sizeof(m_cache));
  for (int i = 0; i < kTableCount; ++i) m_descriptors[i] = TableFindDescriptor(kTableFiles[i].catalogueName, kTableVariable);
  m_pSpecialNamesDescriptor = TableFindDescriptor("Special StreetNames", kTableVariable);
}

cCanadianDatabase::~cCanadianDatabase() {
  for (int i = kTableCount - 1; i >= 0; --i) m_tables[i].Close();
}

bool cCanadianDatabase::ReadDates(const char* containerPath) {
  return ReadCanadianDataDate(containerPath, &m_date) && IsValidDataDate(m_date);
}

bool cCanadianDatabase::Open(const char* containerPath) {
  if (!containerPath || !*containerPath) return false;
  // The file is opened and closed only to learn whether it can be read, before the path is
  // remembered and the date is taken from it.
  std::FILE* file = std::fopen(containerPath, "rb");
  if (!file) return false;
  std::fclose(file);
  m_path = containerPath;
  if (!ReadDates(containerPath)) return false;
  // A table that does not open does not make Open fail; only an unreadable container or an invalid
  // date does. Callers cannot conclude from a true result that every table is there.
  for (int i = 0; i < kTableCount; ++i)
    if (m_tables[i].SetContainer(containerPath)) m_tables[i].Open(kTableFiles[i].subfile, m_descriptors[i]);
  // This comes after m_path is set, because the name tables are read through table objects of
  // their own on that path.
  LoadNameTables();
  return true;
}

void cCanadianDatabase::LoadNameTables() {
  // The lock is held for the whole load, so a second thread opening a database waits and then
  // finds the tables filled. They stay as the first successful load left them, even when a later
  // object opens another container.
  std::lock_guard<std::mutex> lock(g_nameTablesLock);
  bool built = false;
  // Each of the two tables is tested and filled separately, so one that came out empty is tried
  // again by the next Open without touching the other.
  if (g_specialNames.empty()) {
    cDataTable table;
    if (table.SetContainer(m_path.c_str()) && table.Open("spec-names.dat", m_pSpecialNamesDescriptor) &&
        table.SearchPrefix("spec-names.idx", "*") > 0) {
      do {
        SpecialName row{};
        table.GetField(0, row.special, sizeof(row.special));
        table.GetField(1, row.street, sizeof(row.street));
        g_specialNames.push_back(row);
      } while (table.NextMatch());
      // The index orders names without regard to case; the lookup bisects them byte by byte.
      std::sort(g_specialNames.begin(), g_specialNames.end(),
                [](const SpecialName& a, const SpecialName& b) { return CompareBytes(a.special, b.special) < 0; });
      built = true;
    }
  }
  if (g_crossReferenceKeys.empty()) {
    cDataTable table;
    if (table.SetContainer(m_path.c_str()) && table.Open("street-xref.dat", m_descriptors[kStreetXref]) &&
        table.SearchPrefix("sxref-alt-prov.idx", "*") > 0) {
      do {
        CrossReferenceKey key{};
        std::snprintf(key.data(), key.size(), "%.2s%.30s", Field(table, "Province Code").c_str(),
                      Field(table, "Municipality Name").c_str());
        g_crossReferenceKeys.push_back(key);
      } while (table.NextMatch());
      // The keys are sorted by the same byte order that the binary search in TranslateStreetName
      // uses. Duplicates may stay, since that search only asks whether a key is present.
      std::sort(g_crossReferenceKeys.begin(), g_crossReferenceKeys.end(),
                [](const CrossReferenceKey& a, const CrossReferenceKey& b) {
                  return CompareBytes(a.data(), b.data()) < 0;
                });
      built = true;
    }
  }
  // Counts the loads that filled at least one table, not the tables: a load that fills both adds
  // 1.
  if (built) ++g_nameTableBuilds;
}

// Each output may be null. The result is true only when both tables have rows.
bool cCanadianDatabase::NameTablesLoaded(size_t* specialNames, size_t* crossReferenceKeys, int* builds) {
  std::lock_guard<std::mutex> lock(g_nameTablesLock);
  if (specialNames) *specialNames = g_specialNames.size();
  if (crossReferenceKeys) *crossReferenceKeys = g_crossReferenceKeys.size();
  if (builds) *builds = g_nameTableBuilds;
  return !g_specialNames.empty() && !g_crossReferenceKeys.empty();
}

cDataTable& cCanadianDatabase::TableOf(char code) {
  static const char kCodes[] = "12345ABCDEF";
  const char* at = std::strchr(kCodes, code);
  // strchr also finds the terminator when the code is 0, hence the extra test; that code and
  // unknown ones fall back to the street address table. As examples, '1' gives position 0 and 'A'
  // position 5, the building names.
  return m_tables[at && code ? int(at - kCodes) : int(kStreetAddress)];
}

void cCanadianDatabase::Append(cDataTable& table, CanadianMatchRecord* decoded) {
  // Declared outside the branch because decoded may be pointed at it and is still read by
  // push_back below. With a null argument the table's current record is decoded, so the table must
  // be standing on a match.
  CanadianMatchRecord match;
  if (!decoded) {
    DecodeMatchRecord(&match, table);
    decoded = &match;
  }
  m_matches.push_back(*decoded);
}

// The quick comparison settles equal spellings; otherwise only letters and digits count, so
// "TROIS-RIVIERES" and "TROIS RIVIERES" are the same place.
bool cCanadianDatabase::SameMunicipality(const char* a, const char* b) {
  if (std::strcmp(a, b) == 0) return true;
  return KeepOnly(a, kLettersAndDigits) == KeepOnly(b, kLettersAndDigits);
}

bool cCanadianDatabase::FindSpecialStreetName(char* word) {
  std::lock_guard<std::mutex> lock(g_nameTablesLock);
  // Finds the first row not below the word, which still has to be tested for equality because a
  // missing word lands on its successor.
  auto row = std::lower_bound(g_specialNames.begin(), g_specialNames.end(), word,
                              [](const SpecialName& a, const char* key) { return CompareBytes(a.special, key) < 0; });
  if (row == g_specialNames.end() || std::strcmp(row->special, word) != 0) return false;
  // The word is replaced in place, so the caller's buffer must hold 31 bytes however short the
  // word in it is.
  std::strcpy(word, row->street);
  return true;
}

bool cCanadianDatabase::FindAccentedName(const char* name, char* out) {
  // The output is emptied before the name is looked at, so the two must not share a buffer. It
  // must hold 61 bytes.
  CopyText(out, 61, "");
  cDataTable& table = m_tables[kAccentSupplement];
  if (!name || !*name || table.Search("accent-non.idx", name) < 1 || !table.GetField(1, out, 61)) return false;
  CanadianText::RestoreAccentPlaceholders(out);
  return true;
}

bool cCanadianDatabase::FindMunicipalityByPostalCode(const char* postalCode, char* municipality, char* province) {
  // The indexes are tried in this order and the first that knows the postal code decides, so a
  // code found among the street addresses is never looked up in the later tables. When none knows
  // it, the outputs are left untouched.
  static const struct {
    const char* index;
    Table table;
  } kIndexes[] = {{"street-pc.idx", kStreetAddress}, {"rgd-post.idx", kRouteAndGD},
                  {"lba-postcode.idx", kLockBoxAddress}, {"rs-postcode.idx", kRouteServiceAddress},
                  {"gda-pc.idx", kGeneralDelivery}};
  if (!postalCode || !*postalCode) return false;
  for (const auto& index : kIndexes) {
    cDataTable& table = m_tables[index.table];
    if (table.Search(index.index, postalCode) < 1) continue;
    CanadianMatchRecord match;
    DecodeMatchRecord(&match, table);
    CopyText(municipality, 31, match.MunicipalityName);
    CopyText(province, 3, match.ProvinceCode);
    return true;
  }
  return false;
}

bool cCanadianDatabase::FindUniqueMunicipality(const char* name, const char* province, char* outName,
                                               char* outAbbreviation) {
  if (!name || !province) return false;
  std::string lookup = LookupName(name);
  char key[64];
  // Searches by province and the first three characters only, so that misspellings further on
  // still come up: "OTTAWWA" in ON searches for "ON/OTT*". A mistake within those three characters
  // is not found.
  std::snprintf(key, sizeof(key), "%s/%.3s*", province, lookup.c_str());
  cDataTable& table = m_tables[kUniqueMunicipalities];
  if (table.SearchPrefix("unique-munis.idx", key) < 1) return false;
  std::string nearName, nearAbbreviation;
  bool near = false;
  do {
    char part[40];
    table.GetMatchKeyPart(1, part, sizeof(part));
    // An exact name ends the walk at once, even after a near one was seen. Among several near
    // names the last one in the walk is kept.
    if (lookup == part) {
      CopyText(outName, 31, Field(table, "Municipality Name").c_str());
      CopyText(outAbbreviation, 31, Field(table, "Abbreviation").c_str());
      return true;
    }
    if (proclib::StrIsNearMatch(part, lookup.c_str(), 1)) {
      nearName = Field(table, "Municipality Name");
      nearAbbreviation = Field(table, "Abbreviation");
      near = true;
    }
  } while (table.NextMatch());
  if (!near) return false;
  CopyText(outName, 31, nearName.c_str());
  CopyText(outAbbreviation, 31, nearAbbreviation.c_str());
  return true;
}

bool cCanadianDatabase::GetDeliveryInstallationCount(const char* municipality, const char* province, int* count) {
  char key[80];
  std::snprintf(key, sizeof(key), "%s/%s", province, LookupName(municipality).c_str());
  cDataTable& table = m_tables[kUniqueMunicipalities];
  // The key carries no wildcard, so unlike FindUniqueMunicipality this accepts no near spelling.
  // On false the count keeps its old value; an empty field reads as 0.
  if (table.Search("unique-munis.idx", key) < 1) return false;
  *count = std::atoi(Field(table, "DICount").c_str());
  return true;
}

bool cCanadianDatabase::FindMunicipalityAbbreviation(const char* municipality, const char* province, char* out) {
  CopyText(out, 31, "");
  if (!municipality || !*municipality || !province || !*province) return false;
  char official[31] = "", abbreviation[31] = "";
  bool unique = FindUniqueMunicipality(municipality, province, official, abbreviation);
  // The abbreviation of the unique municipalities table comes first. Without one, the
  // cross-reference is searched under the official name if the municipality was recognised, and
  // under the given name otherwise.
  if (abbreviation[0]) {
    CopyText(out, 31, abbreviation);
    return true;
  }
  cDataTable& table = m_tables[kMunicipalityXref];
  std::string answer;
  if (table.Search("muni-name.idx", unique ? official : municipality) > 0) {
    do {
      // In a do-while loop, continue goes to the condition, so NextMatch still advances to the
      // next record.
      if (Field(table, "Province Code") != province) continue;
      std::string kind = Field(table, "Type of Alternate");
      // Kind 3 is preferred and ends the search; kind 4 is only remembered, in case no kind 3
      // follows.
      if (kind == "3") {
        answer = Field(table, "Alternate Municipality Name");
        break;
      }
      if (kind == "4") answer = Field(table, "Alternate Municipality Name");
    } while (table.NextMatch());
  }
  CopyText(out, 31, answer.c_str());
  return !answer.empty();
}

bool cCanadianDatabase::InferProvince(char* province, char* municipality) {
  char name[31];
  // The given province has priority, and there even a near spelling is enough; the province then
  // stays and the municipality takes the table's spelling.
  if (FindUniqueMunicipality(municipality, province, name, nullptr)) {
    CopyText(municipality, 31, name);
    return true;
  }
  const char* exactProvince = nullptr;
  const char* nearProvince = nullptr;
  std::string exactName, nearName;
  int nearHits = 0;
  for (const char* candidate : kProvinces) {
    if (std::strcmp(candidate, province) == 0 || !FindUniqueMunicipality(municipality, candidate, name, nullptr))
      continue;
    // An exact name beats near ones from other provinces, but an exact name in two provinces is
    // ambiguous and gives up. Near names count only while no exact one is known, and only a single
    // one is accepted below. The order of kProvinces therefore does not affect the answer.
    if (std::strcmp(name, municipality) == 0) {
      if (exactProvince) return false;
      exactProvince = candidate;
      exactName = name;
    } else if (!exactProvince && nearHits++ == 0) {
      nearProvince = candidate;
      nearName = name;
    }
  }
  if (exactProvince) {
    CopyText(province, 3, exactProvince);
    CopyText(municipality, 31, exactName.c_str());
    return true;
  }
  if (nearHits == 1) {
    CopyText(province, 3, nearProvince);
    CopyText(municipality, 31, nearName.c_str());
    return true;
  }
  return false;
}

bool cCanadianDatabase::CheckMunicipalityName(const char* name, const char* province, const char* postalCode,
                                              const char* municipality, char* out, bool* valid) {
  std::string cleanName = KeepOnly(name, kLettersAndDigits);
  // A name that differs from the municipality only in blanks or punctuation is valid without a
  // search, and the municipality's own spelling is returned.
  if (cleanName == KeepOnly(municipality, kLettersAndDigits)) {
    CopyText(out, 31, municipality);
    *valid = true;
    return true;
  }
  cDataTable& table = m_tables[kMunicipalityXref];
  if (table.Search("muni-name.idx", municipality) < 1) return false;
  do {
    std::string fsa = Field(table, "FSA");
    // The alternate must lie in the same province, and an FSA in the record must equal the first
    // three characters of the postal code: "K1A" accepts "K1A0B1" and rejects "K2A0B1". An empty
    // FSA accepts every code. postalCode must not be null.
    if (Field(table, "Province Code") != province ||
        KeepOnly(Field(table, "Alternate Municipality Name").c_str(), kLettersAndDigits) != cleanName ||
        (!fsa.empty() && fsa != std::string(postalCode).substr(0, 3)))
      continue;
    // A valid alternate is kept under its own name, while an invalid one is replaced by the
    // official municipality name.
    bool alternateValid = Field(table, "Valid Alternate") == "1";
    CopyText(out, 31, Field(table, alternateValid ? "Alternate Municipality Name" : "Municipality Name").c_str());
    *valid = alternateValid;
    return true;
  } while (table.NextMatch());
  return false;
}

bool cCanadianDatabase::FindAlternateMunicipality(const char* municipality, const char* province,
                                                  const char* postalCode, char* official,
                                                  cCanadianStreetProcessor* processor, bool* valid) {
  if (!municipality || !*municipality || !province || !*province || !processor) return false;
  cDataTable& table = m_tables[kMunicipalityXref];
  char variant[64];
  bool usable = false;
  // MunicipalityVariant offers one spelling after another until it returns false; the first usable
  // spelling with an acceptable record wins.
  for (int n = 0; processor->MunicipalityVariant(n, municipality, variant, sizeof(variant), &usable); ++n) {
    if (!usable || table.Search("muni-alt.idx", variant) < 1) continue;
    do {
      std::string officialName = Field(table, "Municipality Name"), fsa = Field(table, "FSA");
      // A text already in official limits the search to that municipality, so the caller must pass
      // an empty string, not an uninitialised buffer, to accept any.
      if (Field(table, "Province Code") != province || (official[0] && officialName != official) ||
          (!fsa.empty() && fsa != std::string(postalCode ? postalCode : "").substr(0, 3)))
        continue;
      bool alternateValid = Field(table, "Valid Alternate") == "1";
      CopyText(official, 31, alternateValid ? variant : officialName.c_str());
      if (valid) *valid = alternateValid;
      return true;
    } while (table.NextMatch());
  }
  return false;
}

bool cCanadianDatabase::FindMunicipalityFromAlternatives(const char* province, const char* text, char* municipality,
                                                         cCanadianStreetProcessor* processor) {
  if (!processor) return false;
  char variant[64];
  bool usable = false;
  // Takes the first usable spelling that the unique municipalities table knows in this province,
  // near matches included.
  for (int n = 0; processor->MunicipalityVariant(n, text, variant, sizeof(variant), &usable); ++n)
    if (usable && FindUniqueMunicipality(variant, province, municipality, nullptr)) return true;
  return false;
}

bool cCanadianDatabase::TranslateStreetName(const CanadianAddressRecord& address, const char* municipality,
                                            char* street, char* type, char* direction) {
  CopyText(street, 31, "");
  CopyText(type, 7, "");
  CopyText(direction, 3, "");
  const char* place = municipality ? municipality : address.City;
  if (!*place || !address.Province[0]) return false;
  // Remembers the last question with its answer, failures too, so repeated calls for the same
  // street and place need no search.
  TranslationCache& cache = m_cache;
  if (std::strcmp(cache.street, address.StreetName) == 0 && std::strcmp(cache.type, address.StreetType) == 0 &&
      std::strcmp(cache.direction, address.StreetDirection) == 0 && std::strcmp(cache.municipality, place) == 0 &&
      std::strcmp(cache.province, address.Province) == 0) {
    if (!cache.found) return false;
  } else {
    // Clearing also sets found to false, so each early return below leaves a remembered failure
    // behind for the next identical question.
    std::memset(&cache, 0, sizeof(cache));
    CopyText(cache.street, sizeof(cache.street), address.StreetName);
    CopyText(cache.type, sizeof(cache.type), address.StreetType);
    CopyText(cache.direction, sizeof(cache.direction), address.StreetDirection);
    CopyText(cache.municipality, sizeof(cache.municipality), place);
    CopyText(cache.province, sizeof(cache.province), address.Province);

    char key[40];
    std::snprintf(key, sizeof(key), "%.2s%.30s", address.Province, place);
    auto holds = [](const char* wanted) {
      std::lock_guard<std::mutex> lock(g_nameTablesLock);
      // The search compares key and element in both orders, one a plain pointer and the other an
      // array; taking the address of the first character suits both.
      return std::binary_search(g_crossReferenceKeys.begin(), g_crossReferenceKeys.end(), wanted,
                                [](const auto& a, const auto& b) {
                                  return CompareBytes(&a[0], &b[0]) < 0;
                                });
    };
    // SetCity turns hyphens into blanks, so a place the key table lacks is tried again with
    // hyphens: "TROIS RIVIERES" becomes "TROIS-RIVIERES". A place without any cross-reference ends
    // here, before the index is searched.
    std::string hyphened = place;
    if (!holds(key) && hyphened.find(' ') != std::string::npos) {
      std::replace(hyphened.begin(), hyphened.end(), ' ', '-');
      std::snprintf(key, sizeof(key), "%.2s%.30s", address.Province, hyphened.c_str());
      if (!holds(key)) return false;
    }
    std::string query = address.StreetName;
    if (address.StreetType[0]) query += std::string("/") + address.StreetType;
    if (!FindStreetXref(address, place, query.c_str())) {
      // The second attempt writes the street name with hyphens too, so "ST JEAN" is searched as
      // "ST-JEAN"; without a blank the query would be the same again.
      if (std::strchr(address.StreetName, ' ') == nullptr) return false;
      std::replace(query.begin(), query.end(), ' ', '-');
      if (!FindStreetXref(address, place, query.c_str())) return false;
    }
  }
  CopyText(street, 31, cache.resultStreet);
  // The type and direction are returned only if the question had at least one of them. Otherwise
  // they stay empty, as set at the start, and only the street name is translated.
  if (address.StreetType[0] || address.StreetDirection[0]) {
    CopyText(type, 7, cache.resultType);
    CopyText(direction, 3, cache.resultDirection);
  }
  return true;
}

bool cCanadianDatabase::FindStreetXref(const CanadianAddressRecord& address, const char* municipality,
                                       const char* query) {
  cDataTable& table = m_tables[kStreetXref];
  if (table.SearchPrefix("sxref-alt-prov.idx", query) < 1) return false;
  do {
    // The index is not searched by place, so province and municipality are tested on each match.
    // The query also omits the direction.
    if (Field(table, "Province Code") != address.Province ||
        !SameMunicipality(Field(table, "Municipality Name").c_str(), municipality))
      continue;
    // A type or direction the address lacks is no condition, so the first record of the place that
    // passes the others is taken.
    if (address.StreetType[0] && Trimmed(Field(table, "Alternate Street Type Code")) != address.StreetType) continue;
    if (address.StreetDirection[0] &&
        Trimmed(Field(table, "Alternate Street Direction Code")) != address.StreetDirection)
      continue;
    // The answer goes into the cache, not to the caller, and found is set last;
    // TranslateStreetName copies it out from there.
    CopyText(m_cache.resultStreet, sizeof(m_cache.resultStreet), Trimmed(Field(table, "Street Name")).c_str());
    CopyText(m_cache.resultType, sizeof(m_cache.resultType), Trimmed(Field(table, "Street Type Code")).c_str());
    CopyText(m_cache.resultDirection, sizeof(m_cache.resultDirection),
             Trimmed(Field(table, "Street Direction Code")).c_str());
    m_cache.found = true;
    return true;
  } while (table.NextMatch());
  return false;
}
