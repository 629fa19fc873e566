/*
 * Applies a list of cell edits and row deletions to a worksheet's XML while leaving the rest of
 * its text as it was. The edits are first replayed into changes per original row number, then one
 * forward scan copies the text and stops at the rows. Only a row that is edited or renumbered goes
 * through libxml2, as a small document of its own; other rows are copied byte for byte. Changed
 * rows that the sheet does not contain are created on the way, at their place in row order.
 */
#include "xlsx_sheet_writer.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "xlsx_parts.h"

namespace ado {

namespace {

// What the edits come to for one row of the original sheet.
struct RowChange {
  // Ordered by column. The pointers lead into the edits passed to rewriteSheet, which must stay in
  // place while it runs.
  std::map<size_t, const SheetEdit*> cells;  // the last edit of each column
};

// Finds where a markup item ends, skipping quoted attribute values: the index of its '>'.
size_t tagEnd(const std::string& xml, size_t from) {
  char quote = 0;
  for (size_t i = from; i < xml.size(); ++i) {
    char c = xml[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i;
    }
  }
  return std::string::npos;
}

// Skips a comment, CDATA section or processing instruction at `at`; npos when none starts there.
size_t skipSpecial(const std::string& xml, size_t at) {
  if (xml.compare(at, 4, "<!--") == 0) {
    size_t end = xml.find("-->", at + 4);
    return end == std::string::npos ? xml.size() : end + 3;
  }
  if (xml.compare(at, 9, "<![CDATA[") == 0) {
    size_t end = xml.find("]]>", at + 9);
    return end == std::string::npos ? xml.size() : end + 3;
  }
  if (xml.compare(at, 2, "<?") == 0 || xml.compare(at, 2, "<!") == 0) {
    size_t end = tagEnd(xml, at);
    return end == std::string::npos ? xml.size() : end + 1;
  }
  return std::string::npos;
}

// Expects `at` to be the index of a '<'. The character after the name is checked too, so that
// "row" does not match <rowBreaks>. End tags do not match, as their '/' comes before the name.
bool startsElement(const std::string& xml, size_t at, const std::string& qualifiedName) {
  if (xml.compare(at + 1, qualifiedName.size(), qualifiedName) != 0) return false;
  char next = at + 1 + qualifiedName.size() < xml.size() ? xml[at + 1 + qualifiedName.size()] : 0;
  return next == ' ' || next == '>' || next == '/' || next == '\t' || next == '\r' || next == '\n';
}

// Takes the short form when it reads back to the same double, and 17 digits otherwise: 0.1 gives
// "0.1", but 0.1 + 0.2 gives "0.30000000000000004", since "0.3" would be a different number.
std::string numberValue(double number) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", number);
  if (std::strtod(text, nullptr) != number) std::snprintf(text, sizeof text, "%.17g", number);
  return text;
}

// A text as a workbook stores it: characters XML cannot hold, and '_' where it would start an
// escape, written as _xHHHH_.
std::string escapedText(const std::string& text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    bool control = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
    // Text that already looks like an escape would be decoded on reading, so its first '_' is
    // escaped: "_x0041_" is stored as "_x005F_x0041_". The four characters between are not checked
    // for hex digits; escaping a '_' needlessly still decodes to the same text.
    bool escapeLike = c == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_';
    if (control || escapeLike) {
      // Exactly fits the seven characters of an escape and the terminating null.
      char code[8];
      std::snprintf(code, sizeof code, "_x%04X_", c);
      result += code;
    } else {
      result += static_cast<char>(c);
    }
  }
  return result;
}

// Lets a unique_ptr own a parsed document. Freeing it also frees the nodes linked into its tree,
// including cells that were added.
struct DocumentFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// Compares the local name only: libxml2 keeps a declared prefix apart in the node's ns, so <x:c>
// matches "c" as well.
bool isElement(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// An absent attribute gives an empty string. xmlGetProp returns an allocated copy, which is
// released here.
std::string attributeText(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

void setAttribute(xmlNode* node, const char* name, const std::string& value) {
  xmlSetProp(node, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(value.c_str()));
}

void removeAttribute(xmlNode* node, const char* name) {
  xmlAttr* attr = xmlHasProp(node, reinterpret_cast<const xmlChar*>(name));
  if (attr) xmlRemoveProp(attr);
}

// Replaces the content of a cell but keeps its other attributes, such as the style. A formula
// among the child elements goes too.
void setCellValue(xmlNode* cell, const SheetEdit& edit, const SheetWriteContext& context) {
  // The old type would misdescribe the new content: with t="s" left in place, a number would be
  // read as an index into the shared strings.
  removeAttribute(cell, "t");
  for (xmlNode* child = cell->children; child;) {
    // Fetched before the child is freed, since its links are gone afterwards.
    xmlNode* next = child->next;
    if (child->type == XML_ELEMENT_NODE) {
      xmlUnlinkNode(child);
      xmlFreeNode(child);
    }
    child = next;
  }
  const xmlChar* v = reinterpret_cast<const xmlChar*>("v");
  switch (edit.valueKind) {
    case CellKind::Text: {
      // Storing the text in the cell itself leaves the shared strings part unchanged, which lets
      // commit copy that part as it is.
      setAttribute(cell, "t", "inlineStr");
      xmlNode* inlineString = xmlNewChild(cell, cell->ns, reinterpret_cast<const xmlChar*>("is"), nullptr);
      std::string text = escapedText(edit.text);
      // xmlNewTextChild escapes '&' and '<' in the text, where xmlNewChild would take its content
      // as markup with entity references.
      xmlNode* t = xmlNewTextChild(inlineString, cell->ns, reinterpret_cast<const xmlChar*>("t"),
                                   reinterpret_cast<const xmlChar*>(text.c_str()));
      // Without xml:space="preserve" a reader may drop the outer spaces or the line breaks.
      if (!text.empty() && (text.front() == ' ' || text.back() == ' ' || text.find('\n') != std::string::npos))
        xmlNodeSetSpacePreserve(t, 1);
      break;
    }
    case CellKind::Number:
      xmlNewTextChild(cell, cell->ns, v, reinterpret_cast<const xmlChar*>(numberValue(edit.number).c_str()));
      break;
    case CellKind::Date:
      // Stored as a plain serial number in the workbook's own date system; showing it as a date is
      // left to the cell's style.
      xmlNewTextChild(cell, cell->ns, v,
                      reinterpret_cast<const xmlChar*>(numberValue(serialFromDate(edit.number, context.date1904)).c_str()));
      break;
    case CellKind::Boolean:
      setAttribute(cell, "t", "b");
      xmlNewTextChild(cell, cell->ns, v, reinterpret_cast<const xmlChar*>(edit.number != 0 ? "1" : "0"));
      break;
    default:
      break;  // an empty value: the cell keeps only its style
  }
}

// Applies one row's changes and new number to the row element.
void editRow(xmlNode* row, uint32_t newNumber, const RowChange* change, const SheetWriteContext& context) {
  setAttribute(row, "r", std::to_string(newNumber));
  std::map<uint32_t, xmlNode*> cells;
  // A cell without a usable reference stands one column after the cell before it, or in column 0
  // when it is the first.
  uint32_t column = 0;
  for (xmlNode* cell = row->children; cell; cell = cell->next) {
    if (!isElement(cell, "c")) continue;
    uint32_t referencedColumn = 0, referencedRow = 0;
    if (parseCellReference(attributeText(cell, "r").c_str(), referencedColumn, referencedRow)) column = referencedColumn;
    // References carry the row number, so a moved row needs them rewritten: B5 becomes B4 when row
    // 5 becomes row 4.
    setAttribute(cell, "r", cellReference(column, newNumber));
    cells[column] = cell;
    ++column;
  }
  // A row that only moves has no change record and is finished here.
  if (!change) return;
  removeAttribute(row, "spans");  // a hint of the cells' extent, which new cells may widen
  for (const auto& entry : change->cells) {
    uint32_t target = static_cast<uint32_t>(entry.first);
    auto found = cells.find(target);
    xmlNode* cell = nullptr;
    if (found != cells.end()) {
      cell = found->second;
    } else {
      cell = xmlNewNode(row->ns, reinterpret_cast<const xmlChar*>("c"));
      setAttribute(cell, "r", cellReference(target, newNumber));
      // A new cell takes the style of its column's first data cell, so a new date looks like its
      // neighbours. Style 0 is the default and -1 means none, so neither is written.
      if (target < context.columnStyles.size() && context.columnStyles[target] > 0)
        setAttribute(cell, "s", std::to_string(context.columnStyles[target]));
      // Cells must stay in column order. With A and C present, a new B finds C as the next higher
      // column and goes before it; with nothing higher it goes last.
      auto after = cells.upper_bound(target);
      if (after != cells.end()) xmlAddPrevSibling(after->second, cell);
      else xmlAddChild(row, cell);
      cells[target] = cell;
    }
    setCellValue(cell, *entry.second, context);
  }
}

}  // namespace

// Row indexes in the edits count data rows from 0, while sheet rows count from 1 with the header
// first, so index 0 is sheet row 2. When this fails, `rewritten` may hold part of a sheet and must
// not be used.
bool rewriteSheet(const std::string& xml, const std::vector<SheetEdit>& edits, const SheetWriteContext& context,
                  std::string& rewritten, std::string& error) {
  // Replay the edits against the original row numbers.
  std::vector<uint32_t> currentRows(context.dataRows);
  // Each position holds the original sheet row now shown at that table index. With four data rows
  // it starts as 2, 3, 4, 5; deleting index 1 removes 3, and a later edit of index 1 then reaches
  // original row 4.
  for (size_t i = 0; i < currentRows.size(); ++i) currentRows[i] = static_cast<uint32_t>(i + 2);
  std::map<uint32_t, RowChange> changes;
  std::set<uint32_t> deleted;
  for (const SheetEdit& edit : edits) {
    if (edit.row >= currentRows.size()) {
      error = "An edit names a row the sheet does not have.";
      return false;
    }
    uint32_t original = currentRows[edit.row];
    if (edit.kind == TableEdit::DeleteRow) {
      deleted.insert(original);
      // Earlier cell edits of a deleted row are dropped, or the row would be created again as a
      // new one.
      changes.erase(original);
      currentRows.erase(currentRows.begin() + static_cast<std::ptrdiff_t>(edit.row));
    } else {
      changes[original].cells[edit.column] = &edit;
    }
  }
  std::map<uint32_t, uint32_t> renumbered;  // original row -> new row, for rows that move
  // In the same example 2, 4, 5 remain, so row 4 becomes 3 and row 5 becomes 4.
  for (size_t i = 0; i < currentRows.size(); ++i)
    if (currentRows[i] != i + 2) renumbered[currentRows[i]] = static_cast<uint32_t>(i + 2);
  uint32_t lastDataRow = static_cast<uint32_t>(context.dataRows + 1);
  auto newNumberOf = [&](uint32_t original) -> uint32_t {
    // Rows below the data move up by the number of deletions: with four data rows and one deleted,
    // row 6 becomes 5. The header is never in the map and keeps its number.
    if (original > lastDataRow) return original - static_cast<uint32_t>(deleted.size());
    auto moved = renumbered.find(original);
    return moved == renumbered.end() ? original : moved->second;
  };

  // The root element's name gives the prefix of the sheet's elements, and its start tag the
  // namespace declarations a row needs to be read on its own.
  size_t rootStart = 0;
  // Passes over the XML declaration and any comments before the root element.
  for (;;) {
    rootStart = xml.find('<', rootStart);
    if (rootStart == std::string::npos) break;
    size_t skipped = skipSpecial(xml, rootStart);
    if (skipped == std::string::npos) break;
    rootStart = skipped;
  }
  size_t rootEnd = rootStart == std::string::npos ? std::string::npos : tagEnd(xml, rootStart);
  if (rootEnd == std::string::npos) {
    error = "The sheet is not well-formed.";
    return false;
  }
  size_t nameEnd = xml.find_first_of(" \t\r\n/>", rootStart + 1);
  std::string rootName = xml.substr(rootStart + 1, nameEnd - rootStart - 1);
  size_t colon = rootName.find(':');
  std::string prefix = colon == std::string::npos ? std::string() : rootName.substr(0, colon + 1);
  // Runs from the end of the name to the '>', so it keeps its leading space and can follow another
  // element name directly. The '/' of a self-closed root is removed below.
  std::string wrapperAttributes = xml.substr(nameEnd, rootEnd - nameEnd);
  if (!wrapperAttributes.empty() && wrapperAttributes.back() == '/') wrapperAttributes.pop_back();
  const std::string rowName = prefix + "row";
  const std::string sheetDataEnd = "</" + prefix + "sheetData>";

  // The wrapper element repeats the root's attributes so that prefixes used in the row resolve.
  // Only the row is written out, so the declarations stay on the wrapper and are not repeated in
  // the sheet.
  auto rewriteRow = [&](const std::string& rowText, uint32_t newNumber, const RowChange* change, std::string& out) {
    std::string wrapped = "<w" + wrapperAttributes + ">" + rowText + "</w>";
    std::unique_ptr<xmlDoc, DocumentFree> doc(
        xmlReadMemory(wrapped.data(), static_cast<int>(wrapped.size()), "row", nullptr, XML_PARSE_NONET));
    xmlNode* row = doc ? xmlDocGetRootElement(doc.get())->children : nullptr;
    while (row && row->type != XML_ELEMENT_NODE) row = row->next;
    if (!row) return false;
    editRow(row, newNumber, change, context);
    xmlBuffer* buffer = xmlBufferCreate();
    xmlNodeDump(buffer, doc.get(), row, 0, 0);
    out.append(reinterpret_cast<const char*>(xmlBufferContent(buffer)), static_cast<size_t>(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    return true;
  };
  // Creates rows for changes whose row the sheet leaves out, as it may for empty rows. If the
  // sheet has rows 2 and 5 and row 4 was edited, reaching 5 writes row 4 first. `pending` moves on
  // through the ordered changes and is shared between calls, which relies on the sheet's rows
  // being in ascending order.
  auto newRowsBefore = [&](uint32_t limit, std::string& out, std::map<uint32_t, RowChange>::iterator& pending) {
    for (; pending != changes.end() && pending->first < limit; ++pending) {
      std::string empty = "<" + rowName + " r=\"" + std::to_string(pending->first) + "\"></" + rowName + ">";
      if (!rewriteRow(empty, newNumberOf(pending->first), &pending->second, out)) return false;
    }
    return true;
  };

  rewritten.clear();
  rewritten.reserve(xml.size() + 4096);
  // Text before this index has been dealt with. The scan may run ahead of it, and the gap is
  // copied in one piece at the next row or at the end of sheetData.
  size_t copiedTo = 0;
  size_t at = rootEnd + 1;
  auto pendingNew = changes.begin();
  bool inSheetData = false;
  while ((at = xml.find('<', at)) != std::string::npos) {
    size_t skipped = skipSpecial(xml, at);
    if (skipped != std::string::npos) {
      at = skipped;
      continue;
    }
    if (!inSheetData) {
      if (startsElement(xml, at, prefix + "sheetData")) {
        size_t end = tagEnd(xml, at);
        if (end == std::string::npos) break;
        if (xml[end - 1] == '/') {
          at = end + 1;
          continue;
        }
        inSheetData = true;
        at = end + 1;
        continue;
      }
      at = tagEnd(xml, at);
      if (at == std::string::npos) break;
      continue;
    }
    if (xml.compare(at, sheetDataEnd.size(), sheetDataEnd) == 0) {
      rewritten.append(xml, copiedTo, at - copiedTo);
      copiedTo = at;
      // Changed rows after the sheet's last row are written just before the closing tag.
      if (!newRowsBefore(UINT32_MAX, rewritten, pendingNew)) break;
      inSheetData = false;
      at += sheetDataEnd.size();
      continue;
    }
    if (!startsElement(xml, at, rowName)) {
      at = tagEnd(xml, at);
      if (at == std::string::npos) break;
      continue;
    }
    size_t startEnd = tagEnd(xml, at);
    if (startEnd == std::string::npos) break;
    size_t rowEnd = startEnd + 1;
    // A self-closed row ends with its start tag. For others the search steps over comments and
    // CDATA, where the text of a closing tag would not count.
    if (xml[startEnd - 1] != '/') {
      size_t search = startEnd + 1;
      std::string closing = "</" + rowName + ">";
      rowEnd = std::string::npos;
      while ((search = xml.find('<', search)) != std::string::npos) {
        size_t special = skipSpecial(xml, search);
        if (special != std::string::npos) {
          search = special;
          continue;
        }
        if (xml.compare(search, closing.size(), closing) == 0) {
          rowEnd = search + closing.size();
          break;
        }
        ++search;
      }
      if (rowEnd == std::string::npos) break;
    }
    std::string startTag = xml.substr(at, startEnd + 1 - at);
    uint32_t number = 0;
    size_t rAt = startTag.find(" r=\"");
    if (rAt == std::string::npos) rAt = startTag.find(" r='");
    // The 4 skips the space, the r, the equals sign and the quote. The leading space keeps the
    // search from matching the end of a longer attribute name.
    if (rAt != std::string::npos) number = static_cast<uint32_t>(std::strtoul(startTag.c_str() + rAt + 4, nullptr, 10));
    // Edits are matched to rows by number, so a row without one could receive the wrong change.
    if (number == 0) {
      error = "A row of the sheet has no number; the sheet cannot be changed here.";
      return false;
    }
    rewritten.append(xml, copiedTo, at - copiedTo);
    if (!newRowsBefore(number, rewritten, pendingNew)) break;
    auto change = changes.find(number);
    const RowChange* rowChange = change == changes.end() ? nullptr : &change->second;
    // This change is handled with the existing row; left pending, it would be written a second
    // time as a new row.
    if (change != changes.end() && pendingNew == change) ++pendingNew;
    // Nothing is written, and moving copiedTo past the row drops its text.
    if (deleted.count(number)) {
      // left out
    } else if (rowChange || newNumberOf(number) != number) {
      if (!rewriteRow(xml.substr(at, rowEnd - at), newNumberOf(number), rowChange, rewritten)) {
        error = "A row of the sheet is not well-formed.";
        return false;
      }
    } else {
      rewritten.append(xml, at, rowEnd - at);
    }
    copiedTo = rowEnd;
    at = rowEnd;
  }
  // The breaks inside sheetData leave the flag set and so end up here. A copiedTo of 0 means that
  // no sheetData content was reached.
  if (inSheetData || copiedTo == 0) {
    error = "The sheet is not well-formed.";
    return false;
  }
  // Copies what follows the last handled position, from the closing sheetData tag to the end of
  // the sheet.
  rewritten.append(xml, copiedTo, std::string::npos);
  return true;
}

}  // namespace ado
