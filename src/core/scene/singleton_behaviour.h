#pragma once

#include "engine/scene/scene_object.h"
#include "runtime/objects/game_local.h"

namespace TansyBrook {

/// The base of a component T of which a game has one, on a root object named after the class.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// Made on first use and only once: after its destruction there is none.
    static Ref<T> Instance() {
        Slot& slot = GameLocal<Slot>();
        if (!std::exchange(slot.WasCreated, true))
            slot.Instance = SceneObject::Create(ShortTypeName(typeid(T)))->template AddComponent<T>();
        return slot.Instance;
    }

private:
    SingletonBehaviour() = default;
    friend T;

    struct Slot {
        Weak<T> Instance;
        bool WasCreated = false;
    };
};

} // namespace TansyBrook
