#pragma once

#include "main_screen/entry_points.h"
#include "main_screen/widgets/widget_base.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class CashbackData;
class ICashbackController;
class ResourcesData;

/// The main screen's button of a running cashback period: its coupons and the time left. It opens the window.
class CashbackWidget final : public WidgetBase {
    DESCRIBED(CashbackWidget);

public:
    using WidgetBase::WidgetBase;

    Task<> OnClick();
    void Dispose() override;

private:
    void Setup() override;
    void Follow();

    Inject<CashbackData> _data;
    Inject<ResourcesData> _resourcesData;
    Inject<ICashbackController> _controller;
};

class CashbackWidgetFactory final : public IWidgetFactory {
public:
    TansyBrook::WidgetType WidgetType() const override;
    Ref<WidgetBase> Create(Container& container, const Ref<WidgetDef>& definition) const override;
};

} // namespace TansyBrook
