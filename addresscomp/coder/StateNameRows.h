// The state-name table: lower-case names and codes of the US states, district, territories,
// freely associated and military "states", and of the Canadian provinces and territories, each
// with the index of its place's code row (its canonical row); an empty row ends it. Generated
// at build time (make_state_rows.js) from the pinned npm package states-us, tables/ and the
// Canadian province rows.
#pragma once

struct StateNameRow {
  const char* name;
  int canonical;
};

extern const StateNameRow kStateNameRows[];  // kStateNameRowCount rows, then {"", -1}
extern const int kStateNameRowCount;

// "CODE,NAME" of every US place of the table (capitals), null-terminated.
extern const char* const kUsStateRows[];
