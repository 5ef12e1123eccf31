/*
 * Ties a hero's object to its behaviour component and its animator, and answers for its speaker,
 * place and skin. On creation the view hands itself to the agent found on the same object and
 * subscribes to its activity event. From then on, a switch to active gives the animation back to
 * the animator's state machine. OnDestroy drops that subscription through the agent that Agent()
 * remembered.
 */
#include "heroes/view/hero_view.h"

#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "heroes/skins/hero_skin.h"
#include "heroes/speech/speaker.h"
#include "heroes/view/hero_agent.h"
#include "heroes/view/hero_animator_slots.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

DESCRIBE(HeroView, Component) {
    FIELD_AS("Name", NameData);
    FIELD_AS("Color", ColorData);
    FIELD(Type);
    FIELD(SitPoint);
    FIELD(Animator);
    FIELD(SpeakerData);
}

Ref<ISpeaker> HeroView::Speaker() const {
    if (const Ref<TansyBrook::Speaker> speaker = SpeakerData)
        return speaker;
    return ICharacter::Speaker();
}

HeroView& HeroView::SetOrientation(Vector3 position, Vector3 eulerAngles) {
    const Ref<SceneObject> node = Node();
    // Without its doings there is no scope to ask for, and the path follower is held off here alike.
    Ref<Object> scope;
    const Ref<Engine::NavMeshAgent> follower = node->GetComponent<Engine::NavMeshAgent>();
    // Read before the follower is switched off below, so that one that was already off is not
    // switched on at the end.
    const bool wasFollowing = follower && follower->Enabled();
    if (const Ref<IHeroAgent> agent = Agent())
        scope = agent->NavAgentActivityScope(false);
    else if (wasFollowing)
        follower->SetEnabled(false);
    node->SetPosition(position);
    node->SetRotation(RotationFromEuler(eulerAngles));
    if (scope)
        scope->Dispose();
    else if (wasFollowing)
        follower->SetEnabled(true);
    return *this;
}

void HeroView::SetSkin(const std::string& skinId) {
    // The applier is looked for first, so a hero that cannot be dressed loads no skin asset.
    const Ref<HeroSkinApplier> applier = Node()->GetComponent<HeroSkinApplier>();
    if (!applier)
        return;
    const std::string id = skinId.empty() ? GetDefaultHeroSkinId(Type) : skinId;
    if (const Ref<HeroSkin> skin = AddressablesUtils::Load<HeroSkin>("HeroSkins/" + id))
        applier->Apply(*skin);
}

std::string HeroView::GetDefaultHeroSkinId(HeroType type) {
    return fmt::format("{0}Default", EnumName(type));
}

Ref<IHeroAgent> HeroView::Agent() {
    // std::exchange returns the old flag, so the component search runs on the first call alone;
    // later calls read the weak link, which is empty once the agent is destroyed.
    if (!std::exchange(_isAgentLookedUp, true))
        _agent = Node()->GetComponent<IHeroAgent>();
    return _agent;
}

Ref<IHeroAnimatorSlots> HeroView::HeroAnimator() const {
    return Node()->GetComponent<IHeroAnimatorSlots>();
}

void HeroView::OnCreate() {
    if (const Ref<IHeroAgent> agent = Agent()) {
        agent->SetView(this);
        agent->AIActivityChangedEvent().Subscribe(this, &HeroView::OnAIActivityChanged);
    }
}

void HeroView::OnDestroy() {
    // Uses the remembered link rather than Agent(), so that teardown starts no search.
    if (const Ref<IHeroAgent> agent = _agent)
        agent->AIActivityChangedEvent().Unsubscribe(this, &HeroView::OnAIActivityChanged);
}

void HeroView::OnAIActivityChanged(bool isActive) {
    // Switching off leaves the animator alone; the animation is taken back from the cutscene clips
    // when the hero's own doings resume.
    if (!isActive)
        return;
    if (const Ref<IHeroAnimatorSlots> animator = HeroAnimator())
        animator->ReturnToStateMachine();
    else
        Log::Warning("Hero '" + Node()->Name() + "' don't have HeroAnimator component.");
}

} // namespace TansyBrook
