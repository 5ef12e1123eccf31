/*
 * Plays through starts, saves and uploads of the game and compares three copies of the player's
 * state: the live values, the stored settings under "stateSaver." and the save server's row. A
 * start is either Play, or Launch, Answer and Load in this order where a prepared answer must be
 * in place before the load asks for it. The gold amount marks which copy won: 300 means a new
 * game, other amounts come from the test. Errors are taken out as they are checked, so each check
 * sees those logged since the last one.
 */
#include "catalogue/pictures/playing_level_data.h"
#include "core/events/application_events.h"
#include "core/utils/app_build_info.h"
#include "core/utils/md5_utils.h"
#include "main_screen/main_screen.h"
#include "persistence/auto_saver.h"
#include "persistence/game_state_serializer.h"
#include "rewards/basic_reward_screen.h"
#include "rewards/reward_window.h"
#include "runtime/data/files.h"
#include "runtime/data/gzip.h"
#include "saves_test.h"
#include "services/advertising/advertising_id.h"
#include "services/app_args/app_args.h"
#include "standins/saves/save_protocol.h"
#include "support/loopback_socket.h"
#include "ui/hud/hud.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

using namespace testing;

class GameStateTest : public SavesTest {
protected:
    /// Takes over "save" and gives the bodies posted to it. Read them only between frames.
    static std::shared_ptr<std::vector<std::string>> RecordUploads() {
        // Owned by the route's handler and the test together, so the handler can go on adding to
        // it for as long as the route stands.
        const auto posts = std::make_shared<std::vector<std::string>>();
        Resolve<LocalServer>()->AddRoute(HttpMethod::Post, "/saves/save", [posts](const ServerRequest& request) {
            posts->push_back(request.Body);
            // 5000000000 does not fit into 32 bits, so the time comes back intact in the next
            // upload only if it is kept in a wider type.
            return HttpResponse{.Body = R"({"status": 0, "id": "p1", "timestamp": 5000000000})"};
        });
        return posts;
    }

    // Builds a load answer with status 1, the one that carries a state. The state goes in exactly
    // as given, so that a test can also pass text that does not decode.
    static std::string Loaded(const std::string& id, const std::string& encodedState) {
        return Json::Object({{"status", 1}, {"id", id}, {"state", encodedState}, {"timestamp", 9000000000}}).Dump();
    }

    static void SendGift() {
        // There is no WHERE clause, so the gift goes to every player in the table. "$Type" stands
        // behind "Amount", which means the reward must be readable without its type in first
        // place.
        Server().Execute("UPDATE players SET gift = ?",
                         {R"({"Amount": 50, "$Type": "ResourceRewardDef", "ResourceType": "Gold"})"});
    }
};

TEST_F(GameStateTest, SpendingSurvivesAKill) {
    // Before the load saving is still off, so this call leaves no local state. The task below does
    // write one, yet does not switch saving on: that comes with the load.
    State()->Save(true);
    EXPECT_FALSE(State()->CheckLocalStateExists());
    Await(Start<CreateLocalStateIfNotExistsTask>());
    EXPECT_TRUE(State()->CheckLocalStateExists());
    EXPECT_FALSE(State()->IsEnabled());

    Load();
    EXPECT_EQ(Gold(), 300);
    // The gold is spent inside BeforeSave, so it gets into the text only if the handlers run
    // before the state is written. 300 - 120 gives the 180 expected after the restart.
    State()->BeforeSave.Subscribe(State(), [] { Resolve<ResourcesData>()->Gold()->Spend(120, {}); });
    State()->Save(false);
    EXPECT_THAT(Stored("localState"), StartsWith(fmt::format(R"({{"Version":39,"Timestamp":{},"Player":{{)",
                                                             Resolve<ITimeProvider>()->GetUtcTime())));
    EXPECT_THAT(Stored("localState"), ContainsRegex(R"("Settings":.*"InApps":.*"Lobby":.*"Resources":.*"Boosters":)"));
    // Parsing and dumping again must give the same characters, which pins the stored text to the
    // compact form of Dump.
    EXPECT_EQ(Stored("localState"), Json::Parse(Stored("localState")).Dump());

    Play("phone");
    EXPECT_EQ(Gold(), 180);
    // No upload took place, as the id is given by the server and is still empty.
    EXPECT_EQ(State()->GetId(), "");
}

TEST_F(GameStateTest, PausingAndQuittingSaveOnceEnabled) {
    Load();
    // Changes the gold first, so that a save caused by the pause shows as a changed text, then
    // raises the event and tells whether the text is another one.
    const auto pauseWith = [&](int gold, bool isPaused) {
        SetGold(gold);
        const std::string before = Stored("localState");
        Resolve<IApplicationEventProvider>()->ApplicationPaused.Raise(isPaused);
        return Stored("localState") != before;
    };
    // Resolved but not enabled yet: the first pause shows that its mere existence saves nothing.
    // Once it is enabled, the event with false still saves nothing and the one with true does.
    Resolve<AutoSaver>();
    EXPECT_FALSE(pauseWith(1, true));
    Resolve<AutoSaver>()->SetEnabled(true);
    EXPECT_FALSE(pauseWith(2, false));
    EXPECT_TRUE(pauseWith(3, true));

    // No save is asked for here, so the 4 can reach the next start only through Quit.
    SetGold(4);
    Game::Current().Quit();
    Play("phone");
    EXPECT_EQ(Gold(), 4);
}

TEST_F(GameStateTest, PostsTheExactFormAndLogsNoSecrets) {
    Load();
    const auto posts = RecordUploads();
    State()->SetSocialId("secret login");
    // Builds the whole expected body, in which the order of the fields counts. The state is
    // compressed, then put into Base64, then URL-encoded, since Base64 may hold '+', '/' and '='.
    // It is read from the settings when the lambda is called, so call it after the upload it is
    // compared with.
    const auto form = [](const std::string& middle, const std::string& time) {
        return "bundleId=org.tansybrook.game&appVersion=" + ApplicationVersion() + middle +
               "&state=" + UrlEncode(ToBase64(Gzip::Compress(Stored("localState")))) + "&timestamp=" + time +
               "&compressed=true";
    };
    Upload("a&b");
    // With no answer from the server so far there is no id field and the time is -1. The login's
    // blank becomes %20 and the '&' of the reason %26, which keeps it from starting a new field.
    EXPECT_EQ(posts->at(0), form("&idfa=shared-advertising-id&login=secret%20login&reason=a%26b", "-1"));
    State()->SetSocialId(std::nullopt);
    Upload();
    // The id and the time are those of the first answer. The login and the reason are left out
    // altogether, not sent empty.
    EXPECT_EQ(posts->at(1), form("&id=p1&idfa=shared-advertising-id", "5000000000"));
    EXPECT_EQ(Stored("userIdentifier"), R"({"Id":"p1","Idfa":"shared-advertising-id","Login":null})");
    // Checks for parts of the login and of the advertising id, so that a message quoting only a
    // piece of either would be noticed too.
    EXPECT_THAT(TakeMessages(), Each(Not(AnyOf(HasSubstr("secret"), HasSubstr("shared-adv")))));
}

TEST_F(GameStateTest, ACompletedPictureReachesTheServerAndLoadsBack) {
    Load();
    SetGold(777);
    // Ends a picture and gives the task ten frames to save and upload. Only the completed picture
    // leads to an upload: after the other one the player still has no id.
    const auto endPicture = [&](bool isCompleted) {
        const auto playing = New<PlayingLevelData>();
        playing->Result = New<EndGameResult>();
        playing->Result->IsCompleted = isCompleted;
        Start<SaveGameOnLevelEndTask>(playing);
        RunFrames(10);
    };
    endPicture(false);
    EXPECT_EQ(State()->GetId(), "");
    endPicture(true);
    EXPECT_EQ(ServerState(), Stored("localState"));
    EXPECT_EQ(Unsent(), 0);

    // Overwrites the local state and makes the cloud time unreadable as a number, so the 777 can
    // come only from the server's row.
    Storage()->SetString("stateSaver.localState", "");
    Storage()->SetString("stateSaver.cloudSaveTime", "soon");
    Play("phone");
    EXPECT_EQ(Gold(), 777);
}

TEST_F(GameStateTest, SavesDuringAnUploadAreOnDiskAtOnceAndShareTheNextOne) {
    Load();
    const auto posts = RecordUploads();
    // The first call starts an upload. The second comes while that one is under way, and the plain
    // save after it must be in the settings at once, without a frame in between.
    State()->Save(true, "first");
    State()->Save(true, "second");
    SetGold(4321);
    State()->Save(false);
    EXPECT_THAT(Stored("localState"), HasSubstr("4321"));

    // The id appears with the first answer. One save is still unsent then, because the state has
    // changed since that upload was put together.
    RunUntil([] { return !State()->GetId().empty(); });
    EXPECT_EQ(Unsent(), 1);
    Await(State()->Await());
    // Three saves make two posts. An ASSERT, because back() below needs a list that is not empty.
    ASSERT_EQ(posts->size(), 2);
    const ServerRequest last{.Fields = DecodeForm(posts->back())};
    // The second post bears the reason of the call that asked for it, but the state as it is when
    // sent, with the later 4321 included.
    EXPECT_EQ(last.Field("reason"), "second");
    EXPECT_EQ(SaveProtocol::Decode(last.Field("state")), Stored("localState"));
    EXPECT_EQ(Unsent(), 0);
}

TEST_F(GameStateTest, NoAnswerToALoadHarmsTheLocalCopyOrLetsAnUploadThrough) {
    Load();
    SetGold(55);
    Upload();
    const std::string id = State()->GetId();
    const std::string uploaded = ServerState();
    // Each answer is paired with the number of errors its load logs. The answers fail at different
    // depths: no JSON, no usable status, a state that does not decode, one that decodes to broken
    // JSON, and one under another player's id. The last holds valid JSON, "{}", followed by 17 <<
    // 20 = 17,825,792 blanks, so it is its length that sets it apart.
    const std::vector<std::pair<std::string, size_t>> answersAndErrors = {
        {"<html>", 0},
        {"{}", 0},
        {"null", 0},
        {R"({"status": 5, "message": "busy"})", 0},
        {R"({"status": 2})", 1},
        {R"({"status": 99})", 1},
        {Loaded(id, ""), 0},
        {Loaded(id, "not base64!"), 0},
        {Loaded(id, SaveProtocol::Encode("{broken")), 0},
        {Loaded("stranger", SaveProtocol::Encode("[]")), 0},
        {Loaded(id, SaveProtocol::Encode("{}" + std::string(17 << 20, ' '))), 0}};
    for (const auto& [answer, errors] : answersAndErrors) {
        // Shortened because the last answer carries a very long state.
        SCOPED_TRACE(answer.substr(0, 100));
        // Gives each round the same offset to start from, whatever the round before left in the
        // settings.
        Storage()->SetInt("stateSaver.localSaveOffset", 0);
        Launch("phone");
        Answer("load", answer);
        Load();
        EXPECT_EQ(TakeErrors().size(), errors);
        EXPECT_EQ(Gold(), 55);
        // Time passes before the upload, and still it must not go out: the load brought no valid
        // answer, so the server's copy stays as it was and the save counts as unsent.
        RunSeconds(1);
        Upload();
        // Drops what the upload logged, so that the next round counts the errors of its own load
        // alone.
        TakeErrors();
        EXPECT_EQ(State()->GetStatus(), StateSaverStatus::Regular);
        EXPECT_EQ(ServerState(), uploaded);
        EXPECT_EQ(Unsent(), 1);
    }
}

TEST_F(GameStateTest, AFailedUploadStaysUnsentUntilOneGetsThrough) {
    Load();
    Upload();
    struct Case {
        std::string Body;
        int HttpStatus;
        // The value expected in "isCstReliable" after the failure: true where the server answered
        // with a status it refuses by, false where the answer does not tell what became of the
        // upload.
        bool IsTimeReliable;
    };
    // The body without a status must not pass for status 0, which stands for success. The last
    // case has a readable status, but comes with HTTP 500 and so is not relied on.
    for (const Case& failure : std::vector<Case>{{R"({"status": 5})", 200, true},
                                                 {R"({"status": 3})", 200, true},
                                                 {R"({"status": 6})", 200, true},
                                                 {R"({"id": "taken for Registered"})", 200, false},
                                                 {"rubbish", 200, false},
                                                 {R"({"status": 2})", 500, false}}) {
        SCOPED_TRACE(failure.Body);
        const std::string time = Stored("cloudSaveTime");
        Answer("save", failure.Body, failure.HttpStatus);
        // One more than before, so that each round has a state the server does not hold yet.
        const int gold = Gold() + 1;
        SetGold(gold);
        Upload();
        EXPECT_EQ(Unsent(), 1);
        // A failed upload must not move the cloud time, as this is the time of the last copy the
        // server is known to have.
        EXPECT_EQ(Stored("cloudSaveTime"), time);
        EXPECT_EQ(Storage()->GetBool("stateSaver.isCstReliable"), failure.IsTimeReliable);

        // The restart must keep the newer local state although the server answers with an older
        // one. The next upload then gets through and makes the time reliable again.
        Play("phone");
        EXPECT_EQ(Gold(), gold);
        Upload();
        EXPECT_EQ(ServerState(), Stored("localState"));
        EXPECT_EQ(Unsent(), 0);
        EXPECT_EQ(Storage()->GetBool("stateSaver.isCstReliable"), true);
    }
}

TEST_F(GameStateTest, PlaysOnWhenTheServerIsDownOrHangs) {
    const LoopbackSocket server;
    // Both settings are made before Play, so that the game starts with them. The timeout keeps the
    // hanging server from holding up the load for long.
    Options.Config.Set("SaveServerUrl", server.Url());
    Options.Config.Set("SaveRequestTimeout", 1);
    Play("phone");
    SetGold(12);
    Upload();

    // Until here the server was down; now it hangs. The start must still come to an end with the
    // 12 from the settings, and the save stays unsent.
    server.Hang();
    Play("phone");
    EXPECT_EQ(Gold(), 12);
    EXPECT_EQ(Unsent(), 1);
}

TEST_F(GameStateTest, AnUnreadableStateIsBackedUpAndGivesWayToThePlayersCopyOnTheServer) {
    Load();
    SetGold(336);
    Upload();
    const std::string uploaded = ServerState();
    // Breaks the JSON without changing its length: a comma in front of a key in the second half
    // becomes ';'. The text must have such a comma, since otherwise find gives npos, which is no
    // valid index.
    const auto flip = [](std::string state) {
        state[state.find(",\"", state.size() / 2)] = ';';
        return state;
    };
    // Expects exactly one error, which names the reason, the setting that keeps the damaged text,
    // and what the game goes on with.
    const auto expectDamage = [&](const std::string& error, const std::string& key, const std::string& outcome) {
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("The saved state is damaged (" + error),
                                                    EndsWith(fmt::format("It was kept in the stored settings as "
                                                                         "stateSaver.{}, and {}.",
                                                                         key, outcome)))));
    };

    const std::string flipped = flip(Stored("localState"));
    State()->OverrideLocalState(flipped);
    Play("phone");
    expectDamage("JsonError: line 1, column ", "localStateBackup", "the game goes on from the save server's copy");
    EXPECT_EQ(Gold(), 336);
    // The damaged text is kept to the letter, while the local state is replaced by the server's.
    EXPECT_EQ(Stored("localStateBackup"), flipped);
    EXPECT_EQ(Stored("localState"), uploaded);
    EXPECT_EQ(State()->GetStatus(), StateSaverStatus::Regular) << "no choice to make";
    SetGold(337);
    Upload();
    EXPECT_EQ(ServerState(), Stored("localState"));
    Play("phone");
    EXPECT_EQ(Gold(), 337);
    // The damage is reported at one start only, since the state has been replaced by a readable
    // one.
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Without an answer the server's copy is out of sight, and the new game's saves are kept from it.
    const std::string kept = ServerState();
    // The backup's number goes up with each damaged state, so no earlier one is lost. The second
    // case is valid JSON of the wrong shape, and its empty error text leaves the reason open. The
    // last is made from the intact state right here, before the loop overwrites it.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"localStateBackup2", "State={}", "InvalidStateDataException: The state must not start with 'State='."},
        {"localStateBackup3", R"({"Version":37,"Resources":{"Resources":7}})", ""},
        {"localStateBackup4", flip(Stored("localState")), "JsonError: line 1, column "},
    };
    for (const auto& [key, broken, error] : cases) {
        SCOPED_TRACE(key);
        State()->OverrideLocalState(broken);
        Launch("phone");
        Answer("load", "", 503);
        Load();
        expectDamage(error, key, "a new game begins");
        EXPECT_EQ(Gold(), 300);
        SetGold(1);
        Upload();
        EXPECT_EQ(Stored(key), broken);
        EXPECT_EQ(ServerState(), kept);
    }
    // Three more backups later the first one is unchanged.
    EXPECT_EQ(Stored("localStateBackup"), flipped);
}

// The server held the player's copy but did not answer at the start that found the local one damaged: the next start
// that reaches it brings that copy back, or, after a milestone of the new game, lets the player choose.
TEST_F(GameStateTest, ANewGameBegunWhileTheServerWasSilentNeverOverwritesThePlayersCopy) {
    // The second pass goes on with the player of the first. Setting 336 and uploading it gives
    // both passes the same start.
    for (const bool hasMilestone : {false, true}) {
        SCOPED_TRACE(hasMilestone ? "a milestone since" : "nothing unsent");
        Play("phone");
        SetGold(336);
        Upload();
        const std::string uploaded = ServerState();
        std::string damaged = Stored("localState");
        damaged[damaged.find(",\"", damaged.size() / 2)] = ';';
        State()->OverrideLocalState(damaged);
        Launch("phone");
        Answer("load", "", 503);
        Load();
        EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("and a new game begins.")));
        ASSERT_EQ(Gold(), 300);
        // The new game's upload does not reach the server, but it leaves something unsent. That
        // makes the difference at the next start: with it the player has to choose, without it the
        // server's 336 comes back by itself.
        if (hasMilestone) {
            SetGold(1);
            Upload();
        }

        Play("phone");
        EXPECT_EQ(State()->GetStatus(), hasMilestone ? StateSaverStatus::NeedToResolve : StateSaverStatus::Regular);
        EXPECT_EQ(Gold(), hasMilestone ? 1 : 336);
        SetGold(2);
        Upload();
        // While the choice is open, uploads are held back and the server keeps its copy. Without a
        // choice to make, the new state goes through.
        EXPECT_TRUE(ServerState() == (hasMilestone ? uploaded : Stored("localState"))) << "overwritten unasked";
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST_F(GameStateTest, AStateOfANewerBuildStopsTheLoadingUntouched) {
    // This build writes version 39, so 40 is one too new. "Resources" is a text here, which an
    // attempt to read the state would stumble over.
    const std::string future = R"({"Version":40,"Resources":"reshaped"})";
    State()->OverrideLocalState(future);
    const Task<> restoring = Start<RestoreStateTask>();
    // The task is given time and then found unfinished. Awaiting it would not do, as it is meant
    // not to end.
    RunSeconds(2);
    EXPECT_FALSE(restoring.IsCompleted());
    EXPECT_EQ(Stored("localState"), future);
}

// The local state is damaged and the server's copy of the player is of a newer build: neither is lost meanwhile.
TEST_F(GameStateTest, ADamagedStateWhoseServerCopyIsOfANewerBuildStopsTheLoading) {
    Load();
    Upload();
    const std::string future = R"({"Version":40,"Resources":"reshaped"})";
    Server().Execute("UPDATE players SET state = ?", {future});
    State()->OverrideLocalState("State={}");
    Launch("phone");
    const Task<> restoring = Start<RestoreStateTask>();
    RunSeconds(2);
    EXPECT_FALSE(restoring.IsCompleted());
    // The loading stops after the backup is made and before the local state is replaced, so the
    // damaged text is in both settings.
    EXPECT_EQ(Stored("localState"), "State={}");
    EXPECT_EQ(Stored("localStateBackup"), "State={}");
    EXPECT_EQ(ServerState(), future);
}

TEST_F(GameStateTest, AnUnreadableIdentityIsFoundAgainByTheAdvertisingId) {
    Load();
    Upload();
    // The id is lost with this setting, but the advertising id is the same at each start and leads
    // to the server's row. The player is asked to choose instead of either copy being replaced.
    Storage()->SetString("stateSaver.userIdentifier", "{oops");
    Play("phone");
    EXPECT_EQ(State()->GetStatus(), StateSaverStatus::NeedToResolve);
}

TEST_F(GameStateTest, AGiftIsPaidOnceHoweverOftenItsConfirmationFails) {
    Load();
    Upload();
    SendGift();
    for (int start = 0; start < 2; ++start) {
        Play("phone");
        // Makes the confirmation fail, so the server offers the same gift again at the next start.
        Answer("resolve", R"({"status": 5})");
        const Task<> step = Start<ApplyRemoteRewardsTask>();
        RunSeconds(1);
        EXPECT_EQ(step.IsCompleted(), start > 0) << "The gift's window waits for the player, the first time only";
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("патчи")));
        // 300 + 50 at both starts: the gift is paid the first time and recognised as already paid
        // the second.
        EXPECT_EQ(Gold(), 350);
    }
    Play("phone");
    Await(Start<ApplyRemoteRewardsTask>());
    EXPECT_EQ(Gold(), 350);
    // The confirmation got through above, so nothing is left to confirm, and asking for it is an
    // error of the caller.
    EXPECT_THROW(Await(State()->ConfirmPatches()), std::logic_error);

    SendGift();
    Play("phone");
    Start<ApplyRemoteRewardsTask>();
    RunSeconds(1);
    // Restarts while the gift's window is still open. The gift must be paid and confirmed by then:
    // 350 + 50 = 400, with no patches left.
    Play("phone");
    EXPECT_EQ(Gold(), 400);
    EXPECT_FALSE(State()->GetPatches());
}

// Paid as it is shown, so that a stop loses nothing, the save server's gift is held back on the counter until its
// coins land: the wrapped gift shows no gain, and the coins only ever raise the counter.
TEST_F(GameStateTest, TheServersGiftShowsOnTheGoldCounterOnlyAsItsCoinsLand) {
    Load();
    Upload();
    SendGift();
    Play("phone");
    // The counters and the anchors of the coins' flights.
    HUD::Initialize();
    Await(Resolve<IWindowsService>()->GetScreen<MainScreen>()->SetActiveAsync(true));
    const auto windows = Resolve<WindowManager>();
    const auto gold = Resolve<ResourcesData>()->Gold();
    const int before = gold->Amount();
    int lowest = before;
    // Records the lowest amount shown, as a short dip between two checks would go unnoticed. The
    // lambda refers to locals of this test, so it is unsubscribed before they go.
    gold->DisplayAmountProperty->OnChange.Subscribe(windows, [&] { lowest = std::min(lowest, gold->DisplayAmount()); });
    const Task<> step = Start<ApplyRemoteRewardsTask>();
    RunUntil([&] { return windows->GetWindow<RewardWindow>() != nullptr; });
    RunSeconds(1);
    EXPECT_EQ(gold->Amount(), before + 50) << "paid as it is shown";
    EXPECT_EQ(gold->DisplayAmount(), before) << "the wrapped gift shows no gain";

    windows->GetWindow<RewardWindow>()->OnUnpackButtonClick();
    RunUntil([&] { return windows->GetWindow<BasicRewardScreen>() != nullptr; }, 5);
    EXPECT_EQ(gold->DisplayAmount(), before) << "the unwrapped gift's list shows what the counter is still to get";
    Await(windows->GetWindow<BasicRewardScreen>()->ClaimRewards());
    Await(step);
    RunSeconds(1);
    EXPECT_EQ(lowest, before) << "the counter never dips under what there was";
    EXPECT_EQ(gold->DisplayAmount(), before + 50);
    EXPECT_EQ(Gold(), before + 50);
    EXPECT_FALSE(State()->GetPatches());
    gold->DisplayAmountProperty->OnChange.UnsubscribeAll(windows);
}

TEST_F(GameStateTest, ALaunchArgumentBehindItsPasswordReplacesTheState) {
    const std::filesystem::path arguments = Options.DataFolder / "arguments.txt";
    // Tabs, line breaks and blanks all separate arguments. The two blanks after "--gap" leave an
    // empty value between them, so it gets "" and not 1. "--last" has nothing behind it and gets
    // no value at all, and "TRUE" counts as true in capitals too.
    WriteFileAtomically(arguments, "--password open\t--statePath mine.json\n--fast TRUE --gap  1 --last");
    WriteFileAtomically(Options.DataFolder / "mine.json",
                        R"({"Version":37,"Resources":{"Resources":[{"Type":1,"Amount":9}]}})");
    const auto runWithPassword = [&](const std::string& password) {
        // The provider is given the hash of the password, and the file must hold the password that
        // belongs to it.
        AppArgs::SetProvider(
            New<SecuredAppArgsProvider>(Md5Utils::Calculate(password), New<FileAppArgsProvider>(arguments)));
        Await(Start<OverrideLocalStateTask>());
    };
    // The wrong password goes first, so that the missing local state proves the argument was
    // ignored.
    runWithPassword("shut");
    EXPECT_FALSE(State()->CheckLocalStateExists());
    runWithPassword("open");
    Load();
    EXPECT_EQ(Gold(), 9);
    EXPECT_TRUE(AppArgs::GetBool("--fast"));
    EXPECT_EQ(AppArgs::Get("--gap"), "");
    EXPECT_EQ(AppArgs::Get("--last"), std::nullopt);
}

TEST_F(GameStateTest, EachDataFolderKeepsAnAdvertisingIdOfItsOwn) {
    // With an id in the configuration both devices would share it; without one, each has to make
    // and keep its own.
    Options.Config.Remove("AdvertisingId");
    const auto idOf = [&](const std::string& device) {
        Launch(device);
        return Await(Resolve<IAdvertisingIdProvider>()->GetAdvertisingIdAsync());
    };
    const std::string phone = idOf("phone");
    EXPECT_NE(idOf("tablet"), phone);
    EXPECT_EQ(idOf("phone"), phone);
}

} // namespace
} // namespace TansyBrook
