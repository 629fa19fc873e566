/*
 * Loads the address check's flags from the list's settings file into memory, where they are looked
 * up by record number. LoadErrorFlags has ReadStream do the reading and turns its three outcomes
 * into true or false, with a message box only for a list of another size. The members are replaced
 * only once the counts have passed their checks and the flag bytes have been read.
 */
#include "CassErrorFlags.h"

#include <vector>

#include "FileObject.h"
#include "ParameterObject.h"
#include "StorageException.h"
#include "afxwin.h"

CassErrorFlags::CassErrorFlags(FileObject* list) : m_pList(list) {
  int32_t records = list ? list->GetRecordCount() : 0;
  m_flags.assign(static_cast<size_t>(records > 0 ? records : 0), ' ');
}

char CassErrorFlags::GetFlag(int32_t record) const {
  if (record < 0 || static_cast<size_t>(record) >= m_flags.size()) return ' ';
  return m_flags[static_cast<size_t>(record)];
}

bool CassErrorFlags::LoadErrorFlags() {
  Reading reading = ReadStream();
  if (reading == Reading::OtherList) AfxMessageBox("Invalid List", MB_OK | MB_ICONEXCLAMATION);
  return reading == Reading::Loaded;
}

// The stream is read whole before anything of it is taken: its counts must be those of this
// list, the flagged count within the record count, and the flags all there.
CassErrorFlags::Reading CassErrorFlags::ReadStream() {
  // The parameters belong to the list; a list without them, or with the file closed, counts as
  // having no flags.
  ParameterObject* settings = m_pList ? m_pList->GetParameters() : nullptr;
  if (settings == nullptr || !settings->IsOpen()) return Reading::Missing;
  bool inStorage = false, inStream = false;
  Reading reading = Reading::Missing;
  try {
    if (!settings->HasSubStorage(kSubStorage) || !settings->OpenSubStorage(kSubStorage)) return Reading::Missing;
    inStorage = true;
    if (settings->OpenStream(kStream)) {
      inStream = true;
      uint32_t size = settings->GetContainer().GetStreamSize();
      int32_t counts[2] = {};
      if (size >= sizeof counts && settings->Read(counts, sizeof counts)) {
        const int32_t flagged = counts[0], records = counts[1];
        if (records != m_pList->GetRecordCount()) {
          // Kept apart from Missing, because the user is told about this case only.
          reading = Reading::OtherList;
        } else if (flagged >= 0 && flagged <= records && size - sizeof counts >= static_cast<uint32_t>(records)) {
          std::vector<char> flags(static_cast<size_t>(records));
          if (records == 0 || settings->Read(flags.data(), static_cast<uint32_t>(records))) {
            m_flags.assign(flags.begin(), flags.end());
            m_nFlagged = flagged;
            reading = Reading::Loaded;
          }
        }
      }
      // Cleared before the close, so that a close that throws is not tried again in the handler;
      // inStorage below works the same way.
      inStream = false;
      settings->CloseStream();
    }
    inStorage = false;
    settings->CloseSubStorage();
  } catch (const StorageException&) {
    try {
      if (inStream) settings->CloseStream();
      if (inStorage) settings->CloseSubStorage();
    } catch (const StorageException&) {
    }
    return Reading::Missing;
  }
  return reading;
}
