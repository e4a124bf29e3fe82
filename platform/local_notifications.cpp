/*
 * Keeps channels and reminders in memory, mirrors them in one JSON file and hands reminders whose
 * time has come to a notifier. The constructor loads the file; later changes to the lists go
 * through save(), which writes a temporary file in full and then renames it over the old one.
 * sendNotification() accepts a reminder only for a channel registered earlier, and deliverDue()
 * turns it from scheduled to displayed, the state that cancelAllDisplayedNotifications() clears.
 */
#include "platform/local_notifications.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/log/log.h"

namespace pz {

namespace fs = std::filesystem;

namespace {

// Writes, flushes and syncs text to path; the failing step's reason, or "" when all held.
std::string writeDurably(const std::string& path, const std::string& text) {
  // O_TRUNC empties a temporary file left by an interrupted save, so a shorter text never ends in
  // old bytes.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  std::string error;
  // write() may take only part of the text: if it takes 200 of 500 bytes, the next turn offers the
  // other 300. A call interrupted by a signal is simply repeated.
  for (std::size_t done = 0; error.empty() && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? std::strerror(errno) : "nothing written";
    else done += std::size_t(n);
  }
  // The text must be on the disk before save() renames the file; otherwise a power cut could leave
  // the real name on an empty or partial file.
  if (error.empty() && ::fsync(fd) != 0) error = std::strerror(errno);
  // Closes after a failed write too, but keeps the first error, which is the one that explains the
  // failure.
  if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
  return error;
}

// The rename itself lives in the folder: without this a power cut may undo it.
void syncFolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  // A bare file name has an empty parent path, hence the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

LocalNotifications::LocalNotifications(std::string file, std::function<LocalDateTime()> clock,
                                       Notifier& notifier)
    : file_(std::move(file)), clock_(std::move(clock)), notifier_(notifier) {
  load();
}

void LocalNotifications::load() {
  // onNewRun() loads again into the same object, so without clearing, every entry would appear
  // twice.
  channels_.clear();
  entries_.clear();
  next_id_ = 1;
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  std::ifstream in(file_);
  // The false makes bad JSON a discarded value instead of an exception. The check below then
  // throws, so bad syntax, a missing key and a wrong type all end in the same handler.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  try {
    if (j.is_discarded() || !j.is_object()) throw std::runtime_error("not a JSON object");
    next_id_ = j.value("nextId", 1);
    for (const auto& c : j.at("channels")) {
      NotificationChannel ch;
      ch.id = c.at("id").get<std::string>();
      ch.name = c.at("name").get<std::string>();
      ch.description = c.at("description").get<std::string>();
      ch.importance = static_cast<NotificationImportance>(c.at("importance").get<int>());
      channels_.push_back(ch);
    }
    for (const auto& n : j.at("notifications")) {
      Entry e;
      e.id = n.at("id").get<int>();
      e.channel = n.at("channel").get<std::string>();
      e.title = n.at("title").get<std::string>();
      e.text = n.at("text").get<std::string>();
      e.fireTime = LocalDateTime::fromSerial(n.at("fireAt").get<int64_t>());
      e.displayed = n.at("displayed").get<bool>();
      entries_.push_back(e);
      // Keeps new ids clear of loaded ones even when the stored counter is absent or behind: a
      // counter of 1 with ids 4 and 7 gives 8.
      next_id_ = std::max(next_id_, e.id + 1);
    }
  } catch (const std::exception& ex) {
    // Keep the unreadable file for whoever wants to look at it; start with no reminders.
    const std::string aside = file_ + ".unreadable";
    fs::rename(file_, aside, ec);
    log().warning("notifications: " + file_ + " cannot be read (" + ex.what() +
                  "); it was moved to " + aside + " and no reminders are pending");
    // Drops whatever was read before the failure, so half a list is never used.
    channels_.clear();
    entries_.clear();
    next_id_ = 1;
  }
}

void LocalNotifications::save() const {
  nlohmann::json j;
  j["nextId"] = next_id_;
  j["channels"] = nlohmann::json::array();
  for (const NotificationChannel& c : channels_)
    j["channels"].push_back({{"id", c.id},
                             {"name", c.name},
                             {"description", c.description},
                             {"importance", static_cast<int>(c.importance)}});
  j["notifications"] = nlohmann::json::array();
  // "due" repeats the fire time in readable form; load() takes only "fireAt".
  for (const Entry& e : entries_)
    j["notifications"].push_back({{"id", e.id},
                                  {"channel", e.channel},
                                  {"title", e.title},
                                  {"text", e.text},
                                  {"fireAt", e.fireTime.serial()},
                                  {"due", e.fireTime.text()},
                                  {"displayed", e.displayed}});
  // A whole new file or none: a crash never leaves half a list, and a write refused by a full
  // disk (which may only show at close) leaves the old list in place.
  const std::string tmp = file_ + ".tmp";
  if (const std::string error = writeDurably(tmp, j.dump(2) + "\n"); !error.empty()) {
    log().error("notifications: cannot write " + tmp + " (" + error + "); " + file_ +
                " keeps the reminders it had");
    ::unlink(tmp.c_str());
    return;
  }
  std::error_code ec;
  // The temporary file sits in the same folder, so the rename replaces the old file in one step.
  fs::rename(tmp, file_, ec);
  if (ec) {
    log().error("notifications: cannot replace " + file_ + ": " + ec.message());
    ::unlink(tmp.c_str());
    return;
  }
  syncFolderOf(file_);
}

void LocalNotifications::cancelAllDisplayedNotifications() {
  const size_t before = entries_.size();
  std::erase_if(entries_, [](const Entry& e) { return e.displayed; });
  if (entries_.size() != before) save();
}

void LocalNotifications::registerChannel(const NotificationChannel& channel) {
  auto it =
      std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == channel.id; });
  // The compared fields are the ones save() writes besides the id, so registering the same channel
  // again costs no disk write.
  if (it != channels_.end()) {
    if (it->name == channel.name && it->description == channel.description &&
        it->importance == channel.importance)
      return;
    *it = channel;
  } else {
    channels_.push_back(channel);
  }
  save();
}

int LocalNotifications::sendNotification(const Notification& n, const std::string& channelId) {
  if (std::none_of(channels_.begin(), channels_.end(),
                   [&](auto& c) { return c.id == channelId; })) {
    log().error("notifications: no channel \"" + channelId + "\" is registered, so \"" + n.title +
                "\" is not scheduled");
    return -1;
  }
  // The advanced counter is saved along with the entry, so a restart does not hand out the id of a
  // reminder cancelled since.
  Entry e{next_id_++, channelId, n.title, n.text, n.fireTime, false};
  entries_.push_back(e);
  save();
  return e.id;
}

NotificationStatus LocalNotifications::checkScheduledNotificationStatus(int id) const {
  // A cancelled reminder is no longer in the list, so its id reads as Unknown.
  for (const Entry& e : entries_)
    if (e.id == id)
      return e.displayed ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
  return NotificationStatus::Unknown;
}

void LocalNotifications::cancelAllNotifications() {
  if (entries_.empty()) return;
  entries_.clear();
  save();
}

int LocalNotifications::deliverDue() {
  int shown = 0;
  // -1 means the clock has not been read. It is read at the first undisplayed entry, so frames
  // with nothing pending skip it, and a reading of 0 or more serves the rest of the pass.
  int64_t now = -1;
  for (Entry& e : entries_) {
    if (e.displayed) continue;
    if (now < 0) now = clock_().serial();
    // A reminder is due at its exact time: with now at 1000, a serial of 1000 is shown and 1001
    // waits.
    if (e.fireTime.serial() > now) continue;
    notifier_.show(e.title, e.text);
    // Set whatever show() returned, so the next frame does not hand the reminder over again.
    e.displayed = true;
    ++shown;
  }
  // One write covers the whole pass, and a pass that shows nothing writes nothing.
  if (shown) save();
  return shown;
}

std::vector<LocalNotifications::Entry> LocalNotifications::pending() const {
  std::vector<Entry> out;
  for (const Entry& e : entries_)
    if (!e.displayed) out.push_back(e);
  // A stable sort keeps reminders with equal times in the order they were scheduled.
  std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
    return a.fireTime.serial() < b.fireTime.serial();
  });
  return out;
}

std::string LocalNotifications::describe() const {
  if (entries_.empty()) return "No reminders (" + file_ + ").\n";
  std::string out = "Reminders (" + file_ + "):\n";
  for (const Entry& e : entries_)
    out += "  #" + std::to_string(e.id) + "  " + e.fireTime.text() + "  " +
           (e.displayed ? "displayed" : "scheduled") + "  \"" + e.title + "\"  " + e.text +
           "  (channel " + e.channel + ")\n";
  return out;
}

}  // namespace pz
