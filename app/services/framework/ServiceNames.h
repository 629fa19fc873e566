// The three names of a service identifier: the code printed on the order, the caption that
// controls and the job record show (an ampersand doubled), and the long title.
#pragma once

#include <cstdint>

class ServiceNames {
 public:
  struct Record {
    char orderCode[50];
    char caption[50];
    char title[50];
  };
  static_assert(sizeof(Record) == 150, "three 50-character fields");

  ServiceNames();
  // Clears the record, then fills it for ids 0-23; the flag matters for ids 4 and 6 only.
  void Set(int16_t serviceId, bool doNotCallExempt);
  Record Get() const { return m_record; }

 private:
  Record m_record;
};
