#pragma once
// Literal values written in a play script: 5, -2.4, "text", 1,2,0, null.
#include <string>
#include <variant>

namespace pz::play {

struct Null {
  bool operator==(const Null&) const = default;
};

struct Number {
  double value = 0;
  bool operator==(const Number&) const = default;
};

struct Text {
  std::string value;
  bool operator==(const Text&) const = default;
};

// x,y or x,y,z; z is 0 when only two components were written.
struct Vector {
  int size = 3;
  double x = 0;
  double y = 0;
  double z = 0;
  bool operator==(const Vector&) const = default;
};

using Literal = std::variant<Null, Number, Text, Vector>;

}  // namespace pz::play
