// The searches of the address check: every candidate record that fits an address, with the
// search flags of what was seen on the way.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CanadianMatchDecoder.h"
#include "StrFunctions.h"
#include "cCanadianDatabase.h"
#include "cCanadianStreetProcessor.h"

namespace {

struct IndexOfCode {
  char code;
  const char* index;
  cCanadianDatabase::Table table;
};

// Reads the leading digits only: "12A" gives 12, and empty or non-numeric text gives 0. Several
// searches below treat 0 as no number given.
long NumberOf(const char* text) { return std::atol(text); }

}  // namespace

// Of the caller's flags only the municipality confirmation survives from one search to the next;
// the others describe the latest search alone. The flags pointer is read and written
// unconditionally, so it must not be null.
int cCanadianDatabase::Search(const CanadianAddressRecord& address, int type, uint32_t* flags,
                              cCanadianStreetProcessor* processor) {
  m_matches.clear();
  *flags &= kSearchMunicipalityConfirmed;
  switch (type) {
    case 1: return SearchByPostalCode(address, flags);
    // Types 2 and 8 share this path but part later: 8 reads the receiver-name tables instead of
    // the address tables, and only 2 can confirm the municipality.
    case 2: case 8: return SearchByMunicipality(address, false, false, false, type, flags, processor);
    case 3: return SearchByMunicipality(address, true, false, false, type, flags, processor);
    case 4: return SearchByMunicipality(address, false, true, false, type, flags, processor);
    case 5: return SearchByMunicipality(address, true, true, false, type, flags, processor);
    case 6:
      // Other spellings are not tried once the municipality is confirmed. This takes effect only
      // if the caller ran a type 2 search earlier with the same flags word.
      if (*flags & kSearchMunicipalityConfirmed) return 0;
      return SearchByMunicipality(address, false, false, true, type, flags, processor);
    case 7: return SearchByMunicipality(address, false, true, true, type, flags, processor);
    default: return -1;
  }
}

int cCanadianDatabase::SearchByPostalCode(const CanadianAddressRecord& address, uint32_t* flags) {
  if (!address.PostalCode[0]) return 0;
  // A missing number becomes -1, which lies below every range of non-negative numbers, so it
  // cannot be taken for a number in range.
  const long civic = address.Range[0] ? NumberOf(address.Range) : -1;
  const IndexOfCode kOrder[] = {
      {'1', "street-pc.idx", kStreetAddress},     {'B', "lvr-pc.idx", kLVRNameStreet},
      {'A', "building-pc.idx", kBuildingName},    {'2', "rgd-post.idx", kRouteAndGD},
      {'3', "lba-postcode.idx", kLockBoxAddress}, {'4', "rs-postcode.idx", kRouteServiceAddress},
      {'5', "gda-pc.idx", kGeneralDelivery},      {'C', "govt-pc.idx", kGovtNameStreet},
      {'D', "lvrl-pc.idx", kLVRNameLockbox},      {'E', "govtl-pc.idx", kGovtNameLockbox},
      {'F', "gdname-pc.idx", kGeneralDeliveryName},
  };
  // Counts are indexed by the code character itself, so codes must stay below 128. A table not yet
  // searched, or skipped, counts as 0.
  int found[128] = {};
  int total = 0;
  for (const IndexOfCode& entry : kOrder) {
    // The name tables hold the names of records of their base tables.
    if ((entry.code == 'B' || entry.code == 'C') && found['1'] + found['2'] == 0) continue;
    // These counts are read as the loop goes, so the rows for D and E must stay below row 3, and
    // row F below row 5; moved above, they would be skipped every time.
    if ((entry.code == 'D' || entry.code == 'E') && found['3'] == 0) continue;
    if (entry.code == 'F' && found['5'] == 0) continue;
    // Only the street table is given the civic number; the others are searched with 0.
    int count = SearchPostalCodeTable(entry.index, entry.table, entry.code == '1' ? civic : 0, address.PostalCode, flags);
    found[int(entry.code)] = count;
    total += count;
  }
  return total;
}

// Appends every record of the postal code, whatever its number range. The civic number serves only
// to decide the one-street flag.
int cCanadianDatabase::SearchPostalCodeTable(const char* index, Table tableId, long civic, const char* postalCode,
                                             uint32_t* flags) {
  cDataTable& table = m_tables[tableId];
  if (table.Search(index, postalCode) < 1) return 0;
  int count = 0;
  bool oneStreet = true, inRange = false;
  CanadianMatchRecord first{}, match{};
  do {
    DecodeMatchRecord(&match, table);
    if (count == 0) first = match;
    // Name, type and direction must all equal those of the first record. With ranges 1 to 99 and
    // 101 to 199 on one street, civic 120 raises the flag; a single record of another street
    // prevents it.
    bool sameStreet = std::strcmp(match.StreetName, first.StreetName) == 0 &&
                      std::strcmp(match.StreetTypeCode, first.StreetTypeCode) == 0 &&
                      std::strcmp(match.StreetDirectionCode, first.StreetDirectionCode) == 0;
    if (!sameStreet)
      oneStreet = false;
    else if (NumberOf(match.SAFromNumber) <= civic && civic <= NumberOf(match.SAToNumber))
      inRange = true;
    Append(table, &match);
    ++count;
  } while (table.NextMatch());
  // The type tested is that of the last record decoded, which is why match is declared outside the
  // loop.
  if (oneStreet && inRange && (match.RecordTypeCode[0] == '1' || match.RecordTypeCode[0] == '2'))
    *flags |= kSearchOneStreetInRange;
  return count;
}

// Settles the municipality and province first, then searches either that one place or, with
// alternates, each place its name variants lead to. The address is not changed; completed names
// live in local buffers.
int cCanadianDatabase::SearchByMunicipality(const CanadianAddressRecord& address, bool alternates,
                                            bool crossReference, bool variants, int type, uint32_t* flags,
                                            cCanadianStreetProcessor* processor) {
  char municipality[31], province[3];
  std::snprintf(municipality, sizeof(municipality), "%s", address.City);
  std::snprintf(province, sizeof(province), "%s", address.Province);
  // At most one of these branches runs. Without a city, both names come from the postal code; with
  // a city but no province, only the province does, and inference is tried if that leaves it
  // empty.
  if (!municipality[0] && address.PostalCode[0]) {
    FindMunicipalityByPostalCode(address.PostalCode, municipality, province);
  } else if (!province[0] && address.PostalCode[0]) {
    // The postal code's own municipality is discarded here, so the city the caller gave stays the
    // one searched.
    char unused[31];
    FindMunicipalityByPostalCode(address.PostalCode, unused, province);
    if (!province[0]) InferProvince(province, municipality);
  } else if (type == 2 || type == 4) {
    // For types 2 and 4 a failed inference ends the search. The other types go on with the
    // province as given, even an empty one.
    if (!municipality[0] || !InferProvince(province, municipality)) return 0;
  }
  if (!municipality[0]) return 0;
  char street[31];
  std::snprintf(street, sizeof(street), "%s", address.StreetName);

  if (!alternates) {
    // Starts as the plain municipality and is replaced only when variants are asked for; the
    // original is still needed as the text to find alternatives for.
    char searched[31];
    std::snprintf(searched, sizeof(searched), "%s", municipality);
    if (variants && !FindMunicipalityFromAlternatives(province, municipality, searched, processor)) return 0;
    // Only the street name is taken from the translation, so the type and direction outputs are
    // null. Without a translation there is nothing new to search.
    if (crossReference && !TranslateStreetName(address, nullptr, street, nullptr, nullptr)) return 0;
    int count = SearchByMunicipalityAndStreet(street, searched, province, address, type, flags, processor);
    // On this path the flag is raised only if the translated street brought records.
    if (count > 0 && crossReference) *flags |= kSearchThroughCrossReference;
    return count;
  }

  // Name variants come from the processor, so alternate searches find nothing without one.
  if (!processor) return 0;
  int total = 0;
  std::string searchedLast;
  char variant[64];
  bool usable = false;
  // The alternate-name table is read while the found municipalities are searched; its own
  // matches are collected first so that those searches may use any table.
  for (int n = 0; processor->MunicipalityVariant(n, municipality, variant, sizeof(variant), &usable); ++n) {
    if (!usable) continue;
    cDataTable& xref = m_tables[kMunicipalityXref];
    // The variant is tried as spelled first, then with hyphens for spaces: "ST JEAN" becomes
    // "ST-JEAN".
    if (xref.Search("muni-alt.idx", variant) < 1) {
      for (char* c = variant; *c; ++c)
        if (*c == ' ') *c = '-';
      if (xref.Search("muni-alt.idx", variant) < 1) continue;
    }
    std::vector<std::pair<std::string, std::string>> places;
    do {
      char field[40] = "", name[40] = "";
      xref.GetField(TableFieldIndex(xref.GetDescriptor(), "Province Code"), field, sizeof(field));
      xref.GetField(TableFieldIndex(xref.GetDescriptor(), "Municipality Name"), name, sizeof(name));
      places.emplace_back(field, name);
    } while (xref.NextMatch());
    for (const auto& place : places) {
      char translated[31];
      std::snprintf(translated, sizeof(translated), "%s", street);
      // The translation depends on the municipality, so it is made afresh for each place from the
      // original street; a place without one is skipped.
      if (crossReference && !TranslateStreetName(address, place.second.c_str(), translated, nullptr, nullptr))
        continue;
      // Only the last place searched is remembered, also from one variant to the next. Places A,
      // A, B are searched as A, B, but A, B, A is searched three times and its records are
      // appended again.
      if (place.first != province || place.second == searchedLast) continue;
      total += SearchByMunicipalityAndStreet(translated, place.second.c_str(), province, address, type, flags,
                                             processor);
      searchedLast = place.second;
      if (crossReference) *flags |= kSearchThroughCrossReference;
    }
  }
  return total;
}

// Runs one place through a list of tables and adds up what they append. Nothing is deduplicated
// here, so a record reached by two keys is listed and counted twice.
int cCanadianDatabase::SearchByMunicipalityAndStreet(const char* street, const char* municipality,
                                                     const char* province, const CanadianAddressRecord& address,
                                                     int type, uint32_t* flags,
                                                     cCanadianStreetProcessor* processor) {
  static const IndexOfCode kReceivers[] = {{'B', "lvr-muni-street.idx", kLVRNameStreet},
                                           {'C', "govt-muni-street.idx", kGovtNameStreet}};
  static const IndexOfCode kAddresses[] = {
      {'1', "street-muni-range.idx", kStreetAddress}, {'2', "rgd-muni-street.idx", kRouteAndGD},
      {'3', "lba-muni-range.idx", kLockBoxAddress},   {'4', "rs-muni.idx", kRouteServiceAddress},
      {'5', "gda-muni.idx", kGeneralDelivery},        {'A', "building-muni-street.idx", kBuildingName},
  };
  const IndexOfCode* begin = type == 8 ? kReceivers : kAddresses;
  const IndexOfCode* end = type == 8 ? kReceivers + 2 : kAddresses + 6;
  int total = 0;
  for (const IndexOfCode* entry = begin; entry != end; ++entry) {
    switch (entry->code) {
      case '3':
        // Box and route numbers that are missing read as 0, and the called search then returns at
        // once without touching its table.
        total += SearchLockBoxTable(entry->index, municipality, NumberOf(address.LockBoxNumber), province, type, flags);
        break;
      case '4':
        total += SearchRouteServiceTable(entry->index, municipality, NumberOf(address.RouteServiceNumber), province,
                                         type, flags);
        break;
      case '5':
        total += SearchGeneralDeliveryTable(entry->index, municipality, address.RouteServiceName, province, type,
                                            flags);
        break;
      default: {
        // For the street table a missing number is -1, which fails the range test, so no record is
        // added while street names are still counted for the flags. For the other tables 0
        // switches the range test off.
        const long civic = entry->code == '1' ? (address.Range[0] ? NumberOf(address.Range) : -1) : 0;
        char word[64];
        // Each word of the street is searched by its first four characters. "OLD MILL" in OTTAWA
        // gives the keys "OTTAWA/OLD*" and "OTTAWA/MILL*", so a record is found even if the
        // caller's first word is not the one it is filed under.
        for (int n = 1; proclib::StrGetWord(street, word, n); ++n) {
          // An ordinal is cut to its digits, so "42ND" is searched as "42".
          if (std::isdigit(static_cast<unsigned char>(word[0]))) proclib::StrKeepChars(word, "0123456789");
          char key[80];
          std::snprintf(key, sizeof(key), "%s/%.*s*", municipality, 4, word);
          total += SearchStreetTable(entry->index, entry->table, key, civic, street, province, type, flags);
          // Only the first word is also tried in a replaced form; its results come on top of those
          // of the word as written.
          if (n != 1) continue;
          char replaced[64];
          // Cut to 30 characters because both lookups below work within 31 bytes including the
          // terminator. The processor is asked only when the special names have no answer.
          std::snprintf(replaced, sizeof(replaced), "%.30s", word);
          if (FindSpecialStreetName(replaced) || (processor && processor->SubstituteName(replaced, 31))) {
            std::snprintf(key, sizeof(key), "%s/%.*s*", municipality, 4, replaced);
            total += SearchStreetTable(entry->index, entry->table, key, civic, street, province, type, flags);
          }
        }
      }
    }
  }
  // A type 2 search that has not confirmed the municipality by its records makes a last try in the
  // list of unique municipalities. It uses the city as the caller gave it, in a key with the
  // province first, such as "ON/OTTAWA".
  if (type == 2 && !(*flags & kSearchMunicipalityConfirmed) && address.City[0] && province[0]) {
    char key[40];
    std::snprintf(key, sizeof(key), "%s/%s", province, address.City);
    if (m_tables[kUniqueMunicipalities].Search("unique-munis.idx", key) > 0) *flags |= kSearchMunicipalityConfirmed;
  }
  return total;
}

// Appends the records under a key prefix that contain the civic number and are of the province.
// The street name is not required to be equal: the key holds four letters, so "MAIN" also brings
// in "MAINLAND" as a candidate.
int cCanadianDatabase::SearchStreetTable(const char* index, Table tableId, const char* key, long civic,
                                         const char* street, const char* province, int type, uint32_t* flags) {
  cDataTable& table = m_tables[tableId];
  if (table.SearchPrefix(index, key) < 1) return 0;
  int appended = 0, streetMatches = 0;
  do {
    char name[40], low[40], high[40];
    table.GetMatchKeyPart(1, name, sizeof(name));
    table.GetMatchKeyPart(2, low, sizeof(low));
    table.GetMatchKeyPart(3, high, sizeof(high));
    // The range is tested on the index key, before the costlier decoding. With civic 150, an entry
    // for 1 to 99 is passed over, and it counts as a miss only if its name is exactly the street
    // asked for.
    if (civic != 0 && (civic < NumberOf(low) || civic > NumberOf(high))) {
      if (std::strcmp(name, street) == 0) ++streetMatches;
      continue;
    }
    CanadianMatchRecord match;
    DecodeMatchRecord(&match, table);
    if (std::strcmp(match.ProvinceCode, province) != 0) continue;
    Append(table, &match);
    ++appended;
  } while (table.NextMatch());
  // Misses matter only if this call appended nothing: one entry of the right name sets the first
  // flag, two or more the second. Flags are only added, so one search with several keys can end
  // with both.
  if (appended == 0 && streetMatches == 1) *flags |= kSearchOneRangeMissed;
  if (appended == 0 && streetMatches >= 2) *flags |= kSearchSeveralRangesMissed;
  // A street of the right name confirms the municipality even when the number lies outside its
  // ranges.
  if (type == 2 && (appended > 0 || streetMatches > 0)) *flags |= kSearchMunicipalityConfirmed;
  return appended;
}

// The table must already stand on a match, since the first record is decoded before NextMatch is
// called; callers return early when their search finds none. The test is a plain function pointer,
// so lambdas passed here cannot capture, and the number travels as an argument instead.
int cCanadianDatabase::AppendMatchesOfProvince(cDataTable& table, const char* province,
                                               bool (*fits)(cDataTable&, const CanadianMatchRecord&, long),
                                               long number) {
  int appended = 0;
  do {
    CanadianMatchRecord match;
    DecodeMatchRecord(&match, table);
    // The test may read the key of the table's current match, so it has to run before the table
    // moves on.
    if (std::strcmp(match.ProvinceCode, province) != 0 || (fits && !fits(table, match, number))) continue;
    Append(table, &match);
    ++appended;
  } while (table.NextMatch());
  return appended;
}

int cCanadianDatabase::SearchLockBoxTable(const char* index, const char* municipality, long number,
                                          const char* province, int type, uint32_t* flags) {
  if (number == 0) return 0;
  cDataTable& table = m_tables[kLockBoxAddress];
  if (table.Search(index, municipality) < 1) return 0;
  // The entry's key parts 1 and 2 are the lowest and highest lock-box numbers.
  int appended = AppendMatchesOfProvince(table, province, [](cDataTable& t, const CanadianMatchRecord&, long n) {
    char low[40], high[40];
    t.GetMatchKeyPart(1, low, sizeof(low));
    t.GetMatchKeyPart(2, high, sizeof(high));
    return NumberOf(low) <= n && n <= NumberOf(high);
  }, number);
  // Finding the municipality in the index is enough to confirm it, even if the number or province
  // ruled out every record.
  if (type == 2) *flags |= kSearchMunicipalityConfirmed;
  return appended;
}

int cCanadianDatabase::SearchRouteServiceTable(const char* index, const char* municipality, long number,
                                               const char* province, int type, uint32_t* flags) {
  if (number == 0) return 0;
  cDataTable& table = m_tables[kRouteServiceAddress];
  if (table.Search(index, municipality) < 1) return 0;
  int appended = AppendMatchesOfProvince(table, province, [](cDataTable&, const CanadianMatchRecord& m, long n) {
    // Compares numbers, not text, so a record holding "003" fits route 3.
    return NumberOf(m.RouteServiceNumber) == n;
  }, number);
  if (type == 2) *flags |= kSearchMunicipalityConfirmed;
  return appended;
}

int cCanadianDatabase::SearchGeneralDeliveryTable(const char* index, const char* municipality,
                                                  const char* routeType, const char* province, int type,
                                                  uint32_t* flags) {
  // The caller passes the address's route service name; anything but these two exact words means
  // the address does not ask for general delivery.
  if (std::strcmp(routeType, "GD") != 0 && std::strcmp(routeType, "PR") != 0) return 0;
  cDataTable& table = m_tables[kGeneralDelivery];
  if (table.Search(index, municipality) < 1) return 0;
  int appended = AppendMatchesOfProvince(table, province, nullptr, 0);
  // Stricter than the lock-box and route searches: a record of the right province must have been
  // appended before the municipality counts as confirmed.
  if (type == 2 && appended > 0) *flags |= kSearchMunicipalityConfirmed;
  return appended;
}
