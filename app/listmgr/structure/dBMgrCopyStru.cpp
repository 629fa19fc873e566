/*
 * Builds one descriptor for each field of the source list and creates the target table from them
 * in the source's subtype, then closes it without adding a record.
 */
#include "dBMgrCopyStru.h"

#include <vector>

#include "FieldDescriptorRules.h"
#include "FileObject.h"
#include "windows.h"

bool dBMgrCopyStru::CopyStructure() {
  bool created = false;
  if (m_pSource && m_pSource->IsFileOpen() && !m_strTargetPath.empty()) {
    const int16_t count = m_pSource->GetFieldCount();
    // One zeroed descriptor more than there are fields: 3 fields give 4 entries, the last left
    // empty.
    std::vector<FieldDescriptor> descriptors(size_t(count) + 1, FieldDescriptor{});
    for (int16_t k = 0; k < count; ++k)
      descriptors[size_t(k)] = MakeCopiedDescriptor(m_pSource->GetFieldName(k), m_pSource->GetFieldType(k),
                                                    m_pSource->GetFieldLength(k), m_pSource->GetFieldDecimals(k));
    FileObject target;
    created = target.Create(m_strTargetPath.c_str(), descriptors.data(), count, m_pSource->GetFileSubtype()) &&
              target.Close();
  }
  if (!created) ::MessageBoxA(nullptr, "File could not be created", "Error", MB_OK | MB_ICONSTOP);
  return created;
}
