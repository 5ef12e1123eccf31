/*
 * Checks the sound components by what they leave in the audio engine: posted events, sounding
 * levels, bus gains, states and parameters. Objects are built from JSON, then activated, tapped or
 * destroyed, or sent global events. The fixture reads the engine's event history piece by piece,
 * so each expectation covers only what was posted since the one before.
 */
#include "ui/sound/sound_components.h"

#include <fmt/format.h>

#include "binding/scene/data_context.h"
#include "core/events/global_events.h"
#include "drive/pointer.h"
#include "runtime/types/describe.h"
#include "services/sound/audio_source_pool.h"
#include "services/sound/sound_ids.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using namespace SoundIds;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Pins a few ids at compile time, so that a changed constant stops the build.
static_assert(BANKS::INIT == 1355168291 && BANKS::MASTER == 4056684167);
static_assert(STATES::ST_MUSIC::GROUP == 1645386324 && STATES::ST_VIEW::STATE::NONE == 748895195);

struct DoorbellModel : Context {
    Ref<Property<bool>> IsRingingProperty = New<Property<bool>>();
};

// The description lets bindings find the property by name. The JSON paths below say "IsRinging",
// without the "Property" ending.
DESCRIBE(DoorbellModel, Context) {
    PROPERTY(IsRingingProperty);
}

class SoundComponentsTest : public GameTest {
protected:
    /// The events posted since the last call.
    std::vector<uint32_t> TakePosted() {
        std::vector<uint32_t> ids;
        // Goes on from where the last call stopped, so the history may only grow during a test. If
        // it were cleared, new events would be passed over until it was longer than _seen again.
        for (const auto& history = Audio::Current().History(); _seen < history.size(); ++_seen)
            ids.push_back(history[_seen].Id);
        return ids;
    }

private:
    // The number of history entries already handed out by TakePosted.
    size_t _seen = 0;
};

TEST_F(SoundComponentsTest, SoundsFollowTheLifeOfTheirObject) {
    const auto window = Instantiate(R"({
        "SoundOnWindow": {"OnWindowOpenSound": "UI_WINDOWN_OPEN", "OnWindowCloseSound": "UI_WINDOWN_CLOSE"},
        "SoundOnEnableDisable": {"SoundOnDisable": "UI_POOF"},
        "SoundLoopOnEnable": {"SoundLoop": "CLOCK_TICTOK_PLAY"},
        "SoundOnAnimation": {"AnimationEvents": [{"Name": "Land", "Event": "UI_DROP"}]}})");
    window->GetComponent<SoundOnAnimation>()->PlayClip("Land");
    // No entry is named "Jump", so this call posts nothing.
    window->GetComponent<SoundOnAnimation>()->PlayClip("Jump");
    EXPECT_THAT(TakePosted(), ElementsAre(EVENTS::UI_WINDOWN_OPEN, EVENTS::CLOCK_TICTOK_PLAY, EVENTS::UI_DROP));
    RunSeconds(3);
    // By now the single sounds have ended and only the loop is still heard.
    EXPECT_THAT(Audio::Current().Levels(), ElementsAre(Key("Ui/Clock")));

    window->SetActive(false);
    // Deactivation is not closing: the window's close sound waits until the object is destroyed.
    // The loop ends without posting an event of its own.
    EXPECT_THAT(TakePosted(), ElementsAre(EVENTS::UI_POOF));
    RunSeconds(3);
    EXPECT_THAT(Audio::Current().Levels(), IsEmpty());
    window->DestroyNow();
    EXPECT_THAT(TakePosted(), ElementsAre(EVENTS::UI_WINDOWN_CLOSE));
}

TEST_F(SoundComponentsTest, AButtonSoundsByWhereItIsReleased) {
    constexpr uint32_t Down = EVENTS::UICOMMON_BUTTONDOWN, Up = EVENTS::UICOMMON_BUTTONUP, Custom = EVENTS::UI_BUY;
    // Each case gives the component, the events of a tap released on the button, and those of a
    // press that slides off before release.
    const struct {
        const char* Component;
        std::vector<uint32_t> OnTap, OnSlideOff;
    } cases[] = {
        {R"("SoundOnClick": {})", {Down}, {Down, Up}},
        {R"("SoundOnClick": {"DownCustomSound": "EmptyEvent", "IsPlayingUpWithinButton": false})", {Down, Up}, {Down}},
        {R"("SoundOnClick": {"DownCustomSound": "UI_BUY", "IsPlayingUpSound": false})", {Custom}, {Custom}},
        {R"("SoundOnClick": {"IsPlayingDownSound": false, "UpCustomSound": "UI_BUY"})", {Custom}, {Up}},
        {R"("SoundOnClickCustom": {"OnClickUpSound": "UI_BUY"})", {Custom}, {}},
    };
    const auto canvas = Instantiate(R"({"Canvas": {}})");
    for (const auto& [component, onTap, onSlideOff] : cases) {
        // Doubled braces come out of the format as single ones. The component text fills the one
        // open pair.
        const auto button = Instantiate(fmt::format(R"({{"size": [200, 200], "Image": {{}}, {}}})", component), canvas);
        RunFrames();
        Pointer::Tap(button);
        EXPECT_EQ(TakePosted(), onTap) << component;
        // The button is 200 high, so a drag of 300 from it surely ends outside.
        Pointer::Drag(button, {0, 300});
        EXPECT_EQ(TakePosted(), onSlideOff) << component;
        // The next button takes the same place, so this one must be gone before it is tapped.
        button->DestroyNow();
    }
}

TEST_F(SoundComponentsTest, BindingsSoundOnlyForATrueValue) {
    const auto root = Instantiate(R"({"Canvas": {}, "RootContext": {}, "children": [
        {"name": "Bell", "size": [200, 200], "Image": {},
         "SoundBooleanBinding": {"Path": "IsRinging", "Sound": "UI_DONE"},
         "SoundOnClickConditionalBinding": {"Path": "IsRinging", "OnClickSound": "UI_CLICK"}}]})");
    const auto model = New<DoorbellModel>();
    root->GetComponent<RootContext>()->SetContext(model);
    RunFrames();
    Pointer::Tap(root->Find("Bell"));
    // With the value false neither the binding's arrival nor the tap makes a sound.
    EXPECT_THAT(TakePosted(), IsEmpty());
    model->IsRingingProperty->SetValue(true);
    Pointer::Tap(root->Find("Bell"));
    // The change to true sounds first, then the tap, which the condition now lets through.
    EXPECT_THAT(TakePosted(), ElementsAre(EVENTS::UI_DONE, EVENTS::UI_CLICK));
}

TEST_F(SoundComponentsTest, AChannelStaysMutedUnlessAskedOtherwise) {
    const auto isHeard = [](uint32_t bus) { return Audio::Current().BusGain(bus) > 0; };
    // The "#2" ending allows a second component of the same type, as keys within one JSON object
    // should differ.
    const auto video = Instantiate(R"({"MuteChannelOnEnable": {"Channel": "Music"},
                                       "MuteChannelOnEnable#2": {"Channel": "Effects", "UnmuteOnDisable": true}})");
    EXPECT_FALSE(isHeard(BUSSES::BUS_MUSIC_MAIN) || isHeard(BUSSES::BUS_SFX_CORE));
    // Both components are disabled together, but only the one with UnmuteOnDisable opens its
    // channel again.
    video->SetActive(false);
    EXPECT_FALSE(isHeard(BUSSES::BUS_MUSIC_MAIN));
    EXPECT_TRUE(isHeard(BUSSES::BUS_SFX_CORE));
    SoundManager::Unmute();
    EXPECT_TRUE(isHeard(BUSSES::BUS_MUSIC_MAIN));
    // A value that names no channel is refused with an exception.
    EXPECT_THROW(SoundManager::SwitchChannel(SoundType{2}, true), std::out_of_range);
}

TEST_F(SoundComponentsTest, AQuestGivesBackTheMusicItFound) {
    using namespace STATES::ST_MUSIC;
    SoundEngine::SetState(GROUP, STATE::MUS_META);
    // Without a QuestMusic of its own the component plays MUS_QUEST_MANSION, as the check after
    // the inner one ends shows.
    const auto quest = Instantiate(R"({"SoundQuestState": {}})");
    const auto inner = Instantiate(R"({"SoundQuestState": {"QuestMusic": "ST_MUSIC/MUS_QUEST_OWL"}})");
    EXPECT_EQ(SoundEngine::GetState(GROUP), STATE::MUS_QUEST_OWL);
    // Each component puts back the state it found when it was enabled, so nested ones are ended in
    // reverse order: owl to mansion, then mansion to meta.
    inner->SetActive(false);
    EXPECT_EQ(SoundEngine::GetState(GROUP), STATE::MUS_QUEST_MANSION);
    quest->SetActive(false);
    EXPECT_EQ(SoundEngine::GetState(GROUP), STATE::MUS_META);
}

TEST_F(SoundComponentsTest, MusicFollowsThePlayerFromTheGardenToAPictureOrAnAdventureAndBack) {
    // The service must be bound before it is resolved, and before the component that listens to it
    // is created.
    RootContainer().Bind<GlobalEventsService>().As<IGlobalEventsService>();
    const auto events = RootContainer().Resolve<IGlobalEventsService>();
    const auto heardAfter = [&](std::string_view key) {
        events->RaiseEvent(key);
        // Long enough for the music of the last state to fade out, so Levels holds only what the
        // new state plays.
        RunSeconds(2.1);
        return Audio::Current().Levels();
    };
    const auto sounds = Instantiate(R"({"GlobalEventsSounds": {}})");
    EXPECT_THAT(heardAfter(GlobalEventType::MetaStarted), ElementsAre(Key("Music/Garden"), Key("Music/Meta")));
    EXPECT_THAT(heardAfter(GlobalEventType::CoreStarted), ElementsAre(Key("Music/Painting")));
    // Finishing the drawing brings silence. The meta music returns only when CoreEnded follows.
    EXPECT_THAT(heardAfter(GlobalEventType::DrawingFinished), IsEmpty());
    EXPECT_THAT(heardAfter(GlobalEventType::CoreEnded), ElementsAre(Key("Music/Meta")));
    EXPECT_THAT(heardAfter(GlobalEventType::AdventureStarted),
                ElementsAre(Key("Music/Adventure"), Key("Music/Ravine")));
    EXPECT_THAT(heardAfter(GlobalEventType::AdventureEnded), ElementsAre(Key("Music/Garden"), Key("Music/Meta")));

    events->RaiseEvent(GlobalEventType::InGameTimeChanged, New<FloatGlobalEventData>(15));
    // An event without its number is logged and leaves the parameter at the 15 set just before.
    events->RaiseEvent(GlobalEventType::InGameTimeChanged);
    EXPECT_EQ(Audio::Current().GetParameter(GAME_PARAMETERS::RTPC_META_TIME), 15);
    EXPECT_THAT(TakeErrors(), ElementsAre("The parameter of 'InGameTimeChanged' global event have wrong type."));

    sounds->DestroyNow();
    // With the listener destroyed the event changes nothing, so the state from the end of the
    // adventure remains.
    events->RaiseEvent(GlobalEventType::CoreStarted);
    EXPECT_EQ(SoundEngine::GetState(STATES::ST_MUSIC::GROUP), STATES::ST_MUSIC::STATE::MUS_META);
}

TEST_F(SoundComponentsTest, APoolTakesItsSourcesInTurn) {
    const auto object = SceneObject::Create("Pool");
    AudioSourcePool pool(2, "BUS_SFX", *object);
    for (const size_t index : {0, 1, 0, 1})
        EXPECT_EQ(pool.Sources()[index], pool.Get());
    const auto added = object->AddComponent<AudioSource>();
    pool.Add(added);
    // After four calls on two sources the turn passes to the added third one, not back to the
    // first: the wrap uses the size at the time of the call.
    ASSERT_EQ(pool.Get(), added);

    added->Clip = "Ui/Done";
    added->Play();
    EXPECT_THAT(Audio::Current().Levels(), ElementsAre(Key("Ui/Done")));
}

} // namespace
} // namespace TansyBrook
