/*
 * Checks how the Mall window lists its stores and how it opens, stacks and disposes their pages,
 * mostly with a made-up list of stores and pages that record what they are told. The fixture
 * writes the definitions and templates, restarts the game to have them read, and then binds its
 * own page factory. A path or a click opens a store's page, a page opened over another sends the
 * earlier one to the history, and back takes it out again. The player's gold decides whether the
 * decor store is listed, which is how the tests change the list.
 */
#include <gmock/gmock.h>

#include "defs/mall/mall_def.h"
#include "liveops/mall/mall_pages.h"
#include "liveops/mall/mall_store_page_factory.h"
#include "liveops/mall/mall_widget.h"
#include "liveops/mall/mall_window.h"
#include "main_screen/entry_points.h"
#include "runtime/types/describe.h"
#include "support/main_screen_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
/// The text keys of the window's title and info.
using TitleInfo = std::pair<std::string, std::string>;

/// A store's page that remembers the paths it was handed.
class RecordingStorePage final : public MallStoreWindowPage {
public:
    using MallStoreWindowPage::MallStoreWindowPage;

    // Keeps each path in order of arrival, so a test sees both what was handed over and how often.
    // A click on the list hands over an empty path.
    void Navigate(const std::string& navigationPath) override { Paths.push_back(navigationPath); }
    // Holds changes, not the state at opening: a page opened in a window that is already active
    // has an empty list until the window is hidden.
    void OnWindowActiveChanged(bool isActive) override { ActiveChanges.push_back(isActive); }

    std::vector<std::string> Paths;
    std::vector<bool> ActiveChanges;
};

/// A page opened from another, such as a picture set's offer.
class NestedPage final : public MallWindowBasePage {
public:
    using MallWindowBasePage::MallWindowBasePage;

    std::string PrefabPath() const override { return "Test/MallPage"; }
    // Differs from the title of every store in the list, so it would show at once if a nested
    // page's name replaced the title below it.
    std::string Name() const override { return "ui.mall.store.wardrobe"; }
    std::string Info() const override { return "ui.mall.store.wardrobe.hint"; }
    bool IsNestedPage() const override { return true; }
};

/// The real decision table, with pages of the test's own for the pictures and the decor.
class RecordingPageFactory final : public MallStorePageFactory {
protected:
    Ref<MallStoreWindowPage> CreatePicturesPage(const Ref<PicturesStoreDef>& store,
                                                const Ref<MallWindow>& window) override {
        return _container->Create<RecordingStorePage>(store, window);
    }
    Ref<MallStoreWindowPage> CreateDecorPage(const Ref<DecorStoreDef>& store, const Ref<MallWindow>& window) override {
        return _container->Create<RecordingStorePage>(store, window);
    }
};

DESCRIBE(RecordingStorePage, MallStoreWindowPage) {}
DESCRIBE(NestedPage, MallWindowBasePage) {}
DESCRIBE(RecordingPageFactory, MallStorePageFactory) {}

/// Pictures and decor with pages, a placeholder with no path, and a store listed only while the player has less than
/// 1000 gold. Shipped texts stand in for their names.
constexpr char Stores[] = R"({"Stores": [
    {"$Type": "PicturesStoreDef", "Name": "ui.mall.store.pictures", "Info": "ui.mall.store.pictures.info",
     "ItemPrefab": "Test/MallStore", "PagePrefab": "Test/MallPage", "NavigationPath": "PicturesStore/"},
    {"$Type": "ComingSoonStoreDef", "Name": "ui.mall.store.noads", "ItemPrefab": "Test/MallStore"},
    {"$Type": "DecorStoreDef", "Name": "ui.mall.store.decor", "Info": "ui.mall.store.decor.info",
     "ItemPrefab": "Test/MallStore", "PagePrefab": "Test/MallPage", "NavigationPath": "DecorStore/",
     "Restriction": [{"$Type": "ResourceLessThanRestrictionDef", "ResourceType": "Gold", "Amount": 1000}]}
]})";

class MallWindowTest : public MainScreenTest {
protected:
    MallWindowTest() {
        // The order counts. Definitions and templates must be written before the restart that
        // reads them, while the factory is bound afterwards, on the root container of the
        // restarted game.
        WriteContent("Defs/Mall.json", Stores);
        WriteContent("Templates/Test/MallStore.json", R"({ "size": [600, 120] })");
        WriteContent("Templates/Test/MallPage.json", R"({ "anchor": "fill" })");
        Restart();
        RootContainer().Bind<RecordingPageFactory>().As<MallStorePageFactory>().Transient();
    }

    Ref<MallWindow> OpenMall() {
        const auto window = Resolve<IWindowsService>()->GetScreen<MallWindow>();
        Await(window->CreateAndActivateAsync());
        return window;
    }
    static std::vector<std::string> StoreNames(const Ref<MallWindow>& window) {
        std::vector<std::string> names;
        // Follows the order of the list, so comparisons check the stores' order along with their
        // presence.
        for (const Ref<MallStoreItem>& item : *window->Stores)
            names.push_back(item->Name());
        return names;
    }
    static Ref<RecordingStorePage> Page(const Ref<MallWindow>& window) {
        return window->CurrentPage().As<RecordingStorePage>();
    }
    static void Click(const Ref<MallWindow>& window, const std::string& store) {
        // The item found is used at once, so the store must be listed when this is called; the
        // decor store needs less than 1000 gold for that.
        window->Stores->Find([&store](const Ref<MallStoreItem>& item) { return item->Name() == store; })->OnClick();
    }
    static TitleInfo Keys(const Ref<MallWindow>& window) {
        return {window->PageNameProperty->GetValue(), window->PageInfoProperty->GetValue()};
    }
    /// The decor store is listed below 1000 gold.
    static void RestrictDecor(bool restricted) { Gold()->SetAmount(restricted ? 1000 : 0); }
};

TEST_F(MallWindowTest, ANavigationPathOpensTheFirstListedStoreThatBeginsItAndHandsOverTheWholePath) {
    struct Case {
        std::string Path;
        bool IsDecorRestricted;
        std::string Store; // empty: the store list stays
    };
    for (const Case& c : {
             Case{"PicturesStore/Collections", false, "ui.mall.store.pictures"},
             Case{"PicturesStore/", false, "ui.mall.store.pictures"},
             Case{"DecorStore/", false, "ui.mall.store.decor"},
             // Only the store's path may be the shorter.
             Case{"PicturesStore", false, ""},
             Case{"Elsewhere/PicturesStore/", false, ""},
             Case{"", false, ""},
             // A store left out of the list is out of reach.
             Case{"DecorStore/", true, ""},
         }) {
        // Set before the window opens, because the list is made then. The amounts sit on either
        // side of the limit: 0 is less than 1000 and passes, while 1000 is not and fails.
        RestrictDecor(c.IsDecorRestricted);
        const auto window = OpenMall();
        // A store matches when its own path is the beginning of the requested one:
        // "PicturesStore/" begins "PicturesStore/Collections" but not "PicturesStore", which lacks
        // the slash. The placeholder's empty path begins any text, so the window must pass it
        // over, or "Elsewhere/PicturesStore/" would match it.
        window->Navigate(c.Path);
        if (c.Store.empty()) {
            EXPECT_FALSE(window->CurrentPage()) << c.Path;
            EXPECT_FALSE(window->IsPageShownProperty->GetValue()) << c.Path;
            EXPECT_EQ(Keys(window), TitleInfo("ui.mall.title", "ui.mall.info")) << c.Path;
        } else {
            ASSERT_TRUE(Page(window)) << c.Path;
            EXPECT_EQ(Page(window)->Def->Name, c.Store);
            // The page gets the path in full, with the store's own part still in front, and gets
            // it once.
            EXPECT_THAT(Page(window)->Paths, ElementsAre(c.Path));
            EXPECT_TRUE(window->IsPageShownProperty->GetValue());
            EXPECT_EQ(Keys(window), TitleInfo(c.Store, c.Store + ".info"));
        }
        // Each case needs a window of its own, since the list is not filled again while a window
        // lives.
        Await(window->DestroyAsync());
    }
}

TEST_F(MallWindowTest, BackReturnsThroughThePagesOpenedBeforeAndDisposesThoseItLeaves) {
    const auto window = OpenMall();
    Click(window, "ui.mall.store.pictures");
    const Ref<RecordingStorePage> pictures = Page(window);
    ASSERT_TRUE(pictures);
    EXPECT_THAT(pictures->Paths, ElementsAre(""));
    // The page's binding makes its template.
    Await(pictures->WaitForCreation());
    EXPECT_TRUE(pictures->SceneObject());

    // A nested page keeps the title below it and shows its own info.
    const auto nested = RootContainer().Create<NestedPage>(window);
    // Opened over the pictures page, which moves to the history; the history holds the pages below
    // the current one and not the current one itself.
    window->OpenPage(nested, {}, true);
    EXPECT_EQ(Keys(window), TitleInfo("ui.mall.store.pictures", "ui.mall.store.wardrobe.hint"));
    EXPECT_THAT(window->PagesHistory(), ElementsAre(pictures));

    // The page's own back button acts on the window. The page being left is disposed, while the
    // one returned to must still be alive, as it is shown again.
    nested->OnBackButtonClick();
    EXPECT_EQ(window->CurrentPage(), pictures);
    EXPECT_TRUE(nested->IsDisposed());
    EXPECT_FALSE(pictures->IsDisposed());
    EXPECT_EQ(Keys(window), TitleInfo("ui.mall.store.pictures", "ui.mall.store.pictures.info"));
    EXPECT_THAT(window->PagesHistory(), IsEmpty());

    // With the history empty, back leaves the last page for the store list, and the title and info
    // return to the Mall's own.
    window->OnBackButtonClick();
    EXPECT_FALSE(window->CurrentPage());
    EXPECT_TRUE(pictures->IsDisposed());
    EXPECT_EQ(Keys(window), TitleInfo("ui.mall.title", "ui.mall.info"));

    // Back from the list stays there.
    window->OnBackButtonClick();
    EXPECT_FALSE(window->IsPageShownProperty->GetValue());

    // Opened over no page, a nested page keeps the Mall's own title.
    const auto alone = RootContainer().Create<NestedPage>(window);
    window->OpenPage(alone, {}, true);
    EXPECT_EQ(Keys(window), TitleInfo("ui.mall.title", "ui.mall.store.wardrobe.hint"));
    Await(window->DestroyAsync());
    EXPECT_TRUE(alone->IsDisposed());
    // A page that is gone is not waited for.
    const auto never = RootContainer().Create<NestedPage>(window);
    // This page is created but not handed to the window, so nothing makes its template and the
    // wait stays open. Disposing it is what ends the task; awaiting it any earlier would not
    // return.
    const Task<> creation = never->WaitForCreation();
    RunFrames(2);
    EXPECT_FALSE(creation.IsCompleted());
    never->Dispose();
    Await(creation);
}

TEST_F(MallWindowTest, AStoreWithoutAPageEmptiesTheHistoryAndTheWindowDisposesEveryPageItHolds) {
    const auto window = OpenMall();
    Click(window, "ui.mall.store.pictures");
    const Ref<RecordingStorePage> pictures = Page(window);
    Click(window, "ui.mall.store.decor");
    const Ref<RecordingStorePage> decor = Page(window);
    // The decor page is current and so not in the history, although both pages are alive.
    EXPECT_THAT(window->PagesHistory(), ElementsAre(pictures));

    // A placeholder store opens nothing, and nothing is left to go back to.
    window->OpenStorePage(window->Stores->At(1)->Def, {});
    EXPECT_FALSE(window->CurrentPage());
    EXPECT_THAT(window->PagesHistory(), IsEmpty());
    EXPECT_TRUE(pictures->IsDisposed());
    EXPECT_TRUE(decor->IsDisposed());

    Click(window, "ui.mall.store.pictures");
    const Ref<RecordingStorePage> again = Page(window);
    // Opening a store again makes a new page; the disposed one is not reused.
    EXPECT_NE(again, pictures);
    Click(window, "ui.mall.store.decor");
    const Ref<RecordingStorePage> decorAgain = Page(window);
    // At this point one page is in the history and the other is current, so the window has to
    // dispose of both kinds when it is destroyed.
    Await(window->DestroyAsync());
    RunFrames();
    EXPECT_TRUE(again->IsDisposed());
    EXPECT_TRUE(decorAgain->IsDisposed());
    EXPECT_THAT(window->PagesHistory(), IsEmpty());
}

TEST_F(MallWindowTest, AStoreWhoseRestrictionFailsLeavesTheListWhenTheWindowNextShowsOrHides) {
    RestrictDecor(true);
    EXPECT_THAT(StoreNames(OpenMall()), ElementsAre("ui.mall.store.pictures", "ui.mall.store.noads"));
    // The window was opened inside the expectation above and not kept, so it is fetched from the
    // window manager. It has to go before the list can be built anew.
    Await(Resolve<WindowManager>()->GetWindow<MallWindow>()->DestroyAsync());
    RestrictDecor(false);

    const auto window = OpenMall();
    EXPECT_THAT(StoreNames(window),
                ElementsAre("ui.mall.store.pictures", "ui.mall.store.noads", "ui.mall.store.decor"));
    Click(window, "ui.mall.store.decor");
    const Ref<RecordingStorePage> decor = Page(window);
    RestrictDecor(true);
    // Gold alone does not touch the list of an open window, so a store cannot vanish under the
    // player's finger. The restriction is looked at again when the window is shown or hidden.
    EXPECT_THAT(StoreNames(window),
                ElementsAre("ui.mall.store.pictures", "ui.mall.store.noads", "ui.mall.store.decor"));

    Await(window->SetActiveAsync(false));
    EXPECT_THAT(StoreNames(window), ElementsAre("ui.mall.store.pictures", "ui.mall.store.noads"));
    // Its open page stays, and hears of the change.
    EXPECT_EQ(window->CurrentPage(), decor);
    EXPECT_THAT(decor->ActiveChanges, ElementsAre(false));
    // Stores are never added back.
    RestrictDecor(false);
    // Showing the window checks the stores still listed. The decor store passes its restriction
    // again by now, but it was removed and so is not asked.
    Await(window->SetActiveAsync(true));
    EXPECT_THAT(StoreNames(window), ElementsAre("ui.mall.store.pictures", "ui.mall.store.noads"));
    Await(window->DestroyAsync());
}

TEST_F(MallWindowTest, TheMainScreenButtonIgnoresAPressWhileTheMallIsBeingMade) {
    const auto widget = Main()->MallWidgetVariableContext->Value().As<MallWidget>();
    ASSERT_TRUE(widget);
    const Task<> first = widget->OnClick();
    // No frame runs between the two presses, so the first is still making the window. The second
    // must return a finished task instead of starting another window or waiting for the first.
    const Task<> second = widget->OnClick();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(widget->IsBusy());
    Await(first);
    // The busy mark has to be lifted at the end, or the button would ignore presses from then on.
    EXPECT_FALSE(widget->IsBusy());
    const auto window = Resolve<WindowManager>()->GetWindow<MallWindow>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsActive());
    Await(window->DestroyAsync());
}

TEST_F(MallWindowTest, TheLibraryOpensTheMallAtAPlace) {
    Await(Resolve<IMallWindows>()->Show(IMallWindows::CollectionsPath));
    const auto window = Resolve<WindowManager>()->GetWindow<MallWindow>();
    ASSERT_TRUE(Page(window));
    // The constant reaches the page unchanged, which ties the library's path to the prefix rule
    // tested above.
    EXPECT_THAT(Page(window)->Paths, ElementsAre("PicturesStore/Collections"));
    Await(window->DestroyAsync());
}

using ShippedMallTest = MainScreenTest;

// Built on the plain main-screen fixture, so neither the store list nor the page factory above
// applies and the definitions are the shipped ones.
TEST_F(ShippedMallTest, LeadsTheLibrarysPathsToThePicturesStore) {
    const Ref<MallWindow> window = Resolve<IWindowsService>()->GetScreen<MallWindow>();
    Await(window->CreateAndActivateAsync());
    for (const std::string path : {IMallWindows::PicturesStorePath, IMallWindows::CollectionsPath}) {
        // Applies the window's matching rule to the list itself, so no page has to be opened.
        // Taking the first match matters: another store placed earlier with a fitting path would
        // win over the pictures store.
        const Ref<MallStoreItem> first = window->Stores->Find([&path](const Ref<MallStoreItem>& item) {
            return !item->Def->NavigationPath.empty() && path.starts_with(item->Def->NavigationPath);
        });
        ASSERT_TRUE(first) << path;
        EXPECT_TRUE(first->Def.Is<PicturesStoreDef>()) << path;
    }
    Await(window->DestroyAsync());
}

} // namespace
} // namespace TansyBrook
