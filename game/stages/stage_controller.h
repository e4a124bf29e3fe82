#pragma once
// The controller of a stage scene (Stage1, Stage2): opens levels from the select panel
// and from completion panels, shows the newcomer and help nudges, slows game time while
// the balance is negative, shows the offline mark and reports achievements.
// One implementation; the two stages differ only in the newcomer routine.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "game/core/keys.h"

namespace pz {

class StageController : public Component {
  PZ_COMPONENT(StageController)
 public:
  static constexpr int kLevels = kLevelsPerStage;

  void start() override;
  void update() override;

  // Opens level n (1 .. 40): the handlers lvl1 .. lvl40 and the twins lvl4_1 .. lvl40_1.
  void open(int n);
  void Main();
  void closeX();
  void AdsEnergy();
  // A hint or skip was refused for want of energy: the energy display pulses and a video is
  // offered (asked, not started).
  void EnergyRefused();
  // The offer's two answers.
  void AdsOffer();
  void closeOffer();
  // The phone's Back (Esc on a desktop): closes the open panel, else leaves the level for
  // the select panel, else leaves the stage.
  void back();
  Routine NewBie();
  int stage() const;

  ObjRef Vv, Xx, internet, help1, Energy, Boost, Lvl, T2;
  ObjRef offer, energyDisplay;
  std::array<ObjRef, kLevels + 1> numbers;  // Number1 .. Number40
  std::array<ObjRef, kLevels + 1> boosts;   // Boost1 .. Boost40
  std::array<ObjRef, kLevels + 1> roots;    // r1 .. r40
  std::array<ObjRef, kLevels + 1> panels;   // r01, r002 .. r039 (completion panels)
  std::string gameId;
  std::string type = "rewardedVideo";
  int iq = 0;

 private:
  // The "Stuck? Try a hint" nudge: only in the open level, only where it has a hint not yet
  // bought, and only after a wrong answer or a long while without a touch.
  void updateHelp();
  int open_ = 0;        // the level shown now (0: none)
  bool missed_ = false;  // a wrong mark was shown in it
  float idle_ = 0;       // real seconds since the last touch in it
};

// How long a level may sit untouched before the hint is suggested.
inline constexpr float kHelpIdleSeconds = 15;

// The completion panel's field name for level n: r01, then r002 .. r039.
std::string completionPanelField(int n);

}  // namespace pz
