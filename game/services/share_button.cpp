#include "game/services/share_button.h"

#include <filesystem>
#include <memory>

#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "game/core/click.h"
#include "game/core/game_context.h"
#include "game/i18n/localization.h"
#include "game/services/service_config.h"
#include "platform/share_sheet.h"

namespace pz {

std::string ShareButton::message(World& world, const std::string& className) {
  const char* key = className == "ShareButton1" ? "^ShareHelp" : "^ShareRecord";
  return translate(world, key) + " " + serviceConfig().storePage;
}

void ShareButton::ShareButtonClick() {
  playClick(world());
  startRoutine(captureAndShare());
}

Routine ShareButton::captureAndShare() {
  Engine* engine = engineOf(*this);
  if (!engine) {
    log().error("no game is running to capture the screen of");
    co_return;
  }
  const std::string path = (std::filesystem::path(engine->cacheDir()) / kFileName).string();
  // The engine saves the frame once it is completely drawn, just before the end of the frame;
  // when it cannot, it logs why and nothing is shared.
  auto written = std::make_shared<bool>(false);
  engine->captureAtEndOfFrame(path, [written](bool ok) { *written = ok; });
  co_await endOfFrame();
  if (!*written) co_return;
  NativeShare().addFile(path).setSubject(kSubject).setText(message(world(), classInfo().name)).share();
}

namespace {
const bool registered = [] {
  for (const char* name : {"ShareButton", "ShareButton1"}) {
    ClassBuilder<ShareButton> b(name);
    b.base<Component>().handler("ShareButtonClick", &ShareButton::ShareButtonClick);
    b.add();
  }
  return true;
}();
}  // namespace

}  // namespace pz
