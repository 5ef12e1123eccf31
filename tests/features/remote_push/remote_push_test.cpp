/*
 * Follows pushed rewards from arrival to payment: the scripted service raises a message, the
 * controller keeps its reward in RemotePushData or refuses it, and ShowRemoteRewardsTask shows and
 * pays what was kept. The outcome is read from that data and from the ids the service was told to
 * complete or refuse. State crosses a restart only through a GameSave, taken before it and
 * restored after. The inbox test at the end uses a folder of files and no controller.
 */
#include "features/remote_push/remote_push_controller.h"
#include "model/remote_push/remote_push_data.h"
#include "model/resources/resources_data.h"
#include "model/rewards/resource_rewards.h"
#include "persistence/game_state_controller.h"
#include "rewards/basic_reward_screen.h"
#include "rewards/reward_window.h"
#include "runtime/data/files.h"
#include "standins/notifications/push_inbox.h"
#include "support/main_screen_test.h"
#include "support/temp_folder.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

// The gold tests compare with 250 written out as a number, so a new amount here needs the same
// change there.
constexpr char GoldReward[] = R"({"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 250})";

/// Stands in for the back end: a message is raised when the test says, and the service remembers what it was told.
class ScriptedPushService final : public IRemotePushService {
public:
    void Initialize() override { ++Initialized; }
    void Complete(const std::string& id) override { Completed.push_back(id); }
    void Refuse(const std::string& id) override { Refused.push_back(id); }

    // A count and not a flag, so that a second start would show as well as a missing one.
    int Initialized = 0;
    // Ids are kept in the order told and repeats are not merged, so a message let go twice fails
    // an ElementsAre check.
    std::vector<std::string> Completed;
    std::vector<std::string> Refused;
};

class RemotePushTest : public MainScreenTest {
protected:
    RemotePushTest() { Start(); }

    /// Its own controller, over the scripted service, after each start.
    void Start() {
        _scope = Resolve<Container>()->CreateChild();
        _service = New<ScriptedPushService>();
        // Bound before the controller is created from the same scope, so that the controller
        // listens to the service whose messages the tests raise.
        _scope->BindInstance<IRemotePushService>(_service);
        _controller = _scope->Create<RemotePushController>();
        // Lets what the scope creates later, such as ShowRemoteRewardsTask, be given this same
        // controller.
        _scope->BindInstance(_controller);
    }

    void Restart() {
        // These three belong to the game that is ending, so they are let go before the base
        // restarts it. Start then makes new ones, and the service's count and lists begin empty
        // again.
        _controller = nullptr;
        _service = nullptr;
        _scope = nullptr;
        MainScreenTest::Restart();
        Start();
    }

    // Resolved on each call, because a reference kept across Restart would still show the data of
    // the game that ended.
    static Ref<RemotePushData> Data() { return Resolve<RemotePushData>(); }

    Ref<Container> _scope;
    Ref<ScriptedPushService> _service;
    Ref<RemotePushController> _controller;
};

// A pushed reward comes from outside, so only a reward kind named in full is read, and an icon only by a key of the
// content.
TEST_F(RemotePushTest, OnlyARewardKindWithAddressesOfTheContentIsRead) {
    struct Case {
        // An empty Error marks JSON that must be read. Any other text is only a piece that the
        // JsonError's message has to contain.
        std::string_view Json;
        std::string_view Error;
    };
    for (const auto& [json, error] : {
             // One plain reward and one collection of two kinds are read. The other cases fail for
             // their type, icon, spare key, shape or amount: a missing Amount is refused like the
             // negative one, and a null part inside a collection like a collection with no parts.
             Case{GoldReward, ""},
             Case{R"({"$Type": "CollectionRewardDef", "Rewards": [)"
                  R"({"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 5},)"
                  R"({"$Type": "BoosterRewardDef", "BoosterType": "Brush", "Amount": 1}]})",
                  ""},
             Case{R"({"$Type": "NoAdsRestrictionDef", "IsPurchased": true})",
                  "NoAdsRestrictionDef is no kind of RewardDef"},
             Case{R"({"$Type": "Resource", "ResourceType": "Gold", "Amount": 5})", "Resource is no kind of RewardDef"},
             Case{R"({"ResourceType": "Gold", "Amount": 5})", "without $Type"},
             Case{R"({"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 5, "Icon": "../../settings.db"})",
                  "the icon '../../settings.db' is no asset of the content"},
             Case{R"({"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 5, "Icon": "/etc/passwd"})",
                  "is no asset of the content"},
             Case{R"({"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 5, "Spare": 1})", "Spare"},
             Case{R"(["Gold"])", "expected an object"},
             Case{R"({"$Type": "CollectionRewardDef", "Rewards": [null]})", "a part of the reward is empty"},
             Case{R"({"$Type": "ResourceRewardDef", "ResourceType": "Gold"})", "a part of the reward pays nothing"},
             Case{R"({"$Type": "BoosterRewardDef", "BoosterType": "Brush", "Amount": -3})",
                  "a part of the reward pays nothing"},
             Case{R"({"$Type": "CollectionRewardDef", "Rewards": []})", "the reward is empty"},
         }) {
        // Puts the JSON into the failure text, since the cases share the same two expectations.
        SCOPED_TRACE(json);
        if (error.empty())
            EXPECT_NO_THROW(RemotePushController::ReadReward(json));
        else
            EXPECT_THAT([&] { RemotePushController::ReadReward(json); },
                        testing::ThrowsMessage<JsonError>(testing::HasSubstr(std::string(error))));
    }
}

// Message a has a readable reward, b has no Reward key, and c has the key but a type that is no
// reward. The controller listens from its creation: nothing here calls SetEnabled first.
TEST_F(RemotePushTest, AMessageIsKeptReadOrRefusedWithItsLogLine) {
    const auto& service = _service;
    service->MessageReceived.Raise({"a", {{"Reward", std::string(GoldReward)}}});
    service->MessageReceived.Raise({"b", {{"Title", "hello"}, {"Body", "world"}}});
    service->MessageReceived.Raise({"c", {{"Reward", R"({"$Type": "NoAdsRestrictionDef"})"}}});
    // An assertion that stops the test, because the next lines index the first reward.
    ASSERT_EQ(Data()->Rewards.size(), 1U);
    EXPECT_EQ(Data()->Rewards[0].MessageId, "a");
    EXPECT_EQ(Data()->Rewards[0].Reward->Amount(), 250);
    EXPECT_THAT(service->Refused, testing::ElementsAre("b", "c"));
    // Exactly two errors, in order of arrival, so a logs nothing. The parameters of b are listed
    // by key, Body before Title, and not in the order they were given.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  testing::HasSubstr("Can't find Reward key in parameters Body: world, Title: hello"),
                                  testing::HasSubstr("[RemotePushController] Can't deserialize message")));
}

TEST_F(RemotePushTest, TheSwitchAndThePaidMessagesAreSavedAndOffDoesNotStartTheService) {
    const auto& service = _service;
    _controller->SetEnabled(false);
    EXPECT_EQ(service->Initialized, 0);
    _controller->SetEnabled(true);
    EXPECT_EQ(service->Initialized, 1);
    service->MessageReceived.Raise({"a", {{"Reward", std::string(GoldReward)}}});
    // Taken while the reward of a still waits unpaid, to show what the save does with it.
    const GameSave save = Resolve<GameData>()->Save();
    // The whole part is compared as text: it has the switch and the paid ids but not the waiting
    // reward, which is why Rewards is empty after the restore.
    EXPECT_EQ(save.Parts.Find("RemotePush")->Dump(), R"({"IsEnabled":true,"PaidMessages":[]})");
    Restart();
    Resolve<GameData>()->Restore(save);
    EXPECT_TRUE(Data()->IsEnabled);
    EXPECT_TRUE(Data()->Rewards.empty());
}

// Paid as it is unwrapped, the pushed gift's gold is held back on the counter, and the coins only ever raise it.
TEST_F(RemotePushTest, APushedGiftIsPaidAsItIsUnwrappedAndShowsOnTheGoldCounterOnlyAsItsCoinsLand) {
    Resolve<IGameStateController>()->SetEnabled(true);
    const Ref<WindowManager> windows = Resolve<WindowManager>();
    const Ref<ResourceData> gold = Resolve<ResourcesData>()->Gold();
    const int before = gold->Amount();
    // Starts at the amount before the gift and can only go down, so it still equals that amount at
    // the end only if no change showed less.
    int lowest = before;
    // The windows object serves as the subscriber's key, by which the handler is removed at the
    // end of the test.
    gold->DisplayAmountProperty->OnChange.Subscribe(windows, [&] { lowest = std::min(lowest, gold->DisplayAmount()); });
    _service->MessageReceived.Raise({"a", {{"Reward", std::string(GoldReward)}}});
    // Left running while the test plays the windows, since it ends only after the reward is
    // claimed. It comes from the scope that holds the scripted service and the controller.
    const Task<> running = _scope->Create<ShowRemoteRewardsTask>()->RunAsync({}, {});
    RunUntil([&] { return windows->GetWindow<RewardWindow>() != nullptr; });
    // Gives a payment made too early the time to show before the amount is compared.
    RunSeconds(0.5);
    EXPECT_EQ(gold->Amount(), before) << "nothing is paid while the gift is wrapped";

    windows->GetWindow<RewardWindow>()->OnUnpackButtonClick();
    // Checked with no frame run in between: the click itself pays and empties the waiting list.
    // From 100 gold, Amount would now be 350 while DisplayAmount stays at 100 until the claim.
    EXPECT_EQ(gold->Amount(), before + 250);
    EXPECT_TRUE(Data()->Rewards.empty());
    RunUntil([&] { return windows->GetWindow<BasicRewardScreen>() != nullptr; }, 5);
    EXPECT_EQ(gold->DisplayAmount(), before) << "the unwrapped gift's list shows what the counter is still to get";
    Await(windows->GetWindow<BasicRewardScreen>()->ClaimRewards());
    RunUntil([&] { return running.IsCompleted(); });
    // Lets late changes of the counter arrive before the lowest and final amounts are compared.
    RunSeconds(1);
    EXPECT_EQ(lowest, before) << "the counter never dips under what there was";
    EXPECT_EQ(gold->DisplayAmount(), before + 250);
    EXPECT_EQ(gold->Amount(), before + 250);
    EXPECT_THAT(_service->Completed, testing::ElementsAre("a")) << "let go once the payment is saved";
    // The handler refers to local variables of this test, so it must be gone before they are.
    gold->DisplayAmountProperty->OnChange.UnsubscribeAll(windows);
}

// The game stopped after the save that paid a message and before the message was let go: the next start lets it go
// unpaid, and forgets it, so that a later message of the same name is paid.
TEST_F(RemotePushTest, AMessagePaidButNotLetGoIsLetGoUnpaidAtTheNextStart) {
    // Written straight into the data to stand for a stop between the save and the letting go.
    Data()->PaidMessages = {"a"};
    const GameSave save = Resolve<GameData>()->Save();
    Restart();
    Resolve<GameData>()->Restore(save);
    _controller->SetEnabled(true);
    // The id is found among the paid ones, so the message is completed, no reward is kept and the
    // id is removed. The message b, which is not listed, is kept as usual.
    _service->MessageReceived.Raise({"a", {{"Reward", std::string(GoldReward)}}});
    _service->MessageReceived.Raise({"b", {{"Reward", std::string(GoldReward)}}});
    EXPECT_THAT(_service->Completed, testing::ElementsAre("a"));
    ASSERT_EQ(Data()->Rewards.size(), 1U);
    EXPECT_EQ(Data()->Rewards[0].MessageId, "b");
    EXPECT_TRUE(Data()->PaidMessages.empty());
    // The same id once more: PaidMessages is empty by now, so this one counts as new and the
    // waiting rewards go from one to two.
    _service->MessageReceived.Raise({"a", {{"Reward", std::string(GoldReward)}}});
    EXPECT_EQ(Data()->Rewards.size(), 2U);
}

TEST_F(RemotePushTest, MessagesComeInTheOrderWrittenAndAnUnreadableFileIsSetAside) {
    const TempFolder folder;
    const auto inbox = New<PushInbox>(folder.Path());
    const std::string first = inbox->Write({{"Reward", std::string(GoldReward)}});
    const std::string second = inbox->Write({{"Title", "hello"}});
    // Valid JSON, but its Reward is a number and not a text, which is enough to make the file
    // unreadable for the inbox.
    WriteFileAtomically(folder.Path() / "push-0.json", R"({"Reward": 5})");
    const std::vector<InboxMessage> messages = inbox->Messages();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0].Id, first);
    EXPECT_EQ(messages[0].Parameters.at("Reward"), GoldReward);
    EXPECT_EQ(messages[1].Id, second);
    // The bad file is renamed, not deleted, and the two good messages are still returned.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "push-0.json.unreadable"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("push-0.json is not a JSON object of texts")));
    // The two ways out of the inbox: Remove takes a message away, while SetAside keeps its file
    // under the id with .refused added. Neither is listed afterwards.
    inbox->Remove(first);
    inbox->SetAside(second);
    EXPECT_TRUE(inbox->Messages().empty());
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / (second + ".refused")));
}

} // namespace
} // namespace TansyBrook
