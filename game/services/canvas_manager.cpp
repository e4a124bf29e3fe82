/*
 * Shows a notice at full opacity, keeps it for a second, then fades it out and hides it.
 * fadeOutCanvas starts the notice routine, which waits and then starts FadeOutThreeD. Visibility
 * is switched on the children, while the opacity belongs to the CanvasGroup on the object itself.
 */
#include "game/services/canvas_manager.h"

#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace pz {

void CanvasManager::start() {
  canvas_group_ = CRef<CanvasGroup>(gameObject().component<CanvasGroup>());
  if (!canvas_group_) warn("has no CanvasGroup on its object to fade");
  setCanvas(false);
}

CanvasGroup& CanvasManager::group() {
  // Looks the group up on demand, so a fade asked for before start has run still finds it.
  if (!canvas_group_) canvas_group_ = CRef<CanvasGroup>(gameObject().component<CanvasGroup>());
  return *canvas_group_.operator->();
}

void CanvasManager::setCanvas(bool on) {
  if (Object* o = gameObject().get())
    for (ObjRef child : std::vector<ObjRef>(o->children())) child.setActive(on);
}

void CanvasManager::fadeOutCanvas() {
  setCanvas(true);
  group().alpha = 1;
  startRoutine(notice());
}

Routine CanvasManager::notice() {
  co_await seconds(1);
  startRoutine(FadeOutThreeD(0, true, fadeOutDuration));
}

Routine CanvasManager::FadeOutThreeD(float targetAlpha, bool isVanish, float duration) {
  // The full distance is fixed before the loop so that the fade is linear: from 1 to 0 over 2
  // seconds, a frame of 0.5 seconds takes off 0.25.
  float difference = targetAlpha - group().alpha;
  float elapsed = 0;
  while (elapsed < duration) {
    group().alpha += time().delta * difference / duration;
    elapsed += time().delta;
    co_await nextFrame();
  }
  // Frame times rarely add up to exactly duration, so the end value is set outright. A duration of
  // 0 skips the loop, and its division, and lands here at once.
  group().alpha = targetAlpha;
  if (isVanish) setCanvas(false);
}

namespace {
// The object itself must not draw: what it draws would stay on screen with the panel off.
std::string checkNotice(CanvasManager& m) {
  ObjRef self = m.gameObject();
  if (!self.component<CanvasGroup>()) return "needs a CanvasGroup on its object for the opacity";
  if (self.component<Panel>() || self.component<Image>() || self.component<Label>())
    return "draws on its own object; put the notice's panel, pictures and text in its children";
  return "";
}

const bool registered = [] {
  ClassBuilder<CanvasManager>("CanvasManager")
      .base<Component>()
      .field("fadeOutDuration", &CanvasManager::fadeOutDuration)
      .handler("fadeOutCanvas", &CanvasManager::fadeOutCanvas)
      .check(checkNotice)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
