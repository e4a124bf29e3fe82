#pragma once
// Runs play scripts against fresh game instances, headless and deterministic.
#include <string>
#include <vector>

namespace pz::play {

struct RunOptions {
  std::string assetsDir;
  // A data folder kept across files and runs (the store, the log); empty: a fresh temporary
  // one per file, removed after it.
  std::string dataDir;
};

// Runs each file in its own instance; prints failures and "N passed, N failed".
// Returns 0 when all passed, 1 when any failed, 2 when any had an error.
int runFiles(const std::vector<std::string>& files, const RunOptions& options);

}  // namespace pz::play
