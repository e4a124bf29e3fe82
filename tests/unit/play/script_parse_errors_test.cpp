// Lines the parser must refuse, each with a message naming the place, what is wrong and
// what was expected.
#include <gtest/gtest.h>

#include <string>

#include "app/play/script.h"

namespace pz::play {
namespace {

// Feeds the parser one bad line at a time and compares the complete message, word for word. A
// single test body wraps the line in a small script and adds the file and line prefix, and the
// suites below supply nothing but pairs of line and message. A new refusal therefore needs only a
// new pair in the fitting group. Since usage texts and lists of allowed words are quoted in full,
// adding a command, a value prefix or an engine word to the parser also means updating the cases
// that quote those lists.
struct ErrorCase {
  // The bad line alone, without a newline; the test body adds the lines around it.
  const char* line;
  // The message as it reads after the "levels/hint.play:3: " prefix, which the test body puts in
  // front.
  const char* message;
};

// Found through the namespace of ErrorCase, so it has to stay beside the type. It makes a failing
// case print its script line.
void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << c.line;
}

// Seven suites below bind to this one fixture. Their first arguments must differ, because the test
// library builds the test names from them.
class ParseRejects : public testing::TestWithParam<ErrorCase> {};

// The bad line sits after a comment and a good command, so the line number is checked too.
TEST_P(ParseRejects, ReportsFileLineAndReason) {
  const std::string script = std::string("# setup\nstart\n") + GetParam().line + "\nrelease\n";
  const ParseResult result = parseScript(script, "levels/hint.play");
  // This has to stop the test when the line is accepted, because the checks below read through the
  // error, which would then be absent.
  ASSERT_FALSE(result.ok()) << "accepted: " << GetParam().line;
  EXPECT_TRUE(result.commands.empty());
  EXPECT_EQ(result.error->line, 3);
  EXPECT_EQ(result.error->toString(), std::string("levels/hint.play:3: ") + GetParam().message);
}

// Command names are case-sensitive, so Tap is refused, but like tpa it is close enough to a real
// name to earn a suggestion. The word teleport is close to none and gets the full list instead.
// Too few words are reported as missing and too many as unexpected, naming the first extra word;
// both messages end with the usage of that command. Scene names take only letters, digits,
// underscore and hyphen, so a path such as ../secret is refused, and quoting does not widen the
// rule: "Stage 1" fails with its quotes shown in the message.
INSTANTIATE_TEST_SUITE_P(
    Commands, ParseRejects,
    testing::Values(
        ErrorCase{"tpa @x", "unknown command 'tpa'; did you mean 'tap'?"},
        ErrorCase{"Tap @x", "unknown command 'Tap'; did you mean 'tap'?"},
        ErrorCase{"teleport @x",
                  "unknown command 'teleport'; expected one of seed key device service start "
                  "load restart kill frames wait steps tap quick-tap press move release drag touches "
                  "pinch swipe accel axis press-key call set show hide contact-begin contact-end "
                  "collide expect let screenshot print"},
        ErrorCase{"tap", "missing object; expected: tap OBJ"},
        ErrorCase{"tap @a @b", "unexpected '@b' after the arguments; expected: tap OBJ"},
        ErrorCase{"start now", "unexpected 'now' after the arguments; expected: start"},
        ErrorCase{"release @a", "unexpected '@a' after the arguments; expected: release"},
        ErrorCase{"load", "missing scene; expected: load SCENE"},
        ErrorCase{"load ../secret",
                  "bad scene name '../secret'; expected letters, digits, '_' or '-'"},
        ErrorCase{"load \"Stage 1\"",
                  "bad scene name '\"Stage 1\"'; expected letters, digits, '_' or '-'"}));

// Malformed and too large are told apart: 18446744073709551616 is 2 to the power 64, one more than
// an unsigned 64-bit number holds, so it is out of range, while 1.5 is simply not whole. A clock
// time must first have the exact shape, two digits per part and no seconds; only then are month,
// day, hour and minute checked. The day limit follows the calendar: 1900 divides by 100 but not by
// 400, so its February has 28 days. A space splits the time into two words, which is why only the
// date is quoted. Midnight as 24:00 is refused.
INSTANTIATE_TEST_SUITE_P(
    Setup, ParseRejects,
    testing::Values(
        ErrorCase{"seed -1", "bad seed '-1'; expected a whole number from 0 upwards"},
        ErrorCase{"seed 1.5", "bad seed '1.5'; expected a whole number from 0 upwards"},
        ErrorCase{"seed 18446744073709551616", "seed '18446744073709551616' is out of range"},
        ErrorCase{"key Score 10", "expected '=' after the key name, found '10'"},
        ErrorCase{"key Score =",
                  "missing key value; expected: key NAME = 5 or key NAME = \"text\""},
        ErrorCase{"key Score = 1.5",
                  "bad key value '1.5'; expected a whole number or a quoted string"},
        ErrorCase{"key Score = abc",
                  "bad key value 'abc'; expected a whole number or a quoted string"},
        ErrorCase{"key Score = 99999999999999999999",
                  "key value '99999999999999999999' is out of range"},
        ErrorCase{"device",
                  "missing device setting; expected: device language NAME, device net "
                  "none|mobile|wifi or device clock YYYY-MM-DDTHH:MM"},
        ErrorCase{"device volume 3",
                  "unknown device setting 'volume'; expected language, net or clock"},
        ErrorCase{"device net cable", "unknown network 'cable'; expected none, mobile or wifi"},
        ErrorCase{"device net wifi mobile",
                  "unexpected 'mobile' after the arguments; expected: device language NAME, "
                  "device net none|mobile|wifi or device clock YYYY-MM-DDTHH:MM"},
        ErrorCase{"device language english",
                  "unknown device language 'english'; expected English, German, Russian, French, "
                  "Chinese, ChineseSimplified, ChineseTraditional, Japanese, Spanish, Italian or "
                  "Unknown"},
        ErrorCase{"device language Klingon",
                  "unknown device language 'Klingon'; expected English, German, Russian, French, "
                  "Chinese, ChineseSimplified, ChineseTraditional, Japanese, Spanish, Italian or "
                  "Unknown"},
        ErrorCase{
            "device clock 2026-12-22 10:00",
            "bad clock time '2026-12-22'; expected YYYY-MM-DDTHH:MM such as 2026-12-22T10:00"},
        ErrorCase{"device clock 2026-1-2T10:00",
                  "bad clock time '2026-1-2T10:00'; expected YYYY-MM-DDTHH:MM such as "
                  "2026-12-22T10:00"},
        ErrorCase{"device clock 2026-12-22T10:00:30",
                  "bad clock time '2026-12-22T10:00:30'; expected YYYY-MM-DDTHH:MM such as "
                  "2026-12-22T10:00"},
        ErrorCase{"device clock 2026-13-01T10:00",
                  "bad month in clock time '2026-13-01T10:00'; expected 01-12"},
        ErrorCase{"device clock 2026-00-01T10:00",
                  "bad month in clock time '2026-00-01T10:00'; expected 01-12"},
        ErrorCase{"device clock 2026-02-29T10:00",
                  "bad day in clock time '2026-02-29T10:00'; that month has 28 days"},
        ErrorCase{"device clock 1900-02-29T10:00",
                  "bad day in clock time '1900-02-29T10:00'; that month has 28 days"},
        ErrorCase{"device clock 2026-04-31T10:00",
                  "bad day in clock time '2026-04-31T10:00'; that month has 30 days"},
        ErrorCase{"device clock 2026-12-22T24:00",
                  "bad hour in clock time '2026-12-22T24:00'; expected 00-23"},
        ErrorCase{"device clock 2026-12-22T10:60",
                  "bad minute in clock time '2026-12-22T10:60'; expected 00-59"},
        ErrorCase{"service signin maybe", "unknown sign-in outcome 'maybe'; expected ok or fail"},
        ErrorCase{"service player Ann id7",
                  "missing player age; expected: service signin ok|fail, service player NAME ID "
                  "underage|adult, service ads ready|not-ready or service ads result "
                  "finished|skipped|failed"},
        ErrorCase{"service player Ann id7 old",
                  "unknown player age 'old'; expected underage or adult"},
        ErrorCase{"service ads maybe", "unknown ads state 'maybe'; expected ready or not-ready"},
        ErrorCase{"service ads result crashed",
                  "unknown video result 'crashed'; expected finished, skipped or failed"},
        ErrorCase{"service shop open",
                  "unknown service setting 'shop'; expected signin, player or ads"}));

// Counts are whole numbers from 1 with no sign, not even a plus, and stop at 2147483647, the
// largest signed 32-bit value, with a message of its own above that. Decimals need digits on both
// sides of the point and take no exponent. For wait, -1 is a well-formed number and fails only the
// later check for greater than 0, so its message differs from that of 1e3. Coordinates are a
// single word: in "press 1, 2" the space cuts the point, and only "1," is reported. A point needs
// two numbers and an accelerometer reading three; a compared vector may have two or three, so
// 1,2,3,4 is refused.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ParseRejects,
    testing::Values(
        ErrorCase{"frames 0", "frames must be a positive whole number, found '0'"},
        ErrorCase{"frames -3", "frames must be a positive whole number, found '-3'"},
        ErrorCase{"frames 1.5", "frames must be a positive whole number, found '1.5'"},
        ErrorCase{"frames ten", "frames must be a positive whole number, found 'ten'"},
        ErrorCase{"frames +5", "frames must be a positive whole number, found '+5'"},
        ErrorCase{"frames 99999999999", "frames '99999999999' is too large; at most 2147483647"},
        ErrorCase{"frames", "missing frames; expected: frames N"},
        ErrorCase{"steps 0", "steps must be a positive whole number, found '0'"},
        ErrorCase{"touches 0", "number of fingers must be a positive whole number, found '0'"},
        ErrorCase{"touches 2 frames 0", "frames must be a positive whole number, found '0'"},
        ErrorCase{"move @a frames", "missing frames; expected: move OBJ|X,Y [frames N]"},
        ErrorCase{"move @a frame 5",
                  "unexpected 'frame' after the arguments; expected: move OBJ|X,Y [frames N]"},
        ErrorCase{"swipe left frames 2.5", "frames must be a positive whole number, found '2.5'"},
        ErrorCase{"wait 0", "seconds must be greater than 0, found '0'"},
        ErrorCase{"wait -1", "seconds must be greater than 0, found '-1'"},
        ErrorCase{
            "wait 1e3",
            "bad number '1e3' for seconds; expected a decimal number such as 5, -2.4 or 0.25"},
        ErrorCase{"wait .5",
                  "bad number '.5' for seconds; expected a decimal number such as 5, -2.4 or 0.25"},
        ErrorCase{"wait 5.",
                  "bad number '5.' for seconds; expected a decimal number such as 5, -2.4 or 0.25"},
        ErrorCase{
            "wait 1,5",
            "bad number '1,5' for seconds; expected a decimal number such as 5, -2.4 or 0.25"},
        ErrorCase{"axis horizontal --1",
                  "bad number '--1' for axis value; expected a decimal number such as 5, -2.4 or "
                  "0.25"},
        ErrorCase{"press 1,2,3", "bad screen point '1,2,3'; expected 2 numbers (x,y), found 3"},
        ErrorCase{"press 1,a",
                  "bad screen point '1,a'; expected x,y with decimal numbers and no spaces"},
        ErrorCase{"press 1, 2",
                  "bad screen point '1,'; expected x,y with decimal numbers and no spaces"},
        ErrorCase{"accel 1,2",
                  "bad accelerometer reading '1,2'; expected 3 numbers (x,y,z), found 2"},
        ErrorCase{"pinch @a out -5", "pinch pixels must be greater than 0, found '-5'"},
        ErrorCase{"expect x:@a == 1,2,3,4",
                  "bad number '1,2,3,4' for value to compare with; expected a decimal number such "
                  "as 5 or -2.4, or a vector x,y or x,y,z without spaces"}));

// The fixed words between arguments are required: drag needs its "to", and the word found in that
// place is quoted. A screen point may be where a drag ends but not what is dragged, so "1,2" fails
// as a target in first place. Directions and axes come from closed lists, and a swipe goes only
// left or right. For accel, a word that is not a reading is reported as a badly formed reading,
// not as an unknown word. Key names are also a fixed list, which has space and escape but not
// enter.
INSTANTIATE_TEST_SUITE_P(
    Input, ParseRejects,
    testing::Values(
        ErrorCase{"drag @a @b", "expected 'to' after the object to drag, found '@b'"},
        ErrorCase{"drag @a to",
                  "missing object or X,Y to drag to; expected: drag OBJ to OBJ|X,Y [frames N]"},
        ErrorCase{"drag 1,2 to @b",
                  "bad target '1,2': expected CLASS, CLASS[FIELD=VALUE], @NAME, tag:TAG or "
                  "button:..."},
        ErrorCase{"pinch @a sideways 10", "unknown pinch direction 'sideways'; expected out or in"},
        // `in` with nothing after it is the direction, so the distance is what is missing.
        ErrorCase{"pinch tag:t in",
                  "missing pinch pixels; expected: pinch OBJ out|in PIXELS [frames N]"},
        ErrorCase{"swipe up", "unknown swipe direction 'up'; expected left or right"},
        ErrorCase{"axis sideways 1", "unknown axis 'sideways'; expected horizontal or vertical"},
        ErrorCase{"axis horizontal", "missing axis value; expected: axis horizontal|vertical V"},
        ErrorCase{"accel resting",
                  "bad accelerometer reading 'resting'; expected x,y,z with decimal numbers and no "
                  "spaces"},
        ErrorCase{"press-key enter",
                  "unknown key 'enter'; expected space, w, a, s, d, r, q, e, z, x, left, right, up, "
                  "down, ctrl, shift or escape"}));

// The message quotes the whole target and then the first part that does not fit, so "l12.sc:x"
// points at ":x". An unquoted name ends at the first space, which makes the 1 in "@Level 1" an
// extra argument. A button has two forms, TARGET.HANDLER, or a bare HANDLER followed by "in OBJ";
// "in" is an extra word after the first form and after a tag. A handler must be the last .NAME, so
// a path that ends in a class, as in @Music/Buttons, has none, for call as well as for button.
// Handlers are written without parentheses, and set needs a field after its target.
INSTANTIATE_TEST_SUITE_P(
    Targets, ParseRejects,
    testing::Values(
        ErrorCase{"tap l4[index=2", "bad target 'l4[index=2': expected ']' after the value"},
        ErrorCase{"tap l4[index2]",
                  "bad target 'l4[index2]': expected '=' after the field 'index2' (no spaces)"},
        ErrorCase{"tap l4[index",
                  "bad target 'l4[index': expected '=' after the field 'index' (no spaces)"},
        ErrorCase{"tap l4[index=two]",
                  "bad target 'l4[index=two]': expected a number, x,y,z, \"text\" or null as the "
                  "value of 'index', found 'two'"},
        ErrorCase{"tap l4[=2]", "bad target 'l4[=2]': expected a field name after '['"},
        ErrorCase{"tap l12..sc", "bad target 'l12..sc': expected a field name after '.'"},
        ErrorCase{"tap l12.sc/", "bad target 'l12.sc/': expected a class name after '/'"},
        ErrorCase{"tap l12.sc:x",
                  "bad target 'l12.sc:x': unexpected ':x'; expected .FIELD or /CLASS"},
        ErrorCase{"tap l12[index=1]x",
                  "bad target 'l12[index=1]x': unexpected 'x'; expected .FIELD or /CLASS"},
        ErrorCase{"tap @",
                  "bad target '@': expected object name (letters, digits, '_' and '-', or in "
                  "double quotes)"},
        ErrorCase{"tap @\"\"", "bad target '@\"\"': empty object name"},
        ErrorCase{"tap @Level 1", "unexpected '1' after the arguments; expected: tap OBJ"},
        ErrorCase{"tap @a.b c", "unexpected 'c' after the arguments; expected: tap OBJ"},
        ErrorCase{"tap \"Menu\"",
                  "bad target '\"Menu\"': an object name goes after '@', as in @\"NAME\""},
        ErrorCase{"tap tag:",
                  "bad target 'tag:': expected tag (letters, digits, '_' and '-', or in double "
                  "quotes)"},
        ErrorCase{"tap tag:a.b",
                  "bad target 'tag:a.b': unexpected '.b' after the tag; a tag target takes no "
                  ".FIELD or /CLASS"},
        ErrorCase{"tap tag:a in", "unexpected 'in' after the arguments; expected: tap OBJ"},
        ErrorCase{"tap button:ok",
                  "bad target 'button:ok': expected button:TARGET.HANDLER, or button:HANDLER "
                  "followed by 'in OBJ'"},
        ErrorCase{"tap button:",
                  "bad target 'button:': expected button:TARGET.HANDLER or button:HANDLER in OBJ"},
        ErrorCase{"tap button:@Menu", "expected button:TARGET.HANDLER, found 'button:@Menu'"},
        ErrorCase{"tap button:@Music/Buttons",
                  "expected button:TARGET.HANDLER, found 'button:@Music/Buttons'"},
        ErrorCase{"tap button:ok in", "missing object after 'in'; expected: tap OBJ"},
        ErrorCase{"tap button:l12.OK in @Menu",
                  "unexpected 'in' after the arguments; expected: tap OBJ"},
        ErrorCase{"tap pos:@a",
                  "bad target 'pos:@a': unknown prefix 'pos:'; expected CLASS, CLASS[FIELD=VALUE], "
                  "@NAME, tag:TAG or button:..."},
        ErrorCase{"tap 1x",
                  "bad target '1x': expected CLASS, CLASS[FIELD=VALUE], @NAME, tag:TAG or "
                  "button:..."},
        ErrorCase{"call l2", "expected TARGET.HANDLER, found 'l2'"},
        ErrorCase{"call @Music/Buttons", "expected TARGET.HANDLER, found '@Music/Buttons'"},
        ErrorCase{"call tag:x", "expected TARGET.HANDLER, found 'tag:x'"},
        ErrorCase{"call button:l2.ok", "expected TARGET.HANDLER, found 'button:l2.ok'"},
        ErrorCase{"call l2.b2()",
                  "bad target 'l2.b2()': unexpected '()'; expected .FIELD or /CLASS"},
        ErrorCase{"set l2.x 5", "expected '=' after the field, found '5'"},
        ErrorCase{"set l2.x =", "missing value; expected: set TARGET.FIELD = VALUE"},
        ErrorCase{"set l2 = 5", "expected TARGET.FIELD, found 'l2'"},
        ErrorCase{"collide @a @b", "expected 'with' after the first object, found '@b'"},
        ErrorCase{"contact-begin @a with",
                  "missing second object; expected: contact-begin OBJ with OBJ"}));

// A bare unknown word gets the list of engine words, an unknown prefix gets the list of prefixes,
// and a plain target gets the advice to read something of it. Comparisons are spelled exactly, so
// neither = nor =< passes. A variable exists only after its let has been read in full, which is
// why "let n = $n" finds no n. Screenshot paths are relative and use forward slashes; a ".." part
// is refused even in the middle, as in a/../../up.png, and so is an empty part, as in a//b.png.
// The ending alone, .png, is not a name.
INSTANTIATE_TEST_SUITE_P(
    Checks, ParseRejects,
    testing::Values(
        ErrorCase{
            "expect",
            "missing value to check; expected: expect shown|hidden|visible|invisible|"
            "destroyed OBJ, expect log|no-log \"TEXT\" or expect VALUE ==|!=|<|<=|>|>= VALUE"},
        ErrorCase{"expect shown",
                  "missing object; expected: expect shown|hidden|visible|invisible|destroyed OBJ, "
                  "expect log|no-log \"TEXT\" or expect VALUE ==|!=|<|<=|>|>= VALUE"},
        ErrorCase{"expect log",
                  "missing log text; expected: expect shown|hidden|visible|invisible|destroyed "
                  "OBJ, expect log|no-log \"TEXT\" or expect VALUE ==|!=|<|<=|>|>= VALUE"},
        ErrorCase{"expect log \"a\" \"b\"",
                  "unexpected '\"b\"' after the arguments; expected: expect shown|hidden|visible|"
                  "invisible|destroyed OBJ, expect log|no-log \"TEXT\" or expect VALUE "
                  "==|!=|<|<=|>|>= VALUE"},
        ErrorCase{"expect key:Score = 0",
                  "unknown comparison '='; expected ==, !=, <, <=, > or >="},
        ErrorCase{"expect key:Score =< 0",
                  "unknown comparison '=<'; expected ==, !=, <, <=, > or >="},
        ErrorCase{
            "expect key:Score ==",
            "missing value to compare with; expected: expect shown|hidden|visible|invisible|"
            "destroyed OBJ, expect log|no-log \"TEXT\" or expect VALUE ==|!=|<|<=|>|>= VALUE"},
        ErrorCase{"expect key:Score == 0 1",
                  "unexpected '1' after the arguments; expected: expect shown|hidden|visible|"
                  "invisible|destroyed OBJ, expect log|no-log \"TEXT\" or expect VALUE "
                  "==|!=|<|<=|>|>= VALUE"},
        ErrorCase{"expect foo == 1",
                  "unknown value 'foo'; expected a field TARGET.FIELD, a literal, an engine word "
                  "(timescale, volume, scene, cursor, language, signed-in, videos, notifications, "
                  "next-notification, shares, share-subject, share-text, share-file or url) or a "
                  "prefixed value such as key:NAME"},
        ErrorCase{"expect bogus:x == 1",
                  "unknown value 'bogus:x'; expected a literal, key:, skey:, TARGET.FIELD, an "
                  "object query (pos:, wpos:, scale:, x:, y:, wx:, wy:, text:, sprite:, alpha:, "
                  "copies:, routines:, clip:), log:, log~:, score:, score-posts:, unlocked:, "
                  "progress-posts:, screens:, an engine word or $NAME"},
        ErrorCase{"expect tag:x == 1",
                  "expected a value, found the target 'tag:x'; read something of it, e.g. "
                  "pos:tag:x"},
        ErrorCase{"expect @Menu == null", "expected a value such as TARGET.FIELD, found '@Menu'"},
        ErrorCase{"expect @Music/Buttons == null",
                  "expected a value such as TARGET.FIELD, found '@Music/Buttons'"},
        ErrorCase{"expect screens:friends == 1",
                  "unknown screen 'friends'; expected leaderboard, leaderboards or achievements"},
        ErrorCase{"expect score:bad-id == 1",
                  "bad identifier 'bad-id' in 'score:bad-id'; expected an identifier name such as "
                  "leaderboard_highest_iq_account"},
        ErrorCase{"expect unlocked: == 1",
                  "bad identifier '' in 'unlocked:'; expected an identifier name such as "
                  "leaderboard_highest_iq_account"},
        ErrorCase{"expect key: == 1", "missing key name in 'key:'"},
        ErrorCase{"expect pos: == 1", "missing object after 'pos:'"},
        ErrorCase{"expect log:\"a\"b == 1",
                  "unexpected 'b' after the closing quote in 'log:\"a\"b'; put the whole log text "
                  "in quotes"},
        ErrorCase{"expect $nope == 1",
                  "unknown variable '$nope'; define it first with 'let nope = VALUE'"},
        ErrorCase{"expect $ == 1", "bad variable '$'; expected $NAME"},
        ErrorCase{"let n = $n", "unknown variable '$n'; define it first with 'let n = VALUE'"},
        ErrorCase{"let 1x = 2",
                  "bad variable name '1x'; expected letters, digits and '_', not starting with a "
                  "digit"},
        ErrorCase{"let x 2", "expected '=' after the variable name, found '2'"},
        ErrorCase{"print", "missing value; expected: print VALUE"},
        ErrorCase{"print hello",
                  "unknown value 'hello'; expected a field TARGET.FIELD, a literal, "
                  "an engine word (timescale, volume, scene, cursor, language, "
                  "signed-in, videos, notifications, next-notification, shares, "
                  "share-subject, share-text, share-file or url) or a prefixed "
                  "value such as key:NAME"},
        ErrorCase{"screenshot shot.jpg",
                  "bad screenshot file 'shot.jpg'; expected a name ending in .png"},
        ErrorCase{"screenshot .png", "bad screenshot file '.png'; expected a name ending in .png"},
        ErrorCase{"screenshot ../up.png",
                  "bad screenshot file '../up.png'; expected a path without '..' or empty parts"},
        ErrorCase{"screenshot a/../../up.png",
                  "bad screenshot file 'a/../../up.png'; expected a path without '..' or empty "
                  "parts"},
        ErrorCase{"screenshot a//b.png",
                  "bad screenshot file 'a//b.png'; expected a path without '..' or empty parts"},
        ErrorCase{"screenshot /tmp/a.png",
                  "bad screenshot file '/tmp/a.png'; expected a relative path with '/' separators"},
        ErrorCase{"screenshot C:a.png",
                  "bad screenshot file 'C:a.png'; expected a relative path with '/' separators"},
        ErrorCase{"screenshot a\\b.png",
                  "bad screenshot file 'a\\b.png'; expected a relative path with '/' separators"}));

// The column is that of the opening quote, counted from 1: in tap @"Level 1 the quote is the sixth
// character. Inside an open string a # is text, so it cannot end the line early, and the string
// stays open to the end. A backslash before the last quote escapes it, which leaves that string
// unclosed too. Only the quote and the backslash may be escaped, so \n is refused rather than read
// as a line break. Text must be quoted as a whole: letters after the closing quote and a quote
// that opens inside a word give two different messages.
INSTANTIATE_TEST_SUITE_P(
    Strings, ParseRejects,
    testing::Values(
        ErrorCase{"tap @\"Level 1",
                  "unterminated string starting at column 6; expected a closing \""},
        ErrorCase{"expect log \"a # b",
                  "unterminated string starting at column 12; expected a closing \""},
        ErrorCase{"expect log \"ends in backslash\\\"",
                  "unterminated string starting at column 12; expected a closing \""},
        ErrorCase{"expect log \"a\\nb\"",
                  "unknown escape '\\n' in a string; only \\\" and \\\\ are allowed"},
        ErrorCase{"expect log \"abc\"def",
                  "unexpected 'def' after the closing quote in '\"abc\"def'; put the whole log "
                  "text in quotes"},
        ErrorCase{"expect log ab\"c d\"",
                  "unexpected quote inside 'ab\"c d\"'; put the whole log text in quotes"},
        ErrorCase{"key \"a\"b = 1",
                  "unexpected 'b' after the closing quote in '\"a\"b'; put the whole key name in "
                  "quotes"}));

}  // namespace
}  // namespace pz::play
