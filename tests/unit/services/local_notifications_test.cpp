// The desktop's notification facility: reminders persist in their file with their due
// time, are shown once when due and never earlier, and the daily reminder of GamePush
// keeps exactly one scheduled when the facility can tell its status.
#include "platform/local_notifications.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "game/services/game_push.h"
#include "platform/reminders_command.h"
#include "services_fixture.h"

namespace pz::test {
namespace {

namespace fs = std::filesystem;

class RemindersTest : public ServicesTest {
 protected:
  // The base class makes the temporary folder, so it has to run first. The data folder is made
  // here because most of these tests never launch a game. The clock starts at 09:00 on 1 January
  // 2026, so reminderAt(2, 9) lies exactly one day ahead.
  void SetUp() override {
    ServicesTest::SetUp();
    fs::create_directories(dir() / "data");
    device.setClock({2026, 1, 1, 9, 0, 0});
  }
  std::string file() const { return (dir() / "data" / LocalNotifications::kFileName).string(); }
  // Each call builds a separate facility over the same file, so a second call stands for a new
  // process. The clock is read through the lambda, so a facility that is already open follows
  // later changes to the device's time.
  std::unique_ptr<LocalNotifications> open() {
    return std::make_unique<LocalNotifications>(
        file(), [this] { return device.now(); }, notifier);
  }
  static Notification reminderAt(int day, int hour) {
    return {"HI QUANDOR :)", "Boost your IQ ;)", {2026, 1, day, hour, 0, 0}};
  }

  LogNotifier notifier;
};

TEST_F(RemindersTest, RemindersAndChannelsOutliveTheProcessThatScheduledThem) {
  int first = 0;
  {
    // The inner scope destroys this facility before the next one opens, so whatever the second one
    // knows can only have come from the file.
    auto n = open();
    n->registerChannel(GamePush::channel());
    first = n->sendNotification(reminderAt(2, 9), GamePush::kChannelId);
    EXPECT_EQ(n->checkScheduledNotificationStatus(first), NotificationStatus::Scheduled);
  }
  auto n = open();
  EXPECT_EQ(n->checkScheduledNotificationStatus(first), NotificationStatus::Scheduled);
  ASSERT_EQ(n->pending().size(), 1u);
  EXPECT_EQ(n->pending()[0].fireTime.text(), "2026-01-02T09:00");
  // Nothing registers the channel on this second facility. An unregistered channel would give -1,
  // so an identifier above the first one shows that the channel was read back as well.
  const int second = n->sendNotification(reminderAt(3, 9), GamePush::kChannelId);
  EXPECT_GT(second, first) << "the channel came back too, and identifiers are never reused";
  n->cancelAllNotifications();
  // A fresh facility reads the file while n is still open, which shows that the cancellation was
  // written at once and not only when n is destroyed.
  EXPECT_EQ(open()->entries().size(), 0u);
  EXPECT_EQ(n->checkScheduledNotificationStatus(first), NotificationStatus::Unknown);
}

TEST_F(RemindersTest, ADueReminderIsShownOnceAndNeverBeforeItsTime) {
  auto n = open();
  n->registerChannel(GamePush::channel());
  const int id = n->sendNotification(reminderAt(2, 9), GamePush::kChannelId);
  // One second short of 09:00:00 nothing is due. Advancing by one second lands exactly on the due
  // time, so a reminder counts as due at that moment and not only after it.
  device.setClock({2026, 1, 2, 8, 59, 59});
  EXPECT_EQ(n->deliverDue(), 0);
  device.advance(1);
  EXPECT_EQ(n->deliverDue(), 1);
  EXPECT_EQ(n->deliverDue(), 0);
  EXPECT_EQ(notifier.shown, 1);
  EXPECT_EQ(logged("Reminder: HI QUANDOR :) Boost your IQ ;)"), 1);
  // A delivered reminder leaves pending() but keeps its entry, so its status can still be asked
  // for. Clearing the displayed notifications drops the entry, and the status becomes Unknown.
  EXPECT_EQ(n->checkScheduledNotificationStatus(id), NotificationStatus::Delivered);
  EXPECT_TRUE(n->pending().empty());
  n->cancelAllDisplayedNotifications();
  EXPECT_EQ(n->checkScheduledNotificationStatus(id), NotificationStatus::Unknown);
}

TEST_F(RemindersTest, ANotificationOnAChannelNobodyRegisteredIsRefused) {
  auto n = open();
  EXPECT_EQ(n->sendNotification(reminderAt(2, 9), "channel_id"), -1);
  EXPECT_TRUE(n->entries().empty());
  EXPECT_EQ(mentioned("no channel \"channel_id\" is registered"), 1);
}

TEST_F(RemindersTest, AnUnreadableFileIsMovedAsideAndNothingIsPending) {
  // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
  // before open() reads it.
  std::ofstream(file()) << "{\"nextId\": 3, \"notifications\": [";
  auto n = open();
  EXPECT_TRUE(n->entries().empty());
  EXPECT_TRUE(fs::exists(file() + ".unreadable"));
  EXPECT_EQ(mentioned("cannot be read"), 1);
  n->registerChannel(GamePush::channel());
  EXPECT_GT(n->sendNotification(reminderAt(2, 9), GamePush::kChannelId), 0)
      << "and the facility goes on";
}

TEST_F(RemindersTest, AWriteThatFailsOnAFullDiskKeepsTheOldFile) {
  auto n = open();
  n->registerChannel(GamePush::channel());
  // This write has to succeed before the link is placed, because it leaves the old file that the
  // failed write is compared with.
  const int kept = n->sendNotification(reminderAt(2, 9), GamePush::kChannelId);
  const std::string before = [&] {
    std::ifstream in(file());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // Every write to the new copy fails as on a full disk; a small one only shows at close.
  fs::create_symlink("/dev/full", file() + ".tmp");
  n->sendNotification(reminderAt(3, 9), GamePush::kChannelId);
  EXPECT_EQ(mentioned("notifications: cannot write " + file() + ".tmp"), 1);
  // symlink_status looks at the link itself. A plain exists(path) would follow it to /dev/full and
  // report on the device instead of the leftover link.
  EXPECT_FALSE(fs::exists(fs::symlink_status(file() + ".tmp")));
  // This must stop the test when it fails: reading /dev/full yields zero bytes without end, so the
  // comparison below would never finish.
  ASSERT_FALSE(fs::is_symlink(file())) << "the failed copy was installed";
  std::ifstream in(file());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);

  // A new facility finds only the first reminder and sets nothing aside, so the old file is still
  // complete and readable.
  auto next = open();
  EXPECT_FALSE(fs::exists(file() + ".unreadable"));
  ASSERT_EQ(next->pending().size(), 1u);
  EXPECT_EQ(next->pending()[0].id, kept);
}

// A facility that schedules but cannot say so, as some phones answer.
class Unsure : public Notifications {
 public:
  // Keeps only a reference, so the wrapped facility must outlive this object. Calls go through to
  // it, except for the status question.
  explicit Unsure(Notifications& inner) : inner_(inner) {}
  void cancelAllDisplayedNotifications() override { inner_.cancelAllDisplayedNotifications(); }
  void registerChannel(const NotificationChannel& c) override { inner_.registerChannel(c); }
  int sendNotification(const Notification& n, const std::string& ch) override {
    return inner_.sendNotification(n, ch);
  }
  // Hides the status the inner facility knows, so GamePush cannot learn whether its earlier
  // reminder is still scheduled.
  NotificationStatus checkScheduledNotificationStatus(int) const override {
    return NotificationStatus::Unknown;
  }
  void cancelAllNotifications() override { inner_.cancelAllNotifications(); }

 private:
  Notifications& inner_;
};

TEST_F(RemindersTest, EachStartOfGamePushLeavesOneReminderUnlessTheFacilityCannotTell) {
  auto facility = open();
  Unsure unsure(*facility);
  const std::string scene =
      R"({"scene": "push", "objects": [{"id": "push", "name": "Push", "components": [{"class": "GamePush"}]}]})";
  launch();
  // Both rounds use the same underlying facility, first directly and then through Unsure. The
  // casts give the list a single element type.
  for (Notifications* f :
       {static_cast<Notifications*>(facility.get()), static_cast<Notifications*>(&unsure)}) {
    useNotifications(f);
    // Empties what the previous round left, so the counts below belong to this round alone.
    facility->cancelAllNotifications();
    // Loading the scene at 10:00 and again at 15:00 stands for two starts on one day. The second
    // start puts its reminder at 15:00 on 2 January, and the one from 10:00 must be gone if its
    // status could be read.
    for (int hour : {10, 15}) {
      device.setClock({2026, 1, 1, hour, 0, 0});
      std::string error;
      ASSERT_TRUE(engine_->loadSceneText(scene, "push", &error)) << error;
      frame();
    }
    const auto pending = facility->pending();
    if (f == facility.get()) {
      ASSERT_EQ(pending.size(), 1u);
      EXPECT_EQ(pending[0].fireTime.text(), "2026-01-02T15:00");
    } else {
      EXPECT_EQ(pending.size(), 2u) << "the earlier start's reminder stays beside the new one";
    }
  }
  // Both facilities are locals that end with this body, while the engine lives on until TearDown,
  // so the game has to let go of them first.
  useNotifications(nullptr);
  EXPECT_EQ(notifier.shown, 0) << "a start never shows a reminder at once";
}

TEST_F(RemindersTest, TheCommandLineListsWhatIsScheduled) {
  {
    auto n = open();
    n->registerChannel(GamePush::channel());
    // The command receives only the folder and the output stream, not the scripted clock, so the
    // reminder lies far enough ahead to be pending whatever the real date is.
    n->sendNotification({"HI QUANDOR :)", "Boost your IQ ;)", {2099, 5, 6, 7, 8, 0}},
                        GamePush::kChannelId);
  }
  const std::string out = (dir() / "out.txt").string();
  std::FILE* f = std::fopen(out.c_str(), "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(runRemindersCommand((dir() / "data").string(), f), 0);
  // Closing flushes the buffered output, without which the read below could miss it.
  std::fclose(f);
  std::ifstream in(out);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("#1  2099-05-06T07:08  scheduled  \"HI QUANDOR :)\"  Boost your IQ ;)"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace pz::test
