/*
 * Keeps the colours of a picture as a list for the screen and a map for lookup by id, and moves
 * the selection between them. Painted cells come in through DecreaseColor; a colour that runs out
 * is taken from both stores, a neighbour is selected in its place, and listeners are told last.
 * Clicks, the factory and the completion of a colour all go through SelectItem, which raises the
 * switch event that the image listens to.
 */
#include "painting/screen/color_palette.h"

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "camera/effects/effects_service.h"
#include "core/logging/log.h"
#include "core/utils/color_utils.h"
#include "defs/quests/tutorial_names.h"
#include "model/quests/tutorials_interface.h"
#include "painting/effects/color_over_effect.h"
#include "painting/surface/pixel_image_view.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "services/haptics/haptics_service.h"

namespace TansyBrook {
namespace {

// Compared with the total of cells in a colour, not with those left: a colour of 4 cells finishes
// without the effect unless it is forced, one of 5 gets it.
constexpr int FewestCelebratedCells = 5;

// Very bright colours are darkened by a tenth, since mixing them with white would hardly change
// them; the rest go 60% of the way to white. White becomes a grey of 0.9, black a grey of 0.6.
Color BackgroundFor(Color color) {
    return ColorUtils::CalculateBrightness(color) > 0.9f ? Lerp(color, Color::Black(), 0.1f)
                                                         : Lerp(color, Color::White(), 0.6f);
}

} // namespace

DESCRIBE(ColorItem, Context) {
    PROPERTY(IdProperty);
    PROPERTY(ColorProperty);
    PROPERTY(BackgroundColorProperty);
    PROPERTY(MaxAmountProperty);
    PROPERTY(AmountProperty);
    PROPERTY(IsDarkProperty);
    PROPERTY(IsLockedProperty);
    PROPERTY(IsSelectedProperty);
    COMMAND(OnClick);
}

// The counts are read from the group once. Afterwards the amount follows the palette's
// DecreaseColor and ResetAllColorsToMaxAmount.
ColorItem::ColorItem(const PixelGroup& group, bool locked, Callback<void(Ref<ColorItem>)> onClick)
    : IdProperty(New<Property<int>>(group.ColorId)),
      ColorProperty(New<Property<Engine::Color>>(group.Color)),
      BackgroundColorProperty(New<Property<Engine::Color>>(BackgroundFor(group.Color))),
      MaxAmountProperty(New<Property<int>>(group.TotalPixelsAmount)),
      AmountProperty(New<Property<int>>(group.NotPaintedPixelsCount())),
      IsDarkProperty(New<Property<bool>>(ColorUtils::CalculateBrightness(group.Color) < 0.5f)),
      IsLockedProperty(New<Property<bool>>(locked)),
      _onClick(std::move(onClick)) {}

void ColorItem::OnClick() {
    if (!IsLockedProperty->GetValue())
        _onClick(this);
}

DESCRIBE(ColorPalette, Context) {
    PROPERTY(Items);
    PROPERTY(SelectedItemProperty);
    PROPERTY(HintTextProperty);
    PROPERTY(HasHintProperty);
    PROPERTY(ScrollItemProperty);
}

Ref<ColorPalette> ColorPalette::Factory::Create(bool forceColorOverEffect, const Ref<PixelImageView>& image,
                                                int selectedColorId) {
    const Ref<ColorPalette> palette = _container->Create<ColorPalette>(forceColorOverEffect);
    // Subscribed before the first selection below; the other way round the image would miss it and
    // start without a selected colour.
    palette->OnColorSwitched.Subscribe(image, &PixelImageView::SetSelectedColor);
    for (const PixelGroup& group : image->Groups())
        palette->AddColor(group, false);
    // An id that is not in the palette gives none, and SelectItem then falls back to the first
    // item. A palette without items selects nothing.
    if (palette->Items->HasItems())
        palette->SelectItem(selectedColorId < 0 ? palette->Items->At(0) : palette->GetItem(selectedColorId), false);
    return palette;
}

Ref<ColorItem> ColorPalette::GetItem(int colorId) const {
    const auto found = _itemsById.find(colorId);
    return found == _itemsById.end() ? nullptr : found->second;
}

// The list and the map must hold the same items, so ids have to be unique: a second group with the
// same id would take over the map entry while the first item stayed in the list.
void ColorPalette::AddColor(const PixelGroup& group, bool locked) {
    const auto item = New<ColorItem>(group, locked, Callback<void(Ref<ColorItem>)>(this, &ColorPalette::OnItemClick));
    Items->Add(item);
    _itemsById[group.ColorId] = item;
}

void ColorPalette::DecreaseColor(int colorId, int count) {
    const Ref<ColorItem> item = GetItem(colorId);
    if (!item)
        return;
    item->AmountProperty->SetValue(item->Amount() - count);
    // Taking more than is left completes the colour too: 3 cells left and a count of 5 give -2.
    if (item->Amount() <= 0)
        Complete(item);
}

// The caller must hold its own Ref, as DecreaseColor does, because a reference into the list or
// the map would not survive the removal.
void ColorPalette::Complete(const Ref<ColorItem>& item) {
    if (item->MaxAmount() >= FewestCelebratedCells || _forceColorOverEffect)
        _effects->Get<ColorOverEffect>(ColorOverEffect::EffectKey)->Play();

    // Taken before the removal, to find the neighbour that moves into the gap. Of five items,
    // removing index 1 selects the one that was at 2; removing index 4 leaves four, and min(4, 3)
    // selects the new last one.
    const int index = Items->IndexOf(item);
    Items->RemoveAt(index);
    _itemsById.erase(item->Id());
    _haptics->Play(HapticPresetKey::ColorCompleted);
    if (item == SelectedItem() && Items->HasItems())
        SelectItem(Items->At(std::min(index, Items->Count() - 1)), false);

    SendCompletedColorStep();
    // Raised after the item has left both stores, so a listener that looks up its id gets none.
    OnDecreasedColor.Raise(item);
}

void ColorPalette::SendCompletedColorStep() {
    if (!_tutorials || !_tutorials->IsPlaying())
        return;
    using namespace FunnelShortcuts;
    static constexpr std::pair<std::string_view, FunnelEventKey> Steps[] = {
        {TutorialNames::Energy_3_Stove_Brush, FtueNewMeta::BoosterBrushPixelTypeColored_3},
        {TutorialNames::Energy_4_Floor_Search, FtueNewMeta::BoosterSearchPixelTypeColored_2},
        {TutorialNames::Timer_2_Rocket, OnboardingTimer::BoosterBrushPixelTypeColored},
        {TutorialNames::Timer_4_Brush, OnboardingTimer::BoosterBrushPixelTypeColored_2},
        {TutorialNames::Timer_5_Search, OnboardingTimer::BoosterSearchPixelTypeColored},
        {TutorialNames::Timer_6_HeatMeter, OnboardingTimer::CatPictureScreenType1Colour},
    };
    // The first lesson in the table that is playing decides the event; a lesson that is not listed
    // sends nothing.
    const auto playing =
        std::ranges::find_if(Steps, [this](const auto& step) { return _tutorials->CheckTutorialPlaying(step.first); });
    if (playing != std::end(Steps))
        _funnels->Send(playing->second);
}

void ColorPalette::SelectItem(Ref<ColorItem> item, bool isUserInput) {
    if (!item || item->Amount() < 1) {
        Log::Warning("It is not possible to select an already completed color element. Instead, the first "
                     "available one is selected.");
        item = Items->GetItem(0);
    }
    // The old item is cleared before the new one is marked, so picking the same item again leaves
    // it selected. The haptics and the event are repeated in that case.
    if (const Ref<ColorItem> previous = SelectedItem())
        previous->IsSelectedProperty->SetValue(false);
    SelectedItemProperty->SetValue(item);
    if (item) {
        item->IsSelectedProperty->SetValue(true);
        _haptics->Play(HapticPresetKey::ColorChanged);
    }
    OnColorSwitched.Raise(item ? std::optional(item->Color()) : std::nullopt, isUserInput);
}

// Goes through the map, so it refills just the colours still in the palette; completed ones do not
// come back.
void ColorPalette::ResetAllColorsToMaxAmount() {
    for (const auto& [id, item] : _itemsById)
        item->AmountProperty->SetValue(item->MaxAmount());
}

} // namespace TansyBrook
