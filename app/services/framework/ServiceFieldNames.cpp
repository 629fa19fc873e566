#include "ServiceFieldNames.h"

#include "windows.h"

namespace {

struct FieldNameRow {
  const char* columnName;
  const char* caption;
};

const FieldNameRow kFieldNames[] = {
    {"COMPANY", "Company"},  // 0
    {"ADDRESS", "Address"},  // 1
    {"ADDRESS2", "Address2"},  // 2
    {"SUITE", "Suite"},  // 3
    {"PMB", "PMB"},  // 4
    {"CITY", "City"},  // 5
    {"STATE", "State"},  // 6
    {"ZIP", "ZIP Code"},  // 7
    {"CRRT", "CRRT"},  // 8
    {"PLUS4", "Plus4"},  // 9
    {"DPBC", "Delivery Point"},  // 10
    {"CT_ST_ZIP", "City/St/ZIP"},  // 11
    {"URBAN", "Urbanization"},  // 12
    {"LACS", "LACS"},  // 13
    {"ADDERR", "Address Error"},  // 14
    {"FIPS", "FIPS"},  // 15
    {"COUNTY", "County"},  // 16
    {"TIMEZONE", "Timezone"},  // 17
    {"ZIPTYPE", "ZIP Type"},  // 18
    {"ADDTYPE", "Addr Type"},  // 19
    {"MSA", "MSA"},  // 20
    {"PMSA", "PMSA"},  // 21
    {"STR_NO", "STR_NO"},  // 22
    {"PRE_DIR", "PRE_DIR"},  // 23
    {"STREETNAME", "StreetName"},  // 24
    {"STRSFX", "STRSFX"},  // 25
    {"POSTDIR", "POSTDIR"},  // 26
    {"SUITENAME", "SuiteName"},  // 27
    {"SUITENUM", "SuiteNum"},  // 28
    {"LATITUDE", "Latitude"},  // 29
    {"LONGITUDE", "Longitude"},  // 30
    {"DISTRICT", "District"},  // 31
    {"LOT_NUMBER", "Lot Number"},  // 32
    {"LOT_ORDER", "Lot Order"},  // 33
    {"RES_DEL", "RES_DEL"},  // 34
    {"BUS_DEL", "BUS_DEL"},  // 35
    {"SIC", "SIC Code"},  // 36
    {"SIC_DESC", "SIC Desc."},  // 37
    {"BUS_SALE_A", "Sale Volume"},  // 38
    {"BUS_SALE_R", "Sale Range"},  // 39
    {"DUPKEY", "Duplicate Key"},  // 40
    {"DUPGROUP", "Dup Group"},  // 41
    {"DUPERROR", "Dup Error"},  // 42
    {"PHONE", "Phone"},  // 43
    {"PHONE2", "Phone #2"},  // 44
    {"PHERR", "Phone Error"},  // 45
    {"PHERR2", "Phone #2 Error"},  // 46
    {"RETURN_CD", "Return Code"},  // 47
    {"FULLNAME", "Full Name"},  // 48
    {"FIRSTNAME", "First Name"},  // 49
    {"LASTNAME", "Last Name"},  // 50
    {"MOVEDATE", "Move Date"},  // 51
    {"MOVETYPE", "MoveType"},  // 52
    {"FAX", "Fax"},  // 53
    {"WALK_SEQ", "Walk Seq"},  // 54
    {"DSF_TYPE", "DSF Type"},  // 55
    {"DEL_TYPE", "Del Type"},  // 56
    {"DEL_DROP", "Del Drop"},  // 57
    {"SEASONAL", "Seasonal"},  // 58
    {"ADDR_SORT", "Addr Sort"},  // 59
    {"DSF_ERR", "DSF Err"},  // 60
    {"ZIP4_ERR", "ZIP4 Err"},  // 61
    {"MAILSCORE", "Mail Score"},  // 62
    {"HOH_AGE", "Hoh Age"},  // 63
    {"NAME_AGE", "Name Age"},  // 64
    {"PERS_IN_HH", "Pers. In Hse"},  // 65
    {"OWN_RENT", "Own/Rent"},  // 66
    {"INCOME", "Income"},  // 67
    {"DWELL_TYPE", "Dwell Type"},  // 68
    {"BANKCARD", "Bank Card"},  // 69
    {"MARI_STAT", "Marital Stat."},  // 70
    {"NO_ADULTS", "No. Adults"},  // 71
    {"PRES_CHILD", "Pres. Child"},  // 72
    {"LEN_RES", "Len. Res."},  // 73
    {"ERROR", "Error"},  // 74
    {"NAMESUFFIX", "Name Suffix"},  // 75
    {"MID_NAME", "Mid_Name"},  // 76
    {"NAMEPREFIX", "Name Prefix"},  // 77
    {"SERIAL_NO", "Serial_No"},  // 78
    {"MATCH_CD", "Match_Cd"},  // 79
    {"ORG_RECNO", "Org RecNo"},  // 80
    {"INCOME_IND", "Income Ind."},  // 81
    {"MISC_CC", "Misc. Card"},  // 82
    {"SR_CC", "SR Card"},  // 83
    {"SS_CC", "SS Card"},  // 84
    {"UR_CC", "UR Card"},  // 85
    {"US_CC", "US Card"},  // 86
    {"OG_CC", "Oil-Gas Card"},  // 87
    {"FC_CC", "FC Card"},  // 88
    {"TE_CC", "T/E Card"},  // 89
    {"DNC_FLG", "DNC Flg"},  // 90
    {"EMAIL", "E-Mail"},  // 91
    {"AVC_CODE", "AVC Code"},  // 92
    {"CT_NAME", "CT Name"},  // 93
    {"CT_TITLE", "CT Title"},  // 94
    {"N_GENDER", "N Gender"},  // 95
    {"EMP_ACT", "Emp Size"},  // 96
    {"EMP_RANGE", "Emp Range"},  // 97
    {"DUNS_NO", "DUNS No."},  // 98
    {"MTCH_LVL", "Mtch Lvl."},  // 99
    {"COMP_STAT", "Comp Status"},  // 100
    {"NAICS", "NAICS"},  // 101
    {"NAICS_DESC", "NAICS Desc"},  // 102
    {"RESULT_CD", "ResultCd"},  // 103
};
static_assert(sizeof(kFieldNames) / sizeof(kFieldNames[0]) == ServiceFieldNames::kFieldCount,
              "one row per service field id");

const FieldNameRow* RowOf(int32_t id) {
  return id >= 0 && id < ServiceFieldNames::kFieldCount ? &kFieldNames[id] : nullptr;
}

}  // namespace

const char* ServiceFieldNames::GetFieldName(int32_t id) {
  const FieldNameRow* row = RowOf(id);
  return row ? row->columnName : "";
}

const char* ServiceFieldNames::GetCaption(int32_t id) {
  const FieldNameRow* row = RowOf(id);
  return row ? row->caption : "";
}

int32_t ServiceFieldNames::FindFieldName(const char* name) {
  if (!name) return -1;
  for (int32_t id = 0; id < kFieldCount; ++id)
    if (lstrcmpiA(kFieldNames[id].columnName, name) == 0) return id;
  return -1;
}
