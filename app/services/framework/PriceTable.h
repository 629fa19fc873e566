// PriceTable: prices a service job from one line of the price file "price.ini" in the program
// folder and a record count. A short-lived object: construct, Open, optionally SetWalkSequence,
// any number of lookups (each re-reads the file), Close. The file is never written.
//
// Each line is read whole, so a long line never shifts the lines after it.
#pragma once

#include <cstdint>
#include <fstream>

class FileObject;

struct PriceRecord {
  int16_t unused1;
  int32_t unused2;
  int32_t fromCount;
  int32_t toCount;
  double minimumCharge;
  double firstRate;   // dollars per thousand records
  double secondRate;  // dollars per thousand records
  double rateUsed;
  double walkSequenceMinimum;
  double walkSequenceRate;
  double jobPrice;
};
static_assert(sizeof(PriceRecord) == 72, "PriceRecord is the 72-byte record");

class PriceTable {
 public:
  explicit PriceTable(FileObject* list);
  explicit PriceTable(int32_t recordCount);

  bool Open();
  void SetWalkSequence(int32_t flag) { m_nWalkSequence = flag; }
  // Prices index 0-33 (line index) for the table's count.
  PriceRecord Lookup(int16_t index);
  // Prices select index 24-33 (line index + 10) for count, which becomes the table's count.
  PriceRecord LookupSelect(int16_t index, int32_t count);
  void Close();

 private:
  void ReadPriceLine(int32_t lineIndex);
  void ComputeFlatPrice();
  void ComputeSlidingPrice(int16_t index);
  void AddWalkSequence();

  std::ifstream m_File;
  int32_t m_nRecordCount = 0;
  int32_t m_nWalkSequence = 0;
  bool m_bAvailable = false;
  bool m_bNoFile = false;
  PriceRecord m_Record = {};
};
