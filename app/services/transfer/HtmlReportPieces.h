// The pieces the HTML service reports are built of: fragments of HTML 4 table markup, each a
// new text returned by value. Every text a piece is given (labels, values, names) is written
// escaped, so a value holding "<", "&" or quotes reads back as itself and adds no markup; the
// pieces' own markup (the trade mark sign of the titles, the non-breaking spaces) is not.
#pragma once

#include <cstdint>
#include <string>

struct BillingRecord;

// `text` with "&", "<", ">", '"' and "'" written as character references.
std::string HtmlEscape(const std::string& text);

// The title row: "VANTREL" and the report kind's subtitle (0, 22, 23 change of address; 4 with
// the residential phone append; 15 address correction; none for another kind).
std::string WriteHtmlTitle(int16_t kind);
// The customer and job header row: seven label/value pairs; the job number in five digits for
// kind 15 and ten for the others, the level by kind.
std::string WriteHtmlReportHeader(const BillingRecord& billing, int16_t kind, double jobNumber,
                                  const char* serviceVersion);
// One row of two label/value pairs (15%, 45%, 20%, 20%).
std::string WriteHtmlPairRow(const std::string& label1, const std::string& value1, const std::string& label2,
                             const std::string& value2);
// The "File Name:" row with the list's short file name (a name over 30 characters cut to 27 and
// "~1" before its extension).
std::string WriteHtmlFileNameRow(const char* listPath);
// A label and its value, each at its width (a percent text such as "70%"); the value left- or
// right-aligned.
std::string WriteHtmlCountRow(const std::string& label, const std::string& value, const char* labelWidth,
                              const char* valueWidth, bool valueLeft);
// The start of a block: the division placed below the bureau's own page and the outer table.
std::string WriteHtmlBlockStart();
