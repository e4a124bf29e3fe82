#pragma once
// The main menu's controller. It owns "IQ", "Score" and "NewBie" while the menu runs
// (cached at start, written back every frame), opens the stage gates the IQ has reached,
// plays the "Level" clip of the player's tier, signs in to the game service and reports
// the IQ there, opens the stages, hands out the daily welcome bonus and shows the
// information panel.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "game/core/score_holder.h"

namespace pz {

struct SignInResult;

class GameCentr : public ScoreHolder {
  PZ_COMPONENT(GameCentr)
 public:
  // Sign-in, menu music, caches, the tier clip and today's welcome panel.
  void start() override;
  // Write-back, gates, achievement and leaderboard reports.
  void update() override;

  // Stage buttons: click, then that stage's scene. The gates decide which can be tapped.
  void stage1();
  void stage2();
  void stage3();
  void stage4();
  // The welcome panel's button: +20 energy, and the panel goes until tomorrow.
  void NewBie();
  // Opens the information panel in place of the stages.
  void info();
  // Closes it and brings the stages back.
  void closeInfo();
  // The phone's Back: closes the information panel or the language list, else asks
  // before quitting.
  void back();

  ObjRef Level;                    // the stage buttons; hidden while the information panel is open
  ObjRef IqScore1;                 // the IQ and energy displays; same
  ObjRef Center;                   // the title; same
  ObjRef iq40, iq80, iq120;        // the open gates, shown once the IQ reaches them
  ObjRef need40, need80, need120;  // their locked faces, hidden then
  ObjRef newbie;                   // the welcome-bonus panel
  ObjRef informacion;              // the information panel
  ObjRef languageButton;  // hidden by the language panel while the stages are; back on close
  int iq = 0;             // cached "IQ"
  int NB = 0;             // cached "NewBie"

  // The gift of the welcome panel.
  static constexpr int kWelcomeBonus = 20;
  static constexpr const char* kLeaderboard = "leaderboard_highest_iq_account";

  // The clip of the "Level" object for an IQ; "" when none plays.
  static std::string clipForIq(int iq);

 private:
  void openStage(const char* scene);
  void signedIn(const SignInResult& result);
  void report(const char* achievement);

  // Answers from the game service may come after this controller is gone (the player left
  // the menu): they hold a weak view of this and find it expired.
  struct Lifeline {
    Lifeline() = default;
    Lifeline(const Lifeline&) {}  // a copy is another controller with a life of its own
    Lifeline& operator=(const Lifeline&) = delete;
    std::shared_ptr<char> token = std::make_shared<char>();
  };
  Lifeline life_;
  int32_t today_ = 0;  // the local day the menu opened on
};

}  // namespace pz
