// The blocks the program adds to the service bureau's HTML summary page of a returned update:
// each stands in for the page's closing body tag, so it ends with "</body>". Both read the
// list's job store (the billing record and the service's stored result; a record that cannot
// be read counts as zeros and empty texts) and write every stored or list text escaped.
#pragma once

#include <string>

class FileObject;

// The change-of-address report (results of kinds 0, 4, 22 and 23): the header, the counts, the
// move types and mail scores, and the return codes 01-20, 66, 77, 91 and 92.
std::string WriteNcoaHtmlReport(FileObject* list);
// The address correction report: the header, the address-check counts and, when the list's
// error flags load, every flagged record in tables of 27 rows, then 47, each with its heading.
std::string WriteAddressHtmlReport(FileObject* list);

// The address correction report's pieces: one row of the error list (record number, address,
// city line, error code; a heading row in bold), and the start of one of its tables.
std::string WriteHtmlErrorRow(const std::string& recordNumber, const std::string& address, const std::string& cityLine,
                              const std::string& errorCode, bool heading);
std::string WriteHtmlErrorListStart();
// The current record's address, and its city line (city, state and ZIP when all three are
// mapped, else the combined field), trimmed; empty when not mapped.
std::string GetHtmlAddressText(FileObject* list);
std::string GetHtmlCityLine(FileObject* list);
