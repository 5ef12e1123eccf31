/*
 * Registers the component view-model base with its two bases and no members.
 */
#include "binding/scene/scene_component_context.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SceneComponentContext, Component, IContext) {}

} // namespace TansyBrook
