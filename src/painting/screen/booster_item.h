/*
 * Keeps what one toolbar button displays in bindable properties, beside the tool and the booster
 * data that the button stands for. The count, the progress and the four badge flags are separate
 * properties, so several of them can change without the item being replaced. A click is passed on
 * as an event that carries the item itself, which leaves the reaction to the subscribers.
 */
#pragma once

#include <string>

#include "binding/context.h"
#include "binding/property.h"
#include "defs/records/booster_type.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class IBoosterData;
class IPaintingBuff;
class ITool;

/// One button of the toolbar. It shows a count, an offer to buy, "free", a padlock, or the tool's progress.
class BoosterItem final : public Context {
public:
    BoosterItem(Ref<ITool> tool, Ref<IBoosterData> data, std::string category, Ref<IPaintingBuff> buff);

    bool IsSelected() const { return IsSelectedProperty->GetValue(); }
    /// The hint shows and hides with it.
    void SetIsSelected(bool isSelected);
    // Touches the hint alone, so a selected item can lose its hint and stay selected.
    void SetShowHint(bool show) { ShowHintProperty->SetValue(show); }
    int Count() const { return CountProperty->GetValue(); }
    void SetCount(int count);
    bool HaveProgress() const { return HaveProgressProperty->GetValue(); }
    void SetHaveProgress(bool haveProgress) { HaveProgressProperty->SetValue(haveProgress); }
    /// From 0 to 1.
    float Progress() const { return ProgressProperty->GetValue(); }
    void SetProgress(float progress);
    Ref<IPaintingBuff> Buff() const;
    void SetBuff(const Ref<IPaintingBuff>& buff);

    // Raises the event even while the item is locked or its count is zero, so a subscriber that
    // cares has to check for that.
    void OnClick() { Clicked.Raise(this); }
    void Dispose() override;

    // Tool, type and category are const: an item stands for the same tool all its life, and
    // another tool needs another item.
    const Ref<ITool> Tool;
    const BoosterType Type;
    const std::string Category;
    Event<Ref<BoosterItem>> Clicked;

    const Ref<Property<std::string>> NameProperty = New<Property<std::string>>();
    const Ref<Property<std::string>> HintProperty = New<Property<std::string>>();
    const Ref<Property<std::string>> IconProperty = New<Property<std::string>>();
    const Ref<Property<Color>> ColorProperty = New<Property<Color>>(Color{1, 0, 0, 1});
    const Ref<Property<bool>> IsSelectedProperty = New<Property<bool>>();
    const Ref<Property<bool>> ShowHintProperty = New<Property<bool>>();
    /// The booster's restriction does not pass.
    const Ref<Property<bool>> IsLockedProperty = New<Property<bool>>();
    const Ref<Property<int>> CountProperty = New<Property<int>>();
    const Ref<Property<bool>> HaveProgressProperty = New<Property<bool>>();
    const Ref<Property<float>> ProgressProperty = New<Property<float>>();
    const Ref<Property<int>> ProgressPercentsProperty = New<Property<int>>();
    const Ref<Property<bool>> ShowCountProperty = New<Property<bool>>();
    const Ref<Property<bool>> ShowBuyProperty = New<Property<bool>>();
    const Ref<Property<bool>> ShowFreeProperty = New<Property<bool>>();
    const Ref<Property<bool>> ShowLockedProperty = New<Property<bool>>();
    // Has no initialiser here, unlike the properties above, so it depends on the constructor to
    // create it.
    const Ref<Property<Ref<IPaintingBuff>>> BuffProperty;

private:
    void Setup() override;
    void UpdateBadges();

    const Ref<IBoosterData> _data;
};

} // namespace TansyBrook
