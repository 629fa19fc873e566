// The consumer enhancement's detail report: the lines made from a ConsEnResult (section
// headings, one line per non-zero count with its code legend and its percent of IN_LIST), how
// they are stored under the list's CONS_EN_RESULT, and how they fall on printed pages.
//
// Pages: the summary is print page 1; detail page 1 holds lines 1-55, every later detail page
// 58 more. The stored page count is that of the whole print job: 2 plus the detail pages after
// the first. A report is read back as untrusted data: a stated line count above the lines that
// are there, or below zero, counts only the lines present.
#pragma once

#include <cstdint>
#include <vector>

#include "ConsEnResult.h"

class ServicesStore;

namespace consen {

constexpr int32_t kFirstDetailPageLines = 55;
constexpr int32_t kLaterDetailPageLines = 58;

// The report's sections in their order; a section whose counts are all 0 is empty, but for the
// "FINANCIAL DATA" heading, which is always there.
std::vector<std::vector<ReportLine>> BuildReportSections(const ConsEnResult& result);

// count x 100 / base in double; 0 for a base of 0 or less.
double PercentOf(int32_t count, int32_t base);

// The print job's page count stored with a report of that many lines (more than 0).
int16_t StoredPageCount(int32_t lines);
// The pages a print job of the report has: the summary page alone when there are no lines.
int16_t PrintPageCount(int32_t lines);
// The 1-based line numbers of detail page d (from 1) of a report of that many lines; first >
// last when the page holds none.
void DetailPageLines(int32_t detailPage, int32_t lines, int32_t& first, int32_t& last);

// Stores the sections as the list's report, replacing the one stored: size 0 first, the lines,
// then the size of what was appended. A line the store refuses ends its section. Answers the
// number of lines stored.
int32_t StoreDetailReport(ServicesStore& store, const ConsEnResult& result);

// The report's lines that can be read, after store.LoadConsEnReport(): at most the stated count.
int32_t ReadableReportLines(ServicesStore& store);

}  // namespace consen
