#include "CSVRecordReader.h"

#include <algorithm>

void CSVRecordReader::Restart(cFile* file, uint64_t passEnd) { m_lines.Attach(file, 0, passEnd); }

bool CSVRecordReader::ReadRecord(std::string& record) {
  record.clear();
  if (m_lines.ReadLine(record) != TextLineReader::kLine) return false;
  // A value in quotes may hold line breaks: the record goes on while a quote is open.
  size_t counted = 0;
  bool inside = false;
  for (;;) {
    inside ^= (std::count(record.begin() + static_cast<std::ptrdiff_t>(counted), record.end(), '"') & 1) != 0;
    counted = record.size();
    if (!inside) return true;
    TextLineReader::Result more = m_lines.ReadLine(record);
    if (more == TextLineReader::kReadError) return false;
    if (more == TextLineReader::kEnd) return true;
  }
}
