#pragma once

#include <map>
#include <optional>
#include <string>

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IEffectsService;
class IFunnelAnalyticsService;
class IHapticsService;
class ITutorials;
class PixelImageView;
struct PixelGroup;

/// One colour of the palette.
class ColorItem final : public Context, public virtual ISceneObjectLinkedContext {
public:
    ColorItem(const PixelGroup& group, bool locked, Callback<void(Ref<ColorItem>)> onClick);

    /// The number in its cells, from 1.
    int Id() const { return IdProperty->GetValue(); }
    Engine::Color Color() const { return ColorProperty->GetValue(); }
    int MaxAmount() const { return MaxAmountProperty->GetValue(); }
    /// The cells that are still unpainted.
    int Amount() const { return AmountProperty->GetValue(); }
    void OnClick();

    const Ref<Property<int>> IdProperty;
    const Ref<Property<Engine::Color>> ColorProperty;
    /// A shade that the colour stands out against.
    const Ref<Property<Engine::Color>> BackgroundColorProperty;
    const Ref<Property<int>> MaxAmountProperty;
    const Ref<Property<int>> AmountProperty;
    const Ref<Property<bool>> IsDarkProperty;
    const Ref<Property<bool>> IsLockedProperty;
    const Ref<Property<bool>> IsSelectedProperty = New<Property<bool>>();

private:
    Callback<void(Ref<ColorItem>)> _onClick;
};

/// The palette as tools and effects see it.
template <class T>
class IPalette : public virtual Object {
public:
    /// None only for a palette that never had a colour. The last colour stays selected once it is complete.
    virtual Ref<T> SelectedItem() const = 0;
    /// None for a colour that is complete or unknown.
    virtual Ref<T> GetItem(int colorId) const = 0;

    /// A colour has run out.
    Event<Ref<T>> OnDecreasedColor;
    /// The selected colour, and whether the player chose it.
    Event<std::optional<Color>, bool> OnColorSwitched;
};

/// The colours of a picture that still have unpainted cells, one of them selected.
class ColorPalette final : public Context, public IPalette<ColorItem> {
public:
    class Factory : public virtual Object {
    public:
        /// A palette whose selection tints the picture. An id below 0 selects the first colour.
        Ref<ColorPalette> Create(bool forceColorOverEffect, const Ref<PixelImageView>& image, int selectedColorId);

    private:
        Inject<Container> _container;
    };

    /// With `forceColorOverEffect`, even a colour of a few cells is celebrated.
    explicit ColorPalette(bool forceColorOverEffect) : _forceColorOverEffect(forceColorOverEffect) {}

    Ref<ColorItem> SelectedItem() const override { return SelectedItemProperty->GetValue(); }
    Ref<ColorItem> GetItem(int colorId) const override;

    void AddColor(const PixelGroup& group, bool locked);
    /// A colour that runs out leaves the palette, and one that has left is ignored.
    void DecreaseColor(int colorId, int count);
    /// For none, or a complete colour, it selects the first.
    void SelectItem(Ref<ColorItem> item, bool isUserInput);
    void OnItemClick(Ref<ColorItem> item) { SelectItem(std::move(item), true); }
    void ResetAllColorsToMaxAmount();

    const Ref<Collection<ColorItem>> Items = New<Collection<ColorItem>>();
    const Ref<Property<Ref<ColorItem>>> SelectedItemProperty = New<Property<Ref<ColorItem>>>();
    const Ref<Property<std::string>> HintTextProperty = New<Property<std::string>>();
    const Ref<Property<bool>> HasHintProperty = New<Property<bool>>();
    /// The element that the palette scrolls to.
    const Ref<Property<Weak<SceneObject>>> ScrollItemProperty = New<Property<Weak<SceneObject>>>();

private:
    void Complete(const Ref<ColorItem>& item);
    /// The step of the lesson that plays, of those that count finished colours.
    void SendCompletedColorStep();

    Inject<IHapticsService> _haptics;
    Inject<IEffectsService> _effects;
    LazyInject<IFunnelAnalyticsService> _funnels;
    /// None where the story's tutorial is not installed.
    OptionalInject<ITutorials> _tutorials;
    const bool _forceColorOverEffect;
    std::map<int, Ref<ColorItem>> _itemsById;
};

} // namespace TansyBrook
