/*
 * Fires a trigger named by the tree on the hero's animator, after checking that the animator
 * declares it.
 */
#include "heroes/ai/tasks/reaction_tasks.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/animation/animator/animator.h"
#include "engine/scene/scene_object.h"
#include "heroes/view/hero_view.h"
#include "runtime/types/describe.h"

namespace TansyBrook::HeroAI {

DESCRIBE(HeroAI::SetAnimatorTrigger, BtActionTask) {
    FIELD(Trigger);
}

void SetAnimatorTrigger::OnExecute() {
    const std::string trigger = Trigger.Get(Blackboard());
    const Ref<HeroView> view = Owner()->GetComponent<HeroView>();
    const Ref<Engine::Animator> animator = view ? Ref<Engine::Animator>(view->Animator) : nullptr;
    const Json* parameter = animator ? animator->Parameters.Find(trigger) : nullptr;
    // A missing view or animator ends up here too, as a null parameter. The kind counts as well as
    // the name: a parameter of the right name but another kind is refused.
    if (!parameter || !parameter->IsText() || parameter->AsText() != "Trigger") {
        Log::Error(fmt::format("The animator of '{}' has no trigger '{}'.", Owner()->Name(), trigger));
        EndAction(false);
        return;
    }
    animator->SetTrigger(trigger);
    EndAction(true);
}

} // namespace TansyBrook::HeroAI
