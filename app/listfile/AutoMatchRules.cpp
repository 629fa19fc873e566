/*
 * Turns the text of the rule file into a list of id and field name pairs. Load reads the file line
 * by line, ParseLine reduces a line to a key and a value, and KeyId looks the key up in the table.
 * Lines that give no rule are dropped silently, so the caller learns whether the file could be
 * opened, not how much of it was understood.
 */
#include "AutoMatchRules.h"

#include <cstring>

#include "UtilityObject.h"
#include "afx.h"

namespace {

// A key's position is its id, so F_COMPANY is 0 and F_SM_RLTS_CD is 103; inserting or moving a key
// renumbers the ones after it.
const char* const kKeys[] = {
    "F_COMPANY", "F_ADDRESS", "F_ADDRESS_2", "F_SUITE", "F_PRIVATEMAILBOX", "F_CITY", "F_STATE", "F_ZIP", "F_CART",
    "F_PLUS4", "F_DPB", "F_CITYSTATE", "F_URBANIZATION", "F_LACS", "F_AERROR", "F_COUNTYFIPS", "F_COUNTYNAME",
    "F_TIMEZONE", "F_POSTALTYPE", "F_ADDRESSTYPE", "F_MSA", "F_PMSA", "F_STREETNUMBER", "F_PREDIRECTION",
    "F_STREETNAME", "F_STREETSUFFIX", "F_POSTDIRECTION", "F_SUITENAME", "F_SUITENUMBER", "F_LATITUDE", "F_LONGITUDE",
    "F_CONGRESS_DISTRICT", "F_LOT_NUM", "F_LOT_ORDER", "F_RES_DEL", "F_BUS_DEL", "F_BUSSIC_P_SIC",
    "F_BUSSIC_SIC_DESC", "F_BUSSIC_SALE_VOL_ACT", "F_BUSSIC_SALE_VOL_R", "F_DUPKEY", "F_DUPGROUP", "F_DERROR",
    "F_PHONE", "F_PHONE2", "F_PHONE_ERROR", "F_PHONE2_ERROR", "F_SERVICE_NIXIE_CD", "F_FULLNAME", "F_FIRSTNAME",
    "F_LASTNAME", "F_MOVE_DATE", "F_SERVICE_STATUS", "F_FAX", "F_WALK_SEQ", "F_DSF_TYPE", "F_DEL_TYPE", "F_DEL_DROP",
    "F_SEASONAL", "F_ADDR_SORT", "F_DSF_FOOTNOTE", "F_ZIP4_FOOTNOTE", "F_MAIL_SCORE", "F_HEAD_HH_AGE",
    "F_INPUT_NAME_AGE", "F_NUMBER_IN_HH", "F_OWN_RENT_STATUS", "F_EST_INCOME", "F_SINGLE_MULTI_FAM",
    "F_BANK_CRD_IN_HH", "F_MARITAL_STATUS", "F_NUMBER_ADULT", "F_NUMBER_CHILD", "F_RESIDENT_LENGTH", "F_ERRORCODE",
    "F_NAMESUFFIX", "F_MIDDLENAME", "F_NAMEPREFIX", "F_SERIAL_NO", "F_MATCH_CD", "F_ORG_RECNO", "F_INCOME_INDI",
    "F_MISC_CC", "F_SR_CC", "F_SS_CC", "F_UR_CC", "F_US_CC", "F_OG_CC", "F_FC_CC", "F_TE_CC", "F_DNC_FLG",
    "F_EMAIL_ADDR", "F_AVC_CODE", "F_BUSSIC_CONTACT_NAME", "F_BUSSIC_CONTACT_TITLE", "F_BUSSIC_NAME_GENDER",
    "F_BUSSIC_EMP_A", "F_BUSSIC_EMP_R", "F_BUSSIC_DUNS_NO", "F_BUSSIC_MATCH_LVL", "F_BUSSIC_STATUS", "F_BUSSIC_NAICS",
    "F_BUSSIC_NAICS_DESC", "F_SM_RLTS_CD",
};
static_assert(sizeof kKeys / sizeof kKeys[0] == 104, "one key per output field id 0-103");

}  // namespace

namespace AutoMatchRules {

int32_t KeyId(const std::string& key) {
  for (int32_t id = 0; id < int32_t(sizeof kKeys / sizeof kKeys[0]); ++id)
    if (_stricmp(kKeys[id], key.c_str()) == 0) return id;
  return -1;
}

// "F_ZIP = Zip Code ; home" becomes F_ZIP=ZipCode and gives id 7 with the value ZipCode. When the
// answer is false, rule has not been touched.
bool ParseLine(const std::string& line, AutoMatchRule& rule) {
  size_t length = line.size();
  while (length > 0 && (line[length - 1] == '\r' || line[length - 1] == '\n')) --length;
  if (length > kMaxLine) return false;
  std::string text;
  for (char c : line)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') text += c;
  if (text.empty() || text[0] == '[') return false;
  size_t comment = text.find(';');
  // Cut before the search for '=', so that one inside a comment cannot make a rule; a line that is
  // all comment is empty after this and fails that search.
  if (comment != std::string::npos) text.erase(comment);
  size_t equals = text.find('=');
  if (equals == std::string::npos) return false;
  int32_t id = KeyId(text.substr(0, equals));
  if (id < 0) return false;
  // A longer value is cut to 49 characters, which leaves zero bytes behind it in the 52-byte
  // array. Nothing after '=' gives a rule with an empty value.
  std::string value = text.substr(equals + 1, kMaxValue);
  rule.id = id;
  std::memset(rule.value, 0, sizeof rule.value);
  std::memcpy(rule.value, value.data(), value.size());
  return true;
}

bool Load(std::vector<AutoMatchRule>& rules) {
  rules.clear();
  char folder[MAX_PATH] = {};
  // Only the program's own folder holds the rules; without it there is no file to read.
  if (!UtilityObject::GetModuleFolder(folder, MAX_PATH) || !*folder) return false;
  CStdioFile file;
  // The name is joined on directly, so the folder text has to bring its own trailing separator.
  if (!file.Open((std::string(folder) + kFileName).c_str(), CFile::modeRead | CFile::shareDenyNone)) return false;
  CString line;
  // The limit counts accepted rules, not lines. Two lines with the same key both stay, in file
  // order.
  while (rules.size() < kMaxRules && file.ReadString(line)) {
    AutoMatchRule rule;
    if (ParseLine(std::string(static_cast<LPCSTR>(line), size_t(line.GetLength())), rule)) rules.push_back(rule);
  }
  file.Close();
  return true;
}

}  // namespace AutoMatchRules
