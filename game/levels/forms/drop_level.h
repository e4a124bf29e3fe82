#pragma once
// Levels answered by bringing one piece onto a tagged target. Only the copy of the script
// whose index is 1 judges, and only the whole tags "yes" and "no" count; the other copies
// (the one on the booster bar) serve the hint and the skip. A row may hold the piece b1 in
// its slot once solved, show or hide objects on the right drop, let the player drag the
// script's own piece, and add a trap button.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/levels/forms/follow_pointer.h"
#include "game/levels/forms/form.h"

namespace pz {

struct DropLevelRow {
  std::string name;                 // l6, S2l3
  std::string solvedField = "";     // raised by the right drop, b1 then held at `snap`; "" for none
  Vec3 snap{};                      // b1's local position once solved
  std::vector<std::string> show{};  // objects shown on the right drop
  std::vector<std::string> hide{};  // objects hidden on the right drop
  std::vector<std::string> kept{};  // objects the scene names that the level leaves alone
  bool drags = false;               // the script's object is the piece, under the finger while held
  bool clicks = false;              // the right drop plays the click sound
  bool noIsWrong = true;            // "no" answers wrong; else only "yes" counts
  std::string trap = "";            // a button handler that answers wrong
};

class DropLevel : public Level {
  PZ_COMPONENT(DropLevel)
 public:
  // Follows the finger while held; holds b1 in its slot once solved.
  void update() override;
  void onPointerDown(const PointerEvent& e) override { finger_.press(e.screen); }
  void onPointerUp(const PointerEvent&) override { finger_.release(); }
  // The trap button.
  void trapPressed() { wrong(); }
  // Judges a contact of the piece this copy sits on.
  void onTriggerEnter(ObjRef other) override;
  const DropLevelRow& dropRow() const { return classRow<DropLevelRow>(); }
  // Hiding an object that holds the script would end the completion its drop starts.
  static std::string checkWiring(DropLevel& l);

  ObjRef b1;
  int solved = 0;  // the row's solvedField: 1 once the right contact happened

  template <class C>
  static void reflect(ClassBuilder<C>&) {}
  template <class C>
  static void reflectRow(ClassBuilder<C>& b, const DropLevelRow& r) {
    if (!r.solvedField.empty())
      b.field("b1", &DropLevel::b1).field(r.solvedField, &DropLevel::solved);
    arrayFields(b, FieldType::Object, r.kept, &DropLevel::objects_,
                switchFields(b, r.show, r.hide, &DropLevel::objects_));
    if (!r.trap.empty()) b.handler(r.trap, &DropLevel::trapPressed);
    b.check(&C::checkWiring);
  }

 protected:
  // The piece reached the right target: solved, the row's objects shown and hidden, right.
  virtual void onYes();
  // The piece reached the wrong one.
  virtual void onNo() { wrong(); }

 private:
  std::array<ObjRef, 4> objects_{};  // the row's show, hide and kept objects, in that order
  SelfDrag finger_;
};

}  // namespace pz
