// The key text helpers: names and address parts turned into fixed, comparable key pieces.
#pragma once

#include <cstddef>
#include <cstdint>

// The text (its first 259 characters) trimmed, without punctuation, its words run together.
// Output holds outputSize bytes: at most outputSize - 1 characters go into it, always followed
// by a terminating zero, so a caller's buffer never needs zero-filling first. Answers the
// number of characters written.
size_t StripBlanks(const char* text, char* output, size_t outputSize);

// Pads text with '0' up to length or cuts it there, then lowers it in place; text holds at
// least length + 1 bytes.
void PadZerosLower(char* text, int16_t length);

// The five-character key of a text: whole under five characters, else its first three and last
// two, padded with zeros and lowered. output holds at least 6 bytes.
void MakeFiveCharKey(const char* text, char* output);
