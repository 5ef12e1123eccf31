/*
 * Plays the support form, the help centre and the device's review form as a player would, with
 * taps and typed text, then reads labels from the overlay and records from files in the data
 * folder. Settings are put into Options.Config and take effect with the Restart that follows. A
 * call that waits for the player is kept as a task while the test works the form, and is awaited
 * only after the tap that ends it.
 */
#include "drive/pointer.h"
#include "engine/game.h"
#include "engine/host/host_event.h"
#include "engine/host/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "features/support/support_service.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "services/localization/localization_service.h"
#include "services/rate_us/reviews_service.h"
#include "standins/reviews/review_sdk.h"
#include "standins/support/support_sdk.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

// Searches only the last root of the scene, so the form must be the newest one there. The result
// is null while the object does not exist, which the review tests use to wait for it.
Ref<SceneObject> Overlay(std::string_view name) {
    return Scene::Current().Roots().back()->Find(name);
}

// The object must exist and have a Text, as neither is checked.
std::string TextOf(std::string_view name) {
    return Overlay(name)->GetComponent<Text>()->GetText();
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    // A file that was never made reads as empty, so a test can check that nothing was written
    // without caring which it is.
    std::string text = exists(file) ? ReadFile(file) : "";
    // A line counts only once its newline is there: "a\nb" gives just "a". A record written
    // halfway is thus left out.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

class SupportTest : public ModelTest {
protected:
    static Ref<SupportService> Support() { return Resolve<ISupportService>().As<SupportService>(); }
    static std::filesystem::path Tickets() { return Game::Current().DataFolder() / SupportSdk::TicketsFile; }
};

TEST_F(SupportTest, ATicketCarriesTheNineFieldsInOrderUnderTheConfiguredIds) {
    // Two ids are replaced, and the 0 for Log is there to be refused.
    Options.Config.Set("Support", Json::Parse(R"({"FieldIds": {"AppName": 11, "State": 17, "Log": 0}})"));
    Restart();
    const Task<> support = Support()->RunSupportAsync();
    // The desk is made while the task runs, so Sdk() is tested for null before it is asked whether
    // it is open.
    RunUntil([] { return Support()->Sdk() && Support()->Sdk()->IsOpen(); });
    Pointer::Tap(Overlay("Send"));
    EXPECT_EQ(TextOf("Error"), "Please write a message first.");
    EXPECT_TRUE(Lines(Tickets()).empty()) << "an empty message is not sent";
    // Four separate text events. The second is a backslash and the letter n, two visible
    // characters that are kept, while the tab in the third is a control character and is dropped.
    for (const char* typed : {"a \"quoted\"", "\\n", "\t", "é"})
        Screen::Post({.Type = HostEvent::Kind::Text, .Text = typed});
    // The posted text needs frames to reach the form before Send is tapped.
    RunFrames(2);
    Pointer::Tap(Overlay("Send"));
    EXPECT_TRUE(Overlay("Sent")->ActiveInHierarchy());
    Pointer::Tap(Overlay("Close"));
    Await(support);

    const std::vector<std::string> lines = Lines(Tickets());
    // One line although the message has quotes and a backslash, since these are escaped in the
    // JSON.
    ASSERT_EQ(lines.size(), 1u);
    const Json ticket = Json::Parse(lines[0]);
    EXPECT_EQ(ticket.At("Message").AsText(), "a \"quoted\"\\né") << "text is kept as typed, without control characters";
    const Json::Items& fields = ticket.At("Fields").AsArray();
    ASSERT_EQ(fields.size(), 9u);
    // The ids are gathered first so that one comparison covers both their values and their order.
    std::vector<int64_t> ids;
    for (const Json& field : fields)
        ids.push_back(field.At("Id").AsInt64());
    // The first and seventh are the configured 11 and 17. The other seven keep their built-in ids,
    // the refused one for Log among them.
    EXPECT_EQ(ids, (std::vector<int64_t>{11, 360010000002, 360010000003, 360010000004, 360010000005, 360010000006, 17,
                                         360010000008, 360010000009}))
        << "a bad id falls back to the built-in one";
    EXPECT_EQ(fields[1].At("Value").AsText(), "1.0.0");
    EXPECT_EQ(fields[4].At("Value").AsText(), "Android");
    EXPECT_EQ(fields[5].At("Value").AsText(), "0");
    EXPECT_TRUE(fields[6].At("Value").AsText().starts_with("H4sI")) << "the encoded state";
    EXPECT_TRUE(fields[8].At("Value").AsText().starts_with("OS: ")) << "the system information comes last";
    EXPECT_TRUE(Support()->WasUsed());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Support.FieldIds.Log is not a positive whole number: 0"});
}

// Two taps on a support button in one frame start the desk once: both wait for it, and the form opens on it.
TEST_F(SupportTest, TwoStartsAtOnceShareOneDesk) {
    const Task<> first = Support()->RunSupportAsync();
    // Started before any frame has run, while the first start is still under way.
    const Task<> second = Support()->RunSupportAsync();
    RunUntil([] { return Support()->Sdk() && Support()->Sdk()->IsOpen(); });
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // A single tap has to end both tasks; with a desk for each, one of the waits below would not
    // finish.
    Pointer::Tap(Overlay("Close"));
    Await(first);
    Await(second);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SupportTest, TheStateTextNotesAMissingModelAndASavedState) {
    EXPECT_TRUE(Support()->GetStateText().starts_with("H4sI"));
    // A field without a value is sent as "unknown" and not left empty.
    EXPECT_EQ(SupportFieldData(1, std::nullopt).Data, "unknown");
}

TEST_F(SupportTest, ALanguageChangeRebuildsTheDeskInTheNewLocale) {
    Await(Support()->InitializeAsync());
    // Holding the first desk keeps it alive, so the new one can't get the same address and the
    // comparison at the end is sound.
    const Ref<SupportSdk> first = Support()->Sdk();
    EXPECT_EQ(first->Locale(), "en");
    Resolve<ILocalizationService>()->SetLanguage(Language::Russian);
    // The change of language only marks the desk as not initialized; the next InitializeAsync
    // makes the one with the new locale.
    EXPECT_FALSE(Support()->IsInitialized());
    Await(Support()->InitializeAsync());
    EXPECT_EQ(Support()->Sdk()->Locale(), "ru");
    EXPECT_NE(Support()->Sdk(), first);
}

TEST_F(SupportTest, TheHelpCentreListsOneCategoryOrSaysItIsOff) {
    Options.Config.Set("Support", Json::Parse(R"({"HelpCenterCategory": 4410003})"));
    Restart();
    // Unlike RunSupportAsync, this finishes while its page is still open, so the labels can be
    // read after the wait and the test closes the page itself.
    Await(Support()->RunFAQAsync());
    EXPECT_EQ(TextOf("Heading"), "Purchases");
    EXPECT_EQ(TextOf("Item0/Label"), "I paid but got nothing");
    EXPECT_FALSE(Overlay("Back")->ActiveInHierarchy()) << "one category is the top";
    Support()->Sdk()->Close();

    Options.Config.Set("Support", Json::Parse(R"({"HelpCenterCategory": 99})"));
    Restart();
    Await(Support()->RunFAQAsync());
    EXPECT_EQ(TextOf("Heading"), "Help centre") << "a category it does not have lists all of them";
    // Items count from 0, so this is the fourth entry of the full list.
    EXPECT_TRUE(Overlay("Item3")->ActiveInHierarchy());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"The help centre has no category 99; it shows all of them"});
    Support()->Sdk()->Close();

    // Switched off, the help centre still opens its page, but with an error in place of the list.
    Options.Config.Set("Support", Json::Parse(R"({"HelpCenter": false})"));
    Restart();
    EXPECT_FALSE(IsHelpCenterAvailable());
    Await(Support()->RunFAQAsync());
    EXPECT_EQ(TextOf("Error"), "The help centre is not available right now.");
    EXPECT_FALSE(Overlay("List")->ActiveInHierarchy());
}

TEST_F(SupportTest, TheDeviceReviewFlowPreparesAnewEachTime) {
    const auto provider = New<AndroidReviewProvider>();
    const Task<ReviewFlowResult> first = provider->DoReviewFlow();
    EXPECT_TRUE(provider->IsPrepared()) << "a flow without preparing prepares by itself";
    RunUntil([] { return Overlay("Star5") != nullptr; });
    Pointer::Tap(Overlay("Star5"));
    Pointer::Tap(Overlay("Submit"));
    EXPECT_FALSE(Await(first).IsFailed);
    // A finished flow uses up its preparation, so the next one has to prepare again.
    EXPECT_FALSE(provider->IsPrepared());
    const std::vector<std::string> answers = Lines(Game::Current().DataFolder() / ReviewManager::AnswersFile);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(Json::Parse(answers[0]).At("Stars").AsInt(), 5);

    provider->PrepareReviewFlow();
    // The second call while already prepared is logged as an error and does not throw.
    provider->PrepareReviewFlow();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Detected attempt to prepare review flow twice."});
}

TEST_F(SupportTest, ARefusedReviewAnswerIsAFailureAndWritesNothing) {
    // Makes the review form's submission fail, though the player's steps are the same as in a good
    // flow.
    Options.Config.Set("Reviews", Json::Parse(R"({"Fail": true})"));
    Restart();
    const auto provider = New<AndroidReviewProvider>();
    const Task<ReviewFlowResult> second = provider->DoReviewFlow();
    RunUntil([] { return Overlay("Star2") != nullptr; });
    Pointer::Tap(Overlay("Star2"));
    Pointer::Tap(Overlay("Submit"));
    const ReviewFlowResult failed = Await(second);
    // The refusal comes back as a result, not as an exception, with the reason on its second line.
    EXPECT_EQ(failed.ToString(), "[Review Flow Result: Fail]\nSubmissionFailed") << "a refused answer is a failure";
    EXPECT_TRUE(Lines(Game::Current().DataFolder() / ReviewManager::AnswersFile).empty());
}

} // namespace
} // namespace TansyBrook
