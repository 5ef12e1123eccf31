/*
 * Lets a hero speak a phrase while its animator shows it talking, and picks random phrase variants
 * for the tree. Talk runs its speech as a coroutine under a token that OnStop cancels, and a run
 * counter keeps an old speech from disturbing a newer one. RandomLocalizationVariant finishes
 * within OnExecute and leaves its text in a blackboard variable, which a later Talk can be given
 * as its phrase.
 */
#include "heroes/ai/tasks/speech_tasks.h"

#include "core/logging/log.h"
#include "engine/animation/animator/animator.h"
#include "engine/scene/scene_object.h"
#include "heroes/speech/speaker.h"
#include "heroes/view/hero_view.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"
#include "services/localization/localization_service.h"

namespace TansyBrook::HeroAI {

DESCRIBE(HeroAI::Talk, BtActionTask) {
    FIELD(Localize);
    FIELD(Phrase);
    FIELD(Duration);
}

DESCRIBE(HeroAI::RandomLocalizationVariant, BtActionTask) {
    FIELD(PhraseBaseKey);
    FIELD(IsOptional);
    FIELD(PhraseVariable);
}

namespace {

constexpr std::string_view IsTalking = "IsTalking";

} // namespace

void Talk::OnExecute() {
    _speechCts.Cancel();
    _speechCts = CancellationSource();
    ++_runs;
    Speak(Phrase.Get(Blackboard()), Duration.Get(Blackboard()), _speechCts.Token());
}

void Talk::OnStop(bool interrupted) {
    if (interrupted)
        _speechCts.Cancel();
}

Task<> Talk::Speak(std::string phrase, float duration, CancellationToken token) {
    try {
        SetTalking(true);
        if (Localize.Get(Blackboard())) {
            if (!_localizationService)
                throw std::logic_error("There is no localisation service to say the phrase with.");
            phrase = _localizationService->Localize(phrase, false);
        }
        const Ref<HeroView> view = Owner()->GetComponent<HeroView>();
        const Ref<Speaker> speaker = view ? view->Speaker().As<Speaker>() : nullptr;
        if (!speaker)
            throw std::logic_error(fmt::format("'{}' has no speaker to talk with", Owner()->Name()));
        // Taken before the wait, to be compared after it: if speech 1 is cut short and speech 2
        // begins, the first wakes with run 1 against _runs 2 and leaves the talking flag on.
        const int run = _runs;
        co_await speaker->SpeakAsync(std::move(phrase), duration, false, token);
        // A speech cut short reports nothing, and leaves the flag to a speech the task may have begun since.
        if (run == _runs)
            SetTalking(false);
        // An interrupted task has already been stopped by the tree, so only a speech that ran its
        // course reports success.
        if (!token.IsCancelled())
            EndAction(true);
    } catch (const std::exception& error) {
        SetTalking(false);
        Log::Error(error.what());
        EndAction(false);
    }
}

// Also called after the wait, when the hero may be gone or inactive; then nothing is set. An
// animator without the flag is passed over silently, so such a hero can still speak.
void Talk::SetTalking(bool isTalking) const {
    const Ref<SceneObject> hero = Owner();
    const Ref<HeroView> view = hero ? hero->GetComponent<HeroView>() : nullptr;
    if (!view || !hero->ActiveInHierarchy())
        return;
    if (const Ref<Engine::Animator> animator = view->Animator; animator && animator->HasParameter(IsTalking))
        animator->SetBool(IsTalking, isTalking);
}

void RandomLocalizationVariant::OnExecute() {
    try {
        // Each missing piece throws its own message; the catch below logs it with this task's Id
        // and fails the task, leaving PhraseVariable unwritten.
        if (!_localizationService)
            throw std::logic_error(fmt::format("[Hero AI] Localization service is null\n{0}", Id.ToString()));
        if (!PhraseBaseKey.IsSet())
            throw std::invalid_argument("[Hero AI] Parameter PhraseBaseKey is null");
        if (!IsOptional.IsSet())
            throw std::invalid_argument("[Hero AI] Parameter IsOptional is null");
        PhraseVariable.Set(Blackboard(), _localizationService->LocalizeRandomVariant(PhraseBaseKey.Get(Blackboard()),
                                                                                     IsOptional.Get(Blackboard())));
        EndAction(true);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{0}\n{1}", Id.ToString(), Log::Describe(error)));
        EndAction(false);
    }
}

} // namespace TansyBrook::HeroAI
