// One run of the sort engine: the phases behind a run handle.
//
// Created -> started (input) -> input ended (output) -> destroyed. A failure of a work file
// puts the run into a failed phase in which every send fails and nothing more is retrieved, so
// no record is ever lost or repeated without the caller being told.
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
  // Merged at most this many runs at a time.
  static constexpr size_t kMergeFanIn = 64;

  // 0 or a PSORT_ERROR_ value.
  int start(const char* command);
  int send(const uint8_t* record, uint32_t length);
  int retrieve(const uint8_t*& record, uint32_t& length);

  // Run files now in the work folder (for the tests that watch the spilling).
  size_t runFileCount() const { return m_runs.size(); }

 private:
  enum class Phase { kCreated, kInput, kOutput, kFailed };

  bool spillMemoryLoad();
  bool beginOutput();
  // Merges consecutive groups of runs into single runs until a final merge can take them all.
  bool reduceRuns();

  Phase m_phase = Phase::kCreated;
  SortCommand m_command;
  KeyColumns m_key;
  std::string m_hostFolder;
  MemoryLoad m_memory{m_key};
  std::vector<std::unique_ptr<RunFile>> m_runs;
  std::unique_ptr<RunMerger> m_merger;
};
