/*
 * Keeps count of the energy burned into an obstacle and takes it away once its cost is met.
 * Destruction has two steps: MarkDestroyed decides it, and Hide deactivates the object and
 * completes the task behind IfDestroyed. An animated obstacle plays its clip between the two, and
 * the particles wait for the second.
 */
#include "adventures/obstacles/destructable_obstacle.h"

#include <algorithm>

#include <fmt/format.h>

#include "camera/effects/effects_service.h"
#include "core/logging/log.h"
#include "engine/animation/animation.h"
#include "engine/animation/clip_state.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(DestructableParticlesType, Default, Foliage, Wood, Energy);

DESCRIBE(DestructableObstacle, CharacterInteractionObject) {
    FIELD(ActionType);
    FIELD(energyCost);
}

DESCRIBE(AnimationDestructableObstacle, DestructableObstacle) {
    FIELD(Animation);
}

DESCRIBE(DestructableObstacleDestroyParticles, Component) {
    FIELD(Type);
}

void DestructableObstacle::Interact(int burnAmount) {
    // Kept in a field because InteractAction takes no argument; the amount stays there until the
    // next call that brings one.
    _currentInteractionBurn = burnAmount;
    CharacterInteractionObject::Interact();
}

bool DestructableObstacle::RequiresProximity() const {
    return !Node()->GetComponent<SkipApproach>();
}

bool DestructableObstacle::IsInteractable() const {
    return CharacterInteractionObject::IsInteractable() && !IsDestroyed();
}

int DestructableObstacle::EnergyLeft() const {
    // The burned amount can exceed the cost: with a cost of 10 and 12 burned, 0 is left, not -2.
    return std::max(0, energyCost - _energyBurned);
}

void DestructableObstacle::InteractAction() {
    if (IsDestroyed())
        return;
    // Read before the burn is added, since the test below subtracts the burn itself. With a cost
    // of 10 and 4 burned, 6 are left: burning 6 leaves 0 and destroys it, burning 5 leaves 1 and
    // it stands.
    const int left = EnergyLeft();
    _energyBurned += _currentInteractionBurn;
    if (left - _currentInteractionBurn < 1) {
        MarkDestroyed();
        Destroy(false);
    }
}

Task<> DestructableObstacle::DestroyAsync() {
    _energyBurned += _currentInteractionBurn;
    return Destroy(false);
}

// No check follows, so an obstacle can end up with nothing left to burn and still not count as
// destroyed.
void DestructableObstacle::BurnAsync() {
    _energyBurned += _currentInteractionBurn;
}

void DestructableObstacle::MarkDestroyed() {
    _isMarkedDestroyed = true;
    // Raises the burned amount to the cost but does not lower it: at a cost of 10, 4 becomes 10
    // and 12 stays 12. EnergyLeft is 0 from here on, whatever destroyed the obstacle.
    _energyBurned = std::max(energyCost, _energyBurned);
}

void DestructableObstacle::Hide() {
    if (const Ref<Engine::SceneObject> node = Node())
        node->SetActive(false);
    // Completed after the object is deactivated, so those waiting on IfDestroyed find it hidden.
    // The check lets a second Destroy pass through without completing the task twice.
    if (!_destruction.IsCompleted())
        _destruction.SetResult();
}

Task<> DestructableObstacle::Destroy(bool) {
    MarkDestroyed();
    Hide();
    co_return;
}

Task<> AnimationDestructableObstacle::Destroy(bool immediatelyHide) {
    // Decided before the clip: a save taken while it plays counts the obstacle as gone, and nothing takes it again.
    MarkDestroyed();
    const Ref<Engine::Animation> animation = Animation;
    if (!immediatelyHide && !IsGone() && animation) {
        if (animation->HasClip(DestroyClip)) {
            const float length = animation->State(DestroyClip)->Length();
            animation->Play(DestroyClip);
            // The wait lasts as long as the clip, and holds back Hide and IfDestroyed by that
            // time.
            co_await Delay(length, DestroyToken());
        } else {
            Log::Warning(fmt::format("The obstacle {} has no clip \"{}\"", Node()->Name(), DestroyClip));
        }
    }
    Hide();
}

void DestructableObstacleDestroyParticles::OnCreate() {
    _destructableObstacle = Node()->GetComponent<DestructableObstacle>();
}

void DestructableObstacleDestroyParticles::OnStart() {
    // Foliage and Wood share the default particles; Energy alone has its own.
    _particlesName = Type == DestructableParticlesType::Energy ? EnergyParticles : DefaultParticles;
    if (const Ref<DestructableObstacle> obstacle = _destructableObstacle)
        PlayWhenDestroyed(obstacle);
}

Task<> DestructableObstacleDestroyParticles::PlayWhenDestroyed(Ref<DestructableObstacle> obstacle) {
    co_await obstacle->IfDestroyed();
    // An effect that cannot be fetched or played is logged and goes no further, as OnStart does
    // not await this task.
    try {
        _effectsService->Get<AutoDestroyEffect>(_particlesName)->Play(Node()->Position());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
