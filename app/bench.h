#pragma once
#include <string>
namespace pz {
// Measures a stage-sized scene headless and prints a table. Returns 0 unless it could not run.
int runBenchmark(const std::string& assetsDir, bool quick);
}  // namespace pz
