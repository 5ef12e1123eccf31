#pragma once

#include "main_screen/widgets/widget_base.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class IWindowsService;
class PiggyBankData;
class ResourceData;
class ResourcesData;

/// The pig at the side of the main screen. It shows from the partial stage on, opens the piggy bank's window, and
/// flies a bought bank's gold to the gold counter.
class PiggyBankWidget final : public WidgetBase {
public:
    using WidgetBase::WidgetBase;

    Task<> OnClick();
    void Dispose() override;

    Ref<Property<int>> FullOfferFinishTimeUtc;
    Ref<Property<bool>> IsFull;
    /// The shown gold as a share of the capacity.
    const Ref<Property<float>> FillProgressProperty = New<Property<float>>();

private:
    void Setup() override;
    void UpdateValues();
    Task<> FlyGold(int gained);

    Inject<Container> _container;
    Inject<PiggyBankData> _data;
    Inject<IWindowsService> _windows;
    Inject<ResourcesData> _resources;
    Ref<ResourceData> _gold;
};

void InstallPiggyBankWidget(Container& container);

} // namespace TansyBrook
