/*
 * Runs effect clips on a track bound to a camera and checks the post effect they put on it: its
 * strength, its shader and when it comes and goes. Make has to come first in a test, since
 * PostEffect and Value read the camera it creates. The clips act through one material float,
 * _Value, so blending shows up as a single number.
 */
#include <fmt/format.h>

#include "camera/camera_effects.h"
#include "engine/scene/scene_object.h"
#include "rooms/timeline/effect_clips.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

class EffectClips : public ServicesTest {
protected:
    /// A camera whose effect track holds the clips.
    Ref<PlayableDirector> Make(const std::string& clips) {
        _camera = Instantiate(R"({"Camera": {}})");
        const auto director = Instantiate(fmt::format(R"({{"PlayableDirector": {{"Timeline": {{"Duration": 6,
            "Tracks": [{{"$Type": "EffectControlTrack", "Name": "Camera", "Clips": [{}]}}]}}}}}})",
                                                      clips))
                                  ->GetComponent<PlayableDirector>();
        // The scene has no binder, so the camera is bound here, before the director is played or
        // evaluated.
        director->SetGenericBinding(&*director->Timeline()->Tracks[0], _camera);
        return director;
    }
    // Looked up on each call because the component is added and removed as clips come and go; null
    // means that no effect is on the camera.
    Ref<CameraMaterialPostEffect> PostEffect() const { return _camera->GetComponent<CameraMaterialPostEffect>(); }
    // Needs a post effect to be present, so tests assert PostEffect before calling this.
    float Value() const { return PostEffect()->Material->GetFloat("_Value"); }

private:
    Ref<SceneObject> _camera;
};

std::string Clip(double start, double duration, const std::string& asset, double easeIn = 0, double easeOut = 0) {
    // The asset is passed with its own braces and goes in unchanged.
    return fmt::format(R"({{"Start": {}, "Duration": {}, "EaseIn": {}, "EaseOut": {}, "Asset": {}}})", start, duration,
                       easeIn, easeOut, asset);
}

TEST_F(EffectClips, TheMixerWritesTheClipsStrengthsTogether) {
    // At 1.3 the first clip has blended out to 0.7 and the second in to 0.3.
    const auto director = Make(Clip(0, 2, R"({"$Type": "FadeEffectAsset"})") + ", " +
                               Clip(1, 2, R"({"$Type": "HoleEffectAsset", "HoleClose": 0.5, "X": 0.5})"));
    director->SetTime(1.3);
    // The director is never played here; Evaluate applies the time that was set.
    director->Evaluate();
    ASSERT_TRUE(PostEffect());
    // A full fade counts as 1 and the hole as its HoleClose of 0.5, so the sum is 0.7 + 0.15 =
    // 0.85. Either clip written alone would give 0.7 or 0.15.
    EXPECT_NEAR(Value(), 0.7f + 0.3f * 0.5f, 1e-4);
    EXPECT_EQ(director->Timeline()->Tracks[0]->Clips[1].DisplayName, "HoleEffect");
}

TEST_F(EffectClips, APostEffectStaysWhilePausedAndGoesAtTheEndOrBackAtTheStart) {
    const auto director = Make(Clip(0.5, 1, R"({"$Type": "HoleEffectAsset", "HoleClose": 0.5})") + ", " +
                               Clip(3, 1, R"({"$Type": "FadeEffectAsset"})"));
    director->Play();
    RunSeconds(0.8);
    ASSERT_TRUE(PostEffect());
    EXPECT_NEAR(Value(), 0.5, 1e-4);
    EXPECT_EQ(PostEffect()->Material->Shader->Name(), "Shaders/PostEffects/HoleFade");
    // The clip names no edge, so this is the default value.
    EXPECT_EQ(PostEffect()->Material->GetFloat("_Edge"), 0.05f);

    director->Pause();
    RunFrames(2);
    EXPECT_TRUE(PostEffect());
    director->Play();
    // From 0.8 s to 1.8 s, which lies in the gap between the first clip's end at 1.5 s and the
    // second's start at 3 s.
    RunSeconds(1);
    EXPECT_FALSE(PostEffect());

    // Put back to the start from inside a clip, the effect goes; so it does at the end of the timeline.
    RunSeconds(1.2);
    ASSERT_TRUE(PostEffect());
    EXPECT_NEAR(Value(), 1, 1e-4);
    director->SetTime(0);
    director->Evaluate();
    RunFrames(1);
    EXPECT_FALSE(PostEffect());
    // The director has not been paused since it was resumed, so it runs on from inside the second
    // clip, and 3 s take it past the end at 6 s.
    director->SetTime(3.5);
    RunSeconds(3);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_FALSE(PostEffect());
}

TEST_F(EffectClips, AnEffectTrackBoundToNothingDoesNothing) {
    const auto director = Make(Clip(0, 1, R"({"$Type": "FadeEffectAsset"})"));
    // PostEffect still looks at the camera that Make bound, so the check shows that the clip no
    // longer reaches it.
    director->SetGenericBinding(&*director->Timeline()->Tracks[0], nullptr);
    director->Play();
    RunSeconds(0.5);
    EXPECT_FALSE(PostEffect());
}

} // namespace
} // namespace TansyBrook
