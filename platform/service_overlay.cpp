/*
 * Builds screens over the game from world objects: create() makes a root fitted to the current
 * view, and the other builders hang panels, labels, pictures and buttons below it. A button
 * reaches its C++ callback through a ServiceAction on the same object, whose "press" handler
 * registerOverlayParts() registers by name. The function that supplies words is shared by all
 * overlays.
 */
#include "platform/service_overlay.h"

#include "engine/core/parts/button.h"
#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"
#include "engine/runtime/scene_renderer.h"

namespace pz {

Overlay Overlay::create(World& world, const std::string& name, bool blocking) {
  Overlay o(world);
  View view = View::of(world);
  o.root_ = world.create(name);
  if (Object* r = world.get(o.root_)) r->layer = kLayer;
  o.root_.setPosition({view.centre.x, view.centre.y, 0});
  // Layouts are written for a view size of 5; a size of 7.5 scales them by 1.5.
  const float k = view.size / 5.f;
  o.root_.setScale({k, k, 1});
  if (blocking) {
    auto* shade = world.addComponent<Panel>(o.root_);
    // Reaches 0.1 past each edge of the layout, so no strip of the game shows there.
    shade->size = {2 * kHalfWidth + 0.2f, 2 * kHalfHeight + 0.2f, 0};
    shade->radius = 0;
    shade->color = "#101820";
    shade->alpha = 0.88f;
    shade->raycast = true;
  }
  return o;
}

ObjRef Overlay::child(ObjRef parent, Vec2 at, const std::string& name) {
  // A null parent means the overlay's root.
  ObjRef c = world_->create(name, parent ? parent : root_);
  c.setPosition({at.x, at.y, 0});
  return c;
}

ObjRef Overlay::panel(ObjRef parent, Vec2 at, Vec2 size, const std::string& color, float radius,
                      const std::string& name) {
  ObjRef c = child(parent, at, name);
  auto* p = world_->addComponent<Panel>(c);
  p->size = {size.x, size.y, 0};
  p->color = color;
  p->radius = radius;
  return c;
}

ObjRef Overlay::label(ObjRef parent, Vec2 at, const std::string& text, float fontSize,
                      const std::string& color, bool bold, float width, const std::string& name) {
  ObjRef c = child(parent, at, name);
  auto* l = world_->addComponent<Label>(c);
  l->text = text;
  l->fontSize = fontSize;
  l->color = color;
  l->bold = bold;
  l->width = width;
  return c;
}

ObjRef Overlay::image(ObjRef parent, Vec2 at, const std::string& picture, float size) {
  ObjRef c = child(parent, at, "");
  auto* i = world_->addComponent<Image>(c);
  i->picture = picture;
  i->size = {size, size, 0};
  return c;
}

ObjRef Overlay::button(ObjRef parent, const std::string& name, Vec2 at, Vec2 size,
                       const std::string& text, std::function<void()> action,
                       const std::string& color) {
  // A radius of half the height rounds the ends fully: 0.3 for a height of 0.6.
  ObjRef c = panel(parent, at, size, color, size.y / 2, name);
  auto* act = world_->addComponent<ServiceAction>(c);
  act->action = std::move(action);
  auto* b = world_->addComponent<Button>(c);
  b->target = CRef<Component>(act);
  b->handler = "press";
  // Leaves 0.1 free on either side of the text.
  label(c, {0, 0}, text, 0.3f, "#ffffff", true, size.x - 0.2f);
  return c;
}

namespace {
OverlayWords& words() {
  static OverlayWords w;
  return w;
}
}  // namespace

void setOverlayWords(OverlayWords w) { words() = std::move(w); }

std::string overlayWord(World& world, const std::string& key, const std::vector<std::string>& args) {
  // Until a word function is set, the key itself is the text.
  return words() ? words()(world, key, args) : key;
}

void setOverlayText(ObjRef obj, const std::string& text) {
  // An object without a Label is left alone.
  if (auto* l = obj.component<Label>()) l->text = text;
}

// Runs a copy, so the callable stays alive even if the action destroys this component.
void ServiceAction::press() {
  // The action may close the screen this button is on.
  if (auto a = action) a();
}

void registerOverlayParts() {
  // Repeated calls register the class once.
  static bool done = false;
  if (done) return;
  done = true;
  ClassBuilder<ServiceAction>(ServiceAction::className())
      .base<Component>()
      .handler("press", &ServiceAction::press)
      .add();
}

}  // namespace pz
