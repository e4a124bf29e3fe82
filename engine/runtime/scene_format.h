#pragma once
// The one way a scene file is written (tools/format-scenes): two-space indents, whatever
// fits in a line on one line, and every value that only restates a default left out. The
// defaults are the registered classes' own (a freshly made component's fields) and the
// object's (pos 0, scale 1, rot 0, layer 0, active), so a formatted file loads into the
// same world as the file it came from. Formatting a formatted file changes nothing.
#include <cstdio>
#include <string>
#include <vector>

namespace pz {

struct SceneFormatResult {
  std::string text;   // the formatted file; empty on failure
  std::string error;  // "FILE: /json/path: what is wrong"
};

SceneFormatResult formatScene(const std::string& text, const std::string& fileName);

// Formats the files given (a folder: every .json under it) in place, or with `check` only
// says which are not formatted. Writes one line per file it changed or refused to `out`;
// returns 0 when every file is (now) formatted.
int formatSceneFiles(const std::vector<std::string>& paths, bool check, std::FILE* out);

}  // namespace pz
