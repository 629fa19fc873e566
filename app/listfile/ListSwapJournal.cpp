#include "ListSwapJournal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "file_atomic.h"
#include "windows.h"
#include "winpath.h"

namespace {

constexpr const char kHeading[] = "Vantrel list swap journal 1";
constexpr const char kJournalSuffix[] = ".SWJ";
constexpr long long kSizeUnknown = -1;  // a file still being made

ListSwapJournal::StepHook& Hook() {
  static ListSwapJournal::StepHook hook;
  return hook;
}

// A path on one line of the journal: '%', tab and line ends escaped.
std::string Escaped(const std::string& path) {
  std::string text;
  for (char c : path) {
    if (c == '%' || c == '\t' || c == '\n' || c == '\r') {
      static const char kHex[] = "0123456789ABCDEF";
      text += '%';
      text += kHex[(static_cast<unsigned char>(c) >> 4) & 15];
      text += kHex[static_cast<unsigned char>(c) & 15];
    } else {
      text += c;
    }
  }
  return text;
}

std::string Unescaped(const std::string& text) {
  std::string path;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      path += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      path += text[i];
    }
  }
  return path;
}

std::vector<std::string> FieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

long long SizeOf(const std::string& path) {
  struct stat info {};
  const std::string host = win32::hostPath(path.c_str());
  if (host.empty() || ::lstat(host.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return kSizeUnknown;
  return static_cast<long long>(info.st_size);
}

// Flushes a finished file, so that the journal never names bytes a crash could take back.
bool Flush(const std::string& path) {
  const std::string host = win32::hostPath(path.c_str());
  const int fd = host.empty() ? -1 : ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0;
  ::close(fd);
  return flushed;
}

bool ProcessRuns(long pid) {
  if (pid <= 0) return false;
  if (pid == static_cast<long>(::getpid())) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

const char* KindName(ListSwapStep::Kind kind) {
  switch (kind) {
    case ListSwapStep::Kind::Replace: return "replace";
    case ListSwapStep::Kind::Link: return "link";
    default: return "move";
  }
}

struct NewFile {
  std::string path;
  long long size = kSizeUnknown;
};

struct Journal {
  long pid = 0;
  ListSwapPlan plan;
  std::vector<NewFile> files;
};

std::string TextOf(const Journal& journal) {
  std::ostringstream text;
  text << kHeading << "\nprocess\t" << journal.pid << "\nrun\t" << Escaped(journal.plan.run) << '\n';
  for (const NewFile& file : journal.files) text << "new\t" << Escaped(file.path) << '\t' << file.size << '\n';
  for (const ListSwapStep& step : journal.plan.steps)
    text << "step\t" << KindName(step.kind) << '\t' << Escaped(step.from) << '\t' << Escaped(step.to) << '\t'
         << Escaped(step.keeper) << '\n';
  for (const std::string& discard : journal.plan.discards) text << "discard\t" << Escaped(discard) << '\n';
  text << "end\n";  // a journal without it is no journal of ours
  return text.str();
}

bool Parse(const std::string& text, Journal& journal) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kHeading) return false;
  bool ended = false;
  while (std::getline(lines, line)) {
    const std::vector<std::string> fields = FieldsOf(line);
    const std::string& tag = fields[0];
    if (tag == "end") {
      ended = true;
      break;
    }
    if (tag == "process" && fields.size() == 2) {
      journal.pid = std::strtol(fields[1].c_str(), nullptr, 10);
    } else if (tag == "run" && fields.size() == 2) {
      journal.plan.run = Unescaped(fields[1]);
    } else if (tag == "new" && fields.size() == 3) {
      journal.files.push_back({Unescaped(fields[1]), std::strtoll(fields[2].c_str(), nullptr, 10)});
    } else if (tag == "step" && fields.size() == 5) {
      ListSwapStep step;
      if (fields[1] == "move") step.kind = ListSwapStep::Kind::Move;
      else if (fields[1] == "replace") step.kind = ListSwapStep::Kind::Replace;
      else if (fields[1] == "link") step.kind = ListSwapStep::Kind::Link;
      else return false;
      step.from = Unescaped(fields[2]);
      step.to = Unescaped(fields[3]);
      step.keeper = Unescaped(fields[4]);
      journal.plan.steps.push_back(std::move(step));
    } else if (tag == "discard" && fields.size() == 2) {
      journal.plan.discards.push_back(Unescaped(fields[1]));
    } else {
      return false;
    }
  }
  return ended && journal.pid > 0;
}

bool Write(const std::string& listPath, const Journal& journal, std::string& error) {
  const std::string host = win32::hostPathForNewName(ListSwapJournal::PathOf(listPath).c_str());
  if (!host.empty() && win32::replaceFileAtomically(host, TextOf(journal))) return true;
  error = "the journal \"" + ListSwapJournal::PathOf(listPath) + "\" could not be written";
  return false;
}

enum class Found { None, Running, Unreadable, Left };

Found Read(const std::string& listPath, Journal& journal) {
  const std::string host = win32::hostPath(ListSwapJournal::PathOf(listPath).c_str());
  std::string text;
  if (host.empty() || !win32::readWholeFile(host, text)) return Found::None;
  if (!Parse(text, journal)) return Found::Unreadable;
  return ProcessRuns(journal.pid) ? Found::Running : Found::Left;
}

bool IsDone(const ListSwapStep& step) {
  if (step.kind == ListSwapStep::Kind::Link) return Exists(step.to);
  return !Exists(step.from) && Exists(step.to);
}

// Where a file the run made is now: at the target of the done step that moved it, if any.
std::string WhereNow(const std::string& path, const std::vector<ListSwapStep>& steps, size_t done) {
  std::string where = path;
  for (size_t i = 0; i < done; ++i)
    if (steps[i].kind != ListSwapStep::Kind::Link && steps[i].from == where) where = steps[i].to;
  return where;
}

bool Perform(const ListSwapStep& step) {
  switch (step.kind) {
    case ListSwapStep::Kind::Move: return ::MoveFileA(step.from.c_str(), step.to.c_str()) != FALSE;
    case ListSwapStep::Kind::Replace:
      return ::MoveFileExA(step.from.c_str(), step.to.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
    case ListSwapStep::Kind::Link: {
      const std::string from = win32::hostPath(step.from.c_str());
      const std::string to = win32::hostPathForNewName(step.to.c_str());
      if (!from.empty() && !to.empty() && ::link(from.c_str(), to.c_str()) == 0) return true;
      return ::CopyFileA(step.from.c_str(), step.to.c_str(), TRUE) != FALSE;
    }
  }
  return false;
}

// Puts back what a done step changed. A replaced file gets the bytes its keeper holds.
bool Reverse(const ListSwapStep& step) {
  switch (step.kind) {
    case ListSwapStep::Kind::Move: return ::MoveFileA(step.to.c_str(), step.from.c_str()) != FALSE;
    case ListSwapStep::Kind::Link: return ::DeleteFileA(step.to.c_str()) != FALSE;
    case ListSwapStep::Kind::Replace: {
      if (step.keeper.empty()) return ::DeleteFileA(step.to.c_str()) != FALSE;
      // A name of this process's own: nothing of anyone else's is in the way or removed.
      const std::string again = step.to + ".restore~" + std::to_string(::getpid());
      ::DeleteFileA(again.c_str());
      if (!Perform({ListSwapStep::Kind::Link, step.keeper, again, ""})) return false;
      if (::MoveFileExA(again.c_str(), step.to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
      ::DeleteFileA(again.c_str());
      return false;
    }
  }
  return false;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string Stopped(const Journal& journal, const std::string& listPath) {
  return "The " + journal.plan.run + " of " + Quoted(listPath) + " was stopped before it ended";
}

}  // namespace

std::string ListSwapJournal::PathOf(const std::string& listPath) { return listPath + kJournalSuffix; }

bool ListSwapJournal::NoteNewFiles(const std::string& listPath, const std::string& run,
                                   const std::vector<std::string>& newFiles, std::string& error) {
  std::string report;
  Recover(listPath, report);
  Journal earlier;
  if (Read(listPath, earlier) == Found::Running) {
    error = earlier.pid == static_cast<long>(::getpid())
                ? "an earlier run could not put the list's files back; the journal " + Quoted(PathOf(listPath)) +
                      " names where they are"
                : "another run (process " + std::to_string(earlier.pid) + ") is replacing the list's files";
    return false;
  }
  Journal journal;
  journal.pid = static_cast<long>(::getpid());
  journal.plan.run = run;
  for (const std::string& path : newFiles) journal.files.push_back({path, kSizeUnknown});
  return Write(listPath, journal, error);
}

bool ListSwapJournal::Begin(const std::string& listPath, const ListSwapPlan& plan, std::string& error) {
  Journal journal;
  journal.pid = static_cast<long>(::getpid());
  journal.plan = plan;
  for (const std::string& path : plan.newFiles) {
    const long long size = SizeOf(path);
    if (size == kSizeUnknown || !Flush(path)) {
      error = "the new file " + Quoted(path) + " could not be read back";
      return false;
    }
    journal.files.push_back({path, size});
  }
  return Write(listPath, journal, error);
}

void ListSwapJournal::Rewind(const std::string& listPath, const ListSwapPlan& plan) {
  Journal made;
  made.pid = static_cast<long>(::getpid());
  made.plan.run = plan.run;
  for (const std::string& path : plan.newFiles) made.files.push_back({path, kSizeUnknown});
  std::string unwritten;
  if (!Write(listPath, made, unwritten)) End(listPath);  // the run removes its files right away
}

void ListSwapJournal::End(const std::string& listPath) { ::DeleteFileA(PathOf(listPath).c_str()); }

bool ListSwapJournal::Run(const std::string& listPath, const ListSwapPlan& plan, std::string& error) {
  // What is set aside would have been written over: a folder or a read-only file stays.
  for (const ListSwapStep& step : plan.steps) {
    if (std::find(plan.newFiles.begin(), plan.newFiles.end(), step.from) != plan.newFiles.end()) continue;
    const DWORD attributes = ::GetFileAttributesA(step.from.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) {
      error = Quoted(step.from) + " cannot be replaced";
      return false;
    }
  }
  if (!Begin(listPath, plan, error)) return false;
  for (size_t done = 0; done < plan.steps.size(); ++done) {
    Reached(plan.run, done);
    if (Perform(plan.steps[done])) continue;
    error = Quoted(plan.steps[done].from) + " could not be renamed to " + Quoted(plan.steps[done].to);
    for (size_t k = done; k-- > 0;) {
      if (Reverse(plan.steps[k])) continue;
      // The journal stays: the next open puts the files where they belong.
      error += "; " + Quoted(plan.steps[k].to) + " could not be put back as " + Quoted(plan.steps[k].from);
      return false;
    }
    Rewind(listPath, plan);
    return false;
  }
  Reached(plan.run, plan.steps.size());
  for (const std::string& discard : plan.discards) ::DeleteFileA(discard.c_str());
  End(listPath);
  return true;
}

ListSwapPlan ListSwapJournal::ReplacePairPlan(const std::string& run, const std::string& target,
                                              const std::string& targetMemo, const std::string& newTable,
                                              const std::string& newMemo) {
  ListSwapPlan plan;
  plan.run = run;
  const std::string aside = "~" + std::to_string(::getpid()) + ".OLD";
  // An older memo file goes aside only to make room: a new table without one leaves it be.
  for (const std::string& older : {target, newMemo.empty() ? std::string() : targetMemo}) {
    if (older.empty() || !Exists(older)) continue;
    plan.steps.push_back({ListSwapStep::Kind::Move, older, older + aside, ""});
    plan.discards.push_back(older + aside);
  }
  plan.steps.push_back({ListSwapStep::Kind::Move, newTable, target, ""});
  plan.newFiles.push_back(newTable);
  if (!newMemo.empty()) {
    plan.steps.push_back({ListSwapStep::Kind::Move, newMemo, targetMemo, ""});
    plan.newFiles.push_back(newMemo);
  }
  return plan;
}

void ListSwapJournal::Reached(const std::string& run, size_t step) {
  if (Hook()) Hook()(run, step);
}

void ListSwapJournal::SetStepHook(StepHook hook) { Hook() = std::move(hook); }

bool ListSwapJournal::Recover(const std::string& listPath, std::string& report) {
  report.clear();
  Journal journal;
  switch (Read(listPath, journal)) {
    case Found::None:
    case Found::Running: return false;
    case Found::Unreadable:
      report = "The file " + Quoted(PathOf(listPath)) +
               " beside the list is no journal this program can read; it was left as it is.";
      return true;
    case Found::Left: break;
  }
  const std::vector<ListSwapStep>& steps = journal.plan.steps;
  if (steps.empty()) {
    // The run never began its swap: the list is as it was, and what the run made goes.
    for (const NewFile& file : journal.files) ::DeleteFileA(file.path.c_str());
    End(listPath);
    return true;
  }
  size_t done = steps.size();
  while (done > 0 && !IsDone(steps[done - 1])) --done;
  bool whole = true;
  for (const NewFile& file : journal.files) whole = whole && SizeOf(WhereNow(file.path, steps, done)) == file.size;

  if (whole) {
    size_t next = done;
    while (next < steps.size() && Perform(steps[next])) ++next;
    if (next == steps.size()) {
      for (const std::string& discard : journal.plan.discards) ::DeleteFileA(discard.c_str());
      End(listPath);
      report = Stopped(journal, listPath) + ". It has now been completed: the list is as the " + journal.plan.run +
               " made it.";
      return true;
    }
    done = next;  // the step that failed is left out; the steps before it are undone below
  }
  for (size_t k = done; k-- > 0;) {
    if (Reverse(steps[k])) continue;
    report = Stopped(journal, listPath) + ", and it could be neither completed nor undone: " + Quoted(steps[k].to) +
             " could not be put back as " + Quoted(steps[k].from) + ". The journal " + Quoted(PathOf(listPath)) +
             " names every file of the run.";
    return true;
  }
  for (const NewFile& file : journal.files) ::DeleteFileA(file.path.c_str());
  End(listPath);
  report = Stopped(journal, listPath) + (whole ? " and could not be completed" : ", before its new files were whole") +
           ". It has been undone: the list is as it was before the " + journal.plan.run + ".";
  return true;
}
