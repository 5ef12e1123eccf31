/*
 * Lets level objects react to quest progress and to activation. The two quest components do
 * nothing if their quest is already completed at start; otherwise they subscribe to the quests
 * processor, ignore events of other quests, begin on QuestStarted and end on QuestCompleted. The
 * two activation components look for a quest object on their own node and await its activation in
 * a task that their destruction cancels. Services, speaker, effect and visuals are held weakly, so
 * each use first checks that the target still exists.
 */
#include "adventures/interactions/quest_object_behaviours.h"

#include "adventures/heroes/adventure_heroes_controller.h"
#include "adventures/interactions/interaction_objects.h"
#include "adventures/quests/adventure_quests_processor.h"
#include "adventures/quests/adventure_scenario_player.h"
#include "camera/effects/effect.h"
#include "camera/effects/effects_service.h"
#include "core/logging/log.h"
#include "core/service_locator.h"
#include "defs/adventures/adventures_def.h"
#include "engine/animation/animator/animator.h"
#include "engine/animation/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "heroes/speech/speaker.h"
#include "heroes/view/hero_view.h"
#include "model/adventures/adventures_data.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

DESCRIBE(AdventureQuestRestrictionRandomSpeak, Component) {
    FIELD(QuestId);
    FIELD(DisableWithFinalCutSceneStart);
    FIELD(HeroType);
    FIELD(PhraseDuration);
    FIELD(PhrasesInterval);
    FIELD(Key);
    COMMAND(Cancel);
}
DESCRIBE(AdventureQuestRestrictionActivateEffect, Component) {
    FIELD(QuestId);
    FIELD(ParticlesName);
    FIELD(Offset);
    FIELD(Scale);
}
DESCRIBE(ActivatableQuestObjectAnimator, Component) {
    FIELD(animator);
    FIELD(isActivatedPropertyName);
}
DESCRIBE(ActivatableQuestObjectParticles, Component) {
    FIELD(Particles);
    FIELD(IdleParticles);
}

// A missing link anywhere (no adventures data, no current adventure, no such quest) gives false,
// so callers treat an unknown quest as one not completed yet.
bool IsAdventureQuestCompleted(const std::string& questId) {
    const Ref<AdventuresData> adventures = ServiceLocatorHack::TryResolve<AdventuresData>();
    const Ref<AdventureData> adventure = adventures ? adventures->CurrentAdventure() : nullptr;
    const Ref<AdventureQuestData> quest = adventure ? adventure->FindQuest(questId) : nullptr;
    return quest && quest->State() == AdventureQuestState::Completed;
}

// Only prepares the phrases, the speaker and the subscriptions; the talking begins in
// OnQuestStarted.
void AdventureQuestRestrictionRandomSpeak::OnStart() {
    if (IsAdventureQuestCompleted(QuestId))
        return;
    const Ref<ILocalizationService> localization = ServiceLocatorHack::Resolve<ILocalizationService>();
    // Keys are kept rather than texts, and each is localized when spoken. A Key of "bear_" takes
    // both "bear_1" and "bear_12"; an empty Key would take every text of the game.
    for (const auto& [key, record] : localization->GetLocalizations()) {
        if (key.starts_with(Key))
            _phrases.push_back(key);
    }
    // The level's first hero of that kind speaks; without one, none does.
    if (const Ref<HeroView> hero = ServiceLocatorHack::Resolve<AdventureHeroesController>()->GetHero(HeroType)) {
        // The speaker set on the hero's view goes first; the search among its children is the
        // fallback.
        const Ref<Speaker> own = hero->SpeakerData;
        _speaker = own ? own : hero->Node()->GetComponentInChildren<Speaker>(true);
    }
    // Without a speaker nothing is subscribed, so the component stays silent for its whole life.
    if (!Ref<Speaker>(_speaker))
        return;
    const Ref<AdventureQuestsProcessor> quests = ServiceLocatorHack::Resolve<AdventureQuestsProcessor>();
    _quests = quests;
    _scenarios = ServiceLocatorHack::Resolve<AdventureScenarioPlayer>();
    quests->QuestStarted.Subscribe(this, &AdventureQuestRestrictionRandomSpeak::OnQuestStarted);
    quests->QuestCompleted.Subscribe(this, &AdventureQuestRestrictionRandomSpeak::OnQuestCompleted);
}

// May be called at any time and repeatedly: _speaking holds a value only from a quest start until
// the next cancel.
void AdventureQuestRestrictionRandomSpeak::Cancel() {
    if (_speaking) {
        _speaking->Cancel();
        _speaking.reset();
    }
}

void AdventureQuestRestrictionRandomSpeak::OnQuestStarted(const Ref<AdventureQuestData>& quest) {
    if (quest->Def->Id != QuestId)
        return;
    // A loop from an earlier start must be cancelled before its source is replaced, or two loops
    // could talk at once.
    Cancel();
    _speaking.emplace();
    // The task is not kept; the token is what ends it.
    Speaking(_speaking->Token());
    // Subscribed only now, so that cutscenes played before the quest starts do not count.
    if (DisableWithFinalCutSceneStart) {
        if (const Ref<AdventureScenarioPlayer> scenarios = _scenarios)
            scenarios->OnCutsceneStarted.Subscribe(this, &AdventureQuestRestrictionRandomSpeak::OnCutsceneStarted);
    }
}

void AdventureQuestRestrictionRandomSpeak::OnQuestCompleted(const Ref<AdventureQuestData>& quest) {
    if (quest->Def->Id != QuestId)
        return;
    // With both quest handlers gone, a later start of the same quest would not bring the talking
    // back.
    if (const Ref<AdventureQuestsProcessor> quests = _quests) {
        quests->QuestStarted.Unsubscribe(this, &AdventureQuestRestrictionRandomSpeak::OnQuestStarted);
        quests->QuestCompleted.Unsubscribe(this, &AdventureQuestRestrictionRandomSpeak::OnQuestCompleted);
    }
    Cancel();
}

// Any cutscene counts, whatever its key. Unsubscribing is what makes the stop final: after Cancel
// alone, another QuestStarted would begin a new loop.
void AdventureQuestRestrictionRandomSpeak::OnCutsceneStarted(const std::string&) {
    Unsubscribe();
    Cancel();
}

void AdventureQuestRestrictionRandomSpeak::Unsubscribe() {
    if (const Ref<AdventureQuestsProcessor> quests = _quests) {
        quests->QuestStarted.Unsubscribe(this, &AdventureQuestRestrictionRandomSpeak::OnQuestStarted);
        quests->QuestCompleted.Unsubscribe(this, &AdventureQuestRestrictionRandomSpeak::OnQuestCompleted);
    }
    if (const Ref<AdventureScenarioPlayer> scenarios = _scenarios)
        scenarios->OnCutsceneStarted.Unsubscribe(this, &AdventureQuestRestrictionRandomSpeak::OnCutsceneStarted);
}

// The loop reads the component's fields on each round, so it must not outlive the component;
// OnDestroy cancels it for that reason. With the default values, phrases begin at about 0, 4 and 8
// seconds and each stays for 2, leaving 2 seconds of silence between them.
Task<> AdventureQuestRestrictionRandomSpeak::Speaking(CancellationToken token) {
    const Ref<ILocalizationService> localization = ServiceLocatorHack::Resolve<ILocalizationService>();
    try {
        while (!token.IsCancelled()) {
            const Ref<Speaker> speaker = _speaker;
            // If the speaker is gone or no key matched, the round passes in silence and the loop
            // keeps waiting. The check for an empty list must come before the random index, which
            // needs at least one phrase.
            if (speaker && !_phrases.empty()) {
                const std::string& key = _phrases[Random::Shared().Index(_phrases.size())];
                speaker->Speak(localization->Localize(key), PhraseDuration, true);
            }
            // A cancel during the wait arrives as OperationCancelled, which is the normal end of
            // the loop and is caught below.
            co_await Delay(PhrasesInterval, token);
        }
    } catch (const OperationCancelled&) {
    }
}

void AdventureQuestRestrictionActivateEffect::OnStart() {
    if (IsAdventureQuestCompleted(QuestId))
        return;
    const Ref<AdventureQuestsProcessor> quests = ServiceLocatorHack::Resolve<AdventureQuestsProcessor>();
    quests->QuestStarted.Subscribe(this, &AdventureQuestRestrictionActivateEffect::OnQuestStarted);
    quests->QuestCompleted.Subscribe(this, &AdventureQuestRestrictionActivateEffect::OnQuestCompleted);
}

void AdventureQuestRestrictionActivateEffect::OnQuestStarted(const Ref<AdventureQuestData>& quest) {
    if (quest->Def->Id != QuestId)
        return;
    const Ref<Effect> effect = ServiceLocatorHack::Resolve<IEffectsService>()->Get(ParticlesName);
    // The place is set once, at the start of the quest; nothing here moves the effect if the
    // component moves later. A component at (5, 0, 2) with Offset (0, 1, 0) puts it at (5, 1, 2).
    effect->Node()->SetPosition(Node()->Position() + Offset);
    // The service hands it out playing already.
    effect->Node()->SetLocalScale(Scale);
    // Held weakly, so an effect that has gone before the quest completes is simply not found then.
    _effect = effect;
}

void AdventureQuestRestrictionActivateEffect::OnQuestCompleted(const Ref<AdventureQuestData>& quest) {
    if (quest->Def->Id != QuestId)
        return;
    // The field is emptied as the effect is taken out, so a repeated completion has nothing to
    // remove.
    if (const Ref<Effect> effect = std::exchange(_effect, nullptr))
        effect->Remove(0.01f);
}

void ActivatableQuestObjectAnimator::OnStart() {
    if (const Ref<ActivatableQuestObject> questObject = Node()->GetComponent<ActivatableQuestObject>())
        FollowActivation(questObject);
}

// The quest object is taken by value: the coroutine keeps its own reference across the wait, where
// a reference to the caller's variable would dangle once OnStart returns.
Task<> ActivatableQuestObjectAnimator::FollowActivation(Ref<ActivatableQuestObject> questObject) {
    try {
        // Bound to the component's destruction, so that a late activation does not reach
        // SetActivatedState on a destroyed component.
        co_await WithCancellation(questObject->IfActivated(), DestroyToken());
    } catch (const OperationCancelled&) {
        co_return;
    }
    SetActivatedState(true);
}

void ActivatableQuestObjectAnimator::SetActivatedState(bool isActivated) {
    if (const Ref<Engine::Animator> target = animator)
        target->SetBool(isActivatedPropertyName, isActivated);
}

void ActivatableQuestObjectParticles::OnStart() {
    if (const Ref<Engine::ParticleSystem> particles = Particles)
        particles->Node()->SetActive(false);
    if (const Ref<ActivatableQuestObject> questObject = Node()->GetComponent<ActivatableQuestObject>())
        FollowActivation(questObject);
}

// Waits in the same way as the animator's task: it owns its quest object and returns without a
// change when the component is destroyed first.
Task<> ActivatableQuestObjectParticles::FollowActivation(Ref<ActivatableQuestObject> questObject) {
    try {
        co_await WithCancellation(questObject->IfActivated(), DestroyToken());
    } catch (const OperationCancelled&) {
        co_return;
    }
    SetActivatedState(true);
}

// The flag is inverted on the way to the node: true, passed once the object is activated, makes
// the idle node inactive.
void ActivatableQuestObjectParticles::SetActivatedState(bool isHidden) {
    if (const Ref<Engine::ParticleSystem> idle = IdleParticles)
        idle->Node()->SetActive(!isHidden);
}

} // namespace TansyBrook
