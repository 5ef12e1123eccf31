/*
 * Finds the view-model that a binding reads from and looks paths up in it. The typed look-ups all
 * go through Find, which differs between them only in the PathLookup method it calls.
 * ItemDataContext also pushes a new view-model to the bindings below it, whose UpdateBinding then
 * comes back here through their own look-ups.
 */
#include "binding/scene/data_context.h"

#include <fmt/format.h>

#include "binding/path_lookup.h"
#include "binding/scene/binding.h"
#include "binding/scene/binding_path.h"
#include "binding/scene/scene_component_context.h"
#include "core/logging/log.h"
#include "engine/game.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(DataContext, Component) {
    ABSTRACT();
}

Ref<DataContext> DataContext::FindFrom(const Ref<SceneObject>& node, int depth) {
    Ref<DataContext> found;
    // With depth 1 and two contexts above the node, the first hit lowers depth to 0 and the second
    // to -1, which ends the walk. With one context the walk runs out at the root and that one is
    // returned.
    for (Ref<SceneObject> current = node; current && depth >= 0; current = current->Parent()) {
        if (Ref<DataContext> here = current->GetComponent<DataContext>()) {
            found = std::move(here);
            --depth;
        }
    }
    return found;
}

template <class Read>
auto DataContext::Find(std::string_view what, std::string_view path, BaseBinding* binding, Read read) const {
    std::invoke_result_t<Read, PathLookup&> result;
    // Having no view-model yet is normal, so nothing is logged.
    if (!_context)
        return result;
    try {
        // The full path carries the master path but no depth prefix, since the depth was already
        // used to choose this context.
        PathLookup lookup(*_context, binding->GetFullCleanPath(path), binding);
        result = std::invoke(read, lookup);
        // A miss is reported only under the strict option, and not for an empty path.
        if (Game::Current().Options().StrictBindings && !GetCleanPath(path).empty() && !lookup.Miss().empty()) {
            Log::Error(fmt::format("The path '{}' of the {} on {} leads nowhere: {}", path, binding->ClassName(),
                                   binding->Node()->Path(), lookup.Miss()),
                       LogMessageImportance::Low);
        }
    } catch (const std::exception& error) {
        // The error stops here, so one faulty path does not keep the binding from looking up its
        // others.
        Log::Error(fmt::format("Failed to find {} {}\n{}", what, path, Log::Describe(error)),
                   LogMessageImportance::Low);
    }
    return result;
}

Ref<PropertyBase> DataContext::FindProperty(std::string_view path, BaseBinding* binding) const {
    return Find("property", path, binding, &PathLookup::ToProperty);
}

Ref<Property<int>> DataContext::FindEnumProperty(std::string_view path, BaseBinding* binding) const {
    return Find("enum property", path, binding, &PathLookup::ToEnumProperty);
}

Ref<CollectionBase> DataContext::FindCollection(std::string_view path, BaseBinding* binding) const {
    return Find("collection", path, binding, &PathLookup::ToCollection);
}

Ref<Context> DataContext::FindContext(std::string_view path, BaseBinding* binding) const {
    return Find("context", path, binding, &PathLookup::ToContext);
}

BoundCommand DataContext::FindCommand(std::string_view path, BaseBinding* binding) const {
    return Find("command", path, binding, &PathLookup::ToCommand);
}

BoundCommand DataContext::FindParameterizedCommand(std::string_view path, BaseBinding* binding) const {
    return Find("parameterized command", path, binding, &PathLookup::ToParameterizedCommand);
}

DESCRIBE(RootContext, DataContext) {
    FIELD(DefaultContext);
}

void RootContext::OnCreate() {
    // A view-model given before creation wins over the one chosen in the template.
    if (!_context)
        _context = DefaultContext;
}

DESCRIBE(ItemDataContext, DataContext) {
    PROPERTY(IndexProperty);
    PROPERTY(Selected);
}

void ItemDataContext::SetContext(Ref<IContext> context, bool includeInactive, bool updateMasterPath) {
    // Stored before the activity test, so bindings that start later find the new view-model even
    // when none are re-bound now.
    _context = std::move(context);
    if (!includeInactive && !Node()->ActiveInHierarchy())
        return;
    // The search is made once and repeated only while it finds nothing; bindings added below later
    // are not in the list.
    if (_bindings.empty()) {
        const std::vector<Ref<BaseBinding>> found = Node()->GetComponentsInChildren<BaseBinding>(includeInactive);
        _bindings.assign(found.begin(), found.end());
    }
    for (const Weak<BaseBinding>& binding : _bindings) {
        // The list does not keep its bindings alive, so those destroyed since are skipped.
        if (binding)
            binding->UpdateBinding(updateMasterPath);
    }
}

void ItemDataContext::SetSelected(bool selected) {
    // The new state is stored before the event is raised, so handlers read it from Selected().
    // Setting the same state again raises nothing.
    if (std::exchange(_selected, selected) != selected)
        OnSelectedChange.Raise();
}

DESCRIBE(VariableContextContainer, Context) {
    PROPERTY(DataVariableContext);
}

DESCRIBE(VariableDataContext, DataContext) {}

} // namespace TansyBrook
