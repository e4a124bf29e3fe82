// The parsed shapes the runner reads directly.
#include <gtest/gtest.h>

#include <variant>

#include "app/play/script.h"

namespace pz::play {
namespace {

// Parses single script lines and compares the typed fields of the resulting command instead of a
// printed form. The helper checks that a line gives exactly one command; it returns a value, so it
// can only use EXPECT, and it hands back an empty Command rather than reading the front of an
// empty list. The tests then choose the argument type with as<>() and follow owner, within and
// path through nested targets. The last test parses a whole script for order and line numbers.
Command only(const char* line) {
  ParseResult result = parseScript(line, "t.play");
  EXPECT_TRUE(result.ok()) << result.error->toString();
  EXPECT_EQ(result.commands.size(), 1u);
  return result.commands.empty() ? Command{} : result.commands.front();
}

// What follows the word in becomes the within target, with its own filter and path, and owner
// stays empty. The filter value 1 is kept as a number, not as text.
TEST(ScriptAst, ButtonInAFilteredClassField) {
  const Command c = only("tap button:prompt1 in S2l4[index=1].Boosting");
  ASSERT_EQ(c.kind, CommandKind::Tap);
  const Target& button = c.as<ObjectArgs>().object;
  EXPECT_EQ(button.kind, TargetKind::ButtonIn);
  EXPECT_EQ(button.name, "prompt1");
  EXPECT_FALSE(button.owner);
  ASSERT_TRUE(button.within);
  EXPECT_EQ(button.within->kind, TargetKind::Class);
  EXPECT_EQ(button.within->name, "S2l4");
  ASSERT_TRUE(button.within->match.has_value());
  EXPECT_EQ(button.within->match->field, "index");
  EXPECT_EQ(button.within->match->value, Literal{Number{1}});
  EXPECT_EQ(button.within->path, (std::vector<PathStep>{{StepKind::Field, "Boosting"}}));
}

// The last dot parts the field from its owner: l12.sc.V is field V of the target l12 with path sc.
TEST(ScriptAst, FieldValueSplitsOwnerFromTheLastField) {
  const Command c = only("expect l12.sc.V != null");
  ASSERT_EQ(c.kind, CommandKind::ExpectCompare);
  const CompareArgs& args = c.as<CompareArgs>();
  const auto* field = std::get_if<MemberRef>(&args.left);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->name, "V");
  EXPECT_EQ(field->owner.kind, TargetKind::Class);
  EXPECT_EQ(field->owner.name, "l12");
  EXPECT_EQ(field->owner.path, (std::vector<PathStep>{{StepKind::Field, "sc"}}));
  EXPECT_EQ(args.op, CompareOp::NotEqual);
  EXPECT_TRUE(std::holds_alternative<Null>(args.right));
}

// Here the last name is the handler and the rest is the owner; within is used only for the form
// with the word in.
TEST(ScriptAst, ButtonOfKeepsTheOwnerPathAndHandler) {
  const Target button = only("tap button:l12.sc.next").as<ObjectArgs>().object;
  EXPECT_EQ(button.kind, TargetKind::ButtonOf);
  EXPECT_EQ(button.name, "next");
  EXPECT_FALSE(button.within);
  ASSERT_TRUE(button.owner);
  // Only name and path are filled in, so the comparison relies on a default Target matching the
  // parser's other fields.
  Target owner;
  owner.name = "l12";
  owner.path = {{StepKind::Field, "sc"}};
  EXPECT_EQ(*button.owner, owner);
}

TEST(ScriptAst, CommandEqualsAHandBuiltOne) {
  Target target;
  target.kind = TargetKind::Object;
  target.name = "Level 1";
  target.path = {{StepKind::Component, "Door"}};
  // The final 10 in DragArgs is not in the line: the parser supplies it when no frames are given.
  // The 1 is the line number, and the text has lost its comment.
  const Command expected{CommandKind::Drag, DragArgs{target, ScreenPoint{10, 20}, 10}, 1,
                         "drag @\"Level 1\"/Door to 10,20"};
  EXPECT_EQ(only("drag @\"Level 1\"/Door to 10,20  # open it"), expected);
}

TEST(ScriptAst, CopiedTargetsDoNotShareNestedTargets) {
  const Target original = only("tap tag:yes in l3.r3").as<ObjectArgs>().object;
  Target copy = original;
  ASSERT_TRUE(copy.within);
  EXPECT_EQ(copy, original);
  // If the copy shared its nested target, this write would rename the original's too.
  copy.within->name = "l4";
  EXPECT_EQ(original.within->name, "l3");
  EXPECT_NE(copy, original);
}

// Quotes decide the type: 10 is stored as an integer and "10" as a string.
TEST(ScriptAst, KeyWritesKeepTheirType) {
  EXPECT_EQ(only("key Score = 10").as<KeyArgs>().value,
            (std::variant<std::int64_t, std::string>{std::int64_t{10}}));
  EXPECT_EQ(only("key Score = \"10\"").as<KeyArgs>().value,
            (std::variant<std::int64_t, std::string>{std::string("10")}));
}

TEST(ScriptAst, ExampleScriptReadsInOrderWithLines) {
  const char* script = R"(# A hint costs 10 once, and is free afterwards, also after a restart.
key Score = 10
load Stage1
call Stage1.lvl2
call l2.prompt1
expect shown l2.prompt
expect key:Score == 0
restart
load Stage1
call Stage1.lvl2
call l2.prompt1
expect shown l2.prompt
expect key:Score == 0
)";
  const ParseResult result = parseScript(script, "hint.play");
  ASSERT_TRUE(result.ok()) << result.error->toString();
  const std::vector<CommandKind> kinds{
      CommandKind::Key,     CommandKind::Load,        CommandKind::Call,
      CommandKind::Call,    CommandKind::ExpectShown, CommandKind::ExpectCompare,
      CommandKind::Restart, CommandKind::Load,        CommandKind::Call,
      CommandKind::Call,    CommandKind::ExpectShown, CommandKind::ExpectCompare};
  ASSERT_EQ(result.commands.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(result.commands[i].kind, kinds[i]) << i;
    EXPECT_EQ(result.commands[i].line, static_cast<int>(i) + 2);
  }
  const MemberRef& handler = result.commands[3].as<CallArgs>().handler;
  EXPECT_EQ(handler.owner.name, "l2");
  EXPECT_EQ(handler.name, "prompt1");
  EXPECT_EQ(result.commands[10].text, "expect shown l2.prompt");
}

}  // namespace
}  // namespace pz::play
