#pragma once
// The share sheet's stand-in on a desktop: it records each request, tells the player in a
// short notice where the picture is, and puts a shared text on the clipboard.
#include <string>
#include <vector>

#include "platform/service_pump.h"
#include "platform/share_sheet.h"

namespace pz {

class LocalShareSheet : public ShareSheet, public FrameService {
 public:
  struct Record {
    std::string file;  // "" for a text alone
    std::string subject;
    std::string text;
  };

  void share(const ShareRequest& request) override;
  void startActivity(const Intent& intent) override;

  void onFrame(World& world, const Time& time) override;
  void onSceneGone() override { notice_ = {}; }
  void onNewRun() override;

  // Requests since the sheet was made, oldest first.
  const std::vector<Record>& records() const { return records_; }
  // The text of the notice shown now, "" when none.
  const std::string& notice() const { return notice_text_; }

  // Whether a shared text goes to the desktop's clipboard.
  bool useClipboard = true;

  static constexpr const char* kNoticeName = "ShareNotice";
  static constexpr double kNoticeSeconds = 4;

 private:
  void tell(const std::string& key, const std::string& value);

  std::vector<Record> records_;
  std::string notice_text_;
  std::string notice_key_, notice_value_;  // what the notice says, in words of the game
  double notice_left_ = 0;
  bool rebuild_ = false;
  ObjRef notice_;
};

}  // namespace pz
