/*
 * Runs several devices against one save server and settles the conflicts between their progress.
 * The fixture leaves the phone's save on the server and a fresh tablet running; Play switches to a
 * device, Upload sends its state, and Check starts the comparison that may open the choice window.
 * Tests pick a card there, then play both devices again to see that they agree with the server.
 * Server answers and rows are changed directly where a failure or a foreign save is needed.
 */
#include <thread>

#include <fmt/format.h>

#include "cloud_saves/check_remote_state.h"
#include "cloud_saves/choose_game_state_window.h"
#include "engine/ui/graphics/text.h"
#include "notices/simple_notices.h"
#include "persistence/game_data.h"
#include "persistence/intro.h"
#include "runtime/data/files.h"
#include "saves_test.h"
#include "ui/messages/message_windows.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

constexpr int LocalCard = 0;
constexpr int RemoteCard = 1;

class SaveConflictTest : public SavesTest {
protected:
    /// The phone has uploaded 1000 gold, and the tablet is starting for the first time.
    SaveConflictTest() {
        Load();
        SetGold(1000);
        Upload();
        // Taken while the phone is still running, because State() belongs to the device in play.
        // Later checks compare both devices with it.
        PlayerId = State()->GetId();
        Play("tablet");
    }

    // Returns the task after one second, finished or not. It stays pending while a window waits
    // for the player, which is why callers look at IsCompleted themselves.
    Task<> Check() {
        const Task<> check = Start<CheckIfRemoteStateResolveNeeded>();
        RunSeconds(1);
        return check;
    }

    template <class Shown>
    static Ref<SceneObject> Node(const std::string& path) {
        // The window has to be open already, as the result is used unchecked.
        return Resolve<WindowManager>()->GetWindow<Shown>()->Node()->Find(path);
    }
    static Ref<SceneObject> Card(int index) {
        return Node<ChooseGameStateWindow>(fmt::format("Card/Body/States/{}", index));
    }
    static std::string ShownGold(int card) { return Card(card)->Find("Gold/Amount")->GetComponent<Text>()->GetText(); }

    void Confirm() {
        Pointer::Tap(Node<ChooseGameStateWindow>("Card/Buttons/Confirm"));
        RunSeconds(1);
    }
    void Choose(int card) {
        Pointer::Tap(Card(card));
        Confirm();
    }

    /// Leaves the tablet running, with the phone's player.
    void JoinDevices() {
        Check();
        Choose(RemoteCard);
        ASSERT_TRUE(Game::Current().IsRestartRequested());
        Play("tablet");
    }

    /// The tablet reaches a milestone offline, the phone another online, and the tablet starts again.
    void Diverge() {
        JoinDevices();
        // The refusal meets the tablet's upload and is used up by it, so 222 stays on the tablet
        // while the phone's 111 gets through to the server.
        Answer("save", "", 503);
        SetGold(222);
        Upload();
        Play("phone");
        SetGold(111);
        Upload();
        Play("tablet");
    }

    void ExpectAgreementOn(int gold) {
        for (const char* device : {"tablet", "phone"}) {
            Play(device);
            // A finished check means that no choice was asked for: the device either matched the
            // server or took its state silently.
            EXPECT_TRUE(Check().IsCompleted());
            EXPECT_EQ(Gold(), gold);
            EXPECT_EQ(State()->GetId(), PlayerId);
            EXPECT_EQ(Stored("localState"), ServerState());
        }
    }

    std::string PlayerId;
};

TEST_F(SaveConflictTest, ASecondDeviceTakesTheServersProgressAndThenFollowsItSilently) {
    const Task<> check = Check();
    // No card has been chosen yet, so this does not close the window, and neither does Escape. Of
    // the two cards tapped next, the last one counts.
    Confirm();
    Pointer::PressKey(KeyCode::Escape);
    Pointer::Tap(Card(LocalCard));
    Pointer::Tap(Card(RemoteCard));
    RunSeconds(1);
    Shot("ChooseGameState");
    EXPECT_EQ(State()->GetStatus(), StateSaverStatus::NeedToResolve);

    Confirm();
    EXPECT_TRUE(Game::Current().IsRestartRequested());
    // The task is left pending on purpose of the restart: the old game must not go on as if the
    // check were over.
    EXPECT_FALSE(check.IsCompleted());
    EXPECT_TRUE(Intro::IsViewed());
    // A save made between the choice and the restart must not write the tablet's old progress over
    // the one just taken, as the next check proves.
    State()->Save(true);
    ExpectAgreementOn(1000);

    SetGold(1500);
    Upload();
    ExpectAgreementOn(1500);
}

TEST_F(SaveConflictTest, ATrueConflictEndsWithTheLocalProgress) {
    Diverge();
    const Task<> check = Check();
    EXPECT_EQ(ShownGold(LocalCard), "222");
    EXPECT_EQ(ShownGold(RemoteCard), "111");
    Choose(LocalCard);
    EXPECT_TRUE(check.IsCompleted());
    // The chosen progress is the one already running, so nothing has to be loaded again. Taking
    // the server's side does ask for a restart.
    EXPECT_FALSE(Game::Current().IsRestartRequested());
    ExpectAgreementOn(222);
}

TEST_F(SaveConflictTest, ATrueConflictEndsWithTheServersProgress) {
    Diverge();
    Check();
    Choose(RemoteCard);
    EXPECT_TRUE(Game::Current().IsRestartRequested());
    ExpectAgreementOn(111);
}

TEST_F(SaveConflictTest, AChoiceThatDoesNotReachTheServerIsAskedAgainEvenAfterAKill) {
    // Makes the upload of the choice fail, so the server does not learn of it.
    Answer("save", "", 503);
    const Task<> check = Check();
    Choose(LocalCard);
    Shot("ChooseGameStateFailed");
    EXPECT_FALSE(check.IsCompleted());

    Play("tablet");
    // The tablet still has its own 300 gold after the kill, so the failed choice has changed
    // nothing locally.
    EXPECT_EQ(Gold(), 300);
    // With this key at 1 the check finishes without asking. It is used up in doing so, and the
    // tablet's state then becomes the one both devices hold.
    Storage()->SetInt("cheats.ignore-cloud-state-once", 1);
    EXPECT_TRUE(Check().IsCompleted());
    EXPECT_EQ(Storage()->GetInt("cheats.ignore-cloud-state-once"), 0);
    ExpectAgreementOn(300);
}

TEST_F(SaveConflictTest, AnUploadWhoseAnswerAKillCutOffComesBackAsAConflict) {
    JoinDevices();
    SetGold(222);
    State()->Save(true);
    // No frame runs, so the answer is never read.
    for (int tries = 0; tries < 3000 && ServerState() != Stored("localState"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    Play("tablet");
    Check();
    EXPECT_EQ(ShownGold(LocalCard), "222");
    // Both cards show the tablet's own gold: the server has the upload, but the tablet never
    // learned that it was accepted and treats it as someone else's.
    EXPECT_EQ(ShownGold(RemoteCard), "222");
    Choose(LocalCard);
    ExpectAgreementOn(222);
}

TEST_F(SaveConflictTest, ADeniedUploadOpensAConflict) {
    JoinDevices();
    // Moves the server's save a minute ahead, as if another device had saved since, so the
    // tablet's upload is based on an outdated copy.
    Server().Execute("UPDATE players SET timestamp = timestamp + 60");
    const std::string theirs = ServerState();
    SetGold(5);
    Upload();
    EXPECT_EQ(State()->GetStatus(), StateSaverStatus::NeedToResolve);
    EXPECT_EQ(ServerState(), theirs);
}

TEST_F(SaveConflictTest, TwoRegisteredPlayersBecomeOneEitherWay) {
    for (const ResolveSide side : {ResolveSide::Another, ResolveSide::Current}) {
        const std::string device = "laptop" + std::to_string(static_cast<int>(side));
        // An advertising id of its own gives the laptop a separate player with an upload of its
        // own. The shared id set afterwards brings it up against the phone's player.
        Options.Config.Set("AdvertisingId", device);
        Play(device);
        Upload();
        const std::string ownId = State()->GetId();
        Options.Config.Set("AdvertisingId", "shared-advertising-id");

        Play(device);
        // The first attempt is turned down, which must return false and log a single error.
        // Playing again and repeating the call then succeeds.
        Answer("resolve", R"({"status": 5})");
        EXPECT_FALSE(Await(State()->Resolve(side)));
        EXPECT_EQ(TakeErrors().size(), 1);
        Play(device);
        EXPECT_TRUE(Await(State()->Resolve(side)));

        Play(device);
        EXPECT_EQ(State()->GetStatus(), StateSaverStatus::Regular);
        // Current keeps the laptop's player and its 300 gold; Another takes over the phone's
        // player and its 1000.
        EXPECT_EQ(State()->GetId(), side == ResolveSide::Current ? ownId : PlayerId);
        EXPECT_EQ(Gold(), side == ResolveSide::Current ? 300 : 1000);
        EXPECT_EQ(Stored("localState"), ServerState());
    }
}

TEST_F(SaveConflictTest, ACopyReplacedDuringPlayRestartsAfterAMessage) {
    JoinDevices();
    Server().Execute("UPDATE players SET timestamp = timestamp + 60");
    State()->SetSocialId("signed in");
    Await(State()->Await());
    Check();
    Shot("StateUpdated");
    // The restart waits until the player has closed the message, so play is not cut off without a
    // word.
    EXPECT_FALSE(Game::Current().IsRestartRequested());
    Pointer::Tap(Node<MessageWindow>("Card/Buttons/0"));
    RunSeconds(1);
    EXPECT_TRUE(Game::Current().IsRestartRequested());
}

TEST_F(SaveConflictTest, LookingAtAnOldStateChangesNothingAndANewerOneStopsTheGame) {
    const std::filesystem::path progress = Options.DataFolder / "image_48_Drinks_6.txt";
    // Stands for painting progress on the device. Showing the old remote state on a card must not
    // remove it.
    WriteFileAtomically(progress, "painted");
    Server().Execute("UPDATE players SET state = ?", {R"({"Version": 36})"});
    Play("tablet");
    Check();
    // The old state has no gold in it, so the card shows 0.
    EXPECT_EQ(ShownGold(RemoteCard), "0");
    EXPECT_TRUE(std::filesystem::exists(progress));

    Server().Execute("UPDATE players SET state = ?",
                     {fmt::format(R"({{"Version": {}}})", GameData::AppStateVersion + 1)});
    Play("tablet");
    EXPECT_FALSE(Check().IsCompleted());
    EXPECT_TRUE(Resolve<WindowManager>()->IsWindowExists<ForceUpdateWindow>());
}

} // namespace
} // namespace TansyBrook
