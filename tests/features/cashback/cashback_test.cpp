/*
 * Plays cashback periods through the running game: coupons are credited, the controller's step
 * shows them in the window, and milestones pay out until the last one or the clock ends the
 * period. Define must come first in a test that needs a period, since it writes the definition and
 * restarts the game with it. Shows last over many frames and wait for buttons, so the tests keep
 * their tasks, run the game until a window or flag changes, press a button and only then await the
 * end. The saved data, the window's properties and the sent events are checked between these
 * steps.
 */
#include "catalogue/rewards/picture_rewards.h"
#include "defs/cashback/cashback_def.h"
#include "defs/config_deserializer.h"
#include "defs/game_def.h"
#include "features/cashback/cashback_controller.h"
#include "features/cashback/cashback_widget.h"
#include "features/cashback/cashback_window.h"
#include "model/cashback/cashback_data.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/rewards_controller.h"
#include "notices/simple_notices.h"
#include "rewards/basic_reward_screen.h"
#include "support/main_screen_test.h"
#include "support/sent_events.h"

namespace TansyBrook {

namespace {

// The milestones stand in descending order on purpose, as a test checks that the loaded definition
// begins with the smaller one. Define fills in "{end}", and the text must hold it.
constexpr char TwoMilestones[] = R"({
    "Milestones": [
        {"CouponsAmount": 20, "Rewards": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 200}]},
        {"CouponsAmount": 10, "Rewards": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 100}]}],
    "Schedules": [
        {"$Type": "TimeTriggerEventScheduleDef", "StartDate": "01.01.2000 00:00:00", "EndDate": "{end}",
         "MinimalDurationHours": 6},
        {"$Type": "DurationEventScheduleDef", "DurationHours": 24}]})";

RestrictionList WhileActive() {
    return ConfigDeserializer::Deserialize<RestrictionList>(R"([{"$Type": "CashbackIsActiveRestrictionDef"}])");
}

class CashbackTest : public MainScreenTest {
protected:
    void Define(std::string json) {
        // A calendar window with five hours left, which is too little to start.
        const std::string end =
            Resolve<ITimeProvider>()->GetUtcDateTime().AddHours(5).ToString(TimeTriggerEventScheduleDef::DateFormat);
        // The 5 is the length of "{end}". The json is taken by value, so the shared constant stays
        // as it is.
        json.replace(json.find("{end}"), 5, end);
        // The file has to be in place before the restart, which is when the game reads it.
        WriteContent("Defs/Cashback.json", json);
        Restart();
    }

    // These look their object up on each call, so a test holds on to nothing from before a
    // restart.
    static Ref<CashbackController> Controller() { return Resolve<CashbackController>(); }
    static Ref<CashbackData> Data() { return Resolve<CashbackData>(); }
    static Ref<ResourceData> Coupons() { return Resolve<ResourcesData>()->CashbackCoupons(); }
    static Ref<CashbackWindow> Window() { return Resolve<WindowManager>()->GetWindow<CashbackWindow>(); }

    /// As a pack does: the coupons count only while a period runs. Then the main screen's step shows them.
    void Credit(int coupons) {
        const auto reward = New<ResourceRewardDef>(ResourceType::CashbackCoupons, coupons);
        reward->Restrictions = WhileActive();
        // The restriction is tested here, before Apply, so outside a period the reward is dropped
        // and the coupons stay as they were.
        if (RestrictionDefUtils::IsPasses(reward->Restrictions))
            Resolve<RewardsController>()->Apply(reward, {"Purchase", "Test"});
        // The task is kept and not awaited: a show ends only after the test has closed its
        // windows, so waiting here would never finish.
        _progress = Controller()->TryProgress();
    }

    void UntilShown() {
        RunUntil([] { return Window() && Window()->State() == VisibilityState::Visible; });
    }

    void ClaimRewardScreen() {
        // The screen appears some frames after the milestone is reached and takes some more to go.
        // Waiting at both ends keeps the next step from meeting the old screen.
        RunUntil([] { return Resolve<WindowManager>()->GetWindow<BasicRewardScreen>() != nullptr; });
        const auto screen = Resolve<WindowManager>()->GetWindow<BasicRewardScreen>();
        RunSeconds(1);
        screen->ClaimRewards();
        RunUntil([] { return !Resolve<WindowManager>()->GetWindow<BasicRewardScreen>(); });
    }

    Task<> _progress;
};

TEST_F(CashbackTest, APeriodPaysEachMilestoneOnceAndEndsAtTheLast) {
    Define(TwoMilestones);
    Credit(5);
    EXPECT_EQ(Coupons()->Amount(), 0) << "no coupons outside a period";

    // The start lasts as long as its window is open, so it is awaited only after the close button.
    const Task<> start = Controller()->TryStart();
    UntilShown();
    EXPECT_TRUE(Data()->IsActive());
    // A full day from now shows that the second schedule was chosen, the first being too close to
    // its end.
    EXPECT_EQ(Data()->EndTimeUtc(), Resolve<ITimeProvider>()->GetUtcTime() + 24 * 3600);
    EXPECT_EQ(Data()->Def()->Milestones.front()->CouponsAmount.Get(), 10);
    EXPECT_THAT(TakeSentEvents(),
                testing::Contains(testing::HasSubstr("Action action_name=Cashback status=StartAction")));
    Window()->OnCloseButtonClick();
    Await(start);
    EXPECT_FALSE(Window());

    // Eight coupons fill most of the first part of the bar. A save meanwhile keeps the count from before.
    Credit(8);
    UntilShown();
    RunUntil([] { return Window()->CurrentCouponsProperty->GetValue() > 0; });
    // The window is already counting up while the data still holds the old number. The 8 is stored
    // by the time the show is over, as checked after closing.
    EXPECT_EQ(Data()->Save().CouponsProcessed, 0);
    // Clicks are blocked while the bar moves, so the end of the block means that the final values
    // are in place.
    RunUntil([] { return !Window()->BlockClicksProperty->GetValue(); });
    EXPECT_EQ(Window()->CurrentCouponsProperty->GetValue(), 8);
    // The first part of the bar runs from 0 to 10, so 8 coupons fill 0.8 of it.
    EXPECT_FLOAT_EQ(Window()->ProgressItems->At(0)->ProgressProperty->GetValue(), 0.8f);
    Window()->OnCloseButtonClick();
    RunUntil([] { return !Controller()->IsShowingWindow(); });
    EXPECT_EQ(Data()->CouponsProcessed(), 8);

    // Seven more reach the first milestone: it is paid, and the window opens again for the rest.
    const int gold = Gold()->Amount();
    Credit(7);
    UntilShown();
    ClaimRewardScreen();
    EXPECT_EQ(Gold()->Amount(), gold + 100);
    EXPECT_EQ(Data()->RewardedTypes, std::vector{CashbackRewardedType::Gold});
    UntilShown();
    RunUntil([] { return !Window()->BlockClicksProperty->GetValue(); });
    EXPECT_TRUE(Window()->Milestones->At(0)->IsCompleted);
    EXPECT_TRUE(Window()->Milestones->At(1)->IsCurrent);
    // The second part runs from 10 to 20, so 15 coupons fill (15 - 10) / (20 - 10) = 0.5.
    EXPECT_FLOAT_EQ(Window()->ProgressItems->At(1)->ProgressProperty->GetValue(), 0.5f);
    // Gone without a button, the show pays nothing again.
    Window()->Destroy();
    // A window destroyed from outside must still end the show, with all 15 coupons counted as
    // processed.
    RunUntil([] { return !Window() && !Controller()->IsShowingWindow(); });
    EXPECT_EQ(Gold()->Amount(), gold + 100);
    EXPECT_EQ(Data()->CouponsProcessed(), 15);

    // Coupons stop at the last milestone, which pays and ends the period.
    Credit(10);
    // 15 and 10 would make 25, but the count is held at 20. It has to be read now, because the end
    // of the period sets it to zero.
    EXPECT_EQ(Coupons()->Amount(), 20);
    UntilShown();
    ClaimRewardScreen();
    RunUntil([] { return !Controller()->IsShowingWindow(); });
    // Counted from before the first payment: 100 for the first milestone and 200 for the second.
    EXPECT_EQ(Gold()->Amount(), gold + 300);
    EXPECT_FALSE(Data()->IsActive());
    EXPECT_EQ(Data()->CompletedCount, 1);
    EXPECT_EQ(Coupons()->Amount(), 0);
    EXPECT_TRUE(Data()->RewardedTypes.empty());
    EXPECT_THAT(TakeSentEvents(),
                testing::Contains(testing::HasSubstr("Action action_name=Cashback status=EndAction")));
}

TEST_F(CashbackTest, ASavedPeriodIsPaddedChecked_AndEndsWhenItsTimeIsUp) {
    Define(TwoMilestones);
    const int now = Resolve<ITimeProvider>()->GetUtcTime();
    // The restored period has 10 coupons processed but no record of what was paid for them.
    Data()->Restore({.IsActive = true, .EndTimeUtc = now + 100, .CouponsProcessed = 10});
    Coupons()->SetAmount(5);
    // Fewer coupons than were processed is an impossible state. The step throws and leaves the
    // processed count alone.
    EXPECT_THAT([&] { Await(Controller()->TryProgress()); },
                testing::ThrowsMessage<std::runtime_error>(
                    "Wrong state in data: cashback coupons were processed more [10] than should be [5]"));
    EXPECT_EQ(Data()->CouponsProcessed(), 10);

    Coupons()->SetAmount(10);
    Await(Controller()->TryProgress());
    // Ten coupons have passed one milestone, so the record is filled up with one Unknown entry.
    // Nothing is new, and no window opens.
    EXPECT_EQ(Data()->RewardedTypes, std::vector{CashbackRewardedType::Unknown});
    EXPECT_TRUE(Data()->IsActive());
    EXPECT_FALSE(Window());

    // The period ends at now + 100, so 101 seconds more put the clock past it. The shift is added
    // to the present one, which may not be zero.
    Resolve<ITimeProvider>()->SetTimeShift(Resolve<ITimeProvider>()->TimeShift() + 101);
    Await(Controller()->TryProgress());
    EXPECT_FALSE(Data()->IsActive());
    // Running out of time counts as a completed period too, though the last milestone was not
    // reached.
    EXPECT_EQ(Data()->CompletedCount, 1);
    EXPECT_FALSE(Window());
}

TEST_F(CashbackTest, TheWidgetFollowsThePeriodAndOpensTheWindowOnce) {
    Define(TwoMilestones);
    Ref<CashbackWidget> widget;
    // The list holds widgets of the base type; the cast gives null for the others, and the first
    // match is kept.
    for (const Ref<WidgetBase>& each : Main()->LeftWidgets->Items())
        widget = widget ? widget : each.As<CashbackWidget>();
    ASSERT_TRUE(widget);
    EXPECT_FALSE(widget->IsEnabledProperty->GetValue());
    Controller()->ForceStart();
    UntilShown();
    EXPECT_TRUE(widget->IsEnabledProperty->GetValue());
    EXPECT_EQ(widget->EndTimeProperty->GetValue(), Data()->EndTimeUtc());
    Window()->OnCloseButtonClick();
    RunUntil([] { return !Controller()->IsShowingWindow(); });

    // With nothing new it shows once; a second press while it is open opens no other.
    const Task<> shown = widget->OnClick();
    UntilShown();
    // The second press has to finish while the window of the first is still open; if it waited for
    // that window, this line would never return.
    Await(widget->OnClick());
    Window()->OnCloseButtonClick();
    Await(shown);
    EXPECT_FALSE(Window());

    // The widget is switched off within this call, with no frame run in between.
    Controller()->ForceEnd();
    EXPECT_FALSE(widget->IsEnabledProperty->GetValue());
}

TEST_F(CashbackTest, WithoutAStoreTheBankButtonSaysSoAndTheWindowStaysClosedWithNothingNew) {
    Define(TwoMilestones);
    Controller()->ForceStart();
    UntilShown();
    Window()->OnBankButtonClick();
    // With no store to open, the button leads to a notice that carries this feature's error code.
    RunUntil([] { return Resolve<WindowManager>()->GetWindow<NoInternetWindow>() != nullptr; });
    const Ref<NoInternetWindow> notice = Resolve<WindowManager>()->GetWindow<NoInternetWindow>();
    EXPECT_EQ(notice->ErrorCode, "CSB");
    notice->OnOkButtonClick();
    // Dismissing the notice ends the show. There are no new coupons, so the window does not come
    // back, and the period runs on.
    RunUntil([] { return !Controller()->IsShowingWindow(); });
    EXPECT_FALSE(Window());
    EXPECT_TRUE(Data()->IsActive());
}

TEST_F(CashbackTest, AMilestoneShowsWhatItWillGiveOrWhatItGave) {
    // The order of the rewards matters: the restricted pictures come first and the gold second, so
    // the amount tells which of the two was picked.
    const auto milestone = New<CashbackMilestoneDef>();
    milestone->CouponsAmount = 30;
    const auto pictures = New<LevelsCountRewardDef>();
    pictures->Count = 2;
    pictures->Restrictions = WhileActive();
    milestone->Rewards = {pictures, New<ResourceRewardDef>(ResourceType::Gold, 300),
                          New<ResourceRewardDef>(ResourceType::PixelBucks, 5)};
    using State = CashbackMilestoneItem::State;
    struct Case {
        State State;
        CashbackRewardedType Rewarded;
        int Amount;
        bool IsGold;
    };
    // No period runs, so the pictures do not count until they have been given.
    for (const Case& test : {Case{State::Current, CashbackRewardedType::Unknown, 300, true},
                             {State::Completed, CashbackRewardedType::Pictures, 2, false},
                             {State::Completed, CashbackRewardedType::Unknown, 2, false},
                             {State::Completed, CashbackRewardedType::Gold, 300, true}}) {
        // A current milestone shows the first reward that counts now, which is the gold. A
        // completed one shows the kind that was given, and with Unknown it falls back to the first
        // in the list, restricted or not.
        const auto item = New<CashbackMilestoneItem>(milestone, test.State, test.Rewarded);
        EXPECT_EQ(item->Amount, test.Amount);
        EXPECT_EQ(item->IsGold, test.IsGold);
        // The third reward has an amount of its own and is shown in each state.
        EXPECT_EQ(item->PBAmount, 5);
        EXPECT_EQ(item->IsCompleted, test.State == State::Completed);
        EXPECT_EQ(item->CouponsAmount, 30);
    }
    // The cast makes a value outside the enum, which the constructor must refuse, naming the
    // number.
    EXPECT_THAT([] { New<CashbackProgressItem>(static_cast<CashbackProgressItem::State>(7), 0, 0.0f); },
                testing::ThrowsMessage<std::invalid_argument>("CashbackProgressItem Unknown State [7]"));
}

} // namespace

} // namespace TansyBrook
