#include "PriceTable.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "FileObject.h"
#include "ProgramFolder.h"
#include "winpath.h"

namespace {

enum class PriceKind { Flat, Sliding, None };

PriceKind KindOfLookup(int16_t index) {
  switch (index) {
    case 0: case 2: case 5: case 6: case 7: case 12: case 13: case 14: case 23:
    case 26: case 27: case 28: case 29: case 30: case 31: case 32:
      return PriceKind::Flat;
    case 1: case 3: case 4: case 8: case 9: case 10: case 11:
    case 15: case 16: case 17: case 18: case 19: case 20: case 21:
    case 24: case 25: case 33:
      return PriceKind::Sliding;
    default:
      return PriceKind::None;
  }
}

bool IsSelectIndex(int16_t index) { return index >= 24 && index <= 33; }

constexpr size_t kNumberLimit = 19;

// The next blank-separated number of the line from at, cut to 19 characters; false at the end.
bool NextNumber(const std::string& line, size_t& at, std::string& number) {
  while (at < line.size() && line[at] == ' ') ++at;
  if (at >= line.size()) return false;
  size_t end = line.find(' ', at);
  if (end == std::string::npos) end = line.size();
  number = line.substr(at, std::min(end - at, kNumberLimit));
  at = end;
  return true;
}

}  // namespace

PriceTable::PriceTable(FileObject* list) : PriceTable(list ? list->GetRecordCount() : 0) {}

PriceTable::PriceTable(int32_t recordCount) : m_nRecordCount(recordCount) {}

bool PriceTable::Open() {
  std::string path = ProgramFolder::FileIn("price.ini");
  m_File.open(win32::hostPath(path.c_str()), std::ios::in | std::ios::binary);
  m_bAvailable = m_File.is_open();
  m_bNoFile = !m_bAvailable;
  return m_bAvailable;
}

void PriceTable::Close() {
  if (!m_bNoFile && m_File.is_open()) m_File.close();
  m_bAvailable = false;
}

void PriceTable::ReadPriceLine(int32_t lineIndex) {
  m_Record = {};
  m_File.clear();
  m_File.seekg(0);
  std::string line;
  for (int32_t i = 0; i <= lineIndex; ++i)
    if (!std::getline(m_File, line)) return;
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';

  const double count = m_nRecordCount;
  PriceRecord working = {};
  size_t at = 0;
  std::string number;
  double* leading[] = {&working.minimumCharge, &working.walkSequenceMinimum, &working.walkSequenceRate};
  for (double* field : leading) {
    if (!NextNumber(line, at, number)) break;
    *field = atof(number.c_str());
  }
  for (int position = 0; NextNumber(line, at, number); position = (position + 1) % 4) {
    switch (position) {
      case 0: working.firstRate = atof(number.c_str()); break;
      case 1: working.secondRate = atof(number.c_str()); break;
      case 2: working.fromCount = atoi(number.c_str()); break;
      case 3: {
        working.toCount = atoi(number.c_str());
        bool openEnded = working.toCount == working.fromCount && working.fromCount != 0;
        if (count >= working.fromCount && !openEnded) {
          m_Record = working;
          continue;
        }
        if (count >= working.toCount) m_Record = working;
        goto scanEnded;
      }
    }
  }
scanEnded:
  if (m_Record.firstRate == 0.0 && m_Record.secondRate == 0.0) m_Record = working;
}

void PriceTable::ComputeFlatPrice() { m_Record.jobPrice = m_nRecordCount * m_Record.firstRate / 1000.0; }

void PriceTable::ComputeSlidingPrice(int16_t index) {
  const double count = m_nRecordCount;
  PriceRecord& r = m_Record;
  if (r.fromCount == 0) {
    r.rateUsed = r.firstRate;
    r.jobPrice = count * r.rateUsed / 1000.0;
    if (r.jobPrice < r.minimumCharge && !IsSelectIndex(index)) r.jobPrice = r.minimumCharge;
  } else if (r.fromCount == r.toCount) {
    r.rateUsed = r.secondRate;
    r.jobPrice = count * r.rateUsed / 1000.0;
  } else {
    double slope = (r.firstRate - r.secondRate) / (double(r.toCount) - double(r.fromCount));
    r.rateUsed = r.firstRate - (count - r.fromCount) * slope;
    r.jobPrice = count * r.rateUsed / 1000.0;
  }
  if (m_nWalkSequence) AddWalkSequence();
}

void PriceTable::AddWalkSequence() {
  m_Record.rateUsed += m_Record.walkSequenceRate;
  m_Record.minimumCharge += m_Record.walkSequenceMinimum;
  m_Record.jobPrice = m_nRecordCount * m_Record.rateUsed / 1000.0;
}

PriceRecord PriceTable::Lookup(int16_t index) {
  if (!m_bAvailable) return PriceRecord{};
  ReadPriceLine(index);
  switch (KindOfLookup(index)) {
    case PriceKind::Flat: ComputeFlatPrice(); break;
    case PriceKind::Sliding: ComputeSlidingPrice(index); break;
    case PriceKind::None: break;
  }
  if (!IsSelectIndex(index) && m_Record.jobPrice < m_Record.minimumCharge) m_Record.jobPrice = m_Record.minimumCharge;
  return m_Record;
}

PriceRecord PriceTable::LookupSelect(int16_t index, int32_t count) {
  m_nRecordCount = count;
  if (!m_bAvailable) return PriceRecord{};
  if (!IsSelectIndex(index)) {
    m_Record = {};
    return m_Record;
  }
  ReadPriceLine(index + 10);
  switch (KindOfLookup(index)) {
    case PriceKind::Flat: ComputeFlatPrice(); break;
    case PriceKind::Sliding: ComputeSlidingPrice(index); break;
    case PriceKind::None: break;
  }
  return m_Record;
}
