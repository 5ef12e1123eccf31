/*
 * Turns clicks into tab selection and keeps the counts on the tabs current. Setup subscribes a
 * counting tab to the data behind it; a change there calls UpdateNotifications, which recounts
 * from scratch. Subscribing counts nothing by itself, so the first number needs a call to
 * UpdateNotifications. Dispose walks the same sources to unsubscribe.
 */
#include "library/tab_items.h"

#include "catalogue/collections/levels_collection_data.h"
#include "core/time/time_provider.h"
#include "library/feed_filter.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(LevelsFeedWindowTabType, LevelsFeed, CollectionsFeed, StoriesFeed, LevelsInProgressFeed);

DESCRIBE(LevelsFeedWindowBaseTabItem, SelectableItemContext) {
    COMPUTED("Name", self.TabType);
    PROPERTY(IsEnabledProperty);
    PROPERTY(NotificationsCountProperty);
}

DESCRIBE(DefaultCollectionSetTabItem, LevelsFeedWindowBaseTabItem) {}
DESCRIBE(LevelsInProgressTabItem, DefaultCollectionSetTabItem) {}
DESCRIBE(LevelsCollectionTabItem, LevelsFeedWindowBaseTabItem) {}

void LevelsFeedWindowBaseTabItem::OnClick() {
    if (IsEnabledProperty->GetValue())
        _tabs->SelectItem(_tabs->IndexOf(this));
}

void DefaultCollectionSetTabItem::Setup() {
    _collections->GetDefaultCollection()->CurrentLevels->OnAfterCollectionChange.Subscribe(
        this, &DefaultCollectionSetTabItem::UpdateNotifications);
}

void DefaultCollectionSetTabItem::Dispose() {
    _collections->GetDefaultCollection()->CurrentLevels->OnAfterCollectionChange.UnsubscribeAll(this);
}

void DefaultCollectionSetTabItem::UpdateNotifications() {
    if (!_showCount)
        return;
    // The time is read once, so that one count judges the pictures against the same moment.
    const auto isNew = [now = _time->GetUtcTime()](const Ref<LevelData>& level) { return level->IsMarkedNew(now); };
    NotificationsCountProperty->SetValue(
        std::ranges::count_if(_collections->GetDefaultCollection()->CurrentLevels->Items(), isNew));
}

void LevelsInProgressTabItem::Setup() {
    // This override replaces the base's Setup, so without the call the count would not follow the
    // album.
    DefaultCollectionSetTabItem::Setup();
    IsEnabledProperty->SetValue(_collections->GetDefaultCollection()->CollectionSize() > 0);
}

void LevelsCollectionTabItem::Setup() {
    for (const Ref<LevelsCollectionSetData>& album : *_collections->Collections)
        album->IsViewedProperty->OnChange.Subscribe(this, &LevelsCollectionTabItem::UpdateNotifications);
}

void LevelsCollectionTabItem::Dispose() {
    for (const Ref<LevelsCollectionSetData>& album : *_collections->Collections)
        album->IsViewedProperty->OnChange.UnsubscribeAll(this);
}

void LevelsCollectionTabItem::UpdateNotifications() {
    NotificationsCountProperty->SetValue(
        std::ranges::count_if(_collections->Collections->Items(), [](const auto& album) {
            // An album that the filter leaves out adds nothing: of five albums, with two not
            // listed and one of the others viewed, 2 are counted.
            return LevelsCollectionSetsFilter::IsListed(*album) && !album->IsViewed();
        }));
}

} // namespace TansyBrook
