// The rows of a story book's window: one per chapter, each with a tile per picture.
#pragma once

#include <string>

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "binding/property.h"
#include "binding/variable_context.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class InAppsController;
class LevelData;
class LevelItem;
class LevelItemFactory;
class LevelsCollectionData;
class LevelsData;
struct StoryBookOfferEventDef;

/// One picture of a chapter: its tile, its number in the book, and whether it may be played yet.
class StoryBookLevelItem final : public Context, public virtual IPageContext {
    DESCRIBED(StoryBookLevelItem);

public:
    static constexpr char Template[] = "UI/StoryBook/StoryBookLevelItem";

    /// `number` counts from 1 over all the chapters of the book.
    StoryBookLevelItem(Ref<LevelData> level, int number);

    std::string TemplatePath() const override { return Template; }

    Ref<LevelItem> Level() const;
    void SetLevel(const Ref<LevelItem>& level);
    const Ref<TansyBrook::LevelData>& LevelData() const { return _level; }
    bool IsLocked() const { return IsLockedProperty->GetValue(); }
    void SetLocked(bool isLocked) { IsLockedProperty->SetValue(isLocked); }

    /// The tile's command: raises OnClickEvent unless the tile is locked or its picture finished.
    void OnLevelClick();
    void Dispose() override;

    const Ref<VariableContext<LevelItem>> PaintingVariableContext = New<VariableContext<LevelItem>>();
    const int LevelIndex;
    const Ref<Property<bool>> IsLockedProperty = New<Property<bool>>();
    const Ref<Property<bool>> PlayUnlockAnimationProperty = New<Property<bool>>();

    Event<Ref<StoryBookLevelItem>> OnClickEvent;

private:
    void Setup() override;

    Inject<LevelItemFactory> _tiles;
    const Ref<TansyBrook::LevelData> _level;
};

/// One chapter of a story book: its lock, its price, its unlock, and its pictures, which open one after another.
class StoryBookChapterItem final : public Context, public virtual IPageContext {
    DESCRIBED(StoryBookChapterItem);

public:
    static constexpr char RunningTemplate[] = "UI/StoryBook/StoryBookChapter";
    static constexpr char CompletedTemplate[] = "UI/StoryBook/StoryBookChapterCompleted";
    static constexpr char TargetIdFormat[] = "StoryBook/Chapters/{0}";
    /// Between the steps of the unlock, in seconds.
    static constexpr double UnlockStepDelay = 0.3;

    /// `index` counts chapters from 0, `levelIndex` the pictures of the chapters before it. `showCompleted` picks the
    /// face of a book whose last picture is finished.
    StoryBookChapterItem(Ref<StoryBookOfferEventDef> def, int index, int levelIndex, bool showCompleted);

    std::string TemplatePath() const override;
    int Index() const { return _index; }

    /// `available`: the chapter is owned; `unlockAvailable`: its unlock button may be used; `levelsAvailable`: every
    /// earlier chapter's last picture is finished, so its first picture may open.
    void SetState(bool available, bool unlockAvailable, bool levelsAvailable);
    /// Plays the unlock and, when `levelsAvailable`, opens the first picture after it; does not wait. The row's own
    /// lock stays as it was.
    void ShowUnlock(bool levelsAvailable);

    void OnUnlockClick();
    void Dispose() override;

    const Ref<Property<bool>> IsLockedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsUnlockAvailableProperty = New<Property<bool>>();
    /// The chapter's collection set, whose texts name and tell the chapter.
    std::string AlbumId;
    bool IsLast = false;
    /// Shown, from 1.
    int ChapterIndex = 0;
    /// The row's tween target: "StoryBook/Chapters/" and its number.
    std::string TargetId;
    bool ShowNextLabel = false;
    bool IsFree = false;
    /// The store's price of a paid chapter; empty for a free one.
    std::string Cost;
    const Ref<Property<bool>> PlayHiddenAnimationProperty = New<Property<bool>>();
    const Ref<Property<bool>> PlayShowAnimationProperty = New<Property<bool>>();
    const Ref<Property<bool>> PlayUnlockAnimationProperty = New<Property<bool>>();
    /// Every picture of the chapter is finished; so is a chapter without pictures.
    bool IsCompleted = false;
    const Ref<Collection<StoryBookLevelItem>> Levels = New<Collection<StoryBookLevelItem>>();

    Event<int> OnUnlockClickEvent;
    Event<Ref<TansyBrook::LevelData>> OnLevelClickEvent;

private:
    void Setup() override;
    void OnLevelClick(const Ref<StoryBookLevelItem>& tile);
    Task<> PlayUnlock(bool levelsAvailable);

    Inject<Container> _container;
    Inject<LevelsData> _levels;
    Inject<LevelsCollectionData> _collections;
    Inject<InAppsController> _inApps;
    const Ref<StoryBookOfferEventDef> _def;
    const int _index;
    const int _levelIndex;
    const bool _showCompleted;
    /// Ends the unlock when the row goes.
    CancellationSource _lifetime;
};

/// The pictures of a chapter: those with its collection set's initial-levels tag, in the order of their indexes.
/// Throws when the set does not exist.
const std::vector<Ref<LevelData>>& StoryBookChapterLevels(const StoryBookOfferEventDef& def, int chapterIndex,
                                                          const LevelsCollectionData& collections,
                                                          const LevelsData& levels);

} // namespace TansyBrook
