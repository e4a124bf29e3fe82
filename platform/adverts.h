#pragma once
// Rewarded videos behind one small interface, as the advertising SDK offers them:
// initialise with the game's identifier, ask whether a placement is ready, show it and
// hear how it ended.
#include <functional>
#include <string>

namespace pz {

enum class AdResult { Finished, Skipped, Failed };

// The one placement the game shows.
inline constexpr const char* kRewardedVideo = "rewardedVideo";

class Adverts {
 public:
  virtual ~Adverts() = default;
  // Starts the SDK with the game's identifier; every scene may call it again, harmlessly.
  virtual void initialize(const std::string& gameId) = 0;
  // True only when a video of that placement can be shown now.
  virtual bool isReady(const std::string& placement) const = 0;
  // Plays the video over the game; `done` hears the result once, on a later frame.
  virtual void show(const std::string& placement, std::function<void(AdResult)> done) = 0;
};

// No advertising service in this process: nothing is ever ready. A show asked for anyway
// fails at once; the SDK it stands for would never get that far.
class NoAdverts : public Adverts {
 public:
  void initialize(const std::string&) override {}
  bool isReady(const std::string&) const override { return false; }
  void show(const std::string&, std::function<void(AdResult)> done) override {
    if (done) done(AdResult::Failed);
  }
};

// The process's advertising backend: NoAdverts unless another was put in its place.
Adverts& adverts();
// Puts `backend` in its place; null restores NoAdverts.
void useAdverts(Adverts* backend);

}  // namespace pz
