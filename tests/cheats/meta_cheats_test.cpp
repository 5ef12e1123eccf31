/*
 * Executes the cheats for the story, the message window, haptics and hero items, each against the
 * controller or service it acts on. MetaCheats works with loaded definitions and the cheat menu,
 * HapticsCheats reads the impacts back from a file in the data folder, and HeroCheats builds a
 * small hero of its own with two sockets. Names are checked along with effects, since several of
 * these entries say what their next tap will do.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "cheats/cheat_window.h"
#include "engine/scene/scene_object.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/hero_cheats.h"
#include "heroes/sockets/hero_sockets.h"
#include "heroes/sockets/installed_items.h"
#include "heroes/view/hero_view.h"
#include "model/heroes/heroes_data.h"
#include "persistence/game_data.h"
#include "rooms/story/story_cheats.h"
#include "rooms/story/story_state_controller.h"
#include "runtime/data/files.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "services/haptics/haptics_cheats.h"
#include "services/haptics/haptics_service.h"
#include "support/definitions.h"
#include "support/model_test.h"
#include "support/windows_test.h"
#include "ui/messages/message_window_cheats.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The shipped definitions and a new player, whose story has its quests to play.
class MetaCheats : public WindowsTest {
protected:
    // The definitions have to be there before the player's data is initialised from them.
    MetaCheats() {
        LoadDefinitions();
        Resolve<GameData>()->Initialize();
    }
    void OpenMenu() {
        Resolve<IWindowsService>()->GetScreen<CheatWindow>()->Activate();
        // Opening takes time; the check that follows is fatal for this function alone, not for the
        // calling test.
        RunSeconds(0.5);
        ASSERT_TRUE(CheatWindow::IsOpen());
    }
    /// Each switch is made anew, as the menu makes it at each opening.
    template <class T>
    static std::string NameOf() {
        return RootContainer().Create<T>()->Name();
    }
};

TEST_F(MetaCheats, TheStorySwitchesNameTheirNextTurnAndAvailableWinsOverCompleted) {
    const Ref<IStoryStateController> story = Resolve<IStoryStateController>();
    // The names and turns below assume an open story at the start.
    ASSERT_FALSE(story->IsFinished());
    EXPECT_EQ(NameOf<SetStoryCompletedCheat>(), "Set story completed");
    EXPECT_EQ(NameOf<SetStoryAvailableCheat>(), "Set story available");

    OpenMenu();
    RootContainer().Create<SetStoryCompletedCheat>()->Execute();
    RunSeconds(0.5);
    EXPECT_FALSE(CheatWindow::IsOpen());
    EXPECT_TRUE(story->IsFinished());
    // Completing by force must not leave the popup for the unlocked story waiting.
    EXPECT_FALSE(story->CheckPopupUnshown(IStoryStateController::PopupNotificationType::StoryUnlocked));
    EXPECT_EQ(NameOf<SetStoryCompletedCheat>(), "Remove story completed");
    // Each switch goes by its own flag: completing renames the first and leaves this one's offer
    // as it was.
    EXPECT_EQ(NameOf<SetStoryAvailableCheat>(), "Set story available");

    // Both set: the story is open.
    OpenMenu();
    RootContainer().Create<SetStoryAvailableCheat>()->Execute();
    RunSeconds(0.5);
    EXPECT_FALSE(CheatWindow::IsOpen());
    EXPECT_FALSE(story->IsFinished());
    EXPECT_EQ(NameOf<SetStoryAvailableCheat>(), "Remove story available");

    // Both taken back: the quests decide again, and with quests left the story is open.
    RootContainer().Create<SetStoryCompletedCheat>()->Execute();
    EXPECT_FALSE(story->IsFinished());
    RootContainer().Create<SetStoryAvailableCheat>()->Execute();
    EXPECT_FALSE(story->IsFinished());
    EXPECT_EQ(NameOf<SetStoryCompletedCheat>(), "Set story completed");
    EXPECT_EQ(NameOf<SetStoryAvailableCheat>(), "Set story available");
}

TEST_F(MetaCheats, TheMessageWindowShowsTheBannersNameInCapitalsOverTheMenusEnd) {
    // The banner's name feeds all the texts: for Success the title is SUCCESS, the message
    // "Message for Success" and the picture path ends in Success.
    for (const BannerType banner : {BannerType::Success, BannerType::Failure}) {
        const std::string name = EnumName(banner);
        OpenMenu();
        const Ref<ShowMessageWindowCheat> cheat = RootContainer().Create<ShowMessageWindowCheat>(banner);
        EXPECT_EQ(cheat->Name(), "Show MessageWindow (" + name + ")");
        cheat->Execute();
        RunSeconds(0.5);
        EXPECT_FALSE(CheatWindow::IsOpen());
        // Picks the message windows out of all the opened ones, as other windows may be open too.
        std::vector<Ref<MessageWindow>> shown;
        for (const Ref<Window>& window : Resolve<WindowManager>()->GetOpenedWindows()) {
            if (const Ref<MessageWindow> message = window.As<MessageWindow>())
                shown.push_back(message);
        }
        // The checks below read the first entry, so there has to be one; more than one would mean
        // a window left from the round before.
        ASSERT_EQ(shown.size(), 1u) << name;
        EXPECT_EQ(shown[0]->TitleProperty->GetValue(), ToUpper(name));
        EXPECT_EQ(shown[0]->MessageProperty->GetValue(), "Message for " + name);
        EXPECT_EQ(shown[0]->BannerPathProperty->GetValue(), "UI/CustomWindow/Banners/" + name);
        // Removed and given time to go, or the second round would count two.
        shown[0]->Destroy();
        RunSeconds(0.5);
    }
}

class HapticsCheats : public WindowsTest {
protected:
    HapticsCheats() {
        // Set before the restart, so that the program starts with it; the service is then switched
        // on in the run that follows.
        Options.Config.Set("Haptics", true);
        Restart();
        Resolve<IHapticsService>()->SetEnabled(true);
    }
    /// The impacts the device has played so far, a line each.
    std::vector<std::string> Impacts() const {
        std::vector<std::string> lines;
        // Read from the file at each call. No file yet means nothing played, hence the empty text
        // in its place.
        std::string text = TryReadFile(Options.DataFolder / "haptics.jsonl").value_or("");
        // Takes whole lines off the front until no line end is left, so a last line without one
        // isn't counted: "a\nb\nc" gives a and b.
        for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n')) {
            lines.push_back(text.substr(0, end));
            text.erase(0, end + 1);
        }
        return lines;
    }
};

TEST_F(HapticsCheats, APresetPlaysByItsKeyAndTheLimitSpacesTheLowOnes) {
    const Ref<InvokeHapticsCheat> completed = RootContainer().Create<InvokeHapticsCheat>("level_completed");
    EXPECT_EQ(completed->Name(), "Haptic 'level_completed'");
    completed->Execute();
    // This first impact is also the one from which the wait below is measured.
    ASSERT_EQ(Impacts().size(), 1u);
    EXPECT_THAT(Impacts()[0], testing::HasSubstr(R"("Pattern":"Success")"));

    // Four a second: a low one waits a quarter of a second after the last impact, to the millisecond.
    const Ref<SetHapticsImpactFrequencyLimitCheat> limit =
        RootContainer().Create<SetHapticsImpactFrequencyLimitCheat>(4);
    EXPECT_EQ(limit->Name(), "SetHapticsImpactFrequency: 4");
    limit->Execute();
    const Ref<InvokeHapticsCheat> changed = RootContainer().Create<InvokeHapticsCheat>("color_changed");
    // 15 frames of a sixtieth make 250 ms, and the impact is still refused at exactly that; the
    // sixteenth frame brings 266 ms and lets it through. A refused tap must not restart the wait,
    // or the second one would fail as well.
    RunFrames(15);
    changed->Execute();
    EXPECT_EQ(Impacts().size(), 1u) << "250 ms after it";
    RunFrames(1);
    changed->Execute();
    EXPECT_EQ(Impacts().size(), 2u) << "266 ms after it";

    // Sixty a second lets one through two frames later.
    RootContainer().Create<SetHapticsImpactFrequencyLimitCheat>(60)->Execute();
    // Sixty a second means a gap of about 17 ms, and two frames are about 33.
    RunFrames(2);
    changed->Execute();
    EXPECT_EQ(Impacts().size(), 3u);
}

TEST_F(HapticsCheats, WithoutAHapticsServiceBothDoNothing) {
    // A container of its own with nothing bound in it, so the cheats find no service there even
    // though the fixture has haptics switched on.
    const Ref<Container> bare = New<Container>();
    bare->Create<SetHapticsImpactFrequencyLimitCheat>(60)->Execute();
    bare->Create<InvokeHapticsCheat>("level_completed")->Execute();
    EXPECT_THAT(Impacts(), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

/// The hedgehog, who is always in the scene here, holding her brush in the right hand or her cup in the left.
class HeroCheats : public ModelTest {
protected:
    // The texts refer to each other by name: the prefab Probe/Tansy is the template of that path,
    // its ItemsData is the file under HeroItems, the socket ids match the Keys there, and each
    // Point is the name of a child. Change one and its partner has to follow. Each socket has a
    // single item, so the hero can hold two at most.
    HeroCheats() {
        WriteContent("Defs/Heroes.json", R"({"Heroes": [{"Id": "Tansy", "Prefab": "Probe/Tansy"}]})");
        WriteContent("HeroItems/Probe.json", R"({"Sockets": [
            {"Key": "RightHand", "Items": [{"Key": "Brush", "Prefab": "Heroes/Items/Brush"}]},
            {"Key": "LeftHand", "Items": [{"Key": "Cup", "Prefab": "Heroes/Items/Cup"}]}]})");
        WriteContent("Templates/Probe/Tansy.json", R"({"name": "Tansy", "HeroView": {"Type": "Tansy"},
            "NavMeshAgent": {"Enabled": false},
            "HeroSockets": {"ItemsData": "HeroItems/Probe", "Sockets": [{"Id": "RightHand", "Point": "Right"},
                {"Id": "LeftHand", "Point": "Left"}]},
            "children": [{"name": "Right"}, {"name": "Left"}]})");
        Restart();
        _parent = Instantiate(R"({"name": "Heroes"})");
        // Made by hand on a bare parent node and then bound, so that cheats created later through
        // the root container work on this controller.
        _heroes = RootContainer().Create<HeroesController>(Resolve<HeroesData>(), _parent, &RootContainer());
        RootContainer().BindInstance(_heroes);
    }

    // Null until the hero is in the scene.
    Ref<HeroSockets> Sockets() const {
        const Ref<HeroView> view = _heroes->FindHero(HeroType::Tansy);
        return view ? view->Node()->GetComponent<HeroSockets>() : nullptr;
    }
    /// The ids in the hero's sockets, kept ones with a "+".
    std::vector<std::string> Held() const {
        // Call this only once the hero is in the scene, as the sockets are used without a check.
        // Items that don't implement ICanBePersistentItem are passed over.
        std::vector<std::string> held;
        for (const HeroSocketController& socket : Sockets()->Sockets)
            for (const Ref<InstalledItem>& item : socket.Items())
                if (const auto* fromCatalogue = dynamic_cast<const ICanBePersistentItem*>(item.Get()))
                    held.push_back(fromCatalogue->Id() + (fromCatalogue->IsPersistent() ? "+" : ""));
        return held;
    }
    static std::set<std::string> Recorded() {
        // A hero without a record gives an empty set, so the tests needn't tell the two apart.
        return Resolve<HeroesData>()->Get(HeroType::Tansy).Items.value_or(std::set<std::string>());
    }

    Ref<SceneObject> _parent;
    Ref<HeroesController> _heroes;
};

TEST_F(HeroCheats, ItemsComeAtRandomKeptOnlyWhenPersistentAndAllGoAgain) {
    const Ref<AddRandomHeroItem> persistent = RootContainer().Create<AddRandomHeroItem>(HeroType::Tansy, true);
    const Ref<AddRandomHeroItem> temporary = RootContainer().Create<AddRandomHeroItem>(HeroType::Tansy, false);
    const Ref<RemoveHeroItems> remove = RootContainer().Create<RemoveHeroItems>(HeroType::Tansy);
    EXPECT_EQ(persistent->Name(), "Add random item to Tansy (Persistent)");
    EXPECT_EQ(temporary->Name(), "Add random item to Tansy (Temporary)");
    EXPECT_EQ(remove->Name(), "Remove all items from Tansy");

    // Not in the scene yet: nothing happens.
    persistent->Execute();
    remove->Execute();
    EXPECT_THAT(Recorded(), IsEmpty());

    // Brings the hero into the scene; from here on the sockets exist.
    _heroes->UpdateVisibility();
    ASSERT_TRUE(Sockets());
    // Removing from empty sockets is allowed and changes nothing.
    remove->Execute();
    EXPECT_THAT(Held(), IsEmpty());

    // Over enough taps both items come, each from the catalogue; only the kept ones reach the record.
    std::set<std::string> picked;
    // The picks are random, so the loop ends as soon as both items have been seen, and 40 taps
    // bound it if one never comes. What was recorded is gathered over the taps.
    for (int tap = 0; tap < 40 && picked.size() < 2; ++tap) {
        persistent->Execute();
        const std::set<std::string> recorded = Recorded();
        picked.insert(recorded.begin(), recorded.end());
    }
    EXPECT_THAT(picked, UnorderedElementsAre("Brush", "Cup"));
    // Removing clears the record as well as the hands, so kept items don't outlast it.
    remove->Execute();
    EXPECT_THAT(Held(), IsEmpty());
    EXPECT_THAT(Recorded(), IsEmpty());

    temporary->Execute();
    ASSERT_EQ(Held().size(), 1u);
    // Without a "+", so the item in hand isn't a kept one.
    EXPECT_THAT(Held()[0], testing::AnyOf("Brush", "Cup"));
    EXPECT_THAT(Recorded(), IsEmpty());
    // One socket is taken by now, so the new item has to go to the other. Two are held, but the
    // record has just the one that is kept.
    persistent->Execute();
    ASSERT_EQ(Held().size(), 2u);
    EXPECT_EQ(Recorded().size(), 1u);
    remove->Execute();
    EXPECT_THAT(Held(), IsEmpty());
    EXPECT_THAT(Recorded(), IsEmpty());
}

TEST_F(HeroCheats, AHeroWithNothingToHoldGetsNothingAndNothingIsRecorded) {
    _heroes->UpdateVisibility();
    // Swaps the catalogue of the live sockets for an empty one, so there is nothing to pick from.
    Sockets()->ItemsData = New<HeroItemsData>();
    RootContainer().Create<AddRandomHeroItem>(HeroType::Tansy, true)->Execute();
    // Exactly one error, and no id reaches the record for an item that was never put in hand.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Failed to find item ''")));
    EXPECT_THAT(Held(), IsEmpty());
    EXPECT_THAT(Recorded(), IsEmpty());
}

} // namespace
} // namespace TansyBrook
