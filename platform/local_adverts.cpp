/*
 * Plays a pretend video as a countdown overlay and reports whether it was watched to the end.
 * initialize() sets when the first video is ready, show() starts one, and onFrame() builds the
 * overlay, counts down and ends it. A stored done_ is what marks a video as playing, so finish(),
 * which both endings go through, has to clear it.
 */
#include "platform/local_adverts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/parts/visuals.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "platform/service_overlay.h"

namespace pz {

namespace {
constexpr float kBarWidth = 4.f;
}

bool LocalAdverts::validGameId(const std::string& id) {
  return id.size() == 7 &&
         std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void LocalAdverts::initialize(const std::string& gameId) {
  if (!validGameId(gameId)) {
    log().error("adverts: the game id \"" + gameId +
                "\" is not a 7-digit number, so the advertising service offers no videos");
    return;
  }
  // Later calls return here, so they cannot push the ready time back.
  if (initialized_) return;
  initialized_ = true;
  ready_at_ = unscaledNow() + timing_.readyAfter;
}

bool LocalAdverts::isReady(const std::string& placement) const {
  return placement == kRewardedVideo && initialized_ && !playing() && unscaledNow() >= ready_at_;
}

void LocalAdverts::show(const std::string& placement, std::function<void(AdResult)> done) {
  if (!done) done = [](AdResult) {};
  if (!isReady(placement)) {
    log().warning("adverts: no " + placement + " video is ready");
    // A refused show() answers through the queue, whereas a video that did start calls back
    // straight from finish().
    answers_.push(currentFrame(), [done] { done(AdResult::Failed); });
    return;
  }
  done_ = std::move(done);
  remaining_ = timing_.videoSeconds;
  ++shown_;
}

void LocalAdverts::close() {
  if (playing()) finish(AdResult::Skipped);
}

void LocalAdverts::finish(AdResult result) {
  if (overlay_) overlay_.world()->destroy(overlay_);
  overlay_ = {};
  ready_at_ = unscaledNow() + timing_.reloadSeconds;
  // done_ is emptied before the call so that the callback already sees playing() as false and
  // cannot have a new done_ wiped afterwards.
  auto done = std::move(done_);
  done_ = nullptr;
  done(result);
}

void LocalAdverts::onFrame(World& world, const Time& time) {
  answers_.deliver(time.frame);
  if (!playing()) return;
  // show() has no world to build in, so the overlay appears on the next frame. If the scene goes
  // away mid-video, the handles are cleared and this rebuilds the overlay with the remaining time
  // kept.
  if (!overlay_) build(world);
  remaining_ -= time.unscaledDelta;
  // The small tolerance keeps rounding left over from summed frame times from costing an extra
  // frame.
  if (remaining_ <= 1e-9) {
    finish(AdResult::Finished);
    return;
  }
  refresh();
}

void LocalAdverts::build(World& world) {
  Overlay o = Overlay::create(world, kScreenName, true);
  overlay_ = o.root();
  ObjRef card = o.panel({}, {0, 0.3f}, {5.f, 6.4f}, "#f4efe6", 0.3f);
  o.label(card, {0, 2.6f}, overlayWord(world, "^AdvertTitle"), 0.42f, "#264653", true, 4.6f);
  o.image(card, {0, 1.05f}, "emoji:1f3ac", 1.9f);
  o.label(card, {0, -0.35f}, overlayWord(world, "^AdvertWatchToEnd"), 0.26f, "#3b3b3b", false,
          4.4f);
  countdown_ = o.label(card, {0, -1.2f}, "", 0.5f, "#e76f51", true, 0, kCountdownName);
  o.panel(card, {0, -2.0f}, {kBarWidth, 0.18f}, "#d9cfc0", 0.09f);
  bar_ = o.panel(card, {0, -2.0f}, {kBarWidth, 0.18f}, "#2a9d8f", 0.09f);
  o.button(
      {}, kCloseName, {0, -3.8f}, {2.6f, 0.8f}, overlayWord(world, "^AdvertClose"), [this] { close(); },
      "#6d6d6d");
  refresh();
}

void LocalAdverts::refresh() {
  setOverlayText(countdown_, std::to_string(int(std::ceil(remaining_ - 1e-9))));
  if (auto* p = bar_.component<Panel>()) {
    float left = float(std::clamp(remaining_ / timing_.videoSeconds, 0.0, 1.0));
    p->size.x = kBarWidth * left;
    // The bar shrinks about its centre, so it is shifted to hold its left edge still. At half time
    // it is 2 wide and centred at -1, which leaves that edge at -2, as when full.
    bar_.setPosition({-kBarWidth * (1 - left) / 2, -2.0f, 0});
  }
}

void LocalAdverts::onNewRun() {
  initialized_ = false;
  ready_at_ = 0;
  remaining_ = 0;
  // The callback of a video cut off by a new run is dropped without being called.
  done_ = nullptr;
  answers_.clear();
  overlay_ = countdown_ = bar_ = {};
}

}  // namespace pz
