// Ids of the consumer enhancement's strings.
#pragma once

// The options page's description of what the service appends, and its last line: without a
// telephone number set for the site, or with the number between the two parts.
#define IDS_CONSEN_DESCRIPTION 7940
#define IDS_CONSEN_MORE_ELEMENTS 7941
#define IDS_CONSEN_MORE_ELEMENTS_CALL 7942
#define IDS_CONSEN_MORE_ELEMENTS_CALL_END 7943
