// Whether the change-of-address processing acknowledgement form is due again: when the
// acknowledgement date kept in the profile is missing, or 351 days or more have passed since.
//
// The date is the profile's month/day/year text ("1/15/2013 10:30:00"); a text that does not
// make a calendar date (no year, month 13, day 32) counts as due, so the form is shown rather
// than skipped on a date nobody can read.
#pragma once

#include "windows.h"

// The profile section and value that hold the date of the last acknowledgement.
extern const char kNcoaProfileSection[];
extern const char kNcoaAcknowledgementDate[];

// Reads the application profile and the local clock; with no application object the date is
// missing, so the form is due.
bool IsNcoaAcknowledgementDue();

bool IsNcoaAcknowledgementDue(LPCSTR storedDate, const SYSTEMTIME& now);
