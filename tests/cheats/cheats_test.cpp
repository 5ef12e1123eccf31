/*
 * Checks the cheat menu from the list of commands to their effects: the order in which commands
 * are kept, the full menu with its categories, the window that filters, locks and refreshes them,
 * the code that unlocks the menu, and several commands run directly. Most window tests open the
 * menu with OpenMenu, read it with Shown and tap it through ButtonNamed. Forced mechanics, stored
 * settings and marketing mode live outside the window, so tests reset them or restart the game
 * where a leftover would change the next result.
 */
#include <gmock/gmock.h>

#include "analytics/events/session_events.h"
#include "analytics/mock_analytics_service.h"
#include "analytics/multiple_analytics_service.h"
#include "cheats/cheat_window.h"
#include "cheats/cheats_generator.h"
#include "cheats/commands/general_cheats.h"
#include "cheats/debug_enabler.h"
#include "cheats/debug_overlay.h"
#include "core/cheats/cheat_list.h"
#include "core/cheats/cheat_mode.h"
#include "core/time/time_provider.h"
#include "defs/game_def.h"
#include "defs/leagues/leagues_def.h"
#include "defs/records/common_def.h"
#include "engine/host/stored_settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/graphic.h"
#include "main_screen/stars_info.h"
#include "model/leagues/leagues_data.h"
#include "model/painting/forced_core_mechanics.h"
#include "model/player/session_stats.h"
#include "runtime/text/encoding.h"
#include "runtime/text/text.h"
#include "standins/leaderboard/leaderboard_settings.h"
#include "standins/server/local_server.h"
#include "support/windows_test.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// A command that only counts its runs.
class CountedCheat final : public ICheat {
public:
    // The lock is fixed here and only reported by IsLocked, which lets a test pair either state
    // with the same command and compare what a tap does.
    CountedCheat(std::string name, bool locked = false) : _name(std::move(name)), _locked(locked) {}
    std::string Name() const override { return _name; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    bool IsLocked() const override { return _locked; }
    // Counts without looking at the lock, so a run count of 1 on a locked command proves that the
    // button let the tap through.
    void Execute() override { ++Runs; }

    int Runs = 0;

private:
    std::string _name;
    bool _locked;
    // Kept as a member because Tags returns a reference, which must stay valid as long as the
    // command does.
    std::vector<std::string> _tags = {"DEV"};
};

// Keeps order and duplicates, both of which matter to the callers: the full menu holds "Add
// Notification" three times. Names are asked for at the moment of the call, and some commands
// change theirs with the state of the game.
std::vector<std::string> NamesOf(const std::vector<Ref<ICheat>>& cheats) {
    std::vector<std::string> names;
    for (const Ref<ICheat>& cheat : cheats)
        names.push_back(cheat->Name());
    return names;
}

class Cheats : public WindowsTest {
protected:
    // The forced mechanics are static state that a previous test may have left on. One still
    // active would turn "Set HeatProgress to active" into "to inactive" and unlock "Deactivate
    // all", so each test's fixture begins by clearing them.
    Cheats() { ForcedCoreMechanics::DeactivateAll(); }

    // Activates the window and then lets the game run for half a second, so callers get a menu
    // that has had time to fill its list. Opening has a lasting effect of its own: it marks the
    // session as one that used cheats.
    Ref<CheatWindow> OpenMenu() {
        const Ref<CheatWindow> window = Resolve<IWindowsService>()->GetScreen<CheatWindow>();
        window->Activate();
        RunSeconds(0.5);
        return window;
    }
    // Reads the labels from the buttons and not from the commands, so a label that a refresh
    // failed to renew would be seen. The result follows the current category or filter, in list
    // order.
    static std::vector<std::string> Shown(const Ref<CheatWindow>& window) {
        std::vector<std::string> names;
        for (const Ref<CheatButton>& button : window->FilteredItems->Items())
            names.push_back(button->NameProperty->GetValue());
        return names;
    }
    // Finds the first button whose label matches exactly, among those listed at present: a test
    // must select the category or set the filter first. It throws when there is none, so that the
    // test ends with the missing name in its message instead of calling through a null reference.
    static Ref<CheatButton> ButtonNamed(const Ref<CheatWindow>& window, const std::string& name) {
        for (const Ref<CheatButton>& button : window->FilteredItems->Items()) {
            if (button->NameProperty->GetValue() == name)
                return button;
        }
        throw std::logic_error("No button " + name);
    }
};

TEST_F(Cheats, TheListKeepsTheSlotsOrderAndWithinASlotTheOrderOfAddingAndLeavesOutWhatCannotBeMade) {
    // The list makes its commands through a container, given as a Ref; the arguments after the
    // slot go to the command's constructor.
    const Ref<Container> root = &RootContainer();
    CheatList list(root);
    list.Add<CountedCheat>(CheatSlot::ZoomOut, std::string("late"));
    list.Add<CountedCheat>(CheatSlot::SkipTutorial, std::string("first"));
    // Index 7 is out of range for this command, so its constructor throws. The list must survive
    // that, log it and go on with the commands added after it.
    list.Add<VSyncSettingsCheat>(CheatSlot::VSync, 7);
    list.Add<CountedCheat>(CheatSlot::ZoomOut, std::string("later"));
    list.Add<CountedCheat>(CheatSlot::FinishImage, std::string("second"));
    // Added as late, first, later, second. The slots put SkipTutorial before FinishImage before
    // ZoomOut, and the two in ZoomOut keep the order of their adding, late before later.
    EXPECT_THAT(NamesOf(list.InMenuOrder()), ElementsAre("first", "second", "late", "later"));
    const std::vector<std::string> messages = TakeMessages();
    EXPECT_TRUE(std::ranges::any_of(messages, [](const std::string& line) {
        return line.find("A command was left out of the menu") != line.npos && line.find("settingsIndex") != line.npos;
    }));
}

TEST_F(Cheats, TheMenuListsItsCommandsAndCategoriesInTheirFixedOrder) {
    const Ref<CheatsGenerator> generator = RootContainer().Create<CheatsGenerator>();
    // One row of the menu: the name as a new game shows it, and the tags in the order the command
    // gives them.
    struct Entry {
        std::string Name;
        std::vector<std::string> Tags;
    };
    // The time commands carry the current time to the minute in their names, so the expected text
    // is built from the same provider the game uses, in the same format.
    const std::string now = Resolve<ITimeProvider>()->GetUtcDateTime().ToString("MM/dd/yyyy HH:mm");
    // The third board is the local server's, and its address is asked of the server in use, since
    // the command's name repeats it.
    const std::string localBoard = LeaderboardSettings::BoardUrl(*Resolve<LocalServer>(), LeaderboardBoards[2]);
    // One row for each command, in menu order, so a new command must be entered at its exact place
    // or the rows after it no longer line up. Repeated rows are real entries, such as the two "Set
    // gold in Piggy Bank (-1)". A tag need not match its neighbours: the coupon commands stand
    // after the cashback ones but belong to FAVORITES. Names that show a state, such as "Current
    // Level Idx: -1", hold for a game in which nothing has been done yet.
    const std::vector<Entry> expected = {
        {"Skip Tutorial", {"FAVORITES"}},
        {"Finish Image", {"FAVORITES"}},
        {"+2500 Gold", {"FAVORITES"}},
        {"+25 Star", {"FAVORITES"}},
        {"+10 PixelBucks", {"FAVORITES"}},
        {"+5 Dynamite", {"FAVORITES"}},
        {"Clear Saves", {"FAVORITES", "DEV"}},
        {"Clear Saves (Ignore cloud save once)", {"FAVORITES", "DEV"}},
        {"+100 Energy", {"FAVORITES"}},
        {"+100 Energy (over capacity)", {"FAVORITES"}},
        {"Force Roulette to BrushBooster", {"META"}},
        {"Force Roulette to SearchBooster", {"META"}},
        {"Force Roulette to PixelBucks", {"META"}},
        {"Force Roulette to GoldMultiplier", {"META"}},
        {"Force Roulette Reset", {"META"}},
        {"Spend 50 Energy", {"META"}},
        {"Set DailyBonus to Ready state", {"META"}},
        {"Skip Daily Bonus", {"META"}},
        {"Set story completed", {"META"}},
        {"Set story available", {"META"}},
        {"RateUs: Reset", {"META"}},
        {"RateUs: Mark version as changed", {"META"}},
        {"RateUs: Simulate 1 day passed", {"META"}},
        {"RateUs: Simulate 7 days passed", {"META"}},
        {"SetDestroyed", {"META"}},
        {"Finish all quests", {"META"}},
        {"Lock map pins", {"META"}},
        {"Unlock map pins", {"META"}},
        {"Zoom out", {"META"}},
        {"Set Destroyed in all locations", {"Locations"}},
        {"Set Level 1 in all locations", {"Locations"}},
        {"Set Level 2 in all locations", {"Locations"}},
        {"Set Level 3 in all locations", {"Locations"}},
        {"Forced mechanic: Deactivate all", {"Core"}},
        {"Forced mechanic: Set HeatProgress to active", {"Core"}},
        {"Forced mechanic: Set TargetRocket to active", {"Core"}},
        {"Forced mechanic: Set StarProgress to active", {"Core"}},
        {"TargetRocket TR_Config_1", {"Mechanics"}},
        {"TargetRocket TR_Config_2", {"Mechanics"}},
        {"TargetRocket TR_Config_3", {"Mechanics"}},
        {"TargetRocket TR_Config_4", {"Mechanics"}},
        {"StarProgress SP_Config_1", {"Mechanics"}},
        {"StarProgress SP_Config_2", {"Mechanics"}},
        {"StarProgress SP_Config_3", {"Mechanics"}},
        {"StarProgress SP_Config_4", {"Mechanics"}},
        {"Activate Small Lootbox (1)", {"Core"}},
        {"Activate Small Lootbox (100)", {"Core"}},
        {"Switch IsTemporary to False", {"Core"}},
        {"Switch RestartOnColorChange to False", {"Core"}},
        {"Clear NoADS event state", {"Events"}},
        {"Add gold to Piggy Bank (+100)", {"Events"}},
        {"Add gold to Piggy Bank (+500)", {"Events"}},
        {"Add gold to Piggy Bank (+2000)", {"Events"}},
        {"Set gold in Piggy Bank (-1)", {"Events"}},
        {"Set gold in Piggy Bank (-1)", {"Events"}},
        {"Reset gold in Piggy Bank", {"Events"}},
        {"Clear Happy Hours", {"Events"}},
        {"Start Happy Hours", {"Events"}},
        {"Set Happy Hours time to 60s", {"Events"}},
        {"Finish Happy Hours", {"Events"}},
        {"Set Happy Hours time to 14460s", {"Events"}},
        {"Start Cashback", {"Events"}},
        {"End Cashback", {"Events"}},
        {"Set Cashback time to 60s", {"Events"}},
        {"Set Cashback time to 10s", {"Events"}},
        {"Set Cashback time to 14460s", {"Events"}},
        {"Set Cashback time to 300s", {"Events"}},
        {"+1 CashbackCoupons", {"FAVORITES"}},
        {"+5 CashbackCoupons", {"FAVORITES"}},
        {"+10 CashbackCoupons", {"FAVORITES"}},
        {"Reset Collections", {"LEVELS"}},
        {"Finish all images", {"LEVELS"}},
        {"Complete 10 levels", {"LEVELS"}},
        {"Complete 'S' levels, leave: 5", {"LEVELS"}},
        {"Complete 'S' levels, leave: 0", {"LEVELS"}},
        {"Complete levels, leave: 20", {"LEVELS"}},
        {"Complete levels, leave: 10", {"LEVELS"}},
        {"Complete levels, leave: 2", {"LEVELS"}},
        {"Complete levels, leave: 1", {"LEVELS"}},
        {"Complete levels, leave: 0", {"LEVELS"}},
        {"Hide UI", {"DEV"}},
        {"Show changelog", {"UI"}},
        {"Show WardrobeWindow", {"UI"}},
        {"Show DailyBonusesWindow", {"UI"}},
        {"Show RateUs Window", {"UI"}},
        {"ShowAllOfferWindows", {"UI"}},
        {"Show NoADS offer", {"UI"}},
        {"ShowAdWatchedWindow", {"UI"}},
        {"Show StarsInfoScreen", {"UI"}},
        {"Show Gift reward (0 Rewards)", {"UI"}},
        {"Show Gift reward (1 Rewards)", {"UI"}},
        {"Show Gift reward (3 Rewards)", {"UI"}},
        {"Show Gift reward (5 Rewards)", {"UI"}},
        {"Show Gift reward (8 Rewards)", {"UI"}},
        {"ShowInputNameWindow", {"UI"}},
        {"Show MessageWindow (Success)", {"UI"}},
        {"Show MessageWindow (Failure)", {"UI"}},
        {"Switch banner position to TopCenter (Current: TopLeft)", {"AD/IAP"}},
        {"PlayRewardedVideo", {"AD/IAP"}},
        {"PlayInterstitial", {"AD/IAP"}},
        {"Show Ad Integration", {"AD/IAP"}},
        {"Set ads unavailable", {"AD/IAP"}},
        {"Disable Adventure Fog Rendering", {"DEV"}},
        {"Switch Device stats regime to Stats", {"DEV"}},
        {"Change overlay visibility to True", {"DEV"}},
        {"Change console visibility to True", {"DEV"}},
        {"Show Remote Config Data", {"DEV"}},
        {"Switch to Russian language", {"DEV"}},
        {"ENABLE FOR MARKETING", {"DEV", "FAVORITES"}},
        {"Display Cache info", {"DEV"}},
        {"ClearCache", {"DEV"}},
        {"Reset Resources", {"DEV"}},
        {"Reset Boosters", {"DEV"}},
        {"Reset Events", {"DEV"}},
        {"Play Tutorial: Paintings_WheelOfFortune", {"DEV"}},
        {"UnloadUnusedResources", {"DEV"}},
        {"Request Idfa", {"DEV"}},
        {"Load scene: Mansion", {"DEV"}},
        {"Load scene: Prologue", {"DEV"}},
        {"Show Touches Data", {"DEV"}},
        {"Show Bundles", {"DEV"}},
        {"Display Country Tier", {"DEV"}},
        {"Set Country Code (Current: )", {"DEV"}},
        {"Switch Country to GB (Current: )", {"DEV"}},
        {"Switch Country to IT (Current: )", {"DEV"}},
        {"Switch Country to RU (Current: )", {"DEV"}},
        {"Reset country changes", {"DEV"}},
        {"Force ANR in 0 seconds", {"DEV"}},
        {"Force ANR in 1 seconds", {"DEV"}},
        {"Force ANR in 3 seconds", {"DEV"}},
        {"Force crash in 0 seconds", {"DEV"}},
        {"Force crash in 3 seconds", {"DEV"}},
        {"Force crash in 5 seconds", {"DEV"}},
        {"Copy Firebase Registration Token", {"DEV"}},
        {"Copy Firebase Installation Id", {"DEV"}},
        {"UTC time " + now + " (+1 minute)", {"Time"}},
        {"UTC time " + now + " (+30 minutes)", {"Time"}},
        {"UTC time " + now + " (+1 hour)", {"Time"}},
        {"UTC time " + now + " (+1 day)", {"Time"}},
        {"UTC time " + now + " (+7 days)", {"Time"}},
        {"UTC time " + now + " (-1 hour)", {"Time"}},
        {"Reset time shift", {"Time"}},
        {"Set 1 time speed", {"Time"}},
        {"Set 0.1 time speed", {"Time"}},
        {"Set 0.5 time speed", {"Time"}},
        {"Set 2 time speed", {"Time"}},
        {"Set 4 time speed", {"Time"}},
        {"Set 5 time speed", {"Time"}},
        {"Reset leagues data", {"Leagues"}},
        {"Register in league", {"Leagues"}},
        {"Load config ", {"Leagues"}},
        {"Load config " + Resolve<LeaguesData>()->Def()->DefaultSeasonAbGroup, {"Leagues"}},
        {"Finish league with 0", {"Leagues"}},
        {"Finish league with 1", {"Leagues"}},
        {"Finish league with -1", {"Leagues"}},
        {"Change leagues server to: Dev server", {"Leagues"}},
        {"Change leagues server to: Default build server", {"Leagues"}},
        {"Change leagues server to: " + localBoard, {"Leagues"}},
        {"Play Tutorial: LeaguesTutorial", {"DEV"}},
        {"Add fake score for 1 players", {"Leagues"}},
        {"Add fake score for 5 players", {"Leagues"}},
        {"Add fake score for 10 players", {"Leagues"}},
        {"Add fake score for 20 players", {"Leagues"}},
        {"Add fake score for 25 players", {"Leagues"}},
        {"Play Tutorial: SubscriptionTutorial", {"DEV"}},
        {"Add dynamic collection Subscription", {"LEVELS"}},
        {"Show SubscriptionWindow", {"UI"}},
        {"Switch selected color highlighting", {"Tweaks"}},
        {"VSync: VSync2", {"Tweaks"}},
        {"VSync: VSync1", {"Tweaks"}},
        {"VSync: VSync0", {"Tweaks"}},
        {"VSync: FPS30", {"Tweaks"}},
        {"VSync: FPS60", {"Tweaks"}},
        {"VSync: FPS120", {"Tweaks"}},
        {"VSync: FPS5", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.1", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.15", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.2", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.25", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.3", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.35", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.4", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.45", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.5", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.55", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.6", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.65", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.7", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.75", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.8", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.85", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.9", {"Tweaks"}},
        {"LongTap Duration 0.12 -> 0.95", {"Tweaks"}},
        {"Set async AddressableImage loading", {"Tweaks"}},
        {"Enable keyword 'GRID_ON_PAINTED_PIXELS_HIDDEN'", {"SHADER"}},
        {"Enable keyword 'MORE_ACCURATE_CELL_UV'", {"SHADER"}},
        {"Enable keyword 'TRANSPARENT_NOT_HIGHLIGHTED_DIGITS'", {"SHADER"}},
        {"ShowAskNotificationsWindow", {"Notification"}},
        {"Schedule notification [Gifts] (+0:00:15)", {"Notification"}},
        {"Schedule notification [Events] (+0:00:15)", {"Notification"}},
        {"Schedule notification [Leagues] (+0:00:15)", {"Notification"}},
        {"Schedule notification [Leagues] (+0:00:15)", {"Notification"}},
        {"Schedule notification [Gifts] (+0:01:00)", {"Notification"}},
        {"Schedule notification [Gifts] (+0:01:30)", {"Notification"}},
        {"Schedule notification [Gifts] (+1:00:00)", {"Notification"}},
        {"Schedule All", {"Notification"}},
        // These definitions hold no adventure, so no load entry comes before the resets.
        {"Reset Tutorials (Adventures)", {"Adventures"}},
        {"Reset Adventures", {"Adventures"}},
        {"Reset Items", {"Adventures"}},
        {"Unlock Areas", {"Adventures"}},
        {"Finish current adventure", {"Adventures"}},
        {"Show Game State", {"STATE"}},
        {"Show Levels ReceivedContext", {"STATE"}},
        {"Day 2", {"STATE"}},
        {"Day 3", {"STATE"}},
        {"Day 4", {"STATE"}},
        {"Day 5", {"STATE"}},
        {"Day 6", {"STATE"}},
        {"Day 7", {"STATE"}},
        {"Add random item to Tansy (Persistent)", {"Heroes"}},
        {"Add random item to Tansy (Temporary)", {"Heroes"}},
        {"Remove all items from Tansy", {"Heroes"}},
        {"Haptic 'brush_enabled'", {"Haptics"}},
        {"Haptic 'color_completed'", {"Haptics"}},
        {"Haptic 'color_changed'", {"Haptics"}},
        {"Haptic 'pixel_painted_right'", {"Haptics"}},
        {"Haptic 'pixel_painted_wrong'", {"Haptics"}},
        {"Haptic 'drag_painting_started'", {"Haptics"}},
        {"Haptic 'level_completed'", {"Haptics"}},
        {"Haptic 'chest_drop'", {"Haptics"}},
        {"Haptic 'bomb_explosion'", {"Haptics"}},
        {"Haptic 'painting_lose'", {"Haptics"}},
        {"Haptic 'painting_fault_1'", {"Haptics"}},
        {"Haptic 'painting_fault_2'", {"Haptics"}},
        {"Haptic 'painting_fault_3'", {"Haptics"}},
        {"Haptic 'pixel_painted_brush'", {"Haptics"}},
        {"Run haptics machine gun", {"Haptics"}},
        {"SetHapticsImpactFrequency: 1", {"Haptics"}},
        {"SetHapticsImpactFrequency: 3", {"Haptics"}},
        {"SetHapticsImpactFrequency: 4", {"Haptics"}},
        {"SetHapticsImpactFrequency: 5", {"Haptics"}},
        {"SetHapticsImpactFrequency: 7", {"Haptics"}},
        {"SetHapticsImpactFrequency: 10", {"Haptics"}},
        {"SetHapticsImpactFrequency: 20", {"Haptics"}},
        {"SetHapticsImpactFrequency: 30", {"Haptics"}},
        {"SetHapticsImpactFrequency: 60", {"Haptics"}},
        {"Anti Abuse active: True", {"HeatProgress"}},
        {"Single config active: True", {"HeatProgress"}},
        {"Locked by Brush: False", {"HeatProgress"}},
        {"Since last input [sec]: 0", {"HeatProgress"}},
        {"Paint Time: 0", {"HeatProgress"}},
        {"HeatMeter Level: 0", {"HeatProgress"}},
        {"HeatMeter Level [%]: 0%", {"HeatProgress"}},
        {"Level Transition: 0", {"HeatProgress"}},
        {"Current Config:  ", {"HeatProgress"}},
        {"Previous Difficulty: ", {"HeatProgress"}},
        {"Next Difficulty: ", {"HeatProgress"}},
        // This game's model holds no heat meter: its lines stay, locked and empty.
        {"Current config: ", {"HeatProgress"}},
        {"Set config: ", {"HeatProgress"}},
        {"Set config: ", {"HeatProgress"}},
        {"Set config: ", {"HeatProgress"}},
        {"Set config: ", {"HeatProgress"}},
        {"Set config: ", {"HeatProgress"}},
        {"Reset Ads Continue", {"AdsContinue"}},
        {"ADS watched: 0", {"AdsContinue"}},
        {"Add Notification", {"Gameplay Energy"}},
        {"Add Notification", {"Gameplay Energy"}},
        {"Add Notification", {"Gameplay Energy"}},
        {"+5 Gameplay Energy", {"Gameplay Energy"}},
        {"+25 Gameplay Energy", {"Gameplay Energy"}},
        {"+100 Gameplay Energy", {"Gameplay Energy"}},
        {"-100 Gameplay Energy", {"Gameplay Energy"}},
        {"+0.5h Inf GE", {"Gameplay Energy"}},
        {"+1h Inf GE", {"Gameplay Energy"}},
        {"+3h Inf GE", {"Gameplay Energy"}},
        {"+6h Inf GE", {"Gameplay Energy"}},
        {"+12h Inf GE", {"Gameplay Energy"}},
        {"+24h Inf GE", {"Gameplay Energy"}},
        {"+48h Inf GE", {"Gameplay Energy"}},
        {"+72h Inf GE", {"Gameplay Energy"}},
        {"Remove Inf GE", {"Gameplay Energy"}},
        {"Current Level Idx: -1", {"Gameplay Energy"}},
        {"Clear Current Level", {"Gameplay Energy"}},
    };
    const std::vector<Ref<ICheat>>& cheats = generator->GetCheats();
    // Ends the test on a different size, because the loop below indexes both lists by the same
    // number. The joined names show at once which command came or went.
    ASSERT_EQ(cheats.size(), expected.size()) << Join(NamesOf(cheats), "|");
    for (size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(cheats[index]->Name(), expected[index].Name) << index;
        EXPECT_EQ(cheats[index]->Tags(), expected[index].Tags) << expected[index].Name;
    }
    // Categories stand in the order in which their tags first occur in the menu. DEV is second,
    // ahead of META, because "Clear Saves" carries it as its second tag long before the block of
    // DEV commands begins.
    EXPECT_THAT(generator->GetTags(),
                ElementsAre("FAVORITES", "DEV", "META", "Locations", "Core", "Mechanics", "Events", "LEVELS", "UI",
                            "AD/IAP", "Time", "Leagues", "Tweaks", "SHADER", "Notification", "Adventures", "STATE",
                            "Heroes", "Haptics", "HeatProgress", "AdsContinue", "Gameplay Energy"));
    EXPECT_THAT(NamesOf(generator->GetCheats({"FAVORITES", "DEV"})).front(), "Skip Tutorial");
    // This command carries both tags asked for, and must still be listed once and not once for
    // each tag.
    EXPECT_EQ(std::ranges::count(NamesOf(generator->GetCheats({"FAVORITES", "DEV"})), "ENABLE FOR MARKETING"), 1);
    // Tags are compared with their case, unlike the text typed into the window's filter.
    EXPECT_THAT(generator->GetCheats({"favorites"}), IsEmpty());
}

TEST_F(Cheats, TheMenuOpensOnItsFirstCategoryAndTheFilterFindsMatchesOfEveryCategoryInMenuOrder) {
    // Checked before and after opening, so that the flag is known to come from opening the menu
    // and not from an earlier step.
    EXPECT_FALSE(Resolve<SessionStats>()->CheatsUsed);
    const Ref<CheatWindow> window = OpenMenu();
    EXPECT_TRUE(Resolve<SessionStats>()->CheatsUsed);
    EXPECT_EQ(window->CurrentCategory(), "FAVORITES");
    // Gathered from all over the menu and kept in its order: the coupons come from among the
    // events, and "ENABLE FOR MARKETING" comes last, from among the DEV commands, through its
    // second tag.
    const std::vector<std::string> favorites = {"Skip Tutorial",       "Finish Image",
                                                "+2500 Gold",          "+25 Star",
                                                "+10 PixelBucks",      "+5 Dynamite",
                                                "Clear Saves",         "Clear Saves (Ignore cloud save once)",
                                                "+100 Energy",         "+100 Energy (over capacity)",
                                                "+1 CashbackCoupons",  "+5 CashbackCoupons",
                                                "+10 CashbackCoupons", "ENABLE FOR MARKETING"};
    EXPECT_EQ(Shown(window), favorites);
    struct Case {
        const char* Filter;
        std::vector<std::string> Shown;
    };
    // All eight commands with "finish" in their names. Only the first is in the open category,
    // which shows that a filter searches the whole menu.
    const std::vector<std::string> finishes = {
        "Finish Image",         "Finish all quests",    "Finish Happy Hours",    "Finish all images",
        "Finish league with 0", "Finish league with 1", "Finish league with -1", "Finish current adventure"};
    // The order of the cases matters: "(" is no complete pattern and is expected to leave the list
    // that "image" gave, as is "image(" after it. A dot stands for any character, so "v.ync: fps1"
    // finds FPS120. Case is ignored without a caret; after one, "Finish" and "finish" both match
    // while "FINISH" finds nothing. The last case expects the favourites again.
    for (const auto& [filter, shown] : std::initializer_list<Case>{
             {"finish", finishes},
             {"FINISH", finishes},
             {"^Finish", finishes},
             {"^finish", finishes},
             {"^Finish I", {"Finish Image"}},
             {"^finish i", {"Finish Image"}},
             {"^FINISH", {}},
             {"v.ync: fps1", {"VSync: FPS120"}},
             {"image", {"Finish Image", "Finish all images", "Set async AddressableImage loading"}},
             {"(", {"Finish Image", "Finish all images", "Set async AddressableImage loading"}},
             {"image(", {"Finish Image", "Finish all images", "Set async AddressableImage loading"}},
             {"", favorites},
         }) {
        // No frame runs between setting the filter and reading the list, so the window has to
        // rebuild it at once.
        window->FilterProperty->SetValue(filter);
        EXPECT_EQ(Shown(window), shown) << filter;
    }
    // Covers the two unfinished patterns above as well: typing half of an expression must not log
    // an error.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Cheats, ALockedCommandShowsLockedInItsCategoryOnlyAndATapRunsItWhereverItShows) {
    const Ref<CheatWindow> window = OpenMenu();
    // No picture is open to finish.
    EXPECT_TRUE(ButtonNamed(window, "Finish Image")->IsLockedProperty->GetValue());
    // The command to watch is in another category, and ButtonNamed sees only what is listed.
    window->SelectCategory("Core");
    const std::string deactivate = "Forced mechanic: Deactivate all";
    // Locked because no mechanic is forced, which the fixture's constructor made sure of.
    EXPECT_TRUE(ButtonNamed(window, deactivate)->IsLockedProperty->GetValue());
    // A match shows open, also after a refresh and after a category chosen under the filter.
    window->FilterProperty->SetValue("deactivate");
    // The command itself is as locked as before; only the way a filtered list shows it differs.
    EXPECT_FALSE(ButtonNamed(window, deactivate)->IsLockedProperty->GetValue());
    CheatWindow::Refresh();
    EXPECT_FALSE(ButtonNamed(window, deactivate)->IsLockedProperty->GetValue());
    window->SelectCategory("Core");
    EXPECT_FALSE(ButtonNamed(window, deactivate)->IsLockedProperty->GetValue());
    window->FilterProperty->SetValue("");
    // With the filter gone, the category chosen while it was set appears, and its locks show
    // again.
    EXPECT_TRUE(ButtonNamed(window, deactivate)->IsLockedProperty->GetValue());

    // The lock is no bar to a tap: whether a locked command acts is its own affair.
    for (const bool locked : {true, false}) {
        // Command and button are made by hand, with no window around them, so the lock's state is
        // the only thing that differs between the two rounds.
        const auto counted = New<CountedCheat>("Counted", locked);
        const auto button = New<CheatButton>(counted);
        button->IsLockedProperty->SetValue(locked);
        button->OnClick();
        EXPECT_EQ(counted->Runs, 1) << locked;
    }
}

TEST_F(Cheats, ARefreshKeepsTheButtonsOfTheSameCommandsAndAClosingCommandOutlivesTheWindow) {
    const Ref<CheatWindow> window = OpenMenu();
    window->SelectCategory("Core");
    // A weak reference does not keep the button alive. It stays set only if the window itself
    // holds on to the same button through the refresh; a Ref would keep even a discarded button
    // and hide the difference.
    Weak<CheatButton> tapped = ButtonNamed(window, "Forced mechanic: Set HeatProgress to active");
    tapped->OnClick();
    // Gives the refresh that follows a tap, and any removal of old buttons put off to a later
    // frame, time to happen before the reference is tested.
    RunFrames(2);
    // The list shows the same commands, so a tap that spans the refresh still finds its button, renamed.
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->NameProperty->GetValue(), "Forced mechanic: Set HeatProgress to inactive");
    EXPECT_TRUE(ForcedCoreMechanics::IsActivated("HeatProgress"));
    EXPECT_FALSE(ButtonNamed(window, "Forced mechanic: Deactivate all")->IsLockedProperty->GetValue());
    // Found under its new name: the same button now does the opposite. This time no frames are
    // run, so the checks below also require that the menu is already up to date when the click
    // returns.
    ButtonNamed(window, "Forced mechanic: Set HeatProgress to inactive")->OnClick();
    EXPECT_FALSE(ForcedCoreMechanics::IsForcedCoreMechanicActivated());
    EXPECT_TRUE(ButtonNamed(window, "Forced mechanic: Deactivate all")->IsLockedProperty->GetValue());
    // Refreshed under a filter, the category's own buttons are read anew too, and show so once the filter is gone.
    window->FilterProperty->SetValue("heatprogress");
    // Tapped while the filtered list is showing. The category's list is out of sight then, yet it
    // also holds "Deactivate all", whose lock must change with this tap.
    ButtonNamed(window, "Forced mechanic: Set HeatProgress to active")->OnClick();
    window->FilterProperty->SetValue("");
    EXPECT_TRUE(ButtonNamed(window, "Forced mechanic: Set HeatProgress to inactive"));
    EXPECT_FALSE(ButtonNamed(window, "Forced mechanic: Deactivate all")->IsLockedProperty->GetValue());
    // Turns the mechanic off again, so that the rest of the test starts without any forced one.
    ButtonNamed(window, "Forced mechanic: Deactivate all")->OnClick();

    // Closes the menu first, then opens its screen through its own services.
    window->SelectCategory("UI");
    // The command closes the very window whose button is running it and then goes on to open a
    // screen. If only the button kept the command alive, it would be gone halfway through its own
    // Execute.
    ButtonNamed(window, "Show StarsInfoScreen")->OnClick();
    // A second is enough for the menu to go and the new screen to come; the two checks below need
    // both to have finished.
    RunSeconds(1);
    EXPECT_FALSE(Resolve<WindowManager>()->GetWindow<CheatWindow>());
    EXPECT_TRUE(Resolve<WindowManager>()->GetWindow<StarsInfoScreen>());
    // Both are static and are called here with no menu open, so neither may count on finding a
    // window.
    CheatWindow::Close();
    CheatWindow::Refresh();
}

TEST_F(Cheats, EverySixthTapAsksForTheCodeAndOnlyTheRightCodeUnlocks) {
    // The definition holds the digest of the code as hexadecimal text and not the code itself, so
    // a test that wants another code must store the digest of that one.
    Resolve<GameDef>()->Common->Password = ToHex(Md5("tester"));
    const Ref<DebugEnabler> enabler = Resolve<DebugEnabler>();
    // Looks the window up anew at each call, because a screen held in a variable could not tell
    // whether it is still open.
    const auto screen = [] { return Resolve<WindowManager>()->GetWindow<DebugEnableScreen>(); };
    // Five taps must open nothing and the sixth must open the screen. It is called once for each
    // code below, so it also checks that the count starts over after the screen has been shown.
    const auto tapTillScreen = [&] {
        for (int tap = 0; tap < 5; ++tap)
            enabler->TryEnable();
        // Frames are run before the check so that a screen opened too early would have had time to
        // appear.
        RunFrames(2);
        EXPECT_FALSE(screen());
        enabler->TryEnable();
        RunSeconds(0.5);
        return screen();
    };
    struct Case {
        const char* Code;
        bool Unlocks;
    };
    // The right code comes last, since the cases before it expect the cheats to be still off.
    // "Tester" and "tester " show that the code is taken as typed, with neither its case nor its
    // trailing space smoothed away.
    for (const auto& [code, unlocks] :
         std::initializer_list<Case>{{"Tester", false}, {"", false}, {"tester ", false}, {"tester", true}}) {
        const Ref<DebugEnableScreen> asked = tapTillScreen();
        // Stops here if no screen came, since the lines below use it.
        ASSERT_TRUE(asked) << code;
        asked->CodeProperty->SetValue(code);
        asked->OnSubmitClick();
        RunSeconds(0.5);
        // The screen closes after a wrong code too, so another try takes six more taps.
        EXPECT_FALSE(screen()) << code;
        EXPECT_EQ(CheatWindow::CheatRegimeEnabled(), unlocks) << code;
        const std::vector<std::string> messages = TakeMessages();
        // Counts the message instead of merely finding it: the right code must announce itself
        // exactly once, and a wrong one not at all.
        EXPECT_EQ(std::ranges::count_if(
                      messages,
                      [](const std::string& line) { return line.find("<b>CHEAT REGIME ACTIVATED!</b>") != line.npos; }),
                  unlocks ? 1 : 0)
            << code;
    }

    // A character outside ASCII counts as a question mark, and no digest matches nothing.
    const Ref<DebugEnableScreen> asked = Resolve<IWindowsService>()->GetScreen<DebugEnableScreen>(Callback<void()>());
    Resolve<GameDef>()->Common->Password = ToHex(Md5("a??"));
    asked->CodeProperty->SetValue("aжё");
    EXPECT_TRUE(asked->CheckCode());
    // An MD5 digest in hexadecimal has 32 digits whatever was typed, so once the stored one is
    // cleared no code can equal it and the cheats stay locked.
    Resolve<GameDef>()->Common->Password.clear();
    asked->CodeProperty->SetValue("");
    EXPECT_FALSE(asked->CheckCode());
    // This screen was opened directly and never submitted, so nothing else closes it before the
    // test ends.
    asked->Destroy();
}

TEST_F(Cheats, TheStoredIgnoreCloudFlagIsOnOnlyAtOne) {
    // The value 2 is the telling case: the flag compares with one and does not take just any
    // nonzero number for true.
    for (const auto& [stored, reads] : std::initializer_list<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}) {
        // Written straight to the store between the readings, so the window must read the setting
        // at each call and not remember an earlier answer.
        StoredSettings::Current().SetInt(CheatWindow::IgnoreCloudStateOncePrefKey, stored);
        EXPECT_EQ(CheatWindow::IgnoreCloudStateOnce(), reads) << stored;
    }
}

TEST_F(Cheats, MarketingModeKeepsAnalyticsOffWhateverScopeEndsLater) {
    {
        const auto backEnd = New<MockAnalyticsService>();
        const auto analytics = New<MultipleAnalyticsService>();
        // The mock stands behind the service that gathers several, so the test can see both what
        // the front reports and what gets through to a back end.
        analytics->AddService(backEnd);
        // Switched on first; otherwise the silence checked below could simply be the state it
        // started in.
        analytics->SetActive(true);
        // Bound before the command is created, because the command gets its analytics from the
        // container.
        RootContainer().BindInstance(analytics).As<IAnalyticsService>();
        const Ref<IEvent> event = New<SessionStartEvent>("launch");

        RootContainer().Create<EnableForMarketingCheat>()->Execute();
        EXPECT_TRUE(CheatWindow::ForMarketing());
        {
            // The scope ends at the very next brace. Its end comes after marketing mode was
            // chosen, and must not switch analytics back on as it would at another time.
            const DisabledAnalyticsScope suspended(analytics);
        }
        // Three views of the same silence: the back end is off, the front refuses the event, and
        // sending it all the same leaves nothing in the mock.
        EXPECT_FALSE(backEnd->IsActive);
        EXPECT_FALSE(analytics->CanSend(event));
        Await(analytics->SendEventAsync(event));
        EXPECT_THAT(backEnd->SentEvents, IsEmpty());
    }
    // By now the block above has let go of its own references to the analytics. The restart then
    // shows that marketing mode lasts only for the running game and is not carried over to the
    // next.
    Restart();
    EXPECT_FALSE(CheatMode::IsForMarketing());
}

} // namespace
} // namespace TansyBrook

namespace TansyBrook {
namespace {

TEST_F(Cheats, MarketingModeHidesTheCheatButtonOfAnOverlayShownBeforeItOrAfter) {
    // Reads the alpha of the button's colour from the scene at each call, since a restart replaces
    // the overlay. The count is tested with EXPECT because a lambda that returns a value cannot
    // use ASSERT, which returns without one.
    const auto buttonAlpha = [] {
        const std::vector<Ref<GuiDisabler>> disablers = Scene::Current().FindAll<GuiDisabler>(true);
        EXPECT_EQ(disablers.size(), 1u);
        return disablers.front()->Node()->Find("CheatButton")->GetComponent<Graphic>()->Color().a;
    };
    // The first round shows the overlay and then chooses marketing mode, so a button already on
    // screen has to vanish. The second chooses the mode first, so the button has to be hidden from
    // the moment it is made.
    for (const bool shownFirst : {true, false}) {
        if (shownFirst) {
            DebugEnabler::SwitchOverlay(true);
            RunFrames(2);
            // Makes sure the button can be seen at first, so that the zero below is the work of
            // marketing mode.
            EXPECT_GT(buttonAlpha(), 0);
        }
        RootContainer().Create<EnableForMarketingCheat>()->Execute();
        // In the first round this repeats a request already granted, which must not bring the
        // button back. In the second it is what creates the overlay.
        DebugEnabler::SwitchOverlay(true);
        RunFrames(2);
        // The overlay has to stay on: only its button is hidden, and the alpha is read from the
        // overlay's own nodes.
        ASSERT_TRUE(DebugEnabler::IsOverlayEnabled()) << shownFirst;
        EXPECT_EQ(buttonAlpha(), 0) << shownFirst;
        // Ends marketing mode as well as the overlay, so the second round does not begin with the
        // state the first one left behind.
        Restart();
    }
}

TEST_F(Cheats, TheFrameRateSettingsSetTheRateAndTheSyncsAndRefuseAnUnknownIndex) {
    struct Case {
        VSyncSettings Setting;
        int Rate;
        int Syncs;
    };
    // A sync setting leaves the rate at -1 and sets the number of syncs, while a fixed rate sets
    // the syncs to 0. The rows run one after the other on the same game, so each must also undo
    // the one before: VSync0 has to bring the syncs from 2 back to 0.
    for (const auto& [setting, rate, syncs] : std::initializer_list<Case>{{VSyncSettings::VSync2, -1, 2},
                                                                          {VSyncSettings::VSync0, -1, 0},
                                                                          {VSyncSettings::FPS30, 30, 0},
                                                                          {VSyncSettings::FPS5, 5, 0}}) {
        New<VSyncSettingsCheat>(setting)->Execute();
        EXPECT_EQ(Game::Current().TargetFrameRate(), rate);
        EXPECT_EQ(Game::Current().VSyncCount(), syncs);
    }
    // The menu lists seven settings, so indexes run from 0 to 6 and 7 is the first beyond them.
    // This exception is what makes the command list above leave the entry out.
    EXPECT_THROW(New<VSyncSettingsCheat>(7), std::out_of_range);
    EXPECT_THROW(New<VSyncSettingsCheat>(-1), std::out_of_range);
}

TEST_F(Cheats, TheStatisticsRegimeGoesRoundFromTheStoredOne) {
    // The command's name tells the regime that the next run will switch to, not the one in force.
    // A first name of "Stats" therefore means that the stored regime is FPS.
    const auto cheat = New<SwitchDeviceStatsRegimeCheat>();
    std::vector<std::string> names;
    // Four regimes make a full round, and the fifth name shows that it closes: Stats, FullInfo,
    // Off, FPS and Stats again. The name is read before Execute, because running the command moves
    // it on.
    for (int step = 0; step < 5; ++step) {
        names.push_back(cheat->Name());
        cheat->Execute();
    }
    EXPECT_THAT(names, ElementsAre("Switch Device stats regime to Stats", "Switch Device stats regime to FullInfo",
                                   "Switch Device stats regime to Off", "Switch Device stats regime to FPS",
                                   "Switch Device stats regime to Stats"));
    // A stored number outside the known regimes must not break the menu: the name gives the next
    // number, 7 + 1 = 8, in place of a word. It also shows that the name follows the store and not
    // what the command remembers.
    StoredSettings::Current().SetInt(SwitchDeviceStatsRegimeCheat::StatsRegimeKey, 7);
    EXPECT_EQ(cheat->Name(), "Switch Device stats regime to 8");
}

} // namespace
} // namespace TansyBrook
