/*
 * Connects a play script to the scripted service backends held in one ServiceStack. Commands
 * change the outcomes set on that stack, install() attaches it to an engine, and the query methods
 * read state and counts back as numbers or texts. The stack is built once in the constructor and
 * shared by all these calls, so what a command sets stays in place when another engine is
 * attached.
 */
#include "app/play/service_hooks.h"

#include <filesystem>

#include "engine/runtime/engine.h"
#include "game/services/service_stack.h"
#include "game/settings.h"
#include "platform/device.h"
#include "platform/game_service_client.h"
#include "platform/local_game_account.h"
#include "platform/local_notifications.h"
#include "platform/local_share_sheet.h"
#include "platform/scripted_adverts.h"
#include "platform/url_opener.h"

namespace pz::play {

namespace {
Settings readSettings(const std::string& assetsDir) {
  Settings s;
  loadSettings(assetsDir + "/settings.json", s);
  return s;
}

ServiceValue number(double n) {
  return {false, n, ""};
}
ServiceValue text(std::string t) {
  return {true, 0, std::move(t)};
}
}  // namespace

// The clock callback keeps a reference to the device, so the device must outlive this object.
ServiceHooks::ServiceHooks(const std::string& assetsDir, ScriptedDevice& device)
    : stack_(std::make_unique<ServiceStack>(ServiceStack::Mode::Scripted, readSettings(assetsDir),
                                            [&device] { return device.now(); })) {}

// Defined here, where ServiceStack is a complete type; the header merely declares it, and
// unique_ptr needs the full type to delete it.
ServiceHooks::~ServiceHooks() = default;

void ServiceHooks::install(Engine& engine) {
  stack_->attach(engine);
}

void ServiceHooks::command(const Command& c) {
  switch (c.kind) {
    case CommandKind::ServiceSignin:
      stack_->account().signInSucceeds = c.as<SigninArgs>().succeeds;
      break;
    case CommandKind::ServicePlayer: {
      const auto& p = c.as<PlayerArgs>();
      stack_->account().player = {p.name, p.id, p.underage};
      break;
    }
    case CommandKind::ServiceAds:
      stack_->scriptedAdverts()->ready = c.as<AdsArgs>().ready;
      break;
    case CommandKind::ServiceAdsResult: {
      const VideoResult r = c.as<AdsResultArgs>().result;
      // Anything other than Finished or Skipped is passed on as Failed.
      stack_->scriptedAdverts()->result = r == VideoResult::Finished  ? AdResult::Finished
                                          : r == VideoResult::Skipped ? AdResult::Skipped
                                                                      : AdResult::Failed;
      break;
    }
    default:
      break;
  }
}

ServiceValue ServiceHooks::value(EngineWord word) const {
  const auto& shares = stack_->shareSheet().records();
  switch (word) {
    case EngineWord::SignedIn:
      return number(stack_->client().isAuthenticated() ? 1 : 0);
    case EngineWord::Videos:
      return number(stack_->scriptedAdverts()->shown());
    case EngineWord::Notifications:
      return number(stack_->notifications() ? double(stack_->notifications()->pending().size())
                                            : 0);
    case EngineWord::NextNotification: {
      // Without a notification backend the answer is an empty text, the same as with nothing
      // pending.
      if (!stack_->notifications()) return text("");
      const auto pending = stack_->notifications()->pending();
      return text(pending.empty() ? "" : pending.front().fireTime.text());
    }
    case EngineWord::Shares:
      return number(double(shares.size()));
    case EngineWord::ShareSubject:
      return text(shares.empty() ? "" : shares.back().subject);
    case EngineWord::ShareText:
      return text(shares.empty() ? "" : shares.back().text);
    case EngineWord::ShareFile: {
      std::error_code ec;
      // A size of -1 means there was no share, the last share had no file, or its size could not
      // be read, so an empty file still reads as 0.
      if (shares.empty() || shares.back().file.empty()) return number(-1);
      // The error_code overload reports a missing file through ec instead of throwing.
      const auto size = std::filesystem::file_size(shares.back().file, ec);
      return number(ec ? -1 : double(size));
    }
    case EngineWord::Url:
      return text(stack_->urls().last());
    default:
      return number(0);
  }
}

std::optional<double> ServiceHooks::count(const ServiceCount& q) const {
  const GameServiceClient& client = stack_->client();
  // Unknown IDs are turned away first, so a misspelled ID gives no value rather than a believable
  // 0.
  if (!client.ids().find(q.id)) return std::nullopt;
  switch (q.query) {
    case ServiceQuery::Score: {
      const auto r = client.scoreReports(q.id);
      // With no report yet the score reads -1, which keeps it apart from a reported score of 0.
      return r.count ? r.last : -1;
    }
    case ServiceQuery::ScorePosts:
      return client.scoreReports(q.id).count;
    case ServiceQuery::Unlocked:
      return stack_->account().unlocked(q.id) ? 1 : 0;
    case ServiceQuery::ProgressPosts:
      return client.progressReports(q.id).count;
  }
  return std::nullopt;
}

double ServiceHooks::screens(const ScreenCount& q) const {
  // This namespace has its own ServiceScreen, so the client's enum is written with pz:: in front;
  // Leaderboards corresponds to its AllLeaderboards.
  switch (q.screen) {
    case ServiceScreen::Leaderboard:
      return stack_->client().screensOpened(pz::ServiceScreen::Leaderboard);
    case ServiceScreen::Leaderboards:
      return stack_->client().screensOpened(pz::ServiceScreen::AllLeaderboards);
    case ServiceScreen::Achievements:
      return stack_->client().screensOpened(pz::ServiceScreen::Achievements);
  }
  return 0;
}

}  // namespace pz::play
