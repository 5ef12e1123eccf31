/*
 * Binds a component to the values at its paths and re-binds it as one unit. UpdateBinding drops
 * what the last round found, then runs the derived Bind and OnChange. The look-ups that Bind makes
 * go through GetContext, which picks a data context by the path's depth and leaves the search to
 * it. Master paths must be worked out before Bind, since the data context asks for the full path
 * during a look-up.
 */
#include "binding/scene/binding.h"

#include <fmt/format.h>

#include "binding/scene/binding_path.h"
#include "binding/scene/data_context.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(BaseBinding, Component) {
    ABSTRACT();
}

void BaseBinding::UpdateBinding(bool updateMasterPath) {
    if (!Node())
        return;
    _contextsByDepth.clear();
    // A caller may pass false to keep the master paths, but the first round has none to keep.
    if (updateMasterPath || !_updated)
        _masterPaths = MasterPath::PrefixesAt(Node());
    // This must come before Bind: afterwards it would also drop the subscriptions that Bind has
    // just made.
    Release();
    Bind();
    OnChange();
    _updated = true;
}

void BaseBinding::OnStart() {
    // A list may have bound this already, and then a second round is not needed.
    if (!_updated)
        UpdateBinding(true);
}

void BaseBinding::Release() {
    for (const Subscription& subscription : std::exchange(_subscriptions, {})) {
        // The event is a plain pointer into its source, so it is touched only while the source is
        // alive.
        if (subscription.Source)
            subscription.Event->UnsubscribeAll(this);
    }
    Unbind();
}

Ref<DataContext> BaseBinding::GetContext(std::string_view path) {
    const int depth = GetPathDepth(path);
    for (const auto& [knownDepth, known] : _contextsByDepth) {
        if (knownDepth == depth)
            return known;
    }
    Ref<DataContext> context = DataContext::FindFrom(Node(), depth);
    // Only a hit is remembered; after a miss the next path of that depth searches the tree again.
    if (context)
        _contextsByDepth.emplace_back(depth, context);
    return context;
}

std::string BaseBinding::GetFullCleanPath(std::string_view path) const {
    std::string clean(GetCleanPath(path));
    if (_masterPaths.empty())
        return clean;
    const auto depth = static_cast<size_t>(GetPathDepth(path));
    // With master paths {"", "Shop"}, "#1.Title" becomes "Shop.Title", while "Title" and
    // "#2.Title" both become "Title".
    return depth < _masterPaths.size() && !_masterPaths[depth].empty() ? _masterPaths[depth] + "." + clean : clean;
}

Ref<PropertyBase> BaseBinding::FindProperty(std::string_view path) {
    const Ref<DataContext> context = GetContext(path);
    return context ? context->FindProperty(path, this) : nullptr;
}

Ref<CollectionBase> BaseBinding::FindCollection(std::string_view path) {
    const Ref<DataContext> context = GetContext(path);
    return context ? context->FindCollection(path, this) : nullptr;
}

Ref<Context> BaseBinding::FindContext(std::string_view path) {
    const Ref<DataContext> context = GetContext(path);
    return context ? context->FindContext(path, this) : nullptr;
}

BoundCommand BaseBinding::FindCommand(std::string_view path) {
    const Ref<DataContext> context = GetContext(path);
    return context ? context->FindCommand(path, this) : BoundCommand();
}

BoundCommand BaseBinding::FindParameterizedCommand(std::string_view path) {
    const Ref<DataContext> context = GetContext(path);
    return context ? context->FindParameterizedCommand(path, this) : BoundCommand();
}

void BaseBinding::Validate() const {
    // Each required Sibling member added one check, and the first that finds its component missing
    // throws.
    for (const auto check : _siblingChecks)
        check(*this);
}

void BaseBinding::ThrowMissingSibling(TypeId type) const {
    throw BindingConfigurationException(
        fmt::format("The {} on {} needs the component {} beside it", ClassName(), Node()->Path(), type.Name()));
}

DESCRIBE(Binding, BaseBinding) {
    ABSTRACT();
    FIELD(Path);
}

DESCRIBE(MultiBinding, BaseBinding) {
    ABSTRACT();
    FIELD(Paths);
}

DESCRIBE(AnyPropertyBinding, Binding) {}

void AnyPropertyBinding::OnChange() {
    if (_property)
        Apply(*_property);
}

DESCRIBE(CommandBinding, Binding) {
    ABSTRACT();
}

} // namespace TansyBrook
