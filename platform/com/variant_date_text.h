// DATE to and from its text forms, shared by VarDateFromStr, VarBstrFromDate and
// VariantChangeType. The forms are the invariant ones: "M/D/YYYY", "YYYY-MM-DD", either
// followed by a time "h:mm[:ss]" with an optional AM/PM; a time alone is a time of day 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wtypes.h"

namespace com {

std::optional<DATE> dateFromText(std::string_view text);
// "M/D/YYYY", "M/D/YYYY h:mm:ss AM", or the time alone for day 0 (1899-12-30).
std::string dateToText(DATE date);

}  // namespace com
