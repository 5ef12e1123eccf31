#pragma once

#include <string>
#include <vector>

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "binding/property.h"
#include "features/loot_boxes/open_commands.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class MallData;
class MallStorePageFactory;
class MallWindowBasePage;
struct MallStoreDef;

/// The button of one store in the Mall's list.
class MallStoreItem final : public Context, public virtual IPageContext {
public:
    explicit MallStoreItem(Ref<MallStoreDef> def) : Def(std::move(def)) {}

    std::string TemplatePath() const override { return PrefabPath(); }
    std::string PrefabPath() const;
    std::string Name() const;
    void OnClick() { Clicked.Raise(this); }

    const Ref<MallStoreDef> Def;
    Event<Ref<MallStoreItem>> Clicked;
};

/// The shop: the list of its stores and, over it, at most one open page. A store opens a page here or a window of
/// its own; a page may open a nested page, and back returns through the pages opened before. Other screens open it at
/// a place with Navigate.
class MallWindow : public Window, public ILootBoxShop {
    DESCRIBED(MallWindow);

public:
    static constexpr char TemplatePath[] = "UI/MallWindow/MallWindow";
    static constexpr char DefaultTitleKey[] = "ui.mall.title";
    static constexpr char DefaultInfoKey[] = "ui.mall.info";

    MallWindow();

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    bool PreventFromAutoCloseOnSystemReturn() const override { return true; }

    /// Opens the page, or the store list when it is none. With `saveHistory` the page left is kept to come back to;
    /// a page left that the history does not hold is disposed.
    void OpenPage(const Ref<MallWindowBasePage>& page, const std::string& navigationPath, bool saveHistory);
    /// Opens the first listed store whose navigation path begins the given one, and hands that page the whole path.
    /// An empty path, or one that no store begins, changes nothing.
    void Navigate(const std::string& navigationPath);
    void OpenStorePage(const Ref<MallStoreDef>& store, const std::string& navigationPath);
    void CloseCurrentPage();

    /// Back to the page opened before, or to the store list.
    void OnBackButtonClick();
    virtual void OnCloseButtonClick() { Destroy(); }
    void Dispose() override;

    /// None while the store list shows.
    Ref<MallWindowBasePage> CurrentPage() const;
    /// The pages back returns to, the next one last.
    const std::vector<Ref<MallWindowBasePage>>& PagesHistory() const { return _pagesHistory; }

    const Ref<Collection<MallStoreItem>> Stores = New<Collection<MallStoreItem>>();
    /// Text keys of the title and the info text.
    const Ref<Property<std::string>> PageNameProperty = New<Property<std::string>>();
    const Ref<Property<std::string>> PageInfoProperty = New<Property<std::string>>();
    const Ref<Property<bool>> IsPageShownProperty = New<Property<bool>>();
    const Ref<Property<Ref<IPageContext>>> CurrentPageProperty = New<Property<Ref<IPageContext>>>();

protected:
    /// For a window that shows the Mall's pages in a template of its own.
    explicit MallWindow(std::string templatePath);

    void Setup() override;
    void OnActiveChanged(bool isActive) override;

    Inject<MallData> _mallData;
    Inject<Container> _container;

private:
    void CreateStoreItems();
    void UpdateStoreItems();
    void HandleStoreItemClick(Ref<MallStoreItem> item);
    bool IsInHistory(const Ref<MallWindowBasePage>& page) const;

    Ref<MallStorePageFactory> _storePagesFactory;
    std::vector<Ref<MallWindowBasePage>> _pagesHistory;
};

} // namespace TansyBrook
