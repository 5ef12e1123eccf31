/*
 * Plays timelines with a game control track and checks what its clips do to the game: the hour of
 * the weather, a hero's skin, the cat's name and stored variables. Play starts the director at
 * once, then tests run simulated time or skip through SkipTrackDispatcher and read the result from
 * the services. Services that a test replaces are bound in the container before the clips run. The
 * last test plays nothing: it builds timeline assets directly, since the rules about skip spans
 * are enforced while an asset is constructed.
 */
#include <fmt/format.h>

#include "defs/ab_tests/ab_tests_data.h"
#include "engine/scene/scene_object.h"
#include "model/scenes/scenes_data.h"
#include "model/variables/variables_data.h"
#include "notices/input_name_window.h"
#include "rooms/timeline/game_control_clips.h"
#include "rooms/weather/weather_controller.h"
#include "rooms/weather/weather_def.h"
#include "runtime/types/serializer.h"
#include "support/sent_events.h"
#include "support/services_test.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Stands in for the skin service and keeps each call as text, such as "Cat Scarf". A call that
// also set the default would end in " as default", so the expected lists check that flag too.
class RecordingSkins final : public IHeroSkins {
public:
    void SetSkin(HeroType hero, const std::string& skinId, bool setAsDefault) override {
        Worn.push_back(fmt::format("{} {}{}", EnumName(hero), skinId, setAsDefault ? " as default" : ""));
    }
    // One default for every hero, so a reset to the default shows up as "Cat Apron".
    std::string DefaultSkin(HeroType) const override { return "Apron"; }

    std::vector<std::string> Worn;
};

class GameControlClips : public ServicesTest {
protected:
    // The director is already playing when this returns, so a test that wants an exact time pauses
    // it first. Extra tracks follow the game track in the list and have to begin with a comma.
    Ref<PlayableDirector> Play(const std::string& clips, const std::string& extraTracks = "", double duration = 6) {
        const auto director = Instantiate(fmt::format(R"({{"TimelineScenario": {{"Id": "Intro"}}, "PlayableDirector":
            {{"Timeline": {{"Duration": {}, "Tracks": [{{"$Type": "GameControlTrack", "Name": "Game", "Clips": [{}]}}{}]}}}}}})",
                                                      duration, clips, extraTracks))
                                  ->GetComponent<PlayableDirector>();
        director->Play();
        return director;
    }
    // The braces around the asset are added here, so callers pass its bare fields.
    static std::string Clip(double start, double duration, const std::string& asset, double easeIn = 0) {
        return fmt::format(R"({{"Start": {}, "Duration": {}, "EaseIn": {}, "Asset": {{{}}}}})", start, duration, easeIn,
                           asset);
    }
};

TEST_F(GameControlClips, AWeatherClipEasesTheHourInAndEndsAtItsLastHourHoweverItEnds) {
    // Bound before WeatherController is resolved, so that the controller can be given this
    // definition.
    RootContainer()
        .BindInstance(FromJson<Ref<WeatherDef>>(Json::Parse(R"({"DailyGradient": {"Colors": ["#000000", "#FFFFFF"]},
            "Snow": {"SnowDirection": [0, -2, 0], "SnowSpread": 0.4, "SnowColor": "#EEF4FF"}})")))
        .As<WeatherDef>();
    const auto weather = Resolve<WeatherController>();
    // The span runs from 2.5 to 5.5 s, from before the second clip to the very end of the third.
    const std::string skip = R"(, {"$Type": "SkipControlTrack", "Clips": [{"Start": 2.5, "Duration": 3,
        "Asset": {"$Type": "SkipTrackAsset"}}]})";
    const auto director = Play(Clip(0, 2, R"("$Type": "WeatherControlAsset")", 2) + "," +
                                   Clip(3, 1, R"("$Type": "WeatherControlAsset", "From": 6, "To": 9)") + "," +
                                   Clip(4.5, 1, R"("$Type": "WeatherControlAsset", "From": 10, "To": 12)"),
                               skip);
    EXPECT_EQ(director->Timeline()->Tracks[0]->Clips[0].DisplayName, "WeatherControl");
    director->Pause();
    director->SetTime(1);
    director->Evaluate();
    EXPECT_FLOAT_EQ(weather->Hour(), 19.5f) << "halfway through the ease in, the weight is 0.5";
    director->Play();
    // From 1 s to 2.2 s, past the first clip's end at 2 s: the hour it reached stays after the
    // clip is over.
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(weather->Hour(), 24);

    // Skipped from inside the second clip: it finishes, and the third is jumped over; both leave their last hour.
    RunSeconds(1.5);
    // At 3.7 s the clip is 0.7 of the way through, yet the hour is already its To value. The
    // clip's weight, not its progress, carries the hour from From to To.
    EXPECT_FLOAT_EQ(weather->Hour(), 9) << "without an ease in the weight is 1";
    Resolve<SkipTrackDispatcher>()->Skip();
    // The second clip's 9 has to be written before the third's 12, or the skip would leave the
    // wrong hour. No frame runs before this check.
    EXPECT_FLOAT_EQ(weather->Hour(), 12);
}

TEST_F(GameControlClips, AHeroKeepsTheSkinItWouldWearAfterTheClipWhetherItPlayedOrWasSkipped) {
    // The test keeps its own reference so that it can read Worn after the clips have called the
    // service through the container.
    const auto skins = New<RecordingSkins>();
    RootContainer().BindInstance(skins).As<IHeroSkins>();
    struct Case {
        bool Reset;
        double SkipAt; // 0 plays to the end
        std::vector<std::string> Worn;
    };
    // The clip lies from 1 to 2 s. Skipped at 0.5, before it starts, the scarf is never put on
    // when a reset would follow, so the apron comes alone; without a reset the scarf is what
    // remains and is set. Skipped at 1.5, the scarf is already on, so the skip adds the apron for
    // a reset and nothing otherwise.
    const Case cases[] = {
        {true, 0, {"Cat Scarf", "Cat Apron"}},
        {true, 0.5, {"Cat Apron"}},
        {true, 1.5, {"Cat Scarf", "Cat Apron"}},
        {false, 0, {"Cat Scarf"}},
        {false, 0.5, {"Cat Scarf"}},
        {false, 1.5, {"Cat Scarf"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("reset {}, skipped at {}", test.Reset, test.SkipAt));
        // One recorder serves all the cases, so calls of the previous case must go.
        skins->Worn.clear();
        // fmt writes a bool as true or false, which is also how JSON spells it, so Reset goes
        // straight into the asset.
        const auto director = Play(
            Clip(1, 1,
                 fmt::format(R"("$Type": "SetHeroSkinAsset", "Hero": "Cat", "SkinId": "Scarf",
                "ResetToDefaultOnFinish": {})",
                             test.Reset)),
            R"(, {"$Type": "SkipControlTrack", "Clips": [{"Start": 0, "Duration": 3, "Asset": {"$Type": "SkipTrackAsset"}}]})",
            4);
        EXPECT_EQ(director->Timeline()->Tracks[0]->Clips[0].DisplayName, "SetHeroSkin Cat-Scarf");
        if (test.SkipAt > 0) {
            RunSeconds(test.SkipAt);
            Resolve<SkipTrackDispatcher>()->Skip();
        }
        // Long enough to pass the clip's end at 2 s without a skip. After a skip to 3 s it runs
        // out the rest of the timeline, which would reveal a skin set a second time.
        RunSeconds(2.5);
        EXPECT_EQ(skins->Worn, test.Worn);
        director->Node()->Destroy();
        RunFrames();
    }
}

TEST_F(GameControlClips, TheNameWindowHoldsTheCutsceneOnceForEachGraphAndNamesTheCat) {
    const auto director = Play(Clip(1, 1, R"("$Type": "InputNameAsset")"), "", 3);
    EXPECT_EQ(director->Timeline()->Tracks[0]->Clips[0].DisplayName, "Input name");
    // Discards events sent so far, so that the list taken later holds just those of the naming.
    TakeSentEvents();
    RunSeconds(1.5);
    // At 1.5 s of 3 the director has not finished; the open window is holding it.
    EXPECT_FALSE(director->IsPlaying());
    const auto window = Resolve<WindowManager>()->GetWindow<InputNameWindow>();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->CanBeClosed);
    EXPECT_EQ(window->TitleKey, "ui.inputname.title.cat") << "the window says whose name it asks for";
    EXPECT_EQ(window->Input->GetValue(), "") << "the default names are offered only when the remote flag says so";
    window->Input->SetValue("Name");
    window->OnDoneButtonClick();
    EXPECT_FALSE(director->IsPlaying()) << "'name' is refused";
    window->Input->SetValue("Pebble");
    window->OnDoneButtonClick();
    // The accepted name lets the director go on within the click itself, with no frame in between.
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_EQ(Resolve<IScenesData>()->AnimalNames()->GetName(HeroType::Cat), "Pebble");
    // Taking the events empties the store, so they are kept in a list that both checks can read.
    const std::vector<std::string> sent = TakeSentEvents();
    EXPECT_THAT(sent, Contains(HasSubstr("index=48000")));
    EXPECT_THAT(sent, Contains(HasSubstr("index=49000")));
    EXPECT_THAT(TakeErrors(), ElementsAre("Config not loaded yet.")) << "the remote flag, in a game that loaded none";

    // Back over the clip in the same graph, no window opens again.
    RunFrames(2);
    // Half a second before the clip, so one second of play ends inside it at 1.5 s, where the
    // first pass was held.
    director->SetTime(0.5);
    RunSeconds(1);
    EXPECT_TRUE(director->IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(Resolve<WindowManager>()->IsWindowExists<InputNameWindow>());
}

TEST_F(GameControlClips, WithTheTimedOnboardingNamingSendsNoFunnelSteps) {
    Resolve<AbTestsData>()->SetGroupIdx("018_CoreMechanics", 1);
    // Setting the group does not by itself refresh the static flags that TIMER reads, so they are
    // updated here and the assertion below confirms it before the test relies on them.
    Resolve<AbTestsData>()->UpdateStaticVars();
    ASSERT_TRUE(AbTestsData::TIMER());
    TakeSentEvents();
    const auto director = Play(Clip(0, 1, R"("$Type": "SetNameAsset", "LocalizationKey": "hero.dog.name")"), "", 2);
    RunFrames(2);
    EXPECT_FALSE(director->IsPlaying());
    // Twice the hold of a tenth of a second, so the director has resumed but is still short of its
    // end at 2 s.
    RunSeconds(0.2);
    EXPECT_TRUE(director->IsPlaying()) << "a set name holds the cutscene for a tenth of a second";
    EXPECT_FALSE(Resolve<IScenesData>()->AnimalNames()->GetName(HeroType::Cat).empty());
    EXPECT_THAT(TakeSentEvents(), IsEmpty());
}

TEST_F(GameControlClips, SetVariableActsAtEveryStartOfItsClipAlsoWhenTheDirectorPlaysOn) {
    const auto variables = Resolve<VariablesData>();
    int changes = 0;
    // The callback counts every change of any variable, including the test's own resets to an
    // empty value.
    variables->OnVariableChanged.Subscribe(variables, [&](const std::string&) { ++changes; });
    const auto director = Play(Clip(0.5, 2, R"("$Type": "SetVariableAsset", "Id": "door", "Value": "open")"), "", 3);
    EXPECT_EQ(director->Timeline()->Tracks[0]->Clips[0].DisplayName, "door=open");
    RunSeconds(1);
    EXPECT_EQ(variables->GetVariable("door"), "open");
    EXPECT_EQ(changes, 1);
    variables->SetVariable("door", "");
    // No frame runs between pausing and playing, so it is Play itself that starts the clip again
    // at 1 s, inside its span from 0.5 to 2.5 s.
    director->Pause();
    director->Play();
    EXPECT_EQ(variables->GetVariable("door"), "open") << "resumed inside the clip";
    variables->SetVariable("door", "");
    director->SetTime(0);
    RunSeconds(1);
    // The five are the first start, the test's reset, the resume, the second reset and the start
    // after the rewind.
    EXPECT_EQ(changes, 5) << "and again after a rewind";
}

TEST_F(GameControlClips, AClipOrMarkerThatChangesTheGameWithNoSkipRuleMayNotLieInASkipSpan) {
    // Constructing the asset is what checks the rules, so each call either returns or throws with
    // no director involved.
    const auto timeline = [](const std::string& game, const std::string& markers = "[]") {
        return New<TimelineAsset>("Story/Breakfast", Json::Parse(fmt::format(R"({{"Markers": {}, "Tracks": [
            {{"$Type": "SkipControlTrack", "Name": "Skip", "Clips": [{{"Start": 2, "Duration": 2,
                "Asset": {{"$Type": "SkipTrackAsset"}}}}]}},
            {{"$Type": "GameControlTrack", "Name": "Game", "Clips": [{}]}}]}})",
                                                                             markers, game)));
    };
    const auto clip = [](double start) {
        return fmt::format(R"({{"Start": {}, "Duration": 1, "Asset": {{"$Type": "SetSlotItemAsset"}}}})", start);
    };
    // The first clip ends at 2 s where the span begins, and the second starts at 4 s where it
    // ends. Touching an edge does not count as lying within the span.
    EXPECT_NO_THROW(timeline(clip(1) + "," + clip(4)));
    EXPECT_NO_THROW(timeline(R"({"Start": 2.5, "Asset": {"$Type": "WeatherControlAsset"}})"))
        << "a weather clip has its skip rule";
    // Caught by hand because the whole message is compared; if nothing is thrown, ADD_FAILURE
    // reports it. The clip overlaps the span for just its first half second, and that is enough to
    // be refused.
    try {
        timeline(clip(3.5));
        ADD_FAILURE();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Timeline Story/Breakfast: The clip from 3.5 s to 4.5 s installs a slot item "
                                   "(track 'Game') and lies within the skip span from 2 s to 4 s of 'Skip'; it must "
                                   "lie outside skip spans");
    }
    // Unlike a clip that starts at 4 s, which is accepted above, a marker at that same time is
    // refused.
    EXPECT_THROW(timeline("", R"([{"$Type": "SetVariableSignalEmitter", "Time": 4, "VariableName": "door"}])"),
                 std::exception)
        << "a marker at the span's end is jumped over too";
    EXPECT_THROW(timeline(R"({"Start": 1.5, "Asset": {"$Type": "VideoAsset"}})"), std::exception);
    EXPECT_THROW(timeline(R"({"Start": 0, "Asset": {"$Type": "SkipTrackAsset"}})"), std::exception)
        << "the game control track takes only its own clips";
}

} // namespace
} // namespace TansyBrook
