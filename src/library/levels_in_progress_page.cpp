/*
 * Fills one strip in Setup from the default collection, current levels first and completed ones
 * after, and marks its tiles as viewed whenever the page is left or hidden.
 */
#include "library/levels_in_progress_page.h"

#include "catalogue/collections/levels_collection_data.h"
#include "library/levels_feed_window.h"
#include "library/picture_strip.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(LevelsInProgressPage, LevelsFeedWindowPage) {
    PROPERTY(Strip);
}

LevelsInProgressPage::LevelsInProgressPage(const Ref<LevelsFeedWindow>& window)
    : LevelsFeedWindowPage("UI/LevelsFeedWindow/LevelsInProgressPage", window) {}

void LevelsInProgressPage::Setup() {
    _strip = _container->Create<PictureStrip>("LevelsInProgress/ContinueButton");
    const auto append = [this](LevelList levels, auto key) {
        // Sorts a copy, since the list is taken by value, with the highest key first. Levels with
        // equal keys keep the collection's order: progress 0.2, 0.7, 0.2 becomes 0.7 and then the
        // two 0.2 in their old order.
        std::ranges::stable_sort(levels, std::greater(), key);
        for (const Ref<LevelData>& level : levels)
            _strip->Levels->Add(_tiles->Create(level));
    };
    const Ref<LevelsCollectionSetData> album = _collections->GetDefaultCollection();
    append(album->CurrentLevels->Items(), [](const Ref<LevelData>& level) { return level->Progress; });
    append(album->CompletedLevels->Items(), [](const Ref<LevelData>& level) { return level->LastUpdateTime; });
}

void LevelsInProgressPage::Dispose() {
    _strip->Dispose();
}

void LevelsInProgressPage::SetVisible(bool visible) {
    LevelsFeedWindowPage::SetVisible(visible);
    if (!visible)
        _strip->MarkAllViewed();
}

// Runs before the closing animation; the SetVisible(false) that follows the animation marks the
// strip again.
void LevelsInProgressPage::OnBeforeDeactivation() {
    _strip->MarkAllViewed();
}

} // namespace TansyBrook
