/*
 * Builds the rows of a story book and keeps their locks. A chapter's Setup finds its pictures
 * through StoryBookChapterLevels and makes one tile for each; SetState then decides which tiles
 * are open, and ShowUnlock animates the opening of the first. Clicks travel upwards as events,
 * from tile to chapter and from chapter to its subscribers. Dispose stops a running unlock before
 * it takes the tiles away.
 */
#include "liveops/story_books/story_book_items.h"

#include <stdexcept>

#include <fmt/format.h>

#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/level_item.h"
#include "catalogue/pictures/levels_data.h"
#include "core/logging/log.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/liveops/story_book_offer_event_def.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "monetisation/in_apps/product_metadata_utils.h"
#include "runtime/tasks/time.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(StoryBookLevelItem, Context) {
    PROPERTY(PaintingVariableContext);
    PROPERTY(LevelIndex);
    PROPERTY(IsLockedProperty);
    PROPERTY(PlayUnlockAnimationProperty);
    COMMAND(OnLevelClick);
}

DESCRIBE(StoryBookChapterItem, Context) {
    PROPERTY(IsLockedProperty);
    PROPERTY(IsUnlockAvailableProperty);
    PROPERTY(AlbumId);
    PROPERTY(IsLast);
    PROPERTY(ChapterIndex);
    PROPERTY(TargetId);
    PROPERTY(ShowNextLabel);
    PROPERTY(IsFree);
    PROPERTY(Cost);
    PROPERTY(PlayHiddenAnimationProperty);
    PROPERTY(PlayShowAnimationProperty);
    PROPERTY(PlayUnlockAnimationProperty);
    PROPERTY(IsCompleted);
    PROPERTY(Levels);
    COMMAND(OnUnlockClick);
}

const LevelList& StoryBookChapterLevels(const StoryBookOfferEventDef& def, int chapterIndex,
                                        const LevelsCollectionData& collections, const LevelsData& levels) {
    // The size is cast to int so that the comparison stays signed; for a book of 3 chapters, 0 to
    // 2 pass, while -1 and 3 throw.
    if (chapterIndex < 0 || chapterIndex >= static_cast<int>(def.Chapters.size()))
        throw std::out_of_range("The story book " + def.AnalyticsId + " has no chapter " +
                                std::to_string(chapterIndex));
    const std::string& setId = def.Chapters[chapterIndex].LevelsCollectionSetId;
    const Ref<LevelsCollectionSetData> set = collections.GetCollection(setId);
    if (!set)
        throw std::runtime_error("The story book " + def.AnalyticsId + " names the collection set " + setId +
                                 ", which does not exist");
    return levels.GetLevelsWithTag(set->Def->InitialLevelsTag);
}

StoryBookLevelItem::StoryBookLevelItem(Ref<TansyBrook::LevelData> level, int number)
    : LevelIndex(number), _level(std::move(level)) {}

Ref<LevelItem> StoryBookLevelItem::Level() const {
    return PaintingVariableContext->Value();
}

void StoryBookLevelItem::SetLevel(const Ref<LevelItem>& level) {
    PaintingVariableContext->SetValue(level);
}

void StoryBookLevelItem::Setup() {
    SetLevel(_tiles->Create(_level));
}

void StoryBookLevelItem::OnLevelClick() {
    // A finished picture is ignored even when its tile is open, so subscribers hear only of
    // pictures still to be painted.
    if (IsLocked() || _level->IsFinished())
        return;
    OnClickEvent.Raise(this);
}

void StoryBookLevelItem::Dispose() {
    if (const Ref<LevelItem> tile = Level())
        tile->Dispose();
    Context::Dispose();
}

StoryBookChapterItem::StoryBookChapterItem(Ref<StoryBookOfferEventDef> def, int index, int levelIndex,
                                           bool showCompleted)
    : _def(std::move(def)), _index(index), _levelIndex(levelIndex), _showCompleted(showCompleted) {}

std::string StoryBookChapterItem::TemplatePath() const {
    return _showCompleted ? CompletedTemplate : RunningTemplate;
}

void StoryBookChapterItem::Setup() {
    // Comes before the chapter is read, because this call checks _index and throws when it is out
    // of range; the plain indexing below relies on that.
    const LevelList& levels = StoryBookChapterLevels(*_def, _index, *_collections, *_levels);
    const StoryBookChapterDef& chapter = _def->Chapters[_index];
    AlbumId = chapter.LevelsCollectionSetId;
    ChapterIndex = _index + 1;
    TargetId = fmt::format(fmt::runtime(TargetIdFormat), ChapterIndex);
    ShowNextLabel = _index > 0;
    IsLast = _index == static_cast<int>(_def->Chapters.size()) - 1;
    IsFree = chapter.IsFree();
    // The store is asked only for a paid chapter.
    if (!IsFree)
        Cost = ProductMetadataUtils::GetCost(_inApps->GetProductMetadata(chapter.ProductId));
    IsCompleted = true;
    for (size_t j = 0; j < levels.size(); ++j) {
        // Numbers run on across chapters: with 4 pictures before this chapter, _levelIndex is 4
        // and its first tiles get 5 and 6.
        const auto tile = _container->Create<StoryBookLevelItem>(levels[j], _levelIndex + static_cast<int>(j) + 1);
        tile->OnClickEvent.Subscribe(this, &StoryBookChapterItem::OnLevelClick);
        Levels->Add(tile);
        IsCompleted = IsCompleted && levels[j]->IsFinished();
    }
}

// Walks the tiles in order, each lock depending on the picture just before it, with
// `levelsAvailable` standing in for the one before the first. In an owned chapter of three where
// only the first picture is finished and `levelsAvailable` is true, the first two tiles open and
// the third stays locked. With `levelsAvailable` false, all three are locked.
void StoryBookChapterItem::SetState(bool available, bool unlockAvailable, bool levelsAvailable) {
    IsLockedProperty->SetValue(!available);
    IsUnlockAvailableProperty->SetValue(unlockAvailable);
    bool previousFinished = levelsAvailable;
    for (const Ref<StoryBookLevelItem>& tile : *Levels) {
        // Set before previousFinished is updated below; the other way round, a tile would depend
        // on its own picture and an unfinished one could not open.
        tile->SetLocked(!(available && previousFinished));
        const Ref<LevelData> level = _levels->GetLevel(tile->LevelData()->Def->Id);
        // Where an earlier chapter's last picture waits, a picture painted out of turn opens none after it.
        previousFinished = levelsAvailable && level && level->IsFinished();
    }
}

void StoryBookChapterItem::ShowUnlock(bool levelsAvailable) {
    PlayUnlock(levelsAvailable);
}

// The chapter's animation starts at once, the first tile's after 0.3 seconds, and the tile's lock
// comes off after 0.6. The tiles after it are left alone.
Task<> StoryBookChapterItem::PlayUnlock(bool levelsAvailable) {
    try {
        const CancellationToken lifetime = _lifetime.Token();
        PlayUnlockAnimationProperty->SetValue(true);
        if (!levelsAvailable || !Levels->HasItems())
            co_return;
        // A cancelled wait means the row is being disposed and its tiles cleared, so the method
        // leaves before it touches Levels again.
        if (co_await WasCancelled(Delay(UnlockStepDelay, lifetime)))
            co_return;
        Levels->At(0)->PlayUnlockAnimationProperty->SetValue(true);
        if (co_await WasCancelled(Delay(UnlockStepDelay, lifetime)))
            co_return;
        Levels->At(0)->SetLocked(false);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void StoryBookChapterItem::OnUnlockClick() {
    // Passes the index from 0, not the displayed number: the row shown as 3 raises 2.
    OnUnlockClickEvent.Raise(_index);
}

void StoryBookChapterItem::OnLevelClick(const Ref<StoryBookLevelItem>& tile) {
    OnLevelClickEvent.Raise(tile->LevelData());
}

void StoryBookChapterItem::Dispose() {
    // Cancelled first, so that an unlock waiting between its steps does not go on to reach for a
    // tile that the lines below remove.
    _lifetime.Cancel();
    for (const Ref<StoryBookLevelItem>& tile : *Levels)
        tile->Dispose();
    Levels->Clear();
    Context::Dispose();
}

} // namespace TansyBrook
