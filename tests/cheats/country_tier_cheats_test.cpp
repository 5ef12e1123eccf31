/*
 * Exercises the cheats that switch, type in, display and reset the player's country, over a small
 * tier table written for the test. Commands run against the shared country provider, and their
 * outcome is read from the provider's code, from the reset command's lock and from the text of the
 * message window. Start must come first in a test, since it supplies the configured country and
 * the table.
 */
#include "cheats/commands/country_tier_cheats.h"
#include "cheats/debug_message_window.h"
#include "defs/countries/country_tier_provider.h"
#include "notices/input_name_window.h"
#include "support/definitions.h"
#include "support/windows_test.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CountryTierCheats : public WindowsTest {
protected:
    // The options and the table are set before the restart and the load that use them. DE is
    // listed with tier 1, while an unlisted code such as IT falls to the default, ZZ with tier 2.
    void Start() {
        Options.Config = Json::Object({{"Country", "DE"}});
        WriteContent("Defs/CountryTiers.json", R"({"DefaultTier": {"Code": "ZZ", "Tier": 2},
            "Tiers": [{"Code": "DE", "Tier": 1}, {"Code": "GB", "Tier": 3}]})");
        Restart();
        LoadDefinitions();
        Await(Countries()->Initialize());
    }
    static Ref<ICheatableCountryTierProvider> Countries() { return Resolve<ICheatableCountryTierProvider>(); }
    // Arguments are deduced by value, so callers pass std::string explicitly; a bare literal would
    // arrive as const char*.
    template <class T, class... Args>
    static Ref<T> Make(Args... args) {
        return RootContainer().Create<T>(std::move(args)...);
    }
    /// The text of the message window, which it then closes.
    std::string Message() {
        const Ref<DebugMessageWindow> window = Resolve<WindowManager>()->GetWindow<DebugMessageWindow>();
        // Without a window the text is "none", so the comparison fails readably instead of
        // dereferencing null.
        if (!window)
            return "none";
        const std::string text = window->MessageProperty->GetValue();
        window->OnOkButtonClick();
        // Gives the closing time to run before the next command shows its message.
        RunSeconds(0.5);
        return text;
    }
    void Submit(const std::string& code) {
        Make<SetCountryCodeCheat>(Countries())->Execute();
        const Ref<InputNameWindow> window = Resolve<WindowManager>()->GetWindow<InputNameWindow>();
        ASSERT_TRUE(window);
        window->Input->SetValue(code);
        window->OnDoneButtonClick();
        // Closes the window whatever Done did with the text, so that a refused entry does not
        // leave it open for the next call.
        window->Close();
        RunFrames(1);
    }
};

TEST_F(CountryTierCheats, ASwitchedCountryWinsUntilResetAndItsLookupIsReported) {
    Start();
    const Ref<ResetCountryTierCheat> reset = Make<ResetCountryTierCheat>();
    EXPECT_TRUE(reset->IsLocked());
    // With nothing to drop it still tells the country that counts.
    reset->Execute();
    EXPECT_EQ(Message(), "Country restored. Country: 'DE', Tier: '1'");
    EXPECT_EQ(Make<SwitchCountryTierCheat>(std::string("IT"), Countries())->Name(),
              "Switch Country to IT (Current: DE)");

    Make<DisplayCurrentCountryTierCheat>()->Execute();
    EXPECT_EQ(Message(), "Tier resolved. Country: 'DE', Tier: '1'");
    Make<SwitchCountryTierCheat>(std::string("IT"), Countries())->Execute();
    EXPECT_EQ(Message(), "Tier not resolved. Country: 'ZZ', Tier: '2'");
    // The switched code stays IT even though its tier lookup fell back to ZZ.
    EXPECT_EQ(Countries()->TryGetCode(), "IT");
    // The same command object is asked again: its lock follows the current state, not the state at
    // creation.
    EXPECT_FALSE(reset->IsLocked());

    reset->Execute();
    EXPECT_EQ(Message(), "Country restored. Country: 'DE', Tier: '1'");
    EXPECT_TRUE(reset->IsLocked());
    EXPECT_EQ(Countries()->TryGetCode(), "DE");
}

TEST_F(CountryTierCheats, ATypedCodeOfOneOrTwoCharactersStandsAndAnyOtherIsRefused) {
    Start();
    Submit("G");
    EXPECT_EQ(Countries()->TryGetCode(), "G");
    // G was accepted before, so an unchanged G shows that neither text replaced it.
    for (const char* wrong : {"GBR", ""}) {
        Submit(wrong);
        EXPECT_EQ(Countries()->TryGetCode(), "G") << wrong;
    }
    // The window itself takes no blank text; a longer one reaches the command.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Incorrect country code.")));
    // Two letters are two characters, however many bytes they take.
    Submit("\u00c5\u00c9");
    EXPECT_EQ(Countries()->TryGetCode(), "\u00c5\u00c9");
}

} // namespace
} // namespace TansyBrook
