/*
 * Applies the quoting rules in both directions, with functions that keep no state between calls. A
 * line being read is trimmed, then counted or split, and each piece cut from it goes through
 * Unquote; BuildLine is the reverse path. The split leaves the quotes in each piece, since Unquote
 * needs them to tell an enclosed value from a plain one.
 */
#include "CSVLineFormat.h"

namespace {

constexpr char kQuote = '"';

}  // namespace

int CSVLineFormat::CountFields(const std::string& line, char delimiter) {
  bool inside = false;
  int separators = 0;
  for (char c : line) {
    // A doubled quote flips the state twice and so changes nothing. The line a,"b,c",d has two
    // separators outside quotes and counts as 3 fields.
    if (c == kQuote)
      inside = !inside;
    else if (!inside && (c == delimiter || c == '\t'))
      ++separators;
  }
  return separators + 1;
}

void CSVLineFormat::TrimLineEnd(std::string& line, char delimiter) {
  while (!line.empty()) {
    // As a signed char, a byte from 128 up would be negative and be cut off like a control byte.
    unsigned char last = static_cast<unsigned char>(line.back());
    if (last >= 32 || (last == '\t' && delimiter == '\t')) break;
    line.pop_back();
  }
}

std::string CSVLineFormat::Unquote(const std::string& field) {
  if (field.size() == 1 && field[0] == kQuote) return std::string();
  if (field.size() < 2 || field.front() != kQuote || field.back() != kQuote) return field;
  std::string text;
  text.reserve(field.size() - 2);
  for (size_t i = 1; i + 1 < field.size(); ++i) {
    text += field[i];
    // The i + 2 test keeps the closing quote from being taken as the second of a pair. An inner
    // quote that stands alone is kept.
    if (field[i] == kQuote && i + 2 < field.size() && field[i + 1] == kQuote) ++i;
  }
  return text;
}

void CSVLineFormat::SplitFields(const std::string& line, char delimiter, std::vector<std::string>& fields) {
  for (std::string& field : fields) field.clear();
  if (fields.empty()) return;
  size_t position = 0;
  for (size_t n = 0; n + 1 < fields.size(); ++n) {
    bool inside = false;
    size_t end = position;
    while (end < line.size() && (inside || line[end] != delimiter)) {
      if (line[end] == kQuote) inside = !inside;
      ++end;
    }
    fields[n] = Unquote(line.substr(position, end - position));
    if (end >= line.size()) return;  // the line ended in this field: the later ones stay empty
    position = end + 1;
  }
  // With three fields, a,b,c,d gives a, b and c,d.
  fields.back() = Unquote(line.substr(position));
}

std::string CSVLineFormat::BuildLine(const std::vector<std::string>& fields, char delimiter) {
  size_t size = 2;
  for (const std::string& field : fields) size += field.size() + 3;
  std::string line;
  line.reserve(size);
  for (size_t n = 0; n < fields.size(); ++n) {
    if (n > 0) line += delimiter;
    line += kQuote;
    // Whole runs up to each quote, which is doubled.
    const std::string& field = fields[n];
    size_t start = 0;
    for (size_t quote; (quote = field.find(kQuote, start)) != std::string::npos; start = quote + 1) {
      line.append(field, start, quote + 1 - start);
      line += kQuote;
    }
    line.append(field, start, std::string::npos);
    line += kQuote;
  }
  line += "\r\n";
  return line;
}
