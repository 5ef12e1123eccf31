#include "features/piggy_bank/piggy_bank_widget.h"

#include "core/logging/log.h"
#include "core/scene/tween_targets.h"
#include "defs/records/resource_utils.h"
#include "defs/records/widgets_def.h"
#include "features/piggy_bank/piggy_bank_window.h"
#include "model/piggy_bank/piggy_bank_data.h"
#include "model/resources/resources_data.h"
#include "runtime/types/describe.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/flow/tween_target.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

constexpr int FlightIcons = 5;
constexpr float FlightIconDelay = 0.2f;

class PiggyBankWidgetFactory final : public IWidgetFactory {
public:
    TansyBrook::WidgetType WidgetType() const override { return WidgetType::PiggyBank; }
    Ref<WidgetBase> Create(Container& container, const Ref<WidgetDef>& definition) const override {
        return container.Create<PiggyBankWidget>(definition);
    }
};

} // namespace

DESCRIBE(PiggyBankWidget, WidgetBase) {
    PROPERTY(FullOfferFinishTimeUtc);
    PROPERTY(IsFull);
    PROPERTY(FillProgressProperty);
    COMMAND(OnClick);
}

DESCRIBE(PiggyBankWidgetFactory) {}

void PiggyBankWidget::Setup() {
    _gold = _resources->Gold();
    FullOfferFinishTimeUtc = _data->FullOfferFinishTimeUtcProperty;
    IsFull = _data->IsFullProperty;
    _data->Gold->DisplayAmountProperty->OnChange.Subscribe(this, &PiggyBankWidget::UpdateValues);
    _data->IsAvailableProperty->OnChange.Subscribe(this, &PiggyBankWidget::UpdateValues);
    _data->StageProperty->OnChange.Subscribe(this, &PiggyBankWidget::UpdateValues);
    UpdateValues();
}

void PiggyBankWidget::Dispose() {
    _data->Gold->DisplayAmountProperty->OnChange.UnsubscribeAll(this);
    _data->IsAvailableProperty->OnChange.UnsubscribeAll(this);
    _data->StageProperty->OnChange.UnsubscribeAll(this);
    FullOfferFinishTimeUtc = nullptr;
    IsFull = nullptr;
    WidgetBase::Dispose();
}

void PiggyBankWidget::UpdateValues() {
    const PiggyBankStageType stage = _data->Stage();
    IsEnabledProperty->SetValue(stage == PiggyBankStageType::Partial || stage == PiggyBankStageType::Full);
    const int capacity = _data->Gold->Capacity();
    FillProgressProperty->SetValue(capacity > 0 ? static_cast<float>(std::max(_data->Gold->DisplayAmount(), 0)) /
                                                      static_cast<float>(capacity)
                                                : 0.0f);
}

Task<> PiggyBankWidget::OnClick() {
    const auto window = _windows->GetScreen<PiggyBankWindow>("MainScreen");
    co_await window->CreateAndActivateAsync();
    const PiggyBankWindow::ResultData result = co_await window->UntilClosed();
    if (result.Result == PiggyBankWindowResultType::Purchased)
        co_await FlyGold(result.GainedGoldAmount);
}

Task<> PiggyBankWidget::FlyGold(int gained) {
    const Finally settle([this] { _gold->ResetDisplayAmount(); });
    try {
        _gold->SetDisplayAmount(_gold->DisplayAmount() - gained);
        const auto flight = _container->Create<ResourceFlowOperation>();
        flight->Initialize()
            .SetDefaultDuration()
            .SetEffectKey(ResourceUtils::GetDefaultFlowEffectKey(ResourceType::Gold))
            .AddStartCondition([] { return TweenTarget::Exists(TweenTargets::GoldIcon); })
            .SetSource(ScreenPosition::Center)
            .SetTarget(TweenTargets::GoldIcon)
            .SetResources(_data->Gold->DisplayAmountProperty, _gold->DisplayAmountProperty, gained);
        co_await flight->RunMultipleAsync(FlightIcons, FlightIconDelay);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void InstallPiggyBankWidget(Container& container) {
    container.Bind<PiggyBankWidgetFactory>().As<IWidgetFactory>();
}

} // namespace TansyBrook
