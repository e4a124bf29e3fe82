#pragma once
// Sharing with other apps: the native share sheet (a picture and a message) and the
// system's chooser for a send intent (a text alone).
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pz {

// An intent as the phone's system takes it: an action, a content type and extras.
struct Intent {
  static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
  static constexpr const char* ACTION_CHOOSER = "android.intent.action.CHOOSER";
  static constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
  static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";
  static constexpr const char* EXTRA_TITLE = "android.intent.extra.TITLE";

  Intent& setAction(const std::string& a);
  Intent& setType(const std::string& t);
  Intent& putExtra(const std::string& key, const std::string& value);
  // The chooser that offers `target` to the apps that take it, under `title`.
  static Intent createChooser(const Intent& target, const std::string& title);
  // The extra at key, or "".
  std::string extra(const std::string& key) const;

  std::string action;
  std::string type;
  std::map<std::string, std::string> extras;
  std::vector<Intent> targets;  // a chooser's wrapped intent
};

// One request to the native share sheet.
struct ShareRequest {
  std::vector<std::string> files;  // paths; the sheet finds out their content type
  std::string subject;
  std::string text;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  // Opens the share sheet for the request; nothing comes back. The sheet reads the files
  // before it returns, so the game may overwrite them afterwards.
  virtual void share(const ShareRequest& request) = 0;
  // Starts an activity from the game's current activity (a chooser of a send intent).
  virtual void startActivity(const Intent& intent) = 0;
};

// The game's calls, in the sheet's own order: create, add the file, set the subject, set
// the text, open.
class NativeShare {
 public:
  NativeShare& addFile(const std::string& path);
  NativeShare& setSubject(const std::string& subject);
  NativeShare& setText(const std::string& text);
  // Hands the request to the process's share sheet.
  void share();
  const ShareRequest& request() const { return request_; }

 private:
  ShareRequest request_;
};

// No share sheet in this process: a share is refused with an error in the log.
class NoShareSheet : public ShareSheet {
 public:
  void share(const ShareRequest& request) override;
  void startActivity(const Intent& intent) override;
};

// What every sheet checks first. The request's first file ("" for a text alone), or nullopt,
// with the reason in the log, when one of its files does not exist.
std::optional<std::string> firstFileToShare(const ShareRequest& request);
// The send intent inside a chooser (or the intent itself), or null, with the reason in the
// log, when it is not a text to send.
const Intent* textToSend(const Intent& intent);

// The process's share sheet: NoShareSheet unless another was put in its place.
ShareSheet& shareSheet();
// Puts `sheet` in its place; null restores NoShareSheet.
void useShareSheet(ShareSheet* sheet);

}  // namespace pz
