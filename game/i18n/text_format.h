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

// The language's spacing rules, so the table is written with plain spaces and no line breaks
// where a reader would not break: a number keeps its unit or counted word ("30 fois",
// "2 kg"), a dash never starts a line, and in French ? ! ; take a narrow no-break space
// before them, : a no-break space, and « » no-break spaces inside.
std::string applyTypography(std::string_view code, std::string_view text);

}  // namespace pz
