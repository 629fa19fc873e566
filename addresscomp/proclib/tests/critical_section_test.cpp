// cCriticalSection: one thread at a time between Enter and Leave.
#include "cCriticalSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

using namespace proclib;

namespace {

// Eight threads enter 1000 times each. The counters are plain variables, guarded only by the
// section; a second thread inside at the same time could raise mostInside to 2 or run the load
// twice.
TEST(cCriticalSection, GuardsAOneTimeLoad) {
  cCriticalSection section;
  int loads = 0;
  bool loaded = false;
  int inside = 0, mostInside = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) {
        section.Enter();
        mostInside = std::max(mostInside, ++inside);
        if (!loaded) {
          ++loads;
          loaded = true;
        }
        --inside;
        section.Leave();
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(mostInside, 1);
}

}  // namespace
