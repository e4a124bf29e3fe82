#pragma once
// The advertising SDK as a play script sets it: ready or not, and how every video ends.
// A video the game shows ends with the set result on the next frame.
#include <string>

#include "platform/adverts.h"
#include "platform/answer_queue.h"
#include "platform/service_pump.h"

namespace pz {

class ScriptedAdverts : public Adverts, public FrameService {
 public:
  void initialize(const std::string& gameId) override;
  bool isReady(const std::string& placement) const override;
  void show(const std::string& placement, std::function<void(AdResult)> done) override;

  void onFrame(World& world, const Time& time) override;
  void onNewRun() override;

  // The script's settings; they hold until the script changes them, across restarts.
  bool ready = true;
  AdResult result = AdResult::Finished;

  // Videos shown since the script began.
  int shown() const { return shown_; }

 private:
  bool initialized_ = false;
  bool playing_ = false;
  int shown_ = 0;
  AnswerQueue answers_;
};

}  // namespace pz
