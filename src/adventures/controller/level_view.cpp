#include "adventures/controller/level_view.h"

#include <cmath>
#include <optional>

#include "camera/navigation/scene_bounds.h"
#include "camera/navigation/world_camera_behaviour.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/tilemaps/tilemap.h"
#include "rooms/camera/gallery_camera.h"

namespace TansyBrook {
namespace {

/// How the camera sees the level's ground at its present place: the point it looks at, how far the character is seen
/// from it, and half the width of the ground that the screen shows across that point.
struct GroundView {
    Vector3 Focus{0};
    Vector3 Lead{0};
    float HalfWidth = 0;
};

/// That of the camera's lens, or of a lens left as made. The rig's camera may not be set up yet, so the lens is read
/// off its object.
float FieldOfView(const GalleryCamera& camera) {
    if (const Ref<VirtualCamera> view = camera.Node()->GetComponent<VirtualCamera>())
        return view->FieldOfView;
    const Ref<Camera> own = camera.Node()->GetComponent<Camera>();
    return own ? own->FieldOfView : 60.0f;
}

/// Where the camera sees the ground at a place of its view, from -1 to 1 across and up; none above the horizon. The
/// camera need not be drawing yet: a level's view is worked out before the world camera follows it.
std::optional<Vector3> GroundSeenAt(const GalleryCamera& camera, Vector2 place, float height) {
    const Quaternion rotation = camera.Node()->Rotation();
    const float tangent = std::tan(glm::radians(FieldOfView(camera)) / 2);
    const Vector2 screen = Screen::Size();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    const Vector3 direction = rotation * Vector3(place.x * tangent * aspect, place.y * tangent, 1);
    const Ray ray{camera.Node()->Position(), glm::normalize(direction)};
    const float distance = LevelPlaneDistance(ray, height);
    return distance > 0 ? std::optional(ray.PointAt(distance)) : std::nullopt;
}

std::optional<GroundView> ViewOfGround(const GalleryCamera& camera, float height) {
    const std::optional<Vector3> focus = GroundSeenAt(camera, {0, 0}, height);
    const std::optional<Vector3> character = GroundSeenAt(camera, {0, CharacterViewHeight}, height);
    const std::optional<Vector3> side = GroundSeenAt(camera, {1, 0}, height);
    if (!focus || !character || !side)
        return std::nullopt;
    return GroundView{*focus, Vector3(focus->x - character->x, 0, focus->z - character->z),
                      glm::length(Vector2(side->x - focus->x, side->z - focus->z))};
}

/// The middle and the length of what is left of a span once `inset` is taken off either end; its middle alone when
/// nothing is left.
std::pair<float, float> Inset(float low, float high, float inset) {
    const float middle = (low + high) / 2;
    return {middle, std::max(0.0f, high - low - 2 * inset)};
}

} // namespace

void FitBoundsToMap(SceneBounds& bounds, const Tilemap& map, const GalleryCamera& camera) {
    const CellBounds cells = map.GetCellBounds();
    if (cells.Size.x <= 0 || cells.Size.y <= 0)
        return;
    const Vector3 first = map.CellToWorld(cells.Min);
    const Vector3 last = map.CellToWorld(cells.Min + Vector3Int(cells.Size.x - 1, cells.Size.y - 1, 0));
    const Vector3 low = glm::min(first, last), high = glm::max(first, last);
    const std::optional<GroundView> view = ViewOfGround(camera, bounds.Node()->Position().y);
    const auto [x, width] = Inset(low.x, high.x, view ? view->HalfWidth : 0);
    const auto [z, depth] = Inset(low.z, high.z, view ? std::abs(view->Lead.z) : 0);
    bounds.Offset = Vector3(x, 0, z) - bounds.Node()->Position();
    bounds.Offset.y = 0;
    bounds.BoundsSize = {width, depth};
}

Vector3 FocusForCharacter(const GalleryCamera& camera, Vector3 character) {
    const Ref<WorldCameraBehaviour> behaviour = camera.Node()->GetComponent<WorldCameraBehaviour>();
    const Ref<SceneBounds> bounds = behaviour ? Ref<SceneBounds>(behaviour->SceneBounds) : nullptr;
    const std::optional<GroundView> view = ViewOfGround(camera, bounds ? bounds->Position().y : character.y);
    Vector3 focus = character + (view ? view->Lead : Vector3(0));
    if (bounds)
        bounds->TryGetNearestPointInside(focus, focus);
    return focus;
}

} // namespace TansyBrook
