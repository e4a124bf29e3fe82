#pragma once
// What a play-script command acts on: a component, an object, a tagged object or a button.
#include <optional>
#include <string>
#include <vector>

#include "app/play/script_box.h"
#include "app/play/script_literal.h"

namespace pz::play {

enum class TargetKind {
  Class,     // CLASS or CLASS[FIELD=VALUE]: the one component of that class
  Object,    // @NAME or @"NAME WITH SPACES": the one object with that name
  Tag,       // tag:TAG [in OBJ]: an object with that tag, shown ones first
  ButtonOf,  // button:TARGET.HANDLER: the visible button bound to that component's handler
  ButtonIn,  // button:HANDLER in OBJ: the visible button in OBJ's subtree bound to HANDLER
};

enum class StepKind {
  Field,      // .FIELD: follow a field
  Component,  // /CLASS: the component of that class on the object reached so far
};

struct PathStep {
  StepKind kind = StepKind::Field;
  std::string name;
  bool operator==(const PathStep&) const = default;
};

// The [FIELD=VALUE] filter of a class target.
struct FieldMatch {
  std::string field;
  Literal value;
  bool operator==(const FieldMatch&) const = default;
};

struct Target {
  TargetKind kind = TargetKind::Class;
  // Class: class name; Object: object name; Tag: tag; ButtonOf / ButtonIn: handler name.
  std::string name;
  // Class only.
  std::optional<FieldMatch> match;
  // Steps after a Class or Object base, in order (`l12.sc/Buttons` is .sc then /Buttons).
  // Tag and button targets take no steps.
  std::vector<PathStep> path;
  // ButtonOf: the component (or object) whose handler the button is bound to.
  Box<Target> owner;
  // Tag: the OBJ after `in` (empty: the whole scene); ButtonIn: the OBJ after `in`.
  Box<Target> within;

  bool operator==(const Target&) const = default;
};

// A named member of a target: the handler of `call TARGET.HANDLER`, the field of
// `set TARGET.FIELD = VALUE` and of a TARGET.FIELD value. `owner` is the target without the
// last field: in `l12.sc.V` the owner is `l12.sc` and the name is `V`.
struct MemberRef {
  Target owner;
  std::string name;
  bool operator==(const MemberRef&) const = default;
};

}  // namespace pz::play
