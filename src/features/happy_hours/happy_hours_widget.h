#pragma once

#include "main_screen/widgets/widget_base.h"
#include "runtime/tasks/task.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

class HappyHoursInstanceData;
class HistoryWindowManager;
class IHappyHoursController;
class IWindowsService;

/// The main screen's button of running happy hours, with the time they have left. It opens the announcement.
class HappyHoursWidget final : public WidgetBase {
    DESCRIBED(HappyHoursWidget);

public:
    using WidgetBase::WidgetBase;

    /// Nothing while the announcement is already on top.
    Task<> OnClick();
    void Dispose() override;

private:
    void Setup() override;
    void Follow(const Ref<HappyHoursInstanceData>& instance);
    void Clear();
    void OnEndTimeChanged(DateTime endTime);

    Inject<IHappyHoursController> _controller;
    Inject<IWindowsService> _windows;
    Inject<HistoryWindowManager> _history;
    Ref<HappyHoursInstanceData> _instance;
};

} // namespace TansyBrook
