#pragma once
// The engine's drawable parts. Sizes are in world units; the renderer turns them into
// pixels through the main camera.
#include <string>

#include "engine/core/component.h"

namespace pz {

// "#rrggbb" or "#rrggbbaa"; anything else reads as white, and a colour field refuses it.
bool parseColor(const std::string& text, Color& out);

// A picture from the art set ("emoji:1f600" or one of our own SVG names).
class Image : public Component {
  PZ_COMPONENT(Image)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    Component::reflect(b);
    b.field("picture", &Image::picture).field("size", &Image::size).colour("color", &Image::color);
    b.field("alpha", &Image::alpha).field("raycast", &Image::raycast).field("flipX", &Image::flipX);
  }
  bool hitTest(Vec3 p) const override;
  std::string picture;
  Vec3 size{1, 1, 0};
  std::string color = "#ffffff";
  float alpha = 1;
  bool raycast = false;  // whether it catches the pointer
  bool flipX = false;
};

// A filled rounded rectangle: panels, bars, buttons' faces.
class Panel : public Component {
  PZ_COMPONENT(Panel)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    Component::reflect(b);
    b.field("size", &Panel::size).field("radius", &Panel::radius).colour("color", &Panel::color);
    b.field("alpha", &Panel::alpha).field("raycast", &Panel::raycast);
    b.colour("outline", &Panel::outline, true).field("outlineWidth", &Panel::outlineWidth);
  }
  bool hitTest(Vec3 p) const override;
  Vec3 size{1, 1, 0};
  float radius = 0.1f;
  std::string color = "#ffffff";
  float alpha = 1;
  bool raycast = false;
  std::string outline;  // colour of a border, "" for none
  float outlineWidth = 0.03f;
};

// A text label; also the game's 3D text (the camera looks straight along z).
class Label : public Component {
  PZ_COMPONENT(Label)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    Component::reflect(b);
    b.field("text", &Label::text).field("fontSize", &Label::fontSize).colour("color", &Label::color);
    b.field("width", &Label::width).word("align", &Label::align, {"left", "center", "right"});
    b.field("bold", &Label::bold);
    b.field("alpha", &Label::alpha).field("fit", &Label::fit);
  }
  std::string text;
  float fontSize = 0.4f;  // line height in world units
  std::string color = "#202020";
  float width = 0;        // wrap width in world units; 0 never wraps
  std::string align = "center";  // left, center, right
  bool bold = false;
  float alpha = 1;
  // With a width: a line too long for it shrinks the text instead of wrapping (button
  // captions, whose translations differ in length).
  bool fit = false;
};

// Multiplies the opacity of everything drawn inside its object.
class CanvasGroup : public Component {
  PZ_COMPONENT(CanvasGroup)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    Component::reflect(b);
    b.field("alpha", &CanvasGroup::alpha);
  }
  float alpha = 1;
};

// Cuts what its object and everything inside it draws to a rectangle, and what they
// catch of the pointer too. `size` and `offset` are in the units of the object's parent:
// the rectangle does not grow with the object's own scale, so a picture that zooms stays
// in its frame. Rotation is ignored (the screen's clip is upright). Clips inside clips meet.
class Clip : public Component {
  PZ_COMPONENT(Clip)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    Component::reflect(b);
    b.field("size", &Clip::size).field("offset", &Clip::offset);
  }
  Vec3 size{1, 1, 0};
  Vec3 offset{0, 0, 0};
};

// An upright rectangle in world units.
struct WorldRect {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return right <= left || top <= bottom; }
  bool contains(Vec3 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
  WorldRect meet(const WorldRect& o) const;
};

// Where the clips around an object (its own included) let it draw; false when none does.
bool clipOf(const World& w, ObjRef obj, WorldRect& out);
// The rectangle of one object's own clip, before the clips around it cut it further.
WorldRect clipRect(const World& w, const Object& o, const Clip& c);

// The main camera: orthographic, looking along +z, `size` world units from centre to top.
class Camera : public Component {
  PZ_COMPONENT(Camera)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    Component::reflect(b);
    b.field("size", &Camera::size).colour("background", &Camera::background);
  }
  float size = 5;
  std::string background = "#f4efe6";
};

}  // namespace pz
