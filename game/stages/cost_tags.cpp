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
}  // namespace

namespace {
// The level the bar serves: the one whose Boosting is this bar. Its script may sit on the bar,
// on a piece kept in the bar (the TV plug of stage 2 level 15), on the level's root (stage 1
// level 22) or on the level holder (stage 1 levels 15 and 39), so look in the bar first and
// then through the holder the bar belongs to.
const Level* servingIn(const World& w, ObjRef at, ObjRef bar) {
  for (Component* c : w.componentsOf(at))
    if (auto* l = dynamic_cast<const Level*>(c); l && l->Boosting == bar) return l;
  if (const Object* o = w.get(at))
    for (ObjRef child : o->children())
      if (const Level* l = servingIn(w, child, bar)) return l;
  return nullptr;
}

const Level* levelFor(const World& w, ObjRef bar) {
  if (const Level* l = servingIn(w, bar, bar)) return l;
  const Object* o = w.get(bar);
  return o && o->parent() ? servingIn(w, o->parent(), bar) : nullptr;
}

// Failing that, the bar's Hint (or Skip) button is pointed at the level wherever its script
// lies: the price follows the level that button calls.
const Level* levelCalledBy(const World& w, ObjRef bolt) {
  const Object* o = w.get(bolt);
  if (!o) return nullptr;
  const Button* b = w.componentOf<Button>(o->parent());
  return b ? dynamic_cast<const Level*>(b->target.get()) : nullptr;
}
}  // namespace

void CostTags::update() {
  const Level* level = levelFor(world(), gameObject());
  if (!level) level = levelCalledBy(world(), hintBolt);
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
