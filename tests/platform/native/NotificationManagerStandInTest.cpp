#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/core/Application.h"
#include "engine/files/ReadFaults.h"
#include "engine/native/NativeBridge.h"
#include "engine/render/Texture2D.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/notifications/LocalNotification.h"
#include "game/sdk/notifications/NotificatorExample.h"
#include "platform/native/NativeStandIns.h"
#include "platform/native/NotificationManagerStandIn.h"
#include "tests/support/TestWorld.h"

namespace {

using Kestrova::LocalNotification;
using Platform::Native::DesktopNotification;
using Platform::Native::NotificationManagerStandIn;
namespace NotificationContract = Kestrova::NativeContract::Notifications;

// A fixed start in milliseconds, so that due times can be worked out exactly: a delay of 30
// seconds falls due at kStart + 30'000.
constexpr std::int64_t kStart = 1'700'000'000'000;

// One game run after another on the same data folder, with a wall clock moved by hand.
class NotificationsTest : public ::testing::Test {
 protected:
  NotificationsTest() { StartGame(); }
  void StartGame() {
    // The old world has to be gone before the new one is built, so that two games do not share the
    // data file.
    world.reset();
    world.emplace();
    Engine::Application::SetDataPath(data.path().string());
    Platform::InstallNativeStandIns(world->world());
    // The clock reads the member at each call, so a test moves time just by adding to it.
    StandIn().SetClock([this] { return now; });
    StandIn().SetShower([this](const DesktopNotification& n) { shownTitles.push_back(n.title); });
  }
  NotificationManagerStandIn& StandIn() { return world->world().Service<NotificationManagerStandIn>(); }
  std::vector<int> ScheduledIds() {
    std::vector<int> ids;
    for (const auto& n : StandIn().Scheduled()) ids.push_back(n.id);
    return ids;
  }
  int Send(int id, std::int64_t delay, const std::string& title = "Come back", const std::string& key = "") {
    return LocalNotification::SendNotification(id, delay, title, "The lawn is waiting",
                                               LocalNotification::AndroidSmallIcon::Cat, nullptr, key);
  }

  // Declared before the world and so destroyed after it: the folder, the log, the clock value and
  // the list of titles are still there while the world shuts down.
  Testing::TempDir data;
  Engine::LogCapture log;
  std::int64_t now = kStart;
  std::vector<std::string> shownTitles;
  // Optional, so that a test can end the game, change the file, and start again.
  std::optional<Testing::TestWorld> world;
};

// An id as the game gives it and the id it is scheduled under.
struct IdCase {
  int given;
  int used;
};

class NotificationIdTest : public NotificationsTest, public ::testing::WithParamInterface<IdCase> {};

TEST_P(NotificationIdTest, IdsAreReducedKeepingTheirSign) {
  // The results are those of the C++ remainder by 32, which keeps the sign: 40 gives 8, -33 gives
  // -1 and 64 gives 0, while 31 and -5 stay as they are.
  EXPECT_EQ(Send(GetParam().given, 30), GetParam().used);
  EXPECT_EQ(ScheduledIds(), std::vector<int>{GetParam().used});
}

INSTANTIATE_TEST_SUITE_P(Ids, NotificationIdTest,
                         ::testing::Values(IdCase{40, 8}, IdCase{35, 3}, IdCase{-33, -1}, IdCase{64, 0}, IdCase{-5, -5},
                                           IdCase{31, 31}));

TEST_F(NotificationsTest, ScheduledNotificationIsShownOnceWhenDueWhileTheGameRuns) {
  Send(1, 30, "Come back");
  Send(1, 60, "Replaced");  // the same id replaces the earlier one
  // One millisecond short of the 60 seconds of the second notification. The first would have been
  // due at 30 seconds, so the empty list also proves that it was replaced.
  now += 59'999;
  world->Step();
  EXPECT_TRUE(shownTitles.empty());
  now += 1;
  // Several steps, so that a notification shown again in each frame would be noticed.
  world->Step(3);
  EXPECT_EQ(shownTitles, std::vector<std::string>{"Replaced"});
  EXPECT_TRUE(StandIn().Scheduled().empty());
  EXPECT_EQ(StandIn().Shown(), std::vector<int>{1});
  EXPECT_FALSE(LocalNotification::IsLaunchedFromNotification());  // it came while the game was open
}

// A delay past the clock's end waits for ever instead of wrapping round to a time long past.
TEST_F(NotificationsTest, DelayBeyondTheClockNeverFallsDue) {
  // Calls the bridge directly, because the delay here is already in milliseconds and is the
  // largest 64-bit value.
  Engine::NativeBridge::CallStatic(NotificationContract::Class, NotificationContract::SendNotification,
                                   {"4", "9223372036854775807", "Far", "Away", "0", "", "", "1", "0", "", ""});
  world->Step(2);
  EXPECT_TRUE(shownTitles.empty());
  ASSERT_EQ(ScheduledIds(), std::vector<int>{4});
  // Adding this delay to the clock would overflow, so the due time stops at the largest value.
  EXPECT_EQ(StandIn().Scheduled()[0].dueMs, std::numeric_limits<std::int64_t>::max());
}

TEST_F(NotificationsTest, ScheduleSurvivesTheGameClosingAndIsShownAtTheNextStart) {
  Send(2, 30, "Early", "daily");
  Send(3, 90, "Later");
  // 45 seconds on, "Early" with its 30 is overdue and "Later" with its 90 is still waiting.
  now += 45'000;
  StartGame();
  EXPECT_EQ(ScheduledIds(), std::vector<int>{3});
  EXPECT_EQ(shownTitles, std::vector<std::string>{"Early"});
  EXPECT_TRUE(LocalNotification::IsLaunchedFromNotification());
  EXPECT_EQ(LocalNotification::GetNotificationKey(), "daily");
  // The launch time is when the notification was due, not the moment 15 seconds later when the
  // game started.
  EXPECT_EQ(LocalNotification::GetLaunchNotificationTime(), kStart + 30'000);
  StartGame();  // the one already shown opens nothing the next time
  EXPECT_FALSE(LocalNotification::IsLaunchedFromNotification());
  EXPECT_EQ(ScheduledIds(), std::vector<int>{3});
}

TEST_F(NotificationsTest, NormalStartHasNoNotificationExtras) {
  EXPECT_FALSE(LocalNotification::IsLaunchedFromNotification());
  EXPECT_EQ(LocalNotification::GetNotificationKey(), "");
  EXPECT_EQ(LocalNotification::GetLaunchNotificationTime(), 0);
}

TEST_F(NotificationsTest, CancelTakesTheIdUnchangedAndCancelAllSparesNegativeIds) {
  // Scheduled under 8, the remainder of 40, which is why cancelling 40 below matches nothing.
  Send(40, 30);
  Send(-4, 30);
  Send(31, 30);
  LocalNotification::CancelNotification(40);  // not reduced: 8 stays
  EXPECT_EQ(ScheduledIds(), (std::vector<int>{8, -4, 31}));
  LocalNotification::CancelNotification(8);
  EXPECT_EQ(ScheduledIds(), (std::vector<int>{-4, 31}));
  LocalNotification::CancelAllNotifications();
  EXPECT_EQ(ScheduledIds(), std::vector<int>{-4});
  // A new start shows that the cancelling was saved and not just done in memory.
  StartGame();
  EXPECT_EQ(ScheduledIds(), std::vector<int>{-4});
}

TEST_F(NotificationsTest, ClearAllForgetsShownNotificationsButKeepsScheduledOnes) {
  Send(1, 1);
  Send(2, 100);
  // Exactly the delay of the first one: a notification is due when the clock reaches its time, not
  // after it.
  now += 1'000;
  world->Step();
  EXPECT_EQ(StandIn().Shown(), std::vector<int>{1});
  LocalNotification::ClearAllNotifications();
  EXPECT_TRUE(StandIn().Shown().empty());
  EXPECT_EQ(ScheduledIds(), std::vector<int>{2});
}

TEST_F(NotificationsTest, UnreadableListStartsEmptyWithAWarning) {
  // Ends the game first, so that the old world cannot write over the planted file.
  world.reset();
  // The unnamed stream is closed at the end of this statement, so the text is on disk before the
  // game starts.
  std::ofstream(data.path() / NotificationManagerStandIn::FileName) << "{\"scheduled\": [";
  StartGame();
  EXPECT_TRUE(StandIn().Scheduled().empty());
  EXPECT_TRUE(log.Contains("notifications.json"));
  // A list that could not be parsed may be replaced: a new notification is saved and found at the
  // next start.
  Send(5, 10);
  StartGame();
  EXPECT_EQ(ScheduledIds(), std::vector<int>{5});
}

TEST_F(NotificationsTest, AListThatCannotBeOpenedIsNeverWrittenOver) {
  Send(5, 10);
  world.reset();
  {
    // While this scope lasts, reading the list fails with EACCES, as for a file the user may not
    // open. Unlike a damaged list, this one may still hold good entries.
    Engine::ReadFaults::Scope refused(EACCES, NotificationManagerStandIn::FileName);
    StartGame();
    EXPECT_TRUE(StandIn().Scheduled().empty());
    // Tries to schedule while the list on disk is unknown; saving now would lose notification 5.
    Send(6, 10);
    EXPECT_TRUE(log.Contains("Permission denied"));
    // The game ends inside the scope, so a write on shutdown would be caught as well.
    world.reset();
  }
  StartGame();
  EXPECT_EQ(ScheduledIds(), std::vector<int>{5});
}

// Numbers out of their field's range (a due time of 1e30 ms, an id past int) were converted
// regardless (undefined behaviour): such an entry is skipped like one without its fields.
TEST_F(NotificationsTest, EntriesWithNumbersOutOfRangeAreSkipped) {
  world.reset();
  // Each of the first four entries has one bad number: a due time too large, an id above
  // 2147483647, a due time with a fraction, and an icon far below the range of int. The last entry
  // is sound and must not be lost with its neighbours.
  std::ofstream(data.path() / NotificationManagerStandIn::FileName) << R"({"scheduled": [
    {"id": 1, "due": 1e30, "title": "t", "message": "m"},
    {"id": 3000000000, "due": 1800000000000, "title": "t", "message": "m"},
    {"id": 2, "due": 1800000000000.5, "title": "t", "message": "m"},
    {"id": 3, "due": 1800000000000, "title": "t", "message": "m", "smallIcon": -1e20},
    {"id": 4, "due": 1800000000000, "title": "kept", "message": "m", "smallIcon": 2}]})";
  StartGame();
  EXPECT_EQ(ScheduledIds(), std::vector<int>{4});
  // One log line for each skipped entry.
  EXPECT_EQ(log.Count("was skipped"), 4);
}

// A title with bytes that are not UTF-8 made the list unwritable: it and every later one were
// lost at the next start.
TEST_F(NotificationsTest, TextThatIsNotUtf8IsKeptAcrossAStart) {
  // Sent through the bridge with bytes that are not valid UTF-8 in the title, the message and the
  // key.
  Engine::NativeBridge::CallStatic(NotificationContract::Class, NotificationContract::SendNotification,
                                   {"6", "60000", "Caf\xe9", "\x92", "0", "", "", "1", "0", "k\xff", ""});
  // A second, plain notification shows that one bad text does not keep later ones from being
  // saved.
  Send(7, 120, "Later");
  StartGame();
  ASSERT_EQ(ScheduledIds(), (std::vector<int>{6, 7}));
  // The stray byte comes back as EF BF BD, the UTF-8 form of the replacement character U+FFFD; the
  // letters before it are kept.
  EXPECT_EQ(StandIn().Scheduled()[0].title, "Caf\xef\xbf\xbd");
  EXPECT_FALSE(log.Contains("could not be saved"));
}

TEST_F(NotificationsTest, ExampleButtonsScheduleInThirtySecondsAndCancel) {
  auto* example = Engine::GameObject::Create("Example")->AddComponent<Kestrova::NotificatorExample>();
  example->NotifyIn1Minute();  // no big icon set: still scheduled
  ASSERT_EQ(StandIn().Scheduled().size(), 1u);
  // The due time is thirty seconds ahead, whatever the method's name suggests.
  EXPECT_EQ(StandIn().Scheduled()[0].dueMs, kStart + 30'000);
  EXPECT_EQ(StandIn().Scheduled()[0].smallIcon, 0);
  example->CancelNotification();
  EXPECT_TRUE(StandIn().Scheduled().empty());
}

// What reaches the native side, argument by argument.
TEST(LocalNotificationCall, SendsElevenArgumentsWithTheDelayInMillisecondsAndNoPictureByDefault) {
  Testing::TestWorld t;
  std::vector<Engine::NativeArgs> calls;
  Engine::NativeBridge::RegisterClass(NotificationContract::Class)
      .AddStaticVoid(NotificationContract::SendNotification, [&](const Engine::NativeArgs& a) { calls.push_back(a); });
  // Id 40 goes out as "8" and 30 seconds as "30000". The message "M" fills two places, and the
  // empty string between the icon and the second "M" is the missing picture.
  LocalNotification::SendNotification(40, 30, "T", "M", LocalNotification::AndroidSmallIcon::Chest, nullptr, "k", false,
                                      true);
  Engine::Texture2D icon(2, 2);
  LocalNotification::SendNotification(1, 1, "T", "M", LocalNotification::AndroidSmallIcon::Done, &icon);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], (Engine::NativeArgs{"8", "30000", "T", "M", "2", "", "M", "false", "true", "k",
                                          NotificationContract::MainActivityClass}));
  // rfind from position 0 finds a match only at the very start, so this is a test for a prefix.
  EXPECT_EQ(calls[1][5].rfind("iVBORw0KGgo", 0), 0u);  // Base64 of the PNG signature
}

}  // namespace
