// DecodeMatchRecord: the current record of an address table of the Canadian data, decoded into
// the one CanadianMatchRecord that every search collects.
//
// The Record Type Code (field 0) names the table whose catalogue field list describes the
// record ('1' to '5', 'A' to 'F'); each field goes to the match-record field of the same name
// (the catalogue's spellings "Lockbox", "Type Desc" and "Accent Indicator" name the same fields
// as "Lock Box", "Type Description" and "Accent Ind"), copied within that field's width. Any
// other code, or a record that cannot be read, leaves the match record empty.
#pragma once

#include "CanadianRecords.h"
#include "cDataTable.h"

void DecodeMatchRecord(CanadianMatchRecord* match, cDataTable& table);

// The catalogue name of the table of a Record Type Code, or null.
const char* MatchTableName(char recordTypeCode);
