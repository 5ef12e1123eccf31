/*
 * Plays timelines of bust clips and checks which busts the overlay holds, how they are lit and
 * when the overlay goes. A test writes its clips as JSON, builds a director from them, moves time
 * on in seconds or frames and then looks a bust up by the name of its portrait set. The overlay is
 * one window shared by the whole process, so it has to be gone before the next test or case
 * starts.
 */
#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "rooms/dialogs/busts_window.h"
#include "rooms/timeline/bust_clips.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::IsEmpty;

class BustClips : public ServicesTest {
protected:
    // Several tests end with their director still in the scene, and the overlay would outlive them
    // without this.
    ~BustClips() override { BustsWindow::DestroyWindow(); }

    // Start and duration are in seconds. The last part of the portrait path is also the key under
    // which Shown finds the bust.
    static std::string BustOf(double start, std::string_view who, std::string_view side = "Left", double duration = 1) {
        return fmt::format(R"({{"Start": {}, "Duration": {}, "Asset": {{"$Type": "BustAsset", "Position": "{}",
            "Bust": {{"DataAsset": "Busts/Portraits/{}", "Selected": "Calm"}},
            "Background": {{"DataAsset": "Busts/Backgrounds/Panels", "Selected": "Brook"}},
            "Bubble": {{"DataAsset": "Busts/Bubbles/Bubbles", "Selected": "Talk"}}}}}})",
                           start, duration, side, who);
    }
    /// One bust track for each list of clips.
    Ref<PlayableDirector> Make(const std::vector<std::string>& tracks, double duration = 4) {
        std::string joined;
        for (const std::string& clips : tracks)
            joined += fmt::format(R"({}{{"$Type": "BustTrack", "Clips": [{}]}})", joined.empty() ? "" : ", ", clips);
        return Instantiate(fmt::format(R"({{"PlayableDirector": {{"Timeline": {{"Duration": {}, "Tracks": [{}]}}}}}})",
                                       duration, joined))
            ->GetComponent<PlayableDirector>();
    }
    // Clips joined with a comma in one string share a single track; the vector overload gives each
    // string a track of its own.
    Ref<PlayableDirector> Make(const std::string& clips, double duration = 4) {
        return Make(std::vector{clips}, duration);
    }
    // Null means either that there is no overlay or that it holds no such bust. The pointer leads
    // into the overlay's own map, so look it up again after time has moved.
    static const Ref<BustBehaviour>* Shown(std::string_view who) {
        const Ref<BustsWindow> window = BustsWindow::Instance();
        return window ? window->CurrentBusts().TryGetValue(std::string(who)) : nullptr;
    }
};

// At 60 frames a second 0.125 s is frame 7.5 and goes up to 8, while 0.375 s is 22.5 and goes down
// to 22. Both are needed to tell rounding to even from rounding always up or always down.
TEST_F(BustClips, AClipStartsAtTheFrameOfItsStartRoundedHalfToEven) {
    EXPECT_EQ(BustBaseClipBehaviour::StartFrameOf(1.5), 90);
    EXPECT_EQ(BustBaseClipBehaviour::StartFrameOf(0.125), 8);
    EXPECT_EQ(BustBaseClipBehaviour::StartFrameOf(0.375), 22);
    EXPECT_EQ(BustBaseClipBehaviour::StartFrameOf(0), 0);
}

TEST_F(BustClips, ABustShowsForItsClipAndTheOverlayLastsAsLongAsTheGraph) {
    // The hedgehog's clip runs from 0.5 to 1.5 s and the cat's from 1.5 to 2.5 s. The looks below
    // fall at 0.4 s, before both, at 1.6 s, when the hedgehog is muted but not yet gone, and at
    // 2.6 s.
    const auto director = Make(BustOf(0.5, "Hedgehog") + ", " + BustOf(1.5, "Cat", "Right"));
    director->Play();
    EXPECT_EQ(director->Timeline()->Tracks[0]->Clips[0].DisplayName, "Hedgehog - Calm");
    RunSeconds(0.4);
    EXPECT_EQ(BustsWindow::Instance(), nullptr);
    RunSeconds(1.2);
    ASSERT_TRUE(Shown("Hedgehog"));
    ASSERT_TRUE(Shown("Cat"));
    EXPECT_EQ((*Shown("Cat"))->StartFrame, 90);
    // A bust on the right is mirrored by a negative x scale.
    EXPECT_LT((*Shown("Cat"))->Node()->LocalScale().x, 0);
    EXPECT_TRUE((*Shown("Hedgehog"))->IsMuted());

    // Its clip over, the hedgehog leaves; the graph gone, so does the overlay.
    RunSeconds(1);
    EXPECT_EQ(Shown("Hedgehog"), nullptr);
    director->Node()->Destroy();
    RunFrames();
    EXPECT_EQ(BustsWindow::Instance(), nullptr);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A clip stored without its capabilities may do everything; one that names them keeps what it names.
TEST_F(BustClips, AClipWithoutCapabilitiesMayDoEverything) {
    std::string limited = BustOf(1.5, "Cat");
    // Put in just before the position, the key lands inside the asset's object and not in the clip
    // around it.
    limited.insert(limited.find(R"("Position")"), R"("ClipCaps": "Blending", )");
    const auto director = Make(BustOf(0.5, "Hedgehog") + ", " + limited);
    const std::vector<Engine::TimelineClip>& clips = director->Timeline()->Tracks[0]->Clips;
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].Asset->Caps(), Engine::ClipCaps::All);
    EXPECT_EQ(clips[1].Asset->Caps(), Engine::ClipCaps::Blending);
    EXPECT_EQ(New<BustAsset>()->Caps(), Engine::ClipCaps::All);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(BustClips, ABustWhoseFirstFrameComesWhileThePlayIsPausedShowsWhenItPlaysOn) {
    const auto director = Make(BustOf(1, "Dog"));
    director->Play();
    director->Pause();
    // 1.2 s lies inside the dog's clip, which runs from 1 to 2 s, so the evaluation meets the
    // clip's first frame while paused.
    director->SetTime(1.2);
    director->Evaluate();
    RunFrames(2);
    EXPECT_EQ(Shown("Dog"), nullptr);
    // No frame runs before the look below, so Play itself has to bring the bust up.
    director->Play();
    EXPECT_TRUE(Shown("Dog"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A muted bust comes back to full colour, whether a second clip of its track lights it again with the same face
// while its first still runs, or the other side's bust leaves: the portrait stands in full view over its panel.
TEST_F(BustClips, AMutedBustLitAgainStandsInFullView) {
    struct Case {
        std::string_view Name;
        std::vector<std::string> Tracks;
    };
    // In both cases the dog comes at 0.8 s and mutes the hedgehog, and the change that lights it
    // again falls at 1.6 s: its second clip starts, or the dog's clip ends.
    const Case cases[] = {
        {"a second clip of its track",
         {BustOf(0.2, "Hedgehog", "Right", 3) + ", " + BustOf(1.6, "Hedgehog", "Right", 1.6),
          BustOf(0.8, "Dog", "Left", 2.4)}},
        {"the other side gone", {BustOf(0.2, "Hedgehog", "Right", 3), BustOf(0.8, "Dog", "Left", 0.8)}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const auto director = Make(test.Tracks);
        director->Play();
        RunSeconds(1.3);
        ASSERT_TRUE(Shown("Hedgehog"));
        EXPECT_TRUE((*Shown("Hedgehog"))->IsMuted());

        // This reaches 2.5 s, 0.9 s after the change, by which time the fades and moves must have
        // settled.
        RunSeconds(1.2);
        ASSERT_TRUE(Shown("Hedgehog"));
        const Ref<BustBehaviour> bust = *Shown("Hedgehog");
        EXPECT_FALSE(bust->IsMuted());
        EXPECT_TRUE(bust->Node()->ActiveInHierarchy());
        EXPECT_NEAR(bust->Alpha(), 1, 0.01);
        EXPECT_NEAR(std::abs(bust->Node()->LocalScale().x), 1, 0.01);
        // A second clip with the same face must not leave another bust beside the first in its
        // place.
        ASSERT_EQ(bust->Node()->Parent()->Children().size(), 1u);
        // Drawn in its own colours, not faded out by its tint.
        for (const Ref<Graphic>& graphic : bust->Node()->GetComponentsInChildren<Graphic>(true))
            EXPECT_TRUE(Color32::From(graphic->Tint()) == Color32::From(Color::White())) << graphic->Node()->Name();
        const Ref<BustBackgroundBehaviour> back = bust->Back;
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->Alpha(), 1, 0.01);
        EXPECT_NEAR(back->Node()->AnchoredPosition().x, 0, 1);

        // The next case needs a fresh overlay, so this one goes with its director.
        director->Node()->Destroy();
        RunFrames();
        EXPECT_EQ(BustsWindow::Instance(), nullptr);
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace TansyBrook
