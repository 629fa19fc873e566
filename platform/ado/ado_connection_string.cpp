/*
 * Turns a connection string into an open provider. The parser fills a map of upper-case keys, and
 * openProvider reads that map to choose the provider class: the PROVIDER key first, then either
 * the DSN or, for the Jet and ACE names, the extended properties and the ending of the path. A
 * failure comes back as a null pointer with the reason in error; nothing here throws by itself,
 * and Connection::Open turns that pair into a _com_error.
 */
#include "ado_connection_string.h"

#include "ado_provider.h"
#include "ado_text.h"
#include "odbc_provider.h"
#include "xls_provider.h"
#include "xlsx_provider.h"
#include "text_tools.h"

namespace ado {

const char kReadOnlySourceText[] = "The list can be read but not changed here.";

namespace {

// The length test comes first because the subtraction would wrap around for a text shorter than
// the ending.
bool endsWithNoCase(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && win32::asciiUpper(text.substr(text.size() - end.size())) == win32::asciiUpper(end);
}

}  // namespace

// Pairs are added to what the map already holds, and on false the ones read before the fault
// remain in it.
bool parseConnectionString(const std::string& text, std::map<std::string, std::string>& pairs) {
  size_t i = 0;
  while (i < text.size()) {
    size_t equals = text.find('=', i);
    size_t semicolon = text.find(';', i);
    // A semicolon ahead of the next '=' ends a piece without a pair. Only blanks may stand there,
    // so "A=1; ;B=2" passes while "A=1;x;B=2" is malformed.
    if (semicolon != std::string::npos && (equals == std::string::npos || semicolon < equals)) {
      if (!win32::trimmed(text.substr(i, semicolon - i)).empty()) return false;
      i = semicolon + 1;
      continue;
    }
    if (equals == std::string::npos) return win32::trimmed(text.substr(i)).empty();
    std::string key = win32::asciiUpper(win32::trimmed(text.substr(i, equals - i)));
    if (key.empty()) return false;
    i = equals + 1;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string value;
    if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
      char quote = text[i++];
      bool closed = false;
      while (i < text.size()) {
        if (text[i] == quote) {
          if (i + 1 < text.size() && text[i + 1] == quote) {
            value += quote;
            i += 2;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        value += text[i++];
      }
      if (!closed) return false;
      while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
      if (i < text.size() && text[i] != ';') return false;
    } else {
      size_t end = text.find(';', i);
      // An unquoted value runs to the next semicolon, so an '=' inside it is kept, and blanks at
      // both ends are dropped; a quoted value keeps its blanks.
      value = win32::trimmed(text.substr(i, end == std::string::npos ? std::string::npos : end - i));
      i = end == std::string::npos ? text.size() : end;
    }
    if (i < text.size()) ++i;  // the ';'
    // When a key is repeated, the last value wins.
    pairs[key] = value;
  }
  return true;
}

std::string quoteConnectionValue(const std::string& value) {
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::unique_ptr<Provider> openProvider(const std::string& connectionString, std::string& error) {
  std::map<std::string, std::string> pairs;
  if (!parseConnectionString(connectionString, pairs)) {
    error = "The connection string is not in the form name=value;name=value.";
    return nullptr;
  }
  std::string provider = win32::asciiUpper(pairs["PROVIDER"]);
  if (provider == "MSDASQL" || provider == "MSDASQL.1") {
    if (pairs["DSN"].empty()) {
      error = "[Microsoft][ODBC Driver Manager] Data source name not found and no default driver specified";
      return nullptr;
    }
    return OdbcProvider::openDataSource(pairs["DSN"], error);
  }
  bool jet = provider == "MICROSOFT.JET.OLEDB.4.0" || provider == "MICROSOFT.ACE.OLEDB.12.0";
  if (!jet) {
    error = "Provider cannot be found. It may not be properly installed.";
    return nullptr;
  }
  // The reference stays valid although the lookup of EXTENDED PROPERTIES below may insert a key,
  // since std::map never moves its elements.
  const std::string& path = pairs["DATA SOURCE"];
  if (path.empty()) {
    error = "The data source path is missing.";
    return nullptr;
  }
  if (win32::asciiUpper(pairs["EXTENDED PROPERTIES"]).find("EXCEL") != std::string::npos) {
    if (endsWithNoCase(path, ".xlsx")) return XlsxProvider::open(path, error);
    if (endsWithNoCase(path, ".xls")) return XlsProvider::open(path, error);
    error = "External table is not in the expected format.";
    return nullptr;
  }
  if (endsWithNoCase(path, ".mdb") || endsWithNoCase(path, ".accdb")) return OdbcProvider::openAccessFile(path, error);
  error = "Unrecognized database format '" + path + "'.";
  return nullptr;
}

}  // namespace ado
