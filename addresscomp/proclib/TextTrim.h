// The components' one set of trims of narrow NUL-terminated texts, in place. The right trim
// takes off trailing blanks, or with kBlanksAndControls every trailing byte from 1 to 32 (tabs,
// line ends and other control characters) too; the left trim takes off leading blanks. The right
// trims answer the index of the last character left, -1 when none is. Bytes above 127 are
// letters here, never blanks.
#pragma once

namespace proclib {

enum class TrimSet { kBlanks, kBlanksAndControls };

int TrimRight(char* text, TrimSet set = TrimSet::kBlanks);
void TrimLeft(char* text);
int TrimBoth(char* text, TrimSet set = TrimSet::kBlanks);

}  // namespace proclib
