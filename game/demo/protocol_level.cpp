/*
 * Connects a test level, its opener and a stored-value label to the scene. The level takes its
 * constants from the level table by number and passes its three buttons on to the wrong and right
 * answers inherited from Level. The opener switches the scene from selection to play, and the
 * label reads the store on each update, so changes to the balance show without any link between
 * the two.
 */
#include "game/demo/protocol_level.h"

#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/core/click.h"

namespace pz {

// Looks the row up on each call, so a change of level counts from the next call on.
const LevelRow& ProtocolLevel::row() const {
  // The scene check guarantees a valid number; a script that sets another gets level 1.
  const LevelRow* r = levelByNumber(level);
  return r ? *r : levelTable().front();
}

// Apart from the click it just switches objects that the scene already has, so opening twice
// leaves them in the same state.
void ProtocolOpener::open() {
  playClick(world());
  select.setActive(false);
  panel.setActive(false);
  root.setActive(true);
  number.setActive(true);
  boosting.setActive(true);
}

void KeyLabel::update() {
  // Rebuilds the whole text from the prefix and the stored number, so nothing is cached here that
  // could go stale.
  if (auto* l = gameObject().component<Label>()) l->text = prefix + std::to_string(store().getInt(key));
}

namespace {
const bool registered = [] {
  // The inherited Level members are bound here one by one; a new one that the scene must set has
  // to be added to this list. The check uses levelByNumber as its range test, so 0 and 81 give the
  // message, and an empty string means the number is valid.
  ClassBuilder<ProtocolLevel>("ProtocolLevel")
      .base<Component>()
      .alias("Level")
      .field("level", &ProtocolLevel::level)
      .check([](ProtocolLevel& l) { return levelByNumber(l.level) ? "" : "level must be a level number, 1 to 80"; })
      .field("X", &Level::X)
      .field("V", &Level::V)
      .field("Number", &Level::Number)
      .field("root", &Level::root)
      .field("panel", &Level::panel)
      .field("lights", &Level::lights)
      .field("prompt", &Level::prompt)
      .field("T2", &Level::T2)
      .field("Boosting", &Level::Boosting)
      .field("hint", &Level::hintFlag)
      .handler("prompt1", &Level::prompt1)
      .handler("BT1", &Level::BT1)
      .handler("BT2", &Level::BT2)
      .handler("next", &Level::next)
      .handler("b1", &ProtocolLevel::b1)
      .handler("b2", &ProtocolLevel::b2)
      .handler("b3", &ProtocolLevel::b3)
      .add();
  ClassBuilder<ProtocolOpener>("ProtocolOpener")
      .base<Component>()
      .field("select", &ProtocolOpener::select)
      .field("root", &ProtocolOpener::root)
      .field("number", &ProtocolOpener::number)
      .field("boosting", &ProtocolOpener::boosting)
      .field("panel", &ProtocolOpener::panel)
      .handler("open", &ProtocolOpener::open)
      .add();
  ClassBuilder<KeyLabel>("KeyLabel").base<Component>().field("key", &KeyLabel::key).field("prefix", &KeyLabel::prefix).add();
  return true;
}();
}  // namespace

}  // namespace pz
