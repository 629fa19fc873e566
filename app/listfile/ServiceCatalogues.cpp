/*
 * Holds the service fields in one constant table per group and fills field lists and format lists
 * from them. A list class passes its group to the base constructor; Fill and Build then fetch that
 * group's table through CatalogueOf. Fill adds the rows as unmapped fields, and Build pairs the
 * field found under each id with its dialog control. Build looks the fields up in the list it is
 * given, so that list has to be filled beforehand. The tables are shared and never change.
 */
#include "ServiceCatalogues.h"

namespace {

// Columns are id, name, shortest length, longest length and control id: ZIP has id 7, takes 5 to
// 10 characters and is shown in control 206.
const ServiceFieldRow kAddressRows[] = {
    {0, "COMPANY", 2, 50, 202},         {1, "ADDRESS", 20, 40, 221},    {2, "ADDRESS_2", 20, 40, 226},
    {3, "SUITE", 2, 30, 222},           {4, "PRIVATE MAILBOX", 2, 16, 520}, {5, "CITY", 13, 32, 205},
    {6, "STATE", 2, 2, 225},            {7, "ZIP", 5, 10, 206},         {8, "CRRT", 4, 4, 224},
    {9, "PLUS4", 4, 4, 223},            {10, "DELIVERY POINT", 2, 3, 203}, {11, "CITYSTATE", 27, 42, 219},
    {12, "URBAN NAME", 16, 28, 220},    {13, "LACS", 1, 1, 204},        {14, "ADDRESS ERROR", 1, 2, 218},
};

// Ids run on from the address table, 15 to 35 without a gap, but the control ids follow no such
// order, so neither can be derived from the other.
const ServiceFieldRow kAdvanceAddressRows[] = {
    {15, "COUNTY FIPS", 5, 5, 168},     {16, "COUNTY NAME", 5, 25, 171},  {17, "TIME ZONE", 2, 2, 169},
    {18, "ZIP TYPE", 1, 1, 172},        {19, "ADDRESS TYPE", 1, 1, 174},  {20, "MSA", 4, 4, 176},
    {21, "PMSA", 4, 4, 177},            {22, "STREET NUMBER", 2, 10, 178}, {23, "PRE DIRECTION", 2, 2, 179},
    {24, "STREET NAME", 2, 28, 181},    {25, "STREET SUFFIX", 4, 4, 183}, {26, "POST DIRECTION", 2, 2, 185},
    {27, "SUITE NAME", 3, 4, 186},      {28, "SUITE NUMBER", 1, 6, 187},  {29, "LATITUDE", 2, 9, 170},
    {30, "LONGITUDE", 2, 11, 173},      {31, "CONGRESS DSTRCT", 2, 2, 175}, {32, "LOT NUMBER", 4, 4, 215},
    {33, "LOT ORDER", 1, 1, 216},       {34, "RES. DEL.", 3, 5, 371},     {35, "BUS. DEL.", 3, 5, 372},
};

// Ids jump from 39 to 93 here, so an id is not a row index: CT_NAME has id 93 but stands at index
// 4.
const ServiceFieldRow kBusRows[] = {
    {36, "SIC", 8, 8, 338},          {37, "SIC_DESC", 20, 75, 824},  {38, "BUS_SALE_A", 6, 12, 579},
    {39, "BUS_SALE_R", 1, 3, 833},   {93, "CT_NAME", 20, 35, 825},   {94, "CT_TITLE", 10, 15, 826},
    {95, "N_GENDER", 1, 6, 827},     {96, "EMP_ACT", 6, 12, 828},    {97, "EMP_RANGE", 1, 3, 829},
    {98, "DUNS NO", 9, 9, 830},      {99, "MTCH_LVL", 2, 2, 831},    {100, "COMP_STAT", 1, 8, 832},
    {101, "NAICS", 6, 6, 822},       {102, "NAICSDESC", 20, 75, 823},
};

const ServiceFieldRow kDupRows[] = {
    {40, "DUP KEY", 1, 75, 519},
    {41, "DUP GROUP", 2, 10, 138},
    {42, "DUP ERROR", 1, 2, 134},
};

const ServiceFieldRow kPhoneRows[] = {
    {43, "PHONE #1", 10, 20, 213},
    {44, "PHONE #2", 10, 20, 261},
    {45, "PHONE ERROR", 1, 2, 260},
    {46, "PHONE2 ERROR", 1, 2, 478},
};

// The rows are not sorted by id, and their order is the one in which Fill adds the fields. The
// format list uses the separate order below.
const ServiceFieldRow kServicesRows[] = {
    {47, "RETURN CODE", 2, 2, 549},  {48, "FULL NAME", 2, 100, 135},  {49, "FIRST NAME", 1, 50, 137},
    {50, "LAST NAME", 2, 50, 136},   {75, "NAME SUFFIX", 2, 50, 7718}, {76, "MIDDLE NAME", 1, 50, 275},
    {77, "NAME PREFIX", 2, 50, 7719}, {51, "MOVE DATE", 6, 6, 583},   {52, "MOVE TYPE", 1, 2, 585},
    {53, "FAX", 10, 20, 7720},       {91, "EMAIL", 15, 75, 7721},     {103, "RESULT CODE", 100, 100, 7723},
    {54, "WALK_SEQ", 4, 10, 217},    {55, "DSF_TYPE", 1, 1, 586},     {56, "DEL_TYPE", 1, 1, 587},
    {57, "DEL_DROP", 1, 1, 588},     {58, "SEASONAL", 1, 1, 589},     {59, "ADDR_SORT", 1, 1, 590},
    {60, "DSF_ERR", 1, 20, 591},     {61, "ZIP4_ERR", 1, 20, 592},    {62, "MAILSCORE", 2, 2, 593},
    {63, "HOH_AGE", 2, 2, 594},      {64, "NAME AGE", 3, 3, 595},     {65, "PERSINHSE", 1, 1, 596},
    {66, "OWN_RENT", 1, 1, 597},     {67, "INCOME", 1, 1, 598},       {68, "DWELL TYPE", 1, 1, 599},
    {69, "BANK CARD", 1, 1, 600},    {70, "MARI STAT", 1, 1, 601},    {71, "NO_ADULTS", 1, 1, 602},
    {72, "PRES_CHILD", 1, 1, 603},   {73, "LEN_RES", 2, 2, 604},      {81, "INCOME_IND", 1, 1, 682},
    {82, "MISC_CC", 1, 1, 683},      {83, "SR_CC", 1, 1, 684},        {84, "SS_CC", 1, 1, 685},
    {85, "UR_CC", 1, 1, 686},        {86, "US_CC", 1, 1, 687},        {87, "OG_CC", 1, 1, 688},
    {88, "FC_CC", 1, 1, 689},        {89, "TE_CC", 1, 1, 690},        {90, "DNC", 2, 2, 691},
    {74, "ERROR CODE", 1, 5, 491},   {92, "AVC CODE", 1, 2, 7722},    {78, "SERIAL_NO", 5, 5, 606},
    {79, "MATCH_CD", 8, 10, 607},    {80, "ORG_RECNO", 1, 8, 605},
};

// Holds the same 47 ids as the rows above in another order: 74 follows 73 here, while in the rows
// it comes after 90. An id left out of this array would get no format entry, so a new row needs
// its id added here too.
const int32_t kServicesFormatOrder[] = {47, 48, 49, 50, 75, 76, 77, 51, 52, 53, 91, 103, 54, 55, 56, 57, 58,
                                        59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 81,
                                        82, 83, 84, 85, 86, 87, 88, 89, 90, 92, 80, 78, 79};

template <size_t N>
constexpr ServiceCatalogue Catalogue(const ServiceFieldRow (&rows)[N]) {
  // N comes from the array itself, so the count cannot drift from the table. The null order makes
  // Build follow the rows.
  return {rows, N, nullptr, 0};
}

// Indexed by the value of ServiceGroup, so the entries must stand in the enumerators' order: Phone
// is 4 and finds kPhoneRows. Services is written out because it alone has its own format order.
const ServiceCatalogue kCatalogues[] = {
    Catalogue(kAddressRows),
    Catalogue(kAdvanceAddressRows),
    Catalogue(kBusRows),
    Catalogue(kDupRows),
    Catalogue(kPhoneRows),
    {kServicesRows, sizeof kServicesRows / sizeof kServicesRows[0], kServicesFormatOrder,
     sizeof kServicesFormatOrder / sizeof kServicesFormatOrder[0]},
};

// A linear search, needed because ids are neither contiguous nor sorted in every table; null when
// the catalogue lacks the id.
const ServiceFieldRow* RowOf(const ServiceCatalogue& catalogue, int32_t id) {
  for (size_t i = 0; i < catalogue.rowCount; ++i)
    if (catalogue.rows[i].id == id) return &catalogue.rows[i];
  return nullptr;
}

}  // namespace

// The index is not checked, so the group must be one of the six enumerators.
const ServiceCatalogue& CatalogueOf(ServiceGroup group) { return kCatalogues[static_cast<int>(group)]; }

int32_t ServiceCatalogueFieldList::Fill() {
  const ServiceCatalogue& catalogue = CatalogueOf(m_group);
  for (size_t i = 0; i < catalogue.rowCount; ++i) {
    const ServiceFieldRow& row = catalogue.rows[i];
    // Offset -1 and length 0 mark the field as not yet mapped to the data file. For the Dup group
    // this adds ids 40, 41 and 42 in that order.
    AddField(row.id, row.name, row.minLength, row.maxLength, -1, 0);
  }
  return 1;
}

bool ServiceCatalogueFormatList::Build(FieldList* fields) {
  if (!fields) return false;
  const ServiceCatalogue& catalogue = CatalogueOf(m_group);
  // The count must come from the same array that the loop walks: the order array when there is
  // one, otherwise the rows.
  const size_t count = catalogue.formatOrder ? catalogue.formatCount : catalogue.rowCount;
  for (size_t i = 0; i < count; ++i) {
    const ServiceFieldRow* row =
        catalogue.formatOrder ? RowOf(catalogue, catalogue.formatOrder[i]) : &catalogue.rows[i];
    // An id in the order array without a row is passed over, and Build still answers true. The
    // field comes from the caller's list by id, so its position there does not matter.
    if (row) Add(fields->GetField(row->id), row->id, row->controlId);
  }
  return true;
}

// The class macro in the header only declares these destructors, so a field list added there needs
// its definition here as well or the program will not link.
AddressFieldList::~AddressFieldList() = default;
AdvanceAddressFieldList::~AdvanceAddressFieldList() = default;
BusFieldList::~BusFieldList() = default;
DupFieldList::~DupFieldList() = default;
PhoneFieldList::~PhoneFieldList() = default;
ServicesFieldList::~ServicesFieldList() = default;
