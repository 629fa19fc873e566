/*
 * Maps the data file, checks its headers and places tables for the derived readers. Pointers to
 * tables point into the mapping, so they live only as long as the blob does; any refusal drops
 * both together.
 */
#include "cVKDataBase.h"

#include <cstring>

#include "BigEndian.h"

using namespace coderdata;

cVKDataBase::cVKDataBase() : m_header{}, m_pTable(nullptr) {}

cVKDataBase::~cVKDataBase() {
  if (m_pBlob) m_pBlob->Close();
}

bool cVKDataBase::MapFile(const char* path) {
  m_pTable = nullptr;
  m_pBlob = std::make_unique<proclib::cBlobFile>();
  if (!m_pBlob->Open(path, 0, 0, "")) return Refuse(std::string("cannot be mapped: ") + m_pBlob->GetErrorText());
  std::string detail;
  if (!CheckNationalHeader(Data(), m_pBlob->GetLength(), kKindTables, detail)) return Refuse(detail);
  // Later header fields are read without a check of their own, which this test of all 112 bytes
  // makes possible.
  if (!m_pBlob->IsWithin(0, kDatHeaderSize)) return Refuse("the file is shorter than its table header");
  memcpy(m_header, Data(), kNationalHeaderSize);
  return true;
}

const unsigned char* cVKDataBase::PlaceTable(int offsetField, int64_t count, uint32_t width, const char* name) {
  uint32_t offset = ReadU32(Data() + offsetField);
  // The sign is tested before the cast, which would turn -1 into a huge unsigned count.
  if (count < 0 || !m_pBlob->IsWithin(offset, uint64_t(count), width)) {
    Refuse(std::string("the ") + name + " table lies outside the file");
    return nullptr;
  }
  return Data() + offset;
}

const unsigned char* cVKDataBase::PlaceCountedTable(int offsetField, int countField, uint32_t width,
                                                    const char* name, int32_t& count) {
  // Read before the table is placed, because a refusal there unmaps the file and Data() becomes
  // null.
  count = ReadI32(Data() + countField);
  const unsigned char* table = PlaceTable(offsetField, count, width, name);
  if (!table) count = 0;
  return table;
}

bool cVKDataBase::Refuse(const std::string& detail) {
  m_loadError = detail;
  m_pTable = nullptr;
  if (m_pBlob) m_pBlob->Close();
  m_pBlob.reset();
  return false;
}
