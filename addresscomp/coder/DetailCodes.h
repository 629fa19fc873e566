// The code tables of the detail records: directionals, unit designators (own rows: no public
// list gives them codes), record types and the odd/even letters. One place for the converter,
// which turns texts into codes, and CDetailRecord, which turns codes back into texts.
#pragma once

namespace coderdata {

// The text of a code, the empty text for a code outside the table.
const char* DirectionalText(unsigned code);
const char* UnitDesignatorText(unsigned code);
// The code of a text, -1 when the text is not in the table (the empty text is code 0).
int DirectionalCode(const char* text);
int UnitDesignatorCode(const char* text);
int RecordTypeIndex(char letter);   // 'F' 0 ... 'E' 9, -1 for another letter
char RecordTypeLetter(int index);   // '?' outside 0..9
char OddEvenLetter(unsigned index); // " EOBBCHRG"; ' ' outside

}  // namespace coderdata
