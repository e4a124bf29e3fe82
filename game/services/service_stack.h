#pragma once
// Every outside service of one game, with the backends of a desktop (Local) or of a play
// script (Scripted), put in place behind the platform interfaces and fed the engine's
// frames. Local: the countdown video, the local account with its screens, reminders shown
// by the desktop's notifier, the share sheet that tells where the picture is, the system's
// URL handler. Scripted: videos that end on the next frame as the script says, the same
// account and screens with the script's sign-in outcome, reminders shown in the log, and
// shares and addresses only recorded.
#include <functional>
#include <memory>

#include "game/settings.h"
#include "platform/device.h"
#include "platform/service_pump.h"

namespace pz {

class Engine;
class Adverts;
class LocalAdverts;
class ScriptedAdverts;
class LocalGameAccount;
class GameServiceClient;
class LocalNotifications;
class LocalShareSheet;
class Notifier;
class UrlOpener;

class ServiceStack {
 public:
  enum class Mode { Local, Scripted };

  // `clock` is the phone's local clock, for the reminders.
  ServiceStack(Mode mode, const Settings& settings, std::function<LocalDateTime()> clock);
  // Puts the process's defaults back.
  ~ServiceStack();
  ServiceStack(const ServiceStack&) = delete;
  ServiceStack& operator=(const ServiceStack&) = delete;

  // Hooks into a freshly started engine, once per run: its frames, its store and its
  // scenes. The reminders live in its data folder.
  void attach(Engine& engine);

  Mode mode() const { return mode_; }
  ScriptedAdverts* scriptedAdverts() const { return scripted_adverts_.get(); }
  LocalAdverts* localAdverts() const { return local_adverts_.get(); }
  LocalGameAccount& account() const { return *account_; }
  GameServiceClient& client() const { return *client_; }
  // Null before the first attach.
  LocalNotifications* notifications() const { return notifications_.get(); }
  LocalShareSheet& shareSheet() const { return *share_; }
  UrlOpener& urls() const { return *urls_; }

 private:
  Mode mode_;
  std::function<LocalDateTime()> clock_;
  ServicePump pump_;
  std::unique_ptr<LocalAdverts> local_adverts_;
  std::unique_ptr<ScriptedAdverts> scripted_adverts_;
  std::unique_ptr<LocalGameAccount> account_;
  std::unique_ptr<GameServiceClient> client_;
  std::unique_ptr<Notifier> notifier_;
  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<LocalShareSheet> share_;
  std::unique_ptr<UrlOpener> urls_;
};

}  // namespace pz
