#include "heroes/ai/dependency_injection_utils.h"

#include "engine/graphs/behaviour_tree.h"

namespace TansyBrook::DependencyInjectionUtils {

void InjectGraph(Engine::BehaviourTreeOwner& owner, const Weak<Engine::Container>& container) {
    if (!owner.Tree)
        return;
    const bool wasRunning = owner.IsRunning();
    // The tasks find their services as they are made, so the run is made again inside the container.
    owner.SetContainer(container);
    if (wasRunning)
        owner.StartBehaviour();
}

} // namespace TansyBrook::DependencyInjectionUtils
