/*
 * Runs a drag puzzle: update() moves the pieces with the finger, and piece 1 reaching its target
 * switches the row's objects and answers.
 */
#include "game/levels/forms/drop_level.h"

#include "engine/core/world.h"

namespace pz {

void DropLevel::update() {
  Level::update();
  const DropLevelRow& r = dropRow();
  finger_.update(*this, r.drags, index >= 1);
  // Comes after the finger's update, so a solved piece returns to the snap point.
  if (solved == 1 && !r.solvedField.empty()) b1.setPosition(r.snap);
}

void DropLevel::onTriggerEnter(ObjRef other) {
  if (index != 1) return;
  const std::string tag = other.tag();
  if (tag == "yes")
    onYes();
  else if (tag == "no" && dropRow().noIsWrong)
    onNo();
}

void DropLevel::onYes() {
  const DropLevelRow& r = dropRow();
  if (r.clicks) click();
  solved = 1;
  switchObjects(objects_, r.show.size(), r.hide.size());
  right();
}

std::string DropLevel::checkWiring(DropLevel& l) {
  const DropLevelRow& r = l.dropRow();
  // objects_ holds the shown objects first: with two shown, index 2 is hide[0].
  for (size_t i = r.show.size(); i < r.show.size() + r.hide.size(); ++i)
    if (l.world().isInside(l.gameObject(), l.objects_[i]))
      return r.hide[i - r.show.size()] + " must lie inside the piece, not hold it";
  return "";
}

}  // namespace pz
