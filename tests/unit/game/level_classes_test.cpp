// Every level of the level table has a registered class, and it carries the shared fields and
// handlers under the names its row gives them, so stage scenes can wire them by name.
#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "game/core/level_table.h"

namespace pz {
namespace {

void expectField(const ClassInfo& info, const std::string& name, FieldType type) {
  const FieldInfo* f = info.field(name);
  ASSERT_NE(f, nullptr) << info.name << " has no field " << name;
  EXPECT_EQ(f->type, type) << info.name << "." << name;
}

TEST(LevelClasses, CarryTheirRowsFieldNames) {
  for (const LevelRow& r : levelTable()) {
    SCOPED_TRACE(r.name);
    const ClassInfo* info = ClassRegistry::get().find(r.name);
    ASSERT_NE(info, nullptr) << "no class is registered for the level";
    EXPECT_EQ(info->row<LevelRow>(), &r) << "the class does not carry its row";
    EXPECT_TRUE(info->isA("Level"));
    for (const char* f : {"X", "V", "Number", "lights", "Boosting"})
      expectField(*info, f, FieldType::Object);
    expectField(*info, "index", FieldType::Int);
    expectField(*info, r.rootField(), FieldType::Object);
    expectField(*info, r.panelField(), FieldType::Object);
    expectField(*info, r.hintPanel, FieldType::Object);
    expectField(*info, r.hintFlagField(), FieldType::Int);
    for (const char* h : {"prompt1", "BT1", "next"})
      EXPECT_NE(info->handler(h), nullptr) << "no handler " << h;
    EXPECT_EQ(info->handler("BT2") != nullptr, r.newcomerPanel);
    EXPECT_EQ(info->field("T2") != nullptr, r.newcomerPanel);
  }
}

}  // namespace
}  // namespace pz
