// The text and path helper object that the options store, the dBase adapter, the services and
// the export code embed or create.
//
// It holds no data: every operation depends on its arguments only, so all of them are static
// and may be called through an embedded object or through the class. Texts are zero-terminated
// Windows-1252 bytes changed in place; the caller's buffer must hold the result. Letters are
// the ASCII letters only: bytes above 127 are never changed by the case operations.
#pragma once

#include "windows.h"

class UtilityObject {
 public:
  // Removes trailing bytes 0 to 32; returns the new length.
  static int TrimRight(char* text);
  // Removes leading blanks (byte 32 only).
  static void TrimLeft(char* text);
  // Replaces the file name's extension (from its last '.', or appends at the end) by the
  // extension in upper case; the folders and the name keep their case.
  static void ReplaceExtensionUpper(char* text, const char* extension);
  // Cuts the path at a '.' among its last six characters, if any, and appends the extension.
  static char* SetExtension(char* path, const char* extension);
  // Replaces the first occurrence of search by replacement; 1 when replaced, 0 when absent.
  static int ReplaceFirst(const char* search, const char* replacement, char* text);
  // 1 when the text holds no lowercase letter; the length is ignored, as callers expect.
  static int HasNoLowercase(const char* text, int length);
  // 1 when the path names an existing file or folder.
  static int FileExists(const char* path);
  // The running program's folder with its trailing separator; 0 and empty on failure.
  static int GetModuleFolder(char* buffer, int bufferSize);
  // Copies source without its punctuation characters into destination.
  static void StripPunctuation(const char* source, char* destination);
  static char* ToUpper(char* text);
  static char* ToLower(char* text);
  // Copies source (at most 259 characters) into destination with every blank removed.
  static void RemoveBlanks(const char* source, char* destination);
  // Replaces every character but the last four by '*' when the text is longer than four.
  static void MaskAllButLast4(char* text);
  // A ten-digit job number without a digit 0, drawn from rand(); the caller seeds it.
  static double MakeRandomJobNumber();
};
