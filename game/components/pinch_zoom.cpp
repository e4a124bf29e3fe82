#include "game/components/pinch_zoom.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/parts/visuals.h"
#include "engine/runtime/scene_renderer.h"
#include "engine/core/world.h"
#include "game/components/completion_scope.h"
#include "game/components/drag_object.h"
#include "game/components/payoff.h"

namespace pz {

const std::vector<ZoomRow>& zoomTable() {
  static const std::vector<ZoomRow> rows = {
      {"scale", 0.6, 1.2, ZoomLimitAction::Stop},
      {"scale1", 1.0, 2.0, ZoomLimitAction::Complete},
      {"scale2", 1.0, 2.0, ZoomLimitAction::Flag},
  };
  return rows;
}

const ZoomRow& PinchZoom::row() const { return classRow<ZoomRow>(); }

namespace {
// The panels a picture is drawn on, in world units, at the scale it has now.
bool panelBounds(const World& w, ObjRef obj, WorldRect& out, bool any = false) {
  const Object* o = w.get(obj);
  if (!o) return any;
  if (const Panel* p = w.componentOf<Panel>(obj)) {
    Vec3 at = w.worldPosition(obj), s = w.worldScale(obj);
    float hw = std::fabs(p->size.x * s.x) / 2, hh = std::fabs(p->size.y * s.y) / 2;
    WorldRect r{at.x - hw, at.y - hh, at.x + hw, at.y + hh};
    out = any ? WorldRect{std::min(out.left, r.left), std::min(out.bottom, r.bottom),
                          std::max(out.right, r.right), std::max(out.top, r.top)}
              : r;
    any = true;
  }
  for (ObjRef child : o->children()) any = panelBounds(w, child, out, any);
  return any;
}
}  // namespace

void PinchZoom::clipPicture() {
  // A zoomed picture stays in its frame: the panels it is drawn on, as they were before the
  // first pinch, or else the play field. A scene may give the picture its own Clip.
  if (!image1 || world().componentOf<Clip>(image1)) return;
  WorldRect frame;
  if (!panelBounds(world(), image1, frame)) frame = playField(View::of(world()));
  const Object* o = world().get(image1);
  Vec3 s = world().get(o->parent()) ? world().worldScale(o->parent()) : Vec3{1, 1, 1};
  Vec3 at = image1.worldPosition();
  Clip* clip = world().addComponent<Clip>(image1);
  clip->size = {(frame.right - frame.left) / std::fabs(s.x), (frame.top - frame.bottom) / std::fabs(s.y), 0};
  clip->offset = {((frame.left + frame.right) / 2 - at.x) / s.x, ((frame.bottom + frame.top) / 2 - at.y) / s.y, 0};
}

void PinchZoom::start() {
  if (!image1) warn("has no image1 to zoom");
  clipPicture();
  if (row().atMax == ZoomLimitAction::Complete && !level) warn("has no sc, the level to complete");
  if (row().atMax == ZoomLimitAction::Flag && !flags) warn("has no sc, the flag holder to mark");
}

void PinchZoom::update() {
  if (input().touchCount() != 2) return;
  const Touch& t0 = input().touches()[0];
  const Touch& t1 = input().touches()[1];
  float before = ((t0.position - t0.delta) - (t1.position - t1.delta)).length();
  float now = (t0.position - t1.position).length();
  float d = (before - now) / PinchZoom::kPixelsPerZoom;  // below 0 when the fingers part: zoom in

  if (zoom_.x <= 0.5f) zoom_.x = 0.5f;
  if (zoom_.y <= 0.5f) zoom_.y = 0.5f;
  // The limits are doubles: a zoom of 0.6f lies just above 0.6 and may still zoom out.
  const ZoomRow& r = row();
  if (d > 0 && double(zoom_.x) <= r.minZoom) d = 0;
  if (double(zoom_.x) >= r.maxZoom && d < 0) {
    d = 0;
    reachedMax();
  }
  zoom_.x -= d;
  zoom_.y -= d;
  zoom_.z = 0.5f;
  image1.setScale(zoom_);
}

void PinchZoom::reachedMax() {
  switch (row().atMax) {
    case ZoomLimitAction::Stop:
      break;
    case ZoomLimitAction::Complete:
      // Owned here, so the completion that hides the level root ends the repeats too.
      if (level) startRoutine(complete());
      break;
    case ZoomLimitAction::Flag:
      if (FlagHolder* h = flags.get())
        if (const FieldInfo* f = h->classInfo().field("b75"))
          *static_cast<int*>(f->address(*h)) = 1;
      break;
  }
}

Routine PinchZoom::complete() {
  if (ZoomCompletable* l = level.get())
    if (float wait = playPayoffs(world(), l->root); wait > 0) co_await seconds(wait);
  if (ZoomCompletable* l = level.get()) {
    l->V.setActive(true);
    startRoutine(l->Spawn1());
  }
}

namespace {
// Wires left empty (parts not built yet) are reported when the component starts.
std::string checkWiring(PinchZoom& z) {
  switch (z.row().atMax) {
    case ZoomLimitAction::Stop:
      return "";
    case ZoomLimitAction::Complete:
      return z.level ? checkEndedByCompletion(z, *z.level.get()) : "";
    case ZoomLimitAction::Flag:
      if (z.flags && !z.flags.get()->classInfo().field("b75"))
        return "sc must be the flag holder with b75 (CheckUpdate10), not " +
               z.flags.get()->classInfo().name;
      return "";
  }
  return "";
}

const bool registered = [] {
  for (const ZoomRow& r : zoomTable()) {
    ClassBuilder<PinchZoom> b(r.name);
    b.row(r).base<Component>().alias("PinchZoom").field("image1", &PinchZoom::image1);
    if (r.atMax == ZoomLimitAction::Complete) b.field("sc", &PinchZoom::level);
    if (r.atMax == ZoomLimitAction::Flag) b.field("sc", &PinchZoom::flags);
    b.check(checkWiring).add();
  }
  return true;
}();
}  // namespace

}  // namespace pz
