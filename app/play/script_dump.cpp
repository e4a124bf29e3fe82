/*
 * Renders parsed targets, values and commands as one line of text by walking them recursively.
 * Variants go through std::visit with a lambda per alternative, and the tag each lambda writes,
 * such as num( or text(, shows how a word was read. Targets may hold other targets, and values and
 * commands may hold targets, so the overloads call one another down to plain names and numbers.
 * Nothing is kept between calls.
 */
#include "app/play/script_dump.h"

#include <charconv>
#include <type_traits>

#include "app/play/script_lexer.h"
#include "app/play/script_words.h"

namespace pz::play {
namespace {

// Merges several lambdas into one callable for std::visit; the using line brings the operator() of
// each base into one overload set, without which a call would be ambiguous.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Lets Overloaded{...} deduce its bases from the lambdas, whose types have no names to write out.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Writes the shortest digits that read back to the same double, whatever the locale: 5.0 gives 5,
// and 100000 gives 1e+05 because that is shorter. This form needs at most 24 characters, so the
// buffer is large enough and the error code is not checked.
std::string num(double v) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  // to_chars writes no terminating NUL, so the end must come from result.ptr.
  return std::string(buffer, result.ptr);
}

std::string dump(const Vector& v) {
  std::string out = "vec(" + num(v.x) + "," + num(v.y);
  // Decided by size and not by z, so that vec(1,2) and vec(1,2,0) stay distinct.
  if (v.size == 3) out += "," + num(v.z);
  return out + ")";
}

std::string dump(const Literal& literal) {
  // std::visit needs the same return type from each lambda, so the null one names std::string
  // instead of returning a char pointer.
  return std::visit(Overloaded{
                        [](const Null&) -> std::string { return "null"; },
                        [](const Number& n) { return "num(" + num(n.value) + ")"; },
                        [](const Text& t) { return "text(" + quoteText(t.value) + ")"; },
                        [](const Vector& v) { return dump(v); },
                    },
                    literal);
}

std::string dump(const Place& place) {
  if (const auto* point = std::get_if<ScreenPoint>(&place)) {
    return "point(" + num(point->x) + "," + num(point->y) + ")";
  }
  // The Target overload is an exact match and wins over converting back to a Place, which would
  // recurse without end.
  return dump(std::get<Target>(place));
}

// Starts with a space so that callers can append it directly to the previous argument.
std::string frames(int n) {
  return " frames " + std::to_string(n);
}

// Pads a date or clock part to two digits: 7 gives 07, 12 stays 12.
std::string two(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string dump(const Target& target) {
  std::string out;
  switch (target.kind) {
    case TargetKind::Class:
      out = "class(" + target.name;
      // The literal keeps its type tag: l2[level=5] gives class(l2[level=num(5)]), while a quoted
      // "5" would show as text("5").
      if (target.match) out += "[" + target.match->field + "=" + dump(target.match->value) + "]";
      out += ")";
      break;
    case TargetKind::Object:
      out = "object(" + quoteText(target.name) + ")";
      break;
    case TargetKind::Tag:
      out = "tag(" + quoteText(target.name);
      if (target.within) out += " in " + dump(*target.within);
      out += ")";
      break;
    case TargetKind::ButtonOf:
      // An unset owner, or an unset scope in the next case, prints ? instead of being
      // dereferenced.
      out = "button(" + (target.owner ? dump(*target.owner) : "?") + " : " + target.name + ")";
      break;
    case TargetKind::ButtonIn:
      out = "button(" + target.name + " in " + (target.within ? dump(*target.within) : "?") + ")";
      break;
  }
  // Steps follow the closing bracket of the base, so @door/l2.b2 gives object("door")/l2.b2.
  for (const PathStep& step : target.path) {
    out += (step.kind == StepKind::Field ? "." : "/") + step.name;
  }
  return out;
}

// Path steps before the last one belong to the owner: l2.panel.b2 gives member(class(l2).panel,
// b2).
std::string dump(const MemberRef& member) {
  return "member(" + dump(member.owner) + ", " + member.name + ")";
}

std::string dump(const Value& value) {
  return std::visit(
      Overloaded{
          [](const Null&) -> std::string { return "null"; },
          [](const Number& n) { return "num(" + num(n.value) + ")"; },
          [](const Text& t) { return "text(" + quoteText(t.value) + ")"; },
          [](const Vector& v) { return dump(v); },
          [](const StoreKey& k) {
            return std::string(k.text ? "skey(" : "key(") + quoteText(k.name) + ")";
          },
          [](const MemberRef& m) { return dump(m); },
          [](const ObjectQuery& q) {
            return std::string(toWord(q.property)) + "(" + dump(q.target) + ")";
          },
          [](const EngineState& e) { return "engine(" + std::string(toWord(e.word)) + ")"; },
          [](const LogCount& l) {
            return std::string(l.containing ? "log~(" : "log(") + quoteText(l.text) + ")";
          },
          [](const ServiceCount& s) { return std::string(toWord(s.query)) + "(" + s.id + ")"; },
          [](const ScreenCount& s) { return "screens(" + std::string(toWord(s.screen)) + ")"; },
          [](const Variable& v) { return "var(" + v.name + ")"; },
      },
      value);
}

// Each argument text brings its own leading space and NoArgs gives an empty string, so a command
// without arguments ends right after its word.
std::string dump(const Command& command) {
  const std::string head(toWord(command.kind));
  const std::string args = std::visit(
      Overloaded{
          [](const NoArgs&) { return std::string(); },
          [](const SeedArgs& a) { return " " + std::to_string(a.seed); },
          [](const KeyArgs& a) {
            // The type is shown because it is part of the value: the integer 5 prints as int(5),
            // the string as text("5").
            const auto* n = std::get_if<std::int64_t>(&a.value);
            return " " + quoteText(a.name) + " = " +
                   (n ? "int(" + std::to_string(*n) + ")"
                      : "text(" + quoteText(std::get<std::string>(a.value)) + ")");
          },
          [](const LanguageArgs& a) { return " " + std::string(toWord(a.language)); },
          [](const NetArgs& a) { return " " + std::string(toWord(a.network)); },
          [](const ClockArgs& a) {
            const LocalTime& t = a.time;
            // The year is written unpadded and the other parts with two digits, as in
            // 2024-03-07T09:05.
            return " " + std::to_string(t.year) + "-" + two(t.month) + "-" + two(t.day) + "T" +
                   two(t.hour) + ":" + two(t.minute);
          },
          [](const SigninArgs& a) { return std::string(a.succeeds ? " ok" : " fail"); },
          [](const PlayerArgs& a) {
            return " " + quoteText(a.name) + " " + quoteText(a.id) +
                   (a.underage ? " underage" : " adult");
          },
          [](const AdsArgs& a) { return std::string(a.ready ? " ready" : " not-ready"); },
          [](const AdsResultArgs& a) { return " " + std::string(toWord(a.result)); },
          [](const SceneArgs& a) { return " " + a.scene; },
          [](const CountArgs& a) { return " " + std::to_string(a.count); },
          [](const WaitArgs& a) { return " " + num(a.seconds); },
          [](const ObjectArgs& a) { return " " + dump(a.object); },
          [](const PressArgs& a) { return " " + dump(a.at); },
          [](const MoveArgs& a) { return " " + dump(a.to) + frames(a.frames); },
          [](const DragArgs& a) {
            return " " + dump(a.from) + " to " + dump(a.to) + frames(a.frames);
          },
          [](const TouchesArgs& a) { return " " + std::to_string(a.fingers) + frames(a.frames); },
          [](const PinchArgs& a) {
            return " " + dump(a.object) + " " + std::string(toWord(a.direction)) + " " +
                   num(a.pixels) + frames(a.frames);
          },
          [](const SwipeArgs& a) {
            return " " + std::string(toWord(a.direction)) + frames(a.frames);
          },
          [](const AccelArgs& a) { return " " + num(a.x) + "," + num(a.y) + "," + num(a.z); },
          [](const AxisArgs& a) { return " " + std::string(toWord(a.axis)) + " " + num(a.value); },
          [](const PressKeyArgs& a) {
            // Down and Up print a word and leave out the frame count; any other hold prints the
            // count.
            std::string held = a.hold == KeyHold::Down ? " down" : a.hold == KeyHold::Up ? " up" : frames(a.frames);
            return " " + std::string(toWord(a.key)) + held;
          },
          [](const CallArgs& a) { return " " + dump(a.handler); },
          [](const SetArgs& a) { return " " + dump(a.field) + " = " + dump(a.value); },
          [](const PairArgs& a) { return " " + dump(a.first) + " with " + dump(a.second); },
          [](const CompareArgs& a) {
            return " " + dump(a.left) + " " + std::string(toWord(a.op)) + " " + dump(a.right);
          },
          [](const LogArgs& a) { return " " + quoteText(a.text); },
          [](const LetArgs& a) { return " " + a.name + " = " + dump(a.value); },
          [](const ScreenshotArgs& a) { return " " + quoteText(a.file); },
          [](const PrintArgs& a) { return " " + dump(a.value); },
      },
      command.args);
  return head + args;
}

}  // namespace pz::play
