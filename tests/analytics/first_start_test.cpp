/*
 * Plays scripted sessions of the whole game and compares the events they leave in the journal with
 * an exact, ordered list. Play() runs a script on the test's own data folder, Events() reads the
 * logged calls back, and Lines() shortens each to one line of text for Like() and Step() to match.
 * The folder is kept between calls of Play(), so a second script continues the same saved game and
 * adds to the same journal. That is how the tests show that no funnel step is reported twice.
 */
#include <ranges>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "runtime/data/files.h"
#include "runtime/text/text.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace TansyBrook {
namespace {

using testing::ElementsAreArray;
using testing::MatchesRegex;

// Order counts here, since the keys of a SessionEnd are compared with this list one by one. A base
// parameter missing from it would also appear in Lines() as a parameter of the event itself and
// break the patterns there. The pieces join into one string, so each but the last must end in a
// space.
const std::vector<std::string> BaseKeys = Split(
    "event_id is_tutor is_meta current_level_name current_level_size current_level_is_saved current_level_saved_times "
    "last_level_name levels_completed balance_saved_pictures balance_locked_pictures balance_pictures device_name "
    "device_os_name device_os_version device_gpu device_cpu device_storage_available device_total_ram "
    "device_total_gpu_ram device_memory_total_allocated device_memory_total_reserved device_memory_mono_used "
    "device_memory_mono_heap app_version_install quests_completed_meta_main last_quest_meta_main last_adventure "
    "quests_completed_adventure last_quest_adventure balance_gold balance_star balance_pixel_bucks balance_brush "
    "balance_magnifier balance_energy balance_dynamite session_time session_id total_playtime in_game_time "
    "ad_views_rewarded ad_views_interstitial ad_paid_views_rewarded ad_paid_views_interstitial is_payer "
    "is_active_subscriber ab_group cspid "
    "dynamic_config_balance abuse_system_triggered_total",
    ' ');

/// What the whole game leaves in the product analytics' journal.
class FirstStartAnalyticsTest : public testing::Test {
protected:
    void Play(const std::string& script) const { PlayScript(script, GameOptions{.DataFolder = _data.Path()}); }

    std::vector<Json> Events() const {
        std::vector<Json> events;
        const std::string journal = ReadFile(_data.Path() / "Analytics/events.jsonl");
        // The journal is read afresh at each call, so the result covers every session played so
        // far, not just the latest.
        for (const std::string& line : Split(journal, '\n', SplitOptions::RemoveEmpty)) {
            if (Json call = Json::Parse(line); call.At("Call").AsText() == "LogEvent")
                events.push_back(std::move(call));
        }
        return events;
    }

    /// An event a line, the steps of start-up apart, with "*" for each run of base parameters.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Json& event : Events()) {
            std::string line = event.At("Name").AsText();
            if (line == "InitializationDetail")
                continue;
            // Own parameters keep their order and their place among the base ones. An install step
            // becomes "Funnel funnel_id=onboarding index=1000 step_id=install context=null *",
            // while a quest's own parameters follow the star, because its base ones come first.
            for (const auto& [key, value] : event.At("Parameters").AsObject()) {
                if (std::ranges::count(BaseKeys, key) == 0)
                    line += " " + key + "=" + value.AsText();
                else if (!line.ends_with('*'))
                    line += " *";
            }
            lines.push_back(line);
        }
        return lines;
    }

    /// The parameters of the latest such event.
    Json Last(std::string_view name) const {
        Json parameters;
        // Later matches replace earlier ones, so after two sessions this gives the second one's
        // event. With no match the result is an empty Json.
        for (const Json& event : Events())
            parameters = event.At("Name").AsText() == name ? event.At("Parameters") : parameters;
        return parameters;
    }

    std::vector<std::string> FunnelSteps() const {
        std::vector<std::string> steps = Lines();
        std::erase_if(steps, [](const std::string& line) { return !line.starts_with("Funnel"); });
        return steps;
    }

private:
    const TempFolder _data;
};

/// Here "*" stands for itself and "#" for any number.
testing::Matcher<std::string> Like(const std::string& line) {
    // The whole line must match, not a part of it. The rest of the pattern remains a regular
    // expression: "duration=# *" turns into "duration=[0-9.]+ \*", and "(* )?" allows a run of
    // base parameters that may be absent.
    return MatchesRegex(Replace(Replace(line, "*", "\\*"), "#", "[0-9.]+"));
}

// The index is the step's number with three zeros after it, so 5 gives 5000. Passing a rest
// replaces "context=null" instead of adding to it, and the closing star demands base parameters
// after it.
testing::Matcher<std::string> Step(int thousands, const std::string& id, const std::string& rest = "context=null") {
    return Like(fmt::format("Funnel funnel_id=onboarding index={}000 step_id={} {} *", thousands, id, rest));
}

TEST_F(FirstStartAnalyticsTest, ReportsTheWayToAFinishedPictureAndNoFunnelStepTwice) {
    Play("include first_picture.drive");
    // Shared by the patterns of LevelStart and LevelEnd, so both must report the same perks and
    // canvas for the one picture.
    const std::string perks = "is_premium=False is_wheel_used=0 wheel_reward=Unknown ";
    const std::string canvas = "picture_size=S picture_canvas=24 offer_id=null product_id=null album_id=Starter";
    // Both the order and the number of events are fixed. A new event anywhere on this way needs
    // its line here, unless it is one of the start-up details that Lines() leaves out.
    EXPECT_THAT(
        Lines(),
        ElementsAreArray({
            Like("SessionStart trigger=launch *"),
            Step(1, "install"),
            Step(2, "launchscreen_loading_start"),
            Step(3, "launchscreen_loading_end"),
            Step(4, "bundles_loading_start"),
            Step(5, "bundles_loading_end", "context=null duration=#"),
            Step(6, "tos_window_show"),
            Step(7, "tos_window_accept"),
            Step(8, "world_loading_start"),
            Step(9, "world_loading_end"),
            // The first adventure's event runs once, from the first start.
            Like("OfferActive offer_id=AdventureEvent_1 product_id=null status=on *"),
            Step(10, "button_playgame_press"),
            Like("GameplayRegimeChanged regime=Meta change=Started *"),
            // The prologue's first quest starts as the cottage is first shown.
            Like("QuestStatus * quest_id=00_001_Arrival status=Started mode=meta"),
            // The start window's step brings the required ones before it along.
            Step(11, "cutscene_near_mansion_start"),
            Step(12, "cutscene_near_mansion_end"),
            Step(13, "cutscene_character_greetings_start"),
            Step(14, "cutscene_character_greetings_end"),
            Step(15, "tutorial_brush_button_start"),
            Step(16, "tutorial_brush_button_end"),
            Step(17, "tutorial_picture_window_start", "context=toadstool"),
            Step(18, "tutorial_picture_window_end", "context=toadstool"),
            Like("GameplayRegimeChanged regime=Meta change=Ended *"),
            Like("GameplayRegimeChanged regime=Core change=Started *"),
            Like("UIRocketTutor status=active *"),
            Like("LevelStart * level_id=1 (* )?pixels_at_picture=576 is_continued=0 picture_source=Default " + perks +
                 "attempt=1 is_saved=False saved_pixels=0 " + canvas),
            Like("AlbumStarted album_id=Starter offer_id=null product_id=null *"),
            Like("DynamicBalanceChange change_counter=0 .+ attempt=1 *"),
            Like("PictureReceived picture=toadstool is_completed=1 *"),
            Like("ResourceReceived resource=Star amount=# reason=LevelCompleted context=reward *"),
            Like("ResourceReceived resource=Gold amount=# reason=LevelCompleted context=reward *"),
            Like("LevelEnd * level_id=1 (* )?pixels_at_picture=576 status=win attempt=1 attempt_time=# "
                 "picture_source=Default " +
                 perks + "spent_gold=0 spent_brush_booster=0 spent_search_booster=0 is_saved=True saved_pixels=576 " +
                 canvas + " dynamic_config_balance_at_start=.+ pixels_colored_total=576 .+ *"),
            Like("GameplayRegimeChanged regime=Core change=Ended *"),
            Like("GameplayRegimeChanged regime=Meta change=Started *"),
            Like("SessionEnd trigger=quit *"),
        }));

    // SessionEnd has a single parameter of its own, the trigger, and it comes first. Dropping it
    // leaves just the base parameters, in the order in which they were written.
    const Json last = Last("SessionEnd");
    std::vector<std::string> keys;
    for (const auto& [key, value] : last.AsObject() | std::views::drop(1))
        keys.push_back(key);
    EXPECT_EQ(keys, BaseKeys);
    EXPECT_EQ(last.At("levels_completed").AsText(), "1");
    EXPECT_EQ(last.At("last_level_name").AsText(), "toadstool");
    EXPECT_NE(last.At("cspid").AsText(), "none");

    // Taken before the second session, which starts from the save of the first and goes as far as
    // the next picture.
    const std::vector<std::string> steps = FunnelSteps();
    Play(R"(
        until LaunchScreen/Start
        tap LaunchScreen/Start
        until MainScreen/PlayButton
        until not FadeLoadingScreen
        tap MainScreen/PlayButton
        until LevelsFeedWindow/Tile[0]
        tap LevelsFeedWindow/Tile[0]
        until StartGameWindow/Start
        tap StartGameWindow/Start
        until DrawingScreen/Pause
    )");
    // Proves that the second session did reach the journal. Without this, the equal funnel steps
    // below could simply mean that nothing was recorded.
    EXPECT_EQ(Last("LevelStart").At("session_id").AsText(), "2");
    EXPECT_EQ(FunnelSteps(), steps);
}

// The kill comes while consent is being asked, when the script has checked that no state is saved
// yet. The steps already reported must therefore be remembered apart from that state, or the
// second boot would send them again.
TEST_F(FirstStartAnalyticsTest, NoFunnelStepRepeatsAfterAKillBeforeTheFirstSave) {
    Play(R"(
        until AskGdprWindow/Accept
        expect not setting stateSaver.localState
        restart crash
        include boot.drive
    )");
    const std::vector<std::string> steps = FunnelSteps();
    // Stops the test on another count, because the loop below indexes the list up to 9.
    ASSERT_EQ(steps.size(), 10u);
    // Only the index is compared, with any id and any rest: 1000 first, 10000 last, without a gap
    // or a repeat across the kill.
    for (int number = 1; number <= 10; ++number)
        EXPECT_THAT(steps[number - 1], Step(number, ".+", ".+"));
}

} // namespace
} // namespace TansyBrook
