/*
 * Ties output fields to data-file fields by name, using rules loaded anew on each call, and then
 * rebuilds the file's field map. Both public matchers share one loop, where a null dialog means
 * that nothing is shown.
 */
#include "MainDBFFormat.h"

#include <vector>

#include "AutoMatchRules.h"
#include "FieldList.h"
#include "FileObject.h"
#include "afxwin.h"

// The base gets the address of m_formatList before that member is constructed, so the list is
// filled only in the body.
MainDBFFormat::MainDBFFormat(FileObject& file)
    : dBaseFormatObject(&file, &m_formatList), m_file(file), m_pFieldList(file.GetFieldList()) {
  m_formatList.Build(m_pFieldList);
}

MainDBFFormat::~MainDBFFormat() = default;

bool MainDBFFormat::AutoMatch(int32_t) { return Match(nullptr, 0); }

bool MainDBFFormat::AutoMatchAndShow(CWnd* dialog, int32_t pageCode) { return Match(dialog, pageCode); }

bool MainDBFFormat::LoadFormatFile(CWnd* parent) {
  SetModified(false);
  return FormatOptionObject2::LoadFormatFile(parent);
}

bool MainDBFFormat::Match(CWnd* dialog, int32_t pageCode) {
  std::vector<AutoMatchRule> rules;
  if (!AutoMatchRules::Load(rules)) {
    AfxMessageBox("Could not open VTAUTO.INI file!", MB_OK);
    return true;
  }
  if (rules.empty()) return true;
  const int16_t count = m_file.GetFieldCount();
  for (int16_t k = 0; k < count; ++k) {
    const char* name = m_file.GetFieldName(k);
    if (!name) continue;
    const AutoMatchRule* rule = nullptr;
    for (const AutoMatchRule& candidate : rules) {
      if (!candidate.value[0]) break;  // an empty value ends the scan
      if (_stricmp(candidate.value, name) == 0) {
        rule = &candidate;
        break;
      }
    }
    if (!rule) continue;
    FormatObject* entry = m_formatList.FindByControlId(m_formatList.GetControlIdOf(rule->id));
    // An entry that is already mapped keeps its tie, so matching again does not override earlier
    // choices.
    if (!entry || entry->GetField()->IsMapped()) continue;
    const int32_t offset = m_file.FieldOffset(k);
    // A data field whose offset is already tied elsewhere is passed over; -1 means the second
    // search found no tie.
    if (FindEntryTiedAt(offset, entry->GetControlId()) || FindListFieldTiedAt(offset, rule->id) != -1) continue;
    TieQuietly(*entry, k);
    if (dialog) {
      SetFormatName(dialog, k, entry->GetField()->GetName());
      ShowFieldInControl(dialog, pageCode, *entry, true);
    }
  }
  m_file.BuildFieldMap();
  return true;
}
