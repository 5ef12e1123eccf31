#pragma once

#include "library/levels_feed_window_page.h"
#include "library/tab_items.h"
#include "runtime/types/container.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class EventsData;
class GameplayEnergyController;

/// The picture library: a row of tabs, each with a page that is made when the tab is first selected (docs/library.md).
class LevelsFeedWindow final : public Window {
public:
    LevelsFeedWindow();

    /// Throws when the window has no such tab.
    void SelectTab(LevelsFeedWindowTabType type);
    /// None when no such page has been made yet.
    template <class T>
    Ref<T> GetPage() const {
        return Pages->Find([](const Ref<LevelsFeedWindowPage>& page) { return page.Is<T>(); }).template As<T>();
    }
    /// Brings up a page, which need not have a tab; the arguments are for its constructor, if it has to be made.
    template <class T, class... Args>
    Ref<T> ShowOrInstantiatePage(Args&&... args) {
        Ref<T> page = GetPage<T>();
        if (!page) {
            page = _container->Create<T>(std::forward<Args>(args)...);
            Pages->Add(page);
        }
        ProcessPageActivation(page);
        return page;
    }

    /// Returns to the page before this one, if there was one.
    void OnBackButtonClick();
    void OnCloseButtonClick() { Destroy(); }

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    void Dispose() override;

    const Ref<Collection<LevelsFeedWindowBaseTabItem>> Tabs = New<Collection<LevelsFeedWindowBaseTabItem>>();
    /// Every page made so far.
    const Ref<Collection<LevelsFeedWindowPage>> Pages = New<Collection<LevelsFeedWindowPage>>();
    const Ref<Property<bool>> IsTabPageShownProperty = New<Property<bool>>();
    /// The text key of the title.
    const Ref<Property<std::string>> PageNameProperty = New<Property<std::string>>();
    /// For a roll, as of the window's creation.
    const Ref<Property<bool>> HasEnoughGameplayEnergyProperty = New<Property<bool>>();

private:
    Task<> OnCreateAsync() override;
    void OnActiveChanged(bool isActive) override;

    Ref<LevelsFeedWindowPage> CreatePage(LevelsFeedWindowTabType type);
    void HandleTabSelection();
    void ProcessPageActivation(const Ref<LevelsFeedWindowPage>& page);
    void ActivatePage(const Ref<LevelsFeedWindowPage>& page);
    Task<> ShowSelectedPage();
    void UpdateNotifications();

    Inject<Container> _container;
    LazyInject<GameplayEnergyController> _gameplayEnergy;
    Inject<EventsData> _events;
    /// Lags behind the selected page while it is leaving.
    Weak<LevelsFeedWindowPage> _shownPage;
    Weak<LevelsFeedWindowPage> _lastPage;
    bool _isPageLeaving = false;
};

void InstallLibrary(Container& container);

} // namespace TansyBrook
