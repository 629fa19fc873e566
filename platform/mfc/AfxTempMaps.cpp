/*
 * Keeps a separate list of cleaners for each thread and runs them in registration order, so a
 * thread empties only its own maps.
 */
#include "AfxTempMaps.h"

#include <vector>

namespace afx {
namespace {
std::vector<std::function<void()>>& cleaners() {
  static thread_local std::vector<std::function<void()>> list;
  return list;
}
}  // namespace

void addTemporaryCleaner(std::function<void()> cleaner) { cleaners().push_back(std::move(cleaner)); }

void deleteTemporaryObjects() {
  for (auto& cleaner : cleaners()) cleaner();
}

}  // namespace afx
