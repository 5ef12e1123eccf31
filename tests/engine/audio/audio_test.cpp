#include "engine/audio/audio.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sound_clip.h"
#include "runtime/data/files.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

class AudioTest : public GameTest {
protected:
    AudioTest() {
        WriteContent("Banks/Init.json", R"({"Buses": {
            "Main": {"Volume": 0.5}, "Tunes": {"Parent": "Main", "MutedBy": "Quiet/On"}}})");
        WriteContent("Banks/Master.json", R"({"DefaultBus": "Main",
            "Sounds": {
                "Tune": {"Bus": "Tunes", "Clips": ["Ui/Clock"], "Loop": true, "Fade": 1,
                         "Group": "Place", "ByState": {"Shed": "Ui/Counting", "Cellar": ""}},
                "Steps": {"Clips": ["Ui/On", "Ui/Off"], "MinInterval": 0.1},
                "Stage": {"Clips": ["Ui/On", "Ui/Off"], "PickBy": "Height"}},
            "Events": {"Tap": "Ui/Press", "Torn": "Torn", "Tune": "Tune", "Hush": {"Stop": "Tune"}, "Step": "Steps",
                       "Stage": "Stage", "Mute": {"Set": {"Quiet": "On"}}}})");
    }

    static Audio& Sound() { return Audio::Current(); }
    void GoTo(std::string_view place, double seconds) {
        Sound().SetState(SoundId("Place"), SoundId(place));
        RunSeconds(seconds);
    }
};

TEST_F(AudioTest, AnEventPlaysOnItsBusAndReportsItsEnd) {
    const auto emitter = SceneObject::Create("Button");
    int endings = 0;
    const uint32_t playing = Sound().PostEvent(SoundId("TAP"), emitter, {emitter, [&] { ++endings; }});
    Sound().SetBusVolume(SoundId("Main"), 0.25f);
    RunSeconds(0.2);
    EXPECT_THAT(Sound().Levels(), ElementsAre(Pair("Ui/Press", 0.25f)));
    RunSeconds(2);
    EXPECT_FALSE(Sound().IsPlaying(playing));
    EXPECT_EQ(endings, 1);
}

TEST_F(AudioTest, MusicCrossFadesWithItsStateAndKeepsPlayingWhileMuted) {
    const uint32_t playing = Sound().PostEvent("Tune");
    EXPECT_EQ(Sound().PostEvent("Tune"), playing);
    GoTo("Garden", 3);
    GoTo("Shed", 0.5);
    const auto halfway = FloatNear(0.5f * std::sqrt(0.5f), 0.01f);
    EXPECT_THAT(Sound().Levels(), ElementsAre(Pair("Ui/Clock", halfway), Pair("Ui/Counting", halfway)));
    GoTo("Garden", 0.6);
    EXPECT_THAT(Sound().Levels(), ElementsAre(Pair("Ui/Clock", 0.5f)));
    GoTo("Cellar", 1.1);
    EXPECT_THAT(Sound().Levels(), IsEmpty());

    Sound().PostEvent("Mute");
    GoTo("Shed", 1.1);
    EXPECT_THAT(Sound().Levels(), ElementsAre(Pair("Ui/Counting", 0)));
    Sound().PostEvent("Hush");
    GoTo("Garden", 1.1);
    EXPECT_THAT(Sound().Levels(), IsEmpty());
}

TEST_F(AudioTest, ALoopEndsWithItsEmitter) {
    const auto emitter = SceneObject::Create("Rocket");
    Sound().PostEvent("Tune", emitter);
    RunSeconds(2);
    emitter->Destroy();
    RunSeconds(1.1);
    EXPECT_THAT(Sound().Levels(), IsEmpty());
}

TEST_F(AudioTest, ClipsTakeTurnsOrFollowAParameter) {
    Sound().PostEvent("Step");
    EXPECT_EQ(Sound().PostEvent("Step"), Audio::NotPlaying);
    RunSeconds(0.15);
    Sound().PostEvent("Step");
    EXPECT_THAT(Sound().Levels(), ElementsAre(Key("Ui/Off"), Key("Ui/On")));

    const auto emitter = SceneObject::Create("Indicator");
    Sound().SetParameter(SoundId("Height"), 7);
    for (const auto& [own, clip] : {std::pair(false, "Ui/Off"), std::pair(true, "Ui/On")}) {
        RunSeconds(2);
        if (own)
            Sound().SetParameter(SoundId("Height"), -1, emitter);
        Sound().PostEvent("Stage", emitter);
        EXPECT_THAT(Sound().Levels(), ElementsAre(Key(clip)));
    }
}

TEST_F(AudioTest, NamesAnUnknownEventAndABadClipOrBank) {
    WriteContent("Sounds/Torn.wav", "RIFF....WAVE");
    WriteContent("Banks/Odd.json", R"({"Evnts": {}})");
    Sound().PostEvent("Clap");
    Sound().PostEvent("Torn");
    RunSeconds(0.1);
    Sound().PostEvent("Torn");
    EXPECT_EQ(Sound().LoadBank("Odd"), AudioResult::NotFound);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Clap'"), HasSubstr("Sounds/Torn.wav"), HasSubstr("Odd.json")));
}

TEST_F(AudioTest, TheDevicePutsOutTheClipAtItsGain) {
    const TempFolder folder;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
    auto device = AudioDevice::Open();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(device);

    const auto clip = Assets::Current().Load<SoundClip>("Ui/Tick");
    const int channel = device->Play(clip, false, 0.5f).value();
    for (int waits = 0; device->IsPlaying(channel) && waits < 1000; ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    device.reset();

    const std::string bytes = ReadFile(folder / "out.raw");
    const std::span heard(reinterpret_cast<const int16_t*>(bytes.data()), bytes.size() / 2);
    EXPECT_NEAR(std::ranges::max(heard), std::ranges::max(clip->Samples()) / 2.0, 1);
}

// A click is a sudden step, and a step shows in the second difference far above anything that soft tones give.
TEST_F(AudioTest, ShippedSoundsLeaveHeadroomAndNeverClick) {
    const std::vector<std::string> keys = Assets::Current().Keys(TypeId::Of<SoundClip>());
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        const auto clip = Assets::Current().Load<SoundClip>(key);
        const int16_t* samples = clip->Samples().data();
        const size_t count = clip->Samples().size();
        int peak = 0;
        int sharpest = 0;
        // It starts across the seam, so the two ends are checked as a loop plays them, or against silence.
        int before = samples[count - 4];
        int last = samples[count - 2];
        for (size_t index = 0; index < count; index += 2) {
            const int sample = samples[index];
            peak = sample > peak ? sample : peak;
            const int bend = abs(sample - 2 * last + before);
            sharpest = bend > sharpest ? bend : sharpest;
            before = last;
            last = sample;
        }
        EXPECT_LT(peak, 32768 / 4) << key;
        EXPECT_LT(sharpest, peak / 2) << key;
    }
}

} // namespace
} // namespace Engine
