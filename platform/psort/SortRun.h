// One run of the sort engine: the phases behind a run handle.
//
// Created -> started (input) -> input ended (output) -> destroyed. A failure of a work file
// puts the run into a failed phase in which every send fails and nothing more is retrieved, so
// no record is ever lost or repeated without the caller being told.
//
// Runs are merged while input still arrives, as in a log-structured tree: each spilled memory
// load is a run of level 0, and as soon as the newest kMergeFanIn runs share a level they are
// merged into one run of the next level. The runs on disk stay in arrival order (so equal keys
// keep it), there are never more than (kMergeFanIn - 1) per level, and a finished run holds no
// descriptor; so open files and memory stay bounded whatever the number of records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KeyColumns.h"
#include "MemoryLoad.h"
#include "RunFile.h"
#include "RunMerger.h"
#include "SortCommand.h"

class SortRun {
 public:
  // Merged at most this many runs at a time: the descriptors and 64 KB buffers a merge holds.
  static constexpr size_t kMergeFanIn = 16;

  // 0 or a PSORT_ERROR_ value.
  int start(const char* command);
  int send(const uint8_t* record, uint32_t length);
  int retrieve(const uint8_t*& record, uint32_t& length);

  // Run files now in the work folder (for the tests that watch the spilling).
  size_t runFileCount() const { return m_runs.size(); }
  size_t runsMergedDuringInput() const { return m_runsMergedDuringInput; }

 private:
  enum class Phase { kCreated, kInput, kOutput, kFailed };

  struct StoredRun {
    std::unique_ptr<RunFile> file;
    unsigned level;
  };

  bool spillMemoryLoad();
  // Merges the newest runs while kMergeFanIn of them share a level.
  bool mergeFullLevels();
  // Merges the newest `count` runs into one run of the given level, in their place.
  bool mergeNewestRuns(size_t count, unsigned level);
  bool beginOutput();
  // Merges the newest (smallest) runs until a final merge can take them all with the memory.
  bool reduceRuns();

  Phase m_phase = Phase::kCreated;
  SortCommand m_command;
  KeyColumns m_key;
  std::string m_hostFolder;
  MemoryLoad m_memory{m_key};
  std::vector<StoredRun> m_runs;  // oldest first
  size_t m_runsMergedDuringInput = 0;
  std::unique_ptr<RunMerger> m_merger;
};
