/*
 * Taps through the window that connects and disconnects social accounts, with fake providers whose
 * answers the test gives itself. The real controller and caching services sit between the window
 * and the fakes, so a tap travels from the scene through the controller to a provider and back to
 * the saved login. Every window test starts with Facebook connected from stored settings and
 * Google not connected. A sign-in stays pending until the test calls Succeed or Fail on the fake,
 * which allows checks on the state in between.
 */
#include "drive/pointer.h"
#include "engine/host/stored_settings.h"
#include "engine/scene/scene_object.h"
#include "leagues/social/social_events.h"
#include "leagues/social/social_service_windows.h"
#include "notices/lock_screen.h"
#include "persistence/game_state_controller.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "services/social/social_service.h"
#include "support/fake_social_service.h"
#include "support/sent_events.h"
#include "support/windows_test.h"
#include "ui/messages/message_windows.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

class SocialServiceWindowsTest : public WindowsTest {
protected:
    SocialServiceWindowsTest() {
        // Facebook is connected from an earlier run.
        StoredSettings::Current().SetString("facebook.SocialUserId", "f1");
        // The prefix is the first part of the stored key: "facebook" finds the id set above, so
        // the account counts as connected although its fake was never signed in.
        const auto cached = [](const char* prefix, Ref<ISocialService> service) -> Ref<ISocialService> {
            return RootContainer().Create<CachingSocialService>(prefix, std::move(service));
        };
        // The order here is the order of the window's items: Google is item 0 and Facebook item 1.
        RootContainer().BindInstance<ISocialServiceController>(RootContainer().Create<SocialServiceController>(
            std::vector<Ref<ISocialService>>{cached("google", Google), cached("facebook", Facebook)}));
    }

    // The origin comes back as the reason in the connection event, and Changes counts how often
    // the window reports a change.
    Ref<SocialServiceStatusWindow> Open(const std::string& origin) {
        const auto window = Resolve<IWindowsService>()->GetScreen<SocialServiceStatusWindow>(
            origin, Callback<void()>(Google, [this] { ++Changes; }));
        Await(window->CreateAndActivateAsync());
        RunSeconds(0.5);
        return window;
    }
    // Gives the scene object rather than the item's model, so that a tap goes through the pointer
    // as a player's would.
    static Ref<SceneObject> Item(const Ref<SocialServiceStatusWindow>& window, int index) {
        return window->Node()->Find("Services")->Children().at(index);
    }
    static Ref<ISocialServiceController> Controller() { return Resolve<ISocialServiceController>(); }
    // The login kept with the game state, which is separate from the controller's sign-in. Tests
    // that start with a login therefore set it themselves.
    static std::string Login() { return Resolve<IGameStateController>()->GetSocialId(); }

    const Ref<FakeSocialService> Google = New<FakeSocialService>("Google");
    const Ref<FakeSocialService> Facebook = New<FakeSocialService>("Facebook");
    int Changes = 0;
};

TEST_F(SocialServiceWindowsTest, TappingTheConnectedAccountDisconnectsItWithoutAskingTheProvider) {
    Resolve<IGameStateController>()->SetSocialId("f1");
    const auto window = Open("Settings");
    Shot("SocialServiceStatusWindow");
    ASSERT_EQ(window->Items->Count(), 2);
    EXPECT_EQ(window->SelectedItemProperty->GetValue(), window->Items->At(1));
    EXPECT_TRUE(window->Items->At(1)->IsSelectedProperty->GetValue());
    EXPECT_TRUE(window->HasSelectedItemProperty->GetValue());

    Pointer::Tap(Item(window, 1));
    RunSeconds(1);
    // The fake is asked for neither: disconnecting ends at the cached account.
    EXPECT_EQ(Facebook->SignIns + Facebook->SignOuts, 0);
    EXPECT_FALSE(Controller()->IsSignedIn());
    EXPECT_EQ(Login(), "");
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(window->IsDestroyed());
}

TEST_F(SocialServiceWindowsTest, AConnectionLogsInToTheSaveServerAndSaysSo) {
    const auto window = Open("LaunchScreen");
    Pointer::Tap(Item(window, 0));
    RunFrames(2);
    EXPECT_TRUE(Resolve<WindowManager>()->IsWindowExists<LockScreen>()) << "the player waits for the provider";
    // The old account stays current until the new provider has answered.
    EXPECT_EQ(Controller()->GetCurrentSocialService(), "Facebook");
    Google->Succeed("g1");
    // Waits for the window rather than a fixed time, because the login to the save server comes
    // between the provider's answer and this window.
    RunUntil([] { return Resolve<WindowManager>()->IsWindowExists<SocialServiceConnectedWindow>(); });
    RunSeconds(0.5);
    EXPECT_FALSE(Resolve<WindowManager>()->IsWindowExists<LockScreen>());
    EXPECT_EQ(Controller()->GetCurrentSocialService(), "Google");
    EXPECT_EQ(Login(), "g1");
    // Facebook was current at the tap, so the event has to be sent after the switch to name
    // Google.
    EXPECT_THAT(TakeSentEvents("SocialServiceConnected"),
                ElementsAre("SocialServiceConnected social_network=Google reason=LaunchScreen"));
    Shot("SocialServiceConnectedWindow");
    const auto connected = Resolve<WindowManager>()->GetWindow<SocialServiceConnectedWindow>();
    EXPECT_EQ(Changes, 0) << "not before the player has read it";
    Pointer::Tap(connected->Node()->Find("Ok"));
    RunSeconds(1);
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(window->IsDestroyed());
}

TEST_F(SocialServiceWindowsTest, AFailedConnectionShowsTheErrorAndKeepsTheAccountConnected) {
    Resolve<IGameStateController>()->SetSocialId("f1");
    const auto window = Open("Settings");
    Pointer::Tap(Item(window, 0));
    RunFrames(2);
    Google->Fail();
    RunSeconds(1);
    const auto message = Resolve<WindowManager>()->GetWindow<MessageWindow>();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->TitleProperty->GetValue(), "ERROR");
    EXPECT_EQ(message->MessageProperty->GetValue(), "The account could not be connected. Please try again later.");
    EXPECT_FALSE(Resolve<WindowManager>()->IsWindowExists<LockScreen>());
    EXPECT_EQ(Controller()->GetCurrentSocialService(), "Facebook");
    EXPECT_EQ(Login(), "f1");
    EXPECT_THAT(TakeSentEvents("SocialServiceConnected"), testing::IsEmpty());
    EXPECT_EQ(Changes, 0) << "not before the player has read it";
    // Closing the message is what reports the change and closes the status window, even though the
    // account is the same as before.
    message->Buttons->At(0)->OnClick();
    RunSeconds(1);
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(window->IsDestroyed());
}

TEST_F(SocialServiceWindowsTest, TheConnectionEventNamesTheCurrentNetworkThenTheReason) {
    // The network is Facebook in each case because the fixture leaves it connected; an empty
    // reason is sent as "unknown".
    for (const auto& [reason, expected] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Settings", "social_network=Facebook reason=Settings"},
             {"LaunchScreen", "social_network=Facebook reason=LaunchScreen"},
             {"", "social_network=Facebook reason=unknown"}}) {
        std::vector<std::string> parameters;
        for (const EventParameter& parameter : New<SocialServiceConnectedEvent>(reason)->OwnParameters())
            parameters.push_back(parameter.Key + "=" + parameter.GetValue().value_or("<none>"));
        EXPECT_EQ(Join(parameters, " "), expected);
    }
}

} // namespace
} // namespace TansyBrook
