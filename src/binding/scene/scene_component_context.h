#pragma once

#include "binding/context.h"
#include "engine/scene/component.h"

namespace TansyBrook {

/// The base of a view-model that is itself a component; a RootContext publishes it to the bindings below.
class SceneComponentContext : public Component, public virtual IContext {};

} // namespace TansyBrook
