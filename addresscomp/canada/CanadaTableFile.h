// Records and fields of a Canadian data table (a catalogued TableDescriptor) read through a
// SubfileHandle.
//
// A kind-1 record is recordLength bytes at (n - 1) * recordLength; a kind-3 record is one line
// that starts at (n - 1) * granularity. Fields of a kind-3 record follow one another in
// catalogue order: a counted field is its length byte '0' + n and n characters, every other
// field exactly its width. A length byte below '0' or above '0' plus the field's width, or a
// field that runs past the end of its line, ends a walk: the split keeps the fields before it
// and reports the fault on the standard error stream; the single-field read fails.
#pragma once

#include <cstddef>

#include "CanadaContainer.h"
#include "CanadaTableCatalogue.h"

// 0 or -1; record number 0 reads at the current position (kind 1).
int TableReadRecord(SubfileHandle* handle, const TableDescriptor* descriptor, long recordNumber, char* buffer,
                    size_t bufferSize);
// Field `field` of a record into out (at most outSize - 1 characters); 0 or -1.
int TableGetField(const TableDescriptor* descriptor, int field, const char* record, char* out, size_t outSize);
// Fields 0 to lastField of a kind-3 record into outs[i], each at most outSize - 1 characters;
// always 0. A kind-1 descriptor leaves the buffers untouched.
int TableSplitRecord(const TableDescriptor* descriptor, const char* record, char** outs, int lastField,
                     size_t outSize);
