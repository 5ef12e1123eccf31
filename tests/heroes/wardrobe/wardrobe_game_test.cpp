/*
 * Plays one purchase in the running game, from a first launch to a relaunch, driving it by pointer
 * taps and checking the window and the models behind it. The fixture's helpers start the
 * application, open the wardrobe and find its buttons by node path. The test then goes through
 * refusal, free skin, preview, purchase and restart in that order, each step relying on the
 * balance and the worn skin left by the one before. Between steps it runs the game until a
 * condition holds or for a fixed time.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "app/application.h"
#include "core/application_state.h"
#include "drive/pointer.h"
#include "engine/game.h"
#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/scene/scene_object.h"
#include "heroes/wardrobe/wardrobe_window.h"
#include "launch/launch_screen.h"
#include "model/heroes/heroes_data.h"
#include "model/heroes/wardrobe_data.h"
#include "model/resources/resources_data.h"
#include "notices/meta_notices.h"
#include "quests/scenarios/quest_player.h"
#include "settings/consent_windows.h"
#include "support/launched_game_test.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

/// The whole game, started as a new player starts it, with the wardrobe opened over the cottage as the shop will.
class WardrobeGameTest : public LaunchedGameTest {
protected:
    void Launch() {
        SceneObject::Create("Application")->AddComponent<Application>();
        // The wait ends at whichever comes first: finished initialisation, the consent window or
        // the launch screen. The caller then taps the one it expects.
        RunUntil([] { return ApplicationState::IsInitComplete() || Open<AskGdprWindow>() || Open<LaunchScreen>(); });
    }
    Ref<WardrobeWindow> OpenWardrobe() {
        const Ref<WardrobeWindow> window = Resolve<IWindowsService>()->GetScreen<WardrobeWindow>();
        Await(window->SetActiveAsync(true));
        RunSeconds(1);
        return window;
    }
    static void Shot(std::string_view name) {
        // Pictures are written only when the variable names a folder; otherwise the call does
        // nothing.
        if (const char* folder = std::getenv("TANSYBROOK_TEST_SHOTS"))
            Display::Current().SaveScreenshot(fmt::format("{}/{}.png", folder, name));
    }
    // The index is the skin's place in its hero's list, counted from 0, and the part is appended
    // to the path: 2 with "/Buy" gives Sheet/Scroll/Items/2/Buy.
    static Ref<SceneObject> SkinButton(const Ref<WardrobeWindow>& window, int index, std::string_view part = "") {
        return window->Node()->Find(fmt::format("Sheet/Scroll/Items/{}{}", index, part));
    }
    static std::string Worn() { return Resolve<HeroesData>()->Get(HeroType::Tansy).Skin.value_or(""); }
};

// In the running game: too few pixel bucks open their window and spend nothing; a free skin is worn at a tap, a priced
// one is previewed, then bought once however often its button is tapped, and after a restart it is still owned, paid
// once and worn.
TEST_F(WardrobeGameTest, ASkinIsBoughtOnceAndWornAfterARestart) {
    // Written before the restart, so that the game starts with these definitions. Button 0 is the
    // default skin, 1 the free one and 2 the one for 30 pixel bucks.
    WriteContent("Defs/Wardrobe.json", R"({"HeroesSkins": [
        {"Hero": "Tansy", "PreviewPrefab": "Heroes/Tansy", "Skins": [
            {"Id": "TansyDefault", "Icon": "Tansy/Tansy_Head"},
            {"Id": "TansyGardener", "Icon": "Tansy/Tansy_Head_Gardener"},
            {"Id": "TansyWinter", "Icon": "Tansy/Tansy_Head_Winter", "Cost": {"Type": "PixelBucks", "Amount": 30}}]},
        {"Hero": "Cat", "PreviewPrefab": "Heroes/Cat", "Skins": [{"Id": "CatDefault", "Icon": "Cat/Cat_Head"}]}]})");
    Restart();
    Launch();
    Tap<AskGdprWindow>("Accept");
    Tap<LaunchScreen>("Start");
    WaitForTheCottage();
    const auto bucks = [] { return Resolve<ResourcesData>()->PixelBucks()->Amount(); };
    // Whatever a new player starts with is spent first, so the balance is exactly 29, one below
    // the price of 30.
    Resolve<ResourcesData>()->PixelBucks()->Spend(bucks(), {});
    Resolve<ResourcesData>()->PixelBucks()->Add(29, true, {});

    Ref<WardrobeWindow> window = OpenWardrobe();
    ASSERT_EQ(window->Filter->Filters->Count(), 2);
    ASSERT_TRUE(window->Room()->Texture());
    Shot("wardrobe_opened");

    // One short: the pixel bucks' window explains them, and nothing is spent.
    Pointer::Tap(SkinButton(window, 2));
    RunSeconds(0.5);
    Pointer::Tap(SkinButton(window, 2, "/Buy"));
    RunUntil([] { return static_cast<bool>(Open<PixelBucksInfoWindow>()); });
    RunSeconds(0.5);
    Shot("wardrobe_too_few");
    Open<PixelBucksInfoWindow>()->OnCloseButtonClick();
    // The purchase stays pending while the explaining window is open, so both must be over before
    // the balance is checked.
    RunUntil([&] { return !window->IsPurchasing() && !Open<PixelBucksInfoWindow>(); });
    EXPECT_EQ(bucks(), 29);
    EXPECT_FALSE(Resolve<WardrobeData>()->IsItemOwned("TansyWinter"));
    Resolve<ResourcesData>()->PixelBucks()->Add(71, true, {});
    // 29 + 71 = 100 here, so 70 must remain after the purchase and again after the restart.
    const int before = bucks();
    Pointer::Tap(SkinButton(window, 0));
    RunSeconds(0.5);

    Pointer::Tap(SkinButton(window, 1));
    RunSeconds(0.5);
    EXPECT_EQ(Worn(), "TansyGardener");
    Pointer::Tap(SkinButton(window, 2));
    RunSeconds(0.5);
    EXPECT_EQ(Worn(), "TansyGardener");
    EXPECT_EQ(window->Room()->SkinId->GetValue(), "TansyWinter");
    Shot("wardrobe_previewed");

    Pointer::Tap(SkinButton(window, 2, "/Buy"));
    RunFrames(2);
    // The second tap comes two frames after the first; paying for both would leave 40 and not 70.
    Pointer::Tap(SkinButton(window, 2, "/Buy"));
    RunUntil([&] { return !window->IsPurchasing(); });
    RunSeconds(1);
    EXPECT_EQ(bucks(), before - 30);
    EXPECT_EQ(Worn(), "TansyWinter");
    EXPECT_FALSE(SkinButton(window, 2, "/Buy")->ActiveInHierarchy());
    Shot("wardrobe_bought");
    // Drops the test's own reference before the game that owns the window quits.
    window = nullptr;

    Game::Current().Quit();
    Restart();
    Launch();
    // The consent given in the first launch is expected to be kept, so only the launch screen is
    // tapped.
    Tap<LaunchScreen>("Start");
    WaitForTheCottage();
    EXPECT_EQ(Worn(), "TansyWinter");
    EXPECT_TRUE(Resolve<WardrobeData>()->IsItemOwned("TansyWinter"));
    EXPECT_EQ(bucks(), before - 30);
    window = OpenWardrobe();
    EXPECT_EQ(window->Room()->SkinId->GetValue(), "TansyWinter");
    EXPECT_TRUE(window->Skins->At(2)->IsApplied->GetValue());
    Shot("wardrobe_after_restart");
    window->Destroy();
}

} // namespace
} // namespace TansyBrook
