#include "game/services/share_and_rate.h"

#include "game/i18n/localization.h"
#include "game/services/service_config.h"
#include "platform/share_sheet.h"
#include "platform/url_opener.h"

namespace pz {

ShareAndRate::ShareAndRate() = default;

void ShareAndRate::OnAndroidTextSharingClick() {
  startRoutine(shareText());
}

Routine ShareAndRate::shareText() {
  co_await endOfFrame();
  Intent send;
  send.setAction(Intent::ACTION_SEND).setType("text/plain");
  // Unless the scene words it, the recommendation is in the player's language.
  std::string text = body.empty() ? translate(world(), "^ShareGame") + " " + serviceConfig().storePage : body;
  send.putExtra(Intent::EXTRA_SUBJECT, subject).putExtra(Intent::EXTRA_TEXT, text);
  shareSheet().startActivity(Intent::createChooser(send, "Share"));
}

void ShareAndRate::RateUs() {
  // A desktop has no store app to take the store's own link: its browser shows the page.
  UrlOpener& opener = urlOpener();
  opener.open(opener.opensStoreApp() ? serviceConfig().storeAppLink() : serviceConfig().storePage);
}

namespace {
const bool registered = [] {
  ClassBuilder<ShareAndRate>("ShareAndRate")
      .base<Component>()
      .field("subject", &ShareAndRate::subject)
      .field("body", &ShareAndRate::body)
      .handler("OnAndroidTextSharingClick", &ShareAndRate::OnAndroidTextSharingClick)
      .handler("OniOSTextSharingClick", &ShareAndRate::OniOSTextSharingClick)
      .handler("RateUs", &ShareAndRate::RateUs)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
