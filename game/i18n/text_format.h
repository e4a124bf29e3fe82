#pragma once
// How a stored translation becomes the text on screen.
#include <string>
#include <string_view>
#include <vector>

namespace pz {

// Fills "{0}", "{1}", ... with args. A placeholder with no argument for it, or a brace that
// opens no placeholder, stays as written, so a bad table text shows rather than breaks.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& args);

// Turns every backslash-n pair into a line break.
std::string expandLineBreaks(std::string_view text);

}  // namespace pz
