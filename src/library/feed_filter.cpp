/*
 * Selects and sorts what a library page lists, and runs the panel where the player chooses. A
 * button click reaches Change, which stores the kind and the order, then calls Update to select,
 * sort and hand the list to the page's callback. Changed is raised last, and the panel marks its
 * buttons from it. The two concrete filters differ in their source, in their test for each kind
 * and in the numbers they sort by.
 */
#include "library/feed_filter.h"

#include <limits>

#include "catalogue/collections/levels_collection_data.h"
#include "defs/catalogue/levels_collection_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(LevelsFeedFilterType, NotFinished, InProgress, Finished);
DESCRIBE_ENUM(LevelsFeedOrderType, SizeAscending, SizeDescending, NewestFirst, OldestFirst);

DESCRIBE(LevelsFeedFilterButton, SelectableItemContext) {
    PROPERTY(Filter);
    PROPERTY(Order);
}

DESCRIBE(LevelsFeedFilterPanel, BasePageContext) {
    PROPERTY(Filters);
    PROPERTY(SizeSort);
    PROPERTY(AgeSort);
    COMMAND(OnCloseButtonClick);
}

DESCRIBE(LevelsFeedFilterBaseContext, Context) {
    COMPUTED("Filter", self._filter);
    COMPUTED("Order", self._order);
    PROPERTY(IsVisibleProperty);
    PROPERTY(FilterPanelProperty);
    COMMAND(OnOpenButtonClick);
}

DESCRIBE(LevelItemsCollectionFilter, LevelsFeedFilterBaseContext) {}
DESCRIBE(LevelsCollectionSetsFilter, LevelsFeedFilterBaseContext) {}

LevelsFeedFilterPanel::LevelsFeedFilterPanel(const Ref<LevelsFeedFilterBaseContext>& filter)
    : BasePageContext("UI/LevelsFeedWindow/LevelsFeedFilterPage"), _filter(filter) {
    using enum LevelsFeedFilterType;
    using enum LevelsFeedOrderType;
    for (const LevelsFeedFilterType kind : {NotFinished, InProgress, Finished}) {
        const auto button = New<LevelsFeedFilterButton>();
        button->Filter = kind;
        button->Clicked.Subscribe(this, [this, kind](const auto&) { _filter->SetFilter(kind); });
        Filters->Add(button);
    }
    // The position in the enum picks the group: values below NewestFirst are size orders.
    // SizeDescending (1) goes to SizeSort and OldestFirst (3) to AgeSort, so a new order must be
    // placed with this split in mind.
    for (const LevelsFeedOrderType order : {SizeAscending, SizeDescending, NewestFirst, OldestFirst}) {
        const auto button = New<LevelsFeedFilterButton>();
        button->Order = order;
        button->Clicked.Subscribe(this, [this, order](const auto&) { _filter->SetOrder(order); });
        (order < NewestFirst ? SizeSort : AgeSort)->Add(button);
    }
    // Needs the buttons made above. It marks the present choice, since Changed tells only of later
    // ones.
    HandleFilterChange(filter->Filter(), filter->Order());
    filter->Changed.Subscribe(this, &LevelsFeedFilterPanel::HandleFilterChange);
}

void LevelsFeedFilterPanel::Dispose() {
    _filter->Changed.UnsubscribeAll(this);
}

void LevelsFeedFilterPanel::HandleFilterChange(LevelsFeedFilterType filter, LevelsFeedOrderType order) {
    for (const Ref<LevelsFeedFilterButton>& button : *Filters)
        button->SetIsSelected(button->Filter == filter);
    // The two groups form one choice: picking NewestFirst deselects both size buttons.
    for (const auto& group : {SizeSort, AgeSort}) {
        for (const Ref<LevelsFeedFilterButton>& button : *group)
            button->SetIsSelected(button->Order == order);
    }
}

void LevelsFeedFilterPanel::SetVisible(bool visible) {
    // Without a scene object there is nothing to switch, and the call has no effect.
    if (const auto node = SceneObject())
        node->SetActive(visible);
}

void LevelsFeedFilterPanel::OnCloseButtonClick() {
    // Goes through the filter, which hides this panel in turn and keeps IsVisibleProperty in step
    // with it.
    _filter->SetVisible(false);
}

void LevelsFeedFilterBaseContext::Change(LevelsFeedFilterType filter, LevelsFeedOrderType order) {
    // Picking the present choice again neither rebuilds the list nor raises Changed.
    if (filter == Filter() && order == Order())
        return;
    // Both values must be stored before Update, which reads them back to select and sort.
    _filter->SetValue(filter);
    _order->SetValue(order);
    Update();
    Changed.Raise(filter, order);
}

void LevelsFeedFilterBaseContext::OnOpenButtonClick() {
    // Later openings reuse the panel, so it subscribes to Changed just once.
    if (!FilterPanelProperty->GetValue())
        FilterPanelProperty->SetValue(New<LevelsFeedFilterPanel>(this));
    SetVisible(true);
}

void LevelsFeedFilterBaseContext::SetVisible(bool visible) {
    IsVisibleProperty->SetValue(visible);
    if (const Ref<LevelsFeedFilterPanel> panel = FilterPanelProperty->GetValue())
        panel->SetVisible(visible);
}

void LevelsFeedFilterBaseContext::Dispose() {
    if (const Ref<LevelsFeedFilterPanel> panel = FilterPanelProperty->GetValue())
        panel->Dispose();
}

void LevelItemsCollectionFilter::ChangeCollection(Ref<LevelsCollectionSetData> collection) {
    _levelsCollection = std::move(collection);
    // Changed is not raised, as the kind and the order stay the same; the new list arrives through
    // the callback alone.
    Update();
}

bool LevelItemsCollectionFilter::Accepts(const LevelData& level) const {
    if (Filter() == LevelsFeedFilterType::InProgress)
        return level.InProgress();
    // A started but unfinished picture is accepted under NotFinished as well as InProgress.
    return level.IsFinished() == (Filter() == LevelsFeedFilterType::Finished);
}

LevelList LevelItemsCollectionFilter::Select() const {
    if (Filter() == LevelsFeedFilterType::Finished)
        return _levelsCollection->CompletedLevels->Items();
    // The erase below works on this local list, so the album keeps its pictures.
    LevelList levels = _levelsCollection->CurrentLevels->Items();
    if (Filter() == LevelsFeedFilterType::InProgress)
        std::erase_if(levels, [](const Ref<LevelData>& level) { return !level->InProgress(); });
    return levels;
}

int LevelItemsCollectionFilter::SizeOf(const LevelData& level) const {
    return level.Def->SegmentsCount;
}

int LevelItemsCollectionFilter::ArrivalOf(const LevelData& level) const {
    // A picture with 900 here comes before one with 500 under NewestFirst.
    return level.NewStatusEndTime;
}

bool LevelsCollectionSetsFilter::IsListed(const LevelsCollectionSetData& album) {
    return album.IsOwned() && !album.Def.Is<StoryBookLevelsCollectionSetDef>();
}

bool LevelsCollectionSetsFilter::Accepts(const LevelsCollectionSetData& album) const {
    // The reward decides, not the pictures: an album with all its pictures completed stays under
    // NotFinished until its reward is received.
    if (Filter() != LevelsFeedFilterType::InProgress)
        return album.IsRewardReceived() == (Filter() == LevelsFeedFilterType::Finished);
    // With 3 pictures completed and 7 current the album is in progress. With 0 and 10 it is only
    // if one of the ten is in progress, and with 10 and 0 it is not.
    return (album.CompletedLevels->HasItems() && album.CurrentLevels->HasItems()) ||
           album.CurrentLevels->Exists([](const Ref<LevelData>& level) { return level->InProgress(); });
}

LevelsCollectionSetsFilter::Items LevelsCollectionSetsFilter::Select() const {
    Items albums = _collectionsData->Collections->Items();
    std::erase_if(albums, [this](const auto& album) { return !IsListed(*album) || !Accepts(*album); });
    return albums;
}

int LevelsCollectionSetsFilter::SizeOf(const LevelsCollectionSetData& album) const {
    return album.CollectionSize();
}

int LevelsCollectionSetsFilter::ArrivalOf(const LevelsCollectionSetData& album) const {
    const Ref<LevelData> first = album.GetFirstLevel();
    // An album without a first picture counts as the oldest: last under NewestFirst, first under
    // OldestFirst.
    return first ? first->NewStatusEndTime : std::numeric_limits<int>::min();
}

} // namespace TansyBrook
