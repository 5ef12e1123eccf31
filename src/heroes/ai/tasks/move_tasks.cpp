/*
 * Walks a hero over the navigation mesh to a point or a scene object and then turns it to face a
 * given way. MoveTaskBase holds the whole walk as a coroutine that runs once a frame, and the
 * subclasses supply the destination, the final rotation and the check of their settings. A
 * cancellation source ties the coroutine to the task, and the HeroAgent records which task is
 * moving the hero, so that a stopping task does not halt a walk another has begun.
 */
#include "heroes/ai/tasks/move_tasks.h"

#include "core/logging/log.h"
#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "heroes/ai/hero_agent.h"
#include "heroes/ai/hero_facing.h"
#include "heroes/view/hero_view.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook::HeroAI {

DESCRIBE(HeroAI::MoveTaskBase, BtActionTask) {
    FIELD(Speed);
}

DESCRIBE(HeroAI::MoveTo, MoveTaskBase) {
    FIELD(Position);
    FIELD(RotationEuler);
}

DESCRIBE(HeroAI::MoveToTarget, MoveTaskBase) {
    FIELD(Target);
}

namespace {

constexpr std::string_view IsWalking = "IsWalking";
/// Further than anything in the cottage is from its floor.
constexpr float ProjectionReach = 999;
constexpr float TurnSeconds = 0.2f;

} // namespace

// When no mesh lies within reach the point is returned unchanged.
Vector3 MoveTaskBase::OnNavMesh(Vector3 point) {
    const auto hit = Engine::Navigation::SamplePosition(point, ProjectionReach, Engine::NavAreas::AllAreas);
    return hit ? hit->Position : point;
}

std::optional<std::string> MoveTaskBase::OnInit() {
    _agent = Owner()->GetComponent<HeroAgent>();
    const Ref<HeroAgent> agent = _agent;
    if (!agent)
        return "The hero has no HeroAgent to walk with.";
    const Ref<Engine::NavMeshAgent> navAgent = agent->NavAgent();
    if (!navAgent)
        return "The hero has no NavMeshAgent to walk with.";
    // An unset or negative speed falls back to the NavMeshAgent's own speed at initialization;
    // zero is kept as given.
    if (!Speed.IsSet() || Speed.Get(Blackboard()) < 0)
        Speed.Set(Blackboard(), navAgent->Speed);
    if (const Ref<HeroView> view = agent->View())
        _animator = view->Animator;
    return ValidateParams();
}

void MoveTaskBase::OnExecute() {
    // The earlier walk is cancelled before the source is replaced, as its token could not be
    // reached afterwards and two coroutines would steer the same agent.
    _executionCts.Cancel();
    _executionCts = CancellationSource();
    Run(_executionCts.Token());
}

void MoveTaskBase::OnStop(bool) {
    _executionCts.Cancel();
    const Ref<HeroAgent> agent = _agent;
    // If another task has become the mover, the walking flag and the agent belong to it, so only
    // this task's own coroutine is cancelled.
    if (agent && !agent->IsMover(*this))
        return;
    SetWalking(false);
    if (agent)
        if (const Ref<Engine::NavMeshAgent> navAgent = agent->NavAgent(); navAgent && navAgent->IsOnNavMesh())
            navAgent->SetIsStopped(true);
}

Task<> MoveTaskBase::Run(CancellationToken token) {
    try {
        const Ref<HeroAgent> agent = _agent;
        const Ref<Engine::NavMeshAgent> navAgent = agent->NavAgent();
        const Ref<SceneObject> hero = Owner();
        // Set before the first wait, so a stop that comes while the hero is still off the mesh
        // finds this task as the mover and clears the walking flag.
        agent->SetMover(Weak<Object>(Ref<Object>(this)));
        SetWalking(true);
        while (!navAgent->IsOnNavMesh())
            co_await NextFrame(token);

        navAgent->SetIsStopped(false);
        // The puppets never turn about the vertical: they flip their cards to the way they walk.
        navAgent->UpdateRotation = false;
        navAgent->AutoBraking = true;
        // Read once, so a target that moves during the walk is not followed.
        navAgent->SetDestination(GetPosition());

        // Read at every step, so that a speed bound to a variable of the tree follows it.
        while (navAgent->PathPending() || navAgent->RemainingDistance() > navAgent->StoppingDistance) {
            const float speed = Speed.Get(Blackboard());
            // Links between pieces of mesh are crossed at half speed: 2 becomes 1 there.
            navAgent->Speed = navAgent->IsOnOffMeshLink() ? speed / 2 : speed;
            HeroFacing::FaceAlong(*hero, navAgent->Velocity());
            co_await NextFrame(token);
        }

        // Restores the full speed in case the last step was taken on a link.
        navAgent->Speed = Speed.Get(Blackboard());
        SetWalking(false);
        if (const std::optional<Quaternion> rotation = GetRotation()) {
            // Keeps only the turn about the vertical: a rotation of (30, 90, 0) becomes (0, 90,
            // 0), which turns the forward axis to (1, 0, 0).
            const Vector3 level = RotationFromEuler({0, EulerFromRotation(*rotation).y, 0}) * Vector3(0, 0, 1);
            HeroFacing::FaceAlong(*hero, level);
            co_await Delay(TurnSeconds, token);
        }
        // Keeps a walk that was cancelled meanwhile from reporting success to the tree.
        token.ThrowIfCancelled();
        EndAction(true);
    } catch (const OperationCancelled&) {
        // Stopped by the tree: it hears nothing more.
    } catch (const std::exception& error) {
        Log::Error(error.what());
        EndAction(false);
    }
}

void MoveTaskBase::SetWalking(bool isWalking) const {
    if (const Ref<Engine::Animator> animator = _animator; animator && animator->HasParameter(IsWalking))
        animator->SetBool(IsWalking, isWalking);
}

// To a point.

std::optional<std::string> MoveTo::ValidateParams() {
    if (!Position.IsSet())
        return "Position in the action MoveTo is not set.";
    if (!RotationEuler.IsSet())
        return "Rotation in the action MoveTo is not set.";
    return std::nullopt;
}

std::optional<Quaternion> MoveTo::GetRotation() {
    if (!RotationEuler.IsSet())
        return std::nullopt;
    return RotationFromEuler(RotationEuler.Get(Blackboard()));
}

Vector3 MoveTo::GetPosition() {
    return OnNavMesh(Position.Get(Blackboard()));
}

// To something in the scene.

std::optional<std::string> MoveToTarget::ValidateParams() {
    if (!Target.IsSet())
        return "Target in the action MoveToTarget is not set.";
    return std::nullopt;
}

// A target that vanished during the walk only skips the final turn, whereas GetPosition throws if
// it is missing at the start, which fails the task.
std::optional<Quaternion> MoveToTarget::GetRotation() {
    const Ref<SceneObject> target = Target.Get(Blackboard());
    if (!target)
        return std::nullopt;
    return target->Rotation();
}

Vector3 MoveToTarget::GetPosition() {
    const Ref<SceneObject> target = Target.Get(Blackboard());
    if (!target)
        throw std::invalid_argument("Target in the action MoveToTarget is not set.");
    return OnNavMesh(target->Position());
}

} // namespace TansyBrook::HeroAI
