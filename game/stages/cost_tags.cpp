#include "game/stages/cost_tags.h"

#include "engine/core/parts/button.h"
#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"
#include "game/core/level.h"
#include "game/i18n/localization.h"

namespace pz {

namespace {
void tag(ObjRef bolt, ObjRef text, bool shown, bool free, int cost, Localization* loc) {
  bolt.setActive(shown && !free);
  text.setActive(shown);
  auto* label = text.component<Label>();
  if (!label || !shown) return;
  std::string want = free ? (loc ? loc->lookup("^Free") : std::string("^Free")) : std::to_string(cost);
  if (label->text != want) label->text = want;
}

// The level the bar serves is the one its Hint (or Skip) button calls, wherever that level's
// script lies: on the bar, on a piece kept in it, on the level's root or on its holder.
const Level* levelCalledBy(const World& w, ObjRef bolt) {
  const Object* o = w.get(bolt);
  if (!o) return nullptr;
  const Button* b = w.componentOf<Button>(o->parent());
  return b ? dynamic_cast<const Level*>(b->target.get()) : nullptr;
}
}  // namespace

void CostTags::update() {
  const Level* level = levelCalledBy(world(), hintBolt);
  if (!level) level = levelCalledBy(world(), skipBolt);
  if (!level) return;
  const LevelRow& r = level->row();
  Localization* loc = Localization::of(world());
  bool freeHint = r.hint == HintRule::FreeUnlessNegative || level->hintFlag == 1;
  tag(hintBolt, hintCost, r.hint != HintRule::None, freeHint, r.hintCost, loc);
  tag(skipBolt, skipCost, r.skip != SkipRule::None, false, r.skipCost, loc);
}

namespace {
const bool registered = [] {
  ClassBuilder<CostTags>("CostTags").base<Component>().field("hintBolt", &CostTags::hintBolt)
      .field("hintCost", &CostTags::hintCost).field("skipBolt", &CostTags::skipBolt)
      .field("skipCost", &CostTags::skipCost).add();
  return true;
}();
}  // namespace

}  // namespace pz
