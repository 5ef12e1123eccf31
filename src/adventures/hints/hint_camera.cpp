/*
 * Moves a virtual camera by setting its node at a fixed offset from a followed object, in
 * LateUpdate. A flight along a route works the same way: FlyAlong makes a temporary object, has
 * the camera follow it and shifts it a little each frame. The cancellation source is what ends a
 * flight, so both a new flight and Deactivate go through CancelFlight first.
 */
#include "adventures/hints/hint_camera.h"

#include <numeric>
#include <stdexcept>

#include "core/logging/log.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "runtime/tasks/time.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(HintCamera, Component) {
    FIELD(VirtualCamera);
    FIELD(FollowOffset);
}

namespace {

/// Shorter segments have no direction.
constexpr float MinSegmentLength = 0.00001f;

/// Where the point stands that has covered `distance` of the route; none past its last segment.
std::optional<Vector3> PointAlong(const std::vector<Vector3>& path, const std::vector<float>& lengths, float distance) {
    float walked = 0;
    for (size_t index = 0; index < lengths.size(); ++index) {
        // `walked` does not exceed a `distance` of zero or more here, so a segment of zero length
        // is skipped. With lengths 3 and 4 and a distance of 5, the first segment is passed and
        // the point lies 2 into the second. At 7, the full length, none is returned.
        if (walked + lengths[index] > distance) {
            const Vector3 segment = path[index + 1] - path[index];
            const Vector3 direction = lengths[index] < MinSegmentLength ? Vector3() : segment / lengths[index];
            return path[index] + direction * (distance - walked);
        }
        walked += lengths[index];
    }
    return std::nullopt;
}

} // namespace

void HintCamera::Activate(const Ref<SceneObject>& target) {
    Follow(target);
    if (const Ref<Engine::VirtualCamera> camera = VirtualCamera)
        camera->SetEnabled(true);
}

Task<> HintCamera::Activate(std::vector<Vector3> path, float duration) {
    if (path.size() < 2)
        throw std::invalid_argument("path");
    // A flight still under way would otherwise go on moving a follow point of its own.
    CancelFlight();
    _pathFollowCts.emplace();
    co_await FlyAlong(std::move(path), duration, _pathFollowCts->Token());
}

void HintCamera::Deactivate() {
    CancelFlight();
    _followTarget = nullptr;
    if (const Ref<Engine::VirtualCamera> camera = VirtualCamera)
        camera->SetEnabled(false);
}

bool HintCamera::IsActive() const {
    const Ref<Engine::VirtualCamera> camera = VirtualCamera;
    return camera && camera->Enabled();
}

void HintCamera::LateUpdate() {
    const Ref<SceneObject> target = _followTarget;
    const Ref<Engine::VirtualCamera> camera = VirtualCamera;
    if (target && camera && camera->Enabled())
        camera->Node()->SetPosition(target->Position() + FollowOffset);
}

// The route and the token are taken by value, as the coroutine still reads them after it has been
// suspended.
Task<> HintCamera::FlyAlong(std::vector<Vector3> path, float duration, CancellationToken token) {
    const Ref<SceneObject> followed = SceneObject::Create("Temp Follow Target");
    followed->SetPosition(path.front());
    try {
        // This overload leaves the cancellation source alone; going through Deactivate here would
        // cancel this very flight.
        Activate(followed);
        std::vector<float> lengths;
        for (size_t index = 1; index < path.size(); ++index)
            lengths.push_back(glm::distance(path[index - 1], path[index]));
        const float totalLength = std::accumulate(lengths.begin(), lengths.end(), 0.0f);

        // A duration of zero still runs the body: the point stays at the start until time moves
        // on, then jumps to the end.
        for (float elapsed = 0; elapsed <= duration;) {
            const float distance = duration > 0 ? elapsed / duration * totalLength : 0;
            if (const std::optional<Vector3> point = PointAlong(path, lengths, distance))
                followed->SetPosition(*point);
            co_await NextFrame(token);
            elapsed += Time::Delta();
        }
        followed->SetPosition(path.back());
        // The view holds at the end of the route until the hint ends.
        while (true)
            co_await NextFrame(token);
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Reached after a cancellation as after an error, so the temporary object goes with its flight
    // either way.
    followed->Destroy();
}

void HintCamera::Follow(const Ref<SceneObject>& target) {
    _followTarget = target;
    // A camera already enabled moves to the new target at once instead of at the next LateUpdate.
    LateUpdate();
}

void InstallHintCamera(Container& levelContainer, const Ref<SceneObject>& levelRoot) {
    const Ref<SceneObject> camera = Template::Load(HintCameraResource)->Instantiate(levelRoot, &levelContainer);
    const Ref<HintCamera> hintCamera = camera->GetComponent<HintCamera>();
    if (!hintCamera)
        throw std::runtime_error(std::string("The template ") + HintCameraResource + " has no HintCamera on its root");
    levelContainer.BindInstance(hintCamera);
}

void HintCamera::CancelFlight() {
    if (_pathFollowCts)
        _pathFollowCts->Cancel();
    _pathFollowCts.reset();
}

} // namespace TansyBrook
