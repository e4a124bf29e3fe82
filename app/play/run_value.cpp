/*
 * Builds script values, turns them into message text and compares them. Each factory sets the kind
 * and the payload that goes with it and leaves the rest at its defaults, so readers have to look
 * at kind before a payload. compare() sorts a pair into references, numbers, texts or vectors and
 * reports the remaining mixes through why, while literalMatches() gives a plain yes or no. The
 * tolerance of 0.001 is written out in several places, which have to change together.
 */
#include "app/play/run_value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pz::play {

Val Val::num(double d) {
  Val v;
  v.kind = Kind::Number;
  v.number = d;
  return v;
}

Val Val::str(std::string s) {
  Val v;
  v.kind = Kind::Text;
  v.text = std::move(s);
  return v;
}

Val Val::vector(Vec3 p, int n) {
  Val v;
  v.kind = Kind::Vector;
  v.vec = p;
  v.vecSize = n;
  return v;
}

Val Val::object(ObjRef r) {
  Val v;
  v.kind = Kind::Object;
  v.obj = r;
  return v;
}

Val Val::component(Component* c) {
  Val v;
  v.kind = Kind::Component;
  v.comp = c;
  return v;
}

bool Val::isNullRef() const {
  return kind == Kind::Null || (kind == Kind::Object && !obj) || (kind == Kind::Component && !comp);
}

std::string Val::show() const {
  char buf[96];
  switch (kind) {
    case Kind::Null:
      return "null";
    case Kind::Number:
      // %g keeps six significant digits, so 1234567 shows as 1.23457e+06 and two unequal numbers
      // can look the same in a message.
      std::snprintf(buf, sizeof buf, "%g", number);
      return buf;
    case Kind::Text:
      return "\"" + text + "\"";
    case Kind::Vector:
      if (vecSize == 2)
        std::snprintf(buf, sizeof buf, "%g,%g", vec.x, vec.y);
      else
        std::snprintf(buf, sizeof buf, "%g,%g,%g", vec.x, vec.y, vec.z);
      return buf;
    case Kind::Object:
      return obj ? "@" + obj.name() : "null";
    case Kind::Component:
      return comp ? comp->name() + " on @" + comp->gameObject().name() : "null";
  }
  return "?";
}

namespace {

bool isRef(const Val& v) {
  return v.kind == Val::Kind::Object || v.kind == Val::Kind::Component || v.kind == Val::Kind::Null;
}

// The ordering operators shift by the same tolerance as equality, so nearly equal numbers count as
// equal: 4.9995 < 5 is false and 5.0005 <= 5 is true.
bool ordered(double x, CompareOp op, double y) {
  switch (op) {
    case CompareOp::Equal:
      return std::fabs(x - y) < 0.001;
    case CompareOp::NotEqual:
      return std::fabs(x - y) >= 0.001;
    case CompareOp::Less:
      return x < y - 0.001;
    case CompareOp::LessEqual:
      return x <= y + 0.001;
    case CompareOp::Greater:
      return x > y + 0.001;
    case CompareOp::GreaterEqual:
      return x >= y - 0.001;
  }
  return false;
}

bool orderedText(int c, CompareOp op) {
  switch (op) {
    case CompareOp::Equal:
      return c == 0;
    case CompareOp::NotEqual:
      return c != 0;
    case CompareOp::Less:
      return c < 0;
    case CompareOp::LessEqual:
      return c <= 0;
    case CompareOp::Greater:
      return c > 0;
    case CompareOp::GreaterEqual:
      return c >= 0;
  }
  return false;
}

}  // namespace

// A false result alone does not tell a comparison that failed from one that is impossible. why is
// written just in the impossible case, so pass it in empty and look at it afterwards.
bool compare(const Val& a, CompareOp op, const Val& b, std::string& why) {
  if (isRef(a) && isRef(b)) {
    // Two nulls are the same whatever their kinds; otherwise the kinds must agree, so a component
    // does not equal the object it sits on.
    bool same = (a.isNullRef() && b.isNullRef()) ||
                (a.kind == b.kind && a.kind == Val::Kind::Object && a.obj == b.obj) ||
                (a.kind == b.kind && a.kind == Val::Kind::Component && a.comp == b.comp);
    if (op == CompareOp::Equal) return same;
    if (op == CompareOp::NotEqual) return !same;
    why = "references compare only with == and !=";
    return false;
  }
  if (a.kind == Val::Kind::Number && b.kind == Val::Kind::Number)
    return ordered(a.number, op, b.number);
  // Bytes decide, not numeric value: the text 10 sorts before the text 9.
  if (a.kind == Val::Kind::Text && b.kind == Val::Kind::Text)
    return orderedText(a.text.compare(b.text), op);
  if (a.kind == Val::Kind::Vector && b.kind == Val::Kind::Vector) {
    // The shorter vector sets how many axes count: 1,2 equals 1,2,7 because z is skipped.
    int n = std::min(a.vecSize, b.vecSize);
    bool eq = std::fabs(a.vec.x - b.vec.x) < 0.001 && std::fabs(a.vec.y - b.vec.y) < 0.001 &&
              (n < 3 || std::fabs(a.vec.z - b.vec.z) < 0.001);
    if (op == CompareOp::Equal) return eq;
    if (op == CompareOp::NotEqual) return !eq;
    why = "vectors compare only with == and !=";
    return false;
  }
  why = "cannot compare " + a.show() + " with " + b.show();
  return false;
}

const char* opText(CompareOp op) {
  switch (op) {
    case CompareOp::Equal:
      return "==";
    case CompareOp::NotEqual:
      return "!=";
    case CompareOp::Less:
      return "<";
    case CompareOp::LessEqual:
      return "<=";
    case CompareOp::Greater:
      return ">";
    case CompareOp::GreaterEqual:
      return ">=";
  }
  return "?";
}

bool literalMatches(const Literal& lit, const Val& v) {
  if (auto* n = std::get_if<Number>(&lit))
    return v.kind == Val::Kind::Number && std::fabs(v.number - n->value) < 0.001;
  if (auto* t = std::get_if<Text>(&lit)) return v.kind == Val::Kind::Text && v.text == t->value;
  if (std::holds_alternative<Null>(lit)) return v.isNullRef();
  return false;
}

}  // namespace pz::play
