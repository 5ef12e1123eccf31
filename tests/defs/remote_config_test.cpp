/*
 * Follows remote values from their source to the definitions and restrictions that read them. The
 * first tests write a values file and only then load the definitions, because loading is what
 * fetches it. The others drive single pieces: a loader that waits for a back end, one that asks a
 * local HTTP server, and a CSV provider fed with text. Failures show up as an empty answer or a
 * default plus logged errors, which TakeErrors hands over.
 */
#include "defs/config_deserializer.h"
#include "defs/game_def.h"
#include "defs/records/common_def.h"
#include "defs/remote/backend_remote_config.h"
#include "defs/remote/csv_remote_config_provider.h"
#include "defs/remote/remote_value_def.h"
#include "defs/remote/url_remote_config_loader.h"
#include "defs/restriction_def.h"
#include "runtime/tasks/time.h"
#include "standins/backend/backend_application.h"
#include "standins/server/local_server.h"
#include "support/definitions.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct NeverReadyBackend : IBackendApplication {
    bool IsReady() const override { return false; }
};

using RemoteConfigTest = ServicesTest;

TEST_F(RemoteConfigTest, RemoteValuesChangeDefinitionsAndRestrictions) {
    // The key Core_Coins_Limit is found under Core.Coins.Limit, while Core.Drag is found with its
    // dot as written. The limit is 2^32 + 5, so reading it as an int leaves the low 32 bits, 5.
    WriteContent("RemoteConfig/Values.json", R"({"CompatibleVersion": "2.1", "Core_Coins_Limit": 4294967301,
        "Zoom": "1.5", "Core.Drag": false, "List": "a;;b", "Blank": " "})");
    LoadDefinitions();

    EXPECT_EQ(Resolve<GameDef>()->Common->CompatibleVersion.Get(), "2.1");
    EXPECT_EQ(New<RemoteIntDef>("Core.Coins.Limit", 20)->Get(), 5);
    EXPECT_EQ(New<RemoteIntDef>("Missing", 20)->Get(), 20);
    EXPECT_EQ(New<RemoteFloatDef>("Zoom", 1.0f)->Get(), 1.5f);
    EXPECT_FALSE(New<RemoteBoolDef>("Core.Drag", true)->Get());
    const std::vector<std::string> defaults{"x"};
    // The empty item between two separators is kept, whereas a value of blanks alone counts as
    // absent and yields the default.
    EXPECT_THAT(New<RemoteStringArrayDef>("List", defaults)->Get(), ElementsAre("a", "", "b"));
    EXPECT_EQ(New<RemoteStringArrayDef>("Blank", defaults)->Get(), defaults);

    const auto passes = [](std::string_view json) {
        return ConfigDeserializer::Deserialize<Ref<RestrictionDef>>(json)->IsPasses();
    };
    EXPECT_TRUE(passes(R"({"$Type": "RemoteFloatRestrictionDef", "Key": "Zoom", "Value": 1.5})"));
    // A missing key passes against 0, so this restriction cannot tell an absent value from a zero
    // one.
    EXPECT_TRUE(passes(R"({"$Type": "RemoteIntRestrictionDef", "Key": "Missing", "Value": 0})"));
    // The stored text is a;;b, so the comparison is sensitive to case.
    EXPECT_FALSE(passes(R"({"$Type": "RemoteStringRestrictionDef", "Key": "List", "Value": "A;;B"})"));
}

TEST_F(RemoteConfigTest, AFailedFetchLeavesTheDefaults) {
    // The JSON breaks off after the key, so the fetch fails as a whole and X keeps its default.
    WriteContent("RemoteConfig/Values.json", R"({"X": )");
    LoadDefinitions();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RemoteConfig/Values.json"), HasSubstr("LastFetchStatus = Failure"),
                                          HasSubstr("LoadData error: data is null or whitespace")));

    EXPECT_EQ(New<RemoteIntDef>("X", 3)->Get(), 3);
    EXPECT_EQ(New<RemoteIntDef>("", 4)->Get(), 4);
    // Two reads without loaded values leave a single error, and both still return the caller's
    // default.
    EXPECT_THAT(TakeErrors(), ElementsAre("Config not loaded yet."));
}

TEST_F(RemoteConfigTest, TheLoaderGivesUpOnTheBackEndAfterTenSeconds) {
    // The binding has to be in place before the loader runs, or it would find the usual back end.
    RootContainer().Bind<NeverReadyBackend>().As<IBackendApplication>();
    const double start = Time::SinceStartup();

    EXPECT_EQ(Await(New<BackendRemoteConfigLoader>()->LoadAsync()), "");

    // The wait is measured on the game's own clock, and giving up ends in an empty string instead
    // of an exception.
    EXPECT_NEAR(Time::SinceStartup() - start, 10, 0.1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("IsReady is False")));
}

TEST_F(RemoteConfigTest, TheUrlLoaderGivesTheAnswerOrNothing) {
    const auto server = Resolve<LocalServer>();
    server->AddRoute(HttpMethod::Get, "/values",
                     [](const ServerRequest&) { return HttpResponse{.Status = 200, .Body = "A,1"}; });

    EXPECT_EQ(Await(New<URLRemoteConfigLoader>(server->Url("/values"))->LoadAsync()), "A,1");
    EXPECT_EQ(Await(New<URLRemoteConfigLoader>(server->Url("/missing"))->LoadAsync()), "");
    // Only the unrouted path logs an error; the successful load adds none.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[LoadS3RemoteConfigTask] ")));
}

TEST_F(RemoteConfigTest, CsvValuesAreReadLenientlyUpToARepeatedKey) {
    const auto csv = New<CsvRemoteConfigProvider>();
    // B has no value and is skipped, and the quotes let C.D contain a comma. The second A stops
    // the reading, so the first value of A stands and G is never stored.
    csv->LoadData("A, 1\nB\nC.D,\"(1,250)\"\nE,2.5\nF, TRUE\nA,9\nG,1");

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[CsvRemoteConfigProvider] ")));
    EXPECT_EQ(csv->DumpData(), "A =  1\nC.D = (1,250)\nE = 2.5\nF =  TRUE\n");
    EXPECT_EQ(csv->GetInt("A", 0), 1);
    // Parentheses mark a negative amount as in bookkeeping, and the thousands comma is dropped:
    // (1,250) becomes -1250.
    EXPECT_EQ(csv->GetInt("C.D", 0), -1250);
    // A fraction is not truncated to an int, so 2.5 gives the default 7.
    EXPECT_EQ(csv->GetInt("E", 7), 7);
    EXPECT_EQ(csv->GetFloat("E", 0), 2.5f);
    EXPECT_TRUE(csv->GetBool("F", false));
    EXPECT_TRUE(csv->GetBool("A", true));
}

} // namespace
} // namespace TansyBrook
