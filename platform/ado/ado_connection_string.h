// Connection strings: "Key=Value; Key=Value", keys without regard to case, a value optionally in
// double or single quotes with the quote doubled inside, so that a path holding ';', '=' or a
// quote stays one value. QuoteConnectionValue writes a value in that form.
#pragma once

#include <map>
#include <string>

namespace ado {

// Keys in upper case. False for a malformed string (an unclosed quote, text after a closing
// quote, a pair without '=').
bool parseConnectionString(const std::string& text, std::map<std::string, std::string>& pairs);

// The value in double quotes with inner double quotes doubled.
std::string quoteConnectionValue(const std::string& value);

}  // namespace ado
