/*
 * Turns the parts of an .xlsx package into workbook facts, shared strings and a sheet's table,
 * through libxml2. Relationships, workbook and styles are read whole as trees; shared strings and
 * sheets are parsed as events while the package is still inflating. readWorkbookInfo() comes
 * first, as it finds the part names and date styles; readSharedStrings() fills the texts, and
 * readSheetTable() needs the results of both. The event callbacks keep their state in a reader
 * struct and report failure through its stop(), which runEvents() passes on as the caller's error.
 */
#include "xlsx_parts.h"

#include "oleauto.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace ado {

namespace {

constexpr int kXmlOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS;

// Nodes belong to their document, so no xmlNode pointer may be kept after the Document that owns
// it is gone.
struct DocumentFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Document = std::unique_ptr<xmlDoc, DocumentFree>;

bool readDocument(ZipReader& package, const std::string& part, Document& doc, std::string& error) {
  std::string content;
  if (!package.read(part, content, error)) return false;
  // The size fits an int because ZipReader refuses parts above kMaxPartSize, 1,073,741,824 bytes.
  doc.reset(xmlReadMemory(content.data(), static_cast<int>(content.size()), part.c_str(), nullptr, kXmlOptions));
  // Checked here so that callers can use the root element without a test of their own.
  if (!doc || !xmlDocGetRootElement(doc.get())) {
    error = "The workbook is damaged (" + part + " is not well-formed).";
    return false;
  }
  return true;
}

// The namespace is not compared, so a file may use whatever prefix it likes.
bool named(const xmlNode* node, const char* localName) {
  return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), localName) == 0;
}

// An attribute by its local name, whatever its namespace.
std::string attribute(const xmlNode* node, const char* localName) {
  for (const xmlAttr* attr = node->properties; attr; attr = attr->next) {
    if (std::strcmp(reinterpret_cast<const char*>(attr->name), localName) != 0) continue;
    // libxml2 allocates this string, hence the xmlFree below. An absent attribute and an empty one
    // both come back as "".
    xmlChar* value = xmlNodeListGetString(node->doc, attr->children, 1);
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
  }
  return std::string();
}

std::string folderOf(const std::string& part) {
  size_t slash = part.rfind('/');
  // The slash is kept so that a target can be appended directly: "xl/workbook.xml" gives "xl/",
  // and a part at the root gives "".
  return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

std::string relationshipsPartOf(const std::string& part) {
  size_t slash = part.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
  std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
  // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; the empty name, standing for the package
  // itself, gives "_rels/.rels".
  return folder + "_rels/" + file + ".rels";
}

// A relationship target as a part name: absolute targets from the root, others from the
// source's folder, with "." and ".." resolved.
std::string resolveTarget(const std::string& sourceFolder, const std::string& target) {
  // From "xl/worksheets/", the target "../styles.xml" becomes "xl/styles.xml", and so does the
  // absolute "/xl/styles.xml".
  std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : sourceFolder + target;
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (name == "..") {
      // A ".." with nothing left to remove is ignored, so a target can't climb above the package's
      // root.
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : "/") + name;
  return joined;
}

struct Relationship {
  std::string type;
  std::string target;
};

bool readRelationships(ZipReader& package, const std::string& source, std::map<std::string, Relationship>& byId,
                       std::string& error) {
  Document doc;
  if (!readDocument(package, relationshipsPartOf(source), doc, error)) return false;
  for (xmlNode* node = xmlDocGetRootElement(doc.get())->children; node; node = node->next) {
    // External targets lie outside the package and could not be read as parts.
    if (!named(node, "Relationship") || attribute(node, "TargetMode") == "External") continue;
    byId[attribute(node, "Id")] = Relationship{attribute(node, "Type"), resolveTarget(folderOf(source), attribute(node, "Target"))};
  }
  return true;
}

// Relationship types are URIs whose beginnings differ between the transitional and strict forms of
// the format, so callers compare just the last segment.
bool endsWith(const std::string& text, const char* end) {
  size_t length = std::strlen(end);
  return text.size() >= length && text.compare(text.size() - length, length, end) == 0;
}

// Styles are optional: if the part is missing or unreadable the error is dropped, dateStyles stays
// empty, and numeric cells then read as plain numbers instead of dates.
void readStyles(ZipReader& package, WorkbookInfo& info) {
  std::string ignored;
  Document doc;
  if (info.stylesPart.empty() || !readDocument(package, info.stylesPart, doc, ignored)) return;
  // Collected in a pass of its own, so the lookup below works in whatever order the two sections
  // stand.
  std::map<int, std::string> customFormats;
  xmlNode* root = xmlDocGetRootElement(doc.get());
  for (xmlNode* section = root->children; section; section = section->next) {
    if (named(section, "numFmts")) {
      for (xmlNode* format = section->children; format; format = format->next)
        if (named(format, "numFmt"))
          customFormats[std::atoi(attribute(format, "numFmtId").c_str())] = attribute(format, "formatCode");
    }
  }
  for (xmlNode* section = root->children; section; section = section->next) {
    if (!named(section, "cellXfs")) continue;
    for (xmlNode* xf = section->children; xf; xf = xf->next) {
      if (!named(xf, "xf")) continue;
      int id = std::atoi(attribute(xf, "numFmtId").c_str());
      auto custom = customFormats.find(id);
      // One entry for each xf, in order, because a cell's "s" attribute is a position in this
      // list. If the third xf has format 14, dateStyles[2] is true and cells with s="2" are dates.
      // An id without a custom code passes an empty string and is judged by its number.
      info.dateStyles.push_back(isDateFormat(id, custom == customFormats.end() ? std::string() : custom->second));
    }
  }
}

// ---- XML event readers ----

struct EventReader {
  xmlParserCtxtPtr context = nullptr;
  std::string error;
  bool failed = false;

  // The first message wins, so a later failure can't hide the cause. The parser context must
  // exist, which holds while runEvents() is feeding it.
  void stop(const std::string& text) {
    if (!failed) error = text;
    failed = true;
    xmlStopParser(context);
  }
};

bool runEvents(ZipReader& package, const std::string& part, xmlSAXHandler& handler, EventReader& reader,
               std::string& error) {
  // Without this mark libxml2 would not call the namespace-aware start and end handlers.
  handler.initialized = XML_SAX2_MAGIC;
  // The callbacks cast this pointer straight to their own reader type, so EventReader has to stay
  // at the very start of each derived reader.
  reader.context = xmlCreatePushParserCtxt(&handler, &reader, nullptr, 0, part.c_str());
  if (!reader.context) {
    error = "Out of memory.";
    return false;
  }
  xmlCtxtUseOptions(reader.context, XML_PARSE_NONET);
  bool streamed = package.stream(part, [&](const char* data, size_t size) {
    if (reader.failed) return false;
    xmlParseChunk(reader.context, data, static_cast<int>(size), 0);
    return !reader.failed && reader.context->wellFormed;
  }, error);
  // The empty last chunk tells the parser that the input is over; an element left unclosed shows
  // up only then.
  if (streamed && !reader.failed) xmlParseChunk(reader.context, nullptr, 0, 1);
  bool wellFormed = reader.context->wellFormed;
  xmlFreeParserCtxt(reader.context);
  reader.context = nullptr;
  // The order picks the most exact message: the reader's own, then the package's, then the general
  // one. When the sink stops on malformed XML, stream() sets no text, so `error` must have been
  // empty on entry for the last message to be given.
  if (reader.failed) {
    error = reader.error;
    return false;
  }
  if (!streamed && !error.empty()) return false;
  if (!streamed || !wellFormed) {
    error = "The workbook is damaged (" + part + " is not well-formed).";
    return false;
  }
  return true;
}

const char* localName(const xmlChar* name) { return reinterpret_cast<const char*>(name); }

struct SharedStringReader : EventReader {
  SharedStrings* strings = nullptr;
  // Gathers the text of all runs of one item: <t> elements holding "Ann" and " Lee" give "Ann
  // Lee".
  std::string current;
  int phoneticDepth = 0;  // inside <rPh>: a reading guide, not part of the text
  bool inItem = false;
  bool inText = false;
};

void sharedStart(void* self, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
                 const xmlChar**) {
  auto* reader = static_cast<SharedStringReader*>(self);
  const char* element = localName(name);
  if (std::strcmp(element, "si") == 0) {
    reader->inItem = true;
    reader->current.clear();
  } else if (std::strcmp(element, "rPh") == 0) {
    ++reader->phoneticDepth;
  } else if (std::strcmp(element, "t") == 0 && reader->inItem && reader->phoneticDepth == 0) {
    reader->inText = true;
  }
}

void sharedEnd(void* self, const xmlChar* name, const xmlChar*, const xmlChar*) {
  auto* reader = static_cast<SharedStringReader*>(self);
  const char* element = localName(name);
  if (std::strcmp(element, "si") == 0) {
    // Empty items are added too, because cells refer to strings by position and a gap would shift
    // those after it. Escapes are decoded only now, as one may have been split between two
    // character events.
    reader->strings->byIndex.push_back(reader->strings->texts.add(decodeEscapes(reader->current)));
    reader->inItem = false;
  } else if (std::strcmp(element, "rPh") == 0) {
    --reader->phoneticDepth;
  } else if (std::strcmp(element, "t") == 0) {
    reader->inText = false;
  }
}

void sharedCharacters(void* self, const xmlChar* text, int length) {
  auto* reader = static_cast<SharedStringReader*>(self);
  // libxml2 may deliver one text in several calls, so it is appended, and by length, as it does
  // not end in a null.
  if (reader->inText) reader->current.append(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
}

struct SheetReader : EventReader {
  // These pointers are borrowed from readSheetTable() and must stay valid until the parse is over.
  const WorkbookInfo* info = nullptr;
  const std::vector<TextArena::Ref>* shared = nullptr;
  SheetTableBuilder* builder = nullptr;
  std::vector<int>* columnStyles = nullptr;
  uint32_t row = 0;
  uint32_t column = 0;  // the next cell's column when a cell has no reference
  bool inCell = false;
  std::string type;
  int style = 0;
  bool inValue = false;
  bool inInline = false;
  bool inText = false;
  int phoneticDepth = 0;
  std::string value;
  std::string inlineText;
};

const char* attributeOf(const xmlChar** attributes, int count, const char* wanted, int& length) {
  for (int i = 0; i < count; ++i) {
    const xmlChar** attr = attributes + i * 5;  // local name, prefix, URI, value, value end
    if (std::strcmp(localName(attr[0]), wanted) == 0) {
      // The value lies in the parser's own memory and does not end in a null, so callers copy
      // `length` characters before converting them. `length` is not touched when the attribute is
      // missing.
      length = static_cast<int>(attr[4] - attr[3]);
      return reinterpret_cast<const char*>(attr[3]);
    }
  }
  return nullptr;
}

void sheetStart(void* self, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**, int count, int,
                const xmlChar** attributes) {
  auto* reader = static_cast<SheetReader*>(self);
  if (reader->failed) return;
  const char* element = localName(name);
  int length = 0;
  if (std::strcmp(element, "row") == 0) {
    const char* number = attributeOf(attributes, count, "r", length);
    // A row without a number follows the one before it: after row 5 comes 6, and the first is 1
    // because the count starts at 0.
    uint32_t next = reader->row + 1;
    if (number) {
      std::string text(number, static_cast<size_t>(length));
      char* end = nullptr;
      unsigned long parsed = std::strtoul(text.c_str(), &end, 10);
      // Trailing characters ("5x"), an empty number and zero are refused along with rows past the
      // limit.
      if (*end || parsed == 0 || parsed > kMaxSheetRows) return reader->stop("A row of the sheet lies past the sheet's limits.");
      next = static_cast<uint32_t>(parsed);
    }
    if (next > kMaxSheetRows) return reader->stop("A row of the sheet lies past the sheet's limits.");
    reader->row = next;
    reader->column = 0;
  } else if (std::strcmp(element, "c") == 0) {
    reader->inCell = true;
    reader->value.clear();
    reader->inlineText.clear();
    const char* reference = attributeOf(attributes, count, "r", length);
    if (reference) {
      std::string text(reference, static_cast<size_t>(length));
      uint32_t column = 0, row = 0;
      if (!parseCellReference(text.c_str(), column, row))
        return reader->stop("A cell reference of the sheet is malformed or past the sheet's limits (" + text + ").");
      // A reference overrides both the counted column and the row element's number, and counting
      // goes on from there: after "C5", a cell without a reference is D5.
      reader->column = column;
      reader->row = row;
    }
    // Catches what parseCellReference() has not checked: a counted column that ran past the limit,
    // and a cell without a reference before any row.
    if (reader->column >= kMaxSheetColumns || reader->row == 0)
      return reader->stop("A cell of the sheet lies past the sheet's limits.");
    const char* type = attributeOf(attributes, count, "t", length);
    reader->type = type ? std::string(type, static_cast<size_t>(length)) : std::string();
    const char* style = attributeOf(attributes, count, "s", length);
    // A cell without a style uses the first entry of cellXfs.
    reader->style = style ? std::atoi(std::string(style, static_cast<size_t>(length)).c_str()) : 0;
  } else if (reader->inCell && std::strcmp(element, "v") == 0) {
    reader->inValue = true;
  } else if (reader->inCell && std::strcmp(element, "is") == 0) {
    reader->inInline = true;
  } else if (reader->inInline && std::strcmp(element, "rPh") == 0) {
    ++reader->phoneticDepth;
  } else if (reader->inInline && std::strcmp(element, "t") == 0 && reader->phoneticDepth == 0) {
    reader->inText = true;
  }
}

bool parseNumber(const std::string& text, double& number) {
  if (text.empty()) return false;
  char* end = nullptr;
  number = std::strtod(text.c_str(), &end);
  // Refuses trailing characters ("12abc") and values too large for a double: "1e999" becomes
  // infinity.
  return *end == '\0' && std::isfinite(number);
}

// An ISO 8601 date or date-time ("2019-01-25", "2019-01-25T13:45:00").
bool parseIsoDate(const std::string& text, double& date) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  double second = 0;
  int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%lf", &year, &month, &day, &hour, &minute, &second);
  // Three fields are a date alone, five add hours and minutes, six the seconds; four would be an
  // hour without minutes. A fraction of a second is cut off, so 7.9 counts as 7.
  if (fields != 3 && fields < 5) return false;
  return dateOfParts(year, month, day, hour, minute, static_cast<int>(second), date);
}

// Runs at the end of the cell, when its type, style, value and inline text are all complete.
void finishCell(SheetReader* reader) {
  // Row 1 gives the column names, so styles are taken from row 2 on. The first cell met in a
  // column decides and -1 marks a column with none yet: a first cell in column 3 makes four
  // entries, the first three of them -1.
  if (reader->row >= 2) {
    std::vector<int>& styles = *reader->columnStyles;
    if (styles.size() <= reader->column) styles.resize(reader->column + 1, -1);
    if (styles[reader->column] < 0) styles[reader->column] = reader->style;
  }
  Cell cell;
  const std::string& type = reader->type;
  if (type == "s") {
    double index = 0;
    // The index must be a whole number below the count: with three strings 0, 1 and 2 pass, while
    // 3, 1.5 and an empty value are refused.
    if (!parseNumber(reader->value, index) || index < 0 || index >= static_cast<double>(reader->shared->size()) ||
        std::floor(index) != index)
      return reader->stop("A cell names a shared string that does not exist.");
    cell.kind = CellKind::Text;
    // No text is copied. The reference holds in the new table because readSheetTable() started its
    // strings as a copy of the shared arena.
    cell.text = (*reader->shared)[static_cast<size_t>(index)];
  } else if (type == "inlineStr" || type == "str") {
    // A "str" cell, a formula's text result, has its text in <v>; an "inlineStr" cell has it
    // inside <is>.
    std::string text = decodeEscapes(type == "str" ? reader->value : reader->inlineText);
    if (!text.empty()) {
      cell.kind = CellKind::Text;
      cell.text = reader->builder->addText(text);
    }
  } else if (type == "b") {
    if (!reader->value.empty()) {
      cell.kind = CellKind::Boolean;
      cell.number = reader->value == "1" || reader->value == "true" ? 1 : 0;
    }
  } else if (type == "e") {
    cell.kind = CellKind::Error;
  } else if (!reader->value.empty()) {
    double number = 0;
    // A "d" value that is no ISO date fails the next test as well and ends up as text.
    if (type == "d" && parseIsoDate(reader->value, number)) {
      cell.kind = CellKind::Date;
      cell.number = number;
    } else if (type != "d" && parseNumber(reader->value, number)) {
      // Nothing but its style marks a number as a date. A style outside the list, or negative,
      // leaves it a plain number.
      bool isDate = reader->style >= 0 && static_cast<size_t>(reader->style) < reader->info->dateStyles.size() &&
                    reader->info->dateStyles[static_cast<size_t>(reader->style)];
      cell.kind = isDate ? CellKind::Date : CellKind::Number;
      cell.number = isDate ? dateFromSerial(number, reader->info->date1904) : number;
    } else {
      // Not a number after all: kept as the text it is, never dropped.
      cell.kind = CellKind::Text;
      cell.text = reader->builder->addText(reader->value);
    }
  }
  std::string error;
  if (!reader->builder->add(reader->row, reader->column, cell, error)) reader->stop(error);
}

void sheetEnd(void* self, const xmlChar* name, const xmlChar*, const xmlChar*) {
  auto* reader = static_cast<SheetReader*>(self);
  if (reader->failed) return;
  const char* element = localName(name);
  if (std::strcmp(element, "c") == 0) {
    finishCell(reader);
    reader->inCell = reader->inValue = reader->inInline = reader->inText = false;
    reader->phoneticDepth = 0;
    // Moves on for a following cell without a reference; a cell that has one sets the column
    // again.
    ++reader->column;
  } else if (std::strcmp(element, "v") == 0) {
    reader->inValue = false;
  } else if (std::strcmp(element, "is") == 0) {
    reader->inInline = false;
  } else if (std::strcmp(element, "rPh") == 0) {
    --reader->phoneticDepth;
  } else if (std::strcmp(element, "t") == 0) {
    reader->inText = false;
  }
}

void sheetCharacters(void* self, const xmlChar* text, int length) {
  auto* reader = static_cast<SheetReader*>(self);
  // Text outside these two places, such as a formula's in <f>, has neither flag set and is
  // dropped.
  if (reader->inValue) reader->value.append(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
  else if (reader->inText) reader->inlineText.append(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
}

}  // namespace

bool readWorkbookInfo(ZipReader& package, WorkbookInfo& info, std::string& error) {
  info = WorkbookInfo();
  std::map<std::string, Relationship> root;
  // The empty source name stands for the package itself, whose relationships lead to the workbook
  // part.
  if (!readRelationships(package, "", root, error)) return false;
  for (const auto& entry : root)
    if (endsWith(entry.second.type, "/officeDocument")) info.workbookPart = entry.second.target;
  // A zip that names no office document is some other kind of package.
  if (info.workbookPart.empty()) {
    error = "External table is not in the expected format.";
    return false;
  }
  std::map<std::string, Relationship> parts;
  if (!readRelationships(package, info.workbookPart, parts, error)) return false;
  for (const auto& entry : parts) {
    if (endsWith(entry.second.type, "/sharedStrings")) info.sharedStringsPart = entry.second.target;
    if (endsWith(entry.second.type, "/styles")) info.stylesPart = entry.second.target;
  }
  Document doc;
  if (!readDocument(package, info.workbookPart, doc, error)) return false;
  for (xmlNode* section = xmlDocGetRootElement(doc.get())->children; section; section = section->next) {
    if (named(section, "workbookPr")) {
      std::string flag = attribute(section, "date1904");
      info.date1904 = flag == "1" || flag == "true";
    }
    if (!named(section, "sheets")) continue;
    for (xmlNode* sheet = section->children; sheet; sheet = sheet->next) {
      if (!named(sheet, "sheet")) continue;
      // The attribute is "r:id" in the usual files; attribute() looks at the local name alone, and
      // "sheetId" is a different one.
      auto relation = parts.find(attribute(sheet, "id"));
      if (relation == parts.end() || !endsWith(relation->second.type, "/worksheet")) continue;  // chart sheets
      info.sheets.push_back(WorkbookSheet{attribute(sheet, "name"), relation->second.target});
    }
  }
  // Comes after the relationships, which supply stylesPart; its failure does not fail the
  // workbook.
  readStyles(package, info);
  return true;
}

bool readSharedStrings(ZipReader& package, const std::string& part, SharedStrings& strings, std::string& error) {
  strings = SharedStrings();
  // A workbook may have no shared strings. The list is then empty, and a cell that still names one
  // is refused in finishCell().
  if (part.empty() || !package.has(part)) return true;
  SharedStringReader reader;
  reader.strings = &strings;
  xmlSAXHandler handler = {};
  handler.startElementNs = sharedStart;
  handler.endElementNs = sharedEnd;
  handler.characters = sharedCharacters;
  return runEvents(package, part, handler, reader, error);
}

bool readSheetTable(ZipReader& package, const std::string& part, const WorkbookInfo& info,
                    const SharedStrings& sharedStrings, TableData& table, std::vector<int>& columnStyles,
                    std::string& error) {
  table = TableData();
  // Done before any cell is read, since shared references are indexes into these texts. What the
  // builder adds goes into the table's copy and leaves sharedStrings unchanged.
  table.strings = sharedStrings.texts;
  columnStyles.clear();
  SheetTableBuilder builder(table);
  SheetReader reader;
  reader.info = &info;
  reader.shared = &sharedStrings.byIndex;
  reader.builder = &builder;
  reader.columnStyles = &columnStyles;
  xmlSAXHandler handler = {};
  handler.startElementNs = sheetStart;
  handler.endElementNs = sheetEnd;
  handler.characters = sheetCharacters;
  return runEvents(package, part, handler, reader, error) && builder.finish(error);
}

bool isDateFormat(int formatId, const std::string& formatCode) {
  // Built-in formats are known by number and may come without a code, so they are decided before
  // the code is looked at.
  if ((formatId >= 14 && formatId <= 22) || (formatId >= 27 && formatId <= 36) || (formatId >= 45 && formatId <= 47) ||
      (formatId >= 50 && formatId <= 58))
    return true;
  if (formatCode.empty()) return false;
  bool quoted = false, bracket = false;
  // Looks for a date letter outside quoted text: "yyyy-mm-dd" is a date at its first character,
  // while "[Red]0.00" is not, because only h and s count inside brackets.
  for (size_t i = 0; i < formatCode.size(); ++i) {
    char c = formatCode[i];
    if (quoted) {
      quoted = c != '"';
    } else if (bracket) {
      // [h], [mm] and [ss] are elapsed times; colours and conditions are not dates.
      if (c == ']') bracket = false;
      else if (c == 'h' || c == 'H' || c == 's' || c == 'S') return true;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '[') {
      bracket = true;
    } else if (c == '\\' || c == '_' || c == '*') {
      // These three signs take the next character as a literal, a width or a fill, so it is
      // skipped: 0\d is no date.
      ++i;
    } else if (std::strchr("dmyhsDMYHS", c)) {
      return true;
    }
  }
  return false;
}

double dateFromSerial(double serial, bool date1904) {
  // Serial 0 of the 1904 system is 1 January 1904, which is day 1462 of an OLE DATE.
  if (date1904) return serial + 1462;
  // The 1900 system counts a 29 February 1900 that never was: serials before it are one short.
  return serial < 61 ? serial + 1 : serial;
}

double serialFromDate(double date, bool date1904) {
  if (date1904) return date - 1462;
  // The reverse of dateFromSerial(): 28 February 1900 is OLE day 60 and gives serial 59, 1 March
  // is 61 in both, and the serial 60 of the day that never was is not produced.
  return date < 61 ? date - 1 : date;
}

// The column comes out counted from 0 and the row from 1. Both are written only when the whole
// text is valid, so a refused reference leaves them alone.
bool parseCellReference(const char* text, uint32_t& column, uint32_t& row) {
  const char* p = text;
  if (*p == '$') ++p;
  uint64_t letters = 0;
  int count = 0;
  while ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z')) {
    // Letters count in base 26 with A as 1: "BC" is 2 * 26 + 3 = 55, thus column 54. Setting bit
    // 0x20 makes a capital small.
    letters = letters * 26 + static_cast<uint64_t>((*p | 0x20) - 'a' + 1);
    if (++count > 3) return false;
    ++p;
  }
  if (*p == '$') ++p;
  // The first digit must be 1 to 9, which refuses row 0 and leading zeros such as "A01".
  if (count == 0 || letters > kMaxSheetColumns || *p < '1' || *p > '9') return false;
  uint64_t number = 0;
  int digits = 0;
  while (*p >= '0' && *p <= '9') {
    number = number * 10 + static_cast<uint64_t>(*p - '0');
    if (++digits > 7) return false;
    ++p;
  }
  if (*p || number == 0 || number > kMaxSheetRows) return false;
  column = static_cast<uint32_t>(letters - 1);
  row = static_cast<uint32_t>(number);
  return true;
}

std::string cellReference(uint32_t column, uint32_t row) {
  std::string letters;
  // This base 26 has no zero digit, hence the n - 1 at each step. Column 27 starts with n = 28: 27
  // % 26 = 1 gives B, then n = 1 gives A, making "AB".
  for (uint32_t n = column + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letters + std::to_string(row);
}

std::string decodeEscapes(const std::string& text) {
  if (text.find("_x") == std::string::npos) return text;
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    // An escape is exactly seven characters, "_x", four hex digits and "_", so "_x000D_" is a
    // carriage return.
    if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
      char hex[5] = {text[i + 2], text[i + 3], text[i + 4], text[i + 5], 0};
      char* end = nullptr;
      unsigned long code = std::strtoul(hex, &end, 16);
      if (*end == '\0' && std::strlen(hex) == 4) {
        // The escaped character as UTF-8 (a lone surrogate is kept as written).
        if (code < 0x80) result += static_cast<char>(code);
        else if (code < 0x800) {
          result += static_cast<char>(0xC0 | (code >> 6));
          result += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0xD800 || code > 0xDFFF) {
          // Three bytes cover the rest of the four-digit range: 20AC becomes E2 82 AC.
          result += static_cast<char>(0xE0 | (code >> 12));
          result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
          result += static_cast<char>(0x80 | (code & 0x3F));
        } else {
          result.append(text, i, 7);
        }
        // Six here and one from the loop pass the whole escape. What was decoded is not scanned
        // again, so "_x005F_x0041_" gives the literal text "_x0041_" and not "A".
        i += 6;
        continue;
      }
    }
    result += text[i];
  }
  return result;
}

}  // namespace ado
