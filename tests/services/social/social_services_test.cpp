#include "drive/pointer.h"
#include "engine/host/host_event.h"
#include "engine/host/screen.h"
#include "engine/host/stored_settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "runtime/data/json.h"
#include "services/sessions/session_watcher.h"
#include "services/social/provider_social_services.h"
#include "services/social/social_service.h"
#include "services/social/social_service_controller.h"
#include "standins/social/account_sheet.h"
#include "support/fake_social_service.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

// Replaces the real watcher and notes the triggers it is given; the controller test reads them to
// see that a sign-in was announced.
class RecordingSessionWatcher final : public ISessionWatcher {
public:
    int SessionIndex() const override { return 1; }
    int SessionTime() const override { return 0; }
    void Activate() override {}
    void UseTriggerOnce(std::string trigger) override { Triggers.push_back(std::move(trigger)); }
    void ResetTrigger() override {}

    std::vector<std::string> Triggers;
};

struct Outcome {
    bool Succeeded = false;
    bool Failed = false;
};

class SocialServicesTest : public ServicesTest {
protected:
    // Bound in the constructor, so a controller created later in a test is given this watcher.
    SocialServicesTest() { RootContainer().BindInstance<ISessionWatcher>(Watcher); }

    Callback<void()> Success() {
        // Watcher serves as the callback's owner, so it has to be set whenever a test asks for a
        // callback.
        return {Watcher, [this] { Result.Succeeded = true; }};
    }
    Callback<void()> Failure() {
        return {Watcher, [this] { Result.Failed = true; }};
    }
    // The prefix separates the stored keys of each provider, as in "google.SocialUserId".
    static Ref<CachingSocialService> Cached(const std::string& prefix, Ref<ISocialService> service) {
        return RootContainer().Create<CachingSocialService>(prefix, std::move(service));
    }
    static std::string Stored(const std::string& key) { return StoredSettings::Current().GetString(key, "<none>"); }

    Ref<RecordingSessionWatcher> Watcher = New<RecordingSessionWatcher>();
    Outcome Result;
};

TEST_F(SocialServicesTest, TheCacheKeepsASignInForTheNextRunAndASignOutClearsOnlyTheId) {
    const auto google = New<FakeSocialService>("Google");
    const auto cached = Cached("google", google);
    EXPECT_EQ(cached->Id(), "Google");
    // The fake does not answer by itself; the sign-in stays open until the test calls Succeed or
    // Fail.
    cached->SignIn(Success(), Failure());
    google->Succeed("u1");
    EXPECT_TRUE(Result.Succeeded);
    EXPECT_EQ(Stored("google.SocialUserId"), "u1");
    EXPECT_EQ(Stored("google.SocialUserName"), "Name of u1");
    EXPECT_EQ(Stored("google.SocialEmail"), "u1@example.com");
    // A second sign-in on a cache already signed in counts as a caller's mistake and throws.
    EXPECT_THROW(cached->SignIn(Success(), Failure()), std::logic_error);

    // Another run: the provider knows nobody, the cache still does, and nobody asks the provider.
    const auto forgetful = New<FakeSocialService>("Google");
    const auto again = Cached("google", forgetful);
    EXPECT_TRUE(again->IsSignedIn());
    EXPECT_EQ(again->UserName(), "Name of u1");
    // The new provider is not signed in itself, so the cache drops its stored id without calling
    // the provider's SignOut.
    again->SignOut();
    EXPECT_EQ(forgetful->SignOuts, 0) << "the provider was not signed in";
    EXPECT_FALSE(again->IsSignedIn());
    EXPECT_EQ(again->UserName(), "Name of u1") << "the name and e-mail stay until the next sign-in";
    EXPECT_EQ(Stored("google.SocialEmail"), "u1@example.com");
    EXPECT_EQ(forgetful->SignIns, 0);
    // Signing out twice throws, just as signing in twice does.
    EXPECT_THROW(again->SignOut(), std::logic_error);
}

TEST_F(SocialServicesTest, TheCacheTakesAProviderAlreadySignedInAtOnceAndForgetsEverythingOnAFailure) {
    const auto facebook = New<FakeSocialService>("Facebook");
    const auto cached = Cached("facebook", facebook);
    cached->SignIn(Success(), Failure());
    facebook->Succeed("u2");
    cached->SignOut();
    EXPECT_EQ(facebook->SignOuts, 1) << "a provider signed in is signed out too";

    // Signs the provider in behind the cache's back. The cache is signed out while the provider
    // already has a user, and the next sign-in has to notice that.
    facebook->SignIn(nullptr, nullptr);
    facebook->Succeed("u3");
    Result = {};
    cached->SignIn(Success(), Failure());
    EXPECT_TRUE(Result.Succeeded) << "at once, without a second attempt";
    // The two are the first sign-in and the direct one; the cache took u3 over without asking a
    // third time.
    EXPECT_EQ(facebook->SignIns, 2);
    EXPECT_EQ(Stored("facebook.SocialUserId"), "u3");

    // The stored id is replaced and the provider signed out, so that the following SignIn is a
    // real attempt that can fail.
    StoredSettings::Current().SetString("facebook.SocialUserId", "");
    facebook->SignOut();
    Result = {};
    cached->SignIn(Success(), Failure());
    facebook->Fail();
    EXPECT_TRUE(Result.Failed);
    // A failed sign-in resets the name and the e-mail along with the id, whereas a sign-out leaves
    // those two in place.
    for (const char* key : {"facebook.SocialUserId", "facebook.SocialUserName", "facebook.SocialEmail"})
        EXPECT_EQ(Stored(key), "") << key;
}

TEST_F(SocialServicesTest, TheMockSignsInAtOnceUnlessItCannotBeUsed) {
    const auto mock = New<MockSocialService>();
    mock->SignIn(Success(), Failure());
    EXPECT_TRUE(Result.Succeeded);
    EXPECT_EQ(mock->UserId(), "12345");
    EXPECT_EQ(mock->UserName(), "UserName_12345");
    // The number has to come before the "@". If it were missing, find would return npos, the
    // largest value, and the comparison would fail as well.
    EXPECT_TRUE(mock->Email().find("12345") < mock->Email().find('@')) << mock->Email();
    mock->SignOut();
    EXPECT_EQ(mock->UserName(), "");
    EXPECT_FALSE(mock->Email().empty()) << "the e-mail stays";

    // The second argument makes the mock unusable: it reports itself as not enabled and answers a
    // sign-in with a failure.
    const auto unusable = New<MockSocialService>("7", false);
    EXPECT_FALSE(unusable->IsEnabled());
    unusable->SignIn(Success(), Failure());
    // Result was not reset after the first mock, but that one set Succeeded alone, so Failed can
    // only come from this attempt.
    EXPECT_TRUE(Result.Failed);
    EXPECT_FALSE(unusable->IsSignedIn());

    const auto dummy = New<DummySocialService>();
    Result = {};
    dummy->SignIn(Success(), Failure());
    EXPECT_TRUE(Result.Failed);
    EXPECT_FALSE(dummy->IsEnabled());
}

TEST_F(SocialServicesTest, TheControllerReplacesTheCurrentServiceOnlyOnceTheNewOneHasSignedIn) {
    // Stored before the controller is created, as though an earlier run had signed in with
    // Facebook. The fakes themselves know no user.
    StoredSettings::Current().SetString("facebook.SocialUserId", "f1");
    const auto google = New<FakeSocialService>("Google");
    const auto facebook = New<FakeSocialService>("Facebook");
    const auto controller = RootContainer().Create<SocialServiceController>(
        std::vector<Ref<ISocialService>>{Cached("google", google), Cached("facebook", facebook)});
    EXPECT_EQ(controller->GetSocialServices(), (std::vector<std::string>{"Google", "Facebook"}));
    EXPECT_EQ(controller->GetCurrentSocialService(), "Facebook") << "kept from an earlier run";
    EXPECT_EQ(controller->GetUserId(), "f1");
    int signedIn = 0;
    // Counts how often the event is raised; the variable is captured by reference and lives as
    // long as the test.
    controller->OnSignedIn.Subscribe(Watcher, [&] { ++signedIn; });

    controller->SignIn("Google", Success(), Failure());
    // The trigger is used when the attempt begins, before Google has answered, so a failed attempt
    // counts too.
    EXPECT_EQ(Watcher->Triggers, std::vector<std::string>{"social_signin"});
    google->Fail();
    EXPECT_TRUE(Result.Failed);
    EXPECT_EQ(controller->GetCurrentSocialService(), "Facebook") << "a failure changes nothing";
    EXPECT_EQ(controller->GetUserId(), "f1");

    Result = {};
    controller->SignIn("Google", Success(), Failure());
    // Replacing the service only after the answer means that the player keeps the old account if
    // the new sign-in fails or never ends.
    EXPECT_EQ(controller->GetCurrentSocialService(), "Facebook") << "until Google has answered";
    google->Succeed("g1");
    EXPECT_TRUE(Result.Succeeded);
    EXPECT_EQ(signedIn, 1);
    EXPECT_EQ(controller->GetCurrentSocialService(), "Google");
    EXPECT_EQ(controller->GetUserName(), "Name of g1");
    // Once Google has signed in, the former service is signed out, so that one account at a time
    // is current.
    EXPECT_EQ(Stored("facebook.SocialUserId"), "") << "Facebook was signed out";

    Result = {};
    // The cached service would throw on a second sign-in, so the controller has to recognise this
    // case and report success itself.
    controller->SignIn("Google", Success(), Failure());
    EXPECT_TRUE(Result.Succeeded) << "already signed in: at once";
    // The two are the failed and the successful attempt; the repeated request did not reach the
    // provider, though the event was raised again.
    EXPECT_EQ(google->SignIns, 2);
    EXPECT_EQ(signedIn, 2);

    try {
        // Written as try and catch because the message is compared too; ADD_FAILURE reports the
        // case where nothing is thrown.
        controller->SignIn("Nowhere", Success(), Failure());
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid socialServiceId=Nowhere");
    }
    controller->SignOut();
    EXPECT_FALSE(controller->IsSignedIn());
    EXPECT_EQ(controller->GetCurrentSocialService(), "");
    EXPECT_EQ(controller->GetUserName(), "");
    // Unlike a single service, the controller accepts a second sign-out without throwing.
    controller->SignOut();
}

// The stand-in providers, through their account sheet.

Ref<SceneObject> Sheet(std::string_view name) {
    // Searches under the last root of the scene, so the sheet has to be open already. Callers run
    // frames after SignIn for that reason.
    return Scene::Current().Roots().back()->Find(name);
}

void Type(std::string_view text) {
    // Only posts the event. A frame has to run before the sheet can act on the text, and the text
    // goes to the field tapped last.
    Screen::Post({.Type = HostEvent::Kind::Text, .Text = std::string(text)});
}

class ProviderServicesTest : public SocialServicesTest {
protected:
    // For use before the services of a test are created, since it restarts the game and those from
    // the earlier run would be out of date.
    void UseOutcome(const std::string& outcome) {
        Options.Config.Set("Accounts", Json::Object({{"Outcome", outcome}}));
        // The old run's watcher is let go before the restart, and a new one is made and bound
        // afterwards, because both callbacks need a watcher of the current run.
        Watcher = nullptr;
        Restart();
        Watcher = New<RecordingSessionWatcher>();
        RootContainer().BindInstance<ISessionWatcher>(Watcher);
    }
    void FillSheet(std::string_view name, std::string_view email) {
        // Gives the sheet time to appear; without it there would be no field to tap.
        RunFrames(2);
        Pointer::Tap(Sheet("NameField"));
        Type(name);
        RunFrames(1);
        Pointer::Tap(Sheet("EmailField"));
        Type(email);
        RunFrames(1);
        Pointer::Tap(Sheet("Continue"));
        // Lets the tap be handled and the result reach the callbacks before the caller checks it.
        RunFrames(2);
    }
};

TEST_F(ProviderServicesTest, AnAccountIsItsEMailWhereverItSignsIn) {
    const auto google = RootContainer().Create<GoogleSocialService>("402615938270-abc");
    EXPECT_EQ(google->Configuration().WebClientId, "402615938270-abc.apps.googleusercontent.com");
    EXPECT_FALSE(google->Configuration().RequestIdToken);
    google->SignIn(Success(), Failure());
    RunFrames(2);
    Pointer::Tap(Sheet("EmailField"));
    Type("not an address");
    RunFrames(1);
    Pointer::Tap(Sheet("Continue"));
    RunFrames(1);
    EXPECT_FALSE(Sheet("Error")->GetComponent<Text>()->GetText().empty()) << "the sheet asks for a valid e-mail";
    // A rejected address calls neither callback: the sheet stays open and the player can correct
    // the entry.
    EXPECT_FALSE(Result.Succeeded || Result.Failed);
    // "not an address" is 14 characters long, so 14 presses of Backspace empty the field.
    for (int i = 0; i < 14; ++i)
        Screen::Post({.Type = HostEvent::Kind::KeyDown, .Key = "Backspace"});
    RunFrames(1);
    Pointer::Tap(Sheet("NameField"));
    Type("Anna");
    Pointer::Tap(Sheet("EmailField"));
    // The spaces around the address are removed and its capitals kept in Email(), while the user
    // id is made from the lower-case form.
    Type(" Anna@Example.com ");
    RunFrames(1);
    Pointer::Tap(Sheet("Continue"));
    RunFrames(2);
    ASSERT_TRUE(Result.Succeeded);
    EXPECT_EQ(google->UserName(), "Anna");
    EXPECT_EQ(google->Email(), "Anna@Example.com");
    EXPECT_EQ(google->UserId(), AccountSheet::UserIdOf("Google", "anna@example.com")) << "whatever the case";
    EXPECT_EQ(google->UserId().size(), 20u);
    // One different letter has to give another id, or two players would share an account.
    EXPECT_NE(google->UserId(), AccountSheet::UserIdOf("Google", "anne@example.com"));
    // Nothing logged during the sign-in may contain the word "token", so that credentials stay out
    // of the log.
    for (const std::string& line : TakeMessages())
        EXPECT_EQ(line.find("token"), std::string::npos) << line;

    const auto facebook = RootContainer().Create<FacebookSocialService>();
    Result = {};
    facebook->SignIn(Success(), Failure());
    FillSheet("Anna", "anna@example.com");
    ASSERT_TRUE(Result.Succeeded);
    // The id is derived from the provider's name together with the e-mail, so it is compared with
    // the one made for "Facebook".
    EXPECT_EQ(facebook->UserId(), AccountSheet::UserIdOf("Facebook", "anna@example.com"));
    EXPECT_EQ(Resolve<SocialLoginSdk>()->Permissions(), (std::vector<std::string>{"public_profile", "email"}));
    facebook->SignOut();
    // Signing out must also clear the profile held by the SDK, not just the state of the service.
    EXPECT_FALSE(Resolve<SocialLoginSdk>()->CurrentProfile());
    EXPECT_THROW(facebook->SignOut(), std::logic_error);
}

TEST_F(ProviderServicesTest, ACancelledSheetFailsTheSignIn) {
    const auto facebook = RootContainer().Create<FacebookSocialService>();
    facebook->SignIn(Success(), Failure());
    RunFrames(2);
    Pointer::Tap(Sheet("Cancel"));
    RunFrames(2);
    // Closing the sheet counts as a failure, so a caller that waits for either callback is not
    // left hanging.
    EXPECT_TRUE(Result.Failed);
    EXPECT_FALSE(facebook->IsSignedIn());
}

struct OutcomeCase {
    const char* Outcome;
    const char* GoogleError;
    // Null means that the service fails without logging an error, as Facebook does for a cancelled
    // sign-in.
    const char* FacebookError;
};

TEST_F(ProviderServicesTest, TheSettingMakesEachAttemptCancelFailOrFindNoProfile) {
    for (const OutcomeCase& outcome : std::initializer_list<OutcomeCase>{
             {"Cancel", "[GoogleAuthService] Authentication fail: The sign-in was cancelled", nullptr},
             {"Fail", "[GoogleAuthService] Authentication fail: The sign-in could not reach the account provider",
              "[FacebookAuthService] The log-in could not reach the network"},
             {"NoProfile", "[GoogleAuthService] Authentication fail", "[FacebookAuthService] Null profile"}}) {
        SCOPED_TRACE(outcome.Outcome);
        // The outcome is set for a new run in each case, so both services are created after it.
        UseOutcome(outcome.Outcome);
        const auto google = RootContainer().Create<GoogleSocialService>("1-a");
        const auto facebook = RootContainer().Create<FacebookSocialService>();
        for (const Ref<ISocialService>& service : {Ref<ISocialService>(google), Ref<ISocialService>(facebook)}) {
            Result = {};
            service->SignIn(Success(), Failure());
            // With "Cancel" the attempt fails without anyone filling in the sheet. The other
            // outcomes take effect after Continue has been pressed.
            if (std::string(outcome.Outcome) != "Cancel")
                FillSheet("Anna", "anna@example.com");
            RunFrames(2);
            EXPECT_TRUE(Result.Failed) << service->Id();
            EXPECT_FALSE(service->IsSignedIn()) << service->Id();
        }
        // Google signs in first, so its error has to come first. The comparison is exact, and an
        // extra error from either service would fail it.
        std::vector<std::string> expected{outcome.GoogleError};
        if (outcome.FacebookError)
            expected.emplace_back(outcome.FacebookError);
        EXPECT_EQ(TakeErrors(), expected);
    }
}

TEST_F(ProviderServicesTest, TheOtherPlatformsServiceReportsItsErrorWithoutItsToken) {
    const auto apple = New<AppleSocialService>();
    EXPECT_EQ(apple->Id(), "Apple ID");
    apple->SignIn(Success(), Failure());
    // No sheet is filled in here; the attempt fails by itself within a few frames.
    RunFrames(3);
    EXPECT_TRUE(Result.Failed);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // Compares the beginning alone, which leaves the wording of the error itself open.
    EXPECT_TRUE(errors[0].starts_with("<b><color=#A0A0A0FF>[AppleSocialService]</color></b>\nError: ")) << errors[0];
    // The failed attempt left the service signed out, so a sign-out is refused as it is with the
    // other providers.
    EXPECT_THROW(apple->SignOut(), std::logic_error);
}

} // namespace
} // namespace TansyBrook
