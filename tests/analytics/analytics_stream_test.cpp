#include <gmock/gmock.h>

#include "analytics/backends/crash_reports.h"
#include "analytics/backends/push_messaging.h"
#include "analytics/events/progress_events.h"
#include "analytics/events/session_events.h"
#include "analytics/multiple_analytics_service.h"
#include "core/events/application_events.h"
#include "runtime/data/files.h"
#include "runtime/text/text.h"
#include "standins/event_journal.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SlowBackend : public IBackendApplication {
public:
    bool IsReady() const override { return Ready; }
    bool Ready = false;
};

/// The real service over the stand-ins, as at the first step of start-up.
class AnalyticsStreamTest : public ServicesTest {
protected:
    static Ref<IAnalyticsService> Analytics() { return Resolve<MultipleAnalyticsService>(); }
    // False means that the service refused the event as a whole; one back end failing to write
    // still gives true.
    static bool Send(const EventParameters& parameters = {}) {
        return Analytics()->SendEventAsync(New<FunnelEvent>("f", 1000, "step", "", parameters)).Result();
    }
    std::filesystem::path File(const std::string& name) const {
        return Options.DataFolder / "Analytics" / (name + ".jsonl");
    }
    // A back end that was never called may have no file, which counts as no calls. Empty pieces
    // are dropped because the text after the last newline is not JSON.
    std::vector<Json> Calls(const std::string& name, const std::string& call) const {
        std::vector<Json> calls;
        for (const std::string& line : Split(TryReadFile(File(name)).value_or(""), '\n', SplitOptions::RemoveEmpty)) {
            if (Json json = Json::Parse(line); json.At("Call").AsText() == call)
                calls.push_back(std::move(json));
        }
        return calls;
    }
    std::string Text(const std::string& name) const { return ReadFile(File(name)); }
};

TEST_F(AnalyticsStreamTest, EachBackEndGetsItsOwnFormOfAnEvent) {
    Options.Config = Json::Parse(R"({"Analytics": {"EventTokens": {"Funnel": "abc123"}}})");
    Restart();
    // The third member stands in for a missing value. For an empty one, attribution also takes it,
    // while the events journal says "null". The final false spares both parameters the errors of
    // an important value.
    EXPECT_TRUE(Send({{"absent", std::nullopt, "none", false}, {"empty", "", "none", false}}));
    Analytics()->SendEvent<InitializationDetailEvent>(1, "Load");
    Analytics()->SendEvent<StateChangedEvent>("");

    EXPECT_THAT(Text("attribution"),
                HasSubstr(R"("Token":"abc123","Parameters":{"funnel_id":"f","index":"1000","step_id":"step",)"
                          R"("absent":"none","empty":"none","event_id":"1",)"));
    // Only Funnel has an entry in EventTokens, so this event goes out under its own name.
    EXPECT_THAT(Text("attribution"), HasSubstr(R"("Token":"StateChanged","Parameters":{"cspid":""}})"));
    EXPECT_THAT(Text("events"), HasSubstr(R"("context":"null","absent":"none","empty":"null","event_id":"1",)"));
    EXPECT_THAT(Text("events"), HasSubstr(R"("Name":"InitializationDetail","Parameters":{"event_id":"2",)"));
    EXPECT_THAT(Text("events"), HasSubstr(R"("ab_group":"null","cspid":"none","step_index":"1")"));
    // Three events were sent: StateChanged reaches attribution but not this journal.
    EXPECT_EQ(Calls("events", "LogEvent").size(), 2u);
}

TEST_F(AnalyticsStreamTest, FaultsAreLoggedAndStayWithTheirBackEnd) {
    EXPECT_TRUE(Send({{"vital", std::nullopt}}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[vital] Value is empty"), HasSubstr("Empty, but important")));

    EXPECT_FALSE(Send({{"", "value"}}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Key is empty"), HasSubstr("Key is null or empty")));

    // A folder in the journal's place makes the write fail. The file has to go first, or the
    // folder could not take its name.
    remove(File("attribution"));
    create_directory(File("attribution"));
    EXPECT_TRUE(Send());
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The event without a value and the last one; the one with an empty key was refused.
    EXPECT_EQ(Calls("events", "LogEvent").size(), 2u);
}

TEST_F(AnalyticsStreamTest, NothingIsSentInsideADisabledScope) {
    {
        const DisabledAnalyticsScope scope(Analytics());
        EXPECT_FALSE(Send());
    }
    EXPECT_TRUE(Send());
    EXPECT_EQ(Calls("attribution", "TrackEvent").size(), 1u);
    EXPECT_EQ(Calls("events", "LogEvent").size(), 1u);
}

TEST_F(AnalyticsStreamTest, UsersOfTheBackEndWaitUntilItIsReady) {
    const auto backend = New<SlowBackend>();
    RootContainer().BindInstance(backend).As<IBackendApplication>();
    Analytics()->Initialize();
    EXPECT_TRUE(Send());
    Resolve<CrashReports>()->SetUserId("early");
    EXPECT_EQ(Resolve<PushMessaging>()->RegistrationToken(), "");

    // Set before the signal, so that a listener asking IsReady() gets true.
    backend->Ready = true;
    backend->OnReady.Raise();
    Send();
    Resolve<CrashReports>()->SetUserId("late");
    // Attribution does not wait for this back end and has both events. The other journals lack
    // what came early: it is dropped, not sent later.
    EXPECT_EQ(Calls("attribution", "TrackEvent").size(), 2u);
    EXPECT_EQ(Calls("events", "LogEvent").size(), 1u);
    EXPECT_EQ(Calls("crashes", "SetUserId").size(), 1u);
    EXPECT_NE(Resolve<PushMessaging>()->RegistrationToken(), "");
}

TEST_F(AnalyticsStreamTest, ResumingActivatesAndQuittingErasesOnRequest) {
    Analytics()->Initialize();
    Resolve<IApplicationEventProvider>()->ApplicationPaused.Raise(true);
    Resolve<IApplicationEventProvider>()->ApplicationPaused.Raise(false);
    Restart();
    // One activation comes from Initialize() and one from the return to the foreground.
    EXPECT_EQ(Calls("social", "ActivateApp").size(), 2u);

    Analytics()->ClearUserData();
    // The request is only noted here; the device is forgotten once the service shuts down.
    EXPECT_TRUE(Calls("attribution", "ForgetDevice").empty());
    Analytics()->Dispose();
    Restart();
    EXPECT_EQ(Calls("attribution", "ForgetDevice").size(), 1u);
}

TEST_F(AnalyticsStreamTest, AJournalKeepsTwoFilesOfBoundedSize) {
    const EventJournal journal("big");
    // Each entry is a little over a third of the limit, so two fit in a file and a third does not.
    // Entries 1 to 4 are gone by the end, 5 and 6 are in the old file and 7 in the current one.
    for (int i = 0; i < 7; ++i)
        journal.Write("Fill",
                      [](JsonWriter& line) { line.Member("Text", std::string(EventJournal::MaxBytes / 3, 'x')); });
    EXPECT_EQ(Calls("big.old", "Fill").size(), 2u);
    EXPECT_EQ(Calls("big", "Fill").size(), 1u);
}

} // namespace
} // namespace TansyBrook
