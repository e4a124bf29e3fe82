#pragma once
// The screens of the services' local stand-ins (the video, the leaderboard, a notice),
// built from the engine's own parts over the whole game. Coordinates are those of a camera
// of size 5: the screen is 5.625 x 10 units around its centre, whatever the scene's camera.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace pz {

class World;

class Overlay {
 public:
  // A new screen in `world` on top of everything, centred on its camera. A blocking screen
  // dims the game and takes every touch that misses its own buttons.
  static Overlay create(World& world, const std::string& name, bool blocking);

  ObjRef root() const { return root_; }
  World& world() const { return *world_; }
  ObjRef panel(ObjRef parent, Vec2 at, Vec2 size, const std::string& color, float radius = 0.15f,
               const std::string& name = "");
  ObjRef label(ObjRef parent, Vec2 at, const std::string& text, float fontSize,
               const std::string& color, bool bold = false, float width = 0,
               const std::string& name = "");
  ObjRef image(ObjRef parent, Vec2 at, const std::string& picture, float size);
  // A button named `name` that runs `action` when tapped (an engine Button, so play scripts
  // and the mouse reach it the same way).
  ObjRef button(ObjRef parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                std::function<void()> action, const std::string& color = "#2a9d8f");

  static constexpr int kLayer = 1000;
  static constexpr float kHalfWidth = 2.8125f;
  static constexpr float kHalfHeight = 5.f;

 private:
  explicit Overlay(World& world) : world_(&world) {}
  ObjRef child(ObjRef parent, Vec2 at, const std::string& name);
  World* world_;
  ObjRef root_;
};

// The words of the stand-in screens in the player's language. The game gives them from its
// language table (a key such as "^AdvertClose", values for {0}, {1}); with no source set
// the key itself shows, so a missing text is plain to see.
using OverlayWords =
    std::function<std::string(World&, const std::string& key, const std::vector<std::string>& args)>;
void setOverlayWords(OverlayWords words);
std::string overlayWord(World& world, const std::string& key, const std::vector<std::string>& args = {});

// Sets the text of the label on `obj`, if it has one.
void setOverlayText(ObjRef obj, const std::string& text);

// What an overlay button calls.
class ServiceAction : public Component {
  PZ_COMPONENT(ServiceAction)
 public:
  void press();
  std::function<void()> action;
};

// Registers ServiceAction (idempotent; registerServiceParts calls it).
void registerOverlayParts();

}  // namespace pz
