// Where a run keeps its files: a persistent --data-dir across files and runs, and a clear
// error when no temporary folder can be had.
#include <stdlib.h>

#include "tests/unit/runner/runner_fixture.h"

namespace pz::test {
namespace {

TEST_F(RunnerTest, ADataDirKeepsTheStoreAcrossFilesAndRuns) {
  const std::string data = (dir_ / "kept").string();
  const std::string tap = script("tap.play", "load example\ntap @TapButton\n");
  const std::string check = script("check.play", "load example\nexpect key:exampleTaps == 3\n");
  EXPECT_EQ(run({tap, tap}, data).code, 0);
  RunOutput r = run({tap, check}, data);
  EXPECT_EQ(r.code, 0) << r;
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "puzzlora.db"));
  // Without it each file starts empty as before.
  EXPECT_EQ(run({check}).code, 1);
}

struct TempCase {
  const char* name;
  const char* folder;  // what TMPDIR names, under the test's folder
  bool makeFile;       // a file where the folder should be
};

class RunnerTempTest : public RunnerTest, public ::testing::WithParamInterface<TempCase> {};

TEST_P(RunnerTempTest, IsAnErrorNamingTheFolder) {
  const std::string tmp = (dir_ / GetParam().folder).string();
  if (GetParam().makeFile) script(GetParam().folder, "not a folder");
  const char* before = std::getenv("TMPDIR");
  const std::string saved = before ? before : "";
  ::setenv("TMPDIR", tmp.c_str(), 1);
  const std::string s = script("any.play", "load example\n");
  RunOutput r = run({s});
  if (before) ::setenv("TMPDIR", saved.c_str(), 1);
  else ::unsetenv("TMPDIR");
  EXPECT_EQ(r.code, 2) << r;
  EXPECT_TRUE(r.mentions(s + ":0: no temporary folder to run in")) << r;
  EXPECT_TRUE(r.mentions(tmp)) << r;
}

INSTANTIATE_TEST_SUITE_P(Folders, RunnerTempTest,
                         ::testing::Values(TempCase{"missing", "no-such-folder", false},
                                           TempCase{"a_file", "blocker", true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace pz::test
