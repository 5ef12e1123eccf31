#pragma once

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "binding/selectable_item_context.h"

namespace TansyBrook {

class LevelData;
class LevelsCollectionData;
class LevelsCollectionSetData;
class LevelsFeedFilterBaseContext;

enum class LevelsFeedFilterType { NotFinished, InProgress, Finished };
enum class LevelsFeedOrderType { SizeAscending, SizeDescending, NewestFirst, OldestFirst };

/// One choice on the filter panel. Its group decides whether the kind or the order counts.
class LevelsFeedFilterButton final : public BaseSelectableItemContext<LevelsFeedFilterButton> {
public:
    LevelsFeedFilterType Filter = LevelsFeedFilterType::NotFinished;
    LevelsFeedOrderType Order = LevelsFeedOrderType::NewestFirst;
};

/// The sheet on which the player picks the kind and the order.
class LevelsFeedFilterPanel final : public BasePageContext {
public:
    explicit LevelsFeedFilterPanel(const Ref<LevelsFeedFilterBaseContext>& filter);

    void SetVisible(bool visible);
    void OnCloseButtonClick();
    void Dispose() override;

    const Ref<Collection<LevelsFeedFilterButton>> Filters = New<Collection<LevelsFeedFilterButton>>();
    const Ref<Collection<LevelsFeedFilterButton>> SizeSort = New<Collection<LevelsFeedFilterButton>>();
    const Ref<Collection<LevelsFeedFilterButton>> AgeSort = New<Collection<LevelsFeedFilterButton>>();

private:
    void HandleFilterChange(LevelsFeedFilterType filter, LevelsFeedOrderType order);

    Weak<LevelsFeedFilterBaseContext> _filter;
};

/// The kind and the order in which a page lists its items, and the panel that changes them.
class LevelsFeedFilterBaseContext : public Context {
    DESCRIBED(LevelsFeedFilterBaseContext);

public:
    LevelsFeedFilterType Filter() const { return _filter->GetValue(); }
    void SetFilter(LevelsFeedFilterType filter) { Change(filter, Order()); }
    LevelsFeedOrderType Order() const { return _order->GetValue(); }
    void SetOrder(LevelsFeedOrderType order) { Change(Filter(), order); }
    /// Hands the page its list anew.
    virtual void Update() = 0;

    /// Opens or closes the panel.
    void SetVisible(bool visible);
    void OnOpenButtonClick();
    void Dispose() override;

    /// Raised once the page has the new list.
    Event<LevelsFeedFilterType, LevelsFeedOrderType> Changed;
    const Ref<Property<bool>> IsVisibleProperty = New<Property<bool>>();
    /// Empty until it is first opened.
    const Ref<Property<Ref<LevelsFeedFilterPanel>>> FilterPanelProperty = New<Property<Ref<LevelsFeedFilterPanel>>>();

private:
    void Change(LevelsFeedFilterType filter, LevelsFeedOrderType order);

    const Ref<Property<LevelsFeedFilterType>> _filter = New<Property<LevelsFeedFilterType>>();
    const Ref<Property<LevelsFeedOrderType>> _order =
        New<Property<LevelsFeedOrderType>>(LevelsFeedOrderType::NewestFirst);
};

/// A filter over items of type T. Items that the order cannot tell apart stay as their source has them.
template <class T>
class LevelsFeedFilterContext : public LevelsFeedFilterBaseContext {
public:
    using Items = std::vector<Ref<T>>;
    using ResultCallback = Callback<void(const Items&)>;

    void Update() final {
        const LevelsFeedOrderType order = Order();
        const bool bySize = order == LevelsFeedOrderType::SizeAscending || order == LevelsFeedOrderType::SizeDescending;
        const bool rising = order == LevelsFeedOrderType::SizeAscending || order == LevelsFeedOrderType::OldestFirst;
        Items items = Select();
        std::ranges::stable_sort(
            items, [rising](int a, int b) { return rising ? a < b : a > b; },
            [&](const Ref<T>& item) { return bySize ? SizeOf(*item) : ArrivalOf(*item); });
        _onCollectionChange(items);
    }

protected:
    explicit LevelsFeedFilterContext(ResultCallback onResult) : _onCollectionChange(std::move(onResult)) {}

private:
    /// The items of the present kind.
    virtual Items Select() const = 0;
    virtual int SizeOf(const T& item) const = 0;
    /// Greater for newer items.
    virtual int ArrivalOf(const T& item) const = 0;

    ResultCallback _onCollectionChange;
};

/// Filters the pictures of one album.
class LevelItemsCollectionFilter final : public LevelsFeedFilterContext<LevelData> {
public:
    LevelItemsCollectionFilter(Ref<LevelsCollectionSetData> collection, ResultCallback onResult)
        : LevelsFeedFilterContext(std::move(onResult)), _levelsCollection(std::move(collection)) {}

    void ChangeCollection(Ref<LevelsCollectionSetData> collection);
    /// Whether a picture in that state is of the present kind.
    bool Accepts(const LevelData& level) const;

private:
    Items Select() const override;
    int SizeOf(const LevelData& level) const override;
    int ArrivalOf(const LevelData& level) const override;

    Ref<LevelsCollectionSetData> _levelsCollection;
};

/// Filters the albums that the player owns, story books apart.
class LevelsCollectionSetsFilter final : public LevelsFeedFilterContext<LevelsCollectionSetData> {
public:
    LevelsCollectionSetsFilter(Ref<LevelsCollectionData> collections, ResultCallback onResult)
        : LevelsFeedFilterContext(std::move(onResult)), _collectionsData(std::move(collections)) {}

    /// Whether the album belongs on the albums page at all.
    static bool IsListed(const LevelsCollectionSetData& album);

private:
    bool Accepts(const LevelsCollectionSetData& album) const;
    Items Select() const override;
    int SizeOf(const LevelsCollectionSetData& album) const override;
    int ArrivalOf(const LevelsCollectionSetData& album) const override;

    Ref<LevelsCollectionData> _collectionsData;
};

} // namespace TansyBrook
