/*
 * Turns the scene's JSON clips into key lists sorted by time, then plays one clip at a time on the
 * component's own object. parse() fills parsed_, play() picks a clip and shows its first pose, and
 * lateUpdate() advances t_ and applies the interpolated values. The clip's name stays in last_
 * after it ends, while playing_ tells whether time still runs. Both start() and play() parse first
 * if no parse has succeeded yet.
 */
#include "engine/core/parts/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"

namespace pz {

std::string Animator::parse() {
  parsed_.clear();
  if (!clips.is_object()) return "clips must be an object of named clips";
  // Named, not structured bindings: the track lambda captures them, which clang before 16 refuses.
  for (auto& item : clips.items()) {
    const std::string& name = item.key();
    const auto& j = item.value();
    if (!j.is_object()) return "clip " + name + " must be an object";
    Clip c;
    // The types are checked before the reads below because json's value() throws when a present
    // key holds an incompatible type.
    if (j.contains("length") && !j["length"].is_number()) return "clip " + name + ".length must be a number";
    if (j.contains("loop") && !j["loop"].is_boolean()) return "clip " + name + ".loop must be true or false";
    c.length = j.value("length", 0.f);
    c.loop = j.value("loop", false);
    // A positive length is also what lets lateUpdate() wrap a looping clip with fmod.
    if (!(c.length > 0)) return "clip " + name + " needs a positive length";
    // Reads one optional track into `out`. A missing track is no error and leaves the list empty,
    // which apply() takes as a property this clip does not touch.
    auto track = [&](const char* key, int width, std::vector<Key>& out) -> std::string {
      if (!j.contains(key)) return "";
      const auto& arr = j[key];
      if (!arr.is_array()) return "clip " + name + "." + key + " must be a list of keys";
      for (const auto& k : arr) {
        // The time comes first, so a position key has four numbers and a rotation key two.
        if (!k.is_array() || int(k.size()) != width + 1)
          return "clip " + name + "." + key + ": each key is [time" + std::string(width == 1 ? ", value]" : ", x, y, z]");
        for (const auto& n : k)
          if (!n.is_number()) return "clip " + name + "." + key + ": keys hold numbers";
        Key key1{k[0].get<float>(), {0, 0, 0}};
        for (int i = 0; i < width; ++i) key1.v[i] = k[i + 1].get<float>();
        out.push_back(key1);
      }
      // Keys may be written in any order. Stability keeps keys of equal time as written, which
      // allows a jump: with two keys at 1, time 1 gives the first one's value and later times
      // start from the second.
      std::stable_sort(out.begin(), out.end(), [](const Key& a, const Key& b) { return a.t < b.t; });
      return "";
    };
    // All four tracks are read before the loop looks at the results, so with several errors the
    // first in this order is reported.
    for (auto e : {track("position", 3, c.position), track("scale", 3, c.scale), track("rotation", 1, c.rotation),
                   track("alpha", 1, c.alpha)})
      if (!e.empty()) return e;
    for (auto& [k, v] : j.items())
      if (k != "length" && k != "loop" && k != "position" && k != "scale" && k != "rotation" && k != "alpha")
        return "clip " + name + " has an unknown track " + k;
    parsed_[name] = std::move(c);
  }
  if (!defaultClip.empty() && !parsed_.count(defaultClip)) return "defaultClip " + defaultClip + " is not a clip";
  parsed_ok_ = true;
  return "";
}

void Animator::start() {
  if (!parsed_ok_) parse();
  // A clip already played before start() is kept rather than replaced by the default.
  if (!defaultClip.empty() && last_.empty()) play(defaultClip);
}

void Animator::play(const std::string& clip) {
  if (!parsed_ok_) parse();
  if (!parsed_.count(clip)) {
    warn("no animation clip named " + clip);
    return;
  }
  last_ = clip;
  t_ = 0;
  playing_ = true;
  // Applied at once so that the object takes the first pose without waiting for the next
  // lateUpdate().
  apply(parsed_[clip], 0);
}

void Animator::apply(const Clip& c, float t) {
  // Samples one track at the time t, holding the first value before the first key and the last
  // value after the last key. It returns false for an empty track, so the caller leaves that
  // property as it is.
  auto at = [t](const std::vector<Key>& keys, int width, float* out) {
    if (keys.empty()) return false;
    if (t <= keys.front().t) {
      std::copy(keys.front().v, keys.front().v + width, out);
      return true;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
      if (t <= keys[i].t) {
        const Key &a = keys[i - 1], &b = keys[i];
        // With rotation keys [0, 0] and [0.5, 90], time 0.125 gives f = 0.25 and a rotation of
        // 22.5.
        float f = b.t > a.t ? (t - a.t) / (b.t - a.t) : 1;
        for (int k = 0; k < width; ++k) out[k] = a.v[k] + (b.v[k] - a.v[k]) * f;
        return true;
      }
    }
    std::copy(keys.back().v, keys.back().v + width, out);
    return true;
  };
  Object* o = gameObject().get();
  if (!o) return;
  float v[3];
  if (at(c.position, 3, v)) o->position = {v[0], v[1], v[2]};
  if (at(c.scale, 3, v)) o->scale = {v[0], v[1], v[2]};
  if (at(c.rotation, 1, v)) o->rotation = v[0];
  if (at(c.alpha, 1, v)) {
    // Only the first part found takes the opacity. A CanvasGroup comes first because its alpha
    // covers everything drawn inside the object.
    if (auto* g = gameObject().component<CanvasGroup>()) g->alpha = v[0];
    else if (auto* i = gameObject().component<Image>()) i->alpha = v[0];
    else if (auto* p = gameObject().component<Panel>()) p->alpha = v[0];
    else if (auto* l = gameObject().component<Label>()) l->alpha = v[0];
  }
}

void Animator::lateUpdate() {
  if (!playing_) return;
  auto it = parsed_.find(last_);
  if (it == parsed_.end()) return;
  const Clip& c = it->second;
  t_ += time().delta * speed;
  if (t_ >= c.length) {
    if (c.loop) {
      // Keeps the overshoot so the loop's rhythm does not drift: with length 0.5, a time of 0.6
      // continues at 0.1.
      t_ = std::fmod(t_, c.length);
    } else {
      // Clamped so that the apply() below leaves the object exactly in the final pose before
      // playback ends.
      t_ = c.length;
      playing_ = false;
    }
  }
  apply(c, t_);
}

}  // namespace pz
