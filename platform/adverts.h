#pragma once
// Rewarded videos behind one small interface: initialise with the game's identifier,
// ask whether a placement is ready, show it and hear how it ended.
#include <functional>
#include <string>

namespace pz {

enum class AdResult { Finished, Skipped, Failed };

class Adverts {
 public:
  virtual ~Adverts() = default;
  virtual void initialize(const std::string& gameId) = 0;
  virtual bool isReady(const std::string& placement) const = 0;
  // The result arrives later, on the main loop.
  virtual void show(const std::string& placement, std::function<void(AdResult)> done) = 0;
};

// No advertising service on this machine: nothing is ever ready, so nothing is shown.
class NoAdverts : public Adverts {
 public:
  void initialize(const std::string&) override {}
  bool isReady(const std::string&) const override { return false; }
  void show(const std::string&, std::function<void(AdResult)> done) override {
    if (done) done(AdResult::Failed);
  }
};

// The process's advertising backend.
Adverts& adverts();

}  // namespace pz
