/*
 * Binds label, image and activity components to model values and compares what they show with
 * exact text or a tolerance. Show builds a node from a JSON fragment, the test then changes the
 * model, the language or the clock, and Label reads the result. Checks made without running time
 * or frames require the binding to update at once.
 */
#include "core/time/date_time_utility.h"
#include "core/time/time_provider.h"
#include "engine/ui/graphics/image.h"
#include "services/localization/localization_service.h"
#include "support/bound_node_test.h"

namespace TansyBrook {
namespace {

using TextBindingsTest = BoundNodeTest;

TEST_F(TextBindingsTest, ComposesItsArgumentsAndFollowsTheLanguage) {
    Model->Word->SetValue("ui.common.close");
    // Arguments are numbered by their place in the list: Number is {0} and the localized Word is
    // {1}, so the format shows them in reverse.
    Show(
        R"("Text": {}, "TextBinding": {"Format": "{1}: {0}", "Arguments": ["Number", {"Path": "Word", "Localize": true}]})");
    Model->Number->SetValue(42);
    EXPECT_EQ(Label(), "Close: 42");

    Show(R"("Text": {}, "TextBinding": {"Path": "Word", "LocalizeResult": true})");
    // The label was bound before the switch, so it has to be translated again without a change of
    // Word.
    Resolve<ILocalizationService>()->SetLanguage(Language::Russian);
    EXPECT_EQ(Label(), "Закрыть");
}

TEST_F(TextBindingsTest, NumbersAndSpansAreShownInTheirForms) {
    using Cases = std::vector<std::pair<int, std::string>>;
    // The strings pin the edge cases as well. TimeSpanBinding has no hours, so 3600 reads 00:00,
    // and -61 is shown without its sign. With DHM_HMS_MS_S the size of the value picks the units:
    // 90061 is 1 day, 1 hour, 1 minute and 1 second, and the second is left out.
    const std::pair<std::string, Cases> forms[] = {
        {R"("AmountBinding": {"Path": "Number", "EnableDigitGrouping": true, "DigitGroupingDelimiter": "_"})",
         {{999, "999"}, {1000, "1_000"}, {1000007, "1_000_007"}, {2147483647, "2147_483_647"}, {-5000, "-5000"}}},
        {R"("TimeSpanBinding": {"Path": "Number"})", {{3599, "59:59"}, {3600, "00:00"}, {-61, "01:01"}}},
        {R"("ComplexTimeSpanBinding": {"Path": "Number"})",
         {{0, "<b>0s</b>"},
          {60, "<b>1m 0s</b>"},
          {3601, "<b>1h 0m</b>"},
          {86400, "<b>1d 0h</b>"},
          {-75, "<b>15s</b>"}}},
        {R"("ComplexTimeSpanBinding": {"Path": "Number", "Format": "DHM_HMS_MS_S"})",
         {{75, "<b>1m 15s</b>"}, {3601, "<b>1h 0m 1s</b>"}, {90061, "<b>1d 1h 1m</b>"}}},
        {R"("ScaledTimerBinding": {"Path": "Number"})", {{125, "2м 5с"}, {-1, "0м 0с"}}},
        {R"("StringPropertyBinding": {"Path": "Number", "Component": ".:Text", "Field": "Text", "Format": "x{0}"})",
         {{3, "x3"}}},
    };
    for (const auto& [binding, cases] : forms) {
        Show(R"("Text": {}, )" + binding);
        // The node stays bound through all cases of a form, so each text comes from a change of
        // Number and not from a new binding.
        for (const auto& [number, text] : cases) {
            Model->Number->SetValue(number);
            EXPECT_EQ(Label(), text) << binding;
        }
    }
}

TEST_F(TextBindingsTest, AnOutputWithoutAPieceIsHiddenUntilItGetsOne) {
    Model->Word->SetValue("one");
    Show(R"("Text": {}, "children": [{"name": "Rest", "Text": {}}],
            "SplitTextBinding": {"Path": "Word", "SplitRegExp": ",\\s*", "Outputs": [
                {"TextParent": "."}, {"TextParent": "Rest", "Format": "and {0}", "DisableIfEmpty": true}]})");
    const Ref<SceneObject> rest = Node->Find("Rest");
    // "one" has no second piece, so DisableIfEmpty hides the output.
    EXPECT_FALSE(rest->Active());

    Model->Word->SetValue("a, b, c");
    // The text splits into a, b and c; with two outputs, c is not shown.
    EXPECT_EQ(Label(), "a");
    EXPECT_TRUE(rest->Active());
    EXPECT_EQ(rest->GetComponent<Text>()->GetText(), "and b");
}

TEST_F(TextBindingsTest, ACountdownTicksAndActivatesItsTargetAtZero) {
    const Ref<ITimeProvider> time = Resolve<ITimeProvider>();
    Model->Number->SetValue(time->GetUtcTime() + 86400);
    Show(R"("Text": {}, "children": [{"name": "Over"}],
            "LocalizedTimeToEventBinding": {"Path": "Number", "Format": "in {0}"},
            "TimeToEventIsZeroActivityBinding": {"Path": "Number", "Target": "Over"})");
    EXPECT_EQ(Label(), "in 1d 0h");
    // Just over one second takes the rest below a full day, and the text changes from days and
    // hours to a clock.
    RunSeconds(1.1);
    EXPECT_EQ(Label(), "in 23:59:59");
    EXPECT_FALSE(Node->Find("Over")->Active());

    Model->Number->SetValue(time->GetUtcTime() - 5);
    EXPECT_EQ(Label(), "in 00:00:00") << "a new moment reads at once";
    EXPECT_TRUE(Node->Find("Over")->Active());

    Model->Number->SetValue(time->GetUtcTime() + 60);
    Node->SetActive(false);
    RunSeconds(5.5);
    Node->SetActive(true);
    // 60 seconds less the 5 whole ones spent hidden leave 55, read on activation before another
    // frame runs.
    EXPECT_EQ(Label(), "in 00:00:55") << "a hidden countdown reads right when it shows again";
}

TEST_F(TextBindingsTest, ACountdownSentenceSpeaksTheUnitsOfTheLanguage) {
    const Ref<ITimeProvider> time = Resolve<ITimeProvider>();
    // The 30 spare seconds keep the minutes at 05 while the four cases run.
    const int left = 6 * 86400 + 23 * 3600 + 5 * 60 + 30;
    Model->Number->SetValue(time->GetUtcTime() + left);
    const std::tuple<Language, std::string, std::string> cases[] = {
        {Language::English, R"("Format": "offers.window.ends", "LocalizeFormat": true)", "Ends in 6d 23h"},
        {Language::English, R"("TimeFormat": "DHMM_HHMMSS")", "6d 23h 05m"},
        {Language::Russian, R"("Format": "offers.window.ends", "LocalizeFormat": true)", "Закончится через 6д 23ч"},
        {Language::Russian, R"("TimeFormat": "DHMM_HHMMSS")", "6д 23ч 05м"},
    };
    for (const auto& [language, fields, text] : cases) {
        Resolve<ILocalizationService>()->SetLanguage(language);
        Show(R"("Text": {}, "LocalizedTimeToEventBinding": {"Path": "Number", )" + fields + "}");
        EXPECT_EQ(Label(), text) << fields;
    }
}

TEST_F(TextBindingsTest, APeriodFillsByTheDeviceClock) {
    Model->Number->SetValue(DateTimeUtility::GetUnixTimestamp());
    Model->Limit->SetValue(Model->Number->GetValue() + 1000);
    Show(R"("Image": {}, "FillAmountDurationBinding": {"StartPath": "Number", "EndPath": "Limit"})");
    DeviceClock().Advance(500);
    RunFrames();
    // 500 of the 1000 seconds have passed; the tolerance of 0.002 allows for two seconds of real
    // time.
    EXPECT_NEAR(Get<Image>()->FillAmount(), 0.5, 0.002);
}

TEST_F(TextBindingsTest, ACountIsExtendedByAChangeAndEndsOnTheExactValue) {
    Model->Number->SetValue(100);
    Show(R"("Text": {}, "TweenNumberBinding": {"Path": "Number"})");
    EXPECT_EQ(Label(), "100");
    Model->Number->SetValue(200);
    RunSeconds(0.5);
    // Half a second covers half of the way from 100 to 200, so a count lasts one second.
    EXPECT_NEAR(std::stoi(Label()), 150, 2);
    Model->Number->SetValue(300);
    RunFrames();
    // 200 is half way from 100 to 300: the running count keeps its start and elapsed time and only
    // takes a new end.
    EXPECT_NEAR(std::stoi(Label()), 200, 4);
    RunSeconds(1.1);
    EXPECT_EQ(Label(), "300");

    Model->Number->SetValue(123456789); // more digits than a float holds
    RunSeconds(1.1);
    EXPECT_EQ(Label(), "123456789");
    Model->Number->SetValue(7);
    Node->SetActive(false);
    // Deactivation in the middle of a count puts the final value in place at once, with no frame
    // run.
    EXPECT_EQ(Label(), "7");
}

TEST_F(TextBindingsTest, AValueThatComesWhileInactiveIsCountedOnReturn) {
    Show(R"("Text": {"Text": "0"}, "TweenNumberOnEnable": {"Path": "Number"})");
    Node->SetActive(false);
    Model->Number->SetValue(50);
    RunSeconds(2);
    Node->SetActive(true);
    // The two inactive seconds do not count: half a second after the return, the label is half way
    // from 0 to 50.
    RunSeconds(0.5);
    EXPECT_NEAR(std::stoi(Label()), 25, 1);
}

} // namespace
} // namespace TansyBrook
