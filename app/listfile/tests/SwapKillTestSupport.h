// Runs killed in the middle of a swap of a list's files, and the list as the next open finds it:
// a forked child does the run and is killed (SIGKILL: nothing of it runs after) where its swap
// reaches a step; then the parent opens the list as the program does, and Python's dbfread
// reads every record and memo text of it.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "FileObject.h"
#include "ListSwapJournal.h"
#include "ListTestFolder.h"
#include "ListWarning.h"

namespace swapkill {

// Runs `run` in a forked child that is killed before step `step` of its swap (the journal's
// step count: with step == the number of renames, after the last one, before the journal
// goes). True when it was killed there; false when the run ended without reaching the step.
inline bool KilledBeforeStep(size_t step, const std::function<void()>& run) {
  fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "fork failed";
    return false;
  }
  if (child == 0) {
    ListSwapJournal::SetStepHook([step](const std::string&, size_t reached) {
      if (reached == step) raise(SIGKILL);
    });
    run();
    _exit(0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Runs `prepare`, then `run` in a forked child whose writes stop at `bytes` per file: the system
// kills it (SIGXFSZ) at the write that would pass the limit, in the middle of making its copy.
inline bool KilledWhileWriting(rlim_t bytes, const std::function<void()>& run,
                               const std::function<void()>& prepare = nullptr) {
  fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (prepare) prepare();
    signal(SIGXFSZ, SIG_DFL);
    rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    run();
    _exit(0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

// Runs `run` in a forked child: its exit status, or 128 + the signal that ended it.
inline int StatusInChild(const std::function<void()>& run) {
  fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    run();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// Removes every file of the folder (its sub-folders stay), for a run to start anew.
inline void RemoveFilesIn(const std::string& folder) {
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir))
      if (entry->d_type != DT_DIR) unlinkat(dirfd(dir), entry->d_name, 0);
    closedir(dir);
  }
}

// The warning boxes the list files show, while the object lives.
class Warnings {
 public:
  Warnings() {
    texts().clear();
    SetListWarningHandler([](const char* text, const char*) { texts() += std::string(text ? text : "") + "\n"; });
  }
  ~Warnings() { SetListWarningHandler(nullptr); }
  const std::string& Text() const { return texts(); }

 private:
  static std::string& texts() {
    static std::string all;
    return all;
  }
};

// Opens the list as the program does and closes it again; the warnings it gave (empty when
// none), or a text saying it did not open.
inline std::string OpenAndClose(const std::string& path) {
  Warnings warnings;
  FileObject list;
  if (!list.Open(path.c_str())) return warnings.Text() + "(the list did not open)";
  list.Close();
  return warnings.Text();
}

// What a sweep of kills before every step of a run's swap gives: each kill's next open of the
// list says `report`, and the list as it then is is judged by `afterOpen`.
struct Sweep {
  std::function<void()> fresh;  // makes the files anew before each run
  std::function<void()> run;    // the run, done in a forked child
  std::string listPath;         // opened after each kill
  std::function<void(const std::string& report)> afterOpen;
};

// Kills the run before step 0, 1, ... of its swap in turn until a run ends without reaching
// the step; answers that step (the number of places it can be stopped at). Each kill's trace
// names the step.
inline size_t SweepKills(const Sweep& sweep) {
  for (size_t step = 0;; ++step) {
    SCOPED_TRACE("killed before step " + std::to_string(step));
    sweep.fresh();
    if (!KilledBeforeStep(step, sweep.run)) return step;
    sweep.afterOpen(OpenAndClose(sweep.listPath));
    if (step > 100) {
      ADD_FAILURE() << "the run never ends";
      return step;
    }
  }
}

// The table's field names, then every record with its deleted mark and its values, memo texts
// included, as dbfread reads them; dbfread's complaint when it cannot read the table or its memo file.
inline std::string TableDump(const std::string& path) {
  if (std::system("/usr/bin/python3 -c 'import dbfread' 2>/dev/null") != 0) {
    ADD_FAILURE() << "/usr/bin/python3 cannot import dbfread: install python3-dbfread";
    return "";
  }
  const char script[] =
      "import sys, dbfread\n"
      "table = dbfread.DBF(sys.argv[1], encoding=\"cp1252\", load=True)\n"
      "print([field.name for field in table.fields], len(table.records), len(table.deleted))\n"
      "for mark, records in ((\"R\", table.records), (\"D\", table.deleted)):\n"
      "    for record in records:\n"
      "        print(mark, repr(list(record.values())))\n";
  return outputOf("/usr/bin/python3 -c '" + std::string(script) + "' '" + path + "' 2>&1");
}

inline bool SaysCompleted(const std::string& report) { return report.find("has now been completed") != std::string::npos; }
inline bool SaysUndone(const std::string& report) { return report.find("has been undone") != std::string::npos; }

}  // namespace swapkill
