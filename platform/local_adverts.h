#pragma once
// The advertising SDK's stand-in on a desktop: the "video" is a short countdown over the
// game that the player can sit through (finished) or close early (skipped). A video is
// ready a moment after the first initialise, and again a moment after each one ends.
#include <string>

#include "platform/adverts.h"
#include "platform/answer_queue.h"
#include "platform/service_pump.h"

namespace pz {

class LocalAdverts : public Adverts, public FrameService {
 public:
  struct Timing {
    double readyAfter = 1.5;   // from the first initialise to the first ready video
    double videoSeconds = 5;   // the countdown
    double reloadSeconds = 1;  // from the end of a video to the next ready one
  };
  LocalAdverts() = default;
  explicit LocalAdverts(Timing timing) : timing_(timing) {}

  void initialize(const std::string& gameId) override;
  bool isReady(const std::string& placement) const override;
  void show(const std::string& placement, std::function<void(AdResult)> done) override;

  void onFrame(World& world, const Time& time) override;
  void onSceneGone() override { overlay_ = countdown_ = bar_ = {}; }
  void onNewRun() override;

  // The player closes the video before its end: skipped.
  void close();
  bool playing() const { return static_cast<bool>(done_); }
  double remaining() const { return remaining_; }
  int shown() const { return shown_; }

  // The advertising service issues 7-digit decimal identifiers.
  static bool validGameId(const std::string& id);

  static constexpr const char* kScreenName = "AdvertVideo";
  static constexpr const char* kCloseName = "AdvertClose";
  static constexpr const char* kCountdownName = "AdvertCountdown";

 private:
  void finish(AdResult result);
  void build(World& world);
  void refresh();

  Timing timing_;
  bool initialized_ = false;
  double ready_at_ = 0;
  double remaining_ = 0;
  int shown_ = 0;
  std::function<void(AdResult)> done_;  // set while a video plays
  AnswerQueue answers_;
  ObjRef overlay_, countdown_, bar_;
};

}  // namespace pz
