/*
 * Answers each look-up by walking the path from this object with a fresh PathLookup and asking it
 * for one kind of result. Nothing is kept between calls, so a caller must look up again when its
 * binding is told of a change.
 */
#include "binding/context.h"

#include "binding/path_lookup.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(IContext) {
    ABSTRACT();
}

DESCRIBE(Context, IContext) {}

Ref<PropertyBase> IContext::FindProperty(std::string_view path, IBinding* binding) {
    return PathLookup(*this, path, binding).ToProperty();
}

Ref<Property<int>> IContext::FindEnumProperty(std::string_view path, IBinding* binding) {
    return PathLookup(*this, path, binding).ToEnumProperty();
}

Ref<CollectionBase> IContext::FindCollection(std::string_view path, IBinding* binding) {
    return PathLookup(*this, path, binding).ToCollection();
}

Ref<Context> IContext::FindContext(std::string_view path, IBinding* binding) {
    return PathLookup(*this, path, binding).ToContext();
}

// A name that is no command gives an empty BoundCommand; only a mismatch in parameters throws.
BoundCommand IContext::FindCommand(std::string_view path, IBinding* binding) {
    return PathLookup(*this, path, binding).ToCommand();
}

BoundCommand IContext::FindParameterizedCommand(std::string_view path, IBinding* binding) {
    return PathLookup(*this, path, binding).ToParameterizedCommand();
}

} // namespace TansyBrook
