#pragma once
// What every level script shares: the hint, the skip, the wrong and right marks, the
// completion and the IQ rule. A level class adds only its answer logic.
//
// Where the script sits matters: hiding an object ends its scripts' routines, and no
// routine starts on a hidden script. So a script whose skip or right answer hides the
// level root before completing must not lie inside that root.
#include <stdexcept>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/core/level_table.h"

namespace pz {

class Level : public Component {
  PZ_CLASS(Level)
 public:
  void start() override;
  void update() override;

  // Hint button: pays once, then shows the hint panel for free.
  void prompt1();
  // Close the hint panel; BT2 closes the newcomer panel of the first levels.
  void BT1();
  void BT2();
  // Skip button: pays and completes, as a right answer would.
  void next();

  // The wrong-mark routine: hides X after the level's delay, once or on every beat.
  virtual Routine Spawn();
  // The completion routine in the level's form.
  virtual Routine Spawn1();

  // The level's row of the level table, carried on its class.
  virtual const LevelRow& row() const;
  int number() const { return row().global; }

  ObjRef X, V, Number;
  ObjRef root;      // r<k>: the play field
  ObjRef panel;     // r0<k>: the completion panel
  ObjRef lights;    // template of the celebration
  ObjRef prompt;    // the hint panel (T1 in the first level of a stage)
  ObjRef T2;        // the newcomer panel (first level of a stage)
  ObjRef Boosting;  // the booster bar with hint and skip
  int hintFlag = 0; // Prom<N>: 0 not bought, 1 bought
  int index = 0;    // which piece this copy sits on, in levels with several pieces

  // Registers a level class: the shared fields under the names its row gives them,
  // then the class's own fields and handlers.
  template <class C>
  static void registerLevel(const std::string& name);
  // As above, with more fields or handlers added by `extra` (for classes made from a table).
  template <class C, class F>
  static void registerLevel(const std::string& name, F extra);

 protected:
  // Wrong answer: show X and start one more wrong-mark routine.
  void wrong();
  // A hint or skip refused for want of energy: the wrong mark as before, and the scene is
  // told why (see the stage's EnergyRefused).
  void refuse();
  // Right answer: hide Number, show V, complete.
  void right();
  // Right answer that first hides the level root.
  void rightRoot();
  // The completion step: panel shown, root (if asked), V and booster bar hidden, IQ rule,
  // celebration copies.
  void finish(bool hideRoot, int lightsCount);
  // Raises IQ by one when it is below this level's number, else logs "Complete"; the
  // completion panel then says which it was.
  void applyIqRule();
  // For levels whose skip only raises their own finish flag.
  virtual void skipFinishFlag() {}
  void click();

 private:
  Routine hideRootLater();
  // A right answer: its payoff, then the mark and the completion.
  void answer(bool hideRoot);
  void markRight(bool hideRoot);
  Routine rightAfter(float wait, bool hideRoot);
  bool paying_ = false;  // a right answer's payoff is playing
  // Tells the completion panel's IQ line (inside `in`) what the IQ was and is.
  void showIqGain(ObjRef in, int before, int after);
  void setHintFlagEverywhere();
};

template <class C>
void Level::registerLevel(const std::string& name) {
  registerLevel<C>(name, [](ClassBuilder<C>&) {});
}

template <class C, class F>
void Level::registerLevel(const std::string& name, F extra) {
  const LevelRow* r = findLevel(name);
  // A level class outside the table is a programming error; say so at start-up.
  if (!r) throw std::logic_error("level class " + name + " has no row in the level table");
  ClassBuilder<C> b(name);
  b.row(*r).template base<Component>();
  b.alias("Level");
  b.field("X", &Level::X).field("V", &Level::V).field("Number", &Level::Number);
  b.field("lights", &Level::lights).field("Boosting", &Level::Boosting).field("index", &Level::index);
  b.field(r->rootField(), &Level::root).field(r->panelField(), &Level::panel);
  b.field(r->hintPanel, &Level::prompt).field(r->hintFlagField(), &Level::hintFlag);
  if (r->newcomerPanel) b.field("T2", &Level::T2).handler("BT2", &Level::BT2);
  b.handler("prompt1", &Level::prompt1).handler("BT1", &Level::BT1).handler("next", &Level::next);
  C::reflect(b);
  extra(b);
  b.add();
}

}  // namespace pz
