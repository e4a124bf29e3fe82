/*
 * Answers share requests by recording and logging them, then showing a notice for a few seconds.
 * The request methods have no World, so tell() only stores what to say; onFrame() builds the
 * panel, counts it down and removes it. A non-empty notice key means a notice is active.
 */
#include "platform/local_share_sheet.h"

#include <SDL.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "platform/service_overlay.h"

namespace pz {

void LocalShareSheet::share(const ShareRequest& request) {
  const std::optional<std::string> first = firstFileToShare(request);
  // Without a value the request leaves no record or notice; an empty string is a text without a
  // picture.
  if (!first) return;
  const std::string& file = *first;
  records_.push_back({file, request.subject, request.text});
  log().info("share: \"" + request.subject + "\" " + request.text +
             (file.empty() ? "" : " with " + file));
  if (file.empty()) tell("^ShareSent", request.text);
  else tell("^SharePicture", file);
}

void LocalShareSheet::startActivity(const Intent& intent) {
  const Intent* send = textToSend(intent);
  if (!send) return;
  const std::string subject = send->extra(Intent::EXTRA_SUBJECT),
                    text = send->extra(Intent::EXTRA_TEXT);
  records_.push_back({"", subject, text});
  log().info("share: \"" + subject + "\" " + text);
  // If the clipboard is off, unavailable or refuses the text, the notice shows the text itself.
  if (useClipboard && SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0)
    tell("^ShareCopied", text);
  else
    tell("^ShareThis", text);
}

void LocalShareSheet::tell(const std::string& key, const std::string& value) {
  notice_key_ = key;
  notice_value_ = value;
  notice_left_ = kNoticeSeconds;
  rebuild_ = true;
}

void LocalShareSheet::onFrame(World& world, const Time& time) {
  if (notice_key_.empty()) return;
  if (rebuild_ && notice_) world.destroy(notice_);
  // A new request replaces the panel and has its full time. After a scene change only the panel is
  // rebuilt: with 1.5 seconds left, it shows for 1.5 more.
  if (rebuild_ || !notice_) {
    rebuild_ = false;
    notice_text_ = overlayWord(world, notice_key_, {notice_value_});
    Overlay o = Overlay::create(world, kNoticeName, false);
    notice_ = o.root();
    o.panel({}, {0, -3.7f}, {5.3f, 1.5f}, "#264653", 0.25f);
    o.label({}, {0, -3.7f}, notice_text_, 0.2f, "#ffffff", false, 5.0f);
  }
  notice_left_ -= time.unscaledDelta;
  if (notice_left_ <= 0) {
    world.destroy(notice_);
    notice_ = {};
    notice_text_.clear();
    notice_key_.clear();
  }
}

void LocalShareSheet::onNewRun() {
  notice_ = {};
  notice_text_.clear();
  notice_key_.clear();
  notice_left_ = 0;
  rebuild_ = false;
}

}  // namespace pz
