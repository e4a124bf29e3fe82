#include "game/levels/forms/drop_level.h"

namespace pz {

void DropLevel::update() {
  Level::update();
  const DropLevelRow& r = dropRow();
  if (solved == 1 && !r.solvedField.empty()) b1.setPosition(r.snap);
}

void DropLevel::onTriggerEnter(ObjRef other) {
  if (index != 1) return;
  const std::string tag = other.tag();
  if (tag == "yes")
    onYes();
  else if (tag == "no")
    onNo();
}

void DropLevel::onYes() {
  const DropLevelRow& r = dropRow();
  solved = 1;
  switchObjects(objects_, r.show.size(), r.hide.size());
  right();
}

}  // namespace pz
