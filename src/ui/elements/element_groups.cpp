/*
 * Implements groups that act on elements chosen by id, and two ways to keep a group registered.
 * ElementGroup tests an id against a literal prefix before it runs the regular expression, and the
 * subclasses lock or hide whatever the ElementManager hands them and reverse that when it is taken
 * back. ElementGroupScope ties the registration to a C++ scope, while GroupStorage holds groups by
 * id until DestroyGroup is called.
 */
#include "ui/elements/element_groups.h"

#include <map>

#include <fmt/format.h>

#include "core/service_locator.h"
#include "runtime/objects/game_local.h"
#include "runtime/tasks/task.h"
#include "ui/elements/element_manager.h"

namespace TansyBrook {
namespace {

struct StoredGroups {
    std::map<std::string, Ref<IElementGroup>> ById;
};

void SetLocked(const Ref<IElement>& element, bool locked) {
    if (const auto lockable = element.As<ILockable>())
        lockable->SetLocked(locked);
}

void SetVisible(const Ref<IElement>& element, bool visible) {
    if (const auto renderable = element.As<IRenderable>())
        renderable->SetVisible(visible);
}

/// The plain text that a pattern anchored at the start demands there: none when it has alternatives, and not the
/// character that a quantifier follows.
std::string AnchoredPrefix(std::string_view pattern) {
    // With '^a|b' an id may match without starting with 'a', so no prefix can be demanded. An
    // escaped '|' gives up as well, which costs speed but never a match.
    if (!pattern.starts_with('^') || pattern.find('|') != std::string_view::npos)
        return {};
    constexpr std::string_view Special = "\\.[](){}*+?|^$";
    const size_t end = std::min(pattern.find_first_of(Special, 1), pattern.size());
    std::string prefix(pattern.substr(1, end - 1));
    // '^cell_1*' also accepts 'cell_', so the '1' must go and 'cell_' remains. For '+' the
    // character is dropped too, which only makes the prefix shorter than it could be.
    if (end < pattern.size() && std::string_view("*+?{").find(pattern[end]) != std::string_view::npos) {
        // The whole character, however many bytes it takes.
        while (!prefix.empty() && (static_cast<unsigned char>(prefix.back()) & 0xC0) == 0x80)
            prefix.pop_back();
        if (!prefix.empty())
            prefix.pop_back();
    }
    return prefix;
}

} // namespace

// The expression and the prefix are built from the member, because the parameter has been moved
// from by then. This relies on _pattern being declared first.
ElementGroup::ElementGroup(std::string pattern, Handler onAdd, Handler onRemove)
    : _pattern(std::move(pattern)),
      _regexp(_pattern),
      _prefix(AnchoredPrefix(_pattern)),
      _onAdd(std::move(onAdd)),
      _onRemove(std::move(onRemove)) {}

bool ElementGroup::IsPass(const IElement& element) const {
    const std::string id = element.Id();
    // An empty prefix lets every id through to the expression.
    return id.starts_with(_prefix) && _regexp.IsMatch(id);
}

std::string ElementGroup::ToString() const {
    return fmt::format("Group: {0}\nRegexp: '{1}'", ClassName(), _pattern);
}

void LockElementsGroup::OnAdd(const Ref<IElement>& element) {
    SetLocked(element, true);
}

void LockElementsGroup::OnRemove(const Ref<IElement>& element) {
    SetLocked(element, false);
}

void HideElementsGroup::OnAdd(const Ref<IElement>& element) {
    SetVisible(element, false);
}

void HideElementsGroup::OnRemove(const Ref<IElement>& element) {
    SetVisible(element, true);
}

ElementGroupScope::ElementGroupScope(Ref<IElementGroup> group, const Ref<ElementManager>& elementManager)
    : _elementManager(elementManager ? elementManager : ServiceLocatorHack::Resolve<ElementManager>()),
      _group(std::move(group)) {
    _elementManager->RegisterGroup(_group);
}

ElementGroupScope::~ElementGroupScope() {
    const Finally release([this] { Dispose(); });
}

void ElementGroupScope::Dispose() {
    // Emptying the members first makes a second call do nothing, such as the destructor's after an
    // explicit Dispose. Nothing is unregistered either when the manager is already gone.
    if (const Ref<ElementManager> manager = std::exchange(_elementManager, nullptr))
        manager->UnregisterGroup(std::exchange(_group, nullptr));
}

void GroupStorage::ActivateGroup(const std::string& id, const Ref<IElementGroup>& group) {
    // A taken id leaves the stored group as it was and throws before the manager hears of the new
    // one.
    if (!GameLocal<StoredGroups>().ById.emplace(id, group).second)
        throw std::invalid_argument(fmt::format("There is already an element group '{}'", id));
    ServiceLocatorHack::Resolve<ElementManager>()->RegisterGroup(group);
}

Ref<IElementGroup> GroupStorage::DestroyGroup(const std::string& id) {
    // The entry leaves the map before the group is unregistered, so an OnRemove callback no longer
    // finds it by id. The extracted node keeps the group alive until it is returned.
    const auto stored = GameLocal<StoredGroups>().ById.extract(id);
    if (!stored)
        throw std::invalid_argument(fmt::format("There is no element group '{}'", id));
    ServiceLocatorHack::Resolve<ElementManager>()->UnregisterGroup(stored.mapped());
    return stored.mapped();
}

Ref<IElementGroup> GroupStorage::FindGroup(const std::string& id) {
    const auto& stored = GameLocal<StoredGroups>().ById;
    const auto found = stored.find(id);
    return found == stored.end() ? nullptr : found->second;
}

} // namespace TansyBrook
