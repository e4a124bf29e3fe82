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

class PickerTest : public GameTest {
 protected:
  std::string labelText() { return world().find("Picker").component<Label>()->text; }
};

// All twenty in one scene, each key preset differently: each picker shows and moves its own.
TEST_F(PickerTest, EveryPickerKeepsItsOwnKey) {
  std::string objects = menuObject();
  for (size_t i = 0; i < pickerTable().size(); ++i) {
    store().setInt(pickerTable()[i].key, int(i) * 7 - 30);
    objects += R"(, {"name": ")" + std::string(pickerTable()[i].name) +
               R"(", "components": [{"class": "Label"}, {"class": ")" + pickerTable()[i].name +
               R"("}]})";
  }
  load(R"({"scene": "pickers", "objects": [)" + objects + "]}");

  for (size_t i = 0; i < pickerTable().size(); ++i) {
    const PickerRow& p = pickerTable()[i];
    Component& c = *the(p.name);
    int stored = int(i) * 7 - 30;
    EXPECT_EQ(c.gameObject().component<Label>()->text, std::to_string(stored)) << p.name;
    EXPECT_EQ(intField(c, p.mirrorField), stored) << p.name;
    press(c, i % 2 ? "next" : "prev");
  }
  frame();
  for (size_t i = 0; i < pickerTable().size(); ++i) {
    const PickerRow& p = pickerTable()[i];
    int expected = int(i) * 7 - 30 + (i % 2 ? 1 : -1);
    EXPECT_EQ(store().getInt(p.key), expected) << p.name;
    EXPECT_EQ(intField(*the(p.name), p.mirrorField), expected) << p.name;
  }
  EXPECT_FALSE(store().has("Number8"));
  EXPECT_FALSE(store().has("Number14"));
  EXPECT_EQ(clicks(), int(pickerTable().size()));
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

// The ten-step buttons: one press moves the number by the picker's step with one click; a
// picker given no step moves by one.
TEST_F(PickerTest, StepButtonsMoveByThePickersStep) {
  load(R"({"scene": "picker", "objects": [)" + menuObject() +
       R"(, {"name": "Picker", "components": [{"class": "Label"},
                                             {"class": "switchNumber17", "step": 10}]},
            {"name": "Other", "components": [{"class": "Label"}, {"class": "switchNumber18"}]}]})");
  Component& ten = *the("switchNumber17");
  press(ten, "nextStep");
  EXPECT_EQ(store().getInt("Number17"), 10);
  EXPECT_EQ(clicks(), 1);
  press(ten, "prevStep");
  press(ten, "prevStep");
  frame();
  EXPECT_EQ(store().getInt("Number17"), -10);
  EXPECT_EQ(labelText(), "-10");
  EXPECT_EQ(intField(ten, "NumberSW17"), -10);
  press(*the("switchNumber18"), "nextStep");
  EXPECT_EQ(store().getInt("Number18"), 1);
  EXPECT_EQ(clicks(), 4);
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
