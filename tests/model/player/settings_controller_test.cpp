/*
 * Checks that nested mutes act as one, and that the bug report encoder writes gzipped UTF-16 as
 * Base64.
 */
#include "model/player/settings_controller.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_id.h"
#include "runtime/data/gzip.h"
#include "runtime/text/encoding.h"
#include "services/support/bug_report_encoder.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

using SoundSettings = ModelTest;

TEST_F(SoundSettings, MutesNestAndLeaveAloneWhatThePlayerSwitchedOff) {
    const auto settings = Resolve<SettingsController>();
    settings->SetMusicEnabled(false);
    const size_t before = Audio::Current().History().size();

    const auto first = settings->Mute();
    const auto second = settings->Mute();
    first->Dispose();
    // Disposing a handle twice releases it once, so the second mute still holds. Two mutes
    // therefore leave just two sounds: one at the first Mute, one when the last handle is
    // released.
    first->Dispose();
    EXPECT_TRUE(settings->IsMuted());
    settings->Unmute(second);

    const auto& history = Audio::Current().History();
    ASSERT_EQ(history.size(), before + 2);
    EXPECT_EQ(history[before].Id, SoundId("Mute_SFX"));
    EXPECT_EQ(history[before + 1].Id, SoundId("UnMute_SFX"));
}

TEST(BugReportEncoder, WritesSurrogatePairsLowByteFirst) {
    // The flower is U+1F33C, the pair D83C DF3C, so its bytes are 3c d8 3c df. No byte order mark
    // comes first.
    EXPECT_EQ(ToHex(Gzip::Decompress(FromBase64(BugReportEncoder::Encode("aЯ🌼")))), "61002f043cd83cdf");
}

} // namespace
} // namespace TansyBrook
