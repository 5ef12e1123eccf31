/*
 * Connects switching a tool on and using it with the stock of its booster. CanEnable and TryUse
 * both ask IsUsable and, when refused, switch the tool off through SetEnabled. A permitted use is
 * recorded first, then paid for and saved unless the tool is free.
 */
#include "painting/tools/base_tool.h"

#include "analytics/trackers/analytics_core_collector.h"
#include "core/commands/command_executor.h"
#include "model/boosters/booster_data.h"
#include "model/resources/resource_change_reason.h"
#include "painting/buffs/painting_buffs.h"
#include "painting/tools/purchase_core_boosters_command.h"
#include "persistence/game_state_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

InvalidBuffTypeException::InvalidBuffTypeException(PaintingBuffType type)
    : std::logic_error("Buff type '" + EnumName(type) + "' is invalid in current context.") {}

void BaseTool::SetEnabled(bool enabled, bool notify) {
    // The flag changes before the hook runs, so CanEnable may switch the tool off from inside
    // OnEnabled. OnDisabled then runs before OnEnabled returns, and the outer call's event finds
    // the tool already off.
    if (std::exchange(_isEnabled, enabled) == enabled)
        return;
    if (enabled)
        OnEnabled();
    else
        OnDisabled();
    if (notify)
        IsEnabledChanged.Raise(this);
}

void BaseTool::Buff(const Ref<IPaintingBuff>& buff) {
    throw InvalidBuffTypeException(buff->Type());
}

bool BaseTool::IsAvailableInternal() const {
    // IsUsable asks this only of a tool that is neither free nor locked.
    return Model->Amount() > 0;
}

bool BaseTool::CanEnable() {
    if (IsUsable())
        return true;
    _commands->Execute<PurchaseCoreBoostersCommand>(Model->Def());
    SetEnabled(false, true);
    return false;
}

bool BaseTool::TryUse() {
    if (!IsUsable()) {
        SetEnabled(false, true);
        return false;
    }
    RecordUse();
    if (!IsFree())
        SpendBooster();
    return true;
}

void BaseTool::SpendBooster() {
    const AdditionalOperationInfo info(EnumName(ResourceChangeReason::BoosterUsed), "");
    if (const auto context = GetAnalyticsContextAsync())
        Model->Add(-1, info, *context);
    else
        Model->Add(-1, info);
    AnalyticsCoreCollector::RegisterBoosterSpent(*Model->Def(), 1);
    // The picture first: a kill between the two writes leaves a use unpaid rather than a booster paid for nothing.
    OnBoosterSpent.Raise();
    _gameState->Save(false);
}

} // namespace TansyBrook
