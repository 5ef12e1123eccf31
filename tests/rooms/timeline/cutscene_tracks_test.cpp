/*
 * Runs whole cutscenes and checks what their clips hear as the play head passes, pauses, jumps
 * back or skips, and how tracks, scenarios and the tutorial check behave around them. Test clips
 * write each callback with their label into one shared trace, so a single comparison proves both
 * the calls and their order. Skips go through the dispatcher, which acts at once, before another
 * frame runs. Tests that check several phases empty the trace or the sent events between them, so
 * that each comparison sees its own phase.
 */
#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "model/scenes/scenes_data.h"
#include "rooms/dialogs/busts_window.h"
#include "rooms/dialogs/npc_dialog_window.h"
#include "rooms/timeline/skip_control.h"
#include "rooms/timeline/timeline_references.h"
#include "rooms/weather/weather_controller.h"
#include "rooms/weather/weather_def.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"
#include "support/playing_tutorial.h"
#include "support/sent_events.h"
#include "support/services_test.h"
#include "view/scenarios/scenario.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all trace clips and kept for the life of the process, which is why the fixture empties
// it before each test.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Notes the callbacks a skippable clip receives. Finish and skip are different ends: a clip that
// has begun finishes, while one that a skip jumps over before its start is only told of the skip.
class TraceSkipBehaviour final : public SkipableBehaviour {
public:
    std::string Label;

protected:
    void OnFinish() override {
        // The base does its own work on the finish first; the note is added to it and does not
        // replace it.
        SkipableBehaviour::OnFinish();
        Note("finish");
    }
    void OnSkip() override { Note("skip"); }
    void ProcessFirstFrame(Playable&, const FrameData&, Object*) override { Note("first"); }
    void ProcessLastFrame(Playable&, const FrameData&) override { Note("last"); }

private:
    void Note(std::string_view what) const { Trace().push_back(fmt::format("{} {}", Label, what)); }
};

class TraceSkipAsset final : public TimelineClipAsset<TraceSkipBehaviour> {
public:
    // The clip takes its display name from here, so label "a" shows as "Trace a".
    std::optional<std::string> Name() const override { return "Trace " + Label; }

    std::string Label;

protected:
    // The label is copied from the asset to the behaviour that plays it; without it the notes of
    // different clips could not be told apart.
    void Initialize(TraceSkipBehaviour& behaviour) override {
        behaviour.Label = Label;
        behaviour.InitializeTimelineClip(TimelineClip());
    }
};

/// Pauses the director once, as it starts: a window that waits for the player.
class PauserBehaviour final : public PlayableBehaviour {
public:
    void OnBehaviourPlay(Playable& playable, const FrameData&) override {
        // The exchange yields the old value: false on the first call, which pauses, and true on
        // later ones, so the director can play on past this clip.
        if (!std::exchange(_hasPaused, true))
            playable.Graph().Director().Pause();
    }

private:
    bool _hasPaused = false;
};

class PauserAsset final : public PlayableAsset {
public:
    // Each playable gets a new behaviour, with its one pause still to spend.
    Ref<PlayableBehaviour> CreatePlayable(PlayableGraph&, const Ref<Object>&) override {
        return New<PauserBehaviour>();
    }
};

// Adds nothing to the base track; it exists so that the JSON has a track type to hold the trace
// clips.
class TraceTrack final : public TimelineTrackAsset {};

// The description lets the JSON name the type and fill its label.
DESCRIBE(TraceSkipAsset, PlayableAsset) {
    FIELD(Label);
}

DESCRIBE(TraceTrack, TimelineTrackAsset) {}

DESCRIBE(PauserAsset, PlayableAsset) {}

// Times are in seconds, and a clip's end is its start plus its duration: ClipOf("b", 2, 0.5) ends
// at 2.5 s.
std::string ClipOf(std::string_view label, double start, double duration) {
    return fmt::format(R"({{"Start": {}, "Duration": {}, "Asset": {{"$Type": "TraceSkipAsset", "Label": "{}"}}}})",
                       start, duration, label);
}

class CutsceneTracks : public ServicesTest {
protected:
    CutsceneTracks() { Trace().clear(); }

    // The scenario's id comes back as the cutscene's name in the events sent on a skip.
    Ref<PlayableDirector> Make(const std::string& tracks, double duration = 8) {
        return Instantiate(fmt::format(R"({{"TimelineScenario": {{"Id": "Intro"}}, "PlayableDirector": {{"Timeline":
            {{"Duration": {}, "Tracks": [{}]}}}}}})",
                                       duration, tracks))
            ->GetComponent<PlayableDirector>();
    }
};

TEST_F(CutsceneTracks, ASkippableClipFinishesWhereverThePlayHeadLeavesIt) {
    // The pauser starts at 2.5 s, exactly where clip b ends, so the director stops in the very
    // frame that carries the play head out of b.
    const auto director = Make(fmt::format(R"({{"$Type": "PlayableTrack", "Clips": [{{"Start": 2.5,
        "Asset": {{"$Type": "PauserAsset"}}}}]}}, {{"$Type": "TraceTrack", "Clips": [{}, {}]}})",
                                           ClipOf("a", 0.5, 0.5), ClipOf("b", 2, 0.5)));
    director->Play();
    EXPECT_EQ(director->Timeline()->Tracks[1]->Clips[0].DisplayName, "Trace a");
    RunSeconds(1.2);
    EXPECT_THAT(Trace(), ElementsAre("a first", "a last", "a finish"));

    // Paused as the play head passes its end, it finishes only when the director plays on.
    Trace().clear();
    // Time has moved 2.7 s in all, yet the director stopped on the way: b had its last frame, and
    // its finish is still owed.
    RunSeconds(1.5);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_THAT(Trace(), ElementsAre("b first", "b last"));
    director->Play();
    EXPECT_THAT(Trace(), ElementsAre("b first", "b last", "b finish"));

    // Moved back before its start, a clip that ran finishes, and starts over with a new first frame.
    Trace().clear();
    // The play head goes back into b, which runs from 2 to 2.5 s, and then to 1 s, before its
    // start. Thrown out that way, b finishes without a last frame. Clip a ends at exactly 1 s and
    // is not entered again, so a clip's end does not belong to it.
    director->SetTime(2.2);
    director->Play();
    RunFrames(2);
    director->SetTime(1);
    RunSeconds(1.1);
    EXPECT_THAT(Trace(), ElementsAre("b first", "b finish", "b first"));
}

TEST_F(CutsceneTracks, ASkipEndsTheClipsOfTheLatestSpanAndJumpsToItsEnd) {
    // The spans are listed out of order: 2 to 5 s first, then 1 to 3 s. The trace clips lie on
    // each side of the moment of the skip, one over, one running, one still to come and one
    // reaching past the end of the span. The last track has no clips, which the skip must cope
    // with.
    const auto director = Make(fmt::format(R"({{"$Type": "SkipControlTrack", "Clips": [
            {{"Start": 2, "Duration": 3, "Asset": {{"$Type": "SkipTrackAsset"}}}},
            {{"Start": 1, "Duration": 2, "Asset": {{"$Type": "SkipTrackAsset"}}}}]}},
            {{"$Type": "TraceTrack", "Clips": [{}, {}, {}, {}]}}, {{"$Type": "TraceTrack"}})",
                                           ClipOf("behind", 0, 0.5), ClipOf("running", 1.5, 1), ClipOf("ahead", 3, 1),
                                           ClipOf("beyond", 4, 2)));
    const auto dispatcher = Resolve<SkipTrackDispatcher>();
    director->Play();
    RunSeconds(0.8);
    EXPECT_FALSE(dispatcher->CanSkip());
    // At about 2.2 s both spans cover the play head.
    RunSeconds(1.4);
    EXPECT_TRUE(dispatcher->CanSkip());
    // Drops what was sent and noted up to here, so that the checks below see the skip alone.
    TakeSentEvents();
    Trace().clear();

    dispatcher->Skip();
    // The clip that is already over hears nothing, and neither does "beyond", since it runs from 4
    // to 6 s and still has a part to play after the jump to 5 s.
    EXPECT_THAT(Trace(), ElementsAre("running finish", "ahead skip"));
    EXPECT_EQ(director->Time(), 5);
    // The index is 1 although this span is listed first: zones are counted by their start, not by
    // their place in the track.
    EXPECT_THAT(TakeSentEvents(), ElementsAre("CutsceneSkip cutscene=Intro skip_zone_idx=1 zones_count=2 "
                                              "time_till_skip=2000"));
    RunFrames(2);
    EXPECT_FALSE(dispatcher->CanSkip());
    // The clip that was running is left as the play head jumps, and hears of its end once more.
    RunSeconds(1.5);
    // "beyond" has its first frame at 5 s, a second after its start, and goes on to a normal end
    // at 6 s.
    EXPECT_THAT(Trace(), ElementsAre("running finish", "ahead skip", "running last", "running finish", "beyond first",
                                     "beyond last", "beyond finish"));
}

TEST_F(CutsceneTracks, ASkipClosesTheDialogAndTheBustsAndLeavesTheWeatherAtItsLastHour) {
    // Bound before the weather controller is resolved, so that the controller is built on this
    // definition.
    RootContainer()
        .BindInstance(FromJson<Ref<WeatherDef>>(Json::Parse(R"({"DailyGradient": {"Colors": ["#000000", "#FFFFFF"]},
            "Snow": {"SnowDirection": [0, -2, 0], "SnowSpread": 0.4, "SnowColor": "#EEF4FF"}})")))
        .As<WeatherDef>();
    const auto weather = Resolve<WeatherController>();
    const auto dispatcher = Resolve<SkipTrackDispatcher>();
    // The dialog's lines are filled in with the pets' names.
    Resolve<IScenesData>()->AnimalNames()->SetName(HeroType::Cat, "Pumpkin");
    Resolve<IScenesData>()->AnimalNames()->SetName(HeroType::Dog, "Biscuit");
    // The dialog track below is named "Cat" and finds its speaker through this reference.
    const auto cat = Instantiate(R"({"name": "Cat", "TimelineReference": {"id": "Cat"}})");
    // The span from 1 to 6 s encloses all the other clips: the weather until 5 s, the bust until
    // 5.5 s and the dialog from 2 to 3 s. The weather eases in over its whole length, so its hour
    // is still on the way to 22 when the skip comes.
    const auto director = Instantiate(R"({"TimelineScenario": {"Id": "Intro"}, "TimelineReferenceBinder": {},
        "PlayableDirector": {"Timeline": {"Duration": 10, "Tracks": [
        {"$Type": "SkipControlTrack", "Clips": [{"Start": 1, "Duration": 5, "Asset": {"$Type": "SkipTrackAsset"}}]},
        {"$Type": "GameControlTrack", "Clips": [{"Start": 1, "Duration": 4, "EaseIn": 4,
            "Asset": {"$Type": "WeatherControlAsset", "From": 6, "To": 22}}]},
        {"$Type": "BustTrack", "Clips": [{"Start": 1, "Duration": 4.5, "Asset": {"$Type": "BustAsset",
            "Bust": {"DataAsset": "Busts/Portraits/Cat", "Selected": "Calm"},
            "Background": {"DataAsset": "Busts/Backgrounds/Panels", "Selected": "Tansy"},
            "Bubble": {"DataAsset": "Busts/Bubbles/Bubbles", "Selected": "Talk"}}}]},
        {"$Type": "DialogTrack", "Name": "Cat", "Clips": [{"Start": 2, "Duration": 1,
            "Asset": {"$Type": "DialogAsset", "Messages": ["Shh..."]}}]}]}}})")
                              ->GetComponent<PlayableDirector>();
    director->Play();
    RunSeconds(0.5);
    EXPECT_FALSE(dispatcher->CanSkip()) << "before the span";
    // The play head is now at about 2.5 s, in the middle of the dialog's clip, with the bust up as
    // well.
    RunSeconds(2);
    EXPECT_TRUE(dispatcher->CanSkip());
    ASSERT_TRUE(NpcDialogWindow::Instance());
    ASSERT_TRUE(BustsWindow::Instance());
    EXPECT_EQ(BustsWindow::Instance()->CurrentBusts().Count(), 1);
    EXPECT_LT(weather->Hour(), 22);
    TakeSentEvents();

    dispatcher->Skip();
    EXPECT_EQ(NpcDialogWindow::Instance(), nullptr);
    // No frame has run since the skip, so the skip itself set the hour that the weather clip would
    // have ended on.
    EXPECT_FLOAT_EQ(weather->Hour(), 22);
    EXPECT_EQ(director->Time(), 6);
    EXPECT_THAT(TakeSentEvents(), ElementsAre("CutsceneSkip cutscene=Intro skip_zone_idx=0 zones_count=1 "
                                              "time_till_skip=2000"));
    RunSeconds(1);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_FALSE(dispatcher->CanSkip()) << "past the span";
    // The overlay itself still stands, only empty, as it lasts until the cutscene's graph is gone.
    EXPECT_EQ(BustsWindow::Instance()->CurrentBusts().Count(), 0);
    EXPECT_FLOAT_EQ(weather->Hour(), 22);
    director->Node()->Destroy();
    cat->Destroy();
    RunFrames();
    EXPECT_EQ(BustsWindow::Instance(), nullptr);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(CutsceneTracks, ACutsceneAfterOneThatIsGoneRegistersItsClips) {
    const auto first = Make(fmt::format(R"({{"$Type": "TraceTrack", "Clips": [{}]}})", ClipOf("old", 0, 1)));
    first->Play();
    // Two frames are enough to enter the clip but not to reach its end at 1 s, so the first
    // cutscene is destroyed while the clip runs. It then finishes without a last frame.
    RunFrames(2);
    first->Node()->Destroy();
    RunFrames(2);
    const auto second = Make(fmt::format(R"({{"$Type": "TraceTrack", "Clips": [{}]}})", ClipOf("new", 0, 1)));
    second->Play();
    RunSeconds(1.2);
    // The new clip has to go through all three calls, which shows that nothing kept from the first
    // cutscene gets in its way.
    EXPECT_THAT(Trace(), ElementsAre("old first", "old finish", "new first", "new last", "new finish"));
}

TEST_F(CutsceneTracks, TracksAreBoundToTheReferencesOfTheirNamesAlsoWhenTheyComeLater) {
    const auto manager = Resolve<TimelineReferenceManager>();
    // One reference exists before the director and the other, "Dog", comes after it, so both
    // orders of binding are covered.
    const auto early = Instantiate(R"({"name": "Cat", "TimelineReference": {"id": "Cat"}})");
    const auto director = Instantiate(R"({"TimelineReferenceBinder": {}, "PlayableDirector": {"Timeline": {"Tracks": [
        {"$Type": "ActivationTrack", "Name": "Cat", "Clips": [{"Start": 1, "Asset": {"$Type": "ActivationPlayableAsset"}}]},
        {"$Type": "ActivationTrack", "Name": "Dog", "Clips": [{"Start": 1, "Asset": {"$Type": "ActivationPlayableAsset"}}]}]}}})")
                              ->GetComponent<PlayableDirector>();
    const auto late = Instantiate(R"({"name": "Dog", "TimelineReference": {"id": "Dog"}})");
    EXPECT_EQ(director->GetGenericBinding(&*director->Timeline()->Tracks[0]), early);
    EXPECT_EQ(director->GetGenericBinding(&*director->Timeline()->Tracks[1]), late);
    // A clip's exposed reference of a listed id finds the object, unless the cutscene names one of its own so.
    const auto stove = Instantiate(R"({"name": "Stove", "TimelineReference": {"id": "Kitchen_Stove"}})");
    EXPECT_EQ(director->GetReferenceValue("Kitchen_Stove"), stove);
    EXPECT_EQ(director->GetReferenceValue("Cat"), early);
    // The director's own table maps "Cat" to its child, and that entry goes before the shared
    // reference of the same id. "Kitchen_Stove" is not in the table and is still found among the
    // shared ones.
    const auto mover = Instantiate(R"({"TimelineReferenceBinder": {}, "PlayableDirector": {"References": {"Cat": "Own"},
        "Timeline": {"Tracks": []}}, "children": [{"name": "Own"}]})");
    EXPECT_EQ(mover->GetComponent<PlayableDirector>()->GetReferenceValue("Cat"), mover->Find("Own"));
    EXPECT_EQ(mover->GetComponent<PlayableDirector>()->GetReferenceValue("Kitchen_Stove"), stove);
    mover->Destroy();
    stove->Destroy();

    // Both activation clips start at 1 s. One frame into the play the head lies before them, so
    // the tracks switch their objects off, which proves that the bindings reach the objects.
    director->Play();
    RunFrames();
    EXPECT_FALSE(early->Active());
    EXPECT_FALSE(late->Active());
    late->Destroy();
    RunFrames();
    // A destroyed reference leaves the manager, both by its id and in the full list, while the
    // other one stays registered.
    EXPECT_EQ(manager->Get("Dog"), nullptr);
    EXPECT_EQ(manager->Get("Cat"), early->GetComponent<TimelineReference>());
    EXPECT_TRUE(
        std::ranges::none_of(manager->GetAll(), [&](const auto& reference) { return reference->Id() == "Dog"; }));
    director->Node()->Destroy();
    early->Destroy();
}

TEST_F(CutsceneTracks, AScenarioEndsWithItsTimelineAndASkipEndsItAtOnce) {
    const auto root = Instantiate(R"({"TimelineScenario": {}, "PlayableDirector": {"Timeline": {"Duration": 2}}})");
    const auto scenario = root->GetComponent<TimelineScenario>();
    // A skip needs a scenario that is playing; before that it throws.
    EXPECT_THROW(scenario->Skip(), std::logic_error);
    const Task<> played = scenario->PlayAsync();
    RunSeconds(1);
    EXPECT_FALSE(played.IsCompleted());
    // Skipped at 1 s of 2, the task completes within two frames, so it cannot have ended by the
    // timeline running out.
    scenario->Skip();
    RunFrames(2);
    EXPECT_TRUE(played.IsCompleted());

    // The state machine is disabled in its JSON and is set going by PlayAsync. It waits 0.5 s and
    // then passes to the state that ends the scenario, so the task is still open at 0.4 s and done
    // by 0.7 s.
    const auto fsm = Instantiate(R"({"FsmScenario": {}, "StateMachine": {"Enabled": false, "States": {
        "Wait": {"Actions": [{"$Type": "WaitAction", "Time": 0.5}], "Transitions": {"FINISHED": "End"}},
        "End": {"Actions": [{"$Type": "EndAction"}]}}}})");
    const Task<> ran = fsm->GetComponent<FsmScenario>()->PlayAsync();
    RunSeconds(0.4);
    EXPECT_FALSE(ran.IsCompleted());
    RunSeconds(0.3);
    EXPECT_TRUE(ran.IsCompleted());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A cutscene's tutorial check offers a lesson of any placement, once however long its clip plays.
TEST_F(CutsceneTracks, TheTutorialCheckOffersALessonOnce) {
    // Installed before the cutscene is built, so that the request made by its clip is recorded
    // here.
    const Ref<PlayingTutorial> tutorials = PlayingTutorial::Install();
    const auto director = Make(R"({"$Type": "GameControlTrack", "Clips": [{"Start": 1, "Duration": 2,
        "Asset": {"$Type": "CheckTutorialAsset"}}]})",
                               4);
    director->Play();
    RunSeconds(0.5);
    EXPECT_THAT(tutorials->Asked, IsEmpty());
    // At about 2.5 s the clip, which runs from 1 to 3 s, has played for many frames, yet the list
    // holds a single request.
    RunSeconds(2);
    EXPECT_THAT(tutorials->Asked, ElementsAre(TutorialPlacement::All));
    director->Node()->Destroy();
}

} // namespace
} // namespace TansyBrook
