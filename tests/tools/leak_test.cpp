/*
 * Opens and leaves a picture over and over in the real game and compares what is alive after the
 * first round with what is alive after the last. The driver passes its answers to a callback,
 * which takes a census when an answer holds "frames", so the script decides when to count.
 */
#include <cstdlib>
#include <map>
#include <sstream>

#include "app/launch.h"
#include "drive/driver.h"
#include "engine/render/texture.h"
#include "runtime/objects/object_heap.h"
#include "support/game_test.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace TansyBrook {
namespace {

using Census = std::map<std::string, int>;

Census TakeCensus() {
    Census census{{"all objects", static_cast<int>(Runtime::Current().Heap().LiveCount())},
                  {"all textures", Texture::LiveCount()}};
    for (const std::string& name : Runtime::Current().Heap().LiveClassNames())
        ++census[name];
    return census;
}

TEST(Leaks, OpeningAndLeavingAPictureAndTheLibraryLeavesNothingBehind) {
    const char* wanted = std::getenv("TANSYBROOK_LEAK_ROUNDS");
    const int rounds = wanted ? std::atoi(wanted) : 3;
    std::stringstream script;
    // A whole visit to a picture comes before the first census, so what the game loads once and
    // keeps is not taken for a leak.
    script << "include open_picture.drive\npaint 5\ninclude rounds/leave.drive\n";
    for (int round = 0; round < rounds; ++round)
        script << "include rounds/reopen.drive\ninclude rounds/leave.drive\nframes\n";

    const TempFolder data;
    GameOptions options;
    options.DataFolder = data.Path();
    options.PrintConsole = false;
    LeaveOutLessons(options);
    std::vector<Census> censuses;
    std::string lastAnswer;
    Driver driver(options, LaunchGame, [&](const Json& answer) {
        lastAnswer = answer.Dump();
        if (answer.Find("frames"))
            censuses.push_back(TakeCensus());
    });
    ASSERT_TRUE(driver.Play(script, ProjectFolder() / "tests/scenarios/test")) << lastAnswer;

    Census& first = censuses.front();
    // A class that is new in the last census is looked up as 0 in the first and so fails; one that
    // has disappeared since is not compared.
    for (const auto& [name, count] : censuses.back())
        EXPECT_EQ(count, first[name]) << name;
    RecordProperty("objects", first["all objects"]);
    RecordProperty("textures", first["all textures"]);
}

} // namespace
} // namespace TansyBrook
