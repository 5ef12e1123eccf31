// The tree's task for a hero's quick answer: one of its emotions, such as joy or surprise, on its animator.
#pragma once

#include "engine/graphs/bt_stock_nodes.h"

namespace TansyBrook::HeroAI {

/// Fires the trigger of the hero's animator and succeeds; fails when the hero's animator has no such trigger.
class SetAnimatorTrigger final : public Engine::BtActionTask {
public:
    Engine::BtString Trigger;

private:
    void OnExecute() override;
};

} // namespace TansyBrook::HeroAI
