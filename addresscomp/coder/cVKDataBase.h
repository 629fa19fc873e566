// cVKDataBase: the common part of the four readers of the tables inside duZari.dat (cities,
// counties, phone exchanges, ZIP codes). Each reader maps the whole file once through
// cBlobFile, keeps a copy of the 38-byte national header, and reads its records in place.
//
// Every offset and count a reader takes from the header is checked against the mapped file
// (cBlobFile::IsWithin) before the table is trusted; a failed check leaves the reader without
// table, with the reason in GetLoadError, and every look-up of such a reader finds nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "NationalHeader.h"
#include "cBlobFile.h"

// Header fields of duZari.dat after the national header (offsets from the start of the file).
enum DatHeaderField {
  kCityTableAt = 38,
  kCityCountAt = 42,
  kCityKeptValueAAt = 50,
  kCityKeptValueBAt = 52,
  kAbbreviationTableAt = 54,
  kAbbreviationCountAt = 58,
  kZipTableAt = 66,
  kZipCountAt = 78,
  kPhoneTableAt = 82,
  kPhoneCountAt = 94,
  kCountyTableAt = 98,
  kLastCountyIndexAt = 110,
  kDatHeaderSize = 112,
};

class cVKDataBase {
 public:
  cVKDataBase();
  virtual ~cVKDataBase();
  cVKDataBase(const cVKDataBase&) = delete;
  cVKDataBase& operator=(const cVKDataBase&) = delete;

  bool IsLoaded() const { return m_pTable != nullptr; }
  const char* GetLoadError() const { return m_loadError.c_str(); }
  const unsigned char* GetHeader() const { return m_header; }

 protected:
  // Maps the file and checks its national header and the size of the table header.
  bool MapFile(const char* path);
  // A table of `count` records of `width` bytes at the offset stored at `offsetField`; null
  // (and the reader refused) when it does not lie inside the file.
  const unsigned char* PlaceTable(int offsetField, int64_t count, uint32_t width, const char* name);
  // The same with the signed 32-bit record count stored at `countField`; sets `count`.
  const unsigned char* PlaceCountedTable(int offsetField, int countField, uint32_t width, const char* name,
                                         int32_t& count);
  bool Refuse(const std::string& detail);
  const unsigned char* Data() const { return m_pBlob ? m_pBlob->GetData() : nullptr; }

  unsigned char m_header[coderdata::kNationalHeaderSize];
  std::unique_ptr<proclib::cBlobFile> m_pBlob;
  const unsigned char* m_pTable;
  std::string m_loadError;
};
