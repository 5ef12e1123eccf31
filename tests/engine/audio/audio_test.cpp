/*
 * Checks sound from the posting of an event down to the samples that reach the device. Most tests
 * post events against two small banks, let game time run and read the levels of the clips that are
 * playing. Others go below that: they let a device write its output to a file, or fill and take
 * from a stream by hand, and compare the samples with a known ramp. The last one measures the
 * shipped clips themselves.
 */
#include "engine/audio/audio.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_stream.h"
#include "runtime/data/files.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

#include <thread>

namespace Engine {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

/// A WAV file as the baker writes it.
std::string Wav(const std::vector<int16_t>& samples) {
    const auto bytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    // The four dots keep the place of the RIFF size, which is known only once the rest is written.
    std::string wav = "RIFF....WAVEfmt ";
    // Appends the bytes of the value as they lie in memory, so the type of the argument sets the
    // width of the field. WAV is little-endian, and so must the machine be.
    const auto put = [&wav]<class T>(T value) { wav.append(reinterpret_cast<const char*>(&value), sizeof value); };
    // The fields of the format chunk in their fixed order: its size, PCM, two channels, the rate,
    // the bytes in a second, the bytes in a frame and the bits in a sample. With them the samples
    // begin 44 bytes into the file.
    put(uint32_t{16});
    put(uint16_t{1});
    put(uint16_t{2});
    put(uint32_t{44100});
    put(uint32_t{44100 * 4});
    put(uint16_t{4});
    put(uint16_t{16});
    wav += "data";
    put(bytes);
    wav.append(reinterpret_cast<const char*>(samples.data()), bytes);
    // The size leaves out the word RIFF and the size field, 8 bytes together. For 500 frames the
    // file has 44 + 2000 bytes, and 2036 is written.
    const auto riff = static_cast<uint32_t>(wav.size() - 8);
    wav.replace(4, 4, reinterpret_cast<const char*>(&riff), 4);
    return wav;
}

/// Distinct from one sample to the next, and never silent.
std::vector<int16_t> Ramp(size_t frames) {
    // The values run from 1000 to 8918 and start over after 7919 samples, so they fit 16 bits, and
    // a sample that is lost, doubled or out of place shows.
    std::vector<int16_t> samples(frames * SoundClip::Channels);
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] = static_cast<int16_t>(1000 + index % 7919);
    return samples;
}

/// Fills the stream and takes from it by turns, in steps of uneven sizes, until that many samples are taken.
std::vector<int16_t> Drain(SoundStream& stream, size_t count) {
    std::vector<int16_t> taken;
    for (size_t turn = 0; taken.size() < count; ++turn) {
        // The last step is cut to what is still wanted. For 100 samples the steps are 6, 46, 30,
        // 2, 6 and 10. Their sizes are even, so that a step holds whole stereo frames.
        std::vector<int16_t> step(std::min<size_t>(std::array{6, 46, 30, 2}[turn % 4], count - taken.size()));
        // Must come before Take, which hands out only what has been read already and gives silence
        // for the rest.
        stream.Fill();
        stream.Take(step);
        taken.insert(taken.end(), step.begin(), step.end());
    }
    return taken;
}

/// Every sample, whether it is kept whole or streamed.
std::vector<int16_t> SamplesOf(const SoundClip& clip) {
    // A streamed clip has no samples in memory, so it is read through a stream that does not loop,
    // for exactly as many samples as its span counts.
    if (!clip.IsStreamed())
        return {clip.Samples().begin(), clip.Samples().end()};
    SoundStream stream(*clip.Span(), false);
    return Drain(stream, clip.Span()->Frames * SoundClip::Channels);
}

// Gives its tests two banks. Main stands at 0.5 and Tunes hangs below it, so a sound is expected
// at 0.5 where nothing else changes it. An event may name a clip, a sound with settings of its
// own, or an action such as stopping a sound or setting a state.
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
    /// A device that writes what it plays to the file, as fast as a sound card would take it.
    static std::unique_ptr<AudioDevice> OpenDeviceWritingTo(const std::filesystem::path& file) {
        // SDL reads these as the device opens, so they are set before. The driver is unset
        // afterwards, so that a device opened later in the process does not write to a file as
        // well.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        auto device = AudioDevice::Open();
        unsetenv("SDL_AUDIODRIVER");
        return device;
    }
    // Sets the state and then lets time pass. The time counts against the one-second fade of Tune:
    // 0.5 stops halfway, 1.1 is past the end.
    void GoTo(std::string_view place, double seconds) {
        Sound().SetState(SoundId("Place"), SoundId(place));
        RunSeconds(seconds);
    }
};

TEST_F(AudioTest, AnEventPlaysOnItsBusAndReportsItsEnd) {
    const auto emitter = SceneObject::Create("Button");
    int endings = 0;
    // The bank spells it "Tap", so this also shows that ids do not heed case.
    const uint32_t playing = Sound().PostEvent(SoundId("TAP"), emitter, {emitter, [&] { ++endings; }});
    // The change comes after the start and must reach the sound that is already playing: 0.25 is
    // expected, not the 0.5 of the bank.
    Sound().SetBusVolume(SoundId("Main"), 0.25f);
    RunSeconds(0.2);
    EXPECT_THAT(Sound().Levels(), ElementsAre(Pair("Ui/Press", 0.25f)));
    RunSeconds(2);
    EXPECT_FALSE(Sound().IsPlaying(playing));
    EXPECT_EQ(endings, 1);
}

TEST_F(AudioTest, MusicCrossFadesWithItsStateAndKeepsPlayingWhileMuted) {
    const uint32_t playing = Sound().PostEvent("Tune");
    // Tune is playing already, so a second post gives back the same id and starts no second copy.
    EXPECT_EQ(Sound().PostEvent("Tune"), playing);
    // The sound has no clip for Garden under ByState, so it plays the one from its own list.
    GoTo("Garden", 3);
    GoTo("Shed", 0.5);
    // Halfway through, each clip has the square root of one half of the bus's 0.5, about 0.354.
    // The squares add up to 0.25, that of the full level, so the loudness holds through the fade.
    const auto halfway = FloatNear(0.5f * std::sqrt(0.5f), 0.01f);
    EXPECT_THAT(Sound().Levels(), ElementsAre(Pair("Ui/Clock", halfway), Pair("Ui/Counting", halfway)));
    // Only half of the fade has to be undone, so 0.6 seconds are enough: it turns back from where
    // it stands.
    GoTo("Garden", 0.6);
    EXPECT_THAT(Sound().Levels(), ElementsAre(Pair("Ui/Clock", 0.5f)));
    GoTo("Cellar", 1.1);
    EXPECT_THAT(Sound().Levels(), IsEmpty());

    // Mutes the bus of the music through the state Quiet. The clip must still be listed, at 0, as
    // it keeps playing unheard.
    Sound().PostEvent("Mute");
    GoTo("Shed", 1.1);
    EXPECT_THAT(Sound().Levels(), ElementsAre(Pair("Ui/Counting", 0)));
    // Once stopped, the music must not be brought back by a change of place.
    Sound().PostEvent("Hush");
    GoTo("Garden", 1.1);
    EXPECT_THAT(Sound().Levels(), IsEmpty());
}

TEST_F(AudioTest, ALoopEndsWithItsEmitter) {
    const auto emitter = SceneObject::Create("Rocket");
    Sound().PostEvent("Tune", emitter);
    RunSeconds(2);
    emitter->Destroy();
    // Longer than the one-second fade with which the loop goes out.
    RunSeconds(1.1);
    EXPECT_THAT(Sound().Levels(), IsEmpty());
}

TEST_F(AudioTest, ClipsTakeTurnsOrFollowAParameter) {
    Sound().PostEvent("Step");
    // Falls within the MinInterval of 0.1 seconds and is refused. After 0.15 seconds the next post
    // is let through and takes the other clip.
    EXPECT_EQ(Sound().PostEvent("Step"), Audio::NotPlaying);
    RunSeconds(0.15);
    Sound().PostEvent("Step");
    EXPECT_THAT(Sound().Levels(), ElementsAre(Key("Ui/Off"), Key("Ui/On")));

    const auto emitter = SceneObject::Create("Indicator");
    // There are two clips, and 7 lies past the last, so the last is picked. The -1 below lies
    // before the first and picks that one. Set on the emitter, it goes before the value set for
    // everyone.
    Sound().SetParameter(SoundId("Height"), 7);
    for (const auto& [own, clip] : {std::pair(false, "Ui/Off"), std::pair(true, "Ui/On")}) {
        // Lets the clips posted before run out, so that just one is left to compare.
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
    // The clip is known to be bad by now: exactly three errors are expected below, so this post
    // must add none.
    Sound().PostEvent("Torn");
    EXPECT_EQ(Sound().LoadBank("Odd"), AudioResult::NotFound);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Clap'"), HasSubstr("Sounds/Torn.wav"), HasSubstr("Odd.json")));
}

TEST_F(AudioTest, TheDevicePutsOutTheClipAtItsGain) {
    // Declared before the device and so destroyed after it: the folder outlasts the writing even
    // when an assertion leaves the test early.
    const TempFolder folder;
    auto device = OpenDeviceWritingTo(folder / "out.raw");
    ASSERT_TRUE(device);

    const auto clip = Assets::Current().Load<SoundClip>("Ui/Tick");
    const int channel = device->Play(clip, false, 0.5f).value();
    // Waits for real time, not game time, and gives up after about 10 seconds.
    for (int waits = 0; device->IsPlaying(channel) && waits < 1000; ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Closes the device before its file is read, so that nothing is still being written.
    device.reset();

    const std::string bytes = ReadFile(folder / "out.raw");
    const std::span heard(reinterpret_cast<const int16_t*>(bytes.data()), bytes.size() / 2);
    // At a gain of one half the loudest sample must be half of the clip's, give or take 1 for
    // rounding.
    EXPECT_NEAR(std::ranges::max(heard), std::ranges::max(clip->Samples()) / 2.0, 1);
}

TEST_F(AudioTest, ALongClipIsStreamedThroughTheDevice) {
    // Ten and a half seconds. Multiplying before dividing keeps the half in whole numbers.
    const std::vector<int16_t> samples = Ramp(SoundClip::SampleRate * 21 / 2);
    WriteContent("Sounds/Long.wav", Wav(samples));
    const auto clip = Assets::Current().Load<SoundClip>("Long");
    EXPECT_TRUE(clip->IsStreamed());
    EXPECT_THAT(clip->Samples(), IsEmpty());
    EXPECT_FLOAT_EQ(clip->Seconds(), 10.5f);

    const TempFolder folder;
    auto device = OpenDeviceWritingTo(folder / "out.raw");
    ASSERT_TRUE(device);
    const int channel = device->Play(clip, false, 0.5f).value();
    // Past the second that was read on Play, so that the reading thread must have kept up.
    constexpr size_t Heard = SoundClip::SampleRate * SoundClip::Channels * 6 / 5;
    // A fifth of a second, left for the silence that may come before the clip.
    constexpr size_t Lead = SoundClip::SampleRate * SoundClip::Channels / 5;
    // The file is measured in bytes and a sample has two. At 44100 stereo frames a second that
    // makes (17640 + 105840) * 2 = 246960 bytes to wait for.
    for (int waits = 0; waits < 1000 && std::filesystem::file_size(folder / "out.raw") < (Lead + Heard) * 2; ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(device->IsPlaying(channel));
    device.reset();

    const std::string bytes = ReadFile(folder / "out.raw");
    const std::span output(reinterpret_cast<const int16_t*>(bytes.data()), bytes.size() / 2);
    // The ramp has no zero in it, so the first sample that is not zero is where the clip begins.
    const auto start = std::ranges::find_if(output, [](int16_t sample) { return sample != 0; });
    // Has to stop the test here, as the loop below reads that many samples from `start`.
    ASSERT_GE(output.end() - start, static_cast<ptrdiff_t>(Heard));
    for (size_t index = 0; index < Heard; ++index)
        ASSERT_NEAR(start[static_cast<ptrdiff_t>(index)], samples[index] / 2.0, 1) << index;
}

TEST_F(AudioTest, AStreamGivesTheFileAcrossTheEdgesOfItsRingAndOfALoop) {
    const std::vector<int16_t> samples = Ramp(500);
    WriteContent("Sounds/Ramp.wav", Wav(samples));
    const auto clip = Assets::Current().Load<SoundClip>("Ramp");
    ASSERT_THAT(clip->Samples(), ElementsAreArray(samples));

    for (const bool loop : {false, true}) {
        // The ring is far smaller than the clip, so it goes round many times, and the uneven steps
        // of Drain meet its edge at changing places.
        SoundStream stream(*clip->Span(), loop, 46);
        // Filled with ones, so that the zeros seen below must have been written by Take.
        std::vector<int16_t> early(10, 1);
        stream.Take(early);
        EXPECT_THAT(early, Each(0)) << "nothing is read before the first fill";

        std::vector<int16_t> expected;
        // Looping, three rounds of 1000 samples are expected, with no gap at the seams; otherwise
        // one round and 10 zeros.
        for (int turn = 0; turn < (loop ? 3 : 1); ++turn)
            expected.insert(expected.end(), samples.begin(), samples.end());
        // Past its end, a clip that does not loop gives silence.
        expected.resize(expected.size() + (loop ? 0 : 10));
        EXPECT_THAT(Drain(stream, expected.size()), ElementsAreArray(expected)) << loop;
        EXPECT_EQ(stream.HasEnded(), !loop);
        EXPECT_EQ(stream.TakeFault(), "");
    }
}

TEST_F(AudioTest, AStreamWhoseFileIsCutShortEndsWithWhatItReadAndSaysSo) {
    const std::vector<int16_t> samples = Ramp(500);
    WriteContent("Sounds/Ramp.wav", Wav(samples));
    const auto clip = Assets::Current().Load<SoundClip>("Ramp");
    const SampleSpan span = *clip->Span();

    SoundStream stream(span, true, 100);
    EXPECT_THAT(Drain(stream, 100), ElementsAreArray(samples.begin(), samples.begin() + 100));
    // Half of a frame past 300 is left, and is dropped.
    std::filesystem::resize_file(span.File, span.Offset + size_t{300} * 4 + 2);
    // Of the 300 whole frames left, which are 600 samples, 100 were taken before the cut. So 500
    // samples come from the file and the last 100 are silence.
    const std::vector<int16_t> rest = Drain(stream, 600);
    EXPECT_THAT(std::span(rest).first(500), ElementsAreArray(samples.begin() + 100, samples.begin() + 600));
    EXPECT_THAT(std::span(rest).last(100), Each(0));
    // The stream was opened to loop, but a fault ends it all the same.
    EXPECT_TRUE(stream.HasEnded());
    EXPECT_THAT(stream.TakeFault(), AllOf(HasSubstr("Ramp.wav"), HasSubstr("ends before")));
    // The fault is handed over once; asking again finds nothing.
    EXPECT_EQ(stream.TakeFault(), "");

    // A file cut short before it is loaded plays the frames it has.
    WriteContent("Sounds/Cut.wav", Wav(samples).substr(0, span.Offset + size_t{300} * 4 + 2));
    // The header still promises 500 frames, but the length comes from the 300 whole ones that are
    // there.
    EXPECT_FLOAT_EQ(Assets::Current().Load<SoundClip>("Cut")->Seconds(), 300.0f / SoundClip::SampleRate);

    std::filesystem::remove(span.File);
    EXPECT_THROW(SoundStream(span, false), std::runtime_error);
}

// A click is a sudden step, and a step shows in the second difference far above anything that soft tones give.
TEST_F(AudioTest, ShippedSoundsLeaveHeadroomAndNeverClick) {
    const std::vector<std::string> keys = Assets::Current().Keys(TypeId::Of<SoundClip>());
    // Without keys the loop would check nothing and the test would pass.
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        const std::vector<int16_t> all = SamplesOf(*Assets::Current().Load<SoundClip>(key));
        const int16_t* samples = all.data();
        const size_t count = all.size();
        int peak = 0;
        int sharpest = 0;
        // It starts across the seam, so the two ends are checked as a loop plays them, or against silence.
        int before = samples[count - 4];
        // Samples of the two channels alternate, so the one before in the same channel lies two
        // back. The loop steps by two as well, and so measures the first channel.
        int last = samples[count - 2];
        for (size_t index = 0; index < count; index += 2) {
            const int sample = samples[index];
            peak = sample > peak ? sample : peak;
            // Zero on a straight slope: 100, 200, 300 gives 300 - 400 + 100 = 0. A step from 100,
            // 100 to 900 gives 800.
            const int bend = abs(sample - 2 * last + before);
            sharpest = bend > sharpest ? bend : sharpest;
            before = last;
            last = sample;
        }
        // Keeps each clip below a quarter of full scale, so that several can sound together before
        // they clip.
        EXPECT_LT(peak, 32768 / 4) << key;
        // Measured against the clip's own peak, so that quiet clips are held to the same rule. A
        // wholly silent clip fails too, as 0 is not less than 0.
        EXPECT_LT(sharpest, peak / 2) << key;
    }
}

} // namespace
} // namespace Engine
