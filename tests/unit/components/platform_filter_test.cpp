// ShowOnlyTargetPlatform: on a desktop build showStandalone decides.
#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

struct PlatformCase {
  std::string name;
  // Spliced in right after the class name's closing quote, so a non-empty value must begin with
  // its own comma. An empty one leaves every flag at its default.
  std::string flags;
  bool shown;  // on this desktop build
};

class PlatformTest : public ComponentTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformTest, DesktopBuildsFollowShowStandalone) {
  load(R"({"id": "thing", "name": "Thing", "children": [{"id": "inner", "name": "Inner"}],
           "components": [{"class": "ShowOnlyTargetPlatform")" +
       GetParam().flags + "}]}");
  frames(2);
  EXPECT_EQ(obj("Thing").activeSelf(), GetParam().shown);
  // Only the object's own flag changes: a hidden parent leaves the child's activeSelf true.
  EXPECT_TRUE(obj("Inner").activeSelf());
}

// Turning the other platforms off, singly or together, still expects the object shown; only
// showStandalone false hides it.
INSTANTIATE_TEST_SUITE_P(
    Flags, PlatformTest,
    ::testing::Values(PlatformCase{"Defaults", "", true},
                      PlatformCase{"NotOnAndroid", R"(, "showAndroid": false)", true},
                      PlatformCase{"NotStandalone", R"(, "showStandalone": false)", false},
                      PlatformCase{
                          "StandaloneOnly",
                          R"(, "showAndroid": false, "showIOS": false, "showWebGL": false)", true}),
    caseName<PlatformCase>);

}  // namespace
}  // namespace pz::test
