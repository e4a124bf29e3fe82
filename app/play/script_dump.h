#pragma once
// A structural one-line rendering of parsed play-script pieces, showing how each was read
// (`call member(class(l2), b2)`); for diagnostics and tests, not meant to be parsed back.
#include <string>

#include "app/play/script_command.h"
#include "app/play/script_target.h"
#include "app/play/script_value.h"

namespace pz::play {

// class(NAME[FIELD=VALUE]), object(NAME), tag(TAG[ in T]), button(T : HANDLER) or
// button(HANDLER in T), followed by .FIELD and /CLASS steps.
std::string dump(const Target& target);
// member(OWNER, NAME).
std::string dump(const MemberRef& member);
// null, num(5), text("a"), vec(1,2), key(K), skey(K), member(...), pos(T), engine(url),
// log("a"), log~("a"), score(ID), screens(achievements), var(x).
std::string dump(const Value& value);
// The command's kind word and its arguments, defaults filled in.
std::string dump(const Command& command);

}  // namespace pz::play
