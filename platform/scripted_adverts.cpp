/*
 * Stands in for video adverts by queueing each answer in show() and delivering it from onFrame().
 * One video plays at a time, and only after initialize() accepted a game id.
 */
#include "platform/scripted_adverts.h"

#include "engine/core/time.h"
#include "engine/log/log.h"
#include "platform/local_adverts.h"

namespace pz {

void ScriptedAdverts::initialize(const std::string& gameId) {
  if (!LocalAdverts::validGameId(gameId)) {
    log().error("adverts: the game id \"" + gameId + "\" is not a 7-digit number");
    return;
  }
  initialized_ = true;
}

bool ScriptedAdverts::isReady(const std::string& placement) const {
  return ready && initialized_ && !playing_ && placement == kRewardedVideo;
}

void ScriptedAdverts::show(const std::string& placement, std::function<void(AdResult)> done) {
  if (!done) done = [](AdResult) {};
  if (!isReady(placement)) {
    answers_.push(currentFrame(), [done] { done(AdResult::Failed); });
    return;
  }
  ++shown_;
  playing_ = true;
  // Fixed now, so a script that changes the result before delivery affects only later videos.
  const AdResult r = result;
  answers_.push(currentFrame(), [this, done, r] {
    // Cleared before the callback, which may then show another video at once.
    playing_ = false;
    done(r);
  });
}

void ScriptedAdverts::onFrame(World&, const Time& time) {
  answers_.deliver(time.frame);
}

void ScriptedAdverts::onNewRun() {
  initialized_ = false;
  playing_ = false;
  answers_.clear();
}

}  // namespace pz
