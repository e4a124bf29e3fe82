#pragma once
// Tells the player, once per start, when their saved progress was moved aside or cannot be
// saved: what happened, where the old file is, and whether progress is being saved.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/store/store.h"

namespace pz {

class StoreNotice : public Component {
  PZ_COMPONENT(StoreNotice)
 public:
  // Builds the screen once the scene's texts are loaded; a scene without them waits.
  void update() override;
  // The OK button.
  void dismiss();

  StoreTrouble trouble;

  static constexpr const char* kScreenName = "StoreNotice";
  static constexpr const char* kOkName = "StoreNoticeOk";

 private:
  ObjRef screen_;
};

// Puts the notice into the next scene that can show it, if the store had trouble at open;
// after it has been shown once it never comes back in this run.
void offerStoreNotice(World& world, const std::optional<StoreTrouble>& trouble, bool& shown);

}  // namespace pz
