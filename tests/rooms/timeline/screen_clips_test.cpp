/*
 * Plays cutscenes built from JSON whose clips put up a screen, and checks how long the screen
 * lives against the director's clock. The fixture wraps one clip in a four-second timeline on an
 * object named Intro. Each test plays the director, steps time with RunSeconds and looks the
 * screen up by component type, where null means it is not in the scene.
 */
#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "quests/screens/quest_screens.h"
#include "rooms/timeline/screen_clips.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

template <class T>
Ref<T> First() {
    const std::vector<Ref<T>> all = Scene::Current().FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

class ScreenClips : public ServicesTest {
protected:
    Ref<PlayableDirector> Make(const std::string& clip) {
        return Instantiate(fmt::format(R"({{"name": "Intro", "PlayableDirector": {{"Timeline": {{"Duration": 4,
            "Tracks": [{{"$Type": "UIControlTrack", "Clips": [{}]}}]}}}}}})",
                                       clip))
            ->GetComponent<PlayableDirector>();
    }
};

TEST_F(ScreenClips, ANoteHoldsTheCutsceneUntilItIsClosedAndGoesWithItsClip) {
    const auto director = Make(R"({"Start": 0.5, "Duration": 1, "Asset": {"$Type": "ShowQuestNoteScreenAsset",
        "screenReference": "UI/QuestScreen/Note", "localizationKey": "ui.common.cancel"}})");
    director->Play();
    RunSeconds(1);
    EXPECT_FALSE(director->IsPlaying());
    const double heldAt = director->Time();
    const auto note = First<QuestNoteScreen>();
    ASSERT_TRUE(note);
    EXPECT_FALSE(note->Text->GetText().empty());
    // Two more seconds would carry a running director well past the clip's end at 1.5, so an
    // unchanged time shows a real hold.
    RunSeconds(2);
    EXPECT_EQ(director->Time(), heldAt);

    note->OnCloseButtonClick();
    EXPECT_TRUE(director->IsPlaying());
    // The hold was somewhere from 0.5 to 1, so 1.5 seconds more passes the clip's end at 1.5.
    RunSeconds(1.5);
    EXPECT_FALSE(First<QuestNoteScreen>());
}

TEST_F(ScreenClips, ACanvasScreenFadesWithItsClipAndAMissingOneIsReported) {
    WriteContent("Templates/Screens/Curtain.json", R"({"Canvas": {}, "CanvasGroup": {}})");
    const auto director = Make(R"({"Start": 0, "Duration": 2, "EaseIn": 1, "Asset": {"$Type": "ShowCanvasScreenAsset",
        "screenReference": "Screens/Curtain"}})");
    director->Play();
    RunSeconds(0.5);
    const auto group = First<Engine::CanvasGroup>();
    ASSERT_TRUE(group);
    // Half a second into a one-second ease-in gives a weight of 0.5; the tolerance covers uneven
    // frame steps.
    EXPECT_NEAR(group->Alpha(), 0.5, 0.05);
    RunSeconds(2);
    EXPECT_FALSE(First<Engine::CanvasGroup>());

    const auto missing = Make(R"({"Start": 0, "Duration": 1, "Asset": {"$Type": "ShowCanvasScreenAsset",
        "screenReference": "Screens/Nothing"}})");
    missing->Play();
    RunFrames(2);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.back(), HasSubstr("'Screens/Nothing' (Intro)"));
}

} // namespace
} // namespace TansyBrook
