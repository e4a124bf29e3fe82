// Scenes nested absurdly deep: the load fails with one message naming the place, and never
// overflows the stack. Each runs in a child process so a crash fails the test, not the run.
#include "tests/unit/loader/loader_fixture.h"

namespace pz::test {
namespace {

std::string nestedChildren(int depth) {
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += R"({"children": [)";
    close += "]}";
  }
  return R"({"objects": [)" + open + "{}" + close + "]}";
}

std::string nestedValue(int depth) {
  return R"({"objects": [{"id": "a", "comment": )" + std::string(depth, '[') +
         std::string(depth, ']') + "}]}";
}

// Each level's object is a template instance, so the depth only shows once expanded.
std::string nestedInstances(int depth) {
  std::string templates;
  for (int i = 0; i < depth; ++i) {
    templates += (i ? ", " : "") + std::string("\"t") + std::to_string(i) + "\": {" +
                 (i + 1 < depth ? "\"children\": [{\"use\": \"t" + std::to_string(i + 1) +
                                      "\", \"id\": \"c\"}]"
                                : "") +
                 "}";
  }
  return R"({"templates": {)" + templates + R"(}, "objects": [{"use": "t0", "id": "top"}]})";
}

struct Deep {
  const char* name;
  std::string (*make)(int);
  int depth;
  const char* message;  // a regular expression the error must match
};

void PrintTo(const Deep& c, std::ostream* os) {
  *os << c.name;
}

class RefusesDeepScene : public LoaderTest, public testing::WithParamInterface<Deep> {};

TEST_P(RefusesDeepScene, FailsWithAMessageInsteadOfCrashing) {
  const std::string text = GetParam().make(GetParam().depth);
  EXPECT_EXIT(
      {
        SceneLoadResult r = load(text);
        std::fprintf(stderr, "error: %s\n", r.error.c_str());
        std::_Exit(r.world ? 1 : 0);
      },
      testing::ExitedWithCode(0), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Depth, RefusesDeepScene,
    testing::Values(
        Deep{"HundredThousandChildren", nestedChildren, 100000,
             "error: level.json:1:[0-9]+: nested deeper than 100 levels"},
        Deep{"FiveThousandChildren", nestedChildren, 5000, "error: level.json:1:[0-9]+: nested deeper"},
        Deep{"HundredThousandValues", nestedValue, 100000, "error: level.json:1:[0-9]+: nested deeper"},
        Deep{"InstancesInInstances", nestedInstances, 60,
             "error: level.json: /templates/t39 .*: objects nested deeper than 40 levels"}),
    [](const testing::TestParamInfo<Deep>& i) { return std::string(i.param.name); });

TEST_F(LoaderTest, TheDeepestAllowedTreeLoads) {
  // 40 objects deep is 81 levels of JSON: both limits hold it.
  SceneLoadResult r = load(nestedChildren(39));
  EXPECT_NE(r.world, nullptr) << r.error;
}

}  // namespace
}  // namespace pz::test
