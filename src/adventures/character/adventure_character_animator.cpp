/*
 * After each frame's updates the agent's speed is passed to the animator, and the child cards are
 * turned back against the object's own turn. Separately, PlayAction and StopAction swap the
 * temporary tools in the sockets and set the animator's action number.
 */
#include "adventures/character/adventure_character_animator.h"

#include <utility>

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
    // These turns are the reference for FacePuppet. Children added later are not in the list and
    // turn with the object.
    for (const Ref<SceneObject>& child : Node()->Children())
        _cards.push_back({child, child->LocalRotation()});
}

void AdventureCharacterAnimator::LateUpdate() {
    const Ref<Animator> animator = _animator;
    const Ref<NavMeshAgent> agent = _navMeshAgent;
    // A velocity of 1.5 with a top speed of 3 gives 0.5; a top speed of 0 gives 0 and avoids the
    // division.
    if (animator && agent)
        animator->SetFloat(SpeedParameter, agent->Speed > 0 ? glm::length(agent->Velocity()) / agent->Speed : 0.f);
    FacePuppet();
}

void AdventureCharacterAnimator::FacePuppet() {
    // Only a new turn moves the cards, so that a cutscene may pose and flip the puppet of a character standing still.
    const Quaternion turn = Node()->LocalRotation();
    if (turn == std::exchange(_turn, turn))
        return;
    for (const auto& [card, rotation] : _cards)
        if (const Ref<SceneObject> alive = card)
            alive->SetLocalRotation(glm::inverse(turn) * rotation);
    HeroFacing::FaceAlong(*Node(), turn * Vector3(0, 0, 1));
}

void AdventureCharacterAnimator::PlayAction(CharacterAction::Type type) {
    const Ref<HeroSockets> sockets = Sockets;
    // Clears the previous tool first, since one action may follow another without StopAction
    // between them.
    if (sockets)
        sockets->RemoveAllTemporary();
    const auto found = std::find_if(Actions.begin(), Actions.end(),
                                    [type](const CharacterAction& action) { return action.ActionType == type; });
    const CharacterAction& action = found != Actions.end() ? *found : CharacterAction::Empty;
    if (sockets && !action.Prefab.empty()) {
        // Sockets are found by the enumerator's name as text, so renaming an enumerator or a
        // socket alone breaks the match and no tool appears.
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
