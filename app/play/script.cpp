/*
 * Turns the text of a play script into a flat list of commands, or into the first error with its
 * file line. parseScript() splits the text into numbered lines for one ScriptReader, which lexes
 * each line, unrolls repeat blocks by calling itself on their bodies, and sends other lines to
 * parseLine(). That finds the first word in kCommands and runs its parse function over the
 * remaining tokens. A ScriptSyntaxError travels up to parseScript(), which takes the line number
 * from the reader. Lines must be read in order, because a let makes its name known to the lines
 * after it.
 */
#include "app/play/script.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "app/play/script_lexer.h"
#include "app/play/script_line_parser.h"
#include "engine/log/log.h"

namespace pz::play {
namespace {

// What a parse function hands back. The alternative held in args must be the one that CommandKind
// names for this kind: nothing checks the pair here, and a mismatch only shows later, when
// Command::as() throws std::bad_variant_access.
struct Parsed {
  CommandKind kind;
  CommandArgs args;
};

// One row of the command table. parse is a plain function pointer, so a lambda used for it cannot
// capture anything; all it works with comes through the LineParser.
struct CommandSyntax {
  std::string_view word;
  std::string_view usage;
  Parsed (*parse)(LineParser&);
};

// Plain ASCII test: it does not depend on the locale and, unlike std::isdigit, is well defined for
// negative char values such as the bytes of UTF-8 text.
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads count digits starting at position at. There is no check here: the caller must already know
// that the range lies inside s and holds only digits, as clockTime() does by matching the shape
// first.
int digitsAt(std::string_view s, std::size_t at, std::size_t count) {
  int out = 0;
  for (std::size_t i = at; i < at + count; ++i) out = out * 10 + (s[i] - '0');
  return out;
}

// The month must be 1 to 12, since it indexes the table. Leap years follow the Gregorian rule:
// 2024 and 2000 give 29 days in February, 1900 and 2026 give 28.
int daysInMonth(int year, int month) {
  static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Checks the layout first and the ranges second, so the digit reads never meet a wrong character.
// For 2026-12-22T10:00 the fields start at offsets 0, 5, 8, 11 and 14.
LocalTime clockTime(LineParser& p) {
  const std::string s = p.take("clock time").raw;
  static constexpr std::string_view shape = "dddd-dd-ddTdd:dd";
  bool matches = s.size() == shape.size();
  // In the shape 'd' stands for a digit and other characters for themselves. The size comparison
  // before the loop keeps the index inside both strings.
  for (std::size_t i = 0; matches && i < s.size(); ++i) {
    matches = shape[i] == 'd' ? isDigit(s[i]) : s[i] == shape[i];
  }
  if (!matches) {
    p.fail("bad clock time '" + s + "'; expected YYYY-MM-DDTHH:MM such as 2026-12-22T10:00");
  }
  LocalTime t{digitsAt(s, 0, 4), digitsAt(s, 5, 2), digitsAt(s, 8, 2), digitsAt(s, 11, 2),
              digitsAt(s, 14, 2)};
  // The month has to pass before the day is looked at, because daysInMonth() uses it as an index.
  // Digits cannot give a negative number, so hour and minute below need only an upper limit.
  if (t.month < 1 || t.month > 12) p.fail("bad month in clock time '" + s + "'; expected 01-12");
  if (t.day < 1 || t.day > daysInMonth(t.year, t.month)) {
    p.fail("bad day in clock time '" + s + "'; that month has " +
           std::to_string(daysInMonth(t.year, t.month)) + " days");
  }
  if (t.hour > 23) p.fail("bad hour in clock time '" + s + "'; expected 00-23");
  if (t.minute > 59) p.fail("bad minute in clock time '" + s + "'; expected 00-59");
  return t;
}

// The allowed set has no '/' or '.', so a path or a file name is refused as a scene: only the bare
// name passes.
std::string sceneName(LineParser& p) {
  const std::string s = p.take("scene").raw;
  const bool ok = std::all_of(s.begin(), s.end(), [](char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
  });
  if (!ok) p.fail("bad scene name '" + s + "'; expected letters, digits, '_' or '-'");
  return s;
}

// The screenshot lands under the runner's output folder, so it may not climb out of it.
std::string screenshotFile(LineParser& p) {
  const std::string file = p.text("file name");
  // Five characters is the least that leaves something before the ending: "a.png" passes, ".png"
  // alone does not. The size test also keeps the subtraction in compare() from wrapping below
  // zero. The ending is matched in lower case only.
  if (file.size() < 5 || file.compare(file.size() - 4, 4, ".png") != 0) {
    p.fail("bad screenshot file '" + file + "'; expected a name ending in .png");
  }
  // Refuses a path from the root, backslashes, and a colon in second place as in a drive prefix
  // like "C:". With backslashes gone, splitting at '/' below sees each part of the path.
  if (file[0] == '/' || file.find('\\') != std::string::npos ||
      (file.size() > 1 && file[1] == ':')) {
    p.fail("bad screenshot file '" + file + "'; expected a relative path with '/' separators");
  }
  std::size_t start = 0;
  while (start <= file.size()) {
    // find() gives npos after the last '/', and min() turns that into the end of the string. For
    // "shots/a.png" the parts are 0 to 5 and 6 to 11; start then becomes 12, past the size of 11,
    // and the loop ends.
    const std::size_t end = std::min(file.find('/', start), file.size());
    const std::string_view part = std::string_view(file).substr(start, end - start);
    // Only a whole part equal to ".." is refused, so "a..b.png" passes while "x/../y.png" does
    // not. An empty part comes from a doubled slash, as in "a//b.png".
    if (part == ".." || part.empty()) {
      p.fail("bad screenshot file '" + file + "'; expected a path without '..' or empty parts");
    }
    start = end + 1;
  }
  return file;
}

// The form of the value picks the type stored: key coins = 5 holds an integer, key coins = "5"
// holds a string. A bare word or a number with a point, such as 5.0, is refused.
KeyArgs keyWrite(LineParser& p) {
  KeyArgs out;
  out.name = p.text("key name");
  p.expectWord("=", "the key name");
  // This must come before the peek, since next[0] below needs a token with at least one character.
  if (p.atEnd()) p.take("key value");  // reports the missing value
  const std::string_view next = p.peek();
  if (next[0] == '"') {
    out.value = p.text("key value");
  } else if (isDecimal(next) && next.find('.') == std::string_view::npos) {
    out.value = p.integer("key value");
  } else {
    p.fail("bad key value '" + std::string(next) + "'; expected a whole number or a quoted string");
  }
  return out;
}

// The second word picks both the command kind and how the rest is read. The function has no return
// after the last fail(), so it relies on fail() not coming back.
Parsed device(LineParser& p) {
  const std::string what = p.take("device setting").raw;
  if (what == "language") {
    return {CommandKind::DeviceLanguage, LanguageArgs{p.choice<DeviceLanguage>("device language")}};
  }
  if (what == "net") return {CommandKind::DeviceNet, NetArgs{p.choice<Network>("network")}};
  if (what == "clock") return {CommandKind::DeviceClock, ClockArgs{clockTime(p)}};
  p.fail("unknown device setting '" + what + "'; expected language, net or clock");
}

// Works like device(): the second word selects the kind. Player fields are read in separate
// statements, in the order they stand on the line: name, id, age.
Parsed service(LineParser& p) {
  const std::string what = p.take("service setting").raw;
  if (what == "signin") {
    return {CommandKind::ServiceSignin, SigninArgs{p.either("sign-in outcome", "ok", "fail")}};
  }
  if (what == "player") {
    PlayerArgs out;
    out.name = p.text("player name");
    out.id = p.text("player id");
    out.underage = p.either("player age", "underage", "adult");
    return {CommandKind::ServicePlayer, std::move(out)};
  }
  if (what == "ads") {
    // "result" is looked for before the ready or not-ready choice because it leads to a different
    // kind with other arguments; either() would only accept its own two words.
    if (p.peek() == "result") {
      p.take("result");
      return {CommandKind::ServiceAdsResult, AdsResultArgs{p.choice<VideoResult>("video result")}};
    }
    return {CommandKind::ServiceAds, AdsArgs{p.either("ads state", "ready", "not-ready")}};
  }
  p.fail("unknown service setting '" + what + "'; expected signin, player or ads");
}

// Tries the fixed check words first, then log and no-log, and takes anything else as the left side
// of a comparison. So a check word in first place is never read as a value.
Parsed expect(LineParser& p) {
  static constexpr std::array<std::pair<std::string_view, CommandKind>, 5> objectChecks{{
      {"shown", CommandKind::ExpectShown},
      {"hidden", CommandKind::ExpectHidden},
      {"visible", CommandKind::ExpectVisible},
      {"invisible", CommandKind::ExpectInvisible},
      {"destroyed", CommandKind::ExpectDestroyed},
  }};
  // Peeking leaves the token in place, so when no check word matches, value() can still read it as
  // the start of the left side.
  const std::string_view next = p.peek();
  for (const auto& [word, kind] : objectChecks) {
    if (next == word) {
      p.take("check");
      return {kind, ObjectArgs{p.target("object")}};
    }
  }
  if (next == "log" || next == "no-log") {
    const bool present = p.take("check").raw == "log";
    return {present ? CommandKind::ExpectLog : CommandKind::ExpectNoLog,
            LogArgs{p.text("log text")}};
  }
  CompareArgs out;
  out.left = p.value("value to check");
  out.op = p.choice<CompareOp>("comparison");
  out.right = p.value("value to compare with");
  return {CommandKind::ExpectCompare, std::move(out)};
}

Parsed noArgs(CommandKind kind) {
  return {kind, NoArgs{}};
}

// The command language, one row per first word. The order matters only for messages:
// unknownCommand() lists the words in this order, and of two equally close words it suggests the
// earlier one.
constexpr std::array<CommandSyntax, 34> kCommands{{
    {"seed", "seed N",
     [](LineParser& p) -> Parsed {
       return {CommandKind::Seed, SeedArgs{p.unsignedInteger("seed")}};
     }},
    {"key", "key NAME = 5 or key NAME = \"text\"",
     [](LineParser& p) -> Parsed {
       return {CommandKind::Key, keyWrite(p)};
     }},
    {"device", "device language NAME, device net none|mobile|wifi or device clock YYYY-MM-DDTHH:MM",
     device},
    {"service",
     "service signin ok|fail, service player NAME ID underage|adult, service ads "
     "ready|not-ready or service ads result finished|skipped|failed",
     service},
    {"start", "start", [](LineParser&) { return noArgs(CommandKind::Start); }},
    {"load", "load SCENE",
     [](LineParser& p) -> Parsed {
       return {CommandKind::Load, SceneArgs{sceneName(p)}};
     }},
    {"restart", "restart", [](LineParser&) { return noArgs(CommandKind::Restart); }},
    {"kill", "kill", [](LineParser&) { return noArgs(CommandKind::Kill); }},
    {"frames", "frames N",
     [](LineParser& p) -> Parsed {
       return {CommandKind::Frames, CountArgs{p.positiveCount("frames")}};
     }},
    {"wait", "wait SECONDS",
     [](LineParser& p) -> Parsed {
       return {CommandKind::Wait, WaitArgs{p.positiveNumber("seconds")}};
     }},
    {"steps", "steps N",
     [](LineParser& p) -> Parsed {
       return {CommandKind::Steps, CountArgs{p.positiveCount("steps")}};
     }},
    {"tap", "tap OBJ",
     [](LineParser& p) -> Parsed {
       return {CommandKind::Tap, ObjectArgs{p.target("object")}};
     }},
    {"quick-tap", "quick-tap OBJ",
     [](LineParser& p) -> Parsed {
       return {CommandKind::QuickTap, ObjectArgs{p.target("object")}};
     }},
    {"press", "press OBJ or press X,Y",
     [](LineParser& p) -> Parsed {
       return {CommandKind::Press, PressArgs{p.place("object or X,Y")}};
     }},
    {"move", "move OBJ|X,Y [frames N]",
     [](LineParser& p) -> Parsed {
       MoveArgs out;
       out.to = p.place("object or X,Y");
       out.frames = p.optionalFrames(1);
       return {CommandKind::Move, std::move(out)};
     }},
    {"release", "release", [](LineParser&) { return noArgs(CommandKind::Release); }},
    {"drag", "drag OBJ to OBJ|X,Y [frames N]",
     [](LineParser& p) -> Parsed {
       DragArgs out;
       out.from = p.target("object to drag");
       p.expectWord("to", "the object to drag");
       out.to = p.place("object or X,Y to drag to");
       // The default of 10 also stands in DragArgs, but the value set here is the one a parsed
       // line gets. The same holds for the defaults in move, touches, pinch, swipe and press-key.
       out.frames = p.optionalFrames(10);
       return {CommandKind::Drag, std::move(out)};
     }},
    {"touches", "touches N [frames M]",
     [](LineParser& p) -> Parsed {
       TouchesArgs out;
       out.fingers = p.positiveCount("number of fingers");
       out.frames = p.optionalFrames(1);
       return {CommandKind::Touches, out};
     }},
    {"pinch", "pinch OBJ out|in PIXELS [frames N]",
     [](LineParser& p) -> Parsed {
       PinchArgs out;
       out.object = p.target("object");
       out.direction = p.choice<PinchDirection>("pinch direction");
       out.pixels = p.positiveNumber("pinch pixels");
       out.frames = p.optionalFrames(10);
       return {CommandKind::Pinch, std::move(out)};
     }},
    {"swipe", "swipe left|right [frames N]",
     [](LineParser& p) -> Parsed {
       SwipeArgs out;
       out.direction = p.choice<SwipeDirection>("swipe direction");
       out.frames = p.optionalFrames(6);
       return {CommandKind::Swipe, out};
     }},
    {"accel", "accel X,Y,Z or accel rest",
     [](LineParser& p) -> Parsed {
       if (p.peek() == "rest") {
         p.take("rest");
         // Rest has no marker of its own: it becomes the same command arguments as writing 0,-1,0,
         // so later code cannot tell the two apart except by the command's text.
         return {CommandKind::Accel, AccelArgs{0, -1, 0}};
       }
       const std::vector<double> v = p.numbers("accelerometer reading", 3);
       return {CommandKind::Accel, AccelArgs{v[0], v[1], v[2]}};
     }},
    {"axis", "axis horizontal|vertical V",
     [](LineParser& p) -> Parsed {
       AxisArgs out;
       out.axis = p.choice<InputAxis>("axis");
       out.value = p.number("axis value");
       return {CommandKind::Axis, out};
     }},
    {"press-key", "press-key KEY [frames N|down|up]",
     [](LineParser& p) -> Parsed {
       PressKeyArgs out;
       out.key = p.choice<KeyName>("key");
       // With down or up no frame count is read, so frames keeps its default of 1 and has no
       // meaning. Otherwise hold stays KeyHold::Frames and the count applies.
       if (p.peek() == "down" || p.peek() == "up") {
         out.hold = p.peek() == "down" ? KeyHold::Down : KeyHold::Up;
         p.take(p.peek());
       } else {
         out.frames = p.optionalFrames(1);
       }
       return {CommandKind::PressKey, out};
     }},
    {"call", "call TARGET.HANDLER",
     [](LineParser& p) -> Parsed {
       return {CommandKind::Call, CallArgs{p.member("TARGET.HANDLER")}};
     }},
    {"set", "set TARGET.FIELD = VALUE",
     [](LineParser& p) -> Parsed {
       SetArgs out;
       out.field = p.member("TARGET.FIELD");
       p.expectWord("=", "the field");
       out.value = p.value("value");
       return {CommandKind::Set, std::move(out)};
     }},
    {"show", "show OBJ",
     [](LineParser& p) -> Parsed {
       return {CommandKind::Show, ObjectArgs{p.target("object")}};
     }},
    {"hide", "hide OBJ",
     [](LineParser& p) -> Parsed {
       return {CommandKind::Hide, ObjectArgs{p.target("object")}};
     }},
    {"contact-begin", "contact-begin OBJ with OBJ",
     [](LineParser& p) -> Parsed {
       PairArgs out;
       out.first = p.target("first object");
       p.expectWord("with", "the first object");
       out.second = p.target("second object");
       return {CommandKind::ContactBegin, std::move(out)};
     }},
    {"contact-end", "contact-end OBJ with OBJ",
     [](LineParser& p) -> Parsed {
       PairArgs out;
       out.first = p.target("first object");
       p.expectWord("with", "the first object");
       out.second = p.target("second object");
       return {CommandKind::ContactEnd, std::move(out)};
     }},
    {"collide", "collide OBJ with OBJ",
     [](LineParser& p) -> Parsed {
       PairArgs out;
       out.first = p.target("first object");
       p.expectWord("with", "the first object");
       out.second = p.target("second object");
       return {CommandKind::Collide, std::move(out)};
     }},
    {"expect",
     "expect shown|hidden|visible|invisible|destroyed OBJ, expect log|no-log \"TEXT\" or "
     "expect VALUE ==|!=|<|<=|>|>= VALUE",
     expect},
    {"let", "let NAME = VALUE",
     [](LineParser& p) -> Parsed {
       LetArgs out;
       out.name = p.identifier("variable name");
       p.expectWord("=", "the variable name");
       out.value = p.value("value");
       return {CommandKind::Let, std::move(out)};
     }},
    {"screenshot", "screenshot FILE.png",
     [](LineParser& p) -> Parsed {
       return {CommandKind::Screenshot, ScreenshotArgs{screenshotFile(p)}};
     }},
    {"print", "print VALUE",
     [](LineParser& p) -> Parsed {
       return {CommandKind::Print, PrintArgs{p.value("value")}};
     }},
}};

// Levenshtein distance kept in a single row: after round i, row[j] is the cost of turning the
// first i characters of a into the first j of b. A swap of two letters counts as 2, so "tpa" is 2
// away from "tap".
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Holds the previous round's row[j - 1], which the inner loop has already overwritten by the
    // time it is needed for the next column.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1] ? 1 : 0)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Block words a typo may have meant; the full list of commands stays the commands.
constexpr std::array<std::string_view, 2> kBlockWordsForHints{"repeat", "end"};

// Builds the message for a first word that is not in the table: one suggestion if something is
// close enough, otherwise the whole list of commands.
std::string unknownCommand(std::string_view word) {
  const CommandSyntax* closest = nullptr;
  // Starting at 3 with a strict comparison means only words at distance 0 to 2 are suggested.
  std::size_t best = 3;
  for (const CommandSyntax& syntax : kCommands) {
    const std::size_t d = editDistance(word, syntax.word);
    if (d < best) {
      best = d;
      closest = &syntax;
    }
  }
  for (std::string_view block : kBlockWordsForHints) {
    const std::size_t d = editDistance(word, block);
    // A block word has to be strictly closer than the best command. "ent" is 1 away from "end" but
    // 2 away from "let" and "set", so "end" is suggested.
    if (d < best)
      return "unknown command '" + std::string(word) + "'; did you mean '" + std::string(block) +
             "'?";
  }
  std::string out = "unknown command '" + std::string(word) + "'";
  if (closest != nullptr) return out + "; did you mean '" + std::string(closest->word) + "'?";
  out += "; expected one of";
  for (const CommandSyntax& syntax : kCommands) out += " " + std::string(syntax.word);
  return out;
}

// Needs a line with at least one token; read() skips blank ones. The parser starts at token 1,
// after the command word. The stored line number and text are those of the line as handed in, so a
// command from a repeat shows its counter already filled in.
Command parseLine(const LexedLine& lexed, int line, const std::set<std::string>& variables) {
  const std::string& word = lexed.tokens.front().raw;
  const auto syntax = std::find_if(kCommands.begin(), kCommands.end(),
                                   [&](const CommandSyntax& s) { return s.word == word; });
  if (syntax == kCommands.end()) throw ScriptSyntaxError(oneLine(unknownCommand(word)));
  LineParser parser(lexed.tokens, 1, variables);
  parser.setUsage(syntax->usage);
  Parsed parsed = syntax->parse(parser);
  parser.finish();
  return Command{parsed.kind, std::move(parsed.args), line, lexed.code};
}

// More than this after repeats are unrolled is a slip of a count, not a test, and would
// only eat memory and time before the first frame ran.
constexpr std::size_t kMostSteps = 100000;

// Text paired with its line in the file. Copies made for a repeat keep the number, so an error in
// any pass still points at the line the writer sees.
struct SourceLine {
  int line = 0;
  std::string text;
};

// The first pass uses from and each later one adds 1: a count of 3 from 5 gives 5, 6, 7.
struct RepeatHead {
  int count = 1;
  std::string counter;  // empty: the body has no numbered places
  std::int64_t from = 1;
};

// Reads the words after repeat. A start can only follow a counter name, as "from" is looked for
// only once "as NAME" has been read.
RepeatHead repeatHead(const LexedLine& lexed, const std::set<std::string>& variables) {
  LineParser p(lexed.tokens, 1, variables);
  p.setUsage("repeat N [as NAME [from START]]");
  RepeatHead out;
  out.count = p.positiveCount("repeat count");
  if (p.peek() == "as") {
    p.take("as");
    out.counter = p.identifier("counter name");
    if (p.peek() == "from") {
      p.take("from");
      out.from = p.integer("counter start");
      // With the start limited to a billion either way, the pass number an int and K at most
      // 999999999, the sums made in read() and numbered() stay far inside 64 bits.
      if (out.from < -1'000'000'000 || out.from > 1'000'000'000) {
        p.fail("counter start " + std::to_string(out.from) +
               " is out of range; at most 1000000000 either way");
      }
    }
  }
  p.finish();
  return out;
}

// {NAME}, {NAME+K} and {NAME-K} become the counter's value (K: up to nine digits); any other
// brace is left for the line's own parser to judge.
std::string numbered(std::string_view text, std::string_view name, std::int64_t value) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    // Matching the name is not enough: a '}' or a signed number must come next. With the counter
    // n, "{nn}" therefore stays as it is.
    if (text[i] == '{' && text.substr(i + 1, name.size()) == name) {
      std::size_t j = i + 1 + name.size();
      std::int64_t v = value;
      if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
        const bool plus = text[j++] == '+';
        std::int64_t k = 0;
        const std::size_t digits = j;
        // Stops after nine digits. If a tenth follows, the character at j is not '}', and the text
        // is left unchanged. For value 3, "{n+2}" becomes 5 and "{n-4}" becomes -1.
        while (j < text.size() && j - digits < 9 && isDigit(text[j]))
          k = k * 10 + (text[j++] - '0');
        // Moving j to the end makes the test for '}' fail, so "{n+}" is copied as written.
        if (j == digits) j = text.size();  // no digits: not a numbered place
        v = plus ? value + k : value - k;
      }
      if (j < text.size() && text[j] == '}') {
        out += std::to_string(v);
        i = j + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

// Reads lines in order into commands, unrolling repeat blocks; a ScriptSyntaxError leaves
// the line it is about in line().
class ScriptReader {
 public:
  // Handles a whole block: the file at first, then the body of each repeat through recursion.
  // Commands, known variables, the step count and the current line are shared by all levels, so a
  // let inside a body stays known after the block.
  void read(const std::vector<SourceLine>& block) {
    for (std::size_t i = 0; i < block.size(); ++i) {
      // Set before anything on the line can throw, because line() is read after the exception to
      // report the place.
      line_ = block[i].line;
      const LexedLine lexed = lexLine(block[i].text);
      if (!lexed.error.empty()) throw ScriptSyntaxError(oneLine(lexed.error));
      if (lexed.tokens.empty()) continue;
      const std::string& word = lexed.tokens.front().raw;
      // The end of a repeat is found by matchingEnd() and jumped over, so an end met here has no
      // open repeat.
      if (word == "end") throw ScriptSyntaxError("end without a repeat before it");
      if (word != "repeat") {
        take(parseLine(lexed, line_, variables_));
        continue;
      }
      const RepeatHead head = repeatHead(lexed, variables_);
      const std::size_t close = matchingEnd(block, i);
      const std::vector<SourceLine> body(block.begin() + std::ptrdiff_t(i) + 1,
                                         block.begin() + std::ptrdiff_t(close));
      for (int n = 0; n < head.count; ++n) {
        // Passes are counted as well as commands, so nested repeats with empty bodies also reach
        // the limit. One command repeated 50000 times uses exactly 100000 steps and passes; 50001
        // times does not.
        countStep();
        if (head.counter.empty()) {
          read(body);
          continue;
        }
        // Each pass starts from the untouched body, since numbered() replaces the places for good.
        // It works on raw text before lexing, so an inner repeat line can use the outer counter as
        // its count. If an inner repeat reuses the name, the outer value has already filled the
        // places.
        std::vector<SourceLine> copy = body;
        for (SourceLine& l : copy) l.text = numbered(l.text, head.counter, head.from + n);
        read(copy);
      }
      // Continues after the closing end; the loop's own increment steps over it.
      i = close;
    }
  }

  int line() const { return line_; }
  std::vector<Command>& commands() { return commands_; }

 private:
  // The `end` closing the repeat at `open`; nested repeats close first.
  std::size_t matchingEnd(const std::vector<SourceLine>& block, std::size_t open) {
    // Number of inner repeats still open. Each inner end lowers it, and the end met at 0 is the
    // one wanted: for repeat, repeat, end, end the second end closes the first repeat.
    int depth = 0;
    for (std::size_t j = open + 1; j < block.size(); ++j) {
      const LexedLine l = lexLine(block[j].text);
      if (l.tokens.empty()) continue;
      if (l.tokens.front().raw == "repeat") ++depth;
      if (l.tokens.front().raw != "end") continue;
      if (depth-- > 0) continue;
      if (l.tokens.size() > 1) {
        // The reader still stands at the repeat line, so the line is moved to the end that has the
        // extra word. The error for a missing end below leaves it at the repeat.
        line_ = block[j].line;
        throw ScriptSyntaxError(
            oneLine("unexpected '" + l.tokens[1].raw + "' after the arguments; expected: end"));
      }
      return j;
    }
    throw ScriptSyntaxError("repeat without an end; expected a line 'end' closing the block");
  }

  void take(Command command) {
    countStep();
    // The name is added only after its own line has been parsed, so it becomes known from the next
    // line on.
    if (command.kind == CommandKind::Let) variables_.insert(command.as<LetArgs>().name);
    commands_.push_back(std::move(command));
  }

  void countStep() {
    if (++steps_ > kMostSteps) {
      throw ScriptSyntaxError("the repeats make more than " + std::to_string(kMostSteps) +
                              " commands; expected a smaller repeat count");
    }
  }

  std::vector<Command> commands_;
  std::set<std::string> variables_;
  std::size_t steps_ = 0;
  int line_ = 0;
};
}  // namespace

std::string ParseError::toString() const {
  return file + ":" + std::to_string(line) + ": " + message;
}

// Never reports more than one error, as reading stops at the first. The commands are moved out
// only once the whole script has been read, which leaves the list empty on failure.
ParseResult parseScript(std::string_view text, std::string fileName) {
  ParseResult result;
  // Drops a UTF-8 byte order mark, which would otherwise become part of the first word.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<SourceLine> lines;
  std::size_t start = 0;
  // The <= gives a last, empty line after a final newline, which read() skips. find() returning
  // npos is cut to the text size, so start ends up one past it and the loop stops.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view source = text.substr(start, end - start);
    start = end + 1;
    // Lets files with Windows line endings parse the same as others.
    if (source.ends_with('\r')) source.remove_suffix(1);
    lines.push_back({int(lines.size()) + 1, std::string(source)});
  }
  // Declared outside the try block so that the handler can still ask it for the line where reading
  // stopped.
  ScriptReader reader;
  try {
    reader.read(lines);
  } catch (const ScriptSyntaxError& e) {
    result.error = ParseError{std::move(fileName), reader.line(), e.what()};
    return result;
  }
  result.commands = std::move(reader.commands());
  return result;
}

}  // namespace pz::play
