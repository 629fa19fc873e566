#include "CanadaConverter.h"

#include <dirent.h>
#include <iconv.h>
#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "CanadaIndexFile.h"
#include "CanadaTableCatalogue.h"
#include "CanadianText.h"

namespace canada_builder {
namespace {

const uint32_t kLargestRecordNumber = 0xFFFFFF;
// Three line feeds at an entry's start mark padding, so no entry may carry this number.
const uint32_t kPaddingRecordNumber = 0x0A0A0A;
const int kNumberKeyDigits = 6;

// Tables the database opens, written whether or not the input gives them.
const char* const kRequiredTables[] = {
    "Street Address", "Route and GD", "Lock Box Address", "Route Service Address", "General Delivery",
    "Building Name", "LVR Name Street", "Govt Name Street", "LVR Name Lockbox", "Govt Name Lockbox",
    "General Delivery Name", "Municipality Xref", "Street Xref", "Accent Supplement", "Unique Municipalities",
    "Special StreetNames",
};

// A key part: a field of the table, or (with '#') its decimal value in six digits.
struct IndexDefinition {
  const char* index;
  const char* table;
  const char* parts[4];
};
#define POSTAL_INDEX(index, table) {index, table, {"Postal Code"}}
#define RANGE_INDEX(index, table) \
  {index, table, {"Municipality Name", "Street Name", "#SA From Number", "#SA To Number"}}
const IndexDefinition kIndexes[] = {
    POSTAL_INDEX("street-pc.idx", "Street Address"),
    POSTAL_INDEX("rgd-post.idx", "Route and GD"),
    POSTAL_INDEX("lba-postcode.idx", "Lock Box Address"),
    POSTAL_INDEX("rs-postcode.idx", "Route Service Address"),
    POSTAL_INDEX("gda-pc.idx", "General Delivery"),
    POSTAL_INDEX("building-pc.idx", "Building Name"),
    POSTAL_INDEX("lvr-pc.idx", "LVR Name Street"),
    POSTAL_INDEX("govt-pc.idx", "Govt Name Street"),
    POSTAL_INDEX("lvrl-pc.idx", "LVR Name Lockbox"),
    POSTAL_INDEX("govtl-pc.idx", "Govt Name Lockbox"),
    POSTAL_INDEX("gdname-pc.idx", "General Delivery Name"),
    RANGE_INDEX("street-muni-range.idx", "Street Address"),
    RANGE_INDEX("rgd-muni-street.idx", "Route and GD"),
    RANGE_INDEX("building-muni-street.idx", "Building Name"),
    RANGE_INDEX("lvr-muni-street.idx", "LVR Name Street"),
    RANGE_INDEX("govt-muni-street.idx", "Govt Name Street"),
    {"street-name.idx", "Street Address", {"Municipality Name", "Street Name"}},
    {"lba-muni-range.idx", "Lock Box Address",
     {"Municipality Name", "#Lockbox Bag From Number", "#Lockbox Bag To Number"}},
    {"rs-muni.idx", "Route Service Address", {"Municipality Name"}},
    {"gda-muni.idx", "General Delivery", {"Municipality Name"}},
    {"street-muni.idx", "Street Address", {"Municipality Name"}},
    {"rgd-muni.idx", "Route and GD", {"Municipality Name"}},
    {"lba-muni.idx", "Lock Box Address", {"Municipality Name"}},
    {"muni-alt.idx", "Municipality Xref", {"Alternate Municipality Name"}},
    {"muni-name.idx", "Municipality Xref", {"Municipality Name"}},
    {"unique-munis.idx", "Unique Municipalities", {"Province Code", "Lookup Municipality"}},
    {"accent-non.idx", "Accent Supplement", {"Non-accented Name"}},
    {"sxref-alt-prov.idx", "Street Xref", {"Alternate Street Name", "Alternate Street Type Code"}},
    {"spec-names.idx", "Special StreetNames", {"Special Street Name"}},
};
#undef POSTAL_INDEX
#undef RANGE_INDEX

struct TableRecords {
  const TableDescriptor* descriptor = nullptr;
  std::string bytes;
  std::vector<uint32_t> recordNumbers;
  std::vector<std::vector<std::string>> values;
};

std::string Where(const std::string& file, size_t line) { return file + ":" + std::to_string(line) + ": "; }

// UTF-8 to Windows-1252 through the C library's converter; false at the first character the
// code page lacks (or bytes that are not UTF-8).
bool ToWindows1252(const std::string& text, std::string* out) {
  iconv_t converter = iconv_open("WINDOWS-1252", "UTF-8");
  if (converter == (iconv_t)-1) return false;
  out->assign(text.size(), '\0');
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char* to = &(*out)[0];
  size_t outLeft = out->size();
  bool ok = iconv(converter, &in, &inLeft, &to, &outLeft) != (size_t)-1 && inLeft == 0;
  iconv_close(converter);
  out->resize(out->size() - outLeft);
  return ok;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> values;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    values.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return values;
    start = tab + 1;
  }
}

// The data writes the accented capitals of its accented names as ASCII placeholders, which the
// reader restores; a name that already holds a placeholder character could not come back.
bool WritePlaceholders(std::string* value) {
  for (char& c : *value) {
    if (std::strchr(CanadianText::kAccentPlaceholders, c)) return false;
    if (const char* at = c ? std::strchr(CanadianText::kAccentedCapitals, c) : nullptr)
      c = CanadianText::kAccentPlaceholders[at - CanadianText::kAccentedCapitals];
  }
  return true;
}

std::string TrimRightBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool ReadTableFile(const std::string& path, const std::string& label, std::map<std::string, TableRecords>* tables,
                   std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    *error = label + ": cannot be read";
    return false;
  }
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  if (lines.size() < 2) {
    *error = label + ": needs the table's name and its field names";
    return false;
  }
  const TableDescriptor* descriptor = TableFindDescriptor(lines[0].c_str(), kTableVariable);
  if (!descriptor) {
    *error = Where(label, 1) + "no catalogued table is named \"" + lines[0] + "\"";
    return false;
  }
  TableRecords& table = (*tables)[descriptor->name];
  if (table.descriptor) {
    *error = Where(label, 1) + "the table \"" + lines[0] + "\" is given twice";
    return false;
  }
  table.descriptor = descriptor;
  const int fieldCount = TableFieldCount(descriptor);
  std::vector<std::string> header = SplitTabs(lines[1]);
  bool headerMatches = int(header.size()) == fieldCount;
  for (int i = 0; headerMatches && i < fieldCount; ++i) headerMatches = header[size_t(i)] == descriptor->fields[i].name;
  if (!headerMatches) {
    std::string expected;
    for (int i = 0; i < fieldCount; ++i) expected += (i ? "\t" : "") + std::string(descriptor->fields[i].name);
    *error = Where(label, 2) + "the field names must be, tab-separated: " + expected;
    return false;
  }
  const uint64_t granularity = descriptor->granularity > 0 ? uint64_t(descriptor->granularity) : 1;
  for (size_t row = 2; row < lines.size(); ++row) {
    const size_t lineNumber = row + 1;
    if (lines[row].empty()) continue;
    std::string converted;
    if (!ToWindows1252(lines[row], &converted)) {
      *error = Where(label, lineNumber) + "a character that Windows-1252 does not hold";
      return false;
    }
    std::vector<std::string> values = SplitTabs(converted);
    if (int(values.size()) != fieldCount) {
      *error = Where(label, lineNumber) + std::to_string(values.size()) + " values for " + std::to_string(fieldCount) +
               " fields";
      return false;
    }
    std::string record;
    for (int i = 0; i < fieldCount; ++i) {
      const FieldDescriptor& field = descriptor->fields[i];
      std::string& value = values[size_t(i)];
      for (char c : value) {
        if (static_cast<unsigned char>(c) < 0x20) {
          *error = Where(label, lineNumber) + "a control character in " + field.name;
          return false;
        }
      }
      if (std::strcmp(descriptor->name, "Accent Supplement") == 0 && std::strcmp(field.name, "Accented Name") == 0 &&
          !WritePlaceholders(&value)) {
        *error = Where(label, lineNumber) + "an accented name holds one of the placeholder characters " +
                 CanadianText::kAccentPlaceholders;
        return false;
      }
      if (int(value.size()) > field.width) {
        *error = Where(label, lineNumber) + field.name + " is " + std::to_string(value.size()) +
                 " characters, over its width of " + std::to_string(field.width);
        return false;
      }
      if (IsCountedField(field)) {
        record += char('0' + value.size());
        record += value;
      } else {
        record += value + std::string(size_t(field.width) - value.size(), ' ');
      }
    }
    record += '\n';
    if (record.size() > size_t(kLongestVariableRecord)) {
      *error = Where(label, lineNumber) + "the record is " + std::to_string(record.size()) +
               " bytes, over the 255 a record line may hold";
      return false;
    }
    uint64_t offset = (table.bytes.size() + granularity - 1) / granularity * granularity;
    if (offset / granularity + 1 == kPaddingRecordNumber) offset += granularity;
    uint64_t recordNumber = offset / granularity + 1;
    if (recordNumber > kLargestRecordNumber) {
      *error = Where(label, lineNumber) + "the table outgrows its 3-byte record numbers";
      return false;
    }
    table.bytes.resize(size_t(offset), '\n');
    table.bytes += record;
    table.recordNumbers.push_back(uint32_t(recordNumber));
    table.values.push_back(std::move(values));
  }
  return true;
}

bool BuildIndex(const IndexDefinition& definition, const TableRecords& table, std::string* bytes,
                std::string* error) {
  std::vector<IndexEntryText> entries;
  for (size_t row = 0; row < table.values.size(); ++row) {
    IndexEntryText entry{table.recordNumbers[row], {}};
    for (const char* part : definition.parts) {
      if (!part) break;
      bool number = part[0] == '#';
      int field = TableFieldIndex(table.descriptor, number ? part + 1 : part);
      if (field < 0) {
        *error = std::string(definition.index) + ": the table has no field " + part;
        return false;
      }
      std::string value = TrimRightBlanks(table.values[row][size_t(field)]);
      if (number) {
        size_t first = value.find_first_not_of(' ');
        value = first == std::string::npos ? "" : value.substr(first);
        if (value.find_first_not_of("0123456789") != std::string::npos) {
          *error = std::string(definition.index) + ": record " + std::to_string(entry.recordNumber) + " of " +
                   table.descriptor->fileName + " has the number \"" + value + "\" in " + (part + 1);
          return false;
        }
        value = std::string(size_t(kNumberKeyDigits) - std::min(value.size(), size_t(kNumberKeyDigits)), '0') + value;
      }
      entry.parts.push_back(value.substr(0, kIndexPartLength));
    }
    entries.push_back(std::move(entry));
  }
  SortIndexEntries(&entries);
  std::string fault;
  if (!WriteIndex(entries, bytes, &fault)) {
    *error = std::string(definition.index) + ": " + fault;
    return false;
  }
  return true;
}

}  // namespace

std::vector<IndexOfTable> IndexTables() {
  std::vector<IndexOfTable> list;
  for (const IndexDefinition& definition : kIndexes) list.push_back({definition.index, definition.table});
  return list;
}

void SortIndexEntries(std::vector<IndexEntryText>* entries) {
  std::stable_sort(entries->begin(), entries->end(), [](const IndexEntryText& a, const IndexEntryText& b) {
    size_t parts = std::max(a.parts.size(), b.parts.size());
    for (size_t i = 0; i < parts; ++i) {
      const char* left = i < a.parts.size() ? a.parts[i].c_str() : "";
      const char* right = i < b.parts.size() ? b.parts[i].c_str() : "";
      int order = strcasecmp(left, right);
      if (order != 0) return order < 0;
    }
    return false;
  });
}

bool WriteIndex(const std::vector<IndexEntryText>& entries, std::string* bytes, std::string* error) {
  bytes->clear();
  std::string previous;  // the previous key of this block, as the reader remembers it
  for (const IndexEntryText& entry : entries) {
    if (entry.recordNumber == 0 || entry.recordNumber > kLargestRecordNumber ||
        entry.recordNumber == kPaddingRecordNumber) {
      *error = "record number " + std::to_string(entry.recordNumber) + " cannot be stored";
      return false;
    }
    std::string key;
    for (size_t i = 0; i < entry.parts.size(); ++i) {
      if (entry.parts[i].size() > size_t(kIndexPartLength)) {
        *error = "the key part \"" + entry.parts[i] + "\" is over 35 characters";
        return false;
      }
      key += (i ? std::string(1, kIndexPartSeparator) : "") + entry.parts[i];
    }
    for (;;) {
      size_t inBlock = bytes->size() % kIndexBlockSize;
      if (inBlock == 0) previous.clear();
      size_t shared = 0;
      while (shared < previous.size() && shared < key.size() && previous[shared] == key[shared]) ++shared;
      size_t storedLength = 1 + key.size() - shared;
      size_t entrySize = storedLength + 4;
      if (inBlock == 0 && entrySize > size_t(kIndexEntryReadSize)) {
        *error = "the key \"" + key.substr(0, 40) + "\" is too long to store";
        return false;
      }
      if (inBlock + entrySize > size_t(kIndexBlockSize)) {
        bytes->append(kIndexBlockSize - inBlock, '\n');
        continue;
      }
      if (entrySize > size_t(kIndexEntryReadSize)) {
        bytes->append(kIndexBlockSize - inBlock, '\n');
        continue;
      }
      bytes->push_back(char(entry.recordNumber >> 16));
      bytes->push_back(char(entry.recordNumber >> 8));
      bytes->push_back(char(entry.recordNumber));
      bytes->push_back(char(storedLength));
      bytes->push_back(char('0' + shared));
      bytes->append(key, shared, std::string::npos);
      previous = key.substr(0, kIndexPreviousKeyLength);
      // The reader takes 4 or fewer bytes at a block's end for padding.
      size_t left = kIndexBlockSize - bytes->size() % kIndexBlockSize;
      if (left <= 4 && left != size_t(kIndexBlockSize)) bytes->append(left, '\n');
      break;
    }
  }
  return true;
}

std::string WriteContainer(const std::vector<Subfile>& subfiles) {
  // The directory's own length moves every start, so grow it until it holds still.
  std::string directory;
  for (size_t guess = 0;;) {
    directory.clear();
    uint64_t start = guess;
    for (const Subfile& subfile : subfiles) {
      directory += std::to_string(start) + " " + std::to_string(subfile.bytes.size()) + " " + subfile.name + "\n";
      start += subfile.bytes.size();
    }
    directory += "-----\n";
    if (directory.size() == guess) break;
    guess = directory.size();
  }
  std::string container = directory;
  for (const Subfile& subfile : subfiles) container += subfile.bytes;
  return container;
}

bool ConvertCanadianData(const std::string& inputFolder, const std::string& outputPath, std::string* error) {
  DIR* folder = opendir(inputFolder.c_str());
  if (!folder) {
    *error = inputFolder + ": " + std::strerror(errno);
    return false;
  }
  std::vector<std::string> names;
  while (dirent* item = readdir(folder)) {
    std::string name = item->d_name;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) names.push_back(name);
  }
  closedir(folder);
  std::sort(names.begin(), names.end());

  std::string info;
  bool haveInfo = false;
  std::map<std::string, TableRecords> tables;
  for (const std::string& name : names) {
    std::string path = inputFolder + "/" + name;
    if (name == "info.txt") {
      std::ifstream file(path, std::ios::binary);
      std::stringstream text;
      text << file.rdbuf();
      if (!ToWindows1252(text.str(), &info)) {
        *error = name + ": a character that Windows-1252 does not hold";
        return false;
      }
      haveInfo = true;
    } else if (!ReadTableFile(path, name, &tables, error)) {
      return false;
    }
  }
  if (!haveInfo) {
    *error = inputFolder + ": info.txt, with the data's effective date, is missing";
    return false;
  }
  for (const char* required : kRequiredTables) {
    TableRecords& table = tables[required];
    if (!table.descriptor) table.descriptor = TableFindDescriptor(required, kTableVariable);
  }

  std::vector<Subfile> subfiles{{"info.txt", info}};
  for (const auto& item : tables) subfiles.push_back({item.second.descriptor->fileName, item.second.bytes});
  for (const IndexDefinition& definition : kIndexes) {
    Subfile index{definition.index, ""};
    if (!BuildIndex(definition, tables[definition.table], &index.bytes, error)) return false;
    subfiles.push_back(std::move(index));
  }
  std::string container = WriteContainer(subfiles);
  std::string temporary = outputPath + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(container.data(), std::streamsize(container.size()));
    if (!out) {
      *error = temporary + ": cannot be written";
      return false;
    }
  }
  if (std::rename(temporary.c_str(), outputPath.c_str()) != 0) {
    *error = outputPath + ": " + std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace canada_builder
