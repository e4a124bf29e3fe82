/*
 * Owns the service backends and publishes them as the process-wide ones through raw pointers, from
 * construction until destruction. The constructor picks the backends by mode and adds those
 * needing frames to the pump; attach() then ties the stack to an engine's store, data folder and
 * frames. Reminders are created only there, because their file lies in the engine's data folder.
 */
#include "game/services/service_stack.h"

#include <cstdlib>
#include <filesystem>

#include "engine/runtime/engine.h"
#include "game/services/gpgs_ids.h"
#include "game/services/service_config.h"
#include "platform/adverts.h"
#include "platform/game_service_client.h"
#include "platform/local_adverts.h"
#include "platform/local_game_account.h"
#include "platform/local_notifications.h"
#include "platform/local_share_sheet.h"
#include "platform/notifier.h"
#include "platform/scripted_adverts.h"
#include "platform/url_opener.h"

namespace pz {

ServiceStack::ServiceStack(Mode mode, const Settings& settings,
                           std::function<LocalDateTime()> clock)
    : mode_(mode), clock_(std::move(clock)) {
  setServiceConfig(settings);
  const ServiceIds ids = GPGSIds::table(settings.gameServiceIds);
  // The account comes before the client, which is built on a reference to it.
  account_ = std::make_unique<LocalGameAccount>(ids);
  client_ = std::make_unique<GameServiceClient>(*account_, ids);
  share_ = std::make_unique<LocalShareSheet>();
  if (mode == Mode::Local) {
    local_adverts_ = std::make_unique<LocalAdverts>();
    pump_.add(*local_adverts_);
    // An unset or empty USER leaves the account's own default name in place.
    if (const char* user = std::getenv("USER"); user && *user) account_->player.name = user;
    notifier_ = std::make_unique<DesktopNotifier>();
    urls_ = std::make_unique<SystemUrlOpener>();
  } else {
    scripted_adverts_ = std::make_unique<ScriptedAdverts>();
    pump_.add(*scripted_adverts_);
    notifier_ = std::make_unique<LogNotifier>();
    urls_ = std::make_unique<RecordingUrlOpener>();
    share_->useClipboard = false;
  }
  pump_.add(*client_);
  pump_.add(*account_);
  pump_.add(*share_);
  // Exactly one of the two advert backends exists, depending on the mode; the cast gives both
  // branches a common type.
  useAdverts(local_adverts_ ? static_cast<Adverts*>(local_adverts_.get())
                            : scripted_adverts_.get());
  useGameServices(client_.get());
  useShareSheet(share_.get());
  useUrlOpener(urls_.get());
}

ServiceStack::~ServiceStack() {
  // The global pointers are cleared while the backends still exist, since the members are
  // destroyed only after this body ends.
  useAdverts(nullptr);
  useGameServices(nullptr);
  useNotifications(nullptr);
  useShareSheet(nullptr);
  useUrlOpener(nullptr);
  resetServiceConfig();
}

void ServiceStack::attach(Engine& engine) {
  const std::string file =
      (std::filesystem::path(engine.dataDir()) / LocalNotifications::kFileName).string();
  // A further run with the same data folder keeps the existing reminders object; a different path
  // builds a new one.
  if (!notifications_ || notifications_->file() != file) {
    // The old object leaves the pump before the assignment below destroys it, or the pump would
    // keep a dangling entry.
    if (notifications_) pump_.remove(*notifications_);
    notifications_ = std::make_unique<LocalNotifications>(file, clock_, *notifier_);
    pump_.add(*notifications_);
    useNotifications(notifications_.get());
  }
  account_->attach(&engine.store());
  pump_.attach(engine);
}

}  // namespace pz
