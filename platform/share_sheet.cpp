/*
 * Builds share requests and intents, checks them, and passes them to one process-wide share sheet.
 * NativeShare collects a request and hands it to whatever shareSheet() returns, which is a
 * fallback that logs an error until useShareSheet() installs another. The two check functions log
 * their reason before they return nullopt or null, so a caller need not log it again.
 */
#include "platform/share_sheet.h"

#include <filesystem>

#include "engine/log/log.h"

namespace pz {

// One bad path refuses the whole request: with a good first file and a missing second, the first
// is remembered and nullopt is still returned. A folder is refused too, since it is not a regular
// file.
std::optional<std::string> firstFileToShare(const ShareRequest& request) {
  std::string file;
  for (const std::string& f : request.files) {
    // With an error_code the check reports a failure as false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(f, ec)) {
      log().error("share: " + f + " does not exist, so nothing is shared");
      return std::nullopt;
    }
    if (file.empty()) file = f;
  }
  return file;
}

const Intent* textToSend(const Intent& intent) {
  // A chooser without targets stands for itself and then fails the action check below. The result
  // points into the caller's intent and is valid only as long as that lives.
  const Intent* send = intent.action == Intent::ACTION_CHOOSER && !intent.targets.empty()
                           ? &intent.targets[0]
                           : &intent;
  if (send->action != Intent::ACTION_SEND || send->type != "text/plain") {
    log().error("share: nothing here handles " + intent.action + " for " + send->action + " " +
                send->type);
    return nullptr;
  }
  return send;
}

Intent& Intent::setAction(const std::string& a) {
  action = a;
  return *this;
}

Intent& Intent::setType(const std::string& t) {
  type = t;
  return *this;
}

Intent& Intent::putExtra(const std::string& key, const std::string& value) {
  extras[key] = value;
  return *this;
}

Intent Intent::createChooser(const Intent& target, const std::string& title) {
  Intent chooser;
  chooser.action = ACTION_CHOOSER;
  chooser.extras[EXTRA_TITLE] = title;
  // The target is copied, so later changes to it do not reach the chooser.
  chooser.targets.push_back(target);
  return chooser;
}

std::string Intent::extra(const std::string& key) const {
  auto it = extras.find(key);
  return it == extras.end() ? "" : it->second;
}

NativeShare& NativeShare::addFile(const std::string& path) {
  request_.files.push_back(path);
  return *this;
}

NativeShare& NativeShare::setSubject(const std::string& subject) {
  request_.subject = subject;
  return *this;
}

NativeShare& NativeShare::setText(const std::string& text) {
  request_.text = text;
  return *this;
}

// The request is kept afterwards, so a second call shares the same files and texts again.
void NativeShare::share() {
  shareSheet().share(request_);
}

void NoShareSheet::share(const ShareRequest& request) {
  log().error("share: there is no share sheet here, so \"" + request.subject + "\" is not shared");
}

void NoShareSheet::startActivity(const Intent& intent) {
  log().error("share: there is no system here to start " + intent.action);
}

namespace {
// Returns a reference to the pointer, so one function serves both reading and replacing it. The
// sheet is not owned: whoever installs it must keep it alive or install null first.
ShareSheet*& installed() {
  static ShareSheet* sheet = nullptr;
  return sheet;
}
}  // namespace

ShareSheet& shareSheet() {
  static NoShareSheet none;
  ShareSheet* s = installed();
  return s ? *s : none;
}

void useShareSheet(ShareSheet* sheet) {
  installed() = sheet;
}

}  // namespace pz
