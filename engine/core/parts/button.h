#pragma once
#include <string>

#include "engine/core/component.h"

namespace pz {

// Calls a public handler of a component when clicked (press and release on it).
// Its touch area is `size`, or the object's image or panel when size is zero.
class Button : public Component {
  PZ_COMPONENT(Button)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    Component::reflect(b);
    b.field("target", &Button::target).field("handler", &Button::handler);
    b.field("target2", &Button::target2).field("handler2", &Button::handler2);
    b.field("size", &Button::size).field("interactable", &Button::interactable);
  }
  void onPointerClick(const PointerEvent&) override;
  bool hitTest(Vec3 p) const override;
  // Runs the bound handlers as a click would.
  void click();
  // Whether one of its bindings calls `handlerName` (on `on`, when given).
  bool boundTo(const std::string& handlerName, const Component* on = nullptr) const;

  CRef<Component> target;
  std::string handler;
  CRef<Component> target2;
  std::string handler2;
  Vec3 size{0, 0, 0};
  bool interactable = true;
};

}  // namespace pz
