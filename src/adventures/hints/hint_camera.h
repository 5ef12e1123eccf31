// The camera of a level's hints: it follows a point, or flies along a route and holds the view at its end.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"
#include "runtime/values/math.h"

namespace Engine {
class Container;
class VirtualCamera;
} // namespace Engine

namespace TansyBrook {

/// Drives one virtual camera of the level, which takes the view while the hint camera is active. The camera stands at
/// `FollowOffset` from the point it follows; its turn and lens are its own.
class HintCamera final : public Component {
public:
    /// Follows the object.
    void Activate(const Ref<SceneObject>& target);
    /// Flies along the route at an even speed over `duration` seconds, then holds the view at its last point until
    /// deactivated. A route of fewer than two points fails at once with the argument error "path". A flight under way
    /// ends first.
    Task<> Activate(std::vector<Vector3> path, float duration);
    /// Ends a flight, lets go of the followed point and hands the view back.
    void Deactivate();
    bool IsActive() const;

    Weak<VirtualCamera> VirtualCamera;
    /// From the followed point to the camera, in world units.
    Vector3 FollowOffset = {0, 9, -7};

private:
    void OnCreate() override { Deactivate(); }
    void OnDestroy() override { CancelFlight(); }
    void LateUpdate() override;

    Task<> FlyAlong(std::vector<Vector3> path, float duration, CancellationToken token);
    void Follow(const Ref<SceneObject>& target);
    void CancelFlight();

    /// The running flight's; none when no flight runs.
    std::optional<CancellationSource> _pathFollowCts;
    Weak<SceneObject> _followTarget;
};

/// The template of a level's hint camera: a HintCamera on its root, with the virtual camera it drives.
inline constexpr char HintCameraResource[] = "Adventures/Hints/HintCamera";

/// Makes the hint camera under the level's root, in the level's container, and binds it there.
void InstallHintCamera(Container& levelContainer, const Ref<SceneObject>& levelRoot);

} // namespace TansyBrook
