// One objective of an adventure quest or quest object, as the adventure screen and the quest windows list it.
#pragma once

#include <string>

#include "binding/context.h"
#include "binding/property.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CommandExecutor;
class IAdventureItemsController;
class IRequirebleAmount;
class ObjectiveData;
struct ObjectiveDef;

/// An objective line: its icon and name, whether it is done, and the count it waits for if it waits for one.
class ObjectiveItem final : public Context {
public:
    explicit ObjectiveItem(Ref<ObjectiveData> objective);

    /// Closes the windows of the history and leads the player to the objective.
    void OnHint();

    const Ref<ObjectiveData> Objective;
    /// Set by the factory.
    std::string Icon;
    const std::string Name;
    const std::string Id;
    const Ref<Property<bool>> IsCompletedProperty;
    /// From the first condition that counts something; without one, nothing is counted.
    const bool HaveRequirebleAmount;
    const int RequiredAmount;
    /// None without a count.
    const Ref<Property<int>> CurrentAmountProperty;

private:
    ObjectiveItem(Ref<ObjectiveData> objective, const Ref<IRequirebleAmount>& counted);

    Inject<CommandExecutor> _commands;
};

/// Makes the objective lines of a level and chooses their icons.
class ObjectiveItemFactory final : public virtual Object {
public:
    /// The sprite of an objective whose definition names none and whose first condition names no item.
    static constexpr char DefaultIcon[] = "Icons/Rewards/picture";

    Ref<ObjectiveItem> Create(const Ref<ObjectiveData>& objective);
    /// The definition's own icon; else, for a first condition that counts an item, that item's icon (none for an item
    /// without data); else the default.
    std::string GetIcon(const ObjectiveDef& objective) const;

private:
    Inject<Container> _container;
    Inject<IAdventureItemsController> _items;
};

} // namespace TansyBrook
