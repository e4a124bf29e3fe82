#pragma once
// The main menu's language panel. Every language object and the "Language" button carry
// one; what a click does depends on the name of the object it sits on. At scene start it
// grants the first-run bonus and opens the language list on the very first start.
#include <string>

#include "engine/core/component.h"
#include "game/core/score_holder.h"

namespace pz {

class LangButtons : public Component {
  PZ_COMPONENT(LangButtons)
 public:
  // The first-run check: bonus, "IsFirst" and the language list.
  void start() override;
  // Keeps the background and the "Language" button hidden with their panels.
  void update() override;
  // Grows the object a little while pressed.
  void onPointerDown(const PointerEvent& e) override;
  // Gives the object back the scale it had before the press.
  void onPointerUp(const PointerEvent& e) override;
  // Click sound, then a language object sets its language and reloads the menu, and the
  // "Language" button opens or closes the list.
  void onPointerClick(const PointerEvent& e) override;
  // Back while the language list is open closes it; false when it was not open.
  bool closeList();

  ObjRef fon;      // background behind the language list
  ObjRef buttons;  // while hidden, fon is hidden too
  ObjRef level;    // while hidden, language is hidden too
  ObjRef language;
  ObjRef S, F, G, J, C, R, E;      // the seven language objects
  int IsFirst = 0;                 // "IsFirst" as read at scene start
  CRef<ScoreHolder> sc;            // the menu controller, whose cached balance gets the bonus
  std::string menuScene = "main";  // the scene a language choice reloads

  // The energy given on the first start.
  static constexpr int kFirstRunBonus = 20;

 private:
  Vec3 rest_scale_{1, 1, 1};
  bool pressed_ = false;
};

// The code a language object stands for ("Germany" -> "DE"); "" for any other name.
std::string languageOfObject(const std::string& objectName);

}  // namespace pz
