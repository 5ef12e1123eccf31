/*
 * Casts a ray from the pointer through the event system and looks for one hit on the UI layer, so
 * scene objects hit by the same ray do not count, nor does a hit whose node is gone.
 */
#include "heroes/ai/taps/pointer_over_ui.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/event_system.h"
#include "runtime/types/container.h"

namespace TansyBrook::TapUtils {

bool IsPointerOverUI() {
    const Ref<Engine::EventSystem> events = RootContainer().TryResolve<Engine::EventSystem>();
    if (!events)
        return false;
    return std::ranges::any_of(events->RaycastAll(Engine::Input::PointerPosition()), [](const auto& hit) {
        const Ref<SceneObject> node = hit.Node;
        return node && node->Layer() == Engine::Layers::UI;
    });
}

} // namespace TansyBrook::TapUtils
