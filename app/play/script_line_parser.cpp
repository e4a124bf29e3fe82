/*
 * Turns the words of one script line into typed numbers, texts, targets and values. Line-level
 * methods read whole words and move the shared cursor pos_ forward; below them, targetFrom,
 * pathTarget, nameAt and literalAt walk the characters of a single word. A target may also take
 * further words, when an 'in OBJ' scope follows it. Bad input leaves through fail as a
 * ScriptSyntaxError, so results carry no error flag. finish belongs after the last argument, to
 * reject leftover words.
 */
#include "app/play/script_line_parser.h"

#include <charconv>
#include <climits>
#include <system_error>

#include "engine/log/log.h"

namespace pz::play {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isIdentifierStart(char c) {
  return isLetter(c) || c == '_';
}
bool isIdentifierChar(char c) {
  return isIdentifierStart(c) || isDigit(c);
}
// Unquoted object names and tags also allow '-'.
bool isNameChar(char c) {
  return isIdentifierChar(c) || c == '-';
}

// The empty check comes first because s[0] is read right after it.
bool isIdentifier(std::string_view s) {
  if (s.empty() || !isIdentifierStart(s[0])) return false;
  for (const char c : s) {
    if (!isIdentifierChar(c)) return false;
  }
  return true;
}

// A word that can only be meant as a number or vector.
bool looksNumeric(std::string_view s) {
  return !s.empty() && (isDigit(s[0]) || s[0] == '-' || s[0] == '+' || s[0] == '.');
}

// Returns the index just past the identifier at i, or i itself when none starts there; callers
// compare the two to detect a missing name.
std::size_t identifierAt(std::string_view text, std::size_t i) {
  if (i >= text.size() || !isIdentifierStart(text[i])) return i;
  while (i < text.size() && isIdentifierChar(text[i])) ++i;
  return i;
}

// The end of a value prefix such as `key`, `log~` or `score-posts` before ':', or npos.
std::size_t prefixEnd(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (isLetter(s[i]) || s[i] == '-' || s[i] == '~')) ++i;
  // A digit, dot, underscore or bracket stops the scan, so l2.b2 has no prefix, and neither has a
  // word that begins with ':'.
  return i > 0 && i < s.size() && s[i] == ':' ? i : std::string_view::npos;
}

std::string quote(std::string_view s) {
  return "'" + std::string(s) + "'";
}

// Reads a decimal number that fits a double.
bool decimalValue(std::string_view s, double& out) {
  // from_chars alone would accept 1e3 or inf and would read 5x as 5, so the whole spelling is
  // checked first. What can still fail is a number too large for a double.
  if (!isDecimal(s)) return false;
  return std::from_chars(s.data(), s.data() + s.size(), out).ec == std::errc();
}

}  // namespace

// Accepts an optional minus, digits, and a dot only with digits after it: -2.4 passes, while +5,
// .5, 5. and 1e3 do not.
bool isDecimal(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  const std::size_t digits = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  if (i == digits) return false;
  if (i < s.size() && s[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i == fraction) return false;
  }
  return i == s.size();
}

// Must always throw: either, literalAt and literalValue end in a call to it without a return, and
// other callers go on as if the checked condition held.
void LineParser::fail(const std::string& message) const {
  // what() is a C string: a NUL quoted from the script would end the message there.
  throw ScriptSyntaxError(oneLine(message));
}

// Does not move the cursor. Tokens made by lexLine have at least one character, so an empty view
// means the end of the line.
std::string_view LineParser::peek() const {
  return atEnd() ? std::string_view() : std::string_view(tokens_[pos_].raw);
}

// The reference points into tokens_, and callers keep views of it while further words are taken,
// so tokens_ must not change during parsing. The argument `what` only names the missing part in
// the message.
const Token& LineParser::take(std::string_view what) {
  if (atEnd()) fail("missing " + std::string(what) + "; expected: " + usage_);
  return tokens_[pos_++];
}

// The cursor moves only after the word has matched. Its raw form is compared, so a quoted "to"
// does not count as the word to.
void LineParser::expectWord(std::string_view word, std::string_view after) {
  if (atEnd()) {
    fail("missing '" + std::string(word) + "' after " + std::string(after) +
         "; expected: " + usage_);
  }
  const Token& t = tokens_[pos_];
  if (t.raw != word) {
    fail("expected '" + std::string(word) + "' after " + std::string(after) + ", found " +
         quote(t.raw));
  }
  ++pos_;
}

void LineParser::finish() const {
  if (!atEnd()) {
    fail("unexpected " + quote(tokens_[pos_].raw) + " after the arguments; expected: " + usage_);
  }
}

// Reads one of two fixed words; true stands for the first and false for the second.
bool LineParser::either(std::string_view what, std::string_view yes, std::string_view no) {
  const Token& t = take(what);
  if (t.raw == yes) return true;
  if (t.raw == no) return false;
  fail("unknown " + std::string(what) + " " + quote(t.raw) + "; expected " + std::string(yes) +
       " or " + std::string(no));
}

std::string LineParser::text(std::string_view what) {
  const Token& t = take(what);
  return textPayload(t.raw, t.raw, what);
}

// Decodes s, which is either a whole word or the part after a prefix, while word is the full
// spelling for messages. For log:"a b", s is "a b" with its quotes and the result is a b without
// them. An empty s fails, but a quoted empty string is accepted as empty text.
std::string LineParser::textPayload(std::string_view s, std::string_view word,
                                    std::string_view what) {
  if (s.empty()) fail("missing " + std::string(what) + " in " + quote(word));
  if (s[0] == '"') {
    std::string out;
    const std::size_t end = readQuoted(s, 0, out);
    if (end == std::string_view::npos) fail("unterminated string in " + quote(word));
    // The lexer lets a word go on after a closing quote, so "a"b arrives here whole and is
    // rejected, naming b.
    if (end != s.size()) {
      fail("unexpected " + quote(s.substr(end)) + " after the closing quote in " + quote(word) +
           "; put the whole " + std::string(what) + " in quotes");
    }
    return out;
  }
  // A quote further in, as in ab"c d", is an error; otherwise the quotes would end up in the text.
  if (s.find('"') != std::string_view::npos) {
    fail("unexpected quote inside " + quote(word) + "; put the whole " + std::string(what) +
         " in quotes");
  }
  return std::string(s);
}

std::string LineParser::identifier(std::string_view what) {
  const Token& t = take(what);
  if (!isIdentifier(t.raw)) {
    fail("bad " + std::string(what) + " " + quote(t.raw) +
         "; expected letters, digits and '_', not starting with a digit");
  }
  return t.raw;
}

double LineParser::number(std::string_view what) {
  const Token& t = take(what);
  double out = 0;
  if (!decimalValue(t.raw, out)) {
    fail("bad number " + quote(t.raw) + " for " + std::string(what) +
         "; expected a decimal number such as 5, -2.4 or 0.25");
  }
  return out;
}

double LineParser::positiveNumber(std::string_view what) {
  const double out = number(what);
  // number has already moved the cursor, so the word to quote is the one before pos_. Zero fails
  // too.
  if (!(out > 0)) {
    fail(std::string(what) + " must be greater than 0, found " + quote(tokens_[pos_ - 1].raw));
  }
  return out;
}

std::int64_t LineParser::integer(std::string_view what) {
  const Token& t = take(what);
  std::int64_t out = 0;
  const char* end = t.raw.data() + t.raw.size();
  // from_chars skips no spaces and takes a leading '-' but no '+'. On overflow it still runs to
  // the end of the digits, so 99999999999999999999 passes the first check and is reported as out
  // of range, whereas 12x stops early and is reported as bad.
  const auto [ptr, ec] = std::from_chars(t.raw.data(), end, out);
  if (ptr != end || ec == std::errc::invalid_argument) {
    fail("bad " + std::string(what) + " " + quote(t.raw) + "; expected a whole number");
  }
  if (ec == std::errc::result_out_of_range) {
    fail(std::string(what) + " " + quote(t.raw) + " is out of range");
  }
  return out;
}

std::uint64_t LineParser::unsignedInteger(std::string_view what) {
  const Token& t = take(what);
  std::uint64_t out = 0;
  const char* end = t.raw.data() + t.raw.size();
  // For an unsigned type from_chars does not accept a minus sign, so -1 is invalid and never wraps
  // round to a huge number.
  const auto [ptr, ec] = std::from_chars(t.raw.data(), end, out);
  if (ptr != end || ec == std::errc::invalid_argument) {
    fail("bad " + std::string(what) + " " + quote(t.raw) +
         "; expected a whole number from 0 upwards");
  }
  if (ec == std::errc::result_out_of_range) {
    fail(std::string(what) + " " + quote(t.raw) + " is out of range");
  }
  return out;
}

int LineParser::positiveCount(std::string_view what) {
  const Token& t = take(what);
  int out = 0;
  const char* end = t.raw.data() + t.raw.size();
  const auto [ptr, ec] = std::from_chars(t.raw.data(), end, out);
  // The sign is tested by itself so that -99999999999 is called not positive instead of too large.
  // The test for out <= 0 needs a successful read, because out keeps its 0 on overflow and would
  // hide the second message.
  if (ptr != end || ec == std::errc::invalid_argument || t.raw[0] == '-' ||
      (ec == std::errc() && out <= 0)) {
    fail(std::string(what) + " must be a positive whole number, found " + quote(t.raw));
  }
  if (ec == std::errc::result_out_of_range) {
    fail(std::string(what) + " " + quote(t.raw) + " is too large; at most " +
         std::to_string(INT_MAX));
  }
  return out;
}

// Takes nothing when the next word is not frames; once that word is there, a count must follow.
int LineParser::optionalFrames(int byDefault) {
  if (peek() != "frames") return byDefault;
  ++pos_;
  return positiveCount("frames");
}

// Splits one word at its commas into exactly `size` numbers. An empty part is not a decimal, so
// both 1,,2 and 1,2, fail as badly formed, while 1,2,3 with size 2 reads well and fails on the
// count.
std::vector<double> LineParser::numbers(std::string_view what, std::size_t size) {
  const Token& t = take(what);
  std::vector<double> out;
  std::string_view rest = t.raw;
  while (true) {
    const std::size_t comma = rest.find(',');
    double v = 0;
    // At the last part comma is npos, and substr then takes all that remains.
    if (!decimalValue(rest.substr(0, comma), v)) {
      fail("bad " + std::string(what) + " " + quote(t.raw) + "; expected " +
           (size == 2 ? "x,y" : "x,y,z") + " with decimal numbers and no spaces");
    }
    out.push_back(v);
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  if (out.size() != size) {
    fail("bad " + std::string(what) + " " + quote(t.raw) + "; expected " + std::to_string(size) +
         " numbers (" + (size == 2 ? "x,y" : "x,y,z") + "), found " + std::to_string(out.size()));
  }
  return out;
}

Target LineParser::target(std::string_view what) {
  const Token& t = take(what);
  // The word is passed twice: as the text to parse and as the spelling to quote in messages.
  return targetFrom(t.raw, t.raw);
}

Place LineParser::place(std::string_view what) {
  // Class names, '@' and the target prefixes never start with a digit, sign or dot, so the first
  // character settles the choice. At the end of the line peek is empty and target reports the
  // missing word.
  if (looksNumeric(peek())) {
    const std::vector<double> xy = numbers("screen point", 2);
    return ScreenPoint{xy[0], xy[1]};
  }
  return target(what);
}

MemberRef LineParser::member(std::string_view form) {
  const Token& t = take(form);
  return memberFrom(targetFrom(t.raw, t.raw), t.raw, form);
}

void LineParser::badTarget(std::string_view word, const std::string& detail) const {
  fail("bad target " + quote(word) + ": " + detail);
}

// Looks ahead without taking anything. With tag:a in 5 the answer is false, so the words in 5 stay
// for the caller to read; an 'in' at the very end is left as well.
bool LineParser::scopeFollows() const {
  return pos_ + 1 < tokens_.size() && tokens_[pos_].raw == "in" &&
         !looksNumeric(tokens_[pos_ + 1].raw);
}

// Expects the word holding text to be taken already, since a scope is read from pos_ onwards. The
// tag and button forms are tried before the general prefix check, which would otherwise reject
// them as unknown.
Target LineParser::targetFrom(std::string_view text, std::string_view word) {
  if (text.starts_with("tag:")) {
    Target out;
    out.kind = TargetKind::Tag;
    // Starts just past the four characters of tag:.
    std::size_t i = 4;
    out.name = nameAt(text, i, word, "tag");
    if (i != text.size()) {
      badTarget(word, "unexpected " + quote(text.substr(i)) +
                          " after the tag; a tag target takes no .FIELD or /CLASS");
    }
    if (scopeFollows()) {
      ++pos_;
      // target may meet another tag here, so scopes nest to the right: tag:a in tag:b in l2 places
      // a within b, and b within l2.
      out.within = target("object after 'in'");
    }
    return out;
  }
  if (text.starts_with("button:")) {
    const std::string_view rest = text.substr(7);
    Target out;
    // A lone identifier names just the handler, so the object must come from an 'in' scope. Unlike
    // for a tag, the scope is required here, and a number after 'in' is an error.
    if (isIdentifier(rest)) {
      if (peek() != "in") {
        badTarget(word, "expected button:TARGET.HANDLER, or button:HANDLER followed by 'in OBJ'");
      }
      ++pos_;
      out.kind = TargetKind::ButtonIn;
      out.name = std::string(rest);
      out.within = target("object after 'in'");
      return out;
    }
    if (rest.empty()) badTarget(word, "expected button:TARGET.HANDLER or button:HANDLER in OBJ");
    // The last field is the handler and the rest its owner: button:l2.panel.b2 gives the name b2
    // and the owner l2.panel.
    MemberRef handler = memberFrom(pathTarget(rest, word), word, "button:TARGET.HANDLER");
    out.kind = TargetKind::ButtonOf;
    out.name = std::move(handler.name);
    out.owner = std::move(handler.owner);
    return out;
  }
  const std::size_t colon = prefixEnd(text);
  if (colon != std::string_view::npos) {
    badTarget(word, "unknown prefix " + quote(text.substr(0, colon + 1)) +
                        "; expected CLASS, CLASS[FIELD=VALUE], @NAME, tag:TAG or button:...");
  }
  return pathTarget(text, word);
}

// Reads a base, @NAME or CLASS with an optional [FIELD=VALUE], then any number of steps. For
// l2[level=5].b2 the index i passes l2, then level, then 5 and the bracket, and the loop at the
// end adds the field step b2.
Target LineParser::pathTarget(std::string_view text, std::string_view word) {
  Target out;
  std::size_t i = 0;
  if (!text.empty() && text[0] == '@') {
    out.kind = TargetKind::Object;
    ++i;
    out.name = nameAt(text, i, word, "object name");
  } else {
    const std::size_t end = identifierAt(text, i);
    // Gives a more helpful message for a quoted name without its '@'; the next check would reject
    // it anyway.
    if (end == i && !text.empty() && text[0] == '"') {
      badTarget(word, "an object name goes after '@', as in @\"NAME\"");
    }
    if (end == i) {
      badTarget(word, "expected CLASS, CLASS[FIELD=VALUE], @NAME, tag:TAG or button:...");
    }
    out.kind = TargetKind::Class;
    out.name = std::string(text.substr(i, end - i));
    i = end;
    if (i < text.size() && text[i] == '[') {
      const std::size_t fieldEnd = identifierAt(text, ++i);
      if (fieldEnd == i) badTarget(word, "expected a field name after '['");
      FieldMatch match;
      match.field = std::string(text.substr(i, fieldEnd - i));
      i = fieldEnd;
      if (i >= text.size() || text[i] != '=') {
        badTarget(word, "expected '=' after the field '" + match.field + "' (no spaces)");
      }
      ++i;
      // literalAt leaves i on the closing bracket, or at the end of the text when there is none,
      // which the next check reports.
      match.value = literalAt(text, i, word, match.field);
      if (i >= text.size() || text[i] != ']') badTarget(word, "expected ']' after the value");
      ++i;
      out.match = std::move(match);
    }
  }
  // Runs until the whole text is used, so stray characters after the base cannot go unnoticed.
  // Each round needs a separator and a name, so i always advances.
  while (i < text.size()) {
    const char c = text[i];
    if (c != '.' && c != '/') {
      badTarget(word, "unexpected " + quote(text.substr(i)) + "; expected .FIELD or /CLASS");
    }
    const std::size_t end = identifierAt(text, ++i);
    if (end == i) {
      badTarget(word, std::string("expected a ") + (c == '.' ? "field" : "class") +
                          " name after '" + c + "'");
    }
    out.path.push_back(
        {c == '.' ? StepKind::Field : StepKind::Component, std::string(text.substr(i, end - i))});
    i = end;
  }
  return out;
}

// Reads a name at i and moves i past it. In @"Level 1".sc it returns Level 1 and leaves i on the
// dot, where the path begins. Quotes allow characters that a plain name cannot hold, but not an
// empty name.
std::string LineParser::nameAt(std::string_view text, std::size_t& i, std::string_view word,
                               std::string_view what) {
  std::string out;
  if (i < text.size() && text[i] == '"') {
    i = readQuoted(text, i, out);
    if (i == std::string_view::npos) badTarget(word, "unterminated string");
    if (out.empty()) badTarget(word, "empty " + std::string(what));
    return out;
  }
  const std::size_t start = i;
  while (i < text.size() && isNameChar(text[i])) ++i;
  if (i == start) {
    badTarget(word, "expected " + std::string(what) +
                        " (letters, digits, '_' and '-', or in double quotes)");
  }
  return std::string(text.substr(start, i - start));
}

Literal LineParser::literalAt(std::string_view text, std::size_t& i, std::string_view word,
                              std::string_view field) {
  // Quoted text is read up to its own closing quote, so it may contain ']'. Unlike a name, it may
  // be empty.
  if (i < text.size() && text[i] == '"') {
    std::string out;
    i = readQuoted(text, i, out);
    if (i == std::string_view::npos) badTarget(word, "unterminated string");
    return Text{std::move(out)};
  }
  const std::size_t end = text.find(']', i);
  // Without a ']' this takes the rest of the text, and i then lands at its end.
  const std::string_view s = text.substr(i, end == std::string_view::npos ? end : end - i);
  i += s.size();
  if (s == "null") return Null{};
  if (looksNumeric(s)) {
    const Value v = literalValue(s, "value of " + std::string(field));
    // literalValue returns either a Number or a Vector here, so the get below cannot throw.
    if (const auto* n = std::get_if<Number>(&v)) return *n;
    return std::get<Vector>(v);
  }
  badTarget(word, "expected a number, x,y,z, \"text\" or null as the value of '" +
                      std::string(field) + "', found " + quote(s));
}

// Reads one number as Number and two or three as Vector: 5 gives Number 5, and 1,2 gives size 2
// with z set to 0. A bad part or a fourth number breaks out of the loop to the shared error.
Value LineParser::literalValue(std::string_view s, std::string_view what) {
  std::vector<double> parts;
  std::string_view rest = s;
  while (true) {
    const std::size_t comma = rest.find(',');
    double v = 0;
    if (!decimalValue(rest.substr(0, comma), v)) break;
    parts.push_back(v);
    if (comma == std::string_view::npos) {
      if (parts.size() == 1) return Number{parts[0]};
      if (parts.size() <= 3) {
        Vector out;
        out.size = static_cast<int>(parts.size());
        out.x = parts[0];
        out.y = parts[1];
        out.z = parts.size() == 3 ? parts[2] : 0;
        return out;
      }
      break;
    }
    rest = rest.substr(comma + 1);
  }
  fail("bad number " + quote(s) + " for " + std::string(what) +
       "; expected a decimal number such as 5 or -2.4, or a vector x,y or x,y,z without spaces");
}

// Splits off the last .FIELD as the member name and leaves the rest as owner: l2.panel.b2 becomes
// b2 of l2.panel. Tags, buttons, bare names and paths ending in /CLASS have no such field and are
// rejected.
MemberRef LineParser::memberFrom(Target target, std::string_view word, std::string_view form) {
  const bool pathBase = target.kind == TargetKind::Class || target.kind == TargetKind::Object;
  if (!pathBase || target.path.empty() || target.path.back().kind != StepKind::Field) {
    fail("expected " + std::string(form) + ", found " + quote(word));
  }
  MemberRef out;
  // The name must be moved out before pop_back destroys the step that holds it.
  out.name = std::move(target.path.back().name);
  target.path.pop_back();
  out.owner = std::move(target);
  return out;
}

// Tries the forms from the most distinctive spelling to the least: quoted text, numbers, null,
// variables, engine words, prefixes, and last TARGET.FIELD. Reading s[0] relies on tokens never
// being empty, which take and the lexer provide.
Value LineParser::value(std::string_view what) {
  const Token& t = take(what);
  const std::string_view s = t.raw;
  if (s[0] == '"') return Text{textPayload(s, s, "text")};
  if (looksNumeric(s)) return literalValue(s, what);
  if (s == "null") return Null{};
  if (s[0] == '$') {
    const std::string_view name = s.substr(1);
    if (!isIdentifier(name)) fail("bad variable " + quote(s) + "; expected $NAME");
    // Only names already in variables_ are accepted, so a variable has to be defined before the
    // line that uses it.
    if (!variables_.contains(std::string(name))) {
      fail("unknown variable " + quote(s) + "; define it first with 'let " + std::string(name) +
           " = VALUE'");
    }
    return Variable{std::string(name)};
  }
  // The whole word has to match, so an engine word followed by .FIELD is still read as a target
  // further down.
  if (const auto word = fromWord<EngineWord>(s)) return EngineState{*word};

  const std::size_t colon = prefixEnd(s);
  if (colon != std::string_view::npos) {
    const std::string_view prefix = s.substr(0, colon);
    const std::string_view rest = s.substr(colon + 1);
    if (prefix == "key" || prefix == "skey") {
      return StoreKey{textPayload(rest, s, "key name"), prefix == "skey"};
    }
    if (prefix == "log" || prefix == "log~") {
      return LogCount{textPayload(rest, s, "log text"), prefix == "log~"};
    }
    if (const auto query = fromWord<ServiceQuery>(prefix)) {
      if (!isIdentifier(rest)) {
        fail("bad identifier " + quote(rest) + " in " + quote(s) +
             "; expected an identifier name such as leaderboard_highest_iq_account");
      }
      return ServiceCount{*query, std::string(rest)};
    }
    if (prefix == "screens") {
      const auto screen = fromWord<ServiceScreen>(rest);
      if (!screen) {
        fail("unknown screen " + quote(rest) + "; expected " + wordChoices<ServiceScreen>());
      }
      return ScreenCount{*screen};
    }
    if (const auto property = fromWord<ObjectProperty>(prefix)) {
      if (rest.empty()) fail("missing object after " + quote(s));
      // The query's target may reach past this word: in pos:tag:a in l2, targetFrom gets tag:a and
      // takes in l2 from the tokens.
      return ObjectQuery{*property, targetFrom(rest, s)};
    }
    if (prefix == "tag" || prefix == "button") {
      fail("expected a value, found the target " + quote(s) +
           "; read something of it, e.g. pos:" + std::string(s));
    }
    fail("unknown value " + quote(s) +
         "; expected a literal, key:, skey:, TARGET.FIELD, an object query (pos:, wpos:, "
         "scale:, x:, y:, wx:, wy:, text:, sprite:, alpha:, copies:, routines:, clip:), log:, "
         "log~:, score:, score-posts:, unlocked:, progress-posts:, screens:, an engine word or "
         "$NAME");
  }
  Target target = targetFrom(s, s);
  // A bare class name gets the longer message, since it may be a misspelt engine word; a bare
  // @NAME goes on to memberFrom, which rejects it for its empty path.
  if (target.path.empty() && (target.kind == TargetKind::Class)) {
    fail("unknown value " + quote(s) +
         "; expected a field TARGET.FIELD, a literal, an engine word (" +
         wordChoices<EngineWord>() + ") or a prefixed value such as key:NAME");
  }
  return memberFrom(std::move(target), s, "a value such as TARGET.FIELD");
}

}  // namespace pz::play
