// Number pickers: the store is the only truth; the label and the mirror the level reads follow
// it from the first frame, across scenes and runs.
#include "game/components/number_picker.h"

#include <string>
#include <vector>

#include "engine/core/parts/visuals.h"
#include "engine/core/reflection.h"
#include "tests/unit/game/game_fixture.h"

namespace pz::test {
namespace {

struct Picker {
  const char* cls;
  const char* key;
  const char* label;
  const char* mirror;
};

const std::vector<Picker>& pickers() {
  static const std::vector<Picker> rows = {
      {"switchNumber", "Number", "number", "NumberSW"},
      {"switchNumber1", "Number1", "number1", "NumberSW1"},
      {"switchNumber2", "Number2", "number2", "NumberSW2"},
      {"switchNumber3", "Number3", "number3", "NumberSW3"},
      {"switchNumber4", "Number4", "number4", "NumberSW4"},
      {"switchNumber5", "Number5", "number5", "NumberSW5"},
      {"switchNumber6", "Number6", "number6", "NumberSW6"},
      {"switchNumber7", "Number7", "number7", "NumberSW7"},
      {"switchNumber9", "Number9", "number9", "NumberSW9"},
      {"switchNumber10", "Number10", "number10", "NumberSW10"},
      {"switchNumber11", "Number11", "number11", "NumberSW11"},
      {"switchNumber12", "Number12", "number12", "NumberSW12"},
      {"switchNumber13", "Number13", "number13", "NumberSW13"},
      {"switchNumber15", "Number15", "number15", "NumberSW15"},
      {"switchNumber16", "Number16", "number16", "NumberSW16"},
      {"switchNumber17", "Number17", "number17", "NumberSW17"},
      {"switchNumber18", "Number18", "number18", "NumberSW18"},
      {"switchNumber19", "Number19", "number19", "NumberSW19"},
      {"switchNumber20", "Number20", "number20", "NumberSW20"},
      {"switchNumber21", "Number21", "number21", "NumberSW21"},
  };
  return rows;
}

// Changes the mirror at its own start, as a level might; placed after the picker, it starts
// after it.
class PickerMeddler : public Component {
  PZ_COMPONENT(PickerMeddler)
 public:
  void start() override {
    if (NumberPicker* p = sc.get()) p->value = 99;
  }
  CRef<NumberPicker> sc;
};

const bool kRegistered = [] {
  ClassBuilder<PickerMeddler>("PickerMeddler").field("sc", &PickerMeddler::sc).add();
  return true;
}();

std::string menuObject() {
  return R"({"name": "Menu", "components": [{"class": "AudioSource", "sound": "click"}]})";
}

// One picker of the given class with its label, plus whatever else the test wants.
std::string pickerScene(const std::string& cls, const std::string& more = "") {
  return R"({"scene": "picker", "objects": [)" + menuObject() +
         R"(, {"id": "p", "name": "Picker", "components": [{"class": "Label", "text": "?"}, {"class": ")" +
         cls + R"("}]})" + more + "]}";
}

TEST(PickerClasses, EachHasItsFieldsAndButtons) {
  for (const Picker& p : pickers()) {
    const ClassInfo* info = ClassRegistry::get().find(p.cls);
    ASSERT_NE(info, nullptr) << p.cls;
    const FieldInfo* label = info->field(p.label);
    ASSERT_NE(label, nullptr) << p.cls << "." << p.label;
    EXPECT_EQ(label->type, FieldType::Component);
    EXPECT_EQ(label->refClass, "Label");
    const FieldInfo* mirror = info->field(p.mirror);
    ASSERT_NE(mirror, nullptr) << p.cls << "." << p.mirror;
    EXPECT_EQ(mirror->type, FieldType::Int);
    EXPECT_NE(info->handler("prev"), nullptr) << p.cls;
    EXPECT_NE(info->handler("next"), nullptr) << p.cls;
  }
  EXPECT_EQ(ClassRegistry::get().find("switchNumber14"), nullptr);
  EXPECT_EQ(ClassRegistry::get().find("switchNumber22"), nullptr);

  const ClassInfo* counter = ClassRegistry::get().find("switchNumber8");
  ASSERT_NE(counter, nullptr);
  ASSERT_NE(counter->field("Boom_1"), nullptr);
  EXPECT_EQ(counter->field("Boom_1")->refClass, "Label");
  for (const char* f : {"Boom1", "Boom2"}) {
    ASSERT_NE(counter->field(f), nullptr) << f;
    EXPECT_EQ(counter->field(f)->type, FieldType::Int) << f;
  }
  EXPECT_EQ(counter->handler("prev"), nullptr);
  EXPECT_EQ(counter->handler("next"), nullptr);
}

class PickerTest : public GameTest {
 protected:
  std::string labelText() { return world().find("Picker").component<Label>()->text; }
};

// All twenty in one scene, each key preset differently: each picker shows and moves its own.
TEST_F(PickerTest, EveryPickerKeepsItsOwnKey) {
  std::string objects = menuObject();
  for (size_t i = 0; i < pickers().size(); ++i) {
    store().setInt(pickers()[i].key, int(i) * 7 - 30);
    objects += R"(, {"name": ")" + std::string(pickers()[i].cls) +
               R"(", "components": [{"class": "Label"}, {"class": ")" + pickers()[i].cls +
               R"("}]})";
  }
  load(R"({"scene": "pickers", "objects": [)" + objects + "]}");

  for (size_t i = 0; i < pickers().size(); ++i) {
    const Picker& p = pickers()[i];
    Component& c = *the(p.cls);
    int stored = int(i) * 7 - 30;
    EXPECT_EQ(c.gameObject().component<Label>()->text, std::to_string(stored)) << p.cls;
    EXPECT_EQ(intField(c, p.mirror), stored) << p.cls;
    press(c, i % 2 ? "next" : "prev");
  }
  frame();
  for (size_t i = 0; i < pickers().size(); ++i) {
    const Picker& p = pickers()[i];
    int expected = int(i) * 7 - 30 + (i % 2 ? 1 : -1);
    EXPECT_EQ(store().getInt(p.key), expected) << p.cls;
    EXPECT_EQ(intField(*the(p.cls), p.mirror), expected) << p.cls;
  }
  EXPECT_FALSE(store().has("Number8"));
  EXPECT_FALSE(store().has("Number14"));
  EXPECT_EQ(clicks(), int(pickers().size()));
}

TEST_F(PickerTest, NeverWrittenShowsZeroAndGoesBelowIt) {
  load(pickerScene("switchNumber5"));
  EXPECT_EQ(labelText(), "0");
  Component& p = *the("switchNumber5");
  press(p, "prev");
  EXPECT_EQ(store().getInt("Number5"), -1);
  frame();
  EXPECT_EQ(labelText(), "-1");
  EXPECT_EQ(intField(p, "NumberSW5"), -1);
  EXPECT_EQ(clicks(), 1);
}

TEST_F(PickerTest, EightySevenPressesShowEightySeven) {
  load(pickerScene("switchNumber"));
  Component& p = *the("switchNumber");
  for (int i = 0; i < 87; ++i) {
    press(p, "next");
    frame();
  }
  EXPECT_EQ(labelText(), "87");
  EXPECT_EQ(intField(p, "NumberSW"), 87);
  EXPECT_EQ(clicks(), 87);
}

TEST_F(PickerTest, ValueSurvivesARestartAndAnotherScene) {
  load(pickerScene("switchNumber12"));
  for (int i = 0; i < 3; ++i) press(*the("switchNumber12"), "next");
  frame();
  restart();
  load(pickerScene("switchNumber12"), "other");
  EXPECT_EQ(labelText(), "3");
  EXPECT_EQ(intField(*the("switchNumber12"), "NumberSW12"), 3);
}

// Another writer's value shows on the next frame: nothing is cached.
TEST_F(PickerTest, FollowsTheStoreEveryFrame) {
  load(pickerScene("switchNumber20"));
  store().setInt("Number20", -12345);
  frame();
  EXPECT_EQ(labelText(), "-12345");
  EXPECT_EQ(intField(*the("switchNumber20"), "NumberSW20"), -12345);
}

class PickerMirrorTest : public PickerTest, public ::testing::WithParamInterface<bool> {};

// Whatever a level does to the mirror at scene start, the first frame ends with the stored value.
TEST_P(PickerMirrorTest, MirrorEqualsTheStoreFromTheFirstFrame) {
  store().setInt("Number3", 41);
  std::string meddler =
      R"({"name": "Level", "components": [{"class": "PickerMeddler", "sc": "#p"}]})";
  std::string scene =
      GetParam()
          ? pickerScene("switchNumber3", ", " + meddler)
          : R"({"scene": "picker", "objects": [)" + meddler + ", " + menuObject() +
                R"(, {"id": "p", "name": "Picker", "components": [{"class": "Label"}, {"class": "switchNumber3", "NumberSW3": 7}]}]})";
  load(scene);
  EXPECT_EQ(intField(*the("switchNumber3"), "NumberSW3"), 41);
  EXPECT_EQ(labelText(), "41");
}

INSTANTIATE_TEST_SUITE_P(Order, PickerMirrorTest, ::testing::Bool(),
                         [](const auto& tp) { return tp.param ? "LevelAfter" : "LevelBefore"; });

class CounterTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(CounterTest, ShowsZeroAfterStart) {
  load(
      R"({"scene": "counter", "objects": [{"name": "Counter", "components": [{"class": "Label", "text": "?"}, {"class": "switchNumber8", "Boom1": )" +
      std::to_string(GetParam()) + R"(, "Boom2": 5}]}]})");
  auto& counter = *the<switchNumber8>("switchNumber8");
  EXPECT_EQ(counter.gameObject().component<Label>()->text, "0");
  EXPECT_EQ(counter.Boom1, 0);
  EXPECT_EQ(counter.Boom2, 0);

  // The level adds to it; the label follows on the next frame.
  counter.Boom1 += 4;
  counter.Boom2 += 9;
  frame();
  EXPECT_EQ(counter.gameObject().component<Label>()->text, "4");
}

INSTANTIATE_TEST_SUITE_P(Written, CounterTest, ::testing::Values(42, -5, 0), [](const auto& tp) {
  return tp.param < 0 ? "Minus" + std::to_string(-tp.param) : std::to_string(tp.param);
});

}  // namespace
}  // namespace pz::test
