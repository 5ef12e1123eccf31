/*
 * Turns an objective's data into a line that windows can bind to, with its count and icon chosen
 * once at creation. The factory builds the item through the container and then sets the icon,
 * which the constructor leaves empty. Completion and the current count stay live, because the item
 * shares the properties of the objective and of its counted condition.
 */
#include "adventures/screen/objective_item.h"

#include "adventures/windows/adventure_commands.h"
#include "core/commands/command_executor.h"
#include "defs/adventures/adventures_def.h"
#include "defs/restrictions/requirable_amount.h"
#include "level/retry/retry_commands.h"
#include "model/adventures/adventures_data.h"
#include "model/adventures/item_restrictions.h"
#include "model/adventures/items_controller.h"
#include "model/adventures/items_data.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

/// The first condition that counts something, or none.
Ref<IRequirebleAmount> FindCountedCondition(const ObjectiveDef& objective) {
    // List order decides: with a plain condition, then one asking for 5, then one asking for 3,
    // the line shows 5.
    for (const Ref<RestrictionDef>& condition : objective.Condition)
        if (const auto counted = condition.As<IRequirebleAmount>())
            return counted;
    return nullptr;
}

} // namespace

DESCRIBE(ObjectiveItem, Context) {
    PROPERTY(Icon);
    PROPERTY(Name);
    PROPERTY(Id);
    PROPERTY(IsCompletedProperty);
    PROPERTY(HaveRequirebleAmount);
    PROPERTY(RequiredAmount);
    PROPERTY(CurrentAmountProperty);
    COMMAND(OnHint);
}

DESCRIBE(ObjectiveItemFactory) {}

// The objective is copied, not moved, into the first argument, because the second reads it too and
// the order in which arguments are evaluated is not fixed.
ObjectiveItem::ObjectiveItem(Ref<ObjectiveData> objective)
    : ObjectiveItem(objective, FindCountedCondition(*objective->Def)) {}

// The parameter is given up by the move, so everything below reads through the Objective member,
// which is declared first and therefore initialized first.
ObjectiveItem::ObjectiveItem(Ref<ObjectiveData> objective, const Ref<IRequirebleAmount>& counted)
    : Objective(std::move(objective)),
      Name(Objective->Def->Name),
      Id(Objective->Def->Id),
      IsCompletedProperty(Objective->IsCompletedProperty),
      HaveRequirebleAmount(counted != nullptr),
      RequiredAmount(counted ? counted->RequiredAmount() : 0),
      CurrentAmountProperty(counted ? counted->CurrentAmountProperty() : nullptr) {}

void ObjectiveItem::OnHint() {
    _commands->Execute<DestroyWindowsHistoryCommand>();
    _commands->Execute<HintObjectiveCommand>(Objective);
}

Ref<ObjectiveItem> ObjectiveItemFactory::Create(const Ref<ObjectiveData>& objective) {
    const Ref<ObjectiveItem> item = _container->Create<ObjectiveItem>(objective);
    item->Icon = GetIcon(*objective->Def);
    return item;
}

std::string ObjectiveItemFactory::GetIcon(const ObjectiveDef& objective) const {
    if (!objective.Icon.empty())
        return objective.Icon;
    // Calling front() on an empty list is undefined, so a missing condition becomes a null one
    // here.
    const Ref<RestrictionDef> first = objective.Condition.empty() ? nullptr : objective.Condition.front();
    if (const auto items = first.As<ItemsRestrictionDef>()) {
        const Ref<ItemData> item = _items->GetItemData(items->Type);
        return item ? item->Icon() : std::string();
    }
    return DefaultIcon;
}

} // namespace TansyBrook
