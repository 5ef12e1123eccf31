/*
 * Takes an interaction through the stages of a hero's behaviour tree, with tree variables carrying
 * it from one task to the next. It is drawn at random or received with a signal, then claimed, and
 * its own tree and variables are fetched for the performance. Claims that succeed are also noted
 * on the HeroAgent. The tasks built on InteractionTaskBase share its lookups, which throw when the
 * interaction or the hero is missing.
 */
#include "heroes/ai/tasks/interaction_tasks.h"

#include <stdexcept>

#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "heroes/ai/hero_agent.h"
#include "heroes/ai/interactions/hero_interactions_manager.h"
#include "heroes/ai/tasks/hero_query_tasks.h"
#include "heroes/view/hero_view.h"
#include "heroes/volumes/hero_volume.h"
#include "heroes/volumes/hero_volume_manager.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook::HeroAI {

DESCRIBE_BT_PARAMETER(BtInteraction)

DESCRIBE(HeroAI::InteractionTaskBase, BtActionTask) {
    ABSTRACT();
    FIELD(Interaction);
}

DESCRIBE(HeroAI::GetRandomHeroInteraction, BtActionTask) {
    FIELD(OnlyAvailableFromIdle);
    FIELD(VolumeRestrictionEnabled);
    FIELD(VolumeRestrictionKey);
    FIELD(AvoidedInteraction);
    FIELD(InteractionVariable);
}

DESCRIBE(HeroAI::ScheduleInteraction, BtActionTask) {
    FIELD(Interaction);
}

DESCRIBE(HeroAI::CheckSignalInteraction, BtConditionTask) {
    FIELD(AwaitedSignal);
    FIELD(Interaction);
}

DESCRIBE(HeroAI::SetInteractionOccupied, InteractionTaskBase) {
    FIELD(IsOccupied);
}

DESCRIBE(HeroAI::GetInteractionBehaviour, InteractionTaskBase) {
    FIELD(BehaviourVariable);
}

DESCRIBE(HeroAI::PullInteractionBlackboard, InteractionTaskBase) {}

// The base.

Ref<IHeroInteraction> InteractionTaskBase::RequireInteraction() const {
    const Ref<IHeroInteraction> interaction = Interaction.Get(Blackboard());
    if (!interaction)
        throw std::invalid_argument("There is no interaction in the parameter Interaction.");
    return interaction;
}

HeroType InteractionTaskBase::AgentHeroType() const {
    const Ref<HeroAgent> agent = Owner()->GetComponent<HeroAgent>();
    const Ref<HeroView> view = agent ? agent->View() : nullptr;
    if (!view)
        throw std::logic_error(fmt::format("'{}' has no HeroAgent with a HeroView", Owner()->Name()));
    return view->Type;
}

// Picking.

bool GetRandomHeroInteraction::Accepts(const IHeroInteraction& interaction, HeroType heroType) const {
    if (OnlyAvailableFromIdle.Get(Blackboard()) && !interaction.IsAvailableForIdle())
        return false;
    // An enabled restriction with an empty key restricts nothing, so a tree may leave the key
    // blank until it has a volume to name.
    const std::string key = VolumeRestrictionKey.Get(Blackboard());
    if (!VolumeRestrictionEnabled.Get(Blackboard()) || key.empty())
        return true;
    // The position is asked for this hero type. With the key "Porch", an interaction passes only
    // if the volume found at its position has exactly that key; one outside all volumes is
    // refused, and so is everything while there is no volume manager.
    Ref<HeroVolume> volume;
    const Ref<HeroVolumeManager> volumes = _heroVolumeManager.Get();
    return volumes && volumes->TryGetVolume(interaction.GetPosition(heroType), volume) && volume->Key() == key;
}

void GetRandomHeroInteraction::OnExecute() {
    const Ref<HeroAgent> agent = Owner()->GetComponent<HeroAgent>();
    if (!agent || !agent->View()) {
        Log::Error("Agent not initialized yet.");
        EndAction(false);
        return;
    }
    // Kept weakly, because the pick may come many updates later and the agent can be gone by then;
    // TryPick checks it again.
    _agent = agent;
    TryPick();
}

void GetRandomHeroInteraction::TryPick() {
    const Ref<IHeroInteractionsProvider> provider = _heroInteractionsProvider.Get();
    // Leaves the task running, so that OnUpdate tries again until a provider exists. The settings
    // are not checked before that.
    if (!provider)
        return;
    const Ref<HeroAgent> agent = _agent;
    const char* error = !InteractionVariable.IsSet() ? "InteractionVariable is null"
                        : !agent                     ? "Agent is null"
                        : !agent->View()             ? "Agent.View is null"
                                                     : nullptr;
    if (error) {
        Log::Error(error);
        EndAction(false);
        return;
    }
    const HeroType heroType = agent->View()->Type;
    const Ref<IHeroInteraction> avoided = AvoidedInteraction.Get(Blackboard());
    Ref<IHeroInteraction> picked;
    // The first draw leaves out the avoided interaction and the second, made only if the first
    // found nothing, lets it back in. If A and B pass and A is avoided, B is drawn; if only A
    // passes, the second draw can still return A.
    if (avoided)
        picked = provider->GetRandomInteraction(heroType, [&](const IHeroInteraction& interaction) {
            return &interaction != avoided.Get() && Accepts(interaction, heroType);
        });
    if (!picked)
        picked = provider->GetRandomInteraction(
            heroType, [&](const IHeroInteraction& interaction) { return Accepts(interaction, heroType); });
    // Written even when nothing was picked, so that a failed pick clears the variable instead of
    // leaving an earlier interaction in it.
    InteractionVariable.Set(Blackboard(), picked);
    EndAction(static_cast<bool>(picked));
}

// Announcing and hearing.

void ScheduleInteraction::OnExecute() {
    const HeroType heroType = RequireHeroView(*Owner())->Type;
    const Ref<IHeroInteraction> interaction = Interaction.Get(Blackboard());
    if (!interaction || !interaction->CheckAvailability(heroType)) {
        EndAction(false);
        return;
    }
    interaction->Schedule(heroType);
    EndAction(true);
}

void CheckSignalInteraction::OnEnable() {
    // Dropping an earlier subscription first keeps a repeated enable from subscribing twice.
    // Clearing the flag then forgets a signal heard before this enable.
    OnDisable();
    _heard = false;
    if (AwaitedSignal.empty())
        return;
    _listened = Engine::BtSignal::Named(AwaitedSignal);
    _listened->Raised.Subscribe(this, &CheckSignalInteraction::Hear);
}

void CheckSignalInteraction::OnDisable() {
    if (_listened)
        _listened->Raised.Unsubscribe(this, &CheckSignalInteraction::Hear);
    _listened = nullptr;
}

void CheckSignalInteraction::Hear(const Engine::BtSignalArgs& args) {
    // A signal that is not global counts only if it is addressed to this tree's hero; one meant
    // for another hero changes neither the variable nor the flag.
    if (!args.Global && args.Receiver != Owner())
        return;
    Ref<IHeroInteraction> interaction;
    if (!args.Arguments.empty())
        if (const auto* object = std::get_if<Weak<Object>>(&args.Arguments.front()); object && *object)
            interaction = object->As<IHeroInteraction>();
    // The variable changes when the signal arrives, not at the next check. Two signals between
    // checks therefore make one true check, and the variable holds the interaction of the second.
    Interaction.Set(Blackboard(), interaction);
    _heard = true;
}

bool CheckSignalInteraction::OnCheck() {
    // Reads and clears the flag in one step, so one signal cannot make two checks true.
    return std::exchange(_heard, false);
}

// Claiming and performing.

void SetInteractionOccupied::OnExecute() {
    const bool isOccupied = IsOccupied.Get(Blackboard());
    // One that has gone while the hero was in it holds the hero no longer: there is nothing left to release.
    if (!isOccupied && !Interaction.Get(Blackboard()))
        return EndAction(true);
    const Ref<IHeroInteraction> interaction = RequireInteraction();
    const HeroType heroType = AgentHeroType();
    const bool changed = isOccupied ? interaction->Occupy(heroType) : interaction->Release(heroType);
    // Only a real change is noted, so a refused claim is never recorded as this hero's. The agent
    // needs no null test here, since AgentHeroType has already thrown if there was none.
    if (changed)
        Owner()->GetComponent<HeroAgent>()->NoteClaim(interaction, isOccupied);
    EndAction(changed);
}

void GetInteractionBehaviour::OnExecute() {
    const Ref<IHeroInteraction> interaction = RequireInteraction();
    BehaviourVariable.Set(Blackboard(), interaction->GetBehaviour(AgentHeroType()));
    EndAction(true);
}

void PullInteractionBlackboard::OnExecute() {
    const Ref<IHeroInteraction> interaction = RequireInteraction();
    // Without variables of its own the interaction's tree would read whatever an earlier interaction left.
    const Ref<Engine::BtBlackboard> variables = interaction->GetBlackboard();
    if (!variables) {
        const Ref<Component> component = interaction.As<Component>();
        throw std::invalid_argument(fmt::format("The interaction '{}' has no Blackboard of its own to pull.",
                                                component ? component->Node()->Name() : std::string("?")));
    }
    // Values of the same name are overwritten, and variables the interaction does not have keep
    // what they held.
    for (const auto& [name, variable] : variables->Variables())
        Blackboard().Set(name, variable.Value);
    EndAction(true);
}

} // namespace TansyBrook::HeroAI
