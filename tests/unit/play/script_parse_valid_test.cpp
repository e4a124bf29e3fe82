// Every command, target form and value form, read from one line, shown structurally.
#include <gtest/gtest.h>

#include <string>

#include "app/play/script.h"
#include "app/play/script_dump.h"

namespace pz::play {
namespace {

// One row of the tables below. Both members are plain pointers to string literals, which live for
// the whole program, so copying a row into the test registry is cheap and leaves nothing dangling.
// They share a type, so a row with the two texts swapped still compiles and shows up only as a
// failing test.
struct ValidCase {
  // The script; the last command is the one checked, earlier lines set up variables.
  const char* script;
  // The exact text dump() must give for that last command. It is a normalised form, not an echo of
  // the script: "move 100.5,-20" must come back with "frames 1" added.
  const char* parsed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// ValidCase. Without it a failure would show the raw bytes of the struct, which are just two
// pointers, instead of the script that failed.
void PrintTo(const ValidCase& c, std::ostream* os) {
  *os << c.script;
}

// Holds no state; it only ties the test body to the tables. Each table is instantiated under its
// own prefix, and cases are numbered by position, as in Setup/ParseValid.ReadsTheExpectedShape/0,
// so inserting a row in the middle renumbers those after it.
class ParseValid : public testing::TestWithParam<ValidCase> {};

// Runs once per row. The two ASSERT lines return early, so the comparison is reached only with a
// successful parse and at least one command.
TEST_P(ParseValid, ReadsTheExpectedShape) {
  const ParseResult result = parseScript(GetParam().script, "t.play");
  // The streamed message is evaluated only when the assertion fails, so error is dereferenced only
  // when ok() is false.
  ASSERT_TRUE(result.ok()) << result.error->toString();
  // Guards the back() call below, which is undefined on an empty standard container.
  ASSERT_FALSE(result.commands.empty());
  // Earlier commands only have to parse; their shape is not compared. A row that needs to check a
  // "let" must therefore put it last.
  EXPECT_EQ(dump(result.commands.back()), GetParam().parsed);
}

// Quotes decide the type of a stored value: 10 is read as int(10), while "12" in quotes stays
// text("12"). Names dump in quotes whether or not the script quoted them. The large seed is 2^64 -
// 1, the top of the unsigned 64-bit range, which a signed 64-bit integer cannot hold and a double
// would round. The clock rows cover leap days: 2028 divides by 4, and 2000 is a leap year despite
// dividing by 100 because it also divides by 400. "service ads result" dumps as a command distinct
// from "service ads".
INSTANTIATE_TEST_SUITE_P(
    Setup, ParseValid,
    testing::Values(ValidCase{"seed 42", "seed 42"},
                    ValidCase{"seed 18446744073709551615", "seed 18446744073709551615"},
                    ValidCase{"key Score = 10", "key \"Score\" = int(10)"},
                    ValidCase{"key Score = -3", "key \"Score\" = int(-3)"},
                    ValidCase{"key Name = \"two words\"", "key \"Name\" = text(\"two words\")"},
                    ValidCase{"key Name = \"12\"", "key \"Name\" = text(\"12\")"},
                    ValidCase{"key \"odd key\" = 1", "key \"odd key\" = int(1)"},
                    ValidCase{"device language English", "device-language English"},
                    ValidCase{"device language ChineseTraditional",
                              "device-language ChineseTraditional"},
                    ValidCase{"device language Unknown", "device-language Unknown"},
                    ValidCase{"device net none", "device-net none"},
                    ValidCase{"device net mobile", "device-net mobile"},
                    ValidCase{"device clock 2026-12-22T10:00", "device-clock 2026-12-22T10:00"},
                    ValidCase{"device clock 2028-02-29T23:59", "device-clock 2028-02-29T23:59"},
                    ValidCase{"device clock 2000-02-29T00:00", "device-clock 2000-02-29T00:00"},
                    ValidCase{"service signin ok", "service-signin ok"},
                    ValidCase{"service signin fail", "service-signin fail"},
                    ValidCase{"service player Player local-1 adult",
                              "service-player \"Player\" \"local-1\" adult"},
                    ValidCase{"service player \"Ann Lee\" id-7 underage",
                              "service-player \"Ann Lee\" \"id-7\" underage"},
                    ValidCase{"service ads ready", "service-ads ready"},
                    ValidCase{"service ads not-ready", "service-ads not-ready"},
                    ValidCase{"service ads result finished", "service-ads-result finished"},
                    ValidCase{"service ads result skipped", "service-ads-result skipped"},
                    ValidCase{"service ads result failed", "service-ads-result failed"}));

// Numbers are dumped by value, not as typed: "frames 007" loses its leading zeros and becomes 7,
// and "wait 2" gains no decimal point although "wait 0.5" shows that fractions are accepted there.
INSTANTIATE_TEST_SUITE_P(
    Game, ParseValid,
    testing::Values(ValidCase{"start", "start"}, ValidCase{"restart", "restart"},
                    ValidCase{"kill", "kill"}, ValidCase{"load Stage1", "load Stage1"},
                    ValidCase{"load main", "load main"}, ValidCase{"frames 30", "frames 30"},
                    ValidCase{"frames 007", "frames 7"}, ValidCase{"wait 0.5", "wait 0.5"},
                    ValidCase{"wait 2", "wait 2"}, ValidCase{"steps 3", "steps 3"}));

// Omitted frame counts are filled in during parsing and so show in the dump: 1 for move, touches
// and press-key, 6 for swipe, 10 for drag and pinch. Changing a default breaks the short rows
// here, while those with an explicit count still pass. "press-key ctrl down" and "press-key shift
// up" carry no frame count at all. "accel rest" is shorthand that dumps as the vector 0,-1,0. In
// "pinch tag:t in @Box in 40" the first "in" is followed by a target and so scopes the tag, and
// the second gives the distance.
INSTANTIATE_TEST_SUITE_P(
    Input, ParseValid,
    testing::Values(
        ValidCase{"tap @Menu", "tap object(\"Menu\")"},
        ValidCase{"press 360,640", "press point(360,640)"},
        ValidCase{"press -4.5,0", "press point(-4.5,0)"},
        ValidCase{"press l4[index=2]", "press class(l4[index=num(2)])"},
        ValidCase{"move 100.5,-20", "move point(100.5,-20) frames 1"},
        ValidCase{"move @car frames 5", "move object(\"car\") frames 5"},
        ValidCase{"release", "release"},
        ValidCase{"drag @car to @garage", "drag object(\"car\") to object(\"garage\") frames 10"},
        ValidCase{"drag l5.handle to 10,20 frames 3",
                  "drag class(l5).handle to point(10,20) frames 3"},
        ValidCase{"drag tag:ball in @Tray to tag:cup frames 2",
                  "drag tag(\"ball\" in object(\"Tray\")) to tag(\"cup\") frames 2"},
        ValidCase{"touches 3", "touches 3 frames 1"},
        ValidCase{"touches 2 frames 4", "touches 2 frames 4"},
        ValidCase{"pinch l9 out 200", "pinch class(l9) out 200 frames 10"},
        ValidCase{"pinch @Photo in 50.5 frames 20", "pinch object(\"Photo\") in 50.5 frames 20"},
        // A number after `in` is the pinch distance, not a scope.
        ValidCase{"pinch tag:t in 40", "pinch tag(\"t\") in 40 frames 10"},
        ValidCase{"pinch tag:t in @Box in 40",
                  "pinch tag(\"t\" in object(\"Box\")) in 40 frames 10"},
        ValidCase{"pinch tag:t in @Box out 40",
                  "pinch tag(\"t\" in object(\"Box\")) out 40 frames 10"},
        ValidCase{"swipe left", "swipe left frames 6"},
        ValidCase{"swipe right frames 12", "swipe right frames 12"},
        ValidCase{"accel 0.5,-1,0", "accel 0.5,-1,0"}, ValidCase{"accel rest", "accel 0,-1,0"},
        ValidCase{"axis horizontal -0.75", "axis horizontal -0.75"},
        ValidCase{"axis vertical 1", "axis vertical 1"},
        ValidCase{"press-key space", "press-key space frames 1"},
        ValidCase{"press-key x frames 12", "press-key x frames 12"},
        ValidCase{"press-key left", "press-key left frames 1"},
        ValidCase{"press-key ctrl down", "press-key ctrl down"},
        ValidCase{"press-key shift up", "press-key shift up"}));

// A bare word is a class, "@" starts an object name and "tag:" a tag. Steps with "." and "/" keep
// their written order. Scopes nest to the right, so in "tag:a in tag:b in @Root" the root scopes
// b, and that result scopes a. For a button without "in", the last dotted name is split off:
// "button:l12.sc.next" gives class(l12).sc and then next. With "in", the name comes first and the
// scope keeps its whole path, so .Boosting stays part of the target. The "]" inside quotes in "a
// b]" must not close the filter.
INSTANTIATE_TEST_SUITE_P(
    Targets, ParseValid,
    testing::Values(ValidCase{"tap l12", "tap class(l12)"},
                    ValidCase{"tap S2l7", "tap class(S2l7)"},
                    ValidCase{"tap switchNumber5", "tap class(switchNumber5)"},
                    ValidCase{"tap GameCentr", "tap class(GameCentr)"},
                    ValidCase{"tap l4[index=-2.5]", "tap class(l4[index=num(-2.5)])"},
                    ValidCase{"tap l4[name=\"a b]\"]", "tap class(l4[name=text(\"a b]\")])"},
                    ValidCase{"tap l4[at=1,2]", "tap class(l4[at=vec(1,2)])"},
                    ValidCase{"tap l4[ref=null]", "tap class(l4[ref=null])"},
                    ValidCase{"tap @English", "tap object(\"English\")"},
                    ValidCase{"tap @btn-ok_2", "tap object(\"btn-ok_2\")"},
                    ValidCase{"tap @\"Level 1\"", "tap object(\"Level 1\")"},
                    ValidCase{"tap @\"Level 1\".sc.door", "tap object(\"Level 1\").sc.door"},
                    ValidCase{"tap l12.V", "tap class(l12).V"},
                    ValidCase{"tap S2l17.sc", "tap class(S2l17).sc"},
                    ValidCase{"tap @Music/Buttons", "tap object(\"Music\")/Buttons"},
                    ValidCase{"tap l12.sc/Door.panel", "tap class(l12).sc/Door.panel"},
                    ValidCase{"tap l4[index=3].box/Lid", "tap class(l4[index=num(3)]).box/Lid"},
                    ValidCase{"tap tag:yes", "tap tag(\"yes\")"},
                    ValidCase{"tap tag:\"two words\"", "tap tag(\"two words\")"},
                    ValidCase{"tap tag:yes in l3.r3", "tap tag(\"yes\" in class(l3).r3)"},
                    ValidCase{"tap tag:a in tag:b in @Root",
                              "tap tag(\"a\" in tag(\"b\" in object(\"Root\")))"},
                    ValidCase{"tap button:Stage1.lvl5", "tap button(class(Stage1) : lvl5)"},
                    ValidCase{"tap button:l12.OK", "tap button(class(l12) : OK)"},
                    ValidCase{"tap button:l12.sc.next", "tap button(class(l12).sc : next)"},
                    ValidCase{"tap button:@Music/Buttons.toggle",
                              "tap button(object(\"Music\")/Buttons : toggle)"},
                    ValidCase{"tap button:prompt1 in S2l4[index=1].Boosting",
                              "tap button(prompt1 in class(S2l4[index=num(1)]).Boosting)"},
                    ValidCase{"tap button:next in tag:page", "tap button(next in tag(\"page\"))"}));

// "call" and "set" split the last dotted name off as the member, so "l12.sc.count" becomes the
// target class(l12).sc plus count. "show", "hide" and the contact commands act on a target instead
// and keep the full path: "hide l3.r3" dumps class(l3).r3. The right side of "set" may be a read
// such as key:Best, not just a literal. In the collide row the trailing "in @Level" scopes only
// the second target.
INSTANTIATE_TEST_SUITE_P(
    Direct, ParseValid,
    testing::Values(
        ValidCase{"call l2.b2", "call member(class(l2), b2)"},
        ValidCase{"call Stage1.lvl3", "call member(class(Stage1), lvl3)"},
        ValidCase{"call l12.sc.next", "call member(class(l12).sc, next)"},
        ValidCase{"call @Music/Buttons.toggle", "call member(object(\"Music\")/Buttons, toggle)"},
        ValidCase{"call l4[index=2].open", "call member(class(l4[index=num(2)]), open)"},
        ValidCase{"set l12.sc.count = 5", "set member(class(l12).sc, count) = num(5)"},
        ValidCase{"set l1.label = \"hi there\"",
                  "set member(class(l1), label) = text(\"hi there\")"},
        ValidCase{"set GameCentr.best = key:Best",
                  "set member(class(GameCentr), best) = key(\"Best\")"},
        ValidCase{"show @Menu", "show object(\"Menu\")"},
        ValidCase{"hide l3.r3", "hide class(l3).r3"},
        ValidCase{"contact-begin @car with @wall",
                  "contact-begin object(\"car\") with object(\"wall\")"},
        ValidCase{"contact-end tag:ball with l7.goal",
                  "contact-end tag(\"ball\") with class(l7).goal"},
        ValidCase{"collide @ball with tag:floor in @Level",
                  "collide object(\"ball\") with tag(\"floor\" in object(\"Level\"))"}));

// The word after "expect" picks the form. State words such as shown or destroyed take a whole
// target, so l2.prompt stays one path, whereas in a comparison l12.V is split into a target and a
// member. Log text dumps the same with or without quotes when it is one word, and an empty quoted
// text is accepted.
INSTANTIATE_TEST_SUITE_P(
    Checks, ParseValid,
    testing::Values(
        ValidCase{"expect shown l2.prompt", "expect-shown class(l2).prompt"},
        ValidCase{"expect hidden @Menu", "expect-hidden object(\"Menu\")"},
        ValidCase{"expect visible switchNumber5", "expect-visible class(switchNumber5)"},
        ValidCase{"expect invisible @\"Level 1\"", "expect-invisible object(\"Level 1\")"},
        ValidCase{"expect destroyed @car", "expect-destroyed object(\"car\")"},
        ValidCase{"expect key:Score == 0", "expect key(\"Score\") == num(0)"},
        ValidCase{"expect l12.sc.V != null", "expect member(class(l12).sc, V) != null"},
        ValidCase{"expect l12.V == null", "expect member(class(l12), V) == null"},
        ValidCase{"expect log \"Saved game\"", "expect-log \"Saved game\""},
        ValidCase{"expect log Saved", "expect-log \"Saved\""},
        ValidCase{"expect log \"\"", "expect-log \"\""},
        ValidCase{"expect no-log \"Store corrupt\"", "expect-no-log \"Store corrupt\""},
        ValidCase{"let before = key:Score", "let before = key(\"Score\")"},
        ValidCase{"screenshot level1.png", "screenshot \"level1.png\""},
        ValidCase{"screenshot \"shots/stage 1.png\"", "screenshot \"shots/stage 1.png\""},
        ValidCase{"print text:@Title", "print text(object(\"Title\"))"}));

// Only parsing is tested, so "expect 5 <= -2.4" belongs here although the comparison is false. The
// text before the first colon picks the read and the rest is its argument: "wx:tag:yes in l3 > 0"
// reads wx of tag yes scoped to l3, and the operator ends the target. Vectors may have two or
// three parts. "log:" with a colon is a value to compare, unlike the "expect log" command. A
// variable may be redefined from itself, as in "let a = $a", and may share a name with a read,
// since "$pos" is told apart by its dollar sign.
INSTANTIATE_TEST_SUITE_P(
    Values, ParseValid,
    testing::Values(
        ValidCase{"expect 5 <= -2.4", "expect num(5) <= num(-2.4)"},
        ValidCase{"expect \"a\" < \"b\"", "expect text(\"a\") < text(\"b\")"},
        ValidCase{"expect pos:@car == 1,2,0", "expect pos(object(\"car\")) == vec(1,2,0)"},
        ValidCase{"expect wpos:l3.r3 != 1,2", "expect wpos(class(l3).r3) != vec(1,2)"},
        ValidCase{"expect scale:@car >= 0.5,0.5,1",
                  "expect scale(object(\"car\")) >= vec(0.5,0.5,1)"},
        ValidCase{"expect x:@car > 10", "expect x(object(\"car\")) > num(10)"},
        ValidCase{"expect y:@car < 0", "expect y(object(\"car\")) < num(0)"},
        ValidCase{"expect wx:tag:yes in l3 > 0", "expect wx(tag(\"yes\" in class(l3))) > num(0)"},
        ValidCase{"expect wy:button:l12.OK >= 0", "expect wy(button(class(l12) : OK)) >= num(0)"},
        ValidCase{"expect text:@Title == \"Level 1\"",
                  "expect text(object(\"Title\")) == text(\"Level 1\")"},
        ValidCase{"expect sprite:l5.icon == \"star\"",
                  "expect sprite(class(l5).icon) == text(\"star\")"},
        ValidCase{"expect alpha:@Fade == 1", "expect alpha(object(\"Fade\")) == num(1)"},
        ValidCase{"expect copies:@Coin == 3", "expect copies(object(\"Coin\")) == num(3)"},
        ValidCase{"expect routines:l12.sc == 0", "expect routines(class(l12).sc) == num(0)"},
        ValidCase{"expect clip:@Door == \"\"", "expect clip(object(\"Door\")) == text(\"\")"},
        ValidCase{"expect skey:Name == \"Player\"", "expect skey(\"Name\") == text(\"Player\")"},
        ValidCase{"expect key:\"odd key\" == 1", "expect key(\"odd key\") == num(1)"},
        ValidCase{"expect log:\"Hint used\" == 1", "expect log(\"Hint used\") == num(1)"},
        ValidCase{"expect log~:Hint >= 1", "expect log~(\"Hint\") >= num(1)"},
        ValidCase{"expect score:leaderboard_highest_iq_account == -1",
                  "expect score(leaderboard_highest_iq_account) == num(-1)"},
        ValidCase{"expect score-posts:leaderboard_highest_iq_account == 0",
                  "expect score-posts(leaderboard_highest_iq_account) == num(0)"},
        ValidCase{"expect unlocked:achievement_embryo_overgrowth == 1",
                  "expect unlocked(achievement_embryo_overgrowth) == num(1)"},
        ValidCase{"expect progress-posts:achievement_embryo_overgrowth == 2",
                  "expect progress-posts(achievement_embryo_overgrowth) == num(2)"},
        ValidCase{"expect screens:leaderboard == 1", "expect screens(leaderboard) == num(1)"},
        ValidCase{"expect screens:leaderboards == 1", "expect screens(leaderboards) == num(1)"},
        ValidCase{"expect screens:achievements == 1", "expect screens(achievements) == num(1)"},
        ValidCase{"let a = 1\nexpect key:Score == $a", "expect key(\"Score\") == var(a)"},
        ValidCase{"let a = 1\nlet a = $a\nprint $a", "print var(a)"},
        ValidCase{"let pos = pos:@car\nset l1.target = $pos",
                  "set member(class(l1), target) = var(pos)"},
        ValidCase{"expect timescale == 1", "expect engine(timescale) == num(1)"},
        ValidCase{"print volume", "print engine(volume)"},
        ValidCase{"print scene", "print engine(scene)"},
        ValidCase{"print cursor", "print engine(cursor)"},
        ValidCase{"print language", "print engine(language)"},
        ValidCase{"print signed-in", "print engine(signed-in)"},
        ValidCase{"print videos", "print engine(videos)"},
        ValidCase{"print notifications", "print engine(notifications)"},
        ValidCase{"print next-notification", "print engine(next-notification)"},
        ValidCase{"print shares", "print engine(shares)"},
        ValidCase{"print share-subject", "print engine(share-subject)"},
        ValidCase{"print share-text", "print engine(share-text)"},
        ValidCase{"print share-file", "print engine(share-file)"},
        ValidCase{"print url", "print engine(url)"},
        // A word that is also an engine word is a class once a field follows it.
        ValidCase{"print scene.name", "print member(class(scene), name)"}));

}  // namespace
}  // namespace pz::play
