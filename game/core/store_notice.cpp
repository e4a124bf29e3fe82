/*
 * Shows a screen about trouble with the stored progress. offerStoreNotice creates a holder object
 * whose component carries the trouble; update then waits until the world has a Localization and
 * builds the overlay once. The OK button ends in dismiss, which removes both the overlay and the
 * holder.
 */
#include "game/core/store_notice.h"

#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"
#include "game/i18n/localization.h"
#include "platform/service_overlay.h"

namespace pz {

namespace {
const bool registered = [] {
  ClassBuilder<StoreNotice> b("StoreNotice");
  Component::reflect(b);
  b.handler("dismiss", &StoreNotice::dismiss);
  return b.add();
}();
}  // namespace

void StoreNotice::update() {
  // The overlay's root doubles as the mark that the screen is built; without this test each update
  // would add another.
  if (screen_) return;
  Localization* loc = Localization::of(world());
  if (!loc) return;
  // notSaving is a text, and empty means that progress is being saved.
  const bool saving = trouble.notSaving.empty();
  Overlay o = Overlay::create(world(), kScreenName, true);
  screen_ = o.root();
  o.panel({}, {0, 0}, {5.2f, 6.6f}, "#f4efe6", 0.3f);
  o.image({}, {0, 2.7f}, trouble.movedAside ? "emoji:1f4c1" : "emoji:26a0", 0.8f);
  // Titles stay on one line, shrinking where a language's is long.
  ObjRef title = o.label({}, {0, 2.0f}, loc->lookup("^StoreTitle"), 0.4f, "#264653", true, 4.8f);
  if (auto* l = title.component<Label>()) l->fit = true;
  // Being left in place is tested first, so the rescued count matters just for a store that was
  // moved aside: 3 rescued picks ^StoreRescued, 0 picks ^StoreDamaged.
  const char* what = !trouble.movedAside      ? "^StoreUnusable"
                     : trouble.rescued > 0 ? "^StoreRescued"
                                           : "^StoreDamaged";
  o.label({}, {0, 0.85f}, loc->lookup(what), 0.26f, "#3b3b3b", false, 4.6f, "StoreNoticeText");
  o.label({}, {0, -0.4f}, loc->lookup(trouble.movedAside ? "^StoreKeptAt" : "^StoreLeftAt"), 0.24f,
          "#3b3b3b", false, 4.6f);
  // A path has no spaces to wrap at, so it shrinks to the panel's width too.
  ObjRef path = o.label({}, {0, -0.8f}, trouble.keptAt, 0.2f, "#6d6d6d", false, 4.7f,
                        "StoreNoticePath");
  if (auto* l = path.component<Label>()) l->fit = true;
  if (!saving)
    o.label({}, {0, -1.55f}, loc->lookup("^StoreNotSaving"), 0.26f, "#e76f51", true, 4.6f,
            "StoreNoticeNotSaving");
  o.button({}, kOkName, {0, -2.6f}, {2.6f, 0.8f}, loc->lookup("^StoreOk"), [this] { dismiss(); });
}

// Both objects go together, because the button's callback holds a pointer to this component.
void StoreNotice::dismiss() {
  world().destroy(screen_);
  world().destroy(gameObject());
}

void offerStoreNotice(World& world, const std::optional<StoreTrouble>& trouble, bool& shown) {
  // The caller owns the flag and must keep it across scene loads, or the next scene would offer
  // the notice again.
  if (!trouble || shown) return;
  shown = true;
  registerOverlayParts();
  ObjRef holder = world.create("StoreNoticeHolder");
  // The component gets its own copy, since update reads it after this call has returned.
  if (auto* n = world.addComponent<StoreNotice>(holder)) n->trouble = *trouble;
}

}  // namespace pz
