/*
 * Connects pointer clicks to handlers found by name through reflection. hitTest() decides whether
 * the pointer is on the button, and a click then runs up to two bindings in order.
 */
#include "engine/core/parts/button.h"

#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"

namespace pz {

// Defined in visuals.cpp but not declared in its header, so both signatures must be changed
// together.
bool rectHit(const Component& c, Vec3 size, Vec3 p);

bool Button::hitTest(Vec3 p) const {
  if (!interactable) return false;
  Vec3 s = size;
  if (s.x == 0 && s.y == 0) {
    // The image wins over the panel. With neither, the size stays zero and only the exact centre
    // hits.
    if (auto* img = gameObject().component<Image>()) s = img->size;
    else if (auto* panel = gameObject().component<Panel>()) s = panel->size;
  }
  return rectHit(*this, s, p);
}

void Button::onPointerClick(const PointerEvent&) {
  // The interactable test is here and in hitTest(), not in click(), so a direct call to click()
  // fires even on a disabled button.
  if (interactable) click();
}

void Button::click() {
  auto fire = [&](const CRef<Component>& t, const std::string& h) {
    // An empty handler name marks an unused binding and is skipped silently, whereas a lost target
    // or unknown handler warns.
    if (h.empty()) return;
    Component* c = t.get();
    if (!c) {
      warn("button target for " + h + " is gone");
      return;
    }
    if (const HandlerInfo* info = c->classInfo().handler(h)) info->call(*c);
    else warn(c->name() + " has no handler " + h);
  };
  fire(target, handler);
  fire(target2, handler2);
}

bool Button::boundTo(const std::string& h, const Component* on) const {
  auto match = [&](const CRef<Component>& t, const std::string& name) {
    return !name.empty() && name == h && (!on || t.get() == on);
  };
  return match(target, handler) || match(target2, handler2);
}

}  // namespace pz
