/*
 * Paths to a target are searched on the navigation mesh, judged for reach, and then walked or
 * skipped with a fade. TryMoveTo cancels the move before it, stores the new path in _pathCache
 * and, if the path is acceptable, lets MoveAsync carry it out. Each move has its own cancellation
 * source, so starting another move, calling Stop or destroying the component ends the walk. The
 * path found may be partial, so its status has to be judged before it is used.
 */
#include "adventures/character/adventure_character_controller.h"

#include <cmath>

#include "adventures/character/nav_agent_utils.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"
#include "view/effects/fade_effect.h"

namespace TansyBrook {

DESCRIBE(AdventureCharacterController, Component) {
    FIELD(TeleportationThresh);
    FIELD(NavAgent);
    FIELD(FadeEffect);
}

namespace {

/// How far off the target the mesh is searched, on the side it is approached from.
constexpr float ProbeOffset = 0.1f;
/// How far from the probe a point of the mesh may lie.
constexpr float ProbeReach = 0.9f;
/// How far a target of a direct path may be moved onto the mesh.
constexpr float SnapReach = 1.0f;
constexpr float NormaliseEpsilon = 0.00001f;

// Points closer than the epsilon give a zero vector instead of a division by almost nothing; a
// probe built from it is then the target itself.
Vector3 DirectionFromTo(Vector3 from, Vector3 to) {
    const Vector3 offset = to - from;
    const float length = glm::length(offset);
    return length <= NormaliseEpsilon ? Vector3(0) : offset / length;
}

float AngleDegrees(Vector3 from, Vector3 to) {
    const float lengths = glm::length(from) * glm::length(to);
    // A vector without length has no angle; 0 makes the final turn count as finished.
    if (lengths < 1e-15f)
        return 0;
    // Rounding can push the cosine slightly past 1, where acos yields NaN; the clamp prevents
    // that.
    return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
}

} // namespace

void AdventureCharacterController::OnCreate() {
    if (!NavAgent)
        NavAgent = Node()->GetComponent<NavMeshAgent>();
    if (!FadeEffect)
        FadeEffect = Node()->GetComponentInChildren<TansyBrook::FadeEffect>(true);
}

bool AdventureCharacterController::CanMoveTo(Vector3 targetPosition) {
    std::optional<NavMeshPath> path;
    return CanMoveTo(targetPosition, true, path);
}

bool AdventureCharacterController::CanMoveTo(Vector3 targetPosition, bool allowPartialPath,
                                             std::optional<NavMeshPath>& path) {
    // The caller receives the path found even when the answer is false, as with a partial path
    // that is not allowed.
    path = GetShortestPathTo(targetPosition, false);
    if (!path)
        return false;
    if (path->Status == NavMeshPathStatus::Complete)
        return true;
    return allowPartialPath && CanAccessPointFromPath(path, targetPosition);
}

Task<> AdventureCharacterController::TryMoveTo(Vector3 targetPosition, bool moveIfPathPartial) {
    _moveCts.Cancel();
    _moveCts = CancellationSource::Linked({DestroyToken()});
    // This copy keeps the move tied to its own source: a later TryMoveTo replaces the field while
    // this one is still suspended.
    const CancellationSource move = _moveCts;
    _steeringProgress = 0;

    _pathCache = GetShortestPathTo(targetPosition, false);
    const bool accepted = _pathCache && (_pathCache->Status == NavMeshPathStatus::Complete ||
                                         (moveIfPathPartial && CanAccessPointFromPath(_pathCache, targetPosition)));
    if (accepted) {
        co_await MoveAsync(targetPosition, move.Token());
        co_return;
    }
    // The earlier move was cancelled above, so a refused target also ends a walk in progress. The
    // agent is halted here because cancelling alone does not stop it.
    move.Cancel();
    if (IsAgentRunning())
        Agent()->SetIsStopped(true);
    throw CharacterMoveException();
}

Task<> AdventureCharacterController::MoveAsync(Vector3 targetPosition, CancellationToken token) {
    const Ref<NavMeshAgent> agent = Agent();
    // Stop and refused moves leave the agent stopped, so each accepted move has to release it.
    agent->SetIsStopped(false);
    _currentTargetPosition = targetPosition;

    // With a threshold of 10, a way of 12 fades and one of exactly 10 is walked.
    if (NavMeshPathUtils::CalculateLength(_pathCache) > TeleportationThresh) {
        // Too far to walk: the character fades out and appears at the end, whatever comes meanwhile.
        const Ref<TansyBrook::FadeEffect> fade = FadeEffect;
        // Read before the wait, because another TryMoveTo may replace _pathCache during it.
        const Vector3 end = _pathCache->Corners.back();
        fade->Hide();
        co_await DelayRealtime(fade->DitherDuration);
        NavAgentUtils::WarpAndSteer(*agent, end, targetPosition);
        fade->Show();
        co_return;
    }

    agent->SetPath(*_pathCache);
    // Cancellation is noticed once per frame and ends the task normally, without an exception.
    while (_pathCache && !token.IsCancelled()) {
        if (agent->RemainingDistance() <= agent->StoppingDistance) {
            // Arrived: turn towards the target, a little more each frame, until within the threshold.
            const Vector3 direction = NavAgentUtils::CalculateSteeringDirection(*agent, _currentTargetPosition);
            // The blend starts from the present heading each frame, so it closes a share of what
            // remains: with 90 degrees left, a progress of 0.5 asks for a heading 45 degrees away.
            // At progress 0 the heading is kept.
            NavAgentUtils::Steer(*agent, Lerp(NavAgentUtils::Forward(*agent), direction, _steeringProgress));
            if (AngleDegrees(direction, NavAgentUtils::Forward(*agent)) <= MoveAngleThreshold)
                break;
            _steeringProgress += Time::Delta() * NavAgentUtils::NormalizedAngularSpeed(*agent);
        }
        co_await NextFrame();
    }
}

std::optional<NavMeshPath> AdventureCharacterController::GetShortestPathTo(Vector3 targetPosition,
                                                                           bool ignoreDynamicObstacles) {
    const int mask = ignoreDynamicObstacles ? NavAreas::AllAreas : NavAgentUtils::WalkableAreas;
    NavMeshPath direct, approach;
    _tmpPathFound = {false, false};
    const Vector3 current = Agent()->Node()->Position();

    // For a target at (5, 0, 0) and a character at the origin the probe is (4.9, 0, 0), slightly
    // on the character's side. Its height is then set to 0, whatever the target's height.
    Vector3 probe = targetPosition + ProbeOffset * DirectionFromTo(targetPosition, current);
    probe.y = 0;
    _tmpHit = Navigation::SamplePosition(probe, ProbeReach, mask);
    if (_tmpHit) {
        direct = Navigation::CalculatePath(current, _tmpHit->Position, mask);
        _tmpPathFound[0] = direct.Status != NavMeshPathStatus::Invalid;
    }
    if (!_tmpPathFound[0])
        return std::nullopt;

    // The target may stand on ground the path cannot reach, such as an obstacle: try the side of the target that the
    // path comes from, beyond the reach of an interaction.
    for (auto corner = direct.Corners.rbegin(); corner != direct.Corners.rend(); ++corner) {
        // Corners are tried from the end backwards. At distances 0.4, 0.9 and 3 from the target,
        // the first two are skipped and the third gives the side to approach from.
        if (glm::distance(*corner, targetPosition) <= MaxInteractionDistance)
            continue;
        _tmpHit = Navigation::SamplePosition(targetPosition + ProbeOffset * DirectionFromTo(targetPosition, *corner),
                                             ProbeReach, mask);
        // No mesh on that side: an earlier corner may give another one.
        if (!_tmpHit)
            continue;
        approach = Navigation::CalculatePath(current, _tmpHit->Position, mask);
        _tmpPathFound[1] = approach.Status != NavMeshPathStatus::Invalid;
        // One path is calculated at most; if it is invalid, the direct one stands.
        break;
    }
    // Length alone decides here, and equal lengths give the approach path; callers look at the
    // status.
    if (_tmpPathFound[1])
        return direct.Length() < approach.Length() ? direct : approach;
    return direct;
}

void AdventureCharacterController::GetPathTo(Vector3 targetPosition, bool ignoreDynamicObstacles,
                                             std::optional<NavMeshPath>& path) {
    const int mask = ignoreDynamicObstacles ? NavAreas::AllAreas : NavAgentUtils::WalkableAreas;
    // With no mesh within reach, the target is used as it came. The path is filled in either case,
    // so its status tells whether it is usable.
    if (const std::optional<NavMeshHit> hit = Navigation::SamplePosition(targetPosition, SnapReach, mask))
        targetPosition = hit->Position;
    path = Navigation::CalculatePath(Agent()->Node()->Position(), targetPosition, mask);
}

void AdventureCharacterController::Stop() {
    // Cancelling ends the walking loop at its next check, but that loop does not halt the agent,
    // so it is stopped separately.
    _moveCts.Cancel();
    if (IsAgentRunning())
        Agent()->SetIsStopped(true);
}

bool AdventureCharacterController::CanAccessPointFromPath(const std::optional<NavMeshPath>& navPath,
                                                          Vector3 targetPoint) {
    if (!navPath)
        throw std::invalid_argument("navPath");
    switch (navPath->Status) {
    case NavMeshPathStatus::Complete: return true;
    case NavMeshPathStatus::Partial:
        // A partial path whose last corner is 0.8 from the point counts, one ending 1.2 away does
        // not.
        return !navPath->Corners.empty() &&
               glm::distance(navPath->Corners.back(), targetPoint) <= MaxInteractionDistance;
    case NavMeshPathStatus::Invalid: break;
    }
    return false;
}

Ref<NavMeshAgent> AdventureCharacterController::Agent() const {
    const Ref<NavMeshAgent> agent = NavAgent;
    if (!agent)
        throw std::logic_error("The adventure character has no NavMeshAgent");
    return agent;
}

// Unlike Agent(), a missing agent is answered with false and not an exception, so Stop can be
// called without one.
bool AdventureCharacterController::IsAgentRunning() const {
    const Ref<NavMeshAgent> agent = NavAgent;
    return agent && agent->IsRunning();
}

} // namespace TansyBrook
