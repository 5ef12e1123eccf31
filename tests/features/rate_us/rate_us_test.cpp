/*
 * Covers the request to rate the game: what is remembered of the last request, the restrictions
 * that read it, the window that writes it and the step that decides whether to show the window.
 * Opening the window counts as a request, and its buttons then record the answer. That record
 * decides whether the next request may come. Most tests set the record by hand or with small
 * definitions, and the last one plays through the game's own rules with a moving clock.
 */
#include <climits>

#include "catalogue/collections/levels_collection_data.h"
#include "defs/game_def.h"
#include "defs/rate_us/rate_us_def.h"
#include "features/rate_us/rate_us_steps.h"
#include "features/rate_us/rate_us_window.h"
#include "model/quests/quests_data.h"
#include "model/rate_us/rate_us_data.h"
#include "persistence/game_state_controller.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/types/serializer.h"
#include "support/model_test.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

class RateUsTest : public ModelTest {
protected:
    static Ref<RateUsData> Data() { return Resolve<RateUsData>(); }
    /// Whether a definition of that one restriction passes now.
    static bool Passes(std::string_view restriction) {
        // The restriction goes through the same JSON reading as real definitions, so the type name
        // and the default values of left-out fields are tested too.
        const auto def = FromJson<Ref<RateUsDef>>(
            Json::Parse(std::string(R"({"Restriction": [)") + std::string(restriction) + "]}"));
        return RestrictionDefUtils::IsPasses(def->Restriction);
    }
    // The request is recorded while the window opens, so a caller finds the count already raised.
    Ref<RateUsWindow> Open() {
        const auto window = Resolve<IWindowsService>()->GetScreen<RateUsWindow>();
        window->Activate();
        RunFrames(2);
        return window;
    }
};

TEST_F(RateUsTest, ANeverAskedPlayerIsSavedAsTheSmallestTimeAndPassesAnyDays) {
    // With no request yet the time is so far back that it does not fit the saved integer, and it
    // is held at the smallest value. Any number of days then counts as passed.
    const RateUsSave save = Data()->Save();
    EXPECT_EQ(save.RequestsCount, 0);
    EXPECT_EQ(save.LastRequestUnixTime, INT_MIN);
    EXPECT_FALSE(save.LastCompletedQuest.has_value());
    EXPECT_TRUE(Passes(R"({"$Type": "RateUsDaysPassedRestrictionDef", "Days": 3650})"));

    SaveAndRestart();
    // INT_MIN seconds is 2147483648 seconds before 1970, which is this moment in 1901.
    EXPECT_EQ(Data()->LastRequestTime, DateTime(1901, 12, 13, 20, 45, 52)) << "the saturated time reads back";
    EXPECT_TRUE(Passes(R"({"$Type": "RateUsDaysPassedRestrictionDef", "Days": 3})"));
}

TEST_F(RateUsTest, RestrictionsReadTheLastRequest) {
    Data()->HandleWindowRequested(Resolve<ITimeProvider>()->GetUtcDateTime(), std::nullopt);
    const auto days = [](int days) {
        return Passes(R"({"$Type": "RateUsDaysPassedRestrictionDef", "Days": )" + std::to_string(days) + "}");
    };
    // One second short of three days is two whole days, so a limit of 3 is not met yet.
    SkipSeconds(3 * 86400 - 1);
    EXPECT_FALSE(days(3)) << "whole days only";
    SkipSeconds(1);
    EXPECT_TRUE(days(3));
    // The last request now lies two days ahead, which gives -2 days passed, less than 1.
    Data()->LastRequestTime = Resolve<ITimeProvider>()->GetUtcDateTime().AddDays(2);
    EXPECT_FALSE(days(1)) << "a clock set back gives negative days";

    const std::string_view quest = R"({"$Type": "RateUsLastQuestNotEqualRestrictionDef", "QuestId": "Arrival"})";
    // Without a QuestId the restriction compares with "no quest". It therefore fails after a
    // request made before any quest was completed, and passes once one is recorded.
    const std::string_view noQuest = R"({"$Type": "RateUsLastQuestNotEqualRestrictionDef"})";
    EXPECT_TRUE(Passes(quest)) << "no quest at the last request";
    EXPECT_FALSE(Passes(noQuest));
    Data()->LastCompletedQuest = "Arrival";
    EXPECT_FALSE(Passes(quest));
    EXPECT_TRUE(Passes(noQuest));

    // The request above stored the running version, so nothing has changed until an older one is
    // put in its place.
    EXPECT_FALSE(Passes(R"({"$Type": "RateUsVersionChangedRestrictionDef"})"));
    Data()->LastRequestAppVersion = "0.9.0";
    EXPECT_TRUE(Passes(R"({"$Type": "RateUsVersionChangedRestrictionDef"})"));

    // One request has been made. Trying each comparison at 1 and at a neighbour shows which of
    // them include equality: 1 is not less than 1 and not greater than 1, but it is greater or
    // equal.
    for (const auto& [type, count, passes] : {std::tuple("RateUsRequestsCountLessThanRestrictionDef", 1, false),
                                              {"RateUsRequestsCountLessThanRestrictionDef", 2, true},
                                              {"RateUsRequestsCountGreaterThanRestrictionDef", 1, false},
                                              {"RateUsRequestsCountGreaterThanRestrictionDef", 0, true},
                                              {"RateUsRequestsCountGreaterOrEqualsThanRestrictionDef", 1, true},
                                              {"RateUsRequestsCountGreaterOrEqualsThanRestrictionDef", 2, false}})
        EXPECT_EQ(Passes(std::string(R"({"$Type": ")") + type + R"(", "Count": )" + std::to_string(count) + "}"),
                  passes)
            << type << " " << count;
}

TEST_F(RateUsTest, TheWindowCountsARequestWhateverThePlayerPresses) {
    Resolve<QuestsData>()->CompletedQuests.Add("Arrival");
    // Marks the game as rated first, so that the check after opening can show the mark being
    // cleared.
    Data()->HandleAppRated();
    Ref<RateUsWindow> window = Open();
    EXPECT_EQ(Data()->RequestsCount, 1);
    EXPECT_FALSE(Data()->IsRated) << "a request starts afresh";
    EXPECT_EQ(Data()->LastCompletedQuest, "Arrival");
    EXPECT_EQ(Data()->LastRequestTime.ToUnixSeconds(), Now());

    window->OnNotNowButtonClick();
    RunFrames(2);
    EXPECT_TRUE(window->IsDestroyed());
    // The reference is let go before the restart, so that no window of the old run is held into
    // the new one.
    window = nullptr;
    SaveAndRestart();
    EXPECT_EQ(Data()->RequestsCount, 1) << "closing saved the request";
    EXPECT_FALSE(Data()->IsRated);
}

TEST_F(RateUsTest, AFailedReviewStillCountsAsRated) {
    // The provider is read from the configuration at the start, so it has to be set before the
    // restart.
    Options.Config.Set("Reviews", Json::Parse(R"({"MockProvider": true, "FailRequests": true})"));
    Restart();
    Ref<RateUsWindow> window = Open();
    Await(window->OnRateButtonClick());
    // The press itself is what counts. A failed review must not lead to the player being asked
    // again.
    EXPECT_TRUE(Data()->IsRated);
    EXPECT_TRUE(window->IsDestroyed());
    window = nullptr;
    EXPECT_TRUE(Passes(R"({"$Type": "RateUsSupportNotRequestedRestrictionDef"})"));
    EXPECT_FALSE(Passes(R"({"$Type": "RateUsNotRatedRestrictionDef"})"));
    SaveAndRestart();
    EXPECT_TRUE(Data()->IsRated);
}

TEST_F(RateUsTest, TheSupportChoiceIsSavedBeforeTheContactFormOpens) {
    Ref<RateUsWindow> window = Open();
    Task<> support = window->OnSupportButtonClick();
    RunFrames(3);
    EXPECT_TRUE(window->IsDestroyed());
    EXPECT_FALSE(support.IsCompleted()) << "the contact form is on";
    window = nullptr;
    // The task is still waiting for the contact form, so it is dropped before the restart ends the
    // run it belongs to.
    support = {};
    SaveAndRestart();
    EXPECT_TRUE(Data()->IsSupportRequested);
    EXPECT_FALSE(Data()->IsRated);
}

TEST_F(RateUsTest, TheStepShowsTheWindowOnlyWhileTheDefinitionsPass) {
    WriteContent("Defs/RateUs.json", R"({"Restriction": [{"$Type": "RateUsRequestsCountLessThanRestrictionDef",
        "Count": 1}]})");
    Restart();
    // The step does not end until the window is closed, so it is held here and awaited after the
    // press. Awaiting it at once would never return.
    const Task<> first = New<TryDisplayRateUsWindowTask>()->RunAsync({}, {});
    RunFrames(2);
    Ref<RateUsWindow> window;
    ASSERT_TRUE(Resolve<WindowManager>()->TryGetWindow(window));
    window->OnNotNowButtonClick();
    Await(first);
    // The first request raised the count to 1, and 1 is not less than 1, so the step ends by
    // itself with no window.
    Await(New<TryDisplayRateUsWindowTask>()->RunAsync({}, {}));
    EXPECT_FALSE(Resolve<WindowManager>()->TryGetWindow(window)) << "asked once";
}

// The game's own definitions: after six pictures, three whole days after the last ask, three asks at most, and never
// again once rated.
TEST_F(RateUsTest, TheGameAsksAfterSixPicturesThreeDaysApartAndThreeTimesAtMost) {
    // Runs the step once and tells whether it asked. A window that opened has to be answered, by
    // rating or by "not now", or the step would not finish.
    const auto asks = [this](bool rate = false) {
        const Task<> step = New<TryDisplayRateUsWindowTask>()->RunAsync({}, {});
        RunFrames(2);
        Ref<RateUsWindow> window;
        if (!Resolve<WindowManager>()->TryGetWindow(window))
            return Await(step), false;
        if (rate)
            Await(window->OnRateButtonClick());
        else
            window->OnNotNowButtonClick();
        Await(step);
        return true;
    };
    Options.Config.Set("Reviews", Json::Parse(R"({"MockProvider": true})"));
    Restart();
    // The count is set directly, which spares the test from painting. The limit lies between 5 and
    // 6.
    Resolve<LevelsCollectionData>()->Stats.Completed = 5;
    EXPECT_FALSE(asks()) << "five pictures";
    Resolve<LevelsCollectionData>()->Stats.Completed = 6;
    EXPECT_TRUE(asks()) << "the sixth";
    EXPECT_FALSE(asks()) << "at once again";
    SkipSeconds(3 * 86400 - 1);
    EXPECT_FALSE(asks()) << "a second short of three days";
    SkipSeconds(1);
    EXPECT_TRUE(asks());
    SaveAndRestart();
    // The count of pictures is the albums', which this test does not paint.
    Resolve<LevelsCollectionData>()->Stats.Completed = 6;
    SkipSeconds(3 * 86400 - 1);
    EXPECT_FALSE(asks()) << "the spacing outlasts a restart";
    SkipSeconds(1);
    EXPECT_TRUE(asks());
    // Thirty days rule out the spacing as the reason, so the refusal comes from the count of
    // three.
    SkipSeconds(30 * 86400);
    EXPECT_FALSE(asks()) << "three asks at most";
    EXPECT_EQ(Data()->RequestsCount, 3);

    // The reset clears the count and the last time. After the rating just one request is on record
    // and thirty days have passed, so the rating alone can stop the next one.
    Data()->Reset();
    EXPECT_TRUE(asks(true));
    SkipSeconds(30 * 86400);
    EXPECT_FALSE(asks()) << "never again once rated";
}

} // namespace
} // namespace TansyBrook
