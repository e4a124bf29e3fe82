// Typed field access: a value goes into a field only as the field's own type, and colour and
// word fields say what is wrong with a text they cannot show.
#include <gtest/gtest.h>

#include "engine/core/parts/register.h"
#include "engine/core/parts/visuals.h"
#include "engine/physics/physics_world.h"

namespace pz::test {
namespace {

const FieldInfo& fieldOf(const char* cls, const char* name) {
  registerEngineParts();
  registerPhysicsParts();
  const ClassInfo* info = ClassRegistry::get().find(cls);
  EXPECT_NE(info, nullptr) << cls;
  const FieldInfo* f = info ? info->field(name) : nullptr;
  EXPECT_NE(f, nullptr) << cls << "." << name;
  static const FieldInfo none;
  return f ? *f : none;
}

TEST(FieldValue, GoesInOnlyAsTheFieldsType) {
  Label label;
  const FieldInfo& size = fieldOf("Label", "fontSize");
  const FieldInfo& text = fieldOf("Label", "text");
  const FieldInfo& bold = fieldOf("Label", "bold");
  ASSERT_TRUE(size.set(label, 0.75f));
  ASSERT_TRUE(text.set(label, std::string("Hi")));
  ASSERT_TRUE(bold.set(label, true));
  EXPECT_EQ(std::get<float>(size.get(label)), 0.75f);
  EXPECT_EQ(std::get<std::string>(text.get(label)), "Hi");
  EXPECT_TRUE(std::get<bool>(bold.get(label)));
  // An int is not a float, nor a text a flag: nothing is written.
  EXPECT_FALSE(size.set(label, 3));
  EXPECT_FALSE(bold.set(label, std::string("yes")));
  EXPECT_EQ(label.fontSize, 0.75f);
  EXPECT_TRUE(label.bold);
}

struct TextCase {
  const char* cls;
  const char* field;
  const char* value;
  const char* refusal;  // "" when the value is taken
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.cls << "." << c.field << " = \"" << c.value << "\"";
}

class TextFieldRefuses : public testing::TestWithParam<TextCase> {};

TEST_P(TextFieldRefuses, WhatItCannotShow) {
  const TextCase& c = GetParam();
  EXPECT_EQ(fieldOf(c.cls, c.field).refuse(c.value), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TextFieldRefuses,
    testing::Values(
        TextCase{"Label", "color", "#264653", ""}, TextCase{"Label", "color", "#26465380", ""},
        TextCase{"Label", "color", "red",
                 "colours are written #rrggbb or #rrggbbaa, found \"red\""},
        TextCase{"Label", "color", "", "colours are written #rrggbb or #rrggbbaa, found \"\""},
        // An outline may be none at all; a background may not.
        TextCase{"Panel", "outline", "", ""},
        TextCase{"Panel", "outline", "#fff",
                 "colours are written #rrggbb or #rrggbbaa, found \"#fff\""},
        TextCase{"Camera", "background", "",
                 "colours are written #rrggbb or #rrggbbaa, found \"\""},
        TextCase{"Label", "align", "right", ""},
        TextCase{"Label", "align", "Left", "align is left, center or right, not \"Left\""},
        TextCase{"Body", "type", "wobbly", "type is static, kinematic or dynamic, not \"wobbly\""},
        TextCase{"Body", "shape", "circle", ""},
        // Any other text is only a text.
        TextCase{"Label", "text", "red", ""}, TextCase{"Image", "picture", "#fff", ""}));

}  // namespace
}  // namespace pz::test
