// cCaseProcessor (see cCaseProcessor.h).
#include "cCaseProcessor.h"

#include <cstring>

#include "AddressConfig.h"
#include "AddressTables.h"
#include "cCharTables.h"

using namespace proclib;

cCaseProcessor::cCaseProcessor(const char* dataFolder) {
  char path[kAddressConfigPathSize];
  bool hasFile = FormAddressConfigPath(dataFolder, "duZari.cfg", path);
  m_casingTable = std::make_unique<cLookup>(kCasingRows, hasFile ? path : nullptr, "Casing", true);
  m_ownTables = std::make_unique<cCharTables>();
  SetCharTables(m_ownTables.get());
}

cCaseProcessor::~cCaseProcessor() = default;

void cCaseProcessor::SetCharTables(cCharTables* tables) {
  cProcessor::SetCharTables(tables);
  m_casingTable->SetKeyTables(tables);
}

bool cCaseProcessor::CaseText(char* text, int size) {
  if (!text || size < 1) return false;
  // The processor's operations work in a buffer of their own size, never in the caller's.
  char work[kWorkSize];
  size_t length = strnlen(text, size_t(size) - 1);
  if (length >= sizeof work) length = sizeof work - 1;
  std::memcpy(work, text, length);
  work[length] = '\0';

  // Without character tables only a to z change: the host's locale must not decide.
  for (unsigned char* c = reinterpret_cast<unsigned char*>(work); *c; ++c)
    *c = m_pCharTables ? m_pCharTables->m_upper[*c] : (*c >= 'a' && *c <= 'z' ? static_cast<unsigned char>(*c - 32) : *c);
  MixedCase(work, 0);
  bool replaced = ReplaceWords(work, m_casingTable.get(), false, 2, true);

  // Back into the caller's buffer, whole words only.
  size_t fits = std::strlen(work);
  if (fits > size_t(size) - 1) {
    fits = size_t(size) - 1;
    while (fits > 0 && work[fits] != ' ') --fits;
    while (fits > 0 && work[fits - 1] == ' ') --fits;
  }
  std::memcpy(text, work, fits);
  text[fits] = '\0';
  return replaced;
}
