/*
 * Packs three small bundles into a temporary content folder and follows them through download,
 * cache, damage, replacement and the windows that ask the player. Start writes the preload
 * definitions and the list of download faults, then restarts the services so that both take
 * effect; LoadRequired then fetches what the definitions demand. The cache lives in the Bundles
 * folder of the data folder and survives a restart, which the tests on old copies rely on. The
 * last test plays the same through the launch screen.
 */
#include "engine/assets/assets.h"
#include "engine/assets/content_bundles.h"
#include "engine/assets/text_asset.h"
#include "notices/bundles_loading_request_controller.h"
#include "notices/downloading_failed_message_window.h"
#include "runtime/text/text.h"
#include "services/stability/stability_cheats.h"
#include "support/definitions.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"
#include "support/windows_test.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Makes the bundles Autumn, Spring and Winter, of 2 KB each, in a content folder.
void PackSeasons(const fs::path& content, char filling = 'a') {
    const TempFolder source;
    for (const std::string season : {"Autumn", "Spring", "Winter"}) {
        source.Write(fmt::format("{0}/Templates/{0}/Card.json", season), R"({"name":"Card"} )");
        // The card's text is 16 bytes with its trailing space, and 16 + 2032 = 2048, which gives
        // the round 2 KB the sizes below count on.
        source.Write(fmt::format("{0}/Notes/{0}.txt", season), std::string(2032, filling));
    }
    BundleCatalogue::Pack(source.Path(), content);
}

class ContentBundlesTest : public WindowsTest {
protected:
    ContentBundlesTest() {
        Options.ContentOverlays.insert(Options.ContentOverlays.begin(), Content.Path());
        PackSeasons(Content.Path());
    }

    void Start(std::string entries, std::string_view faults = "[]") {
        // NEVER in the entries is short for a restriction to iOS, which keeps a bundle out of that
        // kind of preload here. The definitions and the faults must be in place before Restart.
        Content.Write("Defs/PreloadedBundles.json",
                      R"({"PreloadedBundles": )" + Replace(entries, "NEVER", R"([{"$Type": "IOSRestrictionDef"}])") +
                          "}");
        Options.Config.Set("BundleFaults", Json::Parse(faults));
        Restart();
        LoadDefinitions();
    }
    // Waits for the loading to end but does not check that it succeeded, so the failure tests can
    // use it too.
    Ref<BundlesLoader::LoadingProcess> LoadRequired() {
        const auto process = Resolve<BundlesLoader>()->LoadRequired(true);
        Await(process->Load());
        return process;
    }
    std::vector<std::string> Cached() const { return ContentStore({Options.DataFolder / "Bundles"}).List(""); }
    static std::string Note(const std::string& season) {
        return Assets::Current().Load<TextAsset>("Notes/" + season)->Text();
    }
    template <class T>
    Ref<T> Shown() {
        // Runs the game until a window of this type exists, then half a second more before the
        // test touches it.
        RunUntil([] { return static_cast<bool>(Resolve<WindowManager>()->GetWindow<T>()); });
        RunSeconds(0.5);
        return Resolve<WindowManager>()->GetWindow<T>();
    }

    TempFolder Content;
};

TEST_F(ContentBundlesTest, FetchesWhatIsRequiredThenWhatIsWantedAndLoadsTheirFiles) {
    // The first two entries name the same bundle, once by a file in it and once by its own name,
    // and Kit/Dialog adds no download, so 2 KB are required in all. Spring is barred from the
    // required load but not from the later one, and Winter waits until something asks for it.
    Start(R"([{"Id": "Notes/Autumn", "Uncompressed": true}, {"Id": "Autumn"}, {"Id": "Kit/Dialog"},
              {"Id": "Spring", "HardPreloadRestriction": NEVER, "SoftPreloadRestriction": [{"$Type": "AndroidRestrictionDef"}]},
              {"Id": "Winter", "HardPreloadRestriction": NEVER}])");
    EXPECT_THROW(Note("Autumn"), AssetError);
    const auto process = LoadRequired();
    EXPECT_EQ(process->LoadingStatus(), OperationStatus::Succeeded);
    EXPECT_EQ(process->ProgressCaption(), "2.0 KB/2.0 KB");
    EXPECT_EQ(Note("Autumn"), std::string(2032, 'a'));
    EXPECT_EQ(Assets::Current().Instantiate("Autumn/Card")->Name(), "Card");
    RunSeconds(1);
    // After a second Spring has come by itself. Autumn was marked Uncompressed and is kept as a
    // plain bundle, while Spring is kept as gz.
    EXPECT_THAT(Cached(), ElementsAre(testing::EndsWith(".bundle"), testing::MatchesRegex("Spring/.*gz")));

    const auto late = Assets::Current().LoadAsync<TextAsset>("Notes/Winter");
    EXPECT_EQ(late.GetDownloadStatus().DownloadedBytes, 0);
    EXPECT_TRUE(Await(late.GetTask()));
}

TEST_F(ContentBundlesTest, ASpoiltDownloadStopsTheRestAndIsNotKept) {
    // Faults are used up one per download. Autumn takes None, then Spring meets Fail, Cut and
    // Corrupt on three tries. Winter is not tried after a failure, or it would use up a fault and
    // the reasons below would not match.
    Start(R"([{"Id": "Autumn"}, {"Id": "Spring"}, {"Id": "Winter"}])", R"(["None", "Fail", "Cut", "Corrupt"])");
    for (const char* reason : {"503", "1024 bytes instead of 2048", "hash"}) {
        EXPECT_EQ(LoadRequired()->LoadingStatus(), OperationStatus::Failed);
        RunFrames(2);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Downloading error: "), HasSubstr(reason))));
        EXPECT_THAT(Cached(), ElementsAre(HasSubstr("Autumn")));
    }
    // With the faults used up, Spring and Winter are fetched, 2048 bytes each; Autumn is cached
    // already and does not count.
    EXPECT_EQ(LoadRequired()->ResourcesSize(), 4096);
    EXPECT_EQ(Cached().size(), 3u);
}

TEST_F(ContentBundlesTest, ADamagedOrOutdatedCopyIsReplacedOnlyByASoundOne) {
    const std::string autumn = R"([{"Id": "Autumn"}])";
    Start(autumn);
    LoadRequired();
    const std::vector<std::string> first = Cached();
    // Spoils the cached file under its own name, so the next start has to notice the contents and
    // not just that the file exists.
    WriteFileAtomically(Options.DataFolder / "Bundles" / first.at(0), "rot");
    Start(autumn);
    LoadRequired();
    EXPECT_EQ(Note("Autumn")[0], 'a');

    // New contents give the bundle a new cached file name. The cut download must leave the old
    // file in place, and the next full one leaves the new file alone in the cache.
    PackSeasons(Content.Path(), 'b');
    Start(autumn, R"(["Cut"])");
    LoadRequired();
    TakeErrors();
    EXPECT_EQ(Cached(), first);
    LoadRequired();
    EXPECT_THAT(Cached(), ElementsAre(testing::Ne(first[0])));
    EXPECT_EQ(Note("Autumn")[0], 'b');
}

TEST_F(ContentBundlesTest, TheTestersClearingEmptiesTheCacheAndTheNextNeedFetchesAgain) {
    const std::string autumn = R"([{"Id": "Autumn"}])";
    Start(autumn);
    LoadRequired();
    ASSERT_THAT(Cached(), ElementsAre(HasSubstr("Autumn")));
    RootContainer().Create<ClearCacheCheat>()->Execute();
    EXPECT_THAT(Cached(), testing::IsEmpty());
    Start(autumn);
    // The full 2048 bytes are counted again, which shows that nothing of the cleared copy was
    // reused.
    EXPECT_EQ(LoadRequired()->ResourcesSize(), 2048);
    EXPECT_EQ(Note("Autumn"), std::string(2032, 'a'));
}

TEST_F(ContentBundlesTest, TheCatalogueCannotLeadOutsideTheCache) {
    const std::string sound = ReadFile(Content / BundleCatalogue::FileKey);
    const std::string hash = BundleCatalogue::Parse(sound)[0].Hash;
    // Each pair spoils one part of a sound catalogue: the bundle's name, its hash, a file key with
    // a relative or an absolute path, and a size. The spoilt hash keeps its length, so a check of
    // length alone would not catch it.
    const std::pair<std::string, std::string> changes[] = {{"\"Autumn\"", "\"../Autumn\""},
                                                           {hash, "../" + hash.substr(3)},
                                                           {"Notes/Autumn", "../Autumn"},
                                                           {"Notes/Autumn", "/etc/Autumn"},
                                                           {"2032", "-1"}};
    for (const auto& [from, to] : changes)
        EXPECT_ANY_THROW(BundleCatalogue::Parse(Replace(sound, from, to))) << to;
}

TEST_F(ContentBundlesTest, APointOfTheGameAsksBeforeItDownloads) {
    using enum BundlesLoadingRequestResult;
    Start(
        R"([{"Id": "Winter", "HardPreloadRestriction": NEVER, "InterruptCondition": {"InterruptionPointId": "Quest"}}])",
        R"(["Fail", "Cut"])");
    const auto request = [](std::vector<std::string> points) {
        return Resolve<BundlesLoadingRequestController>()->PerformInterruptionLoadRequest(points);
    };
    EXPECT_EQ(request({"Shop"}).Result(), NotNeeded);

    // The point is defined as Quest, so this also shows that case does not matter. Cancelling
    // downloads nothing and leaves both faults for the requests below.
    auto result = request({"quest"});
    EXPECT_THAT(Shown<DialogWindow>()->MessageText, HasSubstr("2 KB"));
    Shot("bundles-ask");
    Shown<DialogWindow>()->OnCloseButtonClick();
    EXPECT_EQ(Await(result), Cancelled);
    RunSeconds(1);

    result = request({"Quest"});
    // This download meets Fail; closing the failure window gives up and ends the request as
    // Failed.
    Shown<DialogWindow>()->OnConfirmButtonClick();
    Shown<DownloadingFailedMessageWindow>()->OnCloseButtonClick();
    EXPECT_EQ(Await(result), Failed);
    RunSeconds(1);

    result = request({"Quest"});
    Shown<DialogWindow>()->OnConfirmButtonClick();
    // This one meets Cut. Tapping the label instead of closing leads back to the question, and the
    // second consent finds no fault left.
    Pointer::Tap(Shown<DownloadingFailedMessageWindow>()->Node()->Find("Label"));
    Shown<DialogWindow>()->OnConfirmButtonClick();
    EXPECT_EQ(Await(result), Succeeded);
    EXPECT_EQ(request({"Quest"}).Result(), NotNeeded);
    EXPECT_EQ(TakeErrors().size(), 2u);

    result = request({});
    // Destroying the window without an answer must still complete the request, or the await would
    // hang.
    Shown<MessageWindow>()->Destroy();
    EXPECT_EQ(Await(result), Failed);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pointIds must not be null or empty")));
}

TEST(RequiredBundles, HoldTheLaunchUntilARetryBringsThemAndAreNotFetchedAgain) {
    const TempFolder data;
    const TempFolder content;
    PackSeasons(content.Path());
    content.Write("Defs/PreloadedBundles.json", R"({"PreloadedBundles": [{"Id": "Autumn"}, {"Id": "Winter"}]})");
    // Both plays share the data folder, so the second starts with the cache the first one filled.
    const auto play = [&](std::string_view faults, const std::string& lines) {
        GameOptions options{.DataFolder = data.Path(), .ContentOverlays = {content.Path()}};
        options.Config.Set("BundleFaults", Json::Parse(faults));
        PlayScript(lines, options);
    };

    // Autumn arrives, Winter fails with 503, and the first retry is cut at 1024 bytes, so the
    // caption stands at 2.0 of 4.0 KB until the second retry. Escape must not dismiss the failure
    // window, as the launch cannot go on without the bundles.
    play(R"(["None", "Fail", "Cut"])", R"drive(
        expect error "Downloading error: The server answered 503"
        expect error "Downloading error: The bundle 'Winter' has 1024 bytes"
        until LaunchScreen/Caption ~ "0B/4.0 KB"
        until LaunchScreen/Caption ~ "2.0 KB/4.0 KB Fetching"
        until "Try again"
        key Escape
        wait 2
        expect not CustomWindow/Close
        tap "Try again"
        until log "instead of 2048"
        wait 1
        tap "Try again"
        until AskGdprWindow/Accept
        tap AskGdprWindow/Accept
        until LaunchScreen/Start
        expect file Analytics/events.jsonl ~ "duration"
    )drive");
    // The waiting fault would spoil a download if there were one. Reaching the start button with 0
    // bytes to load shows that nothing was fetched.
    play(R"(["Fail"])", R"drive(
        until log "ResourcesSize: 0 bytes"
        until LaunchScreen/Start
    )drive");
}

} // namespace
} // namespace TansyBrook
