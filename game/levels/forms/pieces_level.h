#pragma once
// Levels of several pieces in place at once. Each piece carries a copy of the level script
// (index 1, 2, ..) and raises its own flag of the shared flag holder sc when it touches its
// own target; whichever copy then sees every flag up completes the level. The copy on the
// booster bar (index 0) serves only the hint and the skip.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/core/contact_flags.h"
#include "game/levels/forms/follow_pointer.h"
#include "game/levels/forms/form.h"

namespace pz {

struct PiecesLevelRow {
  std::string name;                  // l4, S2l25
  std::string holder;                // the flag holder class sc must be
  std::vector<std::string> targets;  // the tag each piece belongs on, piece 1 first
  bool drags = false;         // the script's object is its piece, under the finger while held
  bool clicks = false;        // a placement plays the click sound
  bool clearOnLeave = false;  // a piece leaving its target lowers its flag again
  std::vector<std::string> slotted{};   // the pieces held in their slots once placed, by flag
  std::vector<Vec3> slots{};            // their slots, in their parent's units
  bool firstAtOnce = false;             // piece 1 goes to its slot on the contact itself
  std::string cheer = "";               // a template spawned on each placement
  std::vector<std::string> declared{};  // int fields the scene format names; sc's flags count
  std::vector<std::string> unused{};    // object fields the scene format names
  bool speed = false;                   // the scene format names a float `speed`, unused
  bool endedByCompletion = false;       // a second completion must be ended by the first
};

class PiecesLevel : public Level {
  PZ_COMPONENT(PiecesLevel)
 public:
  // Follows the finger while held, then holds every placed piece in its slot.
  void update() override;
  void onPointerDown(const PointerEvent& e) override { finger_.press(e.screen); }
  void onPointerUp(const PointerEvent&) override { finger_.release(); }
  // Raises this piece's flag on its own target; any contact then checks all of them.
  void onTriggerEnter(ObjRef other) override;
  // Lowers the flag again when the piece leaves its target, where the row says so.
  void onTriggerExit(ObjRef other) override;
  const PiecesLevelRow& piecesRow() const { return classRow<PiecesLevelRow>(); }
  static std::string checkWiring(PiecesLevel& l);

  CRef<FlagHolder> sc;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("sc", &PiecesLevel::sc);
  }
  template <class C>
  static void reflectRow(ClassBuilder<C>& b, const PiecesLevelRow& r) {
    arrayFields(b, FieldType::Object, r.slotted, &PiecesLevel::slotted_);
    if (!r.cheer.empty()) b.field(r.cheer, &PiecesLevel::cheer_);
    arrayFields(b, FieldType::Int, r.declared, &PiecesLevel::declared_);
    arrayFields(b, FieldType::Object, r.unused, &PiecesLevel::unused_);
    if (r.speed) b.field("speed", &PiecesLevel::speed_);
    b.check(&C::checkWiring);
  }

 private:
  // The flag this copy's piece raises on `tag`, or -1 when the tag is not its target.
  int flagFor(const std::string& tag) const;
  std::array<ObjRef, 4> slotted_{};
  ObjRef cheer_;
  std::array<int, 4> declared_{};
  std::array<ObjRef, 4> unused_{};
  float speed_ = 0.1f;
  SelfDrag finger_;
};

}  // namespace pz
