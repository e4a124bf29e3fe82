#pragma once
// What a play-script value evaluates to while a file runs, how two of them compare, and
// the two ways a command can stop the file.
#include <string>

#include "app/play/script_command.h"
#include "app/play/script_literal.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace pz::play {

// A check that did not hold: the file fails and the run goes on.
struct Failure {
  std::string text;
};
// The script asks for something that does not exist: the run reports an error.
struct ScriptError {
  std::string text;
};

struct Val {
  enum class Kind { Null, Number, Text, Vector, Object, Component } kind = Kind::Null;
  double number = 0;
  std::string text;
  Vec3 vec;
  int vecSize = 3;
  ObjRef obj;
  Component* comp = nullptr;

  static Val num(double d);
  static Val str(std::string s);
  static Val vector(Vec3 p, int n = 3);
  static Val object(ObjRef r);
  static Val component(Component* c);

  bool isNullRef() const;
  // As a message shows it: null, 5, "text", 1,2,0, @NAME, CLASS on @NAME.
  std::string show() const;
};

// Whether `a OP b` holds: numbers and vectors within 0.001, texts by their bytes,
// references by identity. `why` says why the two cannot be compared at all.
bool compare(const Val& a, CompareOp op, const Val& b, std::string& why);
const char* opText(CompareOp op);
// CLASS[FIELD=VALUE]: whether the field's value is the literal.
bool literalMatches(const Literal& lit, const Val& v);

}  // namespace pz::play
