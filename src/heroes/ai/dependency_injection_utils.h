#pragma once

#include "runtime/objects/object.h"

namespace Engine {
class BehaviourTreeOwner;
class Container;
} // namespace Engine

namespace TansyBrook::DependencyInjectionUtils {

/// Builds the owner's tree afresh in the container's scope, so that the Inject members of its tasks and nodes find
/// that container's services and every task's Construct(), then every node's, runs with them; a tree that ran goes
/// on from its root. Nothing for an owner without a tree. A failing build is logged and leaves the tree stopped.
void InjectGraph(Engine::BehaviourTreeOwner& owner, const Weak<Engine::Container>& container);

} // namespace TansyBrook::DependencyInjectionUtils
