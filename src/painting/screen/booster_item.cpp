/*
 * Turns a tool and its booster data into properties that a toolbar button can bind to. Setup fills
 * them and subscribes to the amount and to the progress flag, and Dispose drops both
 * subscriptions. Either change leads to UpdateBadges, which works out all four badges again.
 */
#include "painting/screen/booster_item.h"

#include "defs/records/booster_def.h"
#include "model/boosters/booster_data.h"
#include "painting/buffs/painting_buffs.h"
#include "painting/tools/tool.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(BoosterItem, Context) {
    PROPERTY(Type);
    PROPERTY(Category);
    PROPERTY(NameProperty);
    PROPERTY(HintProperty);
    PROPERTY(IconProperty);
    PROPERTY(ColorProperty);
    PROPERTY(IsSelectedProperty);
    PROPERTY(ShowHintProperty);
    PROPERTY(IsLockedProperty);
    PROPERTY(CountProperty);
    PROPERTY(HaveProgressProperty);
    PROPERTY(ProgressProperty);
    PROPERTY(ProgressPercentsProperty);
    PROPERTY(ShowCountProperty);
    PROPERTY(ShowBuyProperty);
    PROPERTY(ShowFreeProperty);
    PROPERTY(ShowLockedProperty);
    PROPERTY(BuffProperty);
    COMMAND(OnClick);
}

// Members are initialised in the order of their declaration, so Type must be declared before
// _data, or it would read a pointer that has been moved from.
BoosterItem::BoosterItem(Ref<ITool> tool, Ref<IBoosterData> data, std::string category, Ref<IPaintingBuff> buff)
    : Tool(std::move(tool)),
      Type(data->Def()->Type),
      Category(std::move(category)),
      BuffProperty(New<Property<Ref<IPaintingBuff>>>(std::move(buff))),
      _data(std::move(data)) {}

void BoosterItem::Setup() {
    const Ref<BoosterDef> def = _data->Def();
    NameProperty->SetValue(def->Name);
    HintProperty->SetValue(def->Hint);
    // The icon and the locked badge follow the tool's lock, while IsLockedProperty follows the
    // restriction in the def; the two can differ.
    IconProperty->SetValue(Tool->IsLocked() ? def->IconLocked : def->Icon);
    IsLockedProperty->SetValue(!RestrictionDefUtils::IsPasses(def->Restriction));
    SetCount(_data->Amount());
    _data->OnAmountChanged.Subscribe(this, [this] { SetCount(_data->Amount()); });
    HaveProgressProperty->OnChange.Subscribe(this, &BoosterItem::UpdateBadges);
}

void BoosterItem::Dispose() {
    _data->OnAmountChanged.UnsubscribeAll(this);
    HaveProgressProperty->OnChange.UnsubscribeAll(this);
}

void BoosterItem::SetIsSelected(bool isSelected) {
    IsSelectedProperty->SetValue(isSelected);
    SetShowHint(isSelected);
}

void BoosterItem::SetCount(int count) {
    // Stored first, because the badges depend on the count.
    CountProperty->SetValue(count);
    UpdateBadges();
}

void BoosterItem::SetProgress(float progress) {
    ProgressProperty->SetValue(progress);
    // Rounded up, so that progress of 0.001 already shows as 1 percent and not as 0.
    ProgressPercentsProperty->SetValue(static_cast<int>(std::ceil(progress * 100)));
}

Ref<IPaintingBuff> BoosterItem::Buff() const {
    return BuffProperty->GetValue();
}

void BoosterItem::SetBuff(const Ref<IPaintingBuff>& buff) {
    BuffProperty->SetValue(buff);
}

void BoosterItem::UpdateBadges() {
    const bool isIdle = !HaveProgress();
    // Progress hides all four badges. An idle tool that is neither free nor locked shows its count
    // at 3 and the buy badge at 0. A change in the tool's own state does not call this, so it
    // shows at the next update.
    const bool showsStock = isIdle && !Tool->IsFree() && !Tool->IsLocked();
    ShowCountProperty->SetValue(showsStock && Count() > 0);
    ShowBuyProperty->SetValue(showsStock && Count() == 0);
    ShowFreeProperty->SetValue(isIdle && Tool->IsFree());
    ShowLockedProperty->SetValue(isIdle && Tool->IsLocked());
}

} // namespace TansyBrook
