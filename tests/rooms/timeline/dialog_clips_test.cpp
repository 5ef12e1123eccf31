/*
 * Plays short timelines that each hold one dialog clip, on simulated time, and checks what the
 * dialog panel shows and how the clip holds, moves or releases the timeline. Make builds a
 * character and a director whose track finds that character, then a test plays the director, runs
 * seconds and reads the panel through the static NpcDialogWindow::Instance. Because the panel is
 * reached through that one access point, a test that plays several timelines destroys the director
 * and character and runs frames before building the next.
 */
#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/shape.h"
#include "engine/ui/graphics/text.h"
#include "model/scenes/scenes_data.h"
#include "model/variables/timeline_variables.h"
#include "rooms/dialogs/npc_dialog_window.h"
#include "rooms/scene/characters.h"
#include "rooms/timeline/dialog_clips.h"
#include "rooms/timeline/skip_control.h"
#include "services/localization/localization_loaders.h"
#include "services/localization/localization_service.h"
#include "support/services_test.h"
#include "ui/hud/hud.h"

namespace TansyBrook {
namespace {

using testing::IsEmpty;

class DialogClips : public ServicesTest {
protected:
    // The language is set before the load is awaited, and the load finishes before the test body
    // runs, so keys such as ui.npcdialog.next already have their English text when a panel opens.
    DialogClips() {
        HUD::Initialize();
        Resolve<ILocalizationService>()->SetLanguage(Language::English);
        Await(Resolve<ILocalizationLoader>()->LoadAsync(Resolve<ILocalizationService>()));
        Resolve<IScenesData>()->AnimalNames()->SetName(HeroType::Cat, "Pumpkin");
        Resolve<IScenesData>()->AnimalNames()->SetName(HeroType::Dog, "Biscuit");
    }
    // A panel still open at the end of a test would otherwise be found by the next one through
    // Instance.
    ~DialogClips() override { NpcDialogWindow::DestroyWindow(); }

    /// A cutscene with one dialog, bound to a side character of the room when `bound`.
    Ref<PlayableDirector> Make(const std::string& dialog, double start, double length, double duration = 4,
                               const std::string& more = "") {
        // The id "Cat" is the same as the name of the dialog track below. Make sets no binding in
        // code, so the two must stay equal for the track to find its speaker.
        _character = Instantiate(R"({"name": "Cat", "TimelineReference": {"id": "Cat"},
            "Speaker": {}, "SideCharacter": {"Name": "character.cat.name", "Color": "#F4B63F"}})");
        // The doubled braces are literal JSON braces for fmt. The dialog text continues the asset
        // object after its type, while more lands behind the closed dialog track, so an extra
        // track has to begin with a comma.
        return Instantiate(fmt::format(R"({{"TimelineScenario": {{"Id": "Intro"}}, "TimelineReferenceBinder": {{}},
            "PlayableDirector": {{"Timeline": {{"Duration": {}, "Tracks": [{{"$Type": "DialogTrack", "Name": "Cat",
            "Clips": [{{"Start": {}, "Duration": {}, "Asset": {{"$Type": "DialogAsset", {}}}}}]}}{}]}}}}}})",
                                       duration, start, length, dialog, more))
            ->GetComponent<PlayableDirector>();
    }

    /// Taps through every line the panel shows.
    void ReadAll() {
        // The window is fetched anew on each turn, since a closed panel may be gone or merely
        // inactive; either ends the loop.
        while (const Ref<NpcDialogWindow> window = NpcDialogWindow::Instance()) {
            if (!window->Node()->Active())
                break;
            window->OnSkipButtonClick();
            window->OnSkipButtonClick();
            RunSeconds(1.05);
        }
    }

    // Belongs to the latest Make, which overwrites it, so the previous character has to be
    // destroyed before the next call.
    Ref<SceneObject> _character;
};

TEST_F(DialogClips, TheDialogNamesItsSpeakerAndFillsItsLinesIn) {
    struct Case {
        std::string asset;
        std::optional<std::string> character;
        std::string line;
        std::string name;
        Color color;
    };
    // Set before any panel opens, because the first case expects $dish in its message to be
    // replaced.
    TimelineVariables::SetVariable("$dish", "pancakes");
    // The same colour as #F4B63F: F4 is 244, B6 is 182 and 3F is 63, each divided by 255.
    const Color tansy(244 / 255.0f, 182 / 255.0f, 63 / 255.0f, 1);
    for (const Case& test : {
             // The name is a key and comes out as Bramble without any flag, while the message is
             // not marked Localize and is used as written apart from its variable.
             Case{R"("Messages": ["We bake $dish!"])", "character.hedgehog.name", "We bake pancakes!", "Bramble",
                  tansy},
             // A name that is no key is shown as it stands.
             Case{R"("Messages": ["ui.npcdialog.next"], "Localize": true)", "Mr Mole", "Tap to go on", "Mr Mole",
                  Color::White()},
             // Without a character the plate is nameless and white.
             Case{R"("Messages": ["Who is there?"])", std::nullopt, "Who is there?", "", Color::White()},
         }) {
        const auto director = Make(test.asset, 0.5, 3);
        const Ref<SideCharacter> character = _character->GetComponent<SideCharacter>();
        if (test.character) {
            // Make gives every character the cat's name, so the case's own values go in before
            // Play, ahead of the clip's start at 0.5 s.
            character->NameData = *test.character;
            character->ColorData = test.color;
        } else {
            character->Destroy();
        }
        director->Play();
        RunSeconds(0.6);
        const Ref<NpcDialogWindow> window = NpcDialogWindow::Instance();
        ASSERT_TRUE(window) << test.line;
        EXPECT_EQ(window->MessageText->GetText(), test.line);
        EXPECT_EQ(window->NameWidget->NameLabel->GetText(), test.name);
        EXPECT_EQ(window->Node()->Find("NamePlate")->GetComponent<Shape>()->Color(), test.color);
        // At 0.6 s the clip, which runs to 3.5 s, is still active, so this also checks that
        // destroying a director takes its open panel away.
        director->Node()->Destroy();
        if (_character)
            _character->Destroy();
        RunFrames();
        EXPECT_EQ(NpcDialogWindow::Instance(), nullptr);
    }
    // The clip starts at 2 s and no time is run, so the display name, the first message alone,
    // does not depend on a panel having opened.
    const auto named = Make(R"("Messages": ["Hi", "Bye"])", 2, 1);
    named->Play();
    EXPECT_EQ(named->Timeline()->Tracks[0]->Clips[0].DisplayName, "Hi");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DialogClips, ClosingThePanelJumpsToTheClipsEndOnlyWhenEnoughIsLeft) {
    struct Case {
        double closeAt;
        double expectedTime;
    };
    // A clip from 0.5 to 6.5 s: closed 2 s before its end it jumps; 0.05 s before, it plays on from there.
    for (const Case& test : {Case{4.5, 6.5}, Case{6.45, 6.45}}) {
        const auto director = Make(R"("Messages": ["Hello"])", 0.5, 6, 10);
        director->Play();
        // The panel takes about a second to close after the taps, so they come one second before
        // the wanted closing time: 3.5 s in for 4.5, and 5.45 s in for 6.45.
        RunSeconds(test.closeAt - 1);
        // A weak reference lets the window be destroyed while the test is still watching it.
        const Weak<NpcDialogWindow> window = NpcDialogWindow::Instance();
        ASSERT_TRUE(Ref<NpcDialogWindow>(window));
        window->OnSkipButtonClick();
        window->OnSkipButtonClick();
        RunUntil(
            [&] {
                const Ref<NpcDialogWindow> shown = window;
                return !shown || !shown->Node()->Active();
            },
            2);
        // The tolerance must stay below 0.05, the gap between 6.45 and the clip's end at 6.5, or a
        // wrong jump in the second case would pass.
        EXPECT_NEAR(director->Time(), test.expectedTime, 0.04) << test.closeAt;
        EXPECT_TRUE(director->IsPlaying());
        RunFrames(2);
        EXPECT_EQ(NpcDialogWindow::Instance(), nullptr);
        director->Node()->Destroy();
        _character->Destroy();
        RunFrames();
    }
}

TEST_F(DialogClips, TheTimelineWaitsAtTheClipsEndUntilThePanelIsClosedUnlessItNeedNot) {
    const auto director = Make(R"("Messages": ["One", "Two"])", 0, 1, 3);
    director->Play();
    RunSeconds(1.5);
    // The timeline lasts 3 s, so at 1.5 s a stopped director means it is being held at the clip's
    // end, not that it has finished.
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_TRUE(NpcDialogWindow::Instance());
    ReadAll();
    EXPECT_TRUE(director->IsPlaying());
    RunFrames();
    EXPECT_EQ(NpcDialogWindow::Instance(), nullptr);
    // Held at 1 s, the timeline has 2 s left, so 2.2 s carry it past its end and IsPlaying is
    // false for that reason this time.
    RunSeconds(2.2);
    EXPECT_FALSE(director->IsPlaying());
    director->Node()->Destroy();
    _character->Destroy();
    RunFrames();

    // Lines told over a scene that asks nothing of the player: the panel goes at the clip's end, and the timeline
    // plays on unread.
    const auto told = Make(R"("Messages": ["One"], "WaitForReader": false)", 0, 1, 3);
    told->Play();
    RunSeconds(0.5);
    EXPECT_TRUE(NpcDialogWindow::Instance());
    RunSeconds(1);
    EXPECT_TRUE(told->IsPlaying());
    EXPECT_NEAR(told->Time(), 1.5, 0.05);
    RunFrames(2);
    EXPECT_EQ(NpcDialogWindow::Instance(), nullptr);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DialogClips, ASkipOpensNothingAheadAndClosesAnOpenPanel) {
    // Begins with a comma because Make appends it to the track list. The span from 0 to 5 s covers
    // the dialog clip in both halves of the test.
    const std::string span = R"(, {"$Type": "SkipControlTrack", "Clips": [{"Start": 0, "Duration": 5,
        "Asset": {"$Type": "SkipTrackAsset"}}]})";
    const auto dispatcher = Resolve<SkipTrackDispatcher>();
    auto director = Make(R"("Messages": ["Later"])", 2, 1, 8, span);
    director->Play();
    RunSeconds(1);
    // Skipped at 1 s, the timeline passes over the clip from 2 to 3 s, which must not open its
    // panel on the way.
    dispatcher->Skip();
    RunSeconds(0.5);
    EXPECT_EQ(NpcDialogWindow::Instance(), nullptr);
    EXPECT_TRUE(director->IsPlaying());
    director->Node()->Destroy();
    _character->Destroy();
    RunFrames();

    director = Make(R"("Messages": ["Now"])", 0.5, 1, 8, span);
    director->Play();
    RunSeconds(1);
    ASSERT_TRUE(NpcDialogWindow::Instance());
    dispatcher->Skip();
    // No frame runs between the skip and these checks: the panel has to be gone and the time has
    // to be exactly the span's end as soon as Skip returns.
    EXPECT_EQ(NpcDialogWindow::Instance(), nullptr);
    EXPECT_EQ(director->Time(), 5);
    // The jump also passed the clip's end at 1.5 s, where the timeline would wait for a reader;
    // running on shows that no such wait is left behind.
    RunSeconds(0.5);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DialogClips, ATrackBoundToNothingShowsNothingAndOneBoundToAComponentFails) {
    auto director = Make(R"("Messages": ["Anyone?"])", 0, 0.5, 1);
    // Replaces the binding that the scene's binder made, so the clip plays with no speaker at all.
    director->SetGenericBinding(&*director->Timeline()->Tracks[0], nullptr);
    director->Play();
    RunSeconds(1.2);
    EXPECT_EQ(NpcDialogWindow::Instance(), nullptr);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // The director is a component, not a scene object. Playing with it logs an error that
    // TakeErrors returns, so the test goes on without an exception.
    director->SetGenericBinding(&*director->Timeline()->Tracks[0], director);
    // The first run reached the end of the timeline, so the time goes back for the clip at 0 s to
    // start again.
    director->SetTime(0);
    director->Play();
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("speaks through a scene object")));
}

} // namespace
} // namespace TansyBrook
