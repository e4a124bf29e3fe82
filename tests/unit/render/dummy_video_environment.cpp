// Every render test runs without a display, also when started outside ctest.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class DummyVideo : public ::testing::Environment {
 public:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

[[maybe_unused]] ::testing::Environment* const kDummyVideo =
    ::testing::AddGlobalTestEnvironment(new DummyVideo);

}  // namespace
