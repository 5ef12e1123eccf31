// The adventure character's animation: its walk from the agent's speed, its work actions with a tool in hand, and the
// paper puppet kept facing the camera whichever way the character turns.
#pragma once

#include <utility>
#include <vector>

#include "adventures/character/character_action.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class NavMeshAgent;
} // namespace Engine

namespace TansyBrook {

class HeroSockets;

/// On the character's object, beside its NavMeshAgent and Animator. The animator's float "Speed" is the agent's speed
/// as a fraction of its top speed, and its integer "Action" the work action played.
class AdventureCharacterAnimator final : public Component {
public:
    static constexpr std::string_view SpeedParameter = "Speed";
    static constexpr std::string_view ActionParameter = "Action";

    /// Puts the tool of the first entry of that type in its socket and plays the action; a type without an entry
    /// holds nothing and plays none.
    void PlayAction(CharacterAction::Type type);
    /// Takes the lent tools out of the sockets and plays no action.
    void StopAction();

    Weak<TansyBrook::HeroSockets> Sockets;
    std::vector<CharacterAction> Actions;

private:
    void OnCreate() override;
    void LateUpdate() override;
    /// The children (the puppet, its shadow) keep the turn they were made with, facing the camera, whichever way the
    /// object faces; the puppet flips to that side.
    void FacePuppet();

    Weak<Engine::Animator> _animator;
    Weak<Engine::NavMeshAgent> _navMeshAgent;
    /// The children as made, with their own turns.
    std::vector<std::pair<Weak<SceneObject>, Quaternion>> _cards;
    /// The object's turn that the cards were last set for.
    Quaternion _turn{1, 0, 0, 0};
};

} // namespace TansyBrook
