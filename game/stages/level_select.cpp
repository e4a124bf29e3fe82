/*
 * Runs the level select panel: paging and pulling it back into range, dragging an object sideways,
 * and showing which levels are open, solved or next. The paging buttons only add a step to the
 * position; SwitchLevel corrects an overshoot over the following frames when it holds the same
 * panel. Marks and tiles are worked out each frame from the stored IQ, so they follow a change
 * without being told. The registrations at the end bind the scene's field and handler names to
 * these classes.
 */
#include "game/stages/level_select.h"

#include "engine/core/input.h"
#include "engine/core/parts/animator.h"
#include "engine/core/parts/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/core/click.h"
#include "game/core/game_context.h"
#include "game/core/keys.h"

namespace pz {

namespace {
constexpr float kPage = 0.9f;
constexpr float kLastRest = -2.4f;

// Converts a screen point to world x and y and puts in the depth asked for. Without an engine x
// and y stay at the Vec3 default.
Vec3 pointerWorld(const Component& asker, Vec2 screen, float depth) {
  Engine* e = engineOf(asker);
  Vec3 w = e ? e->view().toWorld(screen) : Vec3{};
  w.z = depth;
  return w;
}
}  // namespace

void level::update() {
  // Paging right from 0 gives -0.9, -1.8 and -2.7. Right is still shown at -1.8 but hidden at
  // -2.7, and stays hidden once the panel is pulled back to -2.4.
  float x = Level.position().x;
  Left.setActive(!(x > 0));
  Right.setActive(!(x < -2));
}

void level::right() {
  playClick(world());
  Level.setPosition(Level.position() + Vec3{-kPage, 0, 0});
}

void level::left() {
  playClick(world());
  Level.setPosition(Level.position() + Vec3{kPage, 0, 0});
}

void SwitchLevel::update() {
  Vec3 p = Level.position();
  // The distance allowed this frame: at a delta of 0.02 s it is 0.2 units.
  float step = 10 * time().delta;
  if (p.x > 0) p.x = moveTowards(p.x, 0.f, step);
  else if (p.x < kLastRest) p.x = moveTowards(p.x, kLastRest, step);
  else return;
  // Reached only when the panel is out of range; inside the range its position is left untouched.
  Level.setPosition(p);
}

void SwitchLevel::onPointerDown(const PointerEvent&) { input().cursorVisible = false; }
void SwitchLevel::onPointerUp(const PointerEvent&) { input().cursorVisible = true; }

void Scroll::onPointerDown(const PointerEvent& e) {
  _lockedYPos = screenPoint.x;
  Vec3 w = pointerWorld(*this, e.screen, screenPoint.z);
  // Remembers the gap between object and pointer, so the object keeps its place under the pointer
  // instead of jumping to it.
  offset = cubes.worldPosition() - w;
  input().cursorVisible = false;
}

void Scroll::onPointerDrag(const PointerEvent& e) {
  Vec3 w = pointerWorld(*this, e.screen, screenPoint.z);
  cubes.setWorldPosition({w.x + offset.x, _lockedYPos, w.z + offset.z});
}

void Scroll::onPointerUp(const PointerEvent&) { input().cursorVisible = true; }

void Scroll::update() {
  Vec3 p = cubes.worldPosition();
  if (p.x == 0) return;
  // There is no test for a held pointer, so the drift also runs during a drag; the next drag event
  // sets x from the pointer again.
  p.x = moveTowards(p.x, 0.f, 1 * time().delta);
  cubes.setWorldPosition(p);
}

void UnlockMarks::update() {
  // Both scripts share this class and differ by registered name. For CheckIQ2, u2 needs an IQ of 2
  // - 1 + 40 = 41.
  int offset = classInfo().name == "CheckIQ2" ? 40 : 0;
  int iq = store().getInt(keys::IQ);
  for (int k = 2; k <= 40; ++k)
    if (iq >= k - 1 + offset) marks[size_t(k)].setActive(true);  // never hidden again
}

void LevelTile::update() {
  // The IQ counts every level solved in order, so it says which are done and which is next.
  int iq = store().getInt(keys::IQ) - offset;
  done.setActive(iq >= n);
  next.setActive(iq == n - 1);
  // Shows the locked look exactly while the unlock mark is off, provided the scene sets both.
  if (unlocked && lockedLook) lockedLook.setActive(!unlocked.activeSelf());
}

void LevelTile::locked() {
  ++refusals;
  if (auto* wiggle = padlock.component<Animator>()) wiggle->play("wiggle");
  if (auto* sound = padlock.component<AudioSource>()) sound->play();
}

namespace {
const bool registered = [] {
  ClassBuilder<LevelTile>("LevelTile").base<Component>().field("n", &LevelTile::n).field("offset", &LevelTile::offset)
      .field("padlock", &LevelTile::padlock).field("unlocked", &LevelTile::unlocked).field("lockedLook", &LevelTile::lockedLook).field("done", &LevelTile::done).field("next", &LevelTile::next)
      .field("refusals", &LevelTile::refusals).handler("locked", &LevelTile::locked).add();
  ClassBuilder<level>("level").base<Component>().field("Level", &level::Level).field("Right", &level::Right)
      .field("Left", &level::Left).handler("right", &level::right).handler("left", &level::left).add();
  ClassBuilder<SwitchLevel>("SwitchLevel").base<Component>().field("Level", &SwitchLevel::Level).add();
  ClassBuilder<Scroll>("Scroll").base<Component>().field("cubes", &Scroll::cubes)
      .field("screenPoint", &Scroll::screenPoint).field("offset", &Scroll::offset)
      .field("_lockedYPos", &Scroll::_lockedYPos).add();
  // One class is registered under two names, because update() reads the name to choose its offset.
  for (const char* name : {"CheckIQ", "CheckIQ2"}) {
    ClassBuilder<UnlockMarks> b(name);
    b.base<Component>().alias("UnlockMarks");
    for (int k = 2; k <= 40; ++k) {
      size_t i = size_t(k);
      // `i` is captured by value, since the accessor is used after the loop has moved on.
      b.fieldAt("u" + std::to_string(k), FieldType::Object, [i](UnlockMarks& m) { return &m.marks[i]; });
    }
    b.add();
  }
  return true;
}();
}  // namespace

}  // namespace pz
