// The services' part of a changed list: once the list files find that an opened list's record
// count differs from its stamp, the results the job store keeps for that list no longer
// describe it, and they go. The program installs this at start-up, before any list opens.
#pragma once

class FileObject;

// Hooks ResetListResults into the list files.
void InstallListResultsReset();
// Removes the list's stored service results (its job record and settings stay).
void ResetListResults(FileObject& list);
