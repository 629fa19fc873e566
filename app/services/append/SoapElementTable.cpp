/*
 * Moves message objects to and from XML by walking their element tables, so one set of loops
 * serves every message class built on SoapMessage. Nested records recurse through the virtual
 * methods: the writer calls Out on a record, which comes back to SoapOutElements, and the reader
 * creates a record through the context and calls In, which comes back to SoapInElements. Failures
 * are recorded in the context and end the read at once. Records and texts that are read belong to
 * the context, not to the object pointing at them.
 */
#include "SoapElementTable.h"

#include <libxml/tree.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "SoapContext.h"
#include "TextKit.h"

namespace {

std::string formatDouble(double value) {
  // XML Schema spells these values NaN, INF and -INF, which printf does not produce reliably.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  // The shortest of 15 or 17 significant digits that reads back as the same double.
  char text[40];
  // 0.1 reads back from 15 digits and is written "0.1". The sum 0.1 + 0.2 would print as "0.3", a
  // different double, so it is written as 0.30000000000000004.
  snprintf(text, sizeof text, "%.15G", value);
  if (strtod(text, nullptr) != value) snprintf(text, sizeof text, "%.17G", value);
  return text;
}

bool parseInt(const std::string& text, int& value) {
  // strtoll consumes nothing of an empty text and leaves `end` on the terminator, which would pass
  // for a valid 0.
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long long number = strtoll(text.c_str(), &end, 10);
  // The three tests catch different input: "12x" leaves `end` on the 'x', a number beyond 64 bits
  // sets errno, and 2147483648 fits a long long but not an int.
  if (*end || errno || number < INT32_MIN || number > INT32_MAX) return false;
  value = static_cast<int>(number);
  return true;
}

bool parseDouble(const std::string& text, double& value) {
  if (text == "INF" || text == "+INF") {
    value = HUGE_VAL;
  } else if (text == "-INF") {
    value = -HUGE_VAL;
  } else if (text == "NaN") {
    value = NAN;
  } else {
    // strtod would also take "inf", "nan" and hexadecimal forms that a schema double is not.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    char* end = nullptr;
    value = strtod(text.c_str(), &end);
    // The character filter still lets "1-2" or a lone "-" through; strtod stops early on both, so
    // `end` is not at the terminator.
    return *end == '\0';
  }
  return true;
}

bool parseBoolean(const std::string& text, bool& value) {
  if (text == "true" || text == "1") {
    value = true;
  } else if (text == "false" || text == "0") {
    value = false;
  } else {
    return false;
  }
  return true;
}

// Reads one child into its row; false with the context's error set.
bool readRow(SoapContext* context, const SoapElement& row, SoapObject* object, xmlNode* child) {
  if (row.member.record) {
    // A nil record leaves the member at the null that the defaults gave it, and the row still
    // counts as taken.
    if (context->IsNil(child)) return true;
    SoapObject* record = context->Instantiate(row.type);
    if (!record) return false;
    // In reads whatever context->element points at, so it is moved to the child first;
    // SoapInElements puts it back when its loop ends.
    context->element = child;
    if (!record->In(context, row.name)) return false;
    // Attached only after a complete read. A record that failed halfway is never reachable from
    // its parent, and the context still frees it.
    row.member.setRecord(object, record);
    return true;
  }
  void* value = row.member.value(object);
  if (row.type == SoapTypeString) {
    char* text = context->IsNil(child) ? nullptr : context->TextOf(child);
    // Null has two meanings here: a nil element, which is a valid value, or a failed read, which
    // has set the error.
    if (!text && context->error) return false;
    *static_cast<char**>(value) = text;
    return true;
  }
  char* text = context->TextOf(child);
  if (!text) return false;
  // Numbers and booleans may have white space around them; string values above are kept exactly as
  // received.
  std::string lexical = textkit::Trimmed(text, textkit::kXmlWhiteSpace);
  // Each parser writes straight into the member through an untyped pointer, which relies on the
  // row's type matching the member's. A type without a parser, such as SoapTypeByte, is refused.
  bool ok = row.type == SoapTypeInt       ? parseInt(lexical, *static_cast<int*>(value))
            : row.type == SoapTypeDouble  ? parseDouble(lexical, *static_cast<double*>(value))
            : row.type == SoapTypeBoolean ? parseBoolean(lexical, *static_cast<bool*>(value))
                                          : false;
  if (!ok) context->Fail(SoapValueError, std::string(row.name) + " holds \"" + lexical + "\"");
  return ok;
}

}  // namespace

void SoapDefaultElements(SoapObject* object, const SoapElementTable& table) {
  for (const SoapElement& row : table) {
    // Record rows have a null `value` function and the other rows a null `setRecord`, so the kind
    // of row must be settled before either is called. An old record or text pointer is dropped
    // without being freed, since the context owns it.
    if (row.member.record) {
      row.member.setRecord(object, nullptr);
      continue;
    }
    void* value = row.member.value(object);
    switch (row.type) {
      case SoapTypeString: *static_cast<char**>(value) = nullptr; break;
      case SoapTypeInt: *static_cast<int*>(value) = 0; break;
      case SoapTypeDouble: *static_cast<double*>(value) = 0.0; break;
      case SoapTypeBoolean: *static_cast<bool*>(value) = false; break;
    }
  }
}

// The records must form a tree: a record that reaches itself would make this walk, and the one in
// SoapOutElements, recurse without end.
void SoapMarkElements(SoapContext* context, const SoapObject* object, const SoapElementTable& table) {
  for (const SoapElement& row : table)
    if (row.member.record)
      if (const SoapObject* record = row.member.record(object)) record->MarkForSerialization(context);
}

int SoapOutElements(SoapContext* context, const char* tag, const SoapObject* object, const SoapElementTable& table) {
  context->SendStartTag(tag);
  for (const SoapElement& row : table) {
    if (row.member.record) {
      if (const SoapObject* record = row.member.record(object)) record->Out(context, row.name);
      continue;
    }
    const void* value = row.member.value(object);
    switch (row.type) {
      case SoapTypeString:
        // A null text writes no element, while an empty text writes an empty one. Numbers and
        // booleans have no unset state and are always written, even as 0 or false.
        if (const char* text = *static_cast<char* const*>(value)) {
          context->SendStartTag(row.name);
          context->SendText(text);
          context->SendEndTag(row.name);
        }
        break;
      case SoapTypeInt: context->SendElement(row.name, std::to_string(*static_cast<const int*>(value))); break;
      case SoapTypeDouble: context->SendElement(row.name, formatDouble(*static_cast<const double*>(value))); break;
      case SoapTypeBoolean:
        context->SendElement(row.name, *static_cast<const bool*>(value) ? "true" : "false");
        break;
    }
  }
  context->SendEndTag(tag);
  return context->error;
}

SoapObject* SoapInElements(SoapContext* context, const char* tag, SoapObject* object, const SoapElementTable& table) {
  // Kept in a local because reading a nested record moves context->element.
  xmlNode* element = context->element;
  if (!element || (tag && !context->Matches(element, tag))) {
    context->Fail(SoapTagMismatch, std::string("expected ") + (tag ? tag : "an element"));
    return nullptr;
  }
  object->soap = context;
  std::vector<bool> taken(table.count, false);
  for (xmlNode* child = element->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    for (size_t i = 0; i < table.count; ++i) {
      // A taken row is passed over, so a repeated child is ignored and the first value stays. If
      // two rows shared a name, the second child would fill the second row.
      if (taken[i] || !context->Matches(child, table.rows[i].name)) continue;
      if (!readRow(context, table.rows[i], object, child)) return nullptr;
      taken[i] = true;
      break;
    }
  }
  context->element = element;
  // Only presence counts here: a required element that is there but nil has been taken and passes.
  if (context->strictXml) {
    for (size_t i = 0; i < table.count; ++i) {
      if (!taken[i] && table.rows[i].occurs == SoapOccurrence::Required) {
        context->Fail(SoapOccurrenceError, std::string(table.rows[i].name) + " is missing in " + (tag ? tag : "a record"));
        return nullptr;
      }
    }
  }
  return object;
}
