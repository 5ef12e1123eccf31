#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/events/handlers.h"
#include "runtime/objects/console.h"

/// Delivers events to the handlers on scene objects: `Dispatch::Bubble(parent, &IDragHandler::OnDrag, event)`.
namespace Engine::Dispatch {

/// The nearest object at or above `node` with a running component that is a Handler.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> node) {
    for (; node; node = node->Parent()) {
        for (const Ref<Component>& component : node->Components()) {
            if (component.Is<Handler>() && component->IsRunning())
                return node;
        }
    }
    return nullptr;
}

/// Calls every running handler on the object, which may be none. An error in a handler is logged.
template <class Handler, class... Parameters, class... Args>
void Send(const Ref<SceneObject>& node, void (Handler::*method)(Parameters...), const Args&... args) {
    if (!node)
        return;
    for (const Ref<Component>& component : std::vector(node->Components())) {
        if (const Ref<Handler> handler = component.As<Handler>(); handler && component->IsRunning())
            Console::Guard([&] { ((*handler).*method)(args...); });
    }
}

/// Sends to the nearest object at or above `node` that handles the event, and returns that object.
template <class Handler, class... Parameters, class... Args>
Ref<SceneObject> Bubble(const Ref<SceneObject>& node, void (Handler::*method)(Parameters...), const Args&... args) {
    Ref<SceneObject> target = FindHandler<Handler>(node);
    Send(target, method, args...);
    return target;
}

} // namespace Engine::Dispatch
