/*
 * Shows the state of a cashback period on the main screen and opens the cashback window when
 * pressed. Follow copies the active flag and the end time into the widget's own properties
 * whenever either changes, while the described values refer to the end time and coupon amount in
 * the data directly.
 */
#include "features/cashback/cashback_widget.h"

#include "core/logging/log.h"
#include "defs/records/widgets_def.h"
#include "features/cashback/cashback_controller.h"
#include "model/cashback/cashback_data.h"
#include "model/resources/resources_data.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CashbackWidget, WidgetBase) {
    COMPUTED("EndTimeUtc", self._data->EndTimeUtcProperty);
    COMPUTED("Coupons", self._resourcesData->CashbackCoupons()->DisplayAmountProperty);
    COMMAND(OnClick);
}

void CashbackWidget::Setup() {
    WidgetBase::Setup();
    _data->IsActiveProperty->OnChange.Subscribe(this, &CashbackWidget::Follow);
    _data->EndTimeUtcProperty->OnChange.Subscribe(this, &CashbackWidget::Follow);
    // Sets both values at once, without waiting for the first change.
    Follow();
}

void CashbackWidget::Dispose() {
    // Removed before the base is disposed, so that no later change calls Follow on a disposed
    // widget.
    _data->IsActiveProperty->OnChange.UnsubscribeAll(this);
    _data->EndTimeUtcProperty->OnChange.UnsubscribeAll(this);
    WidgetBase::Dispose();
}

void CashbackWidget::Follow() {
    IsEnabledProperty->SetValue(_data->IsActive());
    EndTimeProperty->SetValue(_data->EndTimeUtc());
}

Task<> CashbackWidget::OnClick() {
    // ShowWindow throws on inconsistent coupon data; the error is logged and goes no further.
    try {
        co_await _controller->ShowWindow();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

WidgetType CashbackWidgetFactory::WidgetType() const {
    return WidgetType::Cashback;
}

Ref<WidgetBase> CashbackWidgetFactory::Create(Container& container, const Ref<WidgetDef>& definition) const {
    return container.Create<CashbackWidget>(definition);
}

} // namespace TansyBrook
