// Test helpers: the process's Canadian parsers, and a reading written as one comparable text.
#pragma once

#include <cstdio>
#include <string>

#include "cCanadianStreetProcessor.h"

// "trace | civic suffix | name | type | dir | suite designator suite number | route type number box |
//  box type installation number | extra | flags | pass"
inline std::string DescribeReading(const cCanadianStreetProcessor& processor) {
  const CanadianParts& p = processor.GetParts();
  char flags[16];
  std::snprintf(flags, sizeof flags, "%x", processor.GetParseFlags());
  auto joined = [](std::initializer_list<const char*> texts) {
    std::string out;
    for (const char* text : texts)
      if (text[0]) out += (out.empty() ? "" : " ") + std::string(text);
    return out;
  };
  return std::string(p.trace) + "|" + joined({p.civicNumber, p.civicSuffix}) + "|" + p.streetName + "|" + p.streetType +
         "|" + p.direction + "|" + joined({p.suiteDesignator, p.suiteNumber}) + "|" +
         joined({p.routeType, p.routeNumber, p.routeBoxNumber}) + "|" +
         joined({p.lockBoxType, p.installationName, p.lockBoxNumber}) + "|" + p.extraInformation + "|" + flags + "|" +
         std::to_string(processor.GetPass());
}
