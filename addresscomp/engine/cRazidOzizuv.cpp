// cRazidOzizuv (see cRazidOzizuv.h).
#include "cRazidOzizuv.h"

#include <cstring>

#include "TextTrim.h"
#include "WordDistance.h"

namespace {

const char kMultipleMatch[] = "Multiple Match Error";
const char kNoMatch[] = "No Match Found Error";
const int kSkeletonPercent = 30;

bool IsDigitsOfLength(const char* text, size_t length) {
  if (!text || std::strlen(text) != length) return false;
  for (const char* p = text; *p; ++p)
    if (*p < '0' || *p > '9') return false;
  return true;
}

std::string Trimmed(const char* text) {
  std::vector<char> copy(text, text + std::strlen(text) + 1);
  proclib::TrimBoth(copy.data());
  return copy.data();
}

}  // namespace

cRazidOzizuv::~cRazidOzizuv() {
  if (m_bOpened) m_database.Close();
}

std::string cRazidOzizuv::LowerCopy(const char* text) {
  std::string lower = text ? text : "";
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return lower;
}

bool cRazidOzizuv::Open(const char* path) {
  if (m_bOpened) m_database.Close();
  m_bOpened = false;
  if (!path || !*path) return false;
  FILE* probe = std::fopen(path, "rb");
  if (!probe) return false;
  std::fclose(probe);
  try {
    m_database.OpenReadOnly(path);
    m_bOpened = true;
    proclib::CppSQLite3Query info = m_database.Query("SELECT * FROM SF_Info;");
    if (info.AtEnd()) return false;
    std::string date = info.ColumnText(0) ? info.ColumnText(0) : "";
    m_dataDate = date.size() == 8 ? date.substr(4, 4) + date.substr(0, 4) : date;
    return true;
  } catch (const proclib::CppSQLite3Exception&) {
    return false;
  }
}

bool cRazidOzizuv::QuerySuites(const char* zip, const char* addon, const char* deliveryPoint) {
  if (!m_bOpened || !IsDigitsOfLength(zip, 5) || !IsDigitsOfLength(addon, 4) ||
      (deliveryPoint && !IsDigitsOfLength(deliveryPoint, 2)))
    return false;
  try {
    proclib::CppSQLite3Query rows =
        deliveryPoint
            ? m_database.Query("SELECT vkName, vkParsedSuiteRange FROM SF_Suite WHERE vkZip = ? AND "
                               "vkDefaultPlus4 = ? AND vkDefaultDpb = ?;",
                               {zip, addon, deliveryPoint})
            : m_database.Query("SELECT vkName, vkParsedSuiteRange FROM SF_Suite WHERE vkZip = ? AND "
                               "vkDefaultPlus4 = ?;",
                               {zip, addon});
    for (; !rows.AtEnd(); rows.Next()) {
      const char* name = rows.ColumnText(0);
      const char* range = rows.ColumnText(1);
      if (!name || !range || std::strlen(name) > kNameWidth || std::strlen(range) > kRangeWidth) continue;
      m_pairs.emplace_back(Trimmed(name), Trimmed(range));
    }
    return true;
  } catch (const proclib::CppSQLite3Exception&) {
    return false;
  }
}

template <typename Matches>
int cRazidOzizuv::MatchBy(const std::string& text, Matches matches) {
  int count = 0;
  std::string range;
  for (const auto& pair : m_pairs) {
    if (!matches(LowerCopy(pair.first.c_str()), text)) continue;
    if (++count == 2) {
      range.clear();
      break;
    }
    range = pair.second;
  }
  m_resultRange = count == 1 ? range : "";
  return count;
}

int cRazidOzizuv::MatchExact(const std::string& text) {
  std::string lower = LowerCopy(text.c_str());
  return MatchBy(lower, [](const std::string& name, const std::string& t) { return name == t; });
}

int cRazidOzizuv::MatchContains(const std::string& text) {
  std::string lower = LowerCopy(text.c_str());
  return MatchBy(lower, [](const std::string& name, const std::string& t) {
    return !t.empty() && name.find(t) != std::string::npos;
  });
}

int cRazidOzizuv::MatchNear(const std::string& text) {
  std::string lower = LowerCopy(text.c_str());
  return MatchBy(lower, [](const std::string& name, const std::string& t) {
    return AreWordSkeletonsClose(name.c_str(), t.c_str(), kSkeletonPercent);
  });
}

int cRazidOzizuv::MatchName(const std::string& firm, const std::string& lastName) {
  struct Step {
    int (cRazidOzizuv::*match)(const std::string&);
    const std::string* text;
  };
  const Step steps[] = {{&cRazidOzizuv::MatchExact, &firm},    {&cRazidOzizuv::MatchExact, &lastName},
                        {&cRazidOzizuv::MatchContains, &firm}, {&cRazidOzizuv::MatchContains, &lastName},
                        {&cRazidOzizuv::MatchNear, &firm},     {&cRazidOzizuv::MatchNear, &lastName}};
  bool several = false;
  for (const Step& step : steps) {
    if (step.text->empty()) continue;
    m_resultRange.clear();
    int count = (this->*step.match)(*step.text);
    if (count == 1) return 1;
    if (count == 2) several = true;
  }
  m_resultRange.clear();
  return several ? 2 : 0;
}

std::string cRazidOzizuv::Lookup(const char* zip, const char* addon, const char* deliveryPoint, const char* firm,
                                 const char* lastName) {
  std::string lowerFirm = LowerCopy(firm), lowerLast = LowerCopy(lastName);
  ClearResults();
  m_resultRange.clear();
  m_message = kMultipleMatch;
  if (!QuerySuites(zip, addon, deliveryPoint)) {
    m_message = kNoMatch;
    return m_resultRange;
  }
  switch (MatchName(lowerFirm, lowerLast)) {
    case 1: m_message.clear(); break;
    case 2: m_message = kMultipleMatch; break;
    default: m_message = kNoMatch; break;
  }
  return m_resultRange;
}
