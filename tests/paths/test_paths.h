#pragma once
// Where the tests find the assembled assets and the source tree. The folders are compiled
// into one small generated file, not into every test file, so the test files compile the same
// in every clone and the compiler cache serves a fresh clone.
#include <string>

namespace pz::test {

const std::string& assetDir();   // the build's assembled assets
const std::string& sourceDir();  // the clone's root

}  // namespace pz::test
