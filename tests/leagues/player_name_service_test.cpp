/*
 * Checks which names a player may take and which name is offered by default. Validity and the
 * generated name are static functions of their input, tested as tables, while the choice between
 * the account's name and the generated one goes through a resolved service with a stub account
 * bound in its container.
 */
#include <gmock/gmock.h>

#include "leagues/player_name_service.h"
#include "services/social/social_service_controller.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

/// An account that is connected, or not, under a given name.
class StubAccounts final : public ISocialServiceController {
public:
    void SignIn(const std::string&, Callback<void()>, Callback<void()>) override {}
    void SignOut() override {}
    bool IsSignedIn() const override { return SignedIn; }
    std::string GetCurrentSocialService() const override { return SignedIn ? "Mock" : ""; }
    std::vector<std::string> GetSocialServices() const override { return {"Mock"}; }
    std::string GetUserId() const override { return SignedIn ? "u1" : ""; }
    std::string GetUserName() const override { return SignedIn ? Name : ""; }
    std::string GetEmail() const override { return ""; }

    bool SignedIn = false;
    std::string Name;
};

TEST(PlayerNameServiceTest, ANameNeedsThreeCharactersBesideItsSpaces) {
    struct Case {
        std::string Name;
        bool Valid;
    };
    // Spaces don't count but a tab does, and characters are counted rather than bytes: "  Ёж " has
    // two letters in four bytes and fails. A name of 500 characters still passes.
    for (const Case& each :
         {Case{"", false}, Case{"   ", false}, Case{"   a", false}, Case{"ab", false}, Case{"a b c", true},
          Case{"ab\t", true}, Case{"Ёж!", true}, Case{"  Ёж ", false}, Case{std::string(500, 'x'), true}})
        EXPECT_EQ(PlayerNameService::CheckIfNameValid(each.Name), each.Valid) << '"' << each.Name << '"';
}

TEST(PlayerNameServiceTest, TheGeneratedNameEndsWithTheLastCharactersOfThePlayersId) {
    struct Case {
        std::string Id;
        std::string Name;
    };
    // Up to five characters are taken from the end of the id; an empty or blank id drops the
    // underscore as well.
    for (const Case& each : {Case{"12", "Player_12"}, Case{"ABCDEFG", "Player_CDEFG"}, Case{"", "Player"},
                             Case{"  ", "Player"}, Case{"0f3a9c21-77e1", "Player_-77e1"}})
        EXPECT_EQ(PlayerNameService::GeneratePlayerDefaultName(each.Id), each.Name) << each.Id;
}

class PlayerNameServiceAccountTest : public ServicesTest {
protected:
    // The member below is built before this body runs, and the stub is bound before a test
    // resolves the name service.
    PlayerNameServiceAccountTest() { RootContainer().BindInstance(Accounts).As<ISocialServiceController>(); }

    const Ref<StubAccounts> Accounts = New<StubAccounts>();
};

TEST_F(PlayerNameServiceAccountTest, AConnectedAccountNamesThePlayerUnlessItsNameIsBlank) {
    const Ref<PlayerNameService> names = Resolve<PlayerNameService>();
    const std::string generated = names->GeneratePlayerDefaultName();
    EXPECT_EQ(names->GetDefaultPlayerName(), generated);
    Accounts->SignedIn = true;
    Accounts->Name = "Hedgehog Painter";
    EXPECT_EQ(names->GetDefaultPlayerName(), "Hedgehog Painter");
    // A connected account with a blank name counts as no name at all, so the generated one comes
    // back.
    Accounts->Name = "  ";
    EXPECT_EQ(names->GetDefaultPlayerName(), generated);
}

} // namespace
} // namespace TansyBrook
