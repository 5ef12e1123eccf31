/*
 * Keeps the change event in GameLocal storage, where LayoutSystem subscribes to it to mark the
 * raised objects dirty.
 */
#include "engine/ui/layout/layout_element.h"

#include "runtime/objects/game_local.h"

namespace Engine {
namespace {

struct LayoutElementEvents {
    Event<const Ref<SceneObject>&> Changed;
};

} // namespace

Event<const Ref<SceneObject>&>& LayoutElementChanged() {
    return GameLocal<LayoutElementEvents>().Changed;
}

} // namespace Engine
