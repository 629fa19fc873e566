// The journal of a run that puts new files in a list's place (a restructure, a pack, added
// fields, a conversion or an export to a table): a small file beside the list, "<list>.SWJ",
// that names the run's process, the files it made and every rename of its swap in order. It
// exists from the moment the run makes its first file until its swap is done or undone, so a
// run that dies at any point leaves the journal behind, and the next open of the list (or of
// its name, when the list itself is missing) reads it:
// - a journal of a run that made its files but never began to swap: its files are removed;
// - a journal of a swap that stopped half-way: the swap is completed when every file the run
//   made is still whole (the size it had when the swap began), else it is undone; the opener is
//   told which.
// A journal of a process that still runs is never touched: that run is not over.
//
// The steps are renames without replacement ("move"), renames over a file whose earlier bytes
// another name keeps ("replace", the keeper named), and second names ("link"). Which steps are
// done needs no record of its own: a move or replace is done once its source is gone, a link
// once its second name exists, and a step is done only when every step before it is.
//
// Paths are the program's, as the run gives them. The journal is written whole or not at all
// (through a temporary file renamed into place), after the run's new files are flushed.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ListSwapStep {
  enum class Kind { Move, Replace, Link };
  Kind kind = Kind::Move;
  std::string from, to;
  std::string keeper;  // Replace: the name that keeps the bytes `to` had (empty: `to` was new)
};

struct ListSwapPlan {
  std::string run;                    // the run's name as the user knows it: "restructure", ...
  std::vector<ListSwapStep> steps;    // in the order they are made
  std::vector<std::string> newFiles;  // made by the run: moved in when completed, removed when undone
  std::vector<std::string> discards;  // removed once every step is done (older files set aside)
};

class ListSwapJournal {
 public:
  // The journal's name beside a list.
  static std::string PathOf(const std::string& listPath);

  // Notes the files a run is about to make beside the list, before it makes them, so that they
  // go when the run dies. A dead run's journal is dealt with first; false, with the reason,
  // when a running process holds a journal of this list or the journal cannot be written.
  static bool NoteNewFiles(const std::string& listPath, const std::string& run,
                           const std::vector<std::string>& newFiles, std::string& error);
  // The swap is about to begin: flushes the new files and writes every step. False, with the
  // reason, when the journal cannot be written (the run then must not begin its renames).
  static bool Begin(const std::string& listPath, const ListSwapPlan& plan, std::string& error);
  // The swap was undone in the run's own process: the journal goes back to naming only the new
  // files, which the run is about to remove.
  static void Rewind(const std::string& listPath, const ListSwapPlan& plan);
  // The run is over (swapped, undone, or never swapping): removes the journal.
  static void End(const std::string& listPath);

  // Begins the journal, makes every step of the plan (calling Reached before each), removes the
  // discards and ends the journal. A step that fails has the steps before it undone; false then,
  // with the reason (the new files stay where the run made them, for the run to remove).
  static bool Run(const std::string& listPath, const ListSwapPlan& plan, std::string& error);
  // The plan that sets an older table and its memo file aside (either may be missing; the memo
  // file only when a new one takes its name), moves a new table and its memo file (empty when
  // none) into their names, and then removes the older pair: a kill at any step leaves the
  // target whole, old or new, never the one with the other's memo file.
  static ListSwapPlan ReplacePairPlan(const std::string& run, const std::string& target, const std::string& targetMemo,
                                      const std::string& newTable, const std::string& newMemo);

  // Called by a run before step `step` of its plan and, with step == steps.size(), before it
  // removes the journal. Does nothing unless a hook is set: the place where a test stops a run.
  static void Reached(const std::string& run, size_t step);
  using StepHook = std::function<void(const std::string& run, size_t step)>;
  static void SetStepHook(StepHook hook);

  // Reads a journal left beside the list by a process that no longer runs and ends its run as
  // the header says. True when one was found; `report` then says, for the user, what was done
  // (empty when only the files of a run that never swapped were removed).
  static bool Recover(const std::string& listPath, std::string& report);
};
