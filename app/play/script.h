#pragma once
// Play scripts: parsing a .play file into commands that the runner executes.
//
// Writing conventions the language leaves open:
// - An object name with characters other than letters, digits, '_' and '-' is quoted:
//   @"Level 1", tag:"two words"; the quotes go right after '@' or 'tag:'.
// - Text arguments (key names, log text, player name and id, file names) are a bare word or
//   a quoted string; a text value in an expression (expect, set, let, print, key = ...) is
//   always quoted, since a bare word there is a field, an engine word or a prefixed value.
// - `in` after tag:TAG starts its scope unless a number follows, so `pinch tag:t in 40`
//   pinches in by 40 and `pinch tag:t in @Box in 40` pinches within @Box.
// - Tag and button targets take no .FIELD or /CLASS steps; CLASS and @NAME bases do.
// - Counts (frames, steps, touches) are positive whole numbers; wait and pinch distances
//   are positive decimals; `load` takes a scene name of letters, digits, '_' and '-';
//   `screenshot` takes a relative path ending in .png without `..`.
// - `$NAME` must follow a `let NAME = ...` line; this is checked while parsing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/play/script_command.h"
#include "app/play/script_target.h"
#include "app/play/script_value.h"

namespace pz::play {

struct ParseError {
  std::string file;
  int line = 0;
  std::string message;

  // "FILE:LINE: message".
  std::string toString() const;
  bool operator==(const ParseError&) const = default;
};

struct ParseResult {
  // Every command in file order; empty when there is an error.
  std::vector<Command> commands;
  // The first problem in the file.
  std::optional<ParseError> error;

  bool ok() const { return !error.has_value(); }
};

// Parses a whole script; `fileName` is used in error messages.
ParseResult parseScript(std::string_view text, std::string fileName);

}  // namespace pz::play
