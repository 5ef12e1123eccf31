#include "adventures/character/adventure_character_animator.h"

#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "heroes/ai/hero_facing.h"
#include "heroes/sockets/hero_sockets.h"
#include "heroes/sockets/installed_items.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

DESCRIBE(AdventureCharacterAnimator, Component) {
    FIELD(Sockets);
    FIELD(Actions);
}

void AdventureCharacterAnimator::OnCreate() {
    _animator = Node()->GetComponent<Animator>();
    _navMeshAgent = Node()->GetComponent<NavMeshAgent>();
    if (!Sockets)
        Sockets = Node()->GetComponentInChildren<HeroSockets>(true);
    if (const Ref<SceneObject> puppet = Node()->Find(HeroFacing::PuppetName)) {
        _puppet = puppet;
        _puppetRotation = puppet->LocalRotation();
    }
}

void AdventureCharacterAnimator::LateUpdate() {
    const Ref<Animator> animator = _animator;
    const Ref<NavMeshAgent> agent = _navMeshAgent;
    if (animator && agent)
        animator->SetFloat(SpeedParameter, agent->Speed > 0 ? glm::length(agent->Velocity()) / agent->Speed : 0.f);
    FacePuppet();
}

void AdventureCharacterAnimator::FacePuppet() {
    const Ref<SceneObject> puppet = _puppet;
    if (!puppet)
        return;
    const Quaternion turn = Node()->LocalRotation();
    puppet->SetLocalRotation(glm::inverse(turn) * _puppetRotation);
    HeroFacing::FaceAlong(*Node(), turn * Vector3(0, 0, 1));
}

void AdventureCharacterAnimator::PlayAction(CharacterAction::Type type) {
    const Ref<HeroSockets> sockets = Sockets;
    if (sockets)
        sockets->RemoveAllTemporary();
    const auto found = std::find_if(Actions.begin(), Actions.end(),
                                    [type](const CharacterAction& action) { return action.ActionType == type; });
    const CharacterAction& action = found != Actions.end() ? *found : CharacterAction::Empty;
    if (sockets && !action.Prefab.empty()) {
        if (HeroSocketController* socket = sockets->FindSocketController(std::string(EnumName(action.Socket))))
            socket->Add(New<AddressablesInstalledItem>(action.Prefab, action.Prefab, false, socket->Point.Get(),
                                                       Vector3(0), Vector3(0)));
    }
    if (const Ref<Animator> animator = _animator)
        animator->SetInteger(ActionParameter, static_cast<int>(action.ActionType));
}

void AdventureCharacterAnimator::StopAction() {
    if (const Ref<HeroSockets> sockets = Sockets)
        sockets->RemoveAllTemporary();
    if (const Ref<Animator> animator = _animator)
        animator->SetInteger(ActionParameter, 0);
}

} // namespace TansyBrook
