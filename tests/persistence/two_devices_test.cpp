/*
 * Plays whole runs of the game on two devices that share an advertising id and one server
 * database. The helpers build pieces of script, which the test joins into one run per Play call.
 * Gold serves as the fingerprint of a save: every step ends on a different amount, so the amount
 * tells which copy a device or the server holds.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "runtime/data/database.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace TansyBrook {
namespace {

/// One player with two installations of the whole game. Changing a picture costs gold and is an important save.
class TwoDevicesTest : public testing::Test {
protected:
    // The values are the positions of the cards in the window: Choose casts them to the index that
    // it taps.
    enum class Card { Local, Remote };

    // A device's folder stays between calls, so a second run on it goes on from what the first one
    // left.
    void Play(const std::string& device, const std::string& script, bool isOnline = true) const {
        GameOptions options{.DataFolder = World.Path() / device};
        create_directories(options.DataFolder);
        options.Config = Json::Object({{"AdvertisingId", "shared"}, {"SaveServerDatabase", ServerFile().string()}});
        // Points the game at a local port where no save server is set up, so its progress stays on
        // the device.
        if (!isOnline)
            options.Config.Set("SaveServerUrl", "http://127.0.0.1:1/");
        PlayScript(script, options);
    }

    // Also checks that no conflict is raised, both before the tap on Start and after the loading.
    static std::string StartWith(int gold) {
        return fmt::format(R"(
            until LaunchScreen/Start
            wait 1
            expect not ChooseGameStateWindow
            tap LaunchScreen/Start
            until MainScreen/PlayButton
            until not FadeLoadingScreen
            expect not ChooseGameStateWindow
            # A first start plays the prologue's first cutscene, which puts the main screen away for a while.
            wait 2
            until MainScreen/Gold = {}
        )",
                           gold);
    }

    /// Changes the newest picture, which costs 30, then 45, 60 and 75.
    static std::string ChangePicture(int times) {
        std::string script = R"(
            tap MainScreen/PlayButton
            until LevelsFeedWindow/Filter
            tap LevelsFeedWindow/Filter
            until Sheet/Done
            tap "Newest first"
            tap Sheet/Done
            until not Sheet
            tap LevelsFeedWindow/Tile[0]
            until StartGameWindow/Change
        )";
        for (int change = 0; change < times; ++change)
            script += "tap StartGameWindow/Change\nwait 3\n";
        return script;
    }

    static std::string Choose(Card card, int localGold, int remoteGold) {
        // The log starts afresh when the game reloads itself.
        return fmt::format(R"(
            until ChooseGameStateWindow/States/0/Gold = {}
            until ChooseGameStateWindow/States/1/Gold = {}
            wait 1
            tap ChooseGameStateWindow/States/{}
            tap ChooseGameStateWindow/Confirm
            until not ChooseGameStateWindow
            until LaunchScreen/Start
            expect {} log "резолв"
            expect setting stateSaver.localSaveOffset = 0
        )",
                           localGold, remoteGold, static_cast<int>(card), card == Card::Remote ? "not" : "");
    }

    /// Of the only player there is.
    int ServerGold() const {
        // json_each gives one row per resource of each player. The count must be 1, or the amount
        // beside it would come from an arbitrary row.
        const SqlRow row = Database(ServerFile())
                               .QueryRow("SELECT count(*), value ->> 'Amount' FROM players, "
                                         "json_each(state, '$.Resources.Resources') WHERE value ->> 'Type' = 1")
                               .value();
        EXPECT_EQ(row.at(0).AsInt64(), 1);
        return static_cast<int>(row.at(1).AsInt64());
    }

    std::filesystem::path ServerFile() const { return World.Path() / "server.db"; }

    /// Holds both data folders and the server's file.
    const TempFolder World;
};

// Prices follow the picture's changes across devices: 300 - 30 = 270 on the phone, then 270 - 45 =
// 225 on the tablet.
TEST_F(TwoDevicesTest, ProgressFollowsThePlayerAndEitherChoiceEndsAConflict) {
    const std::string consent = "until AskGdprWindow/Accept\ntap AskGdprWindow/Accept\n";
    Play("phone", consent + StartWith(300) + ChangePicture(1));
    ASSERT_EQ(ServerGold(), 270);

    // The second device is asked once; from then on a newer copy is taken without a word.
    Play("tablet", consent + Choose(Card::Remote, 300, 270) + "expect file Analytics/attribution.jsonl ~ StateChanged" +
                       StartWith(270) + ChangePicture(1));
    ASSERT_EQ(ServerGold(), 225);
    Play("phone", StartWith(225));

    // Both play on, the phone without a connection.
    Play("phone", StartWith(225) + ChangePicture(2), false);
    // From 225 the phone paid 60 and 75 offline, leaving 90; the tablet pays only 60 and uploads
    // 165.
    Play("tablet", StartWith(225) + ChangePicture(1));
    // Settling the conflict changes both the phone and the server, so each choice starts from a
    // copy of the diverged state.
    const TempFolder diverged;
    copy(World.Path(), diverged.Path(), std::filesystem::copy_options::recursive);

    for (const auto& [card, gold] : {std::pair{Card::Local, 90}, {Card::Remote, 165}}) {
        remove_all(World.Path());
        copy(diverged.Path(), World.Path(), std::filesystem::copy_options::recursive);
        Play("phone", Choose(card, 90, 165) + StartWith(gold));
        EXPECT_EQ(ServerGold(), gold);
        // The tablet last held 165, yet takes the phone's 90 without being asked when the local
        // card won.
        Play("tablet", StartWith(gold));
    }
}

} // namespace
} // namespace TansyBrook
