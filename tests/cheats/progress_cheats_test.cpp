#include "core/time/time_provider.h"
#include "features/happy_hours/happy_hours_cheats.h"
#include "level/gameplay_energy/gameplay_energy_cheats.h"
#include "model/happy_hours/happy_hours_data.h"
#include "persistence/game_state_controller.h"
#include "standins/notifications/notification_center.h"
#include "support/main_screen_test.h"

namespace TansyBrook {
namespace {

constexpr char OneRun[] = R"([{"Id": "First", "Duration": 3600}])";

class ProgressCheats : public MainScreenTest {
protected:
    // The content has to be written before the restart, since the restarted game is the one that
    // reads it. Saving is switched on last, on the controller of the new game.
    void Start() {
        WriteContent("Defs/HappyHours.json", OneRun);
        Restart();
        Resolve<IGameStateController>()->SetEnabled(true);
    }
    // Advancing the device clock alone would leave the time provider behind, so it is synced to
    // the same second, and the frames then let the game tick on the new time.
    void Wait(int seconds) {
        DeviceClock().Advance(seconds);
        Resolve<ITimeProvider>()->SyncTime(static_cast<int>(DeviceClock().UnixSeconds()));
        RunFrames(2);
    }
    template <class T, class... Args>
    static Ref<T> Make(Args... args) {
        return RootContainer().Create<T>(std::move(args)...);
    }
};

// The border lies between 0 and 1: zero and negative times name the finish, while 1 already names
// a time. Long times stay in seconds, so 14460 is not split into hours.
TEST_F(ProgressCheats, TheHappyHoursTimeNamesFinishBelowOneSecond) {
    for (const auto& [seconds, name] :
         std::initializer_list<std::pair<int, const char*>>{{-5, "Finish Happy Hours"},
                                                            {0, "Finish Happy Hours"},
                                                            {1, "Set Happy Hours time to 1s"},
                                                            {14460, "Set Happy Hours time to 14460s"}})
        EXPECT_EQ(Make<SetHappyHoursRemainingTimeCheat>(seconds)->Name(), name) << seconds;
}

TEST_F(ProgressCheats, FinishingHappyHoursEndsThemAtTheNextTickAndClearingLetsThemStartAgain) {
    Start();
    const Ref<HappyHoursData> data = Resolve<HappyHoursData>();
    // With nothing going, it only closes the menu.
    Make<SetHappyHoursRemainingTimeCheat>(0)->Execute();
    EXPECT_FALSE(data->IsActive());

    Make<StartHappyHoursCheat>()->Execute();
    ASSERT_TRUE(data->IsActive());
    Make<SetHappyHoursRemainingTimeCheat>(0)->Execute();
    // Setting the remaining time to 0 does not end the run by itself; the tick after this second
    // does, and it also records First as completed.
    Wait(1);
    EXPECT_FALSE(data->IsActive());
    EXPECT_TRUE(data->CompletedHappyHours().contains("First"));

    Make<StartHappyHoursCheat>()->Execute();
    EXPECT_FALSE(data->IsActive()) << "an ended run does not start again by itself";
    Make<ClearHappyHoursCheat>()->Execute();
    EXPECT_TRUE(data->CompletedHappyHours().empty());
    Make<StartHappyHoursCheat>()->Execute();
    EXPECT_TRUE(data->IsActive());
    // A running one is cleared too.
    Make<ClearHappyHoursCheat>()->Execute();
    EXPECT_FALSE(data->IsActive());
    EXPECT_TRUE(data->CompletedHappyHours().empty());
}

// Gifts runs twice and gets 0 and 1. Leagues then starts at 0 again, where a count shared by both
// cheats would have given it 2.
TEST_F(ProgressCheats, EachTestNotificationButtonNumbersItsOwnFromZero) {
    Start();
    const Ref<AddNotificationCheat> gifts = Make<AddNotificationCheat>(10, std::string("Gifts"));
    gifts->Execute();
    gifts->Execute();
    Make<AddNotificationCheat>(10, std::string("Leagues"))->Execute();
    const std::vector<DeviceNotification>& tray = Resolve<NotificationCenter>()->Scheduled();
    ASSERT_EQ(tray.size(), 3u);
    EXPECT_EQ(tray[0].Channel, "Gifts");
    EXPECT_EQ(tray[0].Title, "Title: 0");
    EXPECT_EQ(tray[1].Text, "Text: 1");
    EXPECT_EQ(tray[2].Channel, "Leagues");
    EXPECT_EQ(tray[2].Title, "Title: 0");
}

} // namespace
} // namespace TansyBrook
