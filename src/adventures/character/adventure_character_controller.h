// The one walking character of an adventure level: the paths it can take over the level's navigation mesh, its walks
// and, for long ways, its fade to the end of the way.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"

namespace Engine {
class NavMeshAgent;
}

namespace TansyBrook {

class FadeEffect;

/// A move with no acceptable path.
class CharacterMoveException : public std::runtime_error {
public:
    CharacterMoveException() : std::runtime_error("Character can't move to point") {}
};

/// On the character's object, bound by the level's container. Paths that respect locks keep off area 3, the ground
/// of locked areas; a partial one counts where it ends within reach of the target.
class AdventureCharacterController final : public Component {
public:
    /// How near the end of a partial path a target may lie and still be reached.
    static constexpr float MaxInteractionDistance = 1.0f;
    /// Degrees from the target's direction at which the final turn stops.
    static constexpr float MoveAngleThreshold = 2.0f;

    /// Whether the shortest path there is complete, or partial and ending within reach of the target.
    bool CanMoveTo(Vector3 targetPosition);
    /// The same question, with the path found (none when none was); a partial path counts only when allowed.
    bool CanMoveTo(Vector3 targetPosition, bool allowPartialPath, std::optional<NavMeshPath>& path);
    /// Walks there, or fades there for a way longer than TeleportationThresh, and then turns to face the target. Ends
    /// when the move ends or another move or Stop cancels it; fails with CharacterMoveException, the character
    /// stopped, when no acceptable path exists.
    Task<> TryMoveTo(Vector3 targetPosition, bool moveIfPathPartial);
    /// The shorter of the path towards the target and the path to the side of the target it is approached from; none
    /// when the target is more than 0.9 off the mesh. Ignoring dynamic obstacles crosses locked areas too.
    std::optional<NavMeshPath> GetShortestPathTo(Vector3 targetPosition, bool ignoreDynamicObstacles);
    /// A path from the character straight to the target, moved onto the mesh within 1.0 first when it can be.
    void GetPathTo(Vector3 targetPosition, bool ignoreDynamicObstacles, std::optional<NavMeshPath>& path);
    /// Cancels the move, and halts the agent where it stands.
    void Stop();

    /// A complete path, or a partial one ending within reach of the point. Throws std::invalid_argument for none.
    static bool CanAccessPointFromPath(const std::optional<NavMeshPath>& navPath, Vector3 targetPoint);

    /// A way longer than this is not walked: the character fades out and appears at its end.
    float TeleportationThresh = 10;
    Weak<Engine::NavMeshAgent> NavAgent;
    /// Its dither duration is the wait of a fade to the end of a way.
    Weak<TansyBrook::FadeEffect> FadeEffect;

private:
    void OnCreate() override;
    Task<> MoveAsync(Vector3 targetPosition, CancellationToken token);
    Ref<Engine::NavMeshAgent> Agent() const;
    bool IsAgentRunning() const;

    std::optional<NavMeshPath> _pathCache;
    float _steeringProgress = 0;
    Vector3 _currentTargetPosition{0};
    CancellationSource _moveCts;
    std::array<bool, 2> _tmpPathFound{};
    std::optional<NavMeshHit> _tmpHit;
};

} // namespace TansyBrook
