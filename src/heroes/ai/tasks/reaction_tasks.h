// The tree's tasks for a hero's quick answers: one of its emotions, such as joy or surprise, on its animator, and a
// phrase said in passing.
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

/// Shows the phrase over the hero for Duration seconds and succeeds at once, so that what the hero does goes on;
/// other bubbles stay. Fails when the hero has no speaker.
class SayAside final : public Engine::BtActionTask {
public:
    Engine::BtString Phrase{.Value = ""};
    Engine::BtFloat Duration{.Value = 2.f};

private:
    void OnExecute() override;
};

} // namespace TansyBrook::HeroAI
