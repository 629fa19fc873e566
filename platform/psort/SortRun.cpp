/*
 * Collects records in memory, spills full loads as sorted run files and merges those with the
 * remaining memory on output. start must succeed first; a send of length 0 then switches from
 * input to output, where retrieve pulls from the merger. Ties go to the earlier source, so m_runs
 * must stay oldest first and a merged run must stand where its inputs stood. A failed spill or
 * merge leads to kFailed, which no method leaves.
 */
#include "SortRun.h"

#include <sys/stat.h>

#include "psort.h"
#include "winpath.h"

int SortRun::start(const char* command) {
  if (m_phase != Phase::kCreated) return PSORT_ERROR_STATE;
  if (!SortCommand::parse(command, m_command, nullptr)) return PSORT_ERROR_COMMAND;
  m_hostFolder = m_command.workFolder.empty() ? std::string(".") : win32::hostPath(m_command.workFolder.c_str());
  struct stat folder;
  if (stat(m_hostFolder.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return PSORT_ERROR_FOLDER;
  m_key.first = m_command.keyFirst;
  m_key.last = m_command.keyLast;
  m_phase = Phase::kInput;
  return 0;
}

int SortRun::send(const uint8_t* record, uint32_t length) {
  if (m_phase != Phase::kInput) return m_phase == Phase::kFailed ? PSORT_ERROR_IO : PSORT_ERROR_STATE;
  if (length == 0) {
    if (!beginOutput()) {
      m_phase = Phase::kFailed;
      return PSORT_ERROR_IO;
    }
    m_phase = Phase::kOutput;
    return 0;
  }
  if (!record) return PSORT_ERROR_STATE;
  // An empty load is never spilled, so a record larger than the whole memory option is still
  // taken, alone, and goes to disk when the next record arrives.
  if (!m_memory.empty() &&
      m_memory.accountedBytes() + length + MemoryLoad::kEntryBytes > m_command.memoryBytes &&
      !spillMemoryLoad()) {
    m_phase = Phase::kFailed;
    return PSORT_ERROR_IO;
  }
  m_memory.add(record, length);
  return 0;
}

bool SortRun::spillMemoryLoad() {
  m_memory.sort();
  std::unique_ptr<RunFile> run = RunFile::create(m_hostFolder);
  if (!run) return false;
  const uint8_t* record;
  uint32_t length;
  while (m_memory.next(record, length) == RecordSource::kRecord)
    if (!run->append(record, length)) return false;
  if (!run->finishWriting()) return false;
  m_runs.push_back({std::move(run), 0});
  m_memory.clear();
  return mergeFullLevels();
}

bool SortRun::mergeFullLevels() {
  // Loops because one merge can complete the next level: the 16th run of level 0 makes a run of
  // level 1, which may itself be the 16th there.
  while (m_runs.size() >= kMergeFanIn) {
    size_t first = m_runs.size() - kMergeFanIn;
    unsigned level = m_runs.back().level;
    if (m_runs[first].level != level) return true;  // levels only fall towards the newest
    if (!mergeNewestRuns(kMergeFanIn, level + 1)) return false;
    m_runsMergedDuringInput += kMergeFanIn;
  }
  return true;
}

bool SortRun::mergeNewestRuns(size_t count, unsigned level) {
  size_t first = m_runs.size() - count;
  std::vector<RecordSource*> group;
  for (size_t i = first; i < m_runs.size(); ++i) group.push_back(m_runs[i].file.get());
  std::unique_ptr<RunFile> run = RunFile::create(m_hostFolder);
  if (!run) return false;
  RunMerger merger(std::move(group), m_key);
  const uint8_t* record;
  uint32_t length;
  RecordSource::Result result;
  while ((result = merger.next(record, length)) == RecordSource::kRecord)
    if (!run->append(record, length)) return false;
  if (result == RecordSource::kFailed || !run->finishWriting()) return false;
  // Only after the new run is completely written are its inputs dropped; the merger still points
  // at them but is not read again.
  m_runs.resize(first);  // removes the merged files
  m_runs.push_back({std::move(run), level});
  return true;
}

bool SortRun::reduceRuns() {
  size_t memorySources = m_memory.empty() ? 0 : 1;
  while (m_runs.size() + memorySources > kMergeFanIn) {
    size_t excess = m_runs.size() + memorySources - kMergeFanIn;
    // Merging count runs removes count - 1 of them, hence excess + 1. With 20 runs and records in
    // memory the excess is 5, so 6 runs become one, leaving 15 runs plus memory, exactly 16
    // sources.
    size_t count = excess + 1 < kMergeFanIn ? excess + 1 : kMergeFanIn;
    if (!mergeNewestRuns(count, m_runs[m_runs.size() - count].level + 1)) return false;
  }
  return true;
}

bool SortRun::beginOutput() {
  m_memory.sort();
  if (!reduceRuns()) return false;
  std::vector<RecordSource*> sources;
  for (auto& run : m_runs) sources.push_back(run.file.get());
  // The records still in memory arrived last, so they come last among equal keys.
  sources.push_back(&m_memory);
  m_merger.reset(new RunMerger(std::move(sources), m_key));
  return true;
}

int SortRun::retrieve(const uint8_t*& record, uint32_t& length) {
  // Cleared before the phase check, so a refused call also leaves no record behind.
  length = 0;
  record = nullptr;
  if (m_phase != Phase::kOutput) return m_phase == Phase::kFailed ? PSORT_ERROR_IO : PSORT_ERROR_STATE;
  RecordSource::Result result = m_merger->next(record, length);
  if (result == RecordSource::kFailed) {
    m_phase = Phase::kFailed;
    length = 0;
    record = nullptr;
    return PSORT_ERROR_IO;
  }
  if (result == RecordSource::kEnd) length = 0;
  return 0;
}
