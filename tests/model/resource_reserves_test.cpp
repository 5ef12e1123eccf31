/*
 * Checks amounts that are held back from display, and the notification for full energy.
 * EnergyReserve and ResourceReserve lower what is shown without touching the real amount, so that
 * a later spending can be matched by letting go of the reserve. The notification tests use the
 * energy generator that the fixture starts to predict when the energy fills up. The fixture gives
 * 10 energy of 20 and 50 gold, and 2 energy every 300 seconds.
 */
#include "model/resources/resource_reserves.h"

#include "core/time/date_time_utility.h"
#include "model/generators/energy_notification_controller.h"
#include "model/generators/generator_controller.h"
#include "model/model_tasks.h"
#include "model/resources/resource_data.h"
#include "model/resources/resources_data.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

class ResourceReservesTest : public ModelTest {
protected:
    ResourceReservesTest() {
        WriteContent("Defs/Generator.json", R"({"Period": 300, "Amount": 2, "MaxPauseDuration": 60})");
        WriteContent("Defs/Resources.json", R"({"Resources": [{"Type": "Energy", "StartAmount": 10, "Capacity": 20},
                                                             {"Type": "Gold", "StartAmount": 50}]})");
        // Restart comes after the definitions are written, and the generator task after Restart,
        // because it sets up the generator of the restarted model.
        Restart();
        New<InitGeneratorTask>()->Run();
        RunFrames();
    }

    static Ref<ResourceData> Energy() { return Resolve<ResourcesData>()->Energy(); }
    static Ref<EnergyReserve> Reserve() { return Resolve<EnergyReserve>(); }
};

TEST_F(ResourceReservesTest, TheEnergyBarShowsWhatIsNotReservedAndSpendingItChangesNothingShown) {
    const Ref<EnergyReserve> reserve = Reserve();
    EXPECT_EQ(reserve->DisplayAmount(), 10);

    reserve->SetReserved(reserve->Reserved() + 3);
    EXPECT_EQ(reserve->DisplayAmount(), 7);
    EXPECT_EQ(reserve->Amount(), 10);

    // The real amount falls to 7 and the reserve to 0, so 7 - 0 shows the same as 10 - 3 did
    // before.
    Energy()->Spend(3, {});
    reserve->SetReserved(reserve->Reserved() - 3);
    EXPECT_EQ(reserve->DisplayAmount(), 7);
    EXPECT_EQ(reserve->Reserved(), 0);

    // A gain shows at once, less what is held.
    reserve->SetReserved(2);
    Energy()->Add(4, false, {});
    // 7 + 4 - 2 = 9.
    EXPECT_EQ(reserve->DisplayAmount(), 9);
}

TEST_F(ResourceReservesTest, SettingTheSameReserveLeavesTheDisplayAlone) {
    const Ref<EnergyReserve> reserve = Reserve();
    reserve->SetReserved(4);
    // A display amount set by hand lasts until the reserve really changes. Setting 4 again leaves
    // the 1 in place, while 0 has the display worked out anew.
    reserve->SetDisplayAmount(1);
    reserve->SetReserved(4);
    EXPECT_EQ(reserve->DisplayAmount(), 1);
    reserve->SetReserved(0);
    EXPECT_EQ(reserve->DisplayAmount(), 10);
}

TEST_F(ResourceReservesTest, AResourceReserveGivesBackOnlyWhatItHolds) {
    const Ref<ResourceData> gold = Resolve<ResourcesData>()->Gold();
    const auto none = New<ResourceReserve>(gold, 0);
    EXPECT_EQ(gold->DisplayAmount(), 50);

    const auto reserve = New<ResourceReserve>(gold, 20);
    EXPECT_EQ(gold->DisplayAmount(), 30);
    reserve->Release(5);
    EXPECT_EQ(gold->DisplayAmount(), 35);
    // Only 15 of the 20 are still held, so releasing 100 gives back 15 and the display stops at
    // the real 50.
    reserve->Release(100);
    EXPECT_EQ(gold->DisplayAmount(), 50);
    EXPECT_EQ(reserve->Reserved(), 0);

    reserve->Reserve(10);
    reserve->Dispose();
    EXPECT_EQ(gold->DisplayAmount(), 50);
    // Dispose gives back what is held and leaves nothing, so a second call changes nothing. The
    // reserve can still be used afterwards, as below.
    reserve->Dispose();
    EXPECT_EQ(gold->DisplayAmount(), 50);

    // Reset forgets the amount once the resource itself has changed by it.
    reserve->Reserve(10);
    gold->Spend(10, {});
    reserve->Reset();
    // Nothing is held after Reset, so Dispose gives back nothing and the display agrees with the
    // real amount, 50 - 10 = 40.
    reserve->Dispose();
    EXPECT_EQ(gold->DisplayAmount(), 40);
}

TEST_F(ResourceReservesTest, TheEnergyRestoredNotificationComesWhenTheGeneratorFillsTheEnergy) {
    const Ref<EnergyNotificationController> controller = Resolve<EnergyNotificationController>();
    std::vector<NotificationData> list;
    controller->CollectNotificationData(list);
    // Stops the test here if the list is empty, since the next line refers to its first entry.
    // That reference must not be used once the list is cleared below.
    ASSERT_EQ(list.size(), 1u);
    const NotificationData& notification = list[0];
    EXPECT_EQ(notification.NotificationIdPrefsKey, "EnergyRestored/NotificationId");
    EXPECT_EQ(notification.ChannelId, "Events");
    EXPECT_EQ(notification.Priority, 50);
    EXPECT_EQ(notification.Limit, NotificationData::LimitStatus::Limit);
    EXPECT_TRUE(notification.WaitForNotificationAllowed);
    EXPECT_FALSE(notification.Title.empty());
    EXPECT_FALSE(notification.Text.empty());
    // Five periods of two fill the ten missing.
    EXPECT_EQ(notification.Time, DateTimeUtility::ConvertToDeviceTime(DateTime::FromUnixSeconds(Now() + 1500), Now()));

    // Neither exactly full nor above the capacity of 20 leaves anything to wait for.
    for (const int amount : {20, 25}) {
        Energy()->SetAmount(amount);
        list.clear();
        controller->CollectNotificationData(list);
        EXPECT_TRUE(list.empty()) << amount;
    }
}

TEST_F(ResourceReservesTest, NoNotificationForEnergyFullWithinTenSeconds) {
    Energy()->SetAmount(19);
    SkipSeconds(295);
    // One gain fills the missing 1 and is 300 - 295 = 5 seconds away. Asserting this first makes
    // sure that the list is empty because the time is short.
    ASSERT_LT(Resolve<GeneratorController>()->CalculateTimeTo(20), EnergyNotificationController::MinimalTimeBeforePush);
    std::vector<NotificationData> list;
    Resolve<EnergyNotificationController>()->CollectNotificationData(list);
    EXPECT_TRUE(list.empty());
}

} // namespace
} // namespace TansyBrook
