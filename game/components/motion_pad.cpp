/*
 * Offers on-screen keys in place of phone motion and two-finger touches. At start the pad collects
 * the objects that read such input; each frame it works out the needs of the visible ones and
 * activates the keys that serve them. A key writes its gesture, pinch or resting finger into Input
 * and colours itself from what Input reports, so the state is shared there and the pad can let go
 * of it without asking its keys. The store keeps the player's choice, which the settings toggle
 * flips.
 */
#include "game/components/motion_pad.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/input.h"
#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/components/pinch_zoom.h"
#include "game/components/shake_trigger.h"
#include "game/components/velocity_driver.h"
#include "game/core/click.h"
#include "game/core/keys.h"
#include "game/core/level.h"
#include "game/levels/stage1/check_touch.h"

namespace pz {

bool motionFreeChosen(const Store& store) { return store.getInt(keys::NoMotion) == 1; }

void chooseMotionFree(Store& store, bool on) { store.setInt(keys::NoMotion, on ? 1 : 0); }

bool playsWithoutMotion(const Store& store, const Input& in) {
  return motionFreeChosen(store) || !in.motionAvailable;
}

namespace {
// The first nine jobs are the gestures, in the same order.
static_assert(int(PadJob::FlickRight) == int(Gesture::FlickRight) && kGestureCount == 9);

constexpr std::array<std::pair<std::string_view, PadJob>, 12> kJobs{{
    {"tiltLeft", PadJob::TiltLeft},     {"tiltRight", PadJob::TiltRight}, {"tiltForward", PadJob::TiltForward},
    {"tiltBack", PadJob::TiltBack},     {"turnOver", PadJob::TurnOver},   {"shake", PadJob::Shake},
    {"jolt", PadJob::Jolt},             {"flickLeft", PadJob::FlickLeft}, {"flickRight", PadJob::FlickRight},
    {"zoomIn", PadJob::ZoomIn},         {"zoomOut", PadJob::ZoomOut},     {"secondFinger", PadJob::SecondFinger},
}};

// Goes by the enum order: the tilts and TurnOver stay on until tapped again, while Shake, Jolt and
// the flicks are pulsed. A new job's position decides which side it falls on.
bool latches(PadJob j) { return j <= PadJob::TurnOver; }

void paint(ObjRef obj, const std::string& color) {
  if (auto* p = obj.component<Panel>()) p->color = color;
}
}  // namespace

PadNeed needOf(PadJob job) {
  switch (job) {
    case PadJob::ZoomIn:
    case PadJob::ZoomOut: return PadNeed::Pinch;
    case PadJob::SecondFinger: return PadNeed::TwoFingers;
    default: return PadNeed::Motion;
  }
}

// ------------------------------------------------------------------ MotionPad

void MotionPad::start() {
  // The scan runs once, so a reader added to the world later does not bring up any keys.
  for (Component* c : world().allComponents()) {
    ObjRef o = c->gameObject();
    if (dynamic_cast<ShakeTrigger*>(c)) readers_.push_back({o, PadNeed::Motion});
    // A driver steered by Axes needs no motion and so asks for no keys.
    if (auto* v = dynamic_cast<VelocityDriver*>(c); v && v->row().input != SteerInput::Axes)
      readers_.push_back({o, PadNeed::Motion});
    if (dynamic_cast<PinchZoom*>(c)) readers_.push_back({o, PadNeed::Pinch});
    if (dynamic_cast<TwoFingerAnswer*>(c)) readers_.push_back({o, PadNeed::TwoFingers});
    if (auto* l = dynamic_cast<Level*>(c)) {
      if (l->prompt) hints_.push_back(l->prompt);
      if (l->T2) hints_.push_back(l->T2);
    }
  }
}

void MotionPad::update() {
  std::array<bool, 3> needed{};
  if (playsWithoutMotion(store(), input())) {
    for (const Reader& r : readers_)
      if (r.object.visible()) needed[size_t(r.need)] = true;
    // One visible hint cancels every need, which hides all the keys and leads to the release
    // below.
    for (ObjRef h : hints_)
      if (h.visible()) needed = {};
  }
  Object* self = world().get(gameObject());
  if (!self) return;
  std::vector<ObjRef> keys;
  for (ObjRef child : self->children()) {
    auto* k = child.component<PadKey>();
    // A child without a PadKey is switched off too, as `k` is null.
    bool on = k && needed[size_t(needOf(k->padJob()))];
    child.setActive(on);
    if (on) keys.push_back(child);
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    Vec3 p = keys[i].position();
    // Centres the row on the pad: at pitch 0.58 two keys stand at -0.29 and 0.29, three at -0.58,
    // 0 and 0.58. Only x changes, so a key keeps its own height and depth.
    p.x = (float(i) - float(keys.size() - 1) / 2) * pitch;
    keys[i].setPosition(p);
  }
  bool shown = !keys.empty();
  // Lets go only on the change from shown to hidden. Doing it on every hidden frame would also
  // wipe motion that comes from the desktop keys.
  if (shown_ && !shown) release();
  shown_ = shown;
}

void MotionPad::onDestroy() {
  if (shown_) release();
}

// Without this a latched tilt or a resting finger would outlast the pad, with no key on show to
// undo it.
void MotionPad::release() {
  input().motion.clear();
  input().restFinger(false);
}

// ------------------------------------------------------------------ PadKey

std::optional<PadJob> padJobNamed(std::string_view name) {
  for (const auto& [n, j] : kJobs)
    if (n == name) return j;
  return std::nullopt;
}

// Keys start hidden, so the pad asks for the job before a key's start() has run.
PadJob PadKey::padJob() const {
  // The name is parsed once and kept, so changing `job` after the first call has no effect. An
  // unknown name becomes Shake.
  if (!parsed_) {
    job_ = padJobNamed(job).value_or(PadJob::Shake);
    parsed_ = true;
  }
  return job_;
}

bool PadKey::lit_now() const {
  const Input& in = input();
  // The call to padJob() also fills `job_`, so it must come before the cast. The cast holds
  // because the first nine jobs match the gestures.
  if (padJob() <= PadJob::FlickRight) return in.motion.moving(Gesture(job_));
  if (padJob() == PadJob::SecondFinger) return in.fingerResting();
  return in.standInPinching();
}

void PadKey::update() { paint(gameObject(), lit_now() ? lit : color); }

// Works as a pair with the click: the flag set here tells onPointerClick() not to put the finger
// straight back down. It is worked out afresh on each press, so a press that never becomes a click
// leaves nothing stale.
void PadKey::onPointerDown(const PointerEvent&) {
  // Lifted on the press, so that taking the finger away is never a two-finger touch.
  lifted_on_press_ = padJob() == PadJob::SecondFinger && input().fingerResting();
  if (lifted_on_press_) input().restFinger(false);
}

void PadKey::onPointerClick(const PointerEvent& e) {
  playClick(world());
  Input& in = input();
  switch (padJob()) {
    case PadJob::ZoomIn:
      // In PinchZoom, at 100 pixels a unit, a spread of 40 pixels is worth 0.4 of scale.
      in.standInPinch(e.screen, kZoomPixels, kZoomFrames);
      break;
    case PadJob::ZoomOut:
      in.standInPinch(e.screen, -kZoomPixels, kZoomFrames);
      break;
    case PadJob::SecondFinger:
      if (!lifted_on_press_) in.restFinger(true, e.screen);
      lifted_on_press_ = false;
      break;
    default: {
      Gesture g = Gesture(padJob());
      if (latches(padJob())) in.motion.latch(g, !in.motion.latched(g));
      else in.motion.pulse(g);
      break;
    }
  }
}

// ------------------------------------------------------------------ MotionFreeToggle

void MotionFreeToggle::update() { paint(gameObject(), playsWithoutMotion(store(), input()) ? lit : color); }

void MotionFreeToggle::onPointerClick(const PointerEvent&) {
  playClick(world());
  // Flips the stored choice, not what is lit: on a device without motion readings the toggle stays
  // lit either way.
  chooseMotionFree(store(), !motionFreeChosen(store()));
}

namespace {
// Reports a misspelt job, which padJob() would otherwise quietly turn into Shake.
std::string checkJob(PadKey& k) {
  return padJobNamed(k.job) ? "" : "PadKey has an unknown job \"" + k.job + "\"";
}

const bool registered = [] {
  ClassBuilder<MotionPad>("MotionPad").base<Component>().field("pitch", &MotionPad::pitch).add();
  ClassBuilder<PadKey>("PadKey")
      .base<Component>()
      .field("job", &PadKey::job)
      .colour("color", &PadKey::color)
      .field("lit", &PadKey::lit)
      .check(checkJob)
      .add();
  ClassBuilder<MotionFreeToggle>("MotionFreeToggle")
      .base<Component>()
      .colour("color", &MotionFreeToggle::color)
      .field("lit", &MotionFreeToggle::lit)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
