// The lookups of the street and postal-code engines: the streets of a postal code or of a
// municipality, the municipalities of a postal code or by name, the postal codes of a
// municipality. Lock-box, route-service and general-delivery records are shaped as streets.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CanadianMatchDecoder.h"
#include "StrFunctions.h"
#include "cCanadianDatabase.h"

namespace {

// One search to run: the record type code, the index to read and the table it belongs to. The type
// is local to this source, so the class declares CollectDistinct with a void pointer and casts it
// back; only arrays of exactly this struct may be passed there.
struct IndexOfCode {
  char code;
  const char* index;
  cCanadianDatabase::Table table;
};

const IndexOfCode kPostalCodeIndexes[] = {
    {'1', "street-pc.idx", cCanadianDatabase::kStreetAddress},
    {'2', "rgd-post.idx", cCanadianDatabase::kRouteAndGD},
    {'3', "lba-postcode.idx", cCanadianDatabase::kLockBoxAddress},
    {'4', "rs-postcode.idx", cCanadianDatabase::kRouteServiceAddress},
    {'5', "gda-pc.idx", cCanadianDatabase::kGeneralDelivery},
};
// CollectDistinct walks five rows by a fixed count, not by the array's size, so this list and the
// postal-code list must keep five rows each.
const IndexOfCode kMunicipalityIndexes[] = {
    {'1', "street-muni.idx", cCanadianDatabase::kStreetAddress},
    {'2', "rgd-muni.idx", cCanadianDatabase::kRouteAndGD},
    {'3', "lba-muni.idx", cCanadianDatabase::kLockBoxAddress},
    {'4', "rs-muni.idx", cCanadianDatabase::kRouteServiceAddress},
    {'5', "gda-muni.idx", cCanadianDatabase::kGeneralDelivery},
};

bool HasPattern(const char* query) { return std::strpbrk(query, "*?") != nullptr; }

// Cuts text that is too long and still terminates it. The macro below takes the size with sizeof,
// so it works on array members only; given a pointer it would use the pointer's size.
void SetText(char* field, size_t size, const char* text) { std::snprintf(field, size, "%s", text); }
#define SET_TEXT(field, text) SetText(field, sizeof(field), text)

// A query with a pattern is tested against "PO BOX" alone, while a plain query may also be the
// literal "CP".
bool IsPoBoxQuery(const char* query) {
  if (HasPattern(query)) return proclib::StrWildcardMatch("PO BOX", query);
  return std::strcmp(query, "PO BOX") == 0 || std::strcmp(query, "CP") == 0;
}

// Builds the text a route is known by and compares the query with that. Going through a number
// drops leading zeros: type "RR" with number "003" gives "RR 3". An empty or zero number gives the
// type alone. The text is handed out even when the answer is false, so callers must look at the
// result first.
bool MatchesRouteService(const char* query, const char* type, const char* numberText, std::string* text) {
  long number = std::atol(numberText);
  char route[32];
  if (number != 0)
    std::snprintf(route, sizeof(route), "%s %ld", type, number);
  else
    std::snprintf(route, sizeof(route), "%s", type);
  *text = route;
  return HasPattern(query) ? proclib::StrWildcardMatch(route, query) : std::strcmp(query, route) == 0;
}

// Whether a decoded record fits the street query, shaping it as a street when it fits.
bool FitsStreetQuery(CanadianMatchRecord* match, const char* query, bool postalCodeMode) {
  // The first character of the record type decides both the test and the reshaping. A record that
  // is refused is left as decoded.
  switch (match->RecordTypeCode[0]) {
    case '1':
    case '2':
      // In municipality mode the query was already part of the index key, so the search itself has
      // filtered these records.
      if (!postalCodeMode) return true;
      return std::strcmp(match->StreetName, query) == 0 ||
             (std::strchr(query, '*') && proclib::StrWildcardMatch(match->StreetName, query));
    case '3': {
      if (!IsPoBoxQuery(query)) return false;
      // Both answers are taken before the description is cleared below, since the street name and
      // the clearing depend on the old text.
      const bool french = std::strcmp(match->DeliveryInstallationTypeDescription, "CP") == 0;
      const bool post = std::strcmp(match->DeliveryInstallationTypeDescription, "PO") == 0;
      SET_TEXT(match->StreetName, french ? "CP" : "PO BOX");
      if (french || post) match->DeliveryInstallationTypeDescription[0] = '\0';
      SET_TEXT(match->SASequenceCode, "3");
      // The box range goes into the street-number fields, so a caller reads boxes 1 to 500 the
      // same way as civic numbers 1 to 500.
      SET_TEXT(match->SAFromNumber, match->LockBoxBagFromNumber);
      SET_TEXT(match->SAToNumber, match->LockBoxBagToNumber);
      return true;
    }
    case '4': {
      std::string route;
      if (!MatchesRouteService(query, match->RouteServiceTypeDescription, match->RouteServiceNumber, &route))
        return false;
      SET_TEXT(match->StreetName, route.c_str());
      return true;
    }
    case '5':
      // No pattern is accepted here. The street name becomes the query itself, so the record comes
      // back under whichever of the two words was asked for.
      if (std::strcmp(query, "GD") != 0 && std::strcmp(query, "PR") != 0) return false;
      SET_TEXT(match->StreetName, query);
      return true;
    default:
      return false;
  }
}

}  // namespace

// Adds to the match list without clearing it, so that callers can gather several tables into one
// list; they clear it first. The result counts the records that fitted the query, which may be
// fewer than the index found.
int cCanadianDatabase::CollectStreets(char code, const char* index, const char* key, bool prefix, const char* query,
                                      bool postalCodeMode) {
  cDataTable& table = TableOf(code);
  int found = prefix ? table.SearchPrefix(index, key) : table.Search(index, key);
  if (found < 1) return 0;
  int appended = 0;
  do {
    CanadianMatchRecord match;
    DecodeMatchRecord(&match, table);
    // In a do-while loop, continue still evaluates the condition, so NextMatch moves on past a
    // refused record.
    if (!FitsStreetQuery(&match, query, postalCodeMode)) continue;
    Append(table, &match);
    ++appended;
  } while (table.NextMatch());
  return appended;
}

int cCanadianDatabase::FindStreetsByPostalCode(const char* query, const char* postalCode) {
  // Clearing comes before the argument checks, so a call with an empty argument also leaves no
  // matches from an earlier lookup.
  m_matches.clear();
  if (!query || !*query || !postalCode || !*postalCode) return 0;
  int total = 0;
  for (const IndexOfCode& entry : kPostalCodeIndexes)
    total += CollectStreets(entry.code, entry.index, postalCode, false, query, true);
  return total;
}

int cCanadianDatabase::FindStreetsByMunicipality(const char* query, const char* municipality) {
  m_matches.clear();
  if (!query || !*query || !municipality || !*municipality) return 0;
  static const IndexOfCode kIndexes[] = {
      {'1', "street-name.idx", kStreetAddress},     {'2', "rgd-muni-street.idx", kRouteAndGD},
      {'3', "lba-muni-range.idx", kLockBoxAddress}, {'4', "rs-muni.idx", kRouteServiceAddress},
      {'5', "gda-muni.idx", kGeneralDelivery},
  };
  char key[128];
  // For municipality "OTTAWA" and query "MAIN" the key is "OTTAWA/MAIN". The first two tables are
  // searched by it as a prefix, which also finds longer names such as "MAINLAND".
  std::snprintf(key, sizeof(key), "%s/%s", municipality, query);
  int total = 0;
  for (const IndexOfCode& entry : kIndexes) {
    // The other three tables are searched by the municipality alone, and FitsStreetQuery then
    // applies the query to each record found.
    bool streetLike = entry.code == '1' || entry.code == '2';
    total += CollectStreets(entry.code, entry.index, streetLike ? key : municipality, streetLike, query, false);
  }
  return total;
}

int cCanadianDatabase::CollectDistinct(const void* indexList, const char* key, bool prefix, const char* province,
                                       bool byPostalCode) {
  m_matches.clear();
  // A null province means any province, but an empty one ends the lookup with no matches. The
  // wrappers below rely on that difference.
  if (!key || !*key || (province && !*province)) return 0;
  const IndexOfCode* indexes = static_cast<const IndexOfCode*>(indexList);
  int total = 0;
  for (int i = 0; i < 5; ++i) {
    cDataTable& table = m_tables[indexes[i].table];
    if ((prefix ? table.SearchPrefix(indexes[i].index, key) : table.Search(indexes[i].index, key)) < 1) continue;
    do {
      CanadianMatchRecord match;
      DecodeMatchRecord(&match, table);
      if (province && std::strcmp(match.ProvinceCode, province) != 0) continue;
      bool known = false;
      // The list was cleared above, so it holds only this call's records and duplicates are caught
      // across all five tables. The first record found stands for its municipality or postal code.
      // Each new record is compared with every kept one, so the cost grows with the size of the
      // result.
      for (const CanadianMatchRecord& kept : m_matches)
        known = known || (byPostalCode ? std::strcmp(kept.PostalCode, match.PostalCode)
                                       : std::strcmp(kept.MunicipalityName, match.MunicipalityName)) == 0;
      if (known) continue;
      Append(table, &match);
      ++total;
    } while (table.NextMatch());
  }
  return total;
}

int cCanadianDatabase::FindMunicipalitiesByPostalCode(const char* postalCode) {
  return CollectDistinct(kPostalCodeIndexes, postalCode, false, nullptr, false);
}

int cCanadianDatabase::FindMunicipalitiesByName(const char* name, const char* province) {
  // A null province is turned into an empty one so that it yields nothing; passed on as null it
  // would lift the province filter.
  return CollectDistinct(kMunicipalityIndexes, name, true, province ? province : "", false);
}

int cCanadianDatabase::FindPostalCodesByMunicipality(const char* municipality, const char* province) {
  // Here the municipality must match the key in full, and records are told apart by postal code
  // instead of by name.
  return CollectDistinct(kMunicipalityIndexes, municipality, false, province ? province : "", true);
}
