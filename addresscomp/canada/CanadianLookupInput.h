// The inputs of the street and postal-code lookups made ready. The data folder as the lookups
// open its container: the folder with '\' made '/', a '/' added unless it ends in one, then
// "vkCanada3.db". An empty folder names no data, and a folder of more than 260 characters is
// refused rather than cut.
#pragma once

#include <string>

enum { kLongestDataFolder = 260 };

// False (and no path) for an empty or too long folder.
bool CanadianDataFolder(const char* folder, std::string* folderWithSlash);

// A postal code as the lookups search it: upper case, letters and digits only (at most 20
// characters read); false unless that leaves exactly six.
bool CleanPostalCode(const char* postalCode, char* out7);
