/*
 * Plays short timelines through a director and compares what clips and markers report with an
 * expected list. TraceAsset makes a TraceBehaviour for its clip, and TraceReceiver sits beside the
 * director to hear signals; both write to the one list behind Trace(). Because that list outlives
 * a single test, SetUp empties it. Time advances in frames of a sixtieth of a second, so recorded
 * times fall on such steps and not always on the exact clip edges.
 */
#include <fmt/format.h>

#include "engine/timeline/animation_track.h"
#include "engine/timeline/playable_director.h"
#include "runtime/types/describe.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Director = GameTest;

/// What the clips and markers of a test heard, in order.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Records its life in the trace, adding the director's time for play, pause and leave. Processed
// frames are just counted, since listing them would drown the order of events that the tests
// compare.
class TraceBehaviour final : public PlayableBehaviour {
public:
    explicit TraceBehaviour(std::string name) : _name(std::move(name)) {}

    void OnPlayableCreate(Playable&) override { Note("create"); }
    void OnPlayableDestroy(Playable&) override { Note("destroy"); }
    void OnBehaviourPlay(Playable& playable, const FrameData&) override { Note("play", playable); }
    // The same callback serves two cases. When the playback itself is paused or stopped the state
    // is Paused and the word is "pause"; when the play head moves out of the clip it is "leave".
    void OnBehaviourPause(Playable& playable, const FrameData& frame) override {
        Note(frame.EffectivePlayState == PlayState::Paused ? "pause" : "leave", playable);
    }
    void ProcessFrame(Playable& playable, const FrameData& frame, Object*) override {
        LastWeight = frame.Weight;
        ++Frames;
        // This measures the clip's own time, not the director's. Stop is called in the middle of a
        // step on purpose, to see that the step is completed first. An empty optional means the
        // clip never stops anything.
        if (StopsDirectorAt && playable.Time() >= *StopsDirectorAt)
            playable.Graph().Director().Stop();
    }

    float LastWeight = 0;
    int Frames = 0;
    std::optional<double> StopsDirectorAt;

private:
    void Note(std::string_view what) { Trace().push_back(fmt::format("{} {}", _name, what)); }
    void Note(std::string_view what, Playable& playable) {
        Trace().push_back(fmt::format("{} {} {:.2f}", _name, what, playable.Graph().Director().Time()));
    }

    std::string _name;
};

// Keeps the behaviour it made last, so a test can read its weight and frame count, even though the
// director owns the playback.
class TraceAsset final : public PlayableAsset {
public:
    Ref<PlayableBehaviour> CreatePlayable(PlayableGraph&, const Ref<Object>&) override {
        Made = New<TraceBehaviour>(Label);
        Made->StopsDirectorAt = StopsDirectorAt;
        return Made;
    }
    ClipCaps Caps() const override { return ClipCaps::Blending; }

    std::string Label;
    std::optional<double> StopsDirectorAt;
    Ref<TraceBehaviour> Made;
};

class TraceReceiver final : public Component, public INotificationReceiver {
public:
    void OnNotify(Playable&, INotification& notification, Object*) override {
        Trace().push_back("signal " + notification.Id());
    }
};

// Made is left out: it is a result of playing, not something a timeline sets.
DESCRIBE(TraceAsset, PlayableAsset) {
    FIELD(Label);
    FIELD(StopsDirectorAt);
}

DESCRIBE(TraceReceiver, Component) {}

class DirectorTest : public Director {
protected:
    void SetUp() override {
        Director::SetUp();
        Trace().clear();
    }

    // Doubled braces are literal ones for the formatter. The settings are pasted straight after
    // the timeline's value, so a text that is not empty must begin with a comma, as in `,
    // "WrapMode": "Loop"`. The child Prop is there for tracks and references to bind to.
    Ref<PlayableDirector> Make(std::string_view timeline, std::string_view settings = "") {
        const auto root = Instantiate(fmt::format(R"({{"TraceReceiver": {{}}, "children": [{{"name": "Prop"}}],
            "PlayableDirector": {{"Timeline": {} {}}}}})",
                                                  timeline, settings));
        return root->GetComponent<PlayableDirector>();
    }
    static TraceAsset& Clip(const Ref<PlayableDirector>& director, int track = 0, int clip = 0) {
        return *director->Timeline()->Tracks[track]->Clips[clip].Asset.As<TraceAsset>();
    }
};

TEST_F(DirectorTest, AClipStartsRunsAndStopsAlsoOnAPauseAndAtTheEnd) {
    const auto director = Make(R"({"Tracks": [{"$Type": "PlayableTrack", "Clips": [
        {"Start": 0.5, "Duration": 1, "EaseIn": 0.5, "Asset": {"$Type": "TraceAsset", "Label": "a"}}]}]})");
    int stops = 0;
    director->Stopped.Subscribe(director, [&] { ++stops; });
    director->Play();
    // The behaviour is created within Play itself, before any frame has run.
    EXPECT_THAT(Trace(), ElementsAre("a create"));
    RunSeconds(0.75);
    // At 0.75 the clip is 0.25 into an ease-in of 0.5, so half its weight has arrived.
    EXPECT_NEAR(Clip(director).Made->LastWeight, 0.5, 0.05);
    director->Pause();
    RunSeconds(0.5);
    EXPECT_NEAR(director->Time(), 0.75, 0.02);
    // Playing on after a pause reuses the graph: the trace gets a second "play" but no second
    // "create".
    director->Play();
    // Held by the root's speed, the timeline stands still while its clips go on running.
    director->Graph()->SetRootSpeed(0);
    const int frames = Clip(director).Made->Frames;
    RunFrames(10);
    EXPECT_NEAR(director->Time(), 0.75, 0.02);
    EXPECT_EQ(Clip(director).Made->Frames, frames + 10);
    director->Graph()->SetRootSpeed(1);
    RunSeconds(1);

    EXPECT_THAT(Trace(),
                ElementsAre("a create", "a play 0.50", "a pause 0.75", "a play 0.75", "a leave 1.50", "a destroy"));
    // Reaching the end rewinds to 0, drops the graph and raises Stopped once; the earlier pause
    // did not raise it.
    EXPECT_EQ(director->Time(), 0);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_FALSE(director->Graph());
    EXPECT_EQ(stops, 1);
}

// The jump to 2.25 skips the gap between the clips, so "a" is left and "b" entered in the same
// step, at 2.25 + 1/60 = 2.27. Clip "b" asks to stop at 0.44 of its own time; the first frame past
// that is at 2.45, after 2.43 was still too early.
TEST_F(DirectorTest, SeekingLeavesAndEntersClipsAndAStopInsideAClipComesAfterTheStep) {
    const auto director = Make(R"({"Tracks": [{"$Type": "PlayableTrack", "Clips": [
        {"Start": 0, "Duration": 1, "Asset": {"$Type": "TraceAsset", "Label": "a"}},
        {"Start": 2, "Duration": 1, "Asset": {"$Type": "TraceAsset", "Label": "b", "StopsDirectorAt": 0.44}}]}]})");
    director->Play();
    RunFrames(2);
    director->SetTime(2.25);
    RunFrames();
    RunSeconds(0.5);
    EXPECT_THAT(Trace(), ElementsAre("a create", "b create", "a play 0.00", "a leave 2.27", "b play 2.27",
                                     "b pause 2.45", "a destroy", "b destroy"));
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(director->Time(), 0);
}

TEST_F(DirectorTest, MarkersReachTheReceiversOnceThePlayHeadPassesThem) {
    const auto director = Make(R"({"Duration": 2, "Markers": [
        {"$Type": "SignalEmitter", "Time": 0, "Asset": "Start"},
        {"$Type": "SignalEmitter", "Time": 0.5, "Asset": "Early", "Retroactive": true},
        {"$Type": "SignalEmitter", "Time": 1, "Asset": "Skipped"},
        {"$Type": "SignalEmitter", "Time": 1.5, "Asset": "Once", "EmitOnce": true}]})",
                               R"(, "WrapMode": "Loop")");
    // Starting at 0.75 passes over two markers, but only the retroactive one at 0.5 is made up
    // for, and that happens inside Play.
    director->SetTime(0.75);
    director->Play();
    EXPECT_THAT(Trace(), ElementsAre("signal Early"));
    RunFrames();
    // A seek does not emit what it jumps over, so the marker at 1 stays silent in this round.
    director->SetTime(1.25);
    // Two seconds from about 1.25 run past 1.5, wrap at 2 and come back to 1.25, so the marker at
    // 1 is now passed normally.
    RunSeconds(2);
    EXPECT_THAT(Trace(), ElementsAre("signal Early", "signal Once", "signal Start", "signal Early", "signal Skipped"));
    // This second passes 1.5 again and wraps to about 0.25. "Once" has been used up, so just
    // "Start" is added.
    RunSeconds(1);
    EXPECT_THAT(Trace(), ElementsAre("signal Early", "signal Once", "signal Start", "signal Early", "signal Skipped",
                                     "signal Start"));
}

TEST_F(DirectorTest, OutputsAndExposedReferencesAreBoundByName) {
    const auto director = Make(R"({"Duration": 3, "Tracks": [
        {"$Type": "ActivationTrack", "Name": "Prop", "Clips": [{"Start": 0.5, "Duration": 0.5,
            "Asset": {"$Type": "ActivationPlayableAsset"}}]},
        {"$Type": "PlayableTrack", "Name": "Free", "Clips": [{"Duration": 1, "Asset": {"$Type": "TraceAsset"}}]}]})",
                               R"(, "Bindings": {"Prop": "Prop"}, "References": {"Target": "Prop"})");
    const auto prop = director->Node()->Find("Prop");
    std::vector<std::string> outputs;
    for (const auto& output : director->Outputs())
        outputs.push_back(output.Name + (output.Type ? " bound" : ""));
    EXPECT_THAT(outputs, ElementsAre("Prop bound", "Free"));
    EXPECT_EQ(ExposedReference{"Target"}.Resolve<SceneObject>(director.Get()), prop);
    // A reference resolves by the type asked for: as a component it is looked up on the referenced
    // node. Prop carries no receiver and gives null, as does an unknown name; once the reference
    // is set to the director's own node, the receiver there is found.
    EXPECT_EQ(ExposedReference{"Target"}.Resolve<TraceReceiver>(director.Get()), nullptr);
    EXPECT_EQ(ExposedReference{"Nobody"}.Resolve<SceneObject>(director.Get()), nullptr);
    director->SetReferenceValue("Target", director->Node());
    EXPECT_EQ(ExposedReference{"Target"}.Resolve<TraceReceiver>(director.Get()),
              director->Node()->GetComponent<TraceReceiver>());

    // The activation clip covers 0.5 to 1, so Prop is off before it, on at about 0.62 and off
    // again at about 1.02. The duration of 3 keeps the timeline playing until Stop, which puts
    // Prop back on as it was before Play.
    director->Play();
    RunFrames();
    EXPECT_FALSE(prop->Active());
    RunSeconds(0.6);
    EXPECT_TRUE(prop->Active());
    RunSeconds(0.4);
    EXPECT_FALSE(prop->Active());
    director->Stop();
    EXPECT_TRUE(prop->Active());
}

// The clips overlap from 0.5 to 1, so at 0.75 they weigh the same and x is halfway between 0 and
// 100. One frame shifts the blend by about 3.3 units, hence the tolerance of 4. The pose of the
// last keys, (100, 50), stays after the end.
TEST_F(DirectorTest, KeyframeClipsCrossFadeOnTheirObjectAndEndOnTheirLastPose) {
    const auto director = Make(R"({"Tracks": [{"$Type": "AnimationTrack", "Name": "Prop", "Clips": [
        {"Start": 0, "Asset": {"$Type": "AnimationPlayableAsset", "Clip": {"Length": 1,
            "Tracks": {"AnchoredPosition.x": [[0, 0], [1, 0]]}}}},
        {"Start": 0.5, "Duration": 1, "Asset": {"$Type": "AnimationPlayableAsset", "Clip": {
            "Tracks": {"AnchoredPosition.x": [[0, 100], [1, 100]], "AnchoredPosition.y": [[0, 0], [1, 50]]}}}}]}]})",
                               R"(, "Bindings": {"Prop": "Prop"})");
    const auto prop = director->Node()->Find("Prop");
    director->Play();
    RunSeconds(0.75);
    EXPECT_NEAR(prop->AnchoredPosition().x, 50, 4);
    RunSeconds(1);
    EXPECT_EQ(prop->AnchoredPosition(), Vector2(100, 50));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Engine
