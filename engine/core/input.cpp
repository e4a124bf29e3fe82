#include "engine/core/input.h"

namespace pz {

void Input::setFingers(const std::vector<Vec2>& fingers) {
  bool wasHeld = !fingers_.empty();
  std::vector<Touch> next;
  for (size_t i = 0; i < fingers.size(); ++i) {
    Touch t;
    t.id = int(i);
    t.position = fingers[i];
    if (i < fingers_.size()) {
      t.delta = fingers[i] - fingers_[i];
      t.phase = (t.delta.x != 0 || t.delta.y != 0) ? Touch::Phase::Moved : Touch::Phase::Stationary;
    }
    next.push_back(t);
  }
  fingers_ = fingers;
  touches_ = std::move(next);
  if (!fingers_.empty()) pointer_ = fingers_[0];
  if (!wasHeld && !fingers_.empty()) {
    pressed_ = true;
    edges_.push_back({true, pointer_});
  }
  if (wasHeld && fingers_.empty()) {
    released_ = true;
    edges_.push_back({false, pointer_});
  }
}

void Input::endFrame() {
  pressed_ = released_ = false;
  edges_.clear();
  keysDown_.clear();
  // A finger that rests keeps its place but no longer counts as moving.
  for (auto& t : touches_) {
    t.delta = {};
    t.phase = Touch::Phase::Stationary;
  }
}

float Input::axis(const std::string& name) const {
  if (name == "Horizontal") return horizontal;
  if (name == "Vertical") return vertical;
  return 0;
}

void Input::setKey(const std::string& k, bool down) {
  if (down) {
    if (!keys_.count(k)) keysDown_.insert(k);
    keys_.insert(k);
  } else {
    keys_.erase(k);
  }
}

}  // namespace pz
