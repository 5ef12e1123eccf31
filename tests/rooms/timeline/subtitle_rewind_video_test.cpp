/*
 * Checks three kinds of timeline clip that act beyond the timeline: subtitles that write into a
 * Text, a button press that moves the director's time, and videos that have nothing to show. The
 * fixture builds a scene from the JSON of its children and tracks. Tests take the director from
 * the root, let time run or set it by hand, then read the text, the time or the logged errors.
 */
#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/text.h"
#include "rooms/timeline/subtitle_clips.h"
#include "rooms/timeline/video_clips.h"
#include "services/localization/localization_service.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class SubtitleRewindVideo : public ServicesTest {
protected:
    // Every scene gets the same binding and reference, by the names Line and Next. A test connects
    // an object by giving its child that name, and may leave either out.
    Ref<SceneObject> Make(const std::string& children, const std::string& tracks, double duration = 4) {
        return Instantiate(fmt::format(R"({{"children": [{}], "PlayableDirector": {{"Timeline": {{"Duration": {},
            "Tracks": [{}]}}, "Bindings": {{"Line": "Line"}}, "References": {{"Next": "Next"}}}}}})",
                                       children, duration, tracks));
    }
};

TEST_F(SubtitleRewindVideo, EachSubtitleWritesItsLineOnceAndTheTextClearsWhereNoneWeighsIn) {
    const auto texts = Resolve<ILocalizationService>();
    const auto root = Make(R"({"name": "Line", "Text": {}})", R"({"$Type": "SubtitleDialogTrack", "Name": "Line",
        "Clips": [{"Start": 0, "Duration": 2, "Asset": {"$Type": "SubtitleDialogAsset", "Message": "hero.cat.name"}},
                  {"Start": 1, "Duration": 2, "Asset": {"$Type": "SubtitleDialogAsset", "Message": "hero.dog.name"}},
                  {"Start": 3.5, "Duration": 0.5, "Asset": {"$Type": "SubtitleDialogAsset"}}]})");
    const auto director = root->GetComponent<PlayableDirector>();
    const auto line = root->Find("Line")->GetComponent<Engine::Text>();
    director->Play();
    // With no message and no name of its own, the clip is named after its asset type.
    EXPECT_EQ(director->Timeline()->Tracks[0]->Clips[2].DisplayName, "SubtitleDialogAsset");
    RunSeconds(0.5);
    EXPECT_EQ(line->GetText(), texts->Localize("hero.cat.name"));
    // Both above the threshold: each wrote once, in input order, and the later one stays.
    RunSeconds(1);
    EXPECT_EQ(line->GetText(), texts->Localize("hero.dog.name"));
    // This reaches about 3.1, between the second clip's end at 3 and the third's start at 3.5, so
    // no clip has any weight.
    RunSeconds(1.6);
    EXPECT_EQ(line->GetText(), "");

    // Back over the first clip, the behaviour does not write again.
    director->Pause();
    director->SetTime(0.5);
    director->Evaluate();
    EXPECT_EQ(line->GetText(), "");
}

TEST_F(SubtitleRewindVideo, TheRewindButtonJumpsToItsClipsEndOnlyWhileTheClipPlays) {
    const auto root = Make(R"({"name": "Next", "Button": {}})", R"({"$Type": "TimeControlTrack", "Clips": [
        {"Start": 0.5, "Duration": 2, "Asset": {"$Type": "RewindOnClickAsset", "Button": "Next"}}]})");
    const auto director = root->GetComponent<PlayableDirector>();
    const auto button = root->Find("Next")->GetComponent<Engine::Button>();
    director->Play();
    RunSeconds(0.2);
    button->Click();
    RunFrames();
    EXPECT_LT(director->Time(), 1) << "before the clip nothing listens";
    RunSeconds(0.5);
    button->Click();
    // About 0.7 is inside the clip, which ends at 0.5 + 2 = 2.5. No frame runs between the click
    // and this check, so the jump happens within the click and the time is exact.
    EXPECT_DOUBLE_EQ(director->Time(), 2.5);
    RunSeconds(0.5);
    button->Click();
    EXPECT_LT(director->Time(), 3.1);
}

TEST_F(SubtitleRewindVideo, AVideoClipWithNothingToPlayLetsTheCutscenePlayOn) {
    const auto root = Make("", R"({"$Type": "GameControlTrack", "Clips": [
        {"Start": 0.5, "Asset": {"$Type": "VideoAsset", "VideoKey": ""}},
        {"Start": 2, "Asset": {"$Type": "VideoAsset", "VideoKey": "Videos\\Story/Breakfast"}}]})");
    const auto director = root->GetComponent<PlayableDirector>();
    director->Play();
    EXPECT_EQ(director->Timeline()->Tracks[0]->Clips[0].DisplayName, "Video");
    EXPECT_EQ(director->Timeline()->Tracks[0]->Clips[1].DisplayName, "Video Breakfast");
    RunSeconds(1);
    EXPECT_TRUE(director->IsPlaying());
    // Only the first clip has been reached by time 1, so the missing template of the second, due
    // at 2, is reported ahead of its start. Taking the errors also empties the list, which the
    // later check relies on.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("There is no Template 'Videos\\Story/Breakfast'"),
                                                   HasSubstr("no video to play")));
    // Reached again in the same graph, it does not play again.
    director->SetTime(0.2);
    // Running from 0.2 to about 1.2 crosses the first clip's start at 0.5 again but stays short of
    // the second.
    RunSeconds(1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    director->Node()->Destroy();
    RunFrames(2);
    TakeErrors();
}

} // namespace
} // namespace TansyBrook
