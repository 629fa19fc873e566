// Whether the change-of-address processing acknowledgement form is due again: when the
// acknowledgement date kept in the profile is missing, or 351 days or more have passed since.
//
// The date is the profile's month/day/year text ("1/15/2013 10:30:00"); a text that does not
// make a calendar date (no year, month 13, day 32) counts as due, so the form is shown rather
// than skipped on a date nobody can read. Here the stored text and the current local time are
// given; reading the profile value belongs to the application object.
#pragma once

#include "windows.h"

bool IsNcoaAcknowledgementDue(LPCSTR storedDate, const SYSTEMTIME& now);
