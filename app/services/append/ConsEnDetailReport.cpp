/*
 * Turns a consumer enhancement result into report lines, stores them, and works out how they fall
 * on pages. Sections are built in memory first, then appended line by line, and the size record is
 * written last from the number the store accepted. Reading back goes the other way: the stated
 * size is only an upper limit, checked against the lines found. Page counts and page ranges rest
 * on the same two page lengths, so they have to change together.
 */
#include "ConsEnDetailReport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "ConsEnLegends.h"
#include "ServicesStore.h"

namespace consen {

double PercentOf(int32_t count, int32_t base) {
  return base > 0 ? double(count) * 100.0 / double(base) : 0.0;
}

std::vector<std::vector<ReportLine>> BuildReportSections(const ConsEnResult& result) {
  std::vector<std::vector<ReportLine>> sections;
  auto lineOf = [](const std::string& text, int32_t count, double percent) {
    ReportLine line = {};
    // snprintf cuts a long text to the field and still terminates it.
    std::snprintf(line.DESC, sizeof line.DESC, "%s", text.c_str());
    line.COUNT = count;
    line.PERCENT = percent;
    return line;
  };
  for (const LegendSection& section : ReportSectionsInOrder()) {
    std::vector<ReportLine> lines;
    if (section.slots) {
      const int32_t* counts = section.slots(result);
      // lastIndex is itself a valid slot, hence <=. The heading waits for the first non-zero
      // count, so a section without one stays empty.
      for (int i = 0; i <= section.lastIndex; ++i) {
        if (counts[i] == 0) continue;
        if (lines.empty()) lines.push_back(lineOf(section.heading, 0, 0.0));
        lines.push_back(lineOf(section.legend(i), counts[i], PercentOf(counts[i], result.IN_LIST)));
      }
    } else {
      lines.push_back(lineOf(section.heading, 0, 0.0));
    }
    // Empty sections are added too, so positions here match those of ReportSectionsInOrder.
    sections.push_back(std::move(lines));
  }
  return sections;
}

int16_t StoredPageCount(int32_t lines) {
  if (lines <= kFirstDetailPageLines) return 2;
  // Rounds up to whole pages: 56 to 113 lines need one later page (3 in all), and 114 lines need
  // two (4 in all).
  const int32_t later = (lines - kFirstDetailPageLines + kLaterDetailPageLines - 1) / kLaterDetailPageLines;
  return int16_t(std::min<int32_t>(2 + later, INT16_MAX));
}

int16_t PrintPageCount(int32_t lines) { return lines > 0 ? StoredPageCount(lines) : 1; }

void DetailPageLines(int32_t detailPage, int32_t lines, int32_t& first, int32_t& last) {
  if (detailPage < 1) {
    first = 1;
    last = 0;
    return;
  }
  if (detailPage == 1) {
    first = 1;
    last = kFirstDetailPageLines;
  } else {
    // Page 2 starts at 58 x 0 + 55 + 1 = 56 and page 3 at 114. With 60 lines, page 2 ends at 60,
    // while page 3 gets first 114 and last 60, which means empty.
    first = kLaterDetailPageLines * (detailPage - 2) + kFirstDetailPageLines + 1;
    last = first + kLaterDetailPageLines - 1;
  }
  last = std::min(last, lines);
}

int32_t StoreDetailReport(ServicesStore& store, const ConsEnResult& result) {
  ConsEnReportSize size = {};
  store.BeginConsEnReport(size);
  int32_t stored = 0;
  for (const std::vector<ReportLine>& section : BuildReportSections(result)) {
    for (const ReportLine& line : section) {
      // The break leaves only this section; the next one is still tried.
      if (!store.AppendConsEnReportLine(line)) break;
      ++stored;
    }
  }
  store.CloseOpenGroups();
  if (stored > 0) {
    // The count is held to 32767, the most the 16-bit field can take. With nothing stored, the
    // size keeps the zeros written at the start.
    size.NO_LINES = int16_t(std::min<int32_t>(stored, INT16_MAX));
    size.NO_PAGES = StoredPageCount(stored);
    store.UpdateConsEnReportSize(size);
  }
  return stored;
}

namespace {

bool SameLine(const ReportLine& a, const ReportLine& b) {
  return std::strncmp(a.DESC, b.DESC, sizeof a.DESC) == 0 && a.COUNT == b.COUNT && a.PERCENT == b.PERCENT;
}

}  // namespace

// A line that is not there leaves the store's buffer as the previous read left it (all zero
// before the first), so the first line read back unchanged is past the end.
int32_t ReadableReportLines(ServicesStore& store) {
  // A negative number never enters the loop and so gives 0.
  const int32_t stated = store.GetConsEnReportSize().NO_LINES;
  ReportLine previous = {};
  int32_t present = 0;
  for (; present < stated; ++present) {
    store.ReadConsEnReportLine(present);
    // Taken as a copy, since the next read reuses the store's buffer and previous must keep the
    // old line.
    ReportLine line = store.GetConsEnReportLine();
    if (SameLine(line, previous)) break;
    previous = line;
  }
  return present;
}

}  // namespace consen
