// The actions that end a tutorial's state machine, one way or the other.
#pragma once

#include "engine/graphs/state_machine.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class TutorialController;

/// Records the tutorial as completed, saves as important and chains the next one. The template is gone afterwards.
class FinishTutorialAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

private:
    LazyInject<TutorialController> _controller;
};

/// Removes the tutorial without recording it, and lets the game save again. The template is gone afterwards, so no
/// later action of it runs.
class CancelTutorialAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

private:
    LazyInject<TutorialController> _controller;
};

} // namespace TansyBrook
