// Adventure items turning into pictures, in the running game, with the services of a level built without its scene.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_installer.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/items/chest_window.h"
#include "adventures/items/item_converter.h"
#include "adventures/items/item_converter_appraiser.h"
#include "adventures/items/items_window.h"
#include "adventures/items/reward_drop_effects.h"
#include "app/application.h"
#include "catalogue/assets/addressables_utils.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/rewards/picture_reward_results.h"
#include "catalogue/rewards/picture_rewards.h"
#include "core/application_state.h"
#include "defs/adventures/adventures_def.h"
#include "defs/catalogue/level_def.h"
#include "defs/game_def.h"
#include "defs/restriction_def.h"
#include "engine/host/display.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "launch/launch_screen.h"
#include "model/adventures/items_controller.h"
#include "model/rewards/reward_results.h"
#include "model/rewards/rewards_controller.h"
#include "runtime/types/registry.h"
#include "runtime/types/serializer.h"
#include "settings/consent_windows.h"
#include "support/launched_game_test.h"
#include "ui/flow/resource_moving_effect.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Wood is worth 2, stone 10, grass 1 and fuel nothing; a picture costs 11.
class ItemConverterTest : public LaunchedGameTest {
protected:
    // The order matters: the definitions are written before Restart, so the launch that follows
    // reads these prices, and the level is installed only once the game is up, because it resolves
    // AdventureController and takes its container from the root one. Each test thus starts from a
    // fresh launch with nothing of an earlier test's prices.
    ItemConverterTest() {
        WriteContent("Defs/Items.json", R"({"Items": [
            {"Type": "Grass", "Tags": 1, "Icon": "Icons/Star", "ConvertProfit": 1},
            {"Type": "Wood", "Tags": 1, "Icon": "Icons/Gold", "ConvertProfit": 2},
            {"Type": "Stone", "Tags": 1, "Icon": "Icons/Energy", "ConvertProfit": 10},
            {"Type": "Fuel", "Tags": 1, "Icon": "Icons/Gift", "ConvertProfit": 0}]})");
        WriteContent("Defs/Adventures.json", R"({"ItemConverterDef": {"PaintingPrice": 11, "MaxBatchSize": 2}})");
        Restart();
        LaunchToTheCottage();
        // A level without a scene: its root alone, in a container of its own.
        Resolve<AdventureController>()->InitAdventure("FoggyRavine_1");
        // InstallAdventureLevel gets this bare root and fills the child container with the level's
        // services. Converter(), Appraiser() and the windows opened through _level come from
        // there, while the items, rewards and pictures are resolved from the running game and
        // outlive the level.
        _levelRoot = SceneObject::Create("Level");
        _levelRoot->AddComponent<AdventureLevel>();
        _level = RootContainer().CreateChild();
        InstallAdventureLevel(*_level, {_levelRoot});
    }
    ~ItemConverterTest() override {
        // A test may already have torn the level down and left _level null; without this check the
        // teardown would dereference null.
        if (_level)
            TearDownAdventureLevel(*_level);
    }

    static Ref<IAdventureItemsController> Items() { return Resolve<IAdventureItemsController>(); }
    static Ref<ItemData> Item(ItemType type) { return Items()->GetItemData(type); }
    static void Give(ItemType type, int amount) { Items()->Add(type, amount, {"Cheat", "Test"}); }
    /// The real and the shown amount.
    static std::pair<int, int> Held(ItemType type) { return {Item(type)->Amount(), Item(type)->DisplayAmount()}; }
    // The number depends on the shipped pictures, so tests take it first and compare against it
    // afterwards instead of expecting a fixed count.
    static int FreePictures() {
        return static_cast<int>(Resolve<ILevelsCollectionController>()->GetAllNotCollectedLevels().size());
    }
    /// Saves the screen as <name>.png in the folder that TANSYBROOK_SHOTS names.
    static void Shot(const std::string& name) {
        // With the variable unset nothing is saved, and the tests behave the same either way.
        if (const char* folder = std::getenv("TANSYBROOK_SHOTS"))
            Display::Current().SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }
    // Resolved anew on each call from _level, so neither this nor Appraiser() may be called once a
    // test has torn the level down.
    Ref<ItemConverter> Converter() const { return _level->Resolve<ItemConverter>(); }
    Ref<ItemConverterAppraiser> Appraiser() const { return _level->Resolve<ItemConverterAppraiser>(); }

    Ref<ItemsWindow> OpenItemsWindow() {
        Await(_level->Create<ShowItemsWindowCommand>()->Execute());
        EXPECT_EQ(Open<ItemsWindow>()->State(), VisibilityState::Visible) << "the command ends once the window shows";
        RunSeconds(0.5); // As a player would look before tapping.
        return Open<ItemsWindow>();
    }
    /// Taps the convert button, waits for the chest, and empties it tap by tap.
    void ConvertThroughTheChest() {
        // The full path of one conversion: the button starts the flight of the items, the chest
        // follows the items window, a first tap drops the reward and a second one closes the
        // chest. The items must already be worth the price, or the wait for the chest has nothing
        // to end it.
        Pointer::Tap(OpenItemsWindow()->Node()->Find("Convert"));
        RunUntil([] { return static_cast<bool>(Open<ChestWindow>()); });
        // The window may be gone altogether or still be found in a destroyed state, and both count
        // as closed.
        EXPECT_TRUE(!Open<ItemsWindow>() || Open<ItemsWindow>()->IsDestroyed())
            << "the items window closes once its items have flown";
        const Ref<ChestWindow> chest = Open<ChestWindow>();
        RunSeconds(1);
        Shot("chest_closed");
        Pointer::Tap(chest->Node()->Find("Tap"));
        // The second tap has to wait for this, since a tap closes the chest only when nothing is
        // left to drop.
        RunUntil([&] { return chest->IsDropFinished(); });
        EXPECT_EQ(chest->DroppedItems->Count(), 1);
        Shot("chest_dropped");
        RunSeconds(0.5);
        Pointer::Tap(chest->Node()->Find("Tap"));
        RunUntil([] { return !Open<ChestWindow>(); });
        // The converter stays busy until the emptied chest has closed. Waiting for it here lets
        // the caller start the next conversion straight away.
        RunUntil([this] { return !Converter()->IsAnimating(); });
    }

    Ref<SceneObject> _levelRoot;
    Ref<Container> _level;
};

// The payments, worked through: 5 wood and 1 stone against 11 pay 2 + 10 = 12, one over; 3 grass
// and 3 wood against 6 pay two rounds of 1 + 2, exactly 6; 2 wood against 4 pay all they have and
// leave the fuel alone; 1 grass and 6 wood are worth 13 against 12, so the grass is given back and
// the wood pays exactly 12.
TEST_F(ItemConverterTest, APaymentCoversThePriceWithTheCheapestMixAndAGreedyRemainder) {
    const struct {
        const char* Case;
        std::vector<std::pair<ItemType, int>> Held;
        int Price;
        // The kinds and counts in the order the payment lists them, joined as text, so a different
        // order fails the comparison too.
        std::string Paid;
    } cases[] = {
        {"the price is not a sum of equal rounds", {{ItemType::Wood, 5}, {ItemType::Stone, 1}}, 11, "Wood 1, Stone 1"},
        {"equal rounds pay it exactly", {{ItemType::Grass, 3}, {ItemType::Wood, 3}}, 6, "Grass 2, Wood 2"},
        {"a kind worth nothing is never taken", {{ItemType::Wood, 2}, {ItemType::Fuel, 5}}, 4, "Wood 2"},
        {"an overpayment gives the cheaper kind back", {{ItemType::Grass, 1}, {ItemType::Wood, 6}}, 12, "Wood 6"},
    };
    for (const auto& [name, held, price, paid] : cases) {
        SCOPED_TRACE(name);
        // Changed on the live definition, so the appraiser has to use the price as it stands now
        // and not one kept from when the level was installed.
        Resolve<GameDef>()->Adventures->ItemConverterDef->PaintingPrice = price;
        // Give adds to what is held, so the amounts of the case before must go first. Otherwise
        // the third case would start with 3 grass and 3 wood left from the second.
        for (const Ref<ItemData>& item : *Resolve<ItemsData>()->Items)
            item->SetAmount(0);
        for (const auto& [type, amount] : held)
            Give(type, amount);
        EXPECT_TRUE(Appraiser()->CanConvert());

        std::vector<std::string> taken;
        for (const auto& [item, count] : Appraiser()->CollectPayment(true).Items) {
            // A payment may list a kind it takes none of; such entries are left out of the text.
            if (count > 0)
                taken.push_back(EnumName(item->Def->Type) + " " + std::to_string(count));
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(taken, ", ")), paid);
    }
}

// The converter's condition asks the loaded level's appraiser each time; without a level it fails.
TEST_F(ItemConverterTest, TheConverterIsReadyOnceTheItemsAreWorthThePriceOfALoadedLevel) {
    // Built from JSON, where $Type picks the concrete restriction, just as a definition file would
    // name it.
    const auto ready = FromJson<Ref<RestrictionDef>>(Json::Parse(R"({"$Type": "ItemsConverterReadyRestrictionDef"})"));
    // 5 wood are worth 10, and the one grass added below brings the total to 11, so the condition
    // is tested on both sides of its limit.
    Give(ItemType::Wood, 5);
    EXPECT_FALSE(ready->IsPasses()) << "10 is short of 11";
    Give(ItemType::Grass, 1);
    EXPECT_TRUE(ready->IsPasses()) << "exactly the price";
    // The exchange leaves _level null, which keeps the destructor from tearing the level down a
    // second time. The reference it returns lives to the end of the statement, so the container
    // survives its own teardown.
    TearDownAdventureLevel(*std::exchange(_level, nullptr));
    RunFrames(2);
    EXPECT_FALSE(ready->IsPasses()) << "no level is loaded";
}

// A resource with an effect of its own drops with it, anything else with the generic one; an icon of the reward's own
// goes with the generic effect, unless no sprite has that key.
TEST_F(ItemConverterTest, ARewardDropsWithTheEffectOfItsResourceOrWithItsOwnIcon) {
    using Factory = ResourceRewardDropEffectsFactory;
    // The flag says whether the reward brings an icon of its own. It outweighs the resource: gold
    // has a coin effect, yet with the flag set it gets the generic one.
    EXPECT_EQ(Factory::EffectKey(ResourceType::Gold, false), "ResourceEffects/Coin");
    EXPECT_EQ(Factory::EffectKey(ResourceType::Energy, false), "ResourceEffects/Energy");
    EXPECT_EQ(Factory::EffectKey(ResourceType::Dynamite, false), "ResourceEffects/Dynamite");
    EXPECT_EQ(Factory::EffectKey(ResourceType::Star, false), Factory::GenericEffect);
    EXPECT_EQ(Factory::EffectKey(ResourceType::Gold, true), Factory::GenericEffect);

    const Ref<Factory> factory = _level->Resolve<Factory>();
    // The created node carries the last part of its effect's key, "Coin" for
    // "ResourceEffects/Coin", which tells which effect was chosen.
    const auto keyOf = [](const Ref<ResourceRewardDropEffect>& effect) { return effect->Node()->Name(); };
    EXPECT_EQ(keyOf(factory->Create(ResourceType::Gold, "")), "Coin");
    EXPECT_EQ(keyOf(factory->Create(ResourceType::Gold, "No/SuchSprite")), "Coin");
    const Ref<ResourceRewardDropEffect> own = factory->Create(ResourceType::Star, "Icons/Gold");
    EXPECT_EQ(keyOf(own), "RewardDrop");
    EXPECT_EQ(own->Icon->Sprite(), AddressablesUtils::Load<Sprite>("Icons/Gold"));
    // Asking for the missing sprite above must fall back quietly, without logging an error.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Done when: price 11, five items worth 2 and one worth 10. Converting spends one of each; with stock for two, two
// conversions in a row each drop one picture through the chest window.
TEST_F(ItemConverterTest, AConversionSpendsItsPaymentAndDropsOnePicture) {
    Give(ItemType::Wood, 5);
    Give(ItemType::Stone, 1);
    const int free = FreePictures();
    EXPECT_EQ(Appraiser()->TotalProfit(), 20);

    const Ref<ItemsWindow> window = OpenItemsWindow();
    // Cells stand in the order the kinds were given, so the first one is the wood.
    Pointer::Tap(window->Items()->At(0)->SceneObject());
    RunSeconds(0.3);
    Shot("items_window");
    EXPECT_TRUE(window->ItemTooltip()->IsVisible());
    EXPECT_EQ(window->ItemTooltip()->ItemType(), "Wood");
    EXPECT_EQ(window->Items()->Count(), 2);
    EXPECT_TRUE(Converter()->CanConvert());
    // The items are worth 20, but the collected amount stops at the price.
    EXPECT_EQ(Converter()->Collected(), 11);
    Pointer::Tap(window->Node()->Find("Convert"));
    EXPECT_TRUE(Converter()->IsAnimating());
    // Asking the window to close in mid-flight must not take it away, as the flying items still
    // start from it.
    window->OnClose();
    RunFrames(2);
    EXPECT_TRUE(Open<ItemsWindow>()) << "the window stays while its items fly";
    RunUntil([] { return !Open<ItemsWindow>(); });
    RunUntil([] { return static_cast<bool>(Open<ChestWindow>()); });
    // The payment was 1 wood and 1 stone, worth 12. Real and shown amounts must agree again once
    // the flight is over.
    EXPECT_EQ(Held(ItemType::Wood), std::pair(4, 4));
    EXPECT_EQ(Held(ItemType::Stone), std::pair(0, 0));
    EXPECT_EQ(FreePictures(), free - 1) << "the picture is given before the chest shows it";
    EXPECT_TRUE(Converter()->IsAnimating()) << "until the chest has been emptied";
    // By now the payment is spent and the picture given, so cancelling only closes the chest; the
    // counts at the end of the test still include this conversion.
    Converter()->Cancel();
    RunUntil([] { return !Open<ChestWindow>(); });
    EXPECT_FALSE(Converter()->IsAnimating());

    // Stock is now 4 + 6 = 10 wood and 2 stone. Two rounds of one each leave 8 wood and no stone,
    // worth 16, and with the first conversion three pictures are gone.
    Give(ItemType::Wood, 6);
    Give(ItemType::Stone, 2);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ConvertThroughTheChest();
    }
    EXPECT_EQ(Held(ItemType::Wood), std::pair(8, 8));
    EXPECT_EQ(Held(ItemType::Stone), std::pair(0, 0));
    EXPECT_EQ(FreePictures(), free - 3);
    EXPECT_EQ(Appraiser()->TotalProfit(), 16);
}

// Cancelling before the items have landed takes the opposite course to cancelling at the chest:
// the shown amount, which had begun to fall, returns to the real one, and no picture is given.
TEST_F(ItemConverterTest, AConversionCutShortSpendsNothingAndGivesNothing) {
    Give(ItemType::Wood, 8);
    const int free = FreePictures();
    const Ref<ItemsWindow> window = OpenItemsWindow();
    // Convert is called directly below with this container, so the wood's cell and its scene
    // object must exist first. The assertions stop the test here rather than let it go on without
    // them.
    ASSERT_TRUE(window->ItemContainer()->TryGetItem(Item(ItemType::Wood)));
    ASSERT_TRUE(window->ItemContainer()->TryGetItem(Item(ItemType::Wood))->SceneObject());
    Converter()->Convert(window->ItemContainer());
    // Waits for the shown amount to drop below 8, which proves the cancellation falls in the
    // middle of the flight and not before it.
    RunUntil([] { return Item(ItemType::Wood)->DisplayAmount() < 8; });
    EXPECT_LT(Converter()->Progress(), 1) << "the bar drains as the items fly";
    Converter()->Cancel();
    RunUntil([] { return !Open<ItemsWindow>(); });
    // Gives a chest that was wrongly still on its way time to appear before its absence is
    // checked.
    RunSeconds(1);
    EXPECT_FALSE(Open<ChestWindow>());
    EXPECT_FALSE(Converter()->IsAnimating());
    EXPECT_EQ(Held(ItemType::Wood), std::pair(8, 8));
    EXPECT_EQ(FreePictures(), free);
    // 8 wood are worth 16, more than the price of 11, so the bar is full again.
    EXPECT_EQ(Converter()->Progress(), 1);

    Converter()->Cancel();
    EXPECT_FALSE(Converter()->IsAnimating()) << "cancelling with nothing running only tells the window";
}

// A cell for each item shown at 1 or more: one that runs out loses it, and one given again gets a new one at the end.
// A tap names the item, and a tap on another moves the name there.
TEST_F(ItemConverterTest, TheItemsWindowFollowsTheShownAmounts) {
    Give(ItemType::Wood, 2);
    Give(ItemType::Stone, 1);
    const Ref<ItemsWindow> window = OpenItemsWindow();
    // Reads the cells afresh on each call, so the same helper shows the row before and after a
    // change.
    const auto cells = [&] {
        std::vector<std::string> types;
        for (const Ref<ItemElement>& cell : *window->Items())
            types.push_back(EnumName(cell->Item()->Def->Type));
        return types;
    };
    EXPECT_THAT(cells(), ElementsAre("Wood", "Stone"));
    Pointer::Tap(window->Items()->At(0)->SceneObject());
    Pointer::Tap(window->Items()->At(1)->SceneObject());
    EXPECT_EQ(window->ItemTooltip()->ItemType(), "Stone");
    EXPECT_FALSE(window->Items()->At(0)->IsSelected());
    EXPECT_TRUE(window->Items()->At(1)->IsSelected());

    // No frame runs between the spending and the check, so the cells have to follow the amounts
    // within the call itself.
    EXPECT_TRUE(Items()->TrySpend(ItemType::Wood, 2, {"Cheat", "Test"}));
    EXPECT_THAT(cells(), ElementsAre("Stone"));
    Give(ItemType::Wood, 1);
    EXPECT_THAT(cells(), ElementsAre("Stone", "Wood"));
    window->OnClose();
    RunUntil([] { return !Open<ItemsWindow>(); });
}

// When every picture is the player's already, a conversion spends nothing, says so, and leaves the converter free.
TEST_F(ItemConverterTest, WithNoPictureLeftAConversionSpendsNothing) {
    // One reward naming every picture not yet owned empties the collection in a single step.
    const auto all = New<LevelsCollectionRewardDef>();
    for (const Ref<LevelData>& picture : Resolve<ILevelsCollectionController>()->GetAllNotCollectedLevels())
        all->LevelsIds.push_back(picture->Def->Id);
    Resolve<RewardsController>()->Apply(all, {"Cheat", "Test"});
    ASSERT_EQ(FreePictures(), 0);
    // Worth 20 against a price of 11, so the items suffice and only the lack of pictures can stop
    // the conversion.
    Give(ItemType::Stone, 2);

    Pointer::Tap(OpenItemsWindow()->Node()->Find("Convert"));
    RunUntil([this] { return !Converter()->IsAnimating(); });
    RunSeconds(1);
    EXPECT_FALSE(Open<ChestWindow>());
    EXPECT_EQ(Held(ItemType::Stone), std::pair(2, 2));
    EXPECT_THAT(TakeMessages(), Contains(HasSubstr("No picture is left to give")));
}

// The chest drops the last reward first, into the middle of its row, so that the picture that went in first ends up
// between the two others; a reward that is no picture gets a plain tile; a chest with nothing in it is finished
// already.
TEST_F(ItemConverterTest, TheChestDropsFromTheEndOfItsListIntoTheMiddleOfTheRow) {
    // A real picture is needed, because its tile is recognised by the picture's id; the assertion
    // guards the use of the first element.
    const LevelList pictures = Resolve<ILevelsCollectionController>()->GetNextRandomLevels(1);
    ASSERT_EQ(pictures.size(), 1u);
    const RewardResultList rewards = {New<LevelRewardResult>(pictures[0]),
                                      New<ResourceRewardResult>(ResourceType::Gold, 5),
                                      New<BoosterRewardResult>(BoosterType::Brush, 1)};
    const auto chest = _level->Resolve<IWindowsService>()->GetScreen<ChestWindow>(rewards);
    chest->Activate();
    RunSeconds(1);
    // The count left to drop goes 2, 1, 0. The booster falls first, then the gold, and the picture
    // last, between those two. The pause after each lets the drop settle before the next tap.
    for (int tap = 0; tap < 3; ++tap) {
        Pointer::Tap(chest->Node()->Find("Tap"));
        RunUntil([&] { return chest->NeedToDropCount() == 2 - tap; });
        RunSeconds(0.8);
    }
    std::vector<std::string> row;
    for (const Ref<IChestItemContext>& tile : *chest->DroppedItems)
        row.push_back(tile->Id());
    EXPECT_THAT(row, ElementsAre("", pictures[0]->Def->Id, ""));
    // Only after the last drop has finished does the next tap close the chest instead of being
    // spent on a drop.
    RunUntil([&] { return chest->IsDropFinished(); });
    Pointer::Tap(chest->Node()->Find("Tap"));
    RunUntil([&] { return chest->IsDestroyed(); });

    // With no rewards the chest counts as finished from the start, so a single tap closes it.
    const auto empty = _level->Resolve<IWindowsService>()->GetScreen<ChestWindow>(RewardResultList{});
    empty->Activate();
    RunSeconds(1);
    EXPECT_TRUE(empty->IsDropFinished());
    Pointer::Tap(empty->Node()->Find("Tap"));
    RunUntil([&] { return empty->IsDestroyed(); });
    // These are all the errors of the whole test, in this order. Both belong to the empty chest,
    // so the first chest must have run without any.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nothing to drop to levels collection."),
                                          HasSubstr("Items not dropped, but trying to make flows.")));
}

} // namespace
} // namespace TansyBrook
