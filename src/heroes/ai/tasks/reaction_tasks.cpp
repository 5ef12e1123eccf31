#include "heroes/ai/tasks/reaction_tasks.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/animation/animator/animator.h"
#include "engine/scene/scene_object.h"
#include "heroes/speech/speaker.h"
#include "heroes/view/hero_view.h"
#include "runtime/types/describe.h"

namespace TansyBrook::HeroAI {

DESCRIBE(HeroAI::SetAnimatorTrigger, BtActionTask) {
    FIELD(Trigger);
}

DESCRIBE(HeroAI::SayAside, BtActionTask) {
    FIELD(Phrase);
    FIELD(Duration);
}

void SetAnimatorTrigger::OnExecute() {
    const std::string trigger = Trigger.Get(Blackboard());
    const Ref<HeroView> view = Owner()->GetComponent<HeroView>();
    const Ref<Engine::Animator> animator = view ? Ref<Engine::Animator>(view->Animator) : nullptr;
    const Json* parameter = animator ? animator->Parameters.Find(trigger) : nullptr;
    if (!parameter || !parameter->IsText() || parameter->AsText() != "Trigger") {
        Log::Error(fmt::format("The animator of '{}' has no trigger '{}'.", Owner()->Name(), trigger));
        EndAction(false);
        return;
    }
    animator->SetTrigger(trigger);
    EndAction(true);
}

void SayAside::OnExecute() {
    const Ref<HeroView> view = Owner()->GetComponent<HeroView>();
    const Ref<Speaker> speaker = view ? view->Speaker().As<Speaker>() : nullptr;
    if (!speaker) {
        Log::Error(fmt::format("'{}' has no speaker to talk with", Owner()->Name()));
        EndAction(false);
        return;
    }
    speaker->Speak(Phrase.Get(Blackboard()), Duration.Get(Blackboard()), false);
    EndAction(true);
}

} // namespace TansyBrook::HeroAI
