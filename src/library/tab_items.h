#pragma once

#include "binding/collection.h"
#include "binding/selectable_item_context.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ITimeProvider;
class LevelsCollectionData;
class LevelsFeedWindowPage;

enum class LevelsFeedWindowTabType { LevelsFeed, CollectionsFeed, StoriesFeed, LevelsInProgressFeed };

/// One tab of the library, with a count of what is new behind it.
class LevelsFeedWindowBaseTabItem : public SelectableItemContext {
public:
    using TabList = Collection<LevelsFeedWindowBaseTabItem>;

    void OnClick() override;
    virtual void UpdateNotifications() = 0;

    const LevelsFeedWindowTabType TabType;
    /// None until the tab is first selected.
    Ref<LevelsFeedWindowPage> Page;
    const Ref<Property<bool>> IsEnabledProperty;
    const Ref<Property<int>> NotificationsCountProperty = New<Property<int>>();

protected:
    LevelsFeedWindowBaseTabItem(LevelsFeedWindowTabType type, const Ref<TabList>& tabs, bool isEnabled = true)
        : TabType(type), IsEnabledProperty(New<Property<bool>>(isEnabled)), _tabs(tabs) {}

private:
    Weak<TabList> _tabs;
};

/// The tab of the picture feed; it counts the pictures marked new.
class DefaultCollectionSetTabItem : public LevelsFeedWindowBaseTabItem {
public:
    DefaultCollectionSetTabItem(const Ref<TabList>& tabs, bool showCount,
                                LevelsFeedWindowTabType type = LevelsFeedWindowTabType::LevelsFeed)
        : LevelsFeedWindowBaseTabItem(type, tabs), _showCount(showCount) {}

    void UpdateNotifications() override;
    void Dispose() override;

protected:
    void Setup() override;

    Inject<LevelsCollectionData> _collections;

private:
    Inject<ITimeProvider> _time;
    bool _showCount;
};

/// The tab of the pictures in progress. It has the same count, and is off while the default album is empty.
class LevelsInProgressTabItem final : public DefaultCollectionSetTabItem {
public:
    explicit LevelsInProgressTabItem(const Ref<TabList>& tabs)
        : DefaultCollectionSetTabItem(tabs, true, LevelsFeedWindowTabType::LevelsInProgressFeed) {}

private:
    void Setup() override;
};

/// The tab of the albums; it counts those not yet opened.
class LevelsCollectionTabItem final : public LevelsFeedWindowBaseTabItem {
public:
    explicit LevelsCollectionTabItem(const Ref<TabList>& tabs)
        : LevelsFeedWindowBaseTabItem(LevelsFeedWindowTabType::CollectionsFeed, tabs) {}

    void UpdateNotifications() override;
    void Dispose() override;

private:
    void Setup() override;

    Inject<LevelsCollectionData> _collections;
};

} // namespace TansyBrook
