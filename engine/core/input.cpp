#include "engine/core/input.h"

#include <algorithm>

namespace pz {

// One gesture wins per frame: a pinch, then the mirror, then the resting finger.
std::vector<Vec2> Input::standIns(const std::vector<Vec2>& real) {
  if (pinch_placed_ && pinch_frames_ == 0) {
    // The pinch has ended: both lift, and a resting finger comes back a frame later as new.
    pinch_placed_ = false;
    return {};
  }
  if (pinch_frames_ > 0) {
    if (!pinch_placed_) {
      // The first frame only places the fingers, so their movement is measured from the starting
      // gap.
      pinch_placed_ = true;
    } else {
      // Dividing what is left by the frames left gives even steps: from 60 to 100 in 4 frames goes
      // 70, 80, 90, 100.
      pinch_gap_ += (pinch_target_ - pinch_gap_) / float(pinch_frames_);
      --pinch_frames_;
    }
    float h = pinch_gap_ / 2;
    return {{pinch_centre_.x - h, pinch_centre_.y}, {pinch_centre_.x + h, pinch_centre_.y}};
  }
  if (mirror_holds_ > 0 && real.size() == 1) {
    if (!mirroring_) mirror_anchor_ = real[0];
    mirroring_ = true;
    // Point reflection: anchor (100, 50) and finger (110, 50) put the mirror at (90, 50).
    return {mirror_anchor_ * 2.f - real[0]};
  }
  mirroring_ = false;
  if (rest_) return {rest_at_};
  return {};
}

void Input::setFingers(const std::vector<Vec2>& fingers) {
  std::vector<Vec2> all = fingers;
  for (Vec2 p : standIns(fingers)) all.push_back(p);
  std::vector<Touch> next;
  for (size_t i = 0; i < all.size(); ++i) {
    Touch t;
    t.id = int(i);
    t.position = all[i];
    // Touches are matched to the last frame by place in the list; an index that had no finger then
    // stays Began.
    if (i < all_.size()) {
      t.delta = all[i] - all_[i];
      t.phase = (t.delta.x != 0 || t.delta.y != 0) ? Touch::Phase::Moved : Touch::Phase::Stationary;
    }
    next.push_back(t);
  }
  all_ = std::move(all);
  touches_ = std::move(next);
  notePointer(fingers);
}

void Input::notePointer(const std::vector<Vec2>& fingers) {
  const bool wasHeld = !fingers_.empty();
  fingers_ = fingers;
  if (!fingers_.empty()) pointer_ = fingers_[0];
  // Edges come only from a change between no finger and some, so repeating a list already noted
  // adds none.
  if (!wasHeld && !fingers_.empty()) {
    pressed_ = true;
    edges_.push_back({true, pointer_});
  }
  if (wasHeld && fingers_.empty()) {
    released_ = true;
    edges_.push_back({false, pointer_});
  }
}

void Input::beginFrame(float dt) {
  // Read before standing_in_ is updated: the old flag is what brings the device's reading back on
  // the first frame after a gesture ends.
  acceleration = nextAcceleration();
  standing_in_ = motion.anyMoving();
  motion.advance(dt);
}

void Input::setDeviceAcceleration(Vec3 a) {
  device_ = a;
  if (!standing_in_) acceleration = a;
}

void Input::restFinger(bool on, Vec2 at) {
  // During a pinch the extra touches are the pinch's own, so they are not cut off here.
  if (!on && rest_ && !standInPinching()) {
    // Lifted now, so that the tap that takes it away is not itself a two-finger touch.
    all_.resize(std::min(all_.size(), fingers_.size()));
    touches_.resize(std::min(touches_.size(), fingers_.size()));
  }
  rest_ = on;
  rest_at_ = at;
}

void Input::standInPinch(Vec2 centre, float pixels, int frames) {
  frames = std::max(frames, 1);
  if (!standInPinching()) {
    pinch_centre_ = centre;
    // A pinch in starts wide and ends at the start gap: -40 pixels goes from 100 to 60.
    pinch_gap_ = pixels >= 0 ? kPinchStartGap : kPinchStartGap - pixels;
    pinch_target_ = pinch_gap_ + pixels;
    pinch_frames_ = frames;
    pinch_placed_ = false;
    // The resting finger makes way: a pinch is exactly two fingers.
    if (rest_) {
      all_.resize(std::min(all_.size(), fingers_.size()));
      touches_.resize(std::min(touches_.size(), fingers_.size()));
    }
    return;
  }
  // At least one pixel stays between the fingers, so they never swap sides.
  pinch_target_ = std::max(1.f, pinch_target_ + pixels);
  pinch_frames_ += frames;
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
    // A key already held does not count as newly pressed when its down event repeats.
    if (!keys_.count(k)) keysDown_.insert(k);
    keys_.insert(k);
  } else {
    keys_.erase(k);
  }
}

}  // namespace pz
