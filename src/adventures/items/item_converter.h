// Turns adventure items into a picture: the chosen items fly out of the items window into the converter, are spent,
// and a chest window drops the picture into the player's collection.
#pragma once

#include "binding/context.h"
#include "binding/property.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "runtime/values/ordered_map.h"

namespace Engine {
class Sprite;
}

namespace TansyBrook {

class AdventureQuestsProcessor;
class ChestWindow;
class GameDef;
class IAdventureItemsController;
class IEffectsService;
class ILocalizationService;
class INativeToasts;
class ILevelsCollectionController;
class IWindowsService;
class ItemConverterAppraiser;
class ItemData;
class ItemsData;
class ItemsContainer;
class LevelData;
class RewardsController;
class WindowManager;
struct ItemConverterDef;

/// The icon of one item on its way into the converter.
class ItemFlowContext final : public Context {
public:
    explicit ItemFlowContext(Ref<Sprite> icon) : Icon(std::move(icon)) {}

    const Ref<Sprite> Icon;
};

/// The converter bar of the items window and the conversion it starts. Made once for a loaded adventure.
class ItemConverter final : public Context {
public:
    /// What a conversion takes: a count a kind, in the order the kinds were chosen. A count may be 0.
    struct Payment {
        void Add(const Ref<ItemData>& item, int count);

        OrderedMap<Ref<ItemData>, int> Items;
    };

    /// Items held back from the shown amounts while they fly; giving them back makes shown and real amounts agree
    /// again.
    class ReservedItems {
    public:
        ReservedItems() = default;
        ReservedItems(const ReservedItems&) = delete;
        ReservedItems& operator=(const ReservedItems&) = delete;

        /// Lowers the item's shown amount by `count`.
        void AddReserve(const Ref<ItemData>& item, int count);
        /// Gives every reserved count back to its item's shown amount. It may be called again.
        void Dispose();
        float TotalCost() const { return _totalCost; }

    private:
        float _totalCost = 0;
        OrderedMap<Ref<ItemData>, int> _items;
    };

    /// The effect of a flying item.
    static constexpr char FlightEffect[] = "ResourceEffects/AdvItems/Generic";
    /// The tween target the items fly into.
    static constexpr char ConverterTarget[] = "ItemsWindow.ItemConverter";

    bool CanConvert() const { return CanConvertProperty->GetValue(); }
    bool IsAvailable() const { return IsAvailableProperty->GetValue(); }
    /// The appraiser's own property: a conversion has started and not yet run its course.
    bool IsAnimating() const;
    const Ref<Property<bool>>& IsAnimatingProperty() const;
    float Progress() const { return ProgressProperty->GetValue(); }
    int Price() const { return PriceProperty->GetValue(); }
    int Collected() const { return CollectedProperty->GetValue(); }

    /// Recomputes the appraisal and the bar.
    void UpdateInfo();
    /// Starts a conversion with the items of that window and returns at once. Refused while one runs and when the
    /// items are worth less than the price.
    void Convert(const Ref<ItemsContainer>& container);
    /// Stops a running conversion, which then spends nothing more, and closes its chest window. Raises OnCancelled in
    /// any case.
    void Cancel();
    void Dispose() override;

    const Ref<Property<bool>> CanConvertProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsAvailableProperty = New<Property<bool>>();
    /// The fill of the bar, from 0 to 1.
    const Ref<Property<float>> ProgressProperty = New<Property<float>>();
    const Ref<Property<int>> PriceProperty = New<Property<int>>();
    const Ref<Property<int>> CollectedProperty = New<Property<int>>();

    /// The items have landed in the converter.
    Event<> OnThrowedItems;
    Event<> OnCancelled;

private:
    /// One conversion, from its start until it has run its course or is cancelled.
    struct Run : virtual Object {
        CancellationSource Cancellation;
        ReservedItems Reserved;
        Weak<ItemsContainer> Container;
        Weak<ChestWindow> Chest;
    };

    void Setup() override;
    const ItemConverterDef& Def() const;
    void UpdateAvailability();
    void UpdateCanConvert();
    void UpdateProgressBar();
    void OnItemChanged(const Ref<ItemData>& item);
    Task<> RunConversion(Ref<Run> run, Payment payment);
    Task<> Throw(Ref<Run> run, Ref<ItemData> item, int count);
    Task<> GivePainting(Ref<Run> run, Ref<LevelData> picture);
    /// The running conversion stops counting as one; IsAnimating turns false.
    void EndConversion(const Ref<Run>& run);

    Inject<GameDef> _gameDef;
    Inject<ItemConverterAppraiser> _appraiser;
    Inject<AdventureQuestsProcessor> _quests;
    Inject<IAdventureItemsController> _items;
    Inject<IEffectsService> _effects;
    Inject<ILevelsCollectionController> _collections;
    Inject<RewardsController> _rewards;
    Inject<IWindowsService> _windows;
    Inject<WindowManager> _openWindows;
    Inject<INativeToasts> _toasts;
    Inject<ILocalizationService> _localization;
    Inject<Container> _container;
    Ref<Run> _run;
};

} // namespace TansyBrook
