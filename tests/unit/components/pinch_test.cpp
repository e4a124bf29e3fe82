// Pinch zoom: 0.01 of scale per pixel of change in the two fingers' distance, from 0.5 on
// the first pinch frame, held between the class's limits (tested on x, in double precision).
#include "game/components/pinch_zoom.h"
#include "game/components/zoom_glass.h"
#include "game/core/keys.h"
#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

// Steps of 12.5, 25 and 50 pixels give exact zoom steps of 0.125, 0.25 and 0.5.
struct Pinch {
  float perFrame;  // pixels the distance grows (apart) or shrinks (together) each frame
  int frames;
};

class ZoomTest : public ComponentTest {
 protected:
  // Two fingers come down 100 pixels apart, move for the frames given, and lift.
  void pinch(Pinch p) {
    float d = p.perFrame > 0 ? 100 : 100 - p.perFrame * float(p.frames);
    auto place = [&] { fingers({{360 - d / 2, 640}, {360 + d / 2, 640}}); };
    place();
    frame();
    for (int i = 0; i < p.frames; ++i) {
      d += p.perFrame;
      place();
      frame();
    }
    fingers({});
    frame();
  }
  float zoomOf(const std::string& picture) { return obj(picture).scale().x; }
};

struct LimitCase {
  std::string name;
  std::vector<Pinch> pinches;
  float scale;   // zoom.x of `scale` afterwards
  float scale2;  // zoom.x of `scale2` afterwards
  int b75;
};

class LimitTest : public ZoomTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitTest, StopsAtItsLimits) {
  load(R"({"id": "pic", "name": "Pic"}, {"id": "pic2", "name": "Pic2"},
          {"id": "flags", "name": "Flags", "components": [{"class": "CheckUpdate10"}]},
          {"id": "zoom", "name": "Zoom", "components": [{"class": "scale", "image1": "#pic"}]},
          {"id": "zoom2", "name": "Zoom2", "components": [{"class": "scale2", "image1": "#pic2", "sc": "#flags"}]})");
  for (Pinch p : GetParam().pinches) pinch(p);
  EXPECT_NEAR(zoomOf("Pic"), GetParam().scale, 1e-6);
  EXPECT_NEAR(zoomOf("Pic2"), GetParam().scale2, 1e-6);
  // x and y change together; z is always 0.5.
  EXPECT_EQ(obj("Pic").scale().y, obj("Pic").scale().x);
  EXPECT_EQ(obj("Pic").scale().z, 0.5f);
  EXPECT_EQ(comp<FlagHolder>("Flags", "CheckUpdate10")->flags[0], GetParam().b75);
}

INSTANTIATE_TEST_SUITE_P(
    Pinches, LimitTest,
    ::testing::Values(
        // Out from 0.5: scale stops on the first step at or past 1.2, without cutting it.
        LimitCase{"OutFine", {{12.5f, 20}}, 1.25f, 2.f, 1},
        LimitCase{"OutCoarse", {{50, 10}}, 1.5f, 2.f, 1},
        // Reaching 2 is not yet past it: b75 needs a frame that moves apart at the limit.
        LimitCase{"UpToTwoExactly", {{12.5f, 12}}, 1.25f, 2.f, 0},
        LimitCase{"OneFrameAtTwo", {{12.5f, 13}}, 1.25f, 2.f, 1},
        // In: scale stops once at or below 0.6 (its last step may go under), scale2 at 1.
        LimitCase{"OutThenIn", {{12.5f, 20}, {-12.5f, 20}}, 0.5f, 1.f, 1},
        LimitCase{"InFromTheStart", {{-25, 10}}, 0.5f, 0.5f, 0},
        // 0.5 + 0.1 is the float just above 0.6: compared in double it still zooms out.
        LimitCase{"FloatJustAboveSixTenths", {{10, 1}, {-10, 3}}, 0.5f, 0.6f, 0},
        // Resting fingers only clamp to 0.5.
        LimitCase{"Resting", {{0, 10}}, 0.5f, 0.5f, 0}),
    caseName<LimitCase>);

TEST_F(ZoomTest, OnlyExactlyTwoFingersZoom) {
  load(R"({"id": "pic", "name": "Pic", "scale": [1.5, 1.5, 1]},
          {"id": "zoom", "name": "Zoom", "components": [{"class": "scale", "image1": "#pic"}]})");
  for (int n : {1, 3}) {
    std::vector<Vec2> at;
    for (int i = 0; i < n; ++i) at.push_back({100.f + 200.f * float(i), 640});
    fingers(at);
    frame();
    for (int f = 0; f < 5; ++f) {
      for (size_t i = 0; i < at.size(); ++i) at[i].x += i % 2 ? 20.f : -20.f;
      fingers(at);
      frame();
    }
    fingers({});
    frame();
  }
  EXPECT_EQ(obj("Pic").scale(), (Vec3{1.5f, 1.5f, 1}));
}

class CompletingZoomTest : public ZoomTest {
 protected:
  void SetUp() override {
    ZoomTest::SetUp();
    load(R"({"id": "level", "name": "Level", "components": [{"class": "DemoZoomLevel", "level": 58,
               "X": "#X", "V": "#V", "Number": "#number", "root": "#root", "panel": "#panel",
               "lights": "#lights", "prompt": "#prompt", "Boosting": "#boosting"}]},
            {"id": "number", "name": "Number"}, {"id": "boosting", "name": "Boosting"},
            {"id": "root", "name": "Root", "children": [
              {"id": "pic", "name": "Pic"},
              {"id": "zoom", "name": "Zoom", "components": [{"class": "scale1", "image1": "#pic", "sc": "#level"}]}]},
            {"id": "X", "name": "X", "active": false}, {"id": "V", "name": "V", "active": false},
            {"id": "panel", "name": "Panel", "active": false}, {"id": "prompt", "name": "prompt", "active": false},
            {"id": "lights", "name": "lights", "template": true})");
    zoom_ = comp<PinchZoom>("Zoom", "scale1");
  }
  PinchZoom* zoom_ = nullptr;
};

TEST_F(CompletingZoomTest, EveryMovingFrameAtTheLimitStartsTheCompletion) {
  pinch({12.5f, 12});  // up to 2.0, not past it
  EXPECT_EQ(zoom_->routineCount(), 0);
  EXPECT_FALSE(obj("V").activeSelf());
  pinch({12.5f, 5});  // five frames apart at the limit
  EXPECT_EQ(zoom_->routineCount(), 5);
  EXPECT_TRUE(obj("V").activeSelf());
  pinch({0, 20});  // at the limit but resting: D = 0, nothing more
  EXPECT_EQ(zoom_->routineCount(), 5);
  EXPECT_NEAR(zoomOf("Pic"), 2.f, 1e-6);
}

TEST_F(CompletingZoomTest, TheFirstCompletionEndsTheRepeats) {
  pinch({12.5f, 12 + 30});  // thirty frames apart at the limit
  EXPECT_EQ(zoom_->routineCount(), 30);
  wait(1.5);
  EXPECT_FALSE(obj("Root").activeSelf());
  EXPECT_TRUE(obj("Panel").activeSelf());
  EXPECT_EQ(zoom_->routineCount(), 0) << "the hidden root ended the other completions";
  EXPECT_EQ(store().getInt(keys::IQ), 1);
  EXPECT_EQ(world().liveCopies(obj("lights")), 1);
}

TEST_F(ComponentTest, CompletingZoomOutsideTheRootDoesNotLoad) {
  std::string error = loadError(R"(
    {"id": "level", "name": "Level", "components": [{"class": "DemoZoomLevel", "level": 58,
       "root": "#root", "Boosting": "#boosting"}]},
    {"id": "root", "name": "Root"}, {"id": "boosting", "name": "Boosting"},
    {"id": "zoom", "name": "Zoom", "components": [{"class": "scale1", "image1": "#root", "sc": "#level"}]})");
  EXPECT_NE(error.find("must lie inside the booster bar or the root"), std::string::npos) << error;
}

// A magnifier tapped spreads the stand-in fingers: the same zoom reaches its upper limit and
// acts there as a pinch would, from a fresh picture or one already part zoomed.
struct GlassCase {
  std::string name;
  std::string cls;           // scale or scale2
  std::vector<Pinch> first;  // pinched before the tap
  float limit;               // the zoom's upper limit
  int b75;
};
void PrintTo(const GlassCase& c, std::ostream* os) { *os << c.name; }

class GlassTest : public ZoomTest, public ::testing::WithParamInterface<GlassCase> {};

TEST_P(GlassTest, OneTapZoomsToTheLimit) {
  const GlassCase& c = GetParam();
  load(R"({"id": "pic", "name": "Pic"},
          {"id": "flags", "name": "Flags", "components": [{"class": "CheckUpdate10"}]},
          {"id": "zoom", "name": "Zoom", "components": [{"class": ")" + c.cls + R"(", "image1": "#pic")" +
       (c.b75 ? R"(, "sc": "#flags")" : "") + R"(}]},
          {"id": "glass", "name": "Glass", "pos": [1, 2], "components": [
             {"class": "Image", "size": [0.6, 0.6], "raycast": true},
             {"class": "ZoomGlass", "picture": "#zoom"}]})");
  for (Pinch p : c.first) pinch(p);
  ASSERT_EQ(comp<FlagHolder>("Flags", "CheckUpdate10")->flags[0], 0);
  const int before = clicks();
  fingers({screenOf(obj("Glass"))});
  frame();
  fingers({});
  frame();
  EXPECT_EQ(clicks(), before + 1) << "it answers like a button";
  frames(ZoomGlass::kFrames + 4);
  EXPECT_GE(zoomOf("Pic"), c.limit);
  EXPECT_LT(zoomOf("Pic"), c.limit + 0.1f) << "no further than a pinch could";
  EXPECT_EQ(comp<FlagHolder>("Flags", "CheckUpdate10")->flags[0], c.b75);
  EXPECT_FALSE(input().standInPinching()) << "the fingers lift";
}

INSTANTIATE_TEST_SUITE_P(
    Taps, GlassTest,
    ::testing::Values(GlassCase{"FlagFresh", "scale2", {}, 2.0f, 1},
                      GlassCase{"FlagPartZoomed", "scale2", {{25, 3}}, 2.0f, 1},
                      GlassCase{"StopFresh", "scale", {}, 1.2f, 0}),
    [](const auto& i) { return i.param.name; });

TEST_F(ComponentTest, FlagZoomNeedsTheHolderWithB75) {
  std::string error = loadError(R"(
    {"id": "flags", "name": "Flags", "components": [{"class": "CheckUpdate9"}]},
    {"id": "zoom", "name": "Zoom", "components": [{"class": "scale2", "image1": "#flags", "sc": "#flags"}]})");
  EXPECT_NE(error.find("b75"), std::string::npos) << error;
}

}  // namespace
}  // namespace pz::test
